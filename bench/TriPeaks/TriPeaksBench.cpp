// Whole TriPeaks plays per second on one core: the simple player through the
// process machine and the render system on the headless screen, no drawing.
// Also one searched plan per stage and a single board move.

#include "ZKSampleTableReader.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksData.h"
#include "ZKTriPeaksHeadlessPlay.h"
#include "ZKTriPeaksSolver.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>

namespace
{
// The stages and one solved plan for each, as pairs of stage uid and moves. Solving happens in the
// constructor, so the benchmarks find the plans ready.
struct Sample
{
    std::unique_ptr<ZKTriPeaksStageCategory> stages;
    std::vector<std::pair<uint32_t, std::vector<ZKTriPeaksChoice>>> plans;

    Sample()
    {
        // Keeps lower log levels quiet, so that writing log lines does not end up in the timings.
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
        for (const auto& [uid, stage] : stages->Datas)
        {
            ZKTriPeaksComboBoard board;
            board.SetUp(1.0f, *stage, ZKTriPeaksBoardValues::From(*stages), false);
            // The slot card is popped before solving, so a plan starts from the position after
            // that pop. Whoever replays a plan on a bare board has to pop first too, as
            // BM_TriPeaksMoveAndUndo does.
            board.PopSlotCard();
            plans.emplace_back(uid, ZKTriPeaksSolver::Solve(board).plan);
        }
    }
};

// Built on the first call and shared by the benchmarks, which call it before their timed loops, so
// reading and solving stay out of the figures.
Sample& Content()
{
    static Sample s;
    return s;
}

void WholePlays(benchmark::State& state, bool planned)
{
    Sample& s = Content();
    ZKTriPeaksTables tables;
    tables.stages = s.stages.get();
    // One play object serves all rounds; setting it up is not timed, while each Run is.
    ZKTriPeaksHeadlessPlay play(tables);
    size_t next = 0;
    int64_t cleared = 0;
    for (auto _ : state)
    {
        // Walks the stages in a circle: with three plans the rounds take 0, 1, 2, 0 and so on,
        // which spreads the time over easy and hard stages.
        const auto& [uid, plan] = s.plans[next++ % s.plans.size()];
        ZKTriPeaksStageStartInfo start;
        start.level = 3;
        start.stageUID = uid;
        start.testPlay = true;
        const auto r = play.Run(start, planned ? ZKTriPeaksSimplePlayer(plan) : ZKTriPeaksSimplePlayer());
        cleared += r.cleared ? 1 : 0;
        benchmark::DoNotOptimize(r.frames);
    }
    state.counters["plays/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The share of plays that were cleared, so 40 of 50 gives 0.8. A change here means the plays
    // themselves changed, and the times no longer compare.
    state.counters["cleared"] = static_cast<double>(cleared) / static_cast<double>(state.iterations());
}

void BM_TriPeaksWholePlayPlanned(benchmark::State& state)
{
    WholePlays(state, true);
}
BENCHMARK(BM_TriPeaksWholePlayPlanned)->Unit(benchmark::kMillisecond);

void BM_TriPeaksWholePlayGreedy(benchmark::State& state)
{
    WholePlays(state, false);
}
BENCHMARK(BM_TriPeaksWholePlayGreedy)->Unit(benchmark::kMillisecond);

// Searches the first stage again and again. The board is dealt inside the loop, so its setup is
// part of the time.
void BM_TriPeaksSearchAPlan(benchmark::State& state)
{
    Sample& s = Content();
    const ZKTriPeaksStageData* stage = s.stages->GetStageByUID(s.plans.front().first);
    for (auto _ : state)
    {
        ZKTriPeaksComboBoard board;
        board.SetUp(1.0f, *stage, ZKTriPeaksBoardValues::From(*s.stages), false);
        board.PopSlotCard();
        benchmark::DoNotOptimize(ZKTriPeaksSolver::Solve(board).nodes);
    }
}
BENCHMARK(BM_TriPeaksSearchAPlan)->Unit(benchmark::kMillisecond);

// One board move and its undo: the cost of a turn of the rules alone.
void BM_TriPeaksMoveAndUndo(benchmark::State& state)
{
    Sample& s = Content();
    const auto& [uid, plan] = s.plans.front();
    ZKTriPeaksComboBoard board;
    board.SetUp(1.0f, *s.stages->GetStageByUID(uid), ZKTriPeaksBoardValues::From(*s.stages), false);
    board.PopSlotCard();
    // Looked up once and used in all rounds, so the card must stay the same object through Undo.
    // The plan has to begin with a board card for its index to mean one.
    ZKTriPeaksBoardCard* card = board.GetBoardCard(plan.front().cardIndex);
    for (auto _ : state)
    {
        board.PlayBoardCard(card);
        // Puts the board back to the start, so the next round plays the same move from the same
        // position.
        board.Undo(0.0f);
    }
}
BENCHMARK(BM_TriPeaksMoveAndUndo);
} // namespace
