// The block process on 9 x 9 boards with the real finder and generator: one
// cascade turn (the first swap the finder allows, run to a still board) and
// its allocations after warm-up; whole turns on a plain board and on one with
// every gimmick family; and a plain reference loop, so that the ratio of the
// rules to it is read in one run. Figures with a goal print it as their label.

#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKGimmickBenchBoard.h"
#include "ZKGimmickTurnPlay.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchResult.h"
#include "ZKProcessTestPlay.h"

#include "ZKMatchBenchAllocations.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace
{

// Turns of a bench board as the turn states play them headless, with the real
// finder and generator. The board is built again from the next seed, untimed,
// after turnsPerBoard turns (so that gimmicks stay on it) or when no swap
// plays; warmUp turns before timing let pools and lists reach their size.
// Only the timed turns' allocations are counted: the benchmark's own
// book-keeping allocates.
using TurnOf = bool (*)(ZKGimmickTurnPlay&);

// Fills a process-wide pool as the game's boot does before any play (512
// block records, 128 match results), so warm turns run on pools of its size.
template <class T> void FillPool(int count)
{
    std::vector<T*> made;
    for (int i = 0; i < count; ++i)
        made.push_back(T::Acquire());
    for (T* item : made)
        T::Release(item);
}

void RunTurns(benchmark::State& state, const ZKBoardSetup& setup, const std::vector<ZKMissionTarget>& missions,
              int turnsPerBoard, int warmUp, TurnOf turn)
{
    FillPool<ZKBlockRecord>(512);
    FillPool<ZKMatchResult>(128);
    std::unique_ptr<ZKProcessTestPlay> play;
    std::unique_ptr<ZKGimmickTurnPlay> turns;
    int32_t seed = 1;
    int played = 0;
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
    rebuild();
    for (int i = 0; i < warmUp; ++i)
        if (played++ >= turnsPerBoard || !turn(*turns))
            rebuild();
    uint64_t allocations = 0, warmAllocations = 0;
    uint64_t count = 0, warm = 0;
    for (auto _ : state)
    {
        if (played >= turnsPerBoard)
        {
            state.PauseTiming();
            rebuild();
            state.ResumeTiming();
        }
        const uint64_t before = ZKMatchBenchAllocations();
        const bool ok = turn(*turns);
        const uint64_t made = ZKMatchBenchAllocations() - before;
        allocations += made;
        // A turn after the board's first: its lists have reached their size.
        if (played > 0 && ok)
        {
            warmAllocations += made;
            ++warm;
        }
        ++played;
        if (!ok)
        {
            played = turnsPerBoard;
            continue;
        }
        ++count;
    }
    state.counters["allocs/turn"] =
        count ? static_cast<double>(allocations) / static_cast<double>(count) : 0.0;
    state.counters["allocs/warm_turn"] =
        warm ? static_cast<double>(warmAllocations) / static_cast<double>(warm) : 0.0;
    state.counters["turns"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsRate);
}

bool CascadeTurn(ZKGimmickTurnPlay& turns)
{
    ZKGridPoint from, to;
    return turns.PlayFirstSwap(from, to);
}

// The turn states end each turn with the has-move check, so the whole turn
// pays for it too (its answer decides nothing here: a board with no move
// fails the next turn and is built again).
bool WholeTurn(ZKGimmickTurnPlay& turns)
{
    ZKGridPoint from, to;
    if (!turns.PlayTurn(from, to))
        return false;
    benchmark::DoNotOptimize(turns.play.process.HasMoveInPlayArea());
    return true;
}

// The plain board keeps its one play until no swap plays on it.
void BM_CascadeTurn9x9(benchmark::State& state)
{
    RunTurns(state, zkbench::PlainBoard(), {}, std::numeric_limits<int>::max(), 500, CascadeTurn);
}
BENCHMARK(BM_CascadeTurn9x9);

void BM_WholeTurnPlain9x9(benchmark::State& state)
{
    RunTurns(state, zkbench::PlainBoard(), {}, 10, 0, WholeTurn);
    state.SetLabel("goal >= 100000 turns/s");
}
BENCHMARK(BM_WholeTurnPlain9x9);

void BM_WholeTurnEveryGimmick9x9(benchmark::State& state)
{
    RunTurns(state, zkbench::GimmickBoard(), zkbench::GimmickMissions(), 10, 0, WholeTurn);
    state.SetLabel("goal >= 50000 turns/s");
}
BENCHMARK(BM_WholeTurnEveryGimmick9x9);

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
} // namespace
