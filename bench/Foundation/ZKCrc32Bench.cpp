/*
 * Times a CRC-32 over one in-memory buffer of 16 bytes, 4 KiB or 1 MiB, with a fresh stream per
 * pass, so that fixed cost and bulk speed can be told apart.
 */
#include "ZKCrc32Stream.h"

#include <benchmark/benchmark.h>

#include <vector>

static void BM_Crc32Throughput(benchmark::State& state)
{
    std::vector<uint8_t> data(static_cast<size_t>(state.range(0)));
    // Repeats every 256 bytes; index 9 gives 279, stored as 23.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 31u);
    for (auto _ : state)
    {
        ZKCrc32Stream s;
        s.Update(data);
        benchmark::DoNotOptimize(s.GetValue());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    // Decimal megabytes per second ("MB=.../s"), the unit the throughput is quoted in.
    state.counters["MB"] = benchmark::Counter(static_cast<double>(state.iterations()) *
                                                    static_cast<double>(state.range(0)) / 1e6,
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Crc32Throughput)->Arg(16)->Arg(4096)->Arg(1 << 20);
