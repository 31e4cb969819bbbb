// The bot's move choice on a 9 x 10 PvP board: the time of one decision over
// 1,000 positions (median and worst) and the moves simulated per second.

#include "ZKActorManager.h"
#include "ZKBlockAI.h"
#include "ZKBoardModel.h"
#include "ZKIAICommandSink.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchFinder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
// Returns the processor time used by the calling thread, in seconds: 2 s and 500,000,000 ns give
// 2.5. Only the difference between two readings on the same thread is of use.
double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kWidth = 9;
constexpr int kHeight = 10;
constexpr int kPositions = 1000;

// The bot owns the upper half of a PvP board.
class UpperHalf final : public ZKIPlayAreaProvider
{
public:
    bool IsInPlayArea(int x, int y, bool usePvpArea) const override
    {
        // Asking GetPlayArea keeps the two answers in step, so a change to the bounds is made in
        // one place.
        return GetPlayArea(usePvpArea).Contains(x, y);
    }
    ZKPlayArea GetPlayArea(bool usePvpArea) const override
    {
        // With usePvpArea set, the row bound is 10 / 2 = 5, otherwise it is the full 10. The width
        // is the same in both cases.
        return {0, kWidth, 0, usePvpArea ? kHeight / 2 : kHeight};
    }
};

// Takes the bot's commands and only counts them. Nothing is carried out, so a command pushed here
// does not alter the board being measured.
class CountingSink final : public ZKIAICommandSink
{
public:
    void PushCommand(ZKAICommandKind, int32_t, uint32_t, uint32_t, uint32_t) override { ++Commands; }
    int64_t Commands = 0;
};

// FillPosition picks an entry with next(6), so that number must change together with the length of
// this array.
constexpr ZKBlockColor kColors[] = {ZKBlockColor::Red,    ZKBlockColor::Green, ZKBlockColor::Purple,
                                    ZKBlockColor::Yellow, ZKBlockColor::Sky,   ZKBlockColor::Orange};

// A still board (no three in a row) with a few specials, from a seed.
void FillPosition(ZKBoardModel& board, uint32_t seed)
{
    // The multiplication spreads neighbouring seeds far apart, wrapping at 32 bits, and the added
    // 1 gives seed 0 a state of 1 instead of 0.
    uint32_t state = seed * 2654435761u + 1;
    const auto next = [&state](uint32_t n)
    {
        // A linear congruential step modulo 2^32. The low bits of such a generator repeat after
        // short periods, so the shift drops eight of them before the remainder is taken.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            ZKBlockColor color;
            // Draws again while the colour would complete three in a row with the two cells at
            // lower x or lower y. Those were already filled for this seed because both loops
            // ascend. At most two colours can be barred at once, so at least four of the six
            // remain and the loop ends.
            do
                color = kColors[next(6)];
            while ((x >= 2 && board.GetBlock(x - 1, y)->Color == color &&
                    board.GetBlock(x - 2, y)->Color == color) ||
                   (y >= 2 && board.GetBlock(x, y - 1)->Color == color &&
                    board.GetBlock(x, y - 2)->Color == color));
            ZKBlockType type = ZKBlockType::Normal;
            // One cell in 40 becomes special, about two on a board of 90, split evenly between the
            // two bomb types. The colour check above has already passed and applies to specials
            // too.
            if (next(40) == 0)
                type = next(2) == 0 ? ZKBlockType::G_StripeBomb_X : ZKBlockType::G_WingBomb;
            board.GetBlock(x, y)->Setup(color, type, ZKBlockOverlay::None, ZKBlockCover::None,
                                        type == ZKBlockType::Normal ? 0 : 1, 0, 0, 0, 0, 0);
        }
}

// Appends one scoring row, which the table then owns. Rows that are not tied to a particular block
// type leave the last argument at None.
void AddRow(ZKAICategory& table, ZKAIPointKind kind, int32_t point, ZKBlockType type = ZKBlockType::None)
{
    auto row = std::make_unique<ZKAIBlockPointData>();
    row->PointType = kind;
    row->Point = point;
    row->BlockTypeExt = type;
    table.AIBlockPointDataList.push_back(std::move(row));
}

void BM_BotMoveChoice(benchmark::State& state)
{
    ZKBoardModel board;
    board.Init();
    ZKBoardSettings settings;
    settings.Width = kWidth;
    settings.Height = kHeight;
    settings.VisibleRows = kHeight;
    if (!board.Setup(settings).ok())
    {
        state.SkipWithError("board setup failed");
        return;
    }
    // Done once before the loop, since FillPosition sets up the blocks and leaves this flag alone.
    for (ZKBoardCell* cell : board.GetCells())
        cell->Usable = ZKCellUsable::Usable;
    ZKIngameInfoData info;
    info.StageMode = ZKStageMode::Pvp;
    UpperHalf area;
    ZKMatchFinder finder;
    finder.Init(&board, &info, &area);
    ZKAICategory table;
    AddRow(table, ZKAIPointKind::NormalBlock, 3);
    AddRow(table, ZKAIPointKind::SpecialBlockMake, 60, ZKBlockType::G_StripeBomb_X);
    AddRow(table, ZKAIPointKind::SpecialBlockMake, 80, ZKBlockType::G_WingBomb);
    AddRow(table, ZKAIPointKind::Gimmick, 40, ZKBlockType::G_WingBomb);
    AddRow(table, ZKAIPointKind::Wall, 5);
    ZKActor actor;
    actor.Setup(ZKActorSide::Enemy, 2);
    // Rows 0 to 5 match what UpperHalf returns for the PvP area; change both together, or the
    // actor and the bot's play area will disagree.
    actor.SetupPlay(100, false, 0, kWidth, 0, kHeight / 2);
    CountingSink sink;
    ZKAIData profile;
    profile.MissRate = 0.2f;
    // The bot is given plain pointers to the objects above. They are declared before it and so are
    // destroyed after it; keep that order.
    ZKBlockAI bot;
    ZKBlockAI::References refs;
    refs.Table = &table;
    refs.Info = &info;
    refs.Actor = &actor;
    refs.Board = &board;
    refs.Finder = &finder;
    refs.PlayArea = &area;
    refs.Commands = &sink;
    // A fixed seed here, with the position number as the board seed, gives repeated runs the same
    // inputs.
    refs.DecisionSeed = 7;
    bot.Init(refs, &profile);

    std::vector<double> micros;
    micros.reserve(kPositions);
    double totalSeconds = 0.0;
    uint64_t simulated = 0;
    for (auto _ : state)
    {
        // Samples and time restart in each iteration, so the counters come from the last pass of
        // 1,000 positions.
        micros.clear();
        totalSeconds = 0.0;
        // The simulator's count keeps running across iterations, so the pass is measured as a
        // difference from this reading.
        const uint64_t before = bot.GetSimulator().GetSimulatedCount();
        for (int position = 0; position < kPositions; ++position)
        {
            FillPosition(board, static_cast<uint32_t>(position));
            // CPU time of this thread, so a loaded machine's waits do not count.
            const double start = ThreadCpuSeconds();
            benchmark::DoNotOptimize(bot.TryAct());
            const double took = ThreadCpuSeconds() - start;
            micros.push_back(took * 1e6);
            totalSeconds += took;
        }
        simulated = bot.GetSimulator().GetSimulatedCount() - before;
    }
    std::sort(micros.begin(), micros.end());
    // With 1,000 sorted samples this is index 500, the upper of the two middle values.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.counters["moves_per_s"] = totalSeconds > 0.0 ? static_cast<double>(simulated) / totalSeconds : 0.0;
    state.counters["moves_per_position"] = static_cast<double>(simulated) / kPositions;
    state.SetLabel("goal median <= 20 us");
}
BENCHMARK(BM_BotMoveChoice)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
