// The pool and the active list: every kind comes, ends, goes back to its
// queue and is reused; deactivation is idempotent; a screen can take every
// effect off at once even while their callbacks start new ones.
#include "ZKEffectTestKit.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <set>

using ZKEffectTest::Screen;

class EveryKind : public ::testing::TestWithParam<ZKIngameEffectKind>
{
};

TEST_P(EveryKind, IsMadeOnceEndsAndIsReused)
{
    Screen s;
    const ZKIngameEffectKind kind = GetParam();
    ZKUIEffect* first = s.manager.GetEffectAny(kind);
    ASSERT_NE(first, nullptr) << ZKGetEffectKindName(kind);
    EXPECT_EQ(first->GetKind(), kind);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(s.pool.GetActiveCount(), 1u);

    // Nothing has to start it: it ends within its clip.
    const int frames = s.RunUntilIdle();
    ASSERT_GE(frames, 0) << ZKGetEffectKindName(kind) << " never ends";
    EXPECT_LE(frames * ZKEffectTest::Dt,
              first->GetClip().Length + first->GetClip().MoveTime + 2 * ZKEffectTest::Dt);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(s.pool.GetPooledCount(kind), 1u);
    EXPECT_EQ(first->GetParent(), &s.poolParent);

    const size_t instances = s.pool.GetInstanceCount();
    ZKUIEffect* again = s.manager.GetEffectAny(kind);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetInitializeCount(), 1);
    EXPECT_EQ(s.pool.GetInstanceCount(), instances);
    EXPECT_EQ(s.pool.GetPooledCount(kind), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EveryKind, ::testing::ValuesIn(ZKEffectTest::AllKinds()),
                         [](const auto& row) { return std::string(ZKGetEffectKindName(row.param)); });

TEST(EffectKinds, EveryKindHasItsOwnPathAndAClipThatEnds)
{
    std::set<std::string_view> paths;
    for (ZKIngameEffectKind kind : ZKEffectTest::AllKinds())
    {
        const std::string_view path = ZKGetEffectTemplatePath(kind);
        EXPECT_TRUE(path.starts_with("Prefab/UI/")) << path;
        paths.insert(path);
        const ZKEffectClip& clip = ZKEffectClipTable::Defaults().Get(kind);
        EXPECT_GT(clip.Length, 0.0f) << ZKGetEffectKindName(kind);
        EXPECT_LE(clip.EventTime, clip.Length) << ZKGetEffectKindName(kind);
    }
    EXPECT_EQ(paths.size(), 142u);
    EXPECT_TRUE(ZKGetEffectTemplatePath(ZKIngameEffectKind::MaxCount).empty());
}

TEST(EffectPool, TwoPlaysInOneFrameMakeTwoEffectsAndBothComeBack)
{
    Screen s;
    ZKUIEffect* a = s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
    ZKUIEffect* b = s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_GE(s.RunUntilIdle(), 0);
    EXPECT_EQ(s.pool.GetPooledCount(ZKIngameEffectKind::Smoke), 2u);
    // First in, first out.
    EXPECT_EQ(s.manager.GetEffectAny(ZKIngameEffectKind::Smoke), a);
}

TEST(EffectPool, ASecondDeactivationDoesNotQueueTheEffectTwice)
{
    Screen s;
    ZKUIEffect* effect = s.manager.GetEffectAny(ZKIngameEffectKind::WallDestroy);
    ASSERT_NE(effect, nullptr);
    effect->SetActive(false);
    effect->SetActive(false);
    effect->Finish();
    EXPECT_EQ(s.pool.GetPooledCount(ZKIngameEffectKind::WallDestroy), 1u);

    // Two later plays get two effects, never one shared.
    ZKUIEffect* a = s.manager.GetEffectAny(ZKIngameEffectKind::WallDestroy);
    ZKUIEffect* b = s.manager.GetEffectAny(ZKIngameEffectKind::WallDestroy);
    EXPECT_NE(a, b);
    EXPECT_EQ(s.pool.GetActiveCount(), 2u);
}

TEST(EffectPool, ADestroyedPooledEffectIsSkippedAndReplaced)
{
    Screen s;
    ZKUIEffect* effect = s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
    ASSERT_NE(effect, nullptr);
    effect->SetActive(false);
    s.pool.Destroy(effect);
    ZKUIEffect* fresh = s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetInitializeCount(), 1);
    EXPECT_EQ(s.pool.GetInstanceCount(), 1u);
}

TEST(EffectPool, ASecondInitializeKeepsTheFirstParentAndQueues)
{
    Screen s;
    ZKEffectParent other{"Other", {}};
    s.manager.GetEffectAny(ZKIngameEffectKind::Smoke)->SetActive(false);
    s.pool.Initialize(&other);
    EXPECT_EQ(s.pool.GetPoolParent(), &s.poolParent);
    EXPECT_EQ(s.pool.GetPooledCount(ZKIngameEffectKind::Smoke), 1u);
}

TEST(EffectPool, DeactivateAllDrainsWhileEndCallbacksStartNewEffects)
{
    Screen s;
    int ended = 0;
    int nested = 0;
    // Each end starts two more effects, one of them with a callback of its own.
    auto startMore = [&]
    {
        ++ended;
        s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
        s.manager.PlayMakeCellGrass({"fx_grass"}, {}, [&] { ++nested; });
    };
    s.manager.PlayMakeCellGrass({"fx_grass"}, {}, startMore);
    s.manager.PlayMakeCellGrass({"fx_grass"}, {}, startMore);
    s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
    ASSERT_EQ(s.pool.GetActiveCount(), 3u);

    s.pool.DeactivateAll();
    EXPECT_EQ(s.pool.GetActiveCount(), 0u);
    EXPECT_FALSE(s.pool.IsDraining());
    // Each pending callback ran once; what they started showed nothing, and
    // the callback handed to it ran at once, so no caller waits for it.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(nested, 2);
    // After the drain plays show again.
    EXPECT_NE(s.manager.GetEffectAny(ZKIngameEffectKind::Smoke), nullptr);
}

TEST(EffectPool, ReleaseCallsTheHooksAndForgetsThePooledEffects)
{
    Screen s;
    ZKUIEffect* active = s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
    s.manager.GetEffectAny(ZKIngameEffectKind::WallDestroy)->SetActive(false);
    ASSERT_EQ(s.pool.GetInstanceCount(), 2u);
    s.pool.Release();
    EXPECT_FALSE(s.pool.IsInitialized());
    EXPECT_EQ(s.pool.GetInstanceCount(), 1u);
    // The effect still on screen ends without a queue to go to.
    active->SetActive(false);
    EXPECT_EQ(s.pool.GetActiveCount(), 0u);
}

namespace
{
struct Host final : engine::Component
{
};

engine::Routine Forever(int& ticks)
{
    for (;;)
    {
        ++ticks;
        co_await engine::NextFrame{};
    }
}
} // namespace

TEST(EffectManager, ReleaseStopsOnlyTheRoutinesItStarted)
{
    engine::World world;
    engine::Object* object = world.CreateObject("Main");
    Host* host = object->AddComponent<Host>();
    int hostTicks = 0;
    int effectTicks = 0;
    host->StartRoutine(Forever(hostTicks));

    ZKEffectPool pool;
    ZKIngameEffectManager manager(pool);
    manager.Initialize(nullptr, {}, host);
    ASSERT_TRUE(manager.StartRoutine(Forever(effectTicks)));
    world.RunFrame(ZKEffectTest::Dt);
    manager.Release();
    const int hostBefore = hostTicks;
    const int effectBefore = effectTicks;
    world.RunFrame(ZKEffectTest::Dt);
    world.RunFrame(ZKEffectTest::Dt);
    EXPECT_EQ(effectTicks, effectBefore);
    EXPECT_EQ(hostTicks, hostBefore + 2);
    EXPECT_FALSE(manager.HasEffectTable());
    EXPECT_EQ(manager.GetEffectAny(ZKIngameEffectKind::Smoke), nullptr);
}

TEST(EffectPool, AnEndCallbackThatTakesEverythingOffEndsWhileItsOwnEffectIsTakenOff)
{
    // A stage restart run from an effect's end callback, while that effect is
    // itself being taken off screen: alone, or by a scene's drain.
    for (bool byDrain : {false, true})
    {
        SCOPED_TRACE(byDrain ? "by the scene's drain" : "taken off alone");
        Screen s;
        int ran = 0;
        s.manager.PlayMirrorChange({}, ZKBlockColor::Red,
                                   [&]
                                   {
                                       ++ran;
                                       s.pool.DeactivateAll();
                                   });
        ZKUIEffect* mirror = s.pool.GetActiveList().front();
        s.manager.GetEffectAny(ZKIngameEffectKind::Smoke);
        ASSERT_EQ(s.pool.GetActiveCount(), 2u);
        if (byDrain)
            s.pool.DeactivateAll();
        else
            mirror->SetActive(false);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(s.pool.GetActiveCount(), 0u);
        EXPECT_FALSE(s.pool.IsDraining());
        EXPECT_EQ(s.pool.GetPooledCount(ZKIngameEffectKind::GimmickMirrorChange), 1u);
        EXPECT_EQ(s.pool.GetPooledCount(ZKIngameEffectKind::Smoke), 1u);
    }
}
