// The render bridge's own cost during a cascade on a 9x9 board: every
// frame the scheduler steps its processors, a destroy list bursts its
// blocks one by one and all 81 render blocks follow their falls (recording
// fakes stand in for the views). Reported per frame, with the allocations
// per frame once the pools are warm (goal: none).
#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKCountingAllocator.h"
#include "ZKRenderFakes.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int Size = 9;
constexpr float Dt = 1.0f / 60.0f;

struct Cascade
{
    ZKBoardModel board;
    ZKRenderTest::FakeRenderBlocks blocks;
    ZKRenderTest::FakeBoardView view;
    ZKRenderTest::FakeEffects effects;
    ZKRenderTest::FakeSound sound;
    ZKIngameInfoData info;
    ZKRenderManager manager;
    int wave = 0;

    bool Start()
    {
        ZKBoardSettings settings;
        settings.Width = settings.Height = settings.VisibleRows = Size;
        if (!board.Init() || !board.Setup(settings).ok())
            return false;
        for (ZKBoardCell* cell : board.GetCells())
            cell->Usable = ZKCellUsable::Usable;
        for (ZKBlock* b : board.GetBlocks())
            b->Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0,
                     0, 0, 0, 0);
        ZKRenderManager::Services s;
        s.Board = &board;
        s.Blocks = &blocks;
        s.BoardView = &view;
        s.Effects = &effects;
        s.Sound = &sound;
        s.Info = &info;
        view.Columns = view.Rows = Size;
        effects.Destroyed.reserve(1 << 16);
        if (!manager.Initialize(s))
            return false;
        manager.BuildBoardRenderBlocks();
        return true;
    }
    // One step of a cascade: a row bursts, then every column falls by a few
    // cells, each block along its own steps.
    void Queue()
    {
        const int row = wave % Size;
        auto* destroy = manager.Create<ZKRenderData_BlockDestroyList>();
        for (int x = 0; x < Size; ++x)
            destroy->Records.push_back(ZKBlockRecord::Create(*board.GetBlock(x, row), 0.02f * x));
        manager.EnqueueRenderData(destroy);
        for (int x = 0; x < Size; ++x)
        {
            const int drop = 1 + (x + wave) % 4;
            for (int y = 0; y < Size; ++y)
            {
                ZKBlock* b = board.GetBlock(x, y);
                b->MoveSteps.clear();
                for (int i = 0; i < drop; ++i)
                {
                    ZKBlockMoveStep s;
                    s.Time = i;
                    s.From = {x, y - drop + i};
                    s.To = {x, y - drop + i + 1};
                    b->MoveSteps.push_back(s);
                }
            }
        }
        manager.QueueFullStepDown(wave % 5);
        ++wave;
    }
    int RunCascadeStep()
    {
        Queue();
        int frames = 0;
        do
        {
            manager.Update(Dt);
            blocks.Update(Dt);
            ++frames;
        } while (manager.HasQueuedWork() && frames < 2000);
        effects.Destroyed.clear();
        return frames;
    }
};

void BM_RenderBridgeCascadeFrame(benchmark::State& state)
{
    Cascade c;
    if (!c.Start())
    {
        state.SkipWithError("the bridge does not start");
        return;
    }
    // Warms the pools, the grid and every list: the records are taken first
    // in, first out, so every prewarmed one is used once.
    for (int i = 0; i < 200; ++i)
        c.RunCascadeStep();
    uint64_t frames = 0;
    uint64_t allocations = 0;
    for (auto _ : state)
    {
        const uint64_t before = ZKCountingAllocator::Count();
        frames += static_cast<uint64_t>(c.RunCascadeStep());
        allocations += ZKCountingAllocator::Count() - before;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.SetLabel("frames: seconds per frame; goal allocs/frame = 0");
}
BENCHMARK(BM_RenderBridgeCascadeFrame)->Unit(benchmark::kMicrosecond);
} // namespace
