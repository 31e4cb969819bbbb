// One cascade turn of the block process (swap to still board) on a 9 x 9
// board, its allocations after warm-up, and a plain reference loop; then
// whole turns with the real finder and generator on a plain board and on one
// with every gimmick family.

#include "ZKActorManager.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockValueEvaluator.h"
#include "ZKBoardModel.h"
#include "ZKGimmickBenchBoard.h"
#include "ZKGimmickTurnPlay.h"
#include "ZKIngameInfoData.h"
#include "ZKProcessStandIns.h"
#include "ZKRandom.h"
#include "ZKRenderSink.h"

#include "ZKCountingAllocator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace
{
struct Play : ZKProcessParts
{
    std::vector<std::string> Rows;

    Play()
    {
        Sink.SetMode(ZKRenderSink::Mode::Skip);
        Sink.Prewarm(8);
        std::ifstream in(std::string(ZK_FIXTURE_DIR) + "/process/sample-stage.txt");
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#')
                Rows.push_back(line);
        Wire(9, 9, 99);
        Reset();
    }

    void Reset()
    {
        static const char Letters[] = "RGPY";
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
            {
                char c = Rows.size() == 9 ? Rows[y][x] : Letters[(x + 2 * y) % 4];
                ZKBlockColor color = c == 'R'   ? ZKBlockColor::Red
                                     : c == 'G' ? ZKBlockColor::Green
                                     : c == 'P' ? ZKBlockColor::Purple
                                                : ZKBlockColor::Yellow;
                Board.GetBlock(x, y)->Setup(color, ZKBlockType::Normal, ZKBlockOverlay::None,
                                            ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
            }
    }

    // One turn: the first accepted swap, row by row.
    bool Turn()
    {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
            {
                if (x + 1 < 9 && Process.RunBlockLoop({x, y}, {x + 1, y}) > 0)
                    return true;
                if (y + 1 < 9 && Process.RunBlockLoop({x, y}, {x, y + 1}) > 0)
                    return true;
            }
        return false;
    }
};

void BM_CascadeTurn9x9(benchmark::State& state)
{
    Play play;
    for (int i = 0; i < 500; ++i) // warm-up: pools and lists reach their size
        if (!play.Turn())
            play.Reset();
    // Only the turns are counted: the benchmark's own book-keeping allocates.
    uint64_t allocations = 0;
    uint64_t turns = 0;
    for (auto _ : state)
    {
        const uint64_t before = ZKCountingAllocator::Count();
        const bool played = play.Turn();
        allocations += ZKCountingAllocator::Count() - before;
        if (!played)
        {
            state.PauseTiming();
            play.Reset();
            state.ResumeTiming();
            continue;
        }
        ++turns;
    }
    state.counters["allocs/turn"] =
        turns ? static_cast<double>(allocations) / static_cast<double>(turns) : 0.0;
    state.counters["turns"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CascadeTurn9x9);

// The simplest match-3 turn on a plain grid: swap, clear runs, fall, refill,
// repeat until still. What the rules cost beyond it is the process's own.
void BM_ReferencePlainTurn9x9(benchmark::State& state)
{
    std::array<int, 81> g{};
    uint32_t lcg = 12345;
    auto next = [&lcg]() { return static_cast<int>((lcg = lcg * 1103515245u + 12345u) >> 16) % 4; };
    for (int i = 0; i < 81; ++i)
        g[static_cast<size_t>(i)] = (i % 9 + 2 * (i / 9)) % 4;
    auto at = [&g](int x, int y) -> int& { return g[static_cast<size_t>(x + 9 * y)]; };
    auto settle = [&]()
    {
        for (int guard = 0; guard < 100; ++guard)
        {
            std::array<bool, 81> clear{};
            bool any = false;
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x)
                {
                    if (x + 2 < 9 && at(x, y) == at(x + 1, y) && at(x, y) == at(x + 2, y))
                        any = clear[static_cast<size_t>(x + 9 * y)] =
                            clear[static_cast<size_t>(x + 1 + 9 * y)] =
                                clear[static_cast<size_t>(x + 2 + 9 * y)] = true;
                    if (y + 2 < 9 && at(x, y) == at(x, y + 1) && at(x, y) == at(x, y + 2))
                        any = clear[static_cast<size_t>(x + 9 * y)] =
                            clear[static_cast<size_t>(x + 9 * (y + 1))] =
                                clear[static_cast<size_t>(x + 9 * (y + 2))] = true;
                }
            if (!any)
                return;
            for (int x = 0; x < 9; ++x)
            {
                int write = 8;
                for (int y = 8; y >= 0; --y)
                    if (!clear[static_cast<size_t>(x + 9 * y)])
                        at(x, write--) = at(x, y);
                while (write >= 0)
                    at(x, write--) = next();
            }
        }
    };
    int cursor = 0;
    for (auto _ : state)
    {
        const int x = cursor % 8;
        const int y = (cursor / 8) % 9;
        ++cursor;
        std::swap(at(x, y), at(x + 1, y));
        settle();
        benchmark::DoNotOptimize(g);
    }
    state.counters["turns"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReferencePlainTurn9x9);

// Whole turns as the turn states play them headless (turn start, the first
// swap in grid order the finder allows, the turn-end updates), with the real
// finder and generator. The board is built again every ten turns so that the
// gimmicks stay on it; the building is not timed.
void RunWholeTurns(benchmark::State& state, const ZKBoardSetup& setup,
                   const std::vector<ZKMissionTarget>& missions = {})
{
    constexpr int kTurnsPerBoard = 10;
    std::unique_ptr<ZKProcessTestPlay> play;
    std::unique_ptr<ZKGimmickTurnPlay> turns;
    int32_t seed = 1;
    int played = kTurnsPerBoard;
    const auto rebuild = [&]()
    {
        turns.reset();
        play = std::make_unique<ZKProcessTestPlay>(seed++);
        play->sink.Prewarm(8);
        turns = std::make_unique<ZKGimmickTurnPlay>(*play);
        if (!play->Start(setup) || !turns->Init())
            state.SkipWithError("the bench board does not build");
        for (const ZKMissionTarget& m : missions)
            play->parts.info.AddMissionTarget(m);
        played = 0;
        // What the board holds once built: the gimmick kinds and the layered blocks.
        std::set<int> kinds;
        int layered = 0;
        for (const ZKBlock* b : play->parts.board.GetBlocks())
        {
            if (ZKToInt(b->Type) >= ZKToInt(ZKBlockType::G_Brick))
                kinds.insert(ZKToInt(b->Type));
            layered += b->Overlay != ZKBlockOverlay::None || b->Cover != ZKBlockCover::None ? 1 : 0;
        }
        state.counters["gimmick kinds"] = static_cast<double>(kinds.size());
        state.counters["layered"] = static_cast<double>(layered);
    };
    uint64_t allocations = 0;
    uint64_t count = 0;
    for (auto _ : state)
    {
        if (played >= kTurnsPerBoard)
        {
            state.PauseTiming();
            rebuild();
            state.ResumeTiming();
        }
        ZKGridPoint from, to;
        const uint64_t before = ZKCountingAllocator::Count();
        const bool ok = turns->PlayTurn(from, to);
        allocations += ZKCountingAllocator::Count() - before;
        ++played;
        if (!ok)
        {
            played = kTurnsPerBoard;
            continue;
        }
        ++count;
    }
    state.counters["allocs/turn"] =
        count ? static_cast<double>(allocations) / static_cast<double>(count) : 0.0;
    state.counters["turns"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsRate);
}

void BM_WholeTurnPlain9x9(benchmark::State& state)
{
    RunWholeTurns(state, zkbench::PlainBoard());
}
BENCHMARK(BM_WholeTurnPlain9x9);

void BM_WholeTurnEveryGimmick9x9(benchmark::State& state)
{
    RunWholeTurns(state, zkbench::GimmickBoard(), zkbench::GimmickMissions());
}
BENCHMARK(BM_WholeTurnEveryGimmick9x9);
} // namespace
