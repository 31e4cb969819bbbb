// The game's view ports hand the bridge's directs to the in-game effects:
// the start banners answer their real seconds, the ends, the notices and
// the warnings show their own banners, and without effects nothing shows.
#include "ZKGameEffectsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using Effects = ZKGameTest::PortsOverEffects;

TEST(GameViewPortsDirects, TheStartBannersAnswerTheirSecondsAndCarryOneIconPerMission)
{
    Effects e;
    EXPECT_NEAR(e.ports.PlayStageStartDirect({501, 502, 503}, false), 2.5f, 1e-5f);
    ASSERT_EQ(e.Shown(), ZKIngameEffectKind::StageStartDirectMatch);
    auto* banner = dynamic_cast<ZKUIEffect_StageStartDirect*>(e.pool.GetActiveList().front());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetIcons().size(), 3u);
    EXPECT_TRUE(banner->IsLockerShown());
    e.pool.DeactivateAll();

    EXPECT_NEAR(e.ports.PlayPvpStartDirect(true), 2.5f, 1e-5f);
    ASSERT_EQ(e.Shown(), ZKIngameEffectKind::PvpStartDirect);
    EXPECT_FALSE(dynamic_cast<ZKUIEffectBanner&>(*e.pool.GetActiveList().front()).IsLockerShown());
}

TEST(GameViewPortsDirects, EndsNoticesAndWarningsShowTheirBanners)
{
    struct Case
    {
        const char* name;
        std::function<void(ZKIngameViewPorts&)> call;
        ZKIngameEffectKind kind;
    };
    using P = ZKIngameViewPorts;
    using K = ZKIngameEffectKind;
    const Case cases[] = {
        {"win", [](P& p) { p.PlayGameEnd(ZKRenderGameEnd::Win); }, K::GameWinAnim},
        {"merge match end", [](P& p) { p.PlayGameEnd(ZKRenderGameEnd::MergeMatchEnd); }, K::MergeMatchGameEnd},
        {"pvp win", [](P& p) { p.PlayGameEnd(ZKRenderGameEnd::PvpWin); }, K::PvpResultAnim},
        {"pvp give-up", [](P& p) { p.PlayGameEnd(ZKRenderGameEnd::PvpWinWithGiveup); }, K::PvpResultAnim},
        {"pvp lose", [](P& p) { p.PlayGameEnd(ZKRenderGameEnd::PvpLose); }, K::PvpResultAnim},
        {"no match", [](P& p) { p.PlayNotMatchForceGameEnd(); }, K::NotMatchForceGameEnd},
        {"shuffle", [](P& p) { p.PlayShuffle({4, 4}); }, K::Shuffle},
        {"swap warning", [](P& p) { p.PlayImpossibleSwapWarning({1, 2}, false); }, K::ImpossibleSwapBlockWarning},
        {"wall warning", [](P& p) { p.PlayImpossibleSwapWarning({1, 2}, true); },
         K::ImpossibleSwapBlockWarningWall},
        {"select warning", [](P& p) { p.PlayImpossibleSelectWarning({3, 3}); }, K::ImpossibleSelectBlockWarning},
        {"one more move", [](P& p) { p.PlayOneMoreTime({2, 2}, {0, 40}, 0); }, K::OneMoreTime},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Effects e;
        c.call(e.ports);
        EXPECT_EQ(e.Shown(), c.kind);
        // Each ends by itself.
        for (int frame = 0; frame < 600 && e.pool.GetActiveCount() > 0; ++frame)
            e.pool.Update(1.0f / 60.0f);
        EXPECT_EQ(e.pool.GetActiveCount(), 0u);
    }
}

TEST(GameViewPortsDirects, WithoutEffectsTheBannersTakeNoTime)
{
    ZKIngameViewPorts ports{ZKIngameViewPorts::Targets{}};
    EXPECT_EQ(ports.PlayStageStartDirect({1}, false), 0.0f);
    EXPECT_EQ(ports.PlayPvpStartDirect(false), 0.0f);
    ports.PlayGameEnd(ZKRenderGameEnd::Win);
    ports.PlayNotMatchForceGameEnd();
}

// A PvP win counts as won by give-up exactly when the rival left the match.
TEST(GameViewPortsDirects, AWinIsByGiveUpWhenTheRivalLeft)
{
    for (const bool left : {false, true})
    {
        ZKIngameViewPorts::Targets t;
        t.OpponentGaveUp = [left] { return left; };
        ZKIngameViewPorts ports(std::move(t));
        EXPECT_EQ(ports.IsWinByGiveup(), left);
    }
    ZKIngameViewPorts none{ZKIngameViewPorts::Targets{}};
    EXPECT_FALSE(none.IsWinByGiveup());
}

// The quest's progress pops up at its cell; the special-block hint stands
// over the match's middle, turned for a row, until the player moves.
TEST(GameViewPortsDirects, TheQuestProgressAndTheSpecialBlockHintShowAtTheirCells)
{
    using K = ZKIngameEffectKind;
    {
        Effects e;
        e.ports.PlayQuestAddValue(31, {2, 3}, 4, false);
        EXPECT_EQ(e.Shown(), K::QuestAddValue);
    }
    for (const bool horizontal : {false, true})
    {
        SCOPED_TRACE(horizontal);
        Effects e;
        bool moved = false;
        ZKIngameViewPorts::Targets t;
        t.Effects = [&e] { return &e.manager; };
        t.TurnInput = [&moved] { return moved; };
        ZKIngameViewPorts ports(std::move(t));
        ports.PlayMakeSpecialBlockExplain(3, {2.0f, 3.5f}, horizontal);
        ASSERT_EQ(e.Shown(), K::SpecialblockMakeExplain);
        EXPECT_EQ(e.pool.GetActiveList().front()->GetLook().Angle, horizontal ? 90.0f : 0.0f);
        // It waits on the player, well past its clip, and goes with the move.
        for (int frame = 0; frame < 60 * 10; ++frame)
            e.pool.Update(ZKEffectTest::Dt);
        EXPECT_EQ(e.pool.GetActiveCount(), 1u);
        moved = true;
        EXPECT_GE(e.RunUntilIdle(10), 0);
    }
    // Nobody to tell of a move: it stands for its own time.
    Effects alone;
    alone.ports.PlayMakeSpecialBlockExplain(3, {2.0f, 3.5f}, false);
    ASSERT_EQ(alone.Shown(), K::SpecialblockMakeExplain);
    EXPECT_GT(alone.RunUntilIdle(), 0);
}
