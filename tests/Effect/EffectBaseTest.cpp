// The effect base: hide delay, placement in its parent, sorting order.
#include "ZKEffectTestKit.h"

#include <gtest/gtest.h>

using ZKEffectTest::Screen;

TEST(EffectBase, FinishWaitsItsHideDelayWithoutFurtherUpdates)
{
    Screen s;
    auto* effect = s.manager.GetEffect<ZKUIEffect_BlockMatchEffect>(ZKIngameEffectKind::BlockMatchEffect);
    ASSERT_NE(effect, nullptr);
    effect->m_HideDelayTime = 0.5f;
    effect->Finish();
    EXPECT_TRUE(effect->IsActive());
    EXPECT_TRUE(effect->IsHiding());
    int frames = 0;
    // Half a second in steps of 0.1 makes five updates. The limit of 100 ends the loop if the
    // effect never hides.
    while (effect->IsActive() && frames < 100)
    {
        s.pool.Update(0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    effect->m_HideDelayTime = 0.0f;
    auto* next = s.manager.GetEffect<ZKUIEffect_BlockMatchEffect>(ZKIngameEffectKind::BlockMatchEffect);
    // The hidden effect went back to the pool and the same object is handed out again, so the
    // delay of 0 set just before applies to it. With no delay, Finish hides it at once.
    ASSERT_EQ(next, effect);
    next->Finish();
    EXPECT_FALSE(next->IsActive());
}

TEST(EffectBase, WorldPositionTakesTheParentsDepthWhenAsked)
{
    Screen s;
    s.low.WorldPosition = {0, 0, 5};
    auto* effect = s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
    effect->SetWorldPosition({1, 2, 0});
    // The parent's depth 5 replaces the given 0 while x and y stay. With the flag off the given
    // depth is kept.
    EXPECT_EQ(effect->GetWorldPosition(), (engine::Vector3{1, 2, 5}));
    effect->m_FollowWorldPosZByParent = false;
    effect->SetWorldPosition({1, 2, 0});
    EXPECT_EQ(effect->GetWorldPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(effect->GetParentPositionZ(), 5.0f);
}

TEST(EffectBase, SortingOrderAddsTheEffectsFactor)
{
    Screen s;
    auto* effect = s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
    EXPECT_EQ(effect->GetSortingOrder(), -1);
    effect->m_ModifySortingOrderFactor = 3;
    // The order is the given base plus the factor, -1 + 3 = 2.
    effect->UpdateSortingOrder(-1);
    EXPECT_EQ(effect->GetSortingOrder(), 2);
}

TEST(EffectBase, AKindAskedForWithAnotherClassShowsNothing)
{
    Screen s;
    // The effect of the wrong class is put back into the pool, not left active, so one is pooled
    // afterwards.
    EXPECT_EQ(s.manager.GetEffect<ZKUIEffect_BlockStripe>(ZKIngameEffectKind::Smoke), nullptr);
    EXPECT_EQ(s.pool.GetActiveCount(), 0u);
    EXPECT_EQ(s.pool.GetPooledCount(ZKIngameEffectKind::Smoke), 1u);
}
