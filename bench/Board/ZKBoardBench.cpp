#include "ZKBlockGenerator.h"
#include "ZKBoardModel.h"
#include "ZKBoardPlayArea.h"
#include "ZKBoardSetup.h"
#include "ZKBoardStageBuilder.h"
#include "ZKBoardTuning.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"

#include "ZKBenchFilledBoard.h"
#include "ZKCountingAllocator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

// Every allocation of this program is counted (ZKCountingAllocator.h), so
// each benchmark can report what one call allocates once the board is warm
// (the target is none).
namespace
{

using zkbench::Play;

void BM_StepDownAll(benchmark::State& state)
{
    Play play(9, static_cast<int>(state.range(0)));
    const int holes = static_cast<int>(state.range(1));
    for (int warm = 0; warm < 20; ++warm)
    {
        play.Punch(holes);
        play.gen.StepDownAll();
    }
    size_t allocations = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        play.Punch(holes);
        const size_t before = ZKCountingAllocator::Count();
        state.ResumeTiming();
        benchmark::DoNotOptimize(play.gen.StepDownAll());
        allocations += ZKCountingAllocator::Count() - before;
    }
    state.counters["allocs/call"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_StepDownAll)
    ->ArgNames({"height", "holes"})
    ->Args({9, 10})
    ->Args({9, 30})
    ->Args({9, 60})
    ->Args({20, 10})
    ->Args({20, 30})
    ->Args({20, 60});

} // namespace
