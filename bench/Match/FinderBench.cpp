// The match finder on a filled 9 x 9 board: the full search of the play
// area and the has-move check, with what one warm call allocates (the
// target is none).

#include "ZKBoardPlayArea.h"
#include "ZKMatchFinder.h"
#include "ZKMatchResult.h"

#include "ZKBenchFilledBoard.h"
#include "ZKMatchBenchAllocations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace
{

using zkbench::Play;

template <class Call> void RunFinder(benchmark::State& state, Call call)
{
    Play play(9, 9);
    const ZKPlayArea area = play.Window();
    for (int warm = 0; warm < 20; ++warm)
        call(play, area);
    const size_t before = ZKMatchBenchAllocations();
    for (auto _ : state)
        call(play, area);
    state.counters["allocs/call"] = static_cast<double>(ZKMatchBenchAllocations() - before) /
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
