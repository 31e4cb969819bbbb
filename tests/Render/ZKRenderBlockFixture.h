#pragma once

// A render-block manager over recording views, a fake mapper, sounds and
// effects, tuning records of the test's own and the hand-stepped engine
// clock: each Frame is one frame of the given length.

#include "ZKRecordingBlockView.h"

#include "ZKRenderBlock.h"
#include "ZKRenderBlockIdleRandom.h"
#include "ZKRenderBlockManager.h"
#include "ZKRenderBlockState.h"

#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKManualEngineClock.h"
#include "ZKTimeUtil.h"

#include <gtest/gtest.h>

#include <memory>

class ZKRenderBlockFixture : public ::testing::Test
{
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    ZKRenderBlockFixture()
    {
        ZKTimeUtil::SetEngineClock(&clock);
        game.m_BlockIdleAnimationStartTime = 2.0f;
        game.m_BlockEmotionAnimationStartTimeMin = 2.0f;
        game.m_BlockEmotionAnimationStartTimeMax = 6.0f;
        game.m_BlockSwapMoveMaxScale = 1.5f;
        game.m_BlockSwapFailedMoveFactor = 20.0f;
        game.m_BlockShuffleMoveAnim = ZKCurve::Linear();
        game.m_MakeSpecialBlockMoveSpriteBlockAlpha = 0.3f;
        game.m_BlockFulldownstepBounceTotalTime = 0.1f;
        game.m_BlockFulldownstepBounceTotalHeight = 10.0f;
        block.m_BlockScaleInProp = 0.9f;
        block.m_BlockScaleDuration = 0.1f;
        services.mapper = &mapper;
        services.sound = &sound;
        services.effects = &effects;
        services.ingameInfo = &info;
        services.gameProperties = &game;
        services.blockProperties = &block;
        services.idleRandom = &idleRandom;
    }
    ~ZKRenderBlockFixture() override { ZKTimeUtil::SetEngineClock(nullptr); }

    void SetUp() override
    {
        ASSERT_TRUE(manager.Initialize(services, &views, factory, 8));
        manager.ResetGrid();
    }

    // A bound render block of a plain red block (or the given type) placed at (x, y).
    ZKRenderBlock& Bind(uint32_t uid, int32_t x, int32_t y, ZKBlockType type = ZKBlockType::Normal,
                        ZKBlockColor color = ZKBlockColor::Red)
    {
        EXPECT_TRUE(manager.CreateRenderBlock(uid));
        ZKRenderBlock* rb = manager.GetById(uid);
        manager.PlaceAt(rb, x, y, false);
        rb->SetBlockInfo(color, type, ZKBlockOverlay::None, ZKBlockCover::None, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                         0);
        rb->SetVisible(true);
        return *rb;
    }
    static ZKRecordingBlockView& View(const ZKRenderBlock& rb)
    {
        return *static_cast<ZKRecordingBlockView*>(rb.GetView());
    }

    void Frame(float dt = Dt)
    {
        manager.Update(dt);
    }
    void Frames(int n, float dt = Dt)
    {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }
    // Frames until the block has no state (at most the limit); answers how many.
    int RunUntilNoState(ZKRenderBlock& rb, int limit = 10000)
    {
        int n = 0;
        while (rb.GetCurrentState() && n < limit)
        {
            Frame();
            ++n;
        }
        return n;
    }

    // The record of a kind, filled by the caller, then the change.
    template <class Param, class... Args> void Change(ZKRenderBlock& rb, bool force, Args... args)
    {
        Param* p = rb.GetStateParam<Param>();
        ASSERT_NE(p, nullptr);
        p->Set(args...);
        rb.ChangeState(Param::StateKind, p, force);
    }

    ZKManualEngineClock clock;
    ZKGamePropertyData game;
    ZKBlockPropertyData block;
    ZKIngameInfoData info;
    ZKFakeRenderBlockMapper mapper;
    ZKRecordingRenderBlockSound sound;
    ZKRecordingRenderBlockEffects effects;
    ZKRenderBlockIdleRandom idleRandom{42};
    ZKRenderBlockServices services;
    ZKRecordingBlockViewPool views;
    ZKIRenderBlockStateFactory* factory = nullptr;
    ZKRenderBlockManager manager;
};
