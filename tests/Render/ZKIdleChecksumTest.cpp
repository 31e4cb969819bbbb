// Idle animations are presentation only: a whole play ends on the same
// board whether every block idles through it or not, and whatever the idle
// source draws.

#include "ZKRecordingBlockView.h"

#include "ZKIngameMode_Simulation.h"
#include "ZKIngamePlayFixture.h"

#include "ZKRenderBlock.h"
#include "ZKRenderBlockIdleRandom.h"
#include "ZKRenderBlockManager.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKManualEngineClock.h"
#include "ZKTimeUtil.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
struct Outcome
{
    uint32_t checksum = 0;
    int32_t turns = 0;
    int frames = 0;
    uint64_t idleDraws = 0;
};

// One play of the clearing sample stage; with an idle seed, a render block
// per board block idles along, bound as blocks appear.
Outcome PlayStage(std::optional<uint64_t> idleSeed)
{
    ZKManualEngineClock clock;
    ZKTimeUtil::SetEngineClock(&clock);
    // The seed given is the seed played (no sub-seed pick).
    ZKIngamePlayTest::Play play([](ZKIngameContext::Services& s) { s.SubSeeds = nullptr; });
    // The mode zk-sim plays, whose plays repeat exactly.
    play.context.SetModeFactory([](const ZKIngameStartInfo&)
                                { return std::make_unique<ZKIngameMode_Simulation>(); });
    Outcome out;
    if (!play.Setup(ZKIngamePlayTest::Play::MakeStart(ZKIngamePlayTest::ClearingStage),
                    ZKIngamePlayTest::Seed) ||
        !play.context.Start())
    {
        ZKTimeUtil::SetEngineClock(nullptr);
        ADD_FAILURE() << "the play did not start";
        return out;
    }
    ZKBoardModel& board = play.context.GetBoard();
    ZKFakeRenderBlockMapper mapper;
    mapper.columns = board.GetWidth();
    mapper.rows = board.GetHeight();
    ZKRenderBlockIdleRandom idle(idleSeed.value_or(0));
    // Quick emotions, so a short play is full of them.
    ZKGamePropertyData tuning;
    tuning.m_BlockIdleAnimationStartTime = 0.05f;
    tuning.m_BlockEmotionAnimationStartTimeMin = 0.0f;
    tuning.m_BlockEmotionAnimationStartTimeMax = 0.2f;
    ZKRenderBlockServices services;
    services.gameProperties = &tuning;
    services.mapper = &mapper;
    services.idleRandom = &idle;
    ZKRecordingBlockViewPool views;
    views.SetRecording(false);
    ZKRenderBlockManager manager;
    manager.Initialize(services, &views);
    manager.ResetGrid();

    const ZKIngameFrame frame;
    for (; out.frames < 20000 && !play.host.HasLeft(); ++out.frames)
    {
        clock.Step(1.0f / 60.0f);
        play.context.Update(frame);
        const ZKIngameProcessKind kind = play.Kind();
        if (kind == ZKIngameProcessKind::None || kind == ZKIngameProcessKind::ResultGame)
            break;
        if (!idleSeed)
            continue;
        for (int y = 0; y < board.GetHeight(); ++y)
            for (int x = 0; x < board.GetWidth(); ++x)
            {
                const ZKBlock* block = board.GetBlock(x, y);
                if (!block || block->Uid == 0)
                    continue;
                ZKRenderBlock* rb = manager.GetById(block->Uid);
                if (!rb && manager.CreateRenderBlock(block->Uid))
                {
                    rb = manager.GetById(block->Uid);
                    rb->SetBlockInfo(block->Color, block->Type, ZKBlockOverlay::None, ZKBlockCover::None, 0,
                                     1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                    rb->SetVisible(true);
                }
                manager.PlaceAt(rb, x, y, false);
            }
        manager.Update(frame.Delta);
    }
    out.checksum = *board.ComputeChecksum();
    out.turns = play.context.GetInfo().Turn;
    out.idleDraws = idle.GetDrawCount();
    manager.Release();
    ZKTimeUtil::SetEngineClock(nullptr);
    return out;
}
} // namespace

TEST(IdleChecksum, APlayEndsTheSameWithIdleAnimationsOnOrOff)
{
    const Outcome off = PlayStage(std::nullopt);
    const Outcome on = PlayStage(7u);
    const Outcome onOtherSeed = PlayStage(12345u);
    ASSERT_GT(off.turns, 0);
    EXPECT_GT(on.idleDraws, 1000u) << "the blocks did idle through the play";
    EXPECT_EQ(on.checksum, off.checksum);
    EXPECT_EQ(on.turns, off.turns);
    EXPECT_EQ(on.frames, off.frames);
    EXPECT_EQ(onOtherSeed.checksum, off.checksum);
    EXPECT_EQ(onOtherSeed.turns, off.turns);
}
