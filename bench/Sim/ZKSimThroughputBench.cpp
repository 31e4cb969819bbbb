// Whole plays of a stage: how many one core plays per second, and how long
// zk-sim takes for 10,000 plays on eight cores (fewer where the machine has
// fewer), the count its goal is set for.
#include "ZKSimContent.h"
#include "ZKSimGame.h"
#include "ZKSimReport.h"
#include "ZKSimRunner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <sched.h>

namespace
{
// "Plain 9x9": 16 moves (some 11 turns a play), no obstacles, so the cost is
// the board and the bot.
constexpr const char* SampleStage = "101";

struct Loaded
{
    std::unique_ptr<ZKSimContent> Content;
    std::unique_ptr<ZKSimGame> Game;
    ZKSimStage Stage;
};

const Loaded* Load(benchmark::State& state)
{
    static const std::unique_ptr<Loaded> loaded = []
    {
        auto out = std::make_unique<Loaded>();
        auto content =
            ZKSimContent::LoadText(std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag");
        if (!content.ok())
            return std::unique_ptr<Loaded>();
        out->Content = std::move(*content);
        out->Game = std::make_unique<ZKSimGame>(*out->Content);
        auto stage = out->Game->FindStage(SampleStage);
        if (!stage.ok())
            return std::unique_ptr<Loaded>();
        out->Stage = *stage;
        return out;
    }();
    if (!loaded)
        state.SkipWithError("the sample tables did not load");
    return loaded.get();
}

void BM_WholeStagePlayOneCore(benchmark::State& state)
{
    const Loaded* loaded = Load(state);
    if (!loaded)
        return;
    uint64_t i = 0;
    int64_t turns = 0;
    for (auto _ : state)
    {
        auto result = loaded->Game->Play(loaded->Stage, ZKSimRunner::SeedOf(1, i++));
        if (!result.ok())
        {
            state.SkipWithError(result.error().message.c_str());
            return;
        }
        turns += result->TurnsUsed;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns/play"] = benchmark::Counter(static_cast<double>(turns) / static_cast<double>(i));
    state.SetLabel("goal >= 1000 plays/s");
}
BENCHMARK(BM_WholeStagePlayOneCore)->Unit(benchmark::kMillisecond);

void BM_ZkSim10000PlaysEightCores(benchmark::State& state)
{
    const Loaded* loaded = Load(state);
    if (!loaded)
        return;
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (auto _ : state)
    {
        auto plays = ZKSimRunner::Run({10000, 1, cores},
                                      [&](int32_t seed) { return loaded->Game->Play(loaded->Stage, seed); });
        if (!plays.ok())
        {
            state.SkipWithError(plays.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(ZKSimReport::Make(loaded->Stage, 1, *plays).ToText());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["cores"] = benchmark::Counter(cores);
    // The threads run on the cores this process may use (taskset narrows them).
    cpu_set_t set;
    CPU_ZERO(&set);
    const int allowed =
        sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : static_cast<int>(cores);
    state.counters["cores_allowed"] = benchmark::Counter(allowed);
    state.SetLabel(allowed < static_cast<int>(cores)
                       ? "goal < 2 s on 8 cores; only " + std::to_string(allowed) + " allowed here"
                       : std::string("goal < 2 s on 8 cores"));
}
BENCHMARK(BM_ZkSim10000PlaysEightCores)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
} // namespace
