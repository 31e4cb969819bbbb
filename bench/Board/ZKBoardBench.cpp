#include "ZKBlockGenerator.h"
#include "ZKBoardModel.h"
#include "ZKBoardPlayArea.h"
#include "ZKBoardSetup.h"
#include "ZKBoardStageBuilder.h"
#include "ZKBoardTuning.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchFinder.h"
#include "ZKMatchResult.h"
#include "ZKRandom.h"

#include "ZKCountingAllocator.h"
#include "ZKTestPlay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

// Every allocation of this program is counted (ZKCountingAllocator.h), so
// each benchmark can report what one call allocates once the board is warm
// (the target is none).
namespace
{

// A filled board of width x height, refilled from its top row, five colours.
struct Play : ZKTestPlay
{
    Play(int width, int height) : ZKTestPlay(99)
    {
        ZKBoardSetup s;
        s.Settings.Width = width;
        s.Settings.Height = height;
        s.Settings.VisibleRows = height;
        for (ZKBlockColor c : {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                               ZKBlockColor::Yellow, ZKBlockColor::Sky})
        {
            ZKBoardSetup::SupplyItem i;
            i.BlockType = c;
            i.Rate = 1.0f;
            s.GlobalSupply.push_back(i);
        }
        for (int x = 0; x < width; ++x)
            s.Generators.push_back({x, 0, ZKCellGeneratorKind::Normal, ZKGeneratorItem::None});
        if (!Fill(s).ok())
            std::abort();
        info.HasPlayStarted = true;
    }

    // Empties `holes` movable blocks spread over the board.
    void Punch(int holes)
    {
        const int n = board.GetBlockCount();
        for (int k = 0, i = 7; k < holes; ++k, i = (i + 37) % n)
            board.GetBlockAt(i)->Reset();
    }
};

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

template <class Call> void RunFinder(benchmark::State& state, Call call)
{
    Play play(9, 9);
    const ZKPlayArea area = play.Window();
    for (int warm = 0; warm < 20; ++warm)
        call(play, area);
    const size_t before = ZKCountingAllocator::Count();
    for (auto _ : state)
        call(play, area);
    state.counters["allocs/call"] = static_cast<double>(ZKCountingAllocator::Count() - before) /
                                    static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void BM_FindMatchesInArea(benchmark::State& state)
{
    RunFinder(state,
              [](Play& p, const ZKPlayArea& area)
              {
                  benchmark::DoNotOptimize(p.finder.FindMatchesInArea(area, false, true).size());
                  p.finder.ClearResults();
              });
}
BENCHMARK(BM_FindMatchesInArea);

void BM_HasMoveInArea(benchmark::State& state)
{
    RunFinder(state, [](Play& p, const ZKPlayArea& area)
              { benchmark::DoNotOptimize(p.finder.HasMoveInArea(area)); });
}
BENCHMARK(BM_HasMoveInArea);

} // namespace
