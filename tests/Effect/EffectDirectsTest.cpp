// The start banners, the turn and end notices: what each play returns and
// shows, when it ends, where the start banners' pictures fly, and what the
// banners draw in the UI tree.
#include "ZKEffectTestKit.h"

#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"
#include "ZKInputHelper.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using ZKEffectTest::Dt;
using ZKEffectTest::Screen;
using V3 = engine::Vector3;
using K = ZKIngameEffectKind;
using S = ZKIngameSoundKind;

namespace
{
// One line of the table that the parameterised tests and the sound test share. A play is described
// by its call and by what must be seen after it, so covering a further banner means adding a row
// to Rows() and no new test.
struct DirectRow
{
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<float(ZKIngameEffectManager&)> play;
    ZKIngameEffectKind kind;
    // Checked twice: against the number the play returns and against the time the effect really
    // stays active, so the two cannot drift apart.
    float seconds;
    // S::None means that the play must make no sound.
    ZKIngameSoundKind sound;
};

// Builds a fresh table per call. The test instantiation uses one copy and the sound test asks for
// another on each pass, so no row carries state from one test to the next.
std::vector<DirectRow> Rows()
{
    using M = ZKIngameEffectManager;
    // Captured by value in the StageStart row, because the lambda is called long after this
    // function has returned.
    const std::vector<V3> two{{-100, 500, 0}, {100, 500, 0}};
    // Two rows differ from the rest. OneMoreTime uses the call's result as a yes or no and
    // supplies 2.233 itself, so its length is really proved by counting frames. PvpUnknownResult
    // casts 7, outside the named results, and expects the losing sound.
    return {
        {"StageStart",
         [two](M& m) { return m.PlayStageStartDirect(ZKStageDirectDifficulty::Normal, false, two, false); },
         K::StageStartDirectMatch, 2.5f, S::Common_StageStart},
        {"PvpStart", [](M& m) { return m.PlayPvpStartDirect("A", "B", {-200, -500, 0}, {200, 500, 0}, true); },
         K::PvpStartDirect, 2.5f, S::Common_StageStart},
        {"OneMoreTime", [](M& m) { return m.PlayOneMoreTime({}, 0.0f) ? 2.233f : 0.0f; }, K::OneMoreTime, 2.233f,
         S::Common_OneMoreTime},
        {"GameWin", [](M& m) { return m.PlayGameWinAnim(); }, K::GameWinAnim, 2.0f, S::Common_WinMessage},
        {"MergeMatchEnd", [](M& m) { return m.PlayMergeMatchGameEnd(); }, K::MergeMatchGameEnd, 2.0f,
         S::Common_WinMessage},
        {"PvpWin", [](M& m) { return m.PlayPvpResultAnim(ZKPvpResultKind::Win); }, K::PvpResultAnim, 2.0f,
         S::Pvp_WinMessage},
        {"PvpWinWithGiveup", [](M& m) { return m.PlayPvpResultAnim(ZKPvpResultKind::WinWithGiveup); },
         K::PvpResultAnim, 2.0f, S::Pvp_WinMessage},
        {"PvpLose", [](M& m) { return m.PlayPvpResultAnim(ZKPvpResultKind::Lose); }, K::PvpResultAnim, 2.0f,
         S::Pvp_LoseMessage},
        {"PvpUnknownResult", [](M& m) { return m.PlayPvpResultAnim(static_cast<ZKPvpResultKind>(7)); },
         K::PvpResultAnim, 2.0f, S::Pvp_LoseMessage},
        {"NotMatchForceGameEnd", [](M& m) { return m.PlayNotMatchForceGameEnd(); }, K::NotMatchForceGameEnd,
         2.233f, S::None},
        {"Shuffle", [](M& m) { return m.PlayShuffle({0, 0, 0}); }, K::Shuffle, 2.233f, S::Common_Shuffle},
        {"SwapWarning", [](M& m) { return m.PlayImpossibleSwapWarning({78, 0, 0}, false); },
         K::ImpossibleSwapBlockWarning, 2.233f, S::Common_WrongSwap},
        {"SwapWarningWall", [](M& m) { return m.PlayImpossibleSwapWarning({78, 0, 0}, true); },
         K::ImpossibleSwapBlockWarningWall, 2.233f, S::Common_WrongSwap},
        {"SelectWarning", [](M& m) { return m.PlayImpossibleSelectWarning({0, 78, 0}); },
         K::ImpossibleSelectBlockWarning, 2.233f, S::Common_WrongSelectBlock},
    };
}

// Holds no state of its own: each test makes its own Screen, so a row cannot see effects left by
// another.
class Directs : public ::testing::TestWithParam<DirectRow>
{
};

// Frames of Dt until the effect is no longer active.
int FramesUntilEnd(Screen& s, const ZKUIEffect& effect, int limit = 600)
{
    int frames = 0;
    // The limit keeps an effect that does not end from hanging the run. The caller then gets the
    // limit itself, which fails its comparison with the expected seconds.
    while (effect.IsActive() && frames < limit)
    {
        s.pool.Update(Dt);
        ++frames;
    }
    return frames;
}
} // namespace

TEST_P(Directs, ShowForTheSecondsTheyReturnWhateverTheEffectSwitchSays)
{
    const DirectRow& row = GetParam();
    for (bool off : {false, true})
    {
        SCOPED_TRACE(off ? "effects off" : "effects on");
        // Declared ahead of the Screen because the manager is handed its address: locals go in
        // reverse order, so the properties outlive the manager that reads them.
        ZKGamePropertyData game;
        game.m_DebugDisableEffect = off;
        Screen s;
        s.manager.SetProperties(&game, nullptr);
        // The play happens inside this check, so it has to stay ahead of the pool checks below.
        EXPECT_NEAR(row.play(s.manager), row.seconds, 1e-5f);
        // An ASSERT and not an EXPECT, since front() on an empty list is undefined. A count of
        // exactly one also shows that a play starts no second effect beside its banner.
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        const ZKUIEffect& effect = *s.pool.GetActiveList().front();
        EXPECT_EQ(effect.GetKind(), row.kind);
        // It ends on the frame its seconds are over, not before.
        EXPECT_NEAR(FramesUntilEnd(s, effect) * Dt, row.seconds, Dt * 1.01f);
    }
}

TEST_P(Directs, WithoutTheirEffectShowNothingAndTakeNoTime)
{
    const DirectRow& row = GetParam();
    Screen s;
    // Answers no for whatever name is asked, so the manager finds no template for any of the
    // plays.
    s.manager.SetTemplateCheck([](std::string_view) { return false; });
    const float seconds = row.play(s.manager);
    // For OneMoreTime the number is made by the row's lambda and not returned by the manager, so
    // that row is judged by the empty pool below.
    if (row.kind != K::OneMoreTime)
    {
        EXPECT_EQ(seconds, 0.0f);
    }
    EXPECT_EQ(s.pool.GetActiveCount(), 0u);
}

// The generator turns the row's name into the suffix, giving names such as
// EveryDirect/Directs.<test>/PvpLose, so a failure tells which play broke.
INSTANTIATE_TEST_SUITE_P(EveryDirect, Directs, ::testing::ValuesIn(Rows()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EffectDirects, TheSoundsAreTheBannersOwnWhateverTheEffectSwitchSays)
{
    for (bool off : {false, true})
        for (const DirectRow& row : Rows())
        {
            // Both loops run inside one test, so the trace is what names the row and the switch
            // setting when a check fails.
            SCOPED_TRACE(std::string(row.name) + (off ? " (effects off)" : " (effects on)"));
            ZKGamePropertyData game;
            game.m_DebugDisableEffect = off;
            Screen s;
            s.manager.SetProperties(&game, nullptr);
            // No frame is run afterwards: the sound has to be asked for by the play call itself,
            // not by a later update. Comparing the whole list also catches a sound played twice or
            // an extra one.
            row.play(s.manager);
            if (row.sound == S::None)
                EXPECT_TRUE(s.sound.played.empty());
            else
                EXPECT_EQ(s.sound.played, std::vector<ZKIngameSoundKind>{row.sound});
        }
}

TEST(EffectDirects, StartIconsLandOnTheirTargetsExactlyWhenTheClipEndsWhateverTheEventsTime)
{
    const std::vector<V3> targets{{-120, 540, 0}, {0, 540, 0}, {120, 540, 0}};
    // Runs from an event at the very start to one at 2.4, just before the 2.5 second clip ends.
    // The later the event, the less time the icons have for their flight, yet they must still land
    // on the last frame.
    for (float eventTime : {0.0f, 0.5f, 1.2f, 2.4f})
    {
        SCOPED_TRACE(eventTime);
        ZKEffectClipTable clips;
        // Starts from the table's own clip and changes just the event time, so the length and the
        // other values stay as they are in play. The table is declared before the Screen because
        // the manager gets its address.
        ZKEffectClip clip = clips.Get(K::StageStartDirectMatch);
        clip.EventTime = eventTime;
        clips.Set(K::StageStartDirectMatch, clip);
        Screen s;
        s.manager.SetClipTable(&clips);
        const float seconds = s.manager.PlayStageStartDirect(ZKStageDirectDifficulty::Normal, false, targets, false);
        auto* banner = dynamic_cast<ZKUIEffect_StageStartDirect*>(s.pool.GetActiveList().front());
        ASSERT_NE(banner, nullptr);
        ASSERT_EQ(banner->GetIcons().size(), targets.size());
        // A copy, not a reference: the banner's icons change as it runs, and the check below needs
        // them as they stood before the first frame.
        const std::vector<ZKEffectIconMover> homes = banner->GetIcons();
        bool movedBeforeEvent = false;
        bool landedEarly = false;
        int frames = 0;
        while (banner->IsActive() && frames < 600)
        {
            s.pool.Update(Dt);
            ++frames;
            // Leaves before the checks on the frame that ends the clip, because landing on that
            // frame is right. Without this break landedEarly would be set by a correct run.
            if (!banner->IsActive())
                break;
            for (size_t i = 0; i < targets.size(); ++i)
            {
                // The small slack keeps a frame that rounding puts just short of the event from
                // counting as before it. With an event at 0.5, frames up to about 0.4999 are
                // checked; with an event at 0 no frame qualifies.
                if (banner->GetElapsed() + 1e-4f < eventTime)
                    movedBeforeEvent |= (banner->GetIcons()[i].Position() - homes[i].Home).Length() > 1e-3f;
                landedEarly |= banner->GetIcons()[i].Landed;
            }
        }
        EXPECT_FALSE(movedBeforeEvent);
        EXPECT_FALSE(landedEarly);
        EXPECT_NEAR(frames * Dt, seconds, Dt * 1.01f);
        // The frame the clip ends: every icon is at its target.
        for (size_t i = 0; i < targets.size(); ++i)
        {
            // Read after the banner has ended, so a banner must keep its icons when it goes
            // inactive and not clear them until it is played again.
            EXPECT_TRUE(banner->GetIcons()[i].Landed) << i;
            EXPECT_NEAR((banner->GetIcons()[i].Position() - targets[i]).Length(), 0.0f, 1e-4f) << i;
        }
        // Tells a real end from a loop that stopped at 600 frames.
        EXPECT_FALSE(banner->IsActive());
    }
}

TEST(EffectDirects, StartIconsBowToTheRightOfTheirRunAndThePvpPortraitsToOppositeSides)
{
    // The two factors differ on purpose: 60 from the block properties must reach the stage icons
    // and 40 from the game properties the portraits, so mixing up the sources shows in the
    // offsets.
    ZKBlockPropertyData block;
    block.m_AnimalCurveFactor = 60.0f;
    ZKGamePropertyData game;
    game.m_PvpStageStartCurveFactor = 40.0f;
    Screen s;
    s.manager.SetProperties(&game, &block);
    // Straight up from the banner: to the right of the run is +x.
    s.manager.PlayStageStartDirect(ZKStageDirectDifficulty::Normal, false, {{0, 600, 0}}, false);
    s.manager.PlayPvpStartDirect("me", "you", {-200, 600, 0}, {200, 600, 0}, false);
    // Relies on the active list keeping the order of the plays: the stage banner first, the PvP
    // banner second.
    auto* stage = dynamic_cast<ZKUIEffect_StageStartDirect*>(s.pool.GetActiveList()[0]);
    auto* pvp = dynamic_cast<ZKUIEffect_PvpStartDirect*>(s.pool.GetActiveList()[1]);
    ASSERT_TRUE(stage && pvp);
    // The bow is looked at halfway along the run, since at both ends the icon sits on its start or
    // target and shows no curve. The active check ends the loop should the icon not get that far.
    while (stage->GetIcons()[0].Progress < 0.5f && stage->IsActive())
        s.pool.Update(Dt);
    const ZKEffectIconMover& icon = stage->GetIcons()[0];
    ASSERT_TRUE(icon.Moving);
    // Start and target share the same x here, so a shift in x can come from the curve alone.
    EXPECT_GT(icon.Position().x, icon.Start.x + 1.0f);
    // The sign is the convention to keep: a positive factor of 60 is stored as -60, and a negative
    // offset bows to the right of the run.
    EXPECT_FLOAT_EQ(icon.Offset, -60.0f);
    // Both portraits run up: one bows left of its run, the other right.
    EXPECT_FLOAT_EQ(pvp->GetIcons()[0].Offset, -40.0f);
    // The same factor with the sign turned round, 40 against -40, is what sends the two portraits
    // to opposite sides.
    EXPECT_FLOAT_EQ(pvp->GetIcons()[1].Offset, 40.0f);
    EXPECT_GE(s.RunUntilIdle(), 0);
}

TEST(EffectDirects, StageBannerArtworkAndLabelFollowTheDifficultyAndTheSpecialFlag)
{
    struct Case
    {
        ZKStageDirectDifficulty difficulty;
        bool special;
        const char* number;
        uint32_t textId;
    };
    const auto D = [](int d) { return static_cast<ZKStageDirectDifficulty>(d); };
    // The special flag wins over the difficulty: 1 alone gives "02" and its own label, 1 with the
    // flag gives "04" and label 669442. A difficulty of 5 has no artwork but still gets a label,
    // the same 669442.
    for (const Case& c : {Case{D(0), false, "01", 669442}, Case{D(1), false, "02", 1219587},
                          Case{D(2), false, "03", 1219843}, Case{D(1), true, "04", 669442},
                          Case{D(2), true, "04", 669442}, Case{D(5), false, "", 669442}})
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.difficulty)) + (c.special ? " special" : ""));
        Screen s;
        s.manager.PlayStageStartDirect(c.difficulty, c.special, {}, false);
        auto* banner = dynamic_cast<ZKUIEffect_StageStartDirect*>(s.pool.GetActiveList().front());
        ASSERT_NE(banner, nullptr);
        const std::string n = c.number;
        // With no number the whole name must be empty. The bare prefix "new_missionStartBG" would
        // name a sprite that none of the numbered cases uses.
        EXPECT_EQ(banner->GetBGSprite(), n.empty() ? "" : "new_missionStartBG" + n);
        EXPECT_EQ(banner->GetTitleSprite(), n.empty() ? "" : "new_missionStartTitle" + n);
        EXPECT_EQ(banner->GetIconSprite(), n.empty() ? "" : "icon_beamnote" + n);
        EXPECT_EQ(banner->GetLabelTextId(), c.textId);
        // Without a text table the banner says it in its own words.
        EXPECT_FALSE(banner->GetText().Title.empty());
    }
}

TEST(EffectDirects, TheBannersLockerShowsOnlyWhenTheHudDoesNotKeepTheBoardLocked)
{
    for (bool keepLocked : {false, true})
    {
        Screen s;
        // Empty targets and names are enough here, as the locker depends on the last argument:
        // true means the HUD keeps the board locked, so the banner's own locker must stay hidden.
        s.manager.PlayStageStartDirect(ZKStageDirectDifficulty::Normal, false, {}, keepLocked);
        s.manager.PlayPvpStartDirect("", "", {}, {}, keepLocked);
        // The cast to a reference throws if an effect is not a banner, which fails the test
        // instead of skipping the check.
        for (ZKUIEffect* effect : s.pool.GetActiveList())
            EXPECT_EQ(dynamic_cast<ZKUIEffectBanner&>(*effect).IsLockerShown(), !keepLocked);
    }
}

TEST(EffectDirects, OneMoreTimeStaysOnTheScreenOrIsMirroredByTheCallersShift)
{
    struct Case
    {
        float x;
        float offset;
        float expected;
    };
    // The position is the banner's centre, so half its width turns an edge into a centre. With
    // edges at -360 and 360, a left edge at -400 overflows by 40.
    const float half = ZKUIEffect_OneMoreTime::Width / 2.0f;
    // A shift other than zero replaces the overflow correction and moves the banner by minus twice
    // its value: 30 gives -60, -30 gives +60. It counts just when an edge is off the screen, so
    // the last case stays at 0 in spite of its 30.
    for (const Case& c : {
             Case{-400 + half, 0, -360 + half},   // left edge at -400: moved right by the overflow, 40
             Case{-400 + half, 30, -400 + half - 60}, // with a shift of 30: by -60 instead
             Case{400 - half, 0, 360 - half},     // the right edge likewise
             Case{400 - half, -30, 400 - half + 60},
             Case{0, 30, 0},                      // inside the screen: where it was
         })
    {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.offset));
        Screen s;
        s.manager.PlayOneMoreTime({c.x, 100, 0}, c.offset);
        const ZKUIEffect& banner = *s.pool.GetActiveList().front();
        EXPECT_NEAR(banner.GetWorldPosition().x, c.expected, 1e-3f);
        // The correction is horizontal, so the height must come through untouched.
        EXPECT_NEAR(banner.GetWorldPosition().y, 100.0f, 1e-5f);
    }
}

TEST(EffectDirects, WarningsStayOnTheScreenAndStandAboveTheirCell)
{
    // The swap warnings are 300 wide, the select warning 260: on a 720-wide
    // screen their centres stay within 210 and 230 of the middle.
    struct Case
    {
        const char* name;
        std::function<float(ZKIngameEffectManager&, V3)> play;
        V3 at;
        V3 expected;
    };
    using M = ZKIngameEffectManager;
    const auto swap = [](M& m, V3 at) { return m.PlayImpossibleSwapWarning(at, false); };
    const auto wall = [](M& m, V3 at) { return m.PlayImpossibleSwapWarning(at, true); };
    const auto select = [](M& m, V3 at) { return m.PlayImpossibleSelectWarning(at); };
    // Limits are half the screen less half the banner: 360 - 150 = 210 for the swaps and 360 - 130
    // = 230 for the select. The lift is 36 for both kinds, so y = -200 becomes -164. The last case
    // sits exactly on its limit and must not be moved sideways.
    for (const Case& c : {
             Case{"swap past the right edge", swap, {500, 0, 0}, {210, 36, 0}},
             Case{"wall past the left edge", wall, {-312, -200, 0}, {-210, -164, 0}},
             Case{"swap inside", swap, {78, 10, 0}, {78, 46, 0}},
             Case{"select past the left edge", select, {-500, 100, 0}, {-230, 136, 0}},
             Case{"select at its limit", select, {230, 0, 0}, {230, 36, 0}},
         })
    {
        SCOPED_TRACE(c.name);
        Screen s;
        c.play(s.manager, c.at);
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        const V3 p = s.pool.GetActiveList().front()->GetLocalPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        // Once: a second frame does not raise it again.
        s.pool.Update(Dt);
        EXPECT_NEAR(s.pool.GetActiveList().front()->GetLocalPosition().y, c.expected.y, 1e-3f);
    }
}

TEST(EffectDirects, PvpResultShowsTheGroupsOfItsResult)
{
    struct Case
    {
        int result;
        bool win, lose, giveup;
    };
    // Winning by giveup shows the win group and the giveup group together. The value 9 is no known
    // result: no group is shown, yet the banner still runs its 2 seconds.
    for (const Case& c : {Case{0, true, false, false}, Case{1, true, false, true}, Case{2, false, true, false},
                          Case{9, false, false, false}})
    {
        SCOPED_TRACE(c.result);
        Screen s;
        EXPECT_NEAR(s.manager.PlayPvpResultAnim(static_cast<ZKPvpResultKind>(c.result)), 2.0f, 1e-5f);
        auto* banner = dynamic_cast<ZKUIEffect_PvpResultAnim*>(s.pool.GetActiveList().front());
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->IsWinShown(), c.win);
        EXPECT_EQ(banner->IsLoseShown(), c.lose);
        EXPECT_EQ(banner->IsGiveupShown(), c.giveup);
        EXPECT_GE(s.RunUntilIdle(), 0);
    }
}

namespace
{
// The banners build themselves under this parent while it lives.
struct BannerScreen
{
    engine::World world;
    engine::Object* parent = nullptr;
    // The world is made current before the parent is created and the hook is set, so a banner
    // played later finds both in place.
    BannerScreen()
    {
        world.MakeCurrent();
        parent = world.CreateObject("IngameParent");
        // The lambda copies the pointer, not the member. If the parent is destroyed, the hook goes
        // on returning the old address until another hook is set.
        ZKUIEffectBanner::SetScreenParent([p = parent] { return p; });
    }
    // The hook is static and would outlive this test. The destructor's body runs before the
    // members are destroyed, so the hook is cleared while the world still exists.
    ~BannerScreen() { ZKUIEffectBanner::SetScreenParent(nullptr); }
};
} // namespace

// The stage banner stands on its difficulty's artwork; a banner without
// artwork, played from the same pool afterwards, shows its plain band again.
TEST(EffectDirects, TheStageBannerDrawsItsDifficultysArtworkAndOtherBannersAPlainBand)
{
    // Stands outside the inner block so that the Screen, and the banners in its pool, go before
    // the world that holds their objects.
    BannerScreen ui;
    {
        Screen s;
        s.manager.PlayStageStartDirect(ZKStageDirectDifficulty::Hard, false, {}, false);
        auto* banner = dynamic_cast<ZKUIEffectBanner*>(s.pool.GetActiveList().front());
        ASSERT_NE(banner, nullptr);
        s.pool.Update(Dt);
        engine::Object* root = banner->GetScreenObject();
        ASSERT_NE(root, nullptr);
        // Looks the child up afresh on each call, under the root found for the first play. It
        // stays usable for the second play because the pooled banner keeps that root, which is
        // checked there. Gives null if the child or its sprite is missing.
        const auto sprite = [root](const char* name)
        {
            engine::Object* o = root->FindChild(name);
            return o ? o->GetComponent<engine::ui::Sprite>() : nullptr;
        };
        ASSERT_TRUE(sprite("Band") && sprite("TitlePlate") && sprite("NoteIcon"));
        EXPECT_EQ(sprite("Band")->GetAtlas(), "Atlas/CommonUIAtlas");
        EXPECT_EQ(sprite("Band")->GetSpriteName(), "new_missionStartBG02");
        // The type changes with the picture: sliced while the band carries artwork, simple once it
        // is a plain colour. The second play must undo both, or the old look would stay on the
        // pooled object.
        EXPECT_EQ(sprite("Band")->GetType(), engine::ui::Sprite::Type::Sliced);
        EXPECT_EQ(sprite("TitlePlate")->GetSpriteName(), "new_missionStartTitle02");
        EXPECT_TRUE(sprite("TitlePlate")->GetObject().IsActiveSelf());
        EXPECT_EQ(sprite("NoteIcon")->GetSpriteName(), "icon_beamnote02");
        EXPECT_TRUE(sprite("NoteIcon")->GetObject().IsActiveSelf());
        EXPECT_GE(s.RunUntilIdle(), 0);

        // A difficulty with no artwork keeps the band in its own colour.
        s.manager.PlayStageStartDirect(static_cast<ZKStageDirectDifficulty>(5), false, {}, false);
        s.pool.Update(Dt);
        EXPECT_EQ(banner->GetScreenObject(), root) << "the pooled banner is played again";
        EXPECT_TRUE(sprite("Band")->GetSpriteName().empty());
        EXPECT_EQ(sprite("Band")->GetType(), engine::ui::Sprite::Type::Simple);
        // The plate and the icon have no plain form, so they are switched off, whereas the band
        // stays and drops its sprite name.
        EXPECT_FALSE(sprite("TitlePlate")->GetObject().IsActiveSelf());
        EXPECT_FALSE(sprite("NoteIcon")->GetObject().IsActiveSelf());
        EXPECT_GE(s.RunUntilIdle(), 0);

        s.manager.PlayGameWinAnim();
        auto* win = dynamic_cast<ZKUIEffectBanner*>(s.pool.GetActiveList().front());
        ASSERT_NE(win, nullptr);
        s.pool.Update(Dt);
        engine::Object* band = win->GetScreenObject()->FindChild("Band");
        ASSERT_NE(band, nullptr);
        EXPECT_TRUE(band->GetComponent<engine::ui::Sprite>()->GetSpriteName().empty());
        EXPECT_GE(s.RunUntilIdle(), 0);
    }
}

TEST(EffectDirects, ABannerDrawsItsTextInTheUiWhileItShowsAndHidesWhenItEnds)
{
    BannerScreen ui;
    {
        Screen s;
        const float seconds = s.manager.PlayGameWinAnim();
        auto* banner = dynamic_cast<ZKUIEffectBanner*>(s.pool.GetActiveList().front());
        ASSERT_NE(banner, nullptr);
        // No frame has run yet: the objects must exist, be shown and carry their text as soon as
        // the play call returns.
        engine::Object* root = banner->GetScreenObject();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetTransform().GetParent(), &ui.parent->GetTransform());
        EXPECT_TRUE(root->IsActiveSelf());
        engine::Object* title = root->FindChild("Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<engine::ui::Label>()->GetText(), "Stage Clear!");
        // Faded in, then fully shown in the middle, faded out by its end.
        EXPECT_NEAR(banner->GetBannerAlpha(), 0.0f, 1e-5f);
        // The clip lasts 2 seconds, so this stops at about 1, well clear of the fades at both
        // ends.
        while (banner->GetElapsed() < seconds / 2)
            s.pool.Update(Dt);
        EXPECT_NEAR(banner->GetBannerAlpha(), 1.0f, 1e-5f);
        EXPECT_GE(s.RunUntilIdle(), 0);
        // Hidden, not destroyed: the pointer is still used here and the next play must show the
        // same object.
        EXPECT_FALSE(root->IsActiveSelf());
        // The next play of the pooled banner shows the same object again.
        s.manager.PlayGameWinAnim();
        EXPECT_EQ(banner->GetScreenObject(), root);
        EXPECT_TRUE(root->IsActiveSelf());
        EXPECT_GE(s.RunUntilIdle(), 0);
    }
}

TEST(EffectDirects, TheBannersSayWhatHappened)
{
    struct Case
    {
        const char* name;
        std::function<float(ZKIngameEffectManager&)> play;
        const char* title;
    };
    using M = ZKIngameEffectManager;
    // Expects the banners' built-in titles, as the tests set no text table. The two swap rows
    // differ just in the flag, which has to change the wording as well as the effect kind.
    for (const Case& c : {
             Case{"swap", [](M& m) { return m.PlayImpossibleSwapWarning({}, false); }, "Can't swap"},
             Case{"wall", [](M& m) { return m.PlayImpossibleSwapWarning({}, true); }, "A wall is in the way"},
             Case{"select", [](M& m) { return m.PlayImpossibleSelectWarning({}); }, "Can't pick this"},
             Case{"win", [](M& m) { return m.PlayGameWinAnim(); }, "Stage Clear!"},
             Case{"lose", [](M& m) { return m.PlayPvpResultAnim(ZKPvpResultKind::Lose); }, "You Lose"},
             Case{"no match", [](M& m) { return m.PlayNotMatchForceGameEnd(); }, "No More Matches"},
             Case{"shuffle", [](M& m) { return m.PlayShuffle({}); }, "Shuffle!"},
             Case{"hard", [](M& m) { return m.PlayStageStartDirect(ZKStageDirectDifficulty::Hard, false, {}, false); },
                  "Hard Stage!"},
         })
    {
        SCOPED_TRACE(c.name);
        Screen s;
        c.play(s.manager);
        EXPECT_EQ(dynamic_cast<ZKUIEffectBanner&>(*s.pool.GetActiveList().front()).GetText().Title, c.title);
    }
}

TEST(EffectDirects, AStartBannerTakesTheBackKeyAndPauseUntilItEnds)
{
    struct Earlier final : ZKInputEventHandler
    {
        int heard = 0;
        // Counts the event and reports it as handled, so a Dispatch that gives true does not tell
        // who took it. The count does.
        bool OnInputEvent(ZKInputEventType) override { return ++heard, true; }
    };
    engine::World world;
    world.MakeCurrent();
    auto* input = world.CreateObject("InputHelper")->AddComponent<ZKInputHelper>();
    // The banner is given no input helper, so the helper has to be reachable through the static
    // instance before the first play.
    ASSERT_EQ(ZKInputHelper::Instance(), input);
    Earlier earlier;
    // Joins before the banner is played. The banner comes later but must be asked first, and what
    // it takes must not reach this handler.
    input->AddLast(&earlier);
    {
        Screen s;
        s.manager.PlayStageStartDirect(ZKStageDirectDifficulty::Normal, false, {}, false);
        EXPECT_TRUE(input->Dispatch(ZKInputEventType::Escape));
        EXPECT_TRUE(input->Dispatch(ZKInputEventType::Pause));
        EXPECT_EQ(earlier.heard, 0);
        EXPECT_GE(s.RunUntilIdle(), 0);
        // With the banner gone the same key reaches the earlier handler, which proves that the
        // banner took itself out of the list when it ended.
        EXPECT_TRUE(input->Dispatch(ZKInputEventType::Escape));
        EXPECT_EQ(earlier.heard, 1);
        // Taken off screen early, it lets go too.
        s.manager.PlayPvpStartDirect("", "", {}, {}, false);
        // Ends the banner without playing it out, a different way off the screen that must release
        // the input too. Otherwise heard would stay at 1.
        s.pool.DeactivateAll();
        EXPECT_TRUE(input->Dispatch(ZKInputEventType::Escape));
        EXPECT_EQ(earlier.heard, 2);
    }
    // The helper holds the address of a local, so it is taken out before that local goes.
    input->Remove(&earlier);
}

// A tutorial step may wait for the extra move's banner: it hears the banner
// once, when it has played out, and not while it shows.
TEST(EffectDirects, OneMoreTimeIsHeardOnceWhenItHasPlayedOut)
{
    int heard = 0;
    // A static hook that refers to a local. It is reset at the end of the test, after the Screen
    // has gone, so no later banner can call into a dead variable.
    ZKUIEffect_OneMoreTime::SetOnPlayedOut([&heard] { ++heard; });
    {
        Screen s;
        s.manager.PlayOneMoreTime({0, 100, 0}, 0.0f);
        const ZKUIEffect& banner = *s.pool.GetActiveList().front();
        for (int i = 0; i < 60; ++i)
            s.pool.Update(Dt);
        EXPECT_EQ(heard, 0) << "still showing";
        FramesUntilEnd(s, banner);
        EXPECT_EQ(heard, 1);
        // The first banner has ended, so the shuffle is the one active effect and front() below is
        // sure to be it.
        s.manager.PlayShuffle({0, 0, 0});
        FramesUntilEnd(s, *s.pool.GetActiveList().front());
        EXPECT_EQ(heard, 1) << "another banner is not it";
    }
    ZKUIEffect_OneMoreTime::SetOnPlayedOut(nullptr);
}

// While a tutorial step stops the board's effects the banner holds where it
// is; afterwards it goes on from there, its frozen frames not counted.
TEST(EffectDirects, OneMoreTimeFreezesWhileATutorialStepStopsTheEffects)
{
    bool stopped = false;
    // Takes the flag by reference: the test freezes and frees the banner by changing the variable,
    // without setting the hook again.
    ZKUIEffect_OneMoreTime::SetFrozenWhile([&stopped] { return stopped; });
    {
        Screen s;
        s.manager.PlayOneMoreTime({0, 100, 0}, 0.0f);
        const ZKUIEffect& banner = *s.pool.GetActiveList().front();
        // Pooled effects are used again, so being active is not proof of being the same play. The
        // activation number tells a held banner from one that ended and was started anew.
        const uint32_t play = banner.GetActivation();
        for (int i = 0; i < 30; ++i)
            s.pool.Update(Dt);
        const float reached = banner.GetElapsed();
        const float alpha = static_cast<const ZKUIEffectBanner&>(banner).GetBannerAlpha();
        stopped = true;
        for (int i = 0; i < 600; ++i)
            s.pool.Update(Dt);
        EXPECT_TRUE(banner.IsActive() && banner.GetActivation() == play) << "held far past its length";
        EXPECT_FLOAT_EQ(banner.GetElapsed(), reached);
        // The fade must hold as well as the clock, or the banner would change on screen while it
        // is meant to stand still.
        EXPECT_FLOAT_EQ(static_cast<const ZKUIEffectBanner&>(banner).GetBannerAlpha(), alpha);
        stopped = false;
        int frames = 0;
        while (banner.IsActive() && banner.GetActivation() == play && frames < 1000)
        {
            s.pool.Update(Dt);
            ++frames;
        }
        // Counts the 30 frames before the freeze and those after it, leaving out the 600 frozen
        // ones. If those ran the clock, the banner would have ended during the freeze.
        EXPECT_NEAR((30 + frames) * Dt, 2.233f, 3 * Dt) << "runs out its own length";
    }
    ZKUIEffect_OneMoreTime::SetFrozenWhile(nullptr);
}

// The screen a banner hung under can go before the banner does (the play
// ends, the next one builds its own): the banner then builds again under
// the new screen, its carried pictures with it.
TEST(EffectDirects, ABannerWhoseScreenWentAwayCarriesItsPicturesOnTheNextScreen)
{
    BannerScreen ui;
    {
        Screen s;
        // Counts the shown children of the root named "Icon". Without a root the loop condition
        // ends it at once and the count is 0.
        const auto drawnPictures = [](const ZKUIEffectBanner& banner)
        {
            const engine::Object* root = banner.GetScreenObject();
            int n = 0;
            for (size_t i = 0; root && i < root->GetChildCount(); ++i)
                if (root->GetChild(i)->GetName() == "Icon" && root->GetChild(i)->IsActiveSelf())
                    ++n;
            return n;
        };
        const std::vector<engine::Vector3> targets{{-100, 500, 0}, {100, 500, 0}};
        s.manager.PlayStageStartDirect(ZKStageDirectDifficulty::Normal, false, targets, false);
        auto* banner = dynamic_cast<ZKUIEffectBanner*>(s.pool.GetActiveList().front());
        ASSERT_NE(banner, nullptr);
        s.pool.Update(Dt);
        EXPECT_EQ(drawnPictures(*banner), 2);
        EXPECT_GE(s.RunUntilIdle(), 0);

        // The banner is idle but still owns a root under this parent. Its screen object must read
        // as null afterwards and not as a pointer to something destroyed.
        ui.world.DestroyImmediate(ui.parent);
        ASSERT_EQ(banner->GetScreenObject(), nullptr) << "its root went with the screen";
        engine::Object* next = ui.world.CreateObject("NextIngameParent");
        // Has to come before the next play, because the earlier hook would still hand out the
        // destroyed parent. The BannerScreen's destructor clears this one too.
        ZKUIEffectBanner::SetScreenParent([next] { return next; });
        s.manager.PlayStageStartDirect(ZKStageDirectDifficulty::Normal, false, targets, false);
        s.pool.Update(Dt);
        ASSERT_NE(banner->GetScreenObject(), nullptr);
        EXPECT_EQ(banner->GetScreenObject()->GetTransform().GetParent(), &next->GetTransform());
        // Two targets again give two pictures: a banner that rebuilt its root but held on to
        // pictures from the old one would count none here.
        EXPECT_EQ(drawnPictures(*banner), 2);
        EXPECT_GE(s.RunUntilIdle(), 0);
    }
}
