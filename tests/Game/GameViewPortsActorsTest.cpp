// What the game's view ports tell the actor directs of the play's actors:
// whose turn it is and the rows of that actor's half of the board; and
// where the fish-upgrade booster's direct starts on the screen.
#include "ZKActorManager.h"
#include "ZKEffectTestKit.h"
#include "ZKIngameViewPorts.h"
#include "ZKUIIngameMain.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Two actors splitting a 9 x 10 board: the player below, the rival above.
ZKActorManager TwoActors()
{
    ZKActorManager actors;
    auto me = std::make_unique<ZKActor>();
    me->Setup(ZKActorSide::Me, 1);
    me->SetupPlay(100, true, 0, 9, 5, 10);
    auto rival = std::make_unique<ZKActor>();
    rival->Setup(ZKActorSide::Enemy, 2);
    rival->SetupPlay(100, false, 0, 9, 0, 5);
    actors.AddActor(std::move(me));
    actors.AddActor(std::move(rival));
    return actors;
}
} // namespace

TEST(GameViewPortsActors, TheCurrentActorIsTheTurnOwnerWithTheRowsOfItsHalf)
{
    ZKActorManager actors = TwoActors();
    ZKIngameViewPorts::Targets t;
    t.Actors = [&actors] { return &actors; };
    ZKIngameViewPorts ports(std::move(t));
    const struct
    {
        int32_t current;
        bool found;
        bool enemy;
        int32_t first, end;
    } cases[] = {
        {-1, false, false, 0, 0}, {1, true, false, 5, 10}, {2, true, true, 0, 5}, {7, false, false, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.current);
        actors.CurrentActorId = c.current;
        ZKRenderActor actor;
        ASSERT_EQ(ports.GetCurrentActor(actor), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(actor.ActorId, c.current);
        EXPECT_EQ(actor.IsEnemy, c.enemy);
        EXPECT_EQ(actor.FirstRow, c.first);
        EXPECT_EQ(actor.EndRow, c.end);
    }
    // A play without actors has nobody's turn.
    ZKIngameViewPorts none{ZKIngameViewPorts::Targets{}};
    ZKRenderActor actor;
    EXPECT_FALSE(none.GetCurrentActor(actor));
}

// The players' ids tell their sides: shots and skills aim by side.
TEST(GameViewPortsActors, AnActorIsAnEnemyByItsSide)
{
    ZKActorManager actors = TwoActors();
    ZKIngameViewPorts::Targets t;
    t.Actors = [&actors] { return &actors; };
    ZKIngameViewPorts ports(std::move(t));
    const struct
    {
        int32_t id;
        bool enemy;
    } cases[] = {{1, false}, {2, true}, {0, false}, {7, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ports.IsEnemyActor(c.id), c.enemy) << c.id;
    ZKIngameViewPorts none{ZKIngameViewPorts::Targets{}};
    EXPECT_FALSE(none.IsEnemyActor(2));
}

// The booster's direct plays at the screen's start point, as it stands on
// the screen; without a screen it plays nowhere.
TEST(GameViewPortsActors, TheFishUpgradeDirectStartsAtTheScreensStartPoint)
{
    engine::World world;
    world.MakeCurrent();
    ZKUIIngameMain* screen = ZKUIIngameMain::Create(world);
    ASSERT_NE(screen, nullptr);
    for (const bool withScreen : {true, false})
    {
        SCOPED_TRACE(withScreen);
        ZKEffectTest::Screen s;
        ZKIngameViewPorts::Targets t;
        t.Effects = [&s] { return &s.manager; };
        if (withScreen)
            t.Screen = [screen] { return screen; };
        ZKIngameViewPorts ports(std::move(t));
        ports.PlayBlockFishUpgradeBooster();
        if (!withScreen)
        {
            EXPECT_EQ(s.pool.GetActiveCount(), 0u);
            continue;
        }
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        const ZKUIEffect* fx = s.pool.GetActiveList().front();
        EXPECT_EQ(fx->GetKind(), ZKIngameEffectKind::BlockFishUpgradeBooster);
        const engine::Vector3 at = screen->GetFishUpgradeStartWorldPos();
        EXPECT_NEAR(fx->GetWorldPosition().x, at.x, 1e-4f);
        EXPECT_NEAR(fx->GetWorldPosition().y, at.y, 1e-4f);
        s.pool.DeactivateAll();
    }
}
