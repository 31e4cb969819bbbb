// The in-game scene's effects and the render bridge's ports over them.
#include "ZKEffectRenderPort.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameSceneParts.h"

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
} // namespace

TEST(EffectScene, ARegisteredSceneStepsItsEffectsOnTheWorldsFramesUntilReleased)
{
    engine::World world;
    world.MakeCurrent();
    ZKIngameSceneParts::Reset();
    ZKIngameEffectScene::Register();
    std::unique_ptr<ZKIIngameEffectManager> part = ZKIngameSceneParts::CreateEffectManager();
    auto* scene = dynamic_cast<ZKIngameEffectScene*>(part.get());
    ASSERT_NE(scene, nullptr);
    scene->Initialize(nullptr, nullptr);
    ZKEffectPool& pool = ZKEffectPool::Shared();

    GridMapper mapper;
    ZKEffectRenderPort port(scene->GetManager(), &mapper);
    port.PlayBlockDestroyed({2, 4}, ZKBlockColor::Red, 0.1f);
    ASSERT_EQ(pool.GetActiveCount(), 1u);
    EXPECT_EQ(pool.GetActiveList().front()->GetWorldPosition(), (engine::Vector3{1.0f, -2.0f, 0.0f}));
    for (int frame = 0; frame < 120 && pool.GetActiveCount() > 0; ++frame)
        world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(pool.GetActiveCount(), 0u);

    port.PlayComboPlus({0, 0}, 3);
    port.PlayBlockMakeSpecialBlock({1.0f, 1.0f});
    EXPECT_EQ(pool.GetActiveCount(), 2u);
    scene->HideAllActive();
    EXPECT_EQ(pool.GetActiveCount(), 0u);

    scene->Release();
    port.PlayComboPlus({0, 0}, 3);
    EXPECT_EQ(pool.GetActiveCount(), 0u);
    part.reset();
    ZKIngameSceneParts::Reset();
    pool.Release();
}
