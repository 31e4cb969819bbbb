#pragma once

// A play through the render bridge onto the real views: the board view, the
// coordinate mapper and the block-view pool under a 720 x 1280 UI root, the
// render-block manager over that pool, no sound and no effects, and the
// hand-stepped engine clock the render blocks run on.

#include "ZKBlockPropertyData.h"
#include "ZKBridgeRenderBlocks.h"
#include "ZKGamePropertyData.h"
#include "ZKIngamePlayFixture.h"
#include "ZKManualEngineClock.h"
#include "ZKPropertyTemplate.h"
#include "ZKRenderBlock.h"
#include "ZKRenderBlockIdleRandom.h"
#include "ZKRenderBlockManager.h"
#include "ZKRenderPresentation.h"
#include "ZKTimeUtil.h"
#include "ZKUIBlock.h"
#include "ZKUIBoard.h"

#include "engine/World.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"

namespace ZKViewTest
{
struct Silent final : ZKIRenderBlockSound, ZKIRenderBlockEffects, ZKIRenderEffectPort, ZKIRenderSoundPort
{
    void PlaySound(ZKIngameSoundKind) override {}
    void PlayBlockMakeSpecialBlock(engine::Vector2) override {}
    void PlayBlockDestroyed(ZKGridPoint, ZKBlockColor, float) override {}
    void PlayComboPlus(ZKGridPoint, int32_t) override {}
};

inline uint64_t FixedTicks()
{
    return 20261230;
}

struct ViewPlay
{
    static constexpr float Dt = 1.0f / 60.0f;

    engine::World world;
    ZKManualEngineClock clock;
    engine::Object* uiRootObject = nullptr;
    engine::ui::UIRoot* uiRoot = nullptr;
    Silent silent;
    // The bridge's effects and render kinds; none: the silent ones.
    ZKIRenderEffectPort* effects = nullptr;
    ZKGamePropertyData game;
    ZKBlockPropertyData block;
    ZKRenderBlockIdleRandom idle{7};
    ZKBoardCoordinateMapper mapper;
    ZKUIBoard* board = nullptr;
    ZKBlockViewPool pool;
    ZKRenderBlockManager manager;
    ZKBridgeStateFactory states;
    ZKBridgeRenderBlocks blocks{manager};
    ZKRenderPresentation bridge;
    ZKIngamePlayTest::Play play{[this](ZKIngameContext::Services& s)
                                {
                                    s.Presentation = &bridge;
                                    s.Ticks = FixedTicks;
                                }};

    ViewPlay()
    {
        world.MakeCurrent();
        ZKTimeUtil::SetEngineClock(&clock);
        // The floors' fade as the game ships it: the record's own defaults
        // (red to black) are no look to draw; the rest keeps the defaults
        // the timings of these tests are written for.
        ZKGamePropertyData shipped;
        if (ZKPropertyTemplate::ApplyFile(std::string(ZK_ASSETS_DIR) + "/Prefab/Common/GamePropertyData.template",
                                          ZKGamePropertyData::TypeName, shipped)
                .ok())
        {
            game.m_CellGradientColorTop = shipped.m_CellGradientColorTop;
            game.m_CellGradientColorBottom = shipped.m_CellGradientColorBottom;
        }
        uiRootObject = world.CreateObject("UI Root");
        uiRoot = uiRootObject->AddComponent<engine::ui::UIRoot>();
        world.CreateObject("Camera", uiRootObject)->AddComponent<engine::ui::UICamera>();
        board = ZKUIBoard::Create(world, uiRootObject);
        pool.Initialize(world, world.CreateObject("Cache"));
        pool.SetBoardParents(board->GetBlockParent(), board->GetHighBlockParent());
        pool.SetMapper(&mapper);
    }
    ~ViewPlay()
    {
        bridge.Release();
        ZKTimeUtil::SetEngineClock(nullptr);
    }

    // Sets the stage up (its bot plays when autoPlay), builds the board view
    // and the render blocks, and starts the play.
    bool Start(uint32_t stage, int32_t seed, bool autoPlay = false)
    {
        if (!play.Setup(ZKIngamePlayTest::Play::MakeStart(stage), seed, autoPlay).ok())
            return false;
        pool.SetInputController(&play.context.GetInputController());
        return Attach(play.context.GetBoard(), play.context.GetInfo()) && play.context.Start();
    }
    // The views of a board of the test's own, without a play.
    bool Attach(ZKBoardModel& model, ZKIngameInfoData& info)
    {
        board->Initialize(&mapper, &model, false, &game, &info);
        board->SetBoardInfo();
        ZKRenderBlockServices services;
        services.mapper = &mapper;
        services.sound = &silent;
        services.effects = &silent;
        services.ingameInfo = &info;
        services.gameProperties = &game;
        services.blockProperties = &block;
        services.idleRandom = &idle;
        states.Shared.Blocks = &blocks;
        states.Shared.BoardView = board;
        states.Shared.Sound = &silent;
        states.Shared.Properties = &game;
        if (!manager.Initialize(services, &pool, &states))
            return false;
        ZKRenderManager::Services s;
        s.Board = &model;
        s.Blocks = &blocks;
        s.BoardView = board;
        s.Effects = effects ? effects : static_cast<ZKIRenderEffectPort*>(&silent);
        s.Sound = &silent;
        s.Info = &info;
        s.Properties = &game;
        if (!bridge.Initialize(s))
            return false;
        bridge.GetManager().SetSmoothDeltaTime(Dt);
        bridge.GetManager().BuildBoardRenderBlocks();
        return true;
    }
    void Frame()
    {
        clock.Step(Dt);
        play.context.Update(ZKIngameFrame{Dt, Dt, 1.0f});
        world.RunFrame(Dt);
        ++play.frames;
    }
    // Frames until the player may move and the board has settled.
    bool RunToInput(int limit = 20000)
    {
        for (int i = 0; i < limit && !play.host.HasLeft(); ++i)
        {
            if (play.Kind() == ZKIngameProcessKind::InputIdle && !bridge.HasQueuedPresentation())
                return true;
            Frame();
        }
        return false;
    }
    // The view of the block at a cell, none when its render block has none.
    ZKUIBlock* ViewAt(const ZKBoardModel& model, int x, int y) const
    {
        const ZKBlock* b = model.GetBlock(x, y);
        const ZKRenderBlock* rb = b ? manager.GetById(b->Uid) : nullptr;
        return rb ? dynamic_cast<ZKUIBlock*>(rb->GetView()) : nullptr;
    }
};
} // namespace ZKViewTest
