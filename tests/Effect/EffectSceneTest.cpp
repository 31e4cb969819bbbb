// The in-game scene's effects and the render bridge's ports over them.
#include "ZKEffectRenderPort.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameSceneParts.h"

#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"
#include "ZKSingleton.h"

#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
struct GridMapper final : ZKIRenderBlockMapper
{
    int32_t GetColumns() const override { return 9; }
    int32_t GetRows() const override { return 9; }
    int32_t GetCellWidth() const override { return 80; }
    bool IsMirrored() const override { return false; }
    engine::Vector2 CellToLocal(float x, float y) const override { return {x * 0.5f, -y * 0.5f}; }
};

// The scene's effects as the game registers and starts them, over a world
// of their own; torn down as the game leaves the scene.
struct BootedScene
{
    engine::World world;
    std::unique_ptr<ZKIIngameEffectManager> part;
    ZKIngameEffectScene* scene = nullptr;

    BootedScene()
    {
        world.MakeCurrent();
        ZKIngameSceneParts::Reset();
        ZKIngameEffectScene::Register();
        part = ZKIngameSceneParts::CreateEffectManager();
        scene = dynamic_cast<ZKIngameEffectScene*>(part.get());
        if (scene)
            scene->Initialize(nullptr, nullptr);
    }
    ~BootedScene()
    {
        if (scene)
            scene->Release();
        part.reset();
        ZKIngameSceneParts::Reset();
        ZKEffectPool::Shared().Release();
    }
};
} // namespace

TEST(EffectScene, ARegisteredSceneStepsItsEffectsOnTheWorldsFramesUntilReleased)
{
    BootedScene booted;
    ZKIngameEffectScene* scene = booted.scene;
    ASSERT_NE(scene, nullptr);
    ZKEffectPool& pool = ZKEffectPool::Shared();

    GridMapper mapper;
    ZKEffectRenderPort port(scene->GetManager(), &mapper);
    port.PlayBlockDestroyed({2, 4}, ZKBlockColor::Red, 0.1f);
    ASSERT_EQ(pool.GetActiveCount(), 1u);
    EXPECT_EQ(pool.GetActiveList().front()->GetWorldPosition(), (engine::Vector3{1.0f, -2.0f, 0.0f}));
    for (int frame = 0; frame < 120 && pool.GetActiveCount() > 0; ++frame)
        booted.world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(pool.GetActiveCount(), 0u);

    port.PlayComboPlus({0, 0}, 3);
    port.PlayBlockMakeSpecialBlock({1.0f, 1.0f});
    EXPECT_EQ(pool.GetActiveCount(), 2u);
    scene->HideAllActive();
    EXPECT_EQ(pool.GetActiveCount(), 0u);

    scene->Release();
    port.PlayComboPlus({0, 0}, 3);
    EXPECT_EQ(pool.GetActiveCount(), 0u);
}

TEST(EffectScene, TheScenesPlaysReadTheLoadedTuningOrTheDefaults)
{
    // The scene places its effects in the board view's units, 78 a cell.
    constexpr float Cell = 78.0f;
    struct Case
    {
        const char* name;
        bool loadGame, loadBlock;
        bool effectsOff;
        float showDelay;
        // The seconds of a flight to an icon one cell off and eight cells off; 0: none flies.
        float near, far;
    };
    // The default tuning, the run counted in world units (640 units a world unit):
    // 78 / 640 / 1.5 * 0.4 + 0.5 and 624 / 640 / 1.5 * 0.4 + 0.5.
    constexpr float Near = 0.5325f, Far = 0.76f;
    const Case cases[] = {
        {"nothing loaded: the defaults", false, false, false, 0.0f, Near, Far},
        {"the loaded block tuning's show delay", false, true, false, 0.25f, 0.25f + Near, 0.25f + Far},
        {"the loaded game tuning switches effects off", true, false, true, 0.0f, 0.0f, 0.0f},
        {"both loaded", true, true, false, 0.1f, 0.1f + Near, 0.1f + Far},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKGamePropertyData game;
        game.m_DebugDisableEffect = c.effectsOff;
        ZKBlockPropertyData block;
        block.m_AnimalShowDelayTime = c.showDelay;
        // Unloaded again when the case ends, however it ends.
        struct Unload
        {
            ~Unload()
            {
                ZKSingleton<ZKGamePropertyData>::ClearInstance();
                ZKSingleton<ZKBlockPropertyData>::ClearInstance();
            }
        } unload;
        if (c.loadGame)
            ZKSingleton<ZKGamePropertyData>::SetInstance(&game);
        if (c.loadBlock)
            ZKSingleton<ZKBlockPropertyData>::SetInstance(&block);
        BootedScene booted;
        ASSERT_NE(booted.scene, nullptr);
        ZKIngameEffectManager& m = booted.scene->GetManager();
        EXPECT_NEAR(m.PlayFrogMoveToMission({0, 0, 0}, {Cell, 1, 0}), c.near, 2e-3f);
        EXPECT_NEAR(m.PlayFrogMoveToMission({0, 0, 0}, {0, 8 * Cell, 0}), c.far, 2e-3f);
        EXPECT_EQ(ZKEffectPool::Shared().GetActiveCount(), c.effectsOff ? 0u : 2u);
    }
}
