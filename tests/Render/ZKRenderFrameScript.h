#pragma once

// A frame-script fixture over a render manager with a fake clock: each
// Frame(dt) runs the manager's update and the render blocks' update, as a
// play's frame does.

#include "ZKBlockPropertyData.h"
#include "ZKBoardTestSupport.h"
#include "ZKGamePropertyData.h"
#include "ZKRenderFakes.h"

#include <gtest/gtest.h>

namespace ZKRenderTest
{
// A render manager over a board, with every port faked. Frame(dt) is one
// frame; every scenario must leave the scheduler idle, its pools whole and
// the busy counters at 0, which TearDown checks after letting the work end.
class FrameScript : public ::testing::Test
{
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    ZKBoardModel Board;
    FakeRenderBlocks Blocks;
    FakeBoardView View;
    FakeEffects Effects;
    FakeSound Sound;
    ZKIngameInfoData Info;
    ZKGamePropertyData Properties;
    ZKBlockPropertyData BlockTuning;
    ZKRenderManager Manager;
    // The ports StartManager hands in; a fixture of its own recorders sets
    // these first.
    ZKIRenderEffectPort* EffectPort = &Effects;
    ZKIRenderSoundPort* SoundPort = &Sound;
    const ZKSkillPropertyData* SkillPropertiesPort = nullptr;

    void StartManager(float smoothDelta = Dt)
    {
        ZKRenderManager::Services s;
        s.Board = &Board;
        s.Blocks = &Blocks;
        s.BoardView = &View;
        s.Effects = EffectPort;
        s.Sound = SoundPort;
        s.Info = &Info;
        s.Properties = &Properties;
        s.BlockProperties = &BlockTuning;
        s.SkillProperties = SkillPropertiesPort;
        ASSERT_TRUE(Manager.Initialize(s));
        Manager.SetSmoothDeltaTime(smoothDelta);
    }
    // A board of red blocks with a render block each.
    void StartOnRedBoard(int w, int h, int visibleRows = 0, float smoothDelta = Dt)
    {
        SetUpBoard(Board, w, h, visibleRows);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Put(Board, x, y, ZKBlockColor::Red);
        StartManager(smoothDelta);
        Manager.BuildBoardRenderBlocks();
    }
    FakeRenderBlock& At(int x, int y) { return *Blocks.Find(Board.GetBlock(x, y)->Uid); }
    void Frame(float dt = Dt)
    {
        Manager.Update(dt);
        Blocks.Update(dt);
    }
    int RunUntilIdle(int limit = 10000)
    {
        int n = 0;
        while ((Manager.HasQueuedWork() || Manager.GetProcessManager().IsBusy()) && n < limit)
        {
            Frame();
            ++n;
        }
        return n;
    }
    void TearDown() override
    {
        if (!Board.GetBlocks().empty() || Manager.GetProcessManager().GetMadeRecordCount() > 0)
        {
            RunUntilIdle();
            EXPECT_TRUE(Manager.IsIdleAndBalanced())
                << "pending " << Manager.GetProcessManager().GetPendingCount() << ", running "
                << Manager.GetProcessManager().GetActiveCount();
            EXPECT_FALSE(Info.IsAnyDirectBusy());
        }
        Manager.Release();
    }
};
} // namespace ZKRenderTest
