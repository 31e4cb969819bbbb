/*
 * Measures the local message bus in two halves, delivery and queueing. Send only queues a message
 * and Flush hands the queued ones to their receivers, so each benchmark times one of the two calls
 * and pauses the timer around the other.
 */
#include "ZKLocalMessageBus.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
class CountingReceiver final : public ZKIMessageReceiver
{
public:
    // Left empty because the benchmark registers its receivers on the bus directly.
    void RegistReceiver(int32_t) override {}
    void UnregistReceiver(int32_t) override {}
    void OnMessageProc(const ZKUIMessage& message) override { m_sum += message.GetId(); }
    int64_t m_sum = 0;
};
} // namespace

// One frame's flush with `range(0)` pending messages spread over `range(2)` ids,
// each id heard by `range(1)` receivers.
static void BM_MessageBusFlush(benchmark::State& state)
{
    const int messages = static_cast<int>(state.range(0));
    const int receiversPerId = static_cast<int>(state.range(1));
    const int ids = static_cast<int>(state.range(2));
    ZKLocalMessageBus bus;
    // Sized once and never grown, since the bus is given pointers to the elements and a
    // reallocation would leave them dangling.
    std::vector<CountingReceiver> receivers(static_cast<size_t>(receiversPerId * ids));
    for (int id = 0; id < ids; ++id)
        for (int r = 0; r < receiversPerId; ++r)
            bus.AddReceiver(id, &receivers[static_cast<size_t>(id * receiversPerId + r)]);
    // Built once, so creating messages stays out of the figures.
    std::vector<std::shared_ptr<const ZKUIMessage>> records;
    for (int i = 0; i < messages; ++i)
        records.push_back(std::make_shared<ZKUIMessage>(i % ids));

    for (auto _ : state)
    {
        state.PauseTiming();
        for (const auto& m : records)
            bus.Send(m);
        state.ResumeTiming();
        bus.Flush();
    }
    // With arguments 1000, 100, 1 a flush makes 100,000 deliveries; with 1000, 10, 10 it makes
    // 10,000.
    benchmark::DoNotOptimize(receivers.front().m_sum);
    state.counters["deliveries/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * messages * receiversPerId, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MessageBusFlush)
    ->ArgNames({"messages", "receivers", "ids"})
    ->Args({1000, 100, 1})
    ->Args({1000, 10, 10})
    ->Unit(benchmark::kMicrosecond);

// Cost of queueing alone, so that the flush figure can be read without it.
static void BM_MessageBusSend(benchmark::State& state)
{
    ZKLocalMessageBus bus;
    auto record = std::make_shared<ZKUIMessage>(1);
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
            bus.Send(record);
        // Empties the queue untimed, so it never holds more than 1,000 messages.
        state.PauseTiming();
        bus.Flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MessageBusSend)->Unit(benchmark::kMicrosecond);
