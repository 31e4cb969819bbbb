/*
 * Checks how the HUD moves over time: fades, dims, pops, punches, slides and counting labels. The
 * tests share one pattern: make a play, start an operation, run frames of a chosen length, then
 * read an alpha, a scale, an offset or a text and compare it with the value due at that moment.
 * Two tests are tables whose rows carry the operation and the reader as functions, so one loop
 * serves all rows. Most expected times and end values come from the constants of the classes under
 * test and follow them when they change.
 */
#include "ZKHudTestSupport.h"

#include "ZKCurve.h"

#include "ZKUIActorObject.h"
#include "ZKUIIngameFocusBlock.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIIngameSkipBtn.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIPlayerAreaObject.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
class ZKHudMotionTest : public ZKHudTest
{
};

// The sprite's own alpha, without its parents' share and without regard to whether it is active;
// Seen counts both.
float Alpha(const engine::Handle<engine::ui::Sprite>& sprite)
{
    return sprite.Get()->GetAlpha();
}

// What a widget shows: its alpha with its parents', or -1 once hidden.
float Seen(const engine::ui::Widget* widget)
{
    // No alpha is -1, so a widget faded to 0 but still active can be told from a hidden one. A
    // null widget reads as hidden too.
    return widget && widget->GetObject().IsActiveInHierarchy() ? widget->GetFinalAlpha() : -1.0f;
}

float DimAlpha(const ZKUIIngameMain& s)
{
    return s.m_FinishTimePanel.Get()->FindChild("Dim")->GetComponent<engine::ui::Widget>()->GetAlpha();
}
} // namespace

// The dims and fades glide from where they stand to their end over their
// time, or land at once when asked to: none switches in one frame.
TEST_F(ZKHudMotionTest, DimsAndFadesGlideToTheirEndOverTheirTime)
{
    using S = ZKUIIngameMain;
    // The locker ends at 0.6 of the constant, while the board frame's colour drops by the whole
    // constant, so one call has different ends in different rows.
    const float selectDim = S::BlockSelectModeAlpha * 0.6f;
    const float finishDim = S::FinishTimeAlphaValue * 0.5f;
    const struct Case
    {
        const char* name;
        // Brings the screen to the state the operation starts from; its own motion has time to end
        // before op runs.
        std::function<void(S&)> prepare;
        std::function<void(S&)> op;
        std::function<float(const S&)> value;
        // Read right after op with no frame between. A glide must still stand at its old value
        // there, and an operation done at once must already be at its end, so those rows have from
        // equal to to.
        float from;
        float to;
        // Zero marks an operation that lands at once and leaves out the half-way check.
        float seconds;
    } cases[] = {
        {"block-select dim", [](S&) {}, [](S& s) { s.StartBlockSelectMode(false); },
         [](const S& s) { return Alpha(s.m_LockerBG); }, 0.0f, selectDim, S::BlockSelectModeAlphaTweenDuration},
        {"block-select dim at once", [](S&) {}, [](S& s) { s.StartBlockSelectMode(true); },
         [](const S& s) { return Alpha(s.m_LockerBG); }, selectDim, selectDim, 0.0f},
        {"board frame darkens", [](S&) {}, [](S& s) { s.StartBlockSelectMode(false); },
         [](const S& s) { return s.m_MultiBG.Get()->GetColor().r; }, 1.0f, 1.0f - S::BlockSelectModeAlpha,
         S::BlockSelectModeAlphaTweenDuration},
        {"cancelled selection brightens", [](S& s) { s.StartBlockSelectMode(true); },
         [](S& s) { s.CancelBlockSelectMode(); }, [](const S& s) { return Alpha(s.m_LockerBG); }, selectDim, 0.0f,
         S::BlockSelectModeAlphaTweenDuration},
        {"ended selection brightens", [](S& s) { s.StartBlockSelectMode(true); },
         [](S& s) { s.DeActiveBlockSelectMode(); }, [](const S& s) { return s.m_MultiBG.Get()->GetColor().g; },
         1.0f - S::BlockSelectModeAlpha, 1.0f, S::BlockSelectModeAlphaTweenDuration},
        {"finish-time dim", [](S&) {}, [](S& s) { s.SetActiveFinishTimeDirectGroup(true); }, DimAlpha, 0.0f,
         finishDim, S::FinishTimeAlphaDuration},
        {"skip button's label fades in", [](S& s) { s.SetActiveFinishTimeSkipBtn(true); }, [](S& s) { s.PlayFinishTimeSkipButtonDirect(); },
         [](const S& s)
         {
             return s.m_FinishTimeSkipBtn.Get()->GetObject().FindChild("Label")->GetComponent<engine::ui::Widget>()
                 ->GetAlpha();
         },
         0.0f, 1.0f, ZKUIIngameSkipBtn::LabelFadeSeconds},
        {"turns-left balloon pops in", [](S&) {}, [](S& s) { s.ShowRemainTurnBalloon(3); },
         [](const S& s)
         {
             // The balloon grows from 0.6 to 1, so the loop expects a scale of 0.8 at half the
             // time.
             return s.GetUIActorObjectByPlayerType(ZKActorSide::Me)
                 ->m_RemainTurnWarningBalloonGroup.Get()
                 ->GetTransform()
                 .GetLocalScale()
                 .x;
         },
         0.6f, 1.0f, ZKUIActorObject::BalloonPopSeconds},
        {"actor area fades out", [](S&) {}, [](S& s) { s.SetActiveActorManagerAlpha(true); },
         [](const S& s) { return s.m_IngameActorManagerPanel.Get()->GetAlpha(); }, 1.0f, 0.0f,
         S::ActorManagerFadeDuration},
        {"actor area back at once", [](S& s) { s.SetActiveActorManagerAlpha(true); },
         [](S& s) { s.SetActiveActorManagerAlpha(false); },
         [](const S& s) { return s.m_IngameActorManagerPanel.Get()->GetAlpha(); }, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakePlay(ZKStageMode::MoveTurn);
        c.prepare(*screen);
        // Ten default frames make one second, enough for what prepare started to come to rest.
        Frames(10);
        c.op(*screen);
        EXPECT_NEAR(c.value(*screen), c.from, 1e-4f) << "where it starts";
        if (c.seconds > 0)
        {
            // Half the duration passes in one long frame, so the value has to follow elapsed time
            // and not the number of frames.
            Frames(1, c.seconds / 2);
            const float half = c.value(*screen);
            // The mean of both ends is right only for a glide that is even, or symmetric about its
            // middle.
            EXPECT_NEAR(half, (c.from + c.to) / 2, 0.02f) << "half-way at half the time";
        }
        // The extra 0.01 s carries the glide past its end despite rounding; for rows at once it is
        // the whole frame.
        Frames(1, c.seconds / 2 + 0.01);
        EXPECT_NEAR(c.value(*screen), c.to, 1e-4f) << "at the end";
        // More frames after the end would show a value that overshoots, loops or falls back.
        Frames(3);
        EXPECT_NEAR(c.value(*screen), c.to, 1e-4f) << "and it stays";
    }
}

// A new play lands every dim where the set-up puts it, even one mid-way.
TEST_F(ZKHudMotionTest, ANewPlayStopsADimHalfWay)
{
    MakePlay(ZKStageMode::MoveTurn);
    screen->StartBlockSelectMode(false);
    Frames(1, 0.05);
    MakePlay(ZKStageMode::MoveTurn);
    // A dim still running from the first play would move the values in these frames, and the exact
    // comparisons below would fail.
    Frames(3);
    EXPECT_EQ(screen->m_LockerBG.Get()->GetAlpha(), 0.0f);
    EXPECT_EQ(screen->m_MultiBG.Get()->GetColor().r, 1.0f);
}

// The clips of the balloons, the focus marker, the gold and the turn owner's
// time bar: what each shows at which time after it starts.
TEST_F(ZKHudMotionTest, ClipsShowWhatTheyShowAtTheirTimes)
{
    using S = ZKUIIngameMain;
    using A = ZKUIActorObject;
    using F = ZKUIIngameFocusBlock;
    using G = ZKUIIngameGoldInfo;
    const auto panel = [](const S& s, ZKActorSide side) { return s.GetUIActorObjectByPlayerType(side); };
    // Takes a pointer to a member of the actor panel and answers a reader for that label on the
    // own side. The captures are by value, since the reader outlives this call inside the table.
    const auto label = [panel](const engine::Handle<engine::ui::Label> A::*field)
    { return [panel, field](const S& s) { return Seen((panel(s, ZKActorSide::Me)->*field).Get()); }; };
    // The time bar sits under the side's area locker, so hiding the locker would also read as -1.
    const auto bar = [panel](ZKActorSide side)
    { return [panel, side](const S& s) { return Seen(panel(s, side)->m_AreaLocker.Get()->m_TimeBarSprite.Get()); }; };
    // A full blink is down to BlinkAlpha and back to 1. The row's last sample, at two and a half
    // periods, expects the low point again, which shows that the blink repeats.
    const auto marker = [](const S& s)
    { return Seen(s.m_FocusBlock.Get()->GetObject().FindChild("Marker")->GetComponent<engine::ui::Widget>()); };
    const auto punch = [](const S& s)
    { return s.GetTopInfo()->m_GoldRewardInfo.Get()->GetTransform().GetLocalScale().x; };
    // How far the side's area is from its end place, in its slide's length
    // (outward positive).
    const auto slide = [panel](ZKActorSide side)
    {
        return [panel, side](const S& s)
        {
            // The end place is local y 0. The enemy's area starts at +AreaSlideIn and the own area
            // at -AreaSlideIn; with the sign turned for the own side, both read 1 at the start and
            // 0 at the end.
            const float y = panel(s, side)->m_AreaLocker.Get()->GetTransform().GetLocalPosition().y;
            return (side == ZKActorSide::Enemy ? y : -y) / A::AreaSlideIn;
        };
    };
    const auto banner = [panel](ZKActorSide side)
    {
        return [panel, side](const S& s)
        {
            return Seen(
                panel(s, side)->_changeTurnBanner.Get()->FindChild("BG")->GetComponent<engine::ui::Widget>());
        };
    };
    // When the banner starts to fade: the clip's length less its fade-out.
    const float turnStood = A::ChangeTurnClipSeconds - A::ChangeTurnFadeOutSeconds;
    // Pop and standing time together give the moment a balloon starts to fade; adding the fade-out
    // gives the moment it is hidden.
    const float stood = A::BalloonPopSeconds + A::BalloonStandSeconds;
    const float gone = stood + A::BalloonFadeOutSeconds;
    // The properties' turn locker: 0.6 s after 0.2 s.
    const float lockDelay = 0.2f;
    // Must agree with the turn locker's delay and duration in the properties. The motion rests
    // until 0.2 s, is half-way at 0.2 + 0.3 = 0.5 s and ends at 0.8 s.
    const float lockTime = 0.6f;
    struct Sample
    {
        // Samples must be in rising order, because the loop only runs time forward.
        float at; // seconds after the clip starts
        float shown;
    };
    const struct Case
    {
        const char* name;
        ZKStageMode mode;
        std::function<void(S&)> op;
        std::function<float(const S&)> value;
        std::vector<Sample> samples;
    } cases[] = {
        {"turns-left balloon", ZKStageMode::MoveTurn, [](S& s) { s.ShowRemainTurnBalloon(3); },
         label(&A::m_RemainTurnWarningBalloonLabel),
         {{0, 0}, {A::BalloonPopSeconds / 2, 0.5f}, {A::BalloonPopSeconds, 1}, {stood, 1},
          {stood + A::BalloonFadeOutSeconds / 2, 0.5f}, {gone + 0.05f, -1}, {gone + 1, -1}}},
        {"talk balloon", ZKStageMode::MoveTurn, [](S& s) { s.ShowTalkBalloon("Great!"); },
         label(&A::m_BalloonLabel),
         {{0, 0}, {A::BalloonPopSeconds / 2, 0.5f}, {1.0f, 1}, {stood + A::BalloonFadeOutSeconds / 2, 0.5f},
          {gone + 0.05f, -1}}},
        {"focus marker blinks", ZKStageMode::MoveTurn, [](S& s) { s.PlaySelectedBlockDirect({3, 4}); }, marker,
         {{0, 1}, {F::BlinkSeconds / 4, (1 + F::BlinkAlpha) / 2}, {F::BlinkSeconds / 2, F::BlinkAlpha},
          {F::BlinkSeconds, 1}, {F::BlinkSeconds * 5 / 2, F::BlinkAlpha}}},
        {"focus marker stops", ZKStageMode::MoveTurn,
         [](S& s)
         {
             // Started and stopped with no frame between: the marker must already be hidden at
             // time 0, not just after the next frame.
             s.PlaySelectedBlockDirect({3, 4});
             s.StopSelectedBlockDirect();
         },
         marker, {{0, -1}, {1, -1}}},
        {"gold punches as it counts", ZKStageMode::MoveTurn,
         [](S& s)
         {
             // The gold display is set up before the amount is given, and the punch is timed from
             // the count's start.
             s.SettingForGoldUI();
             s.SetRewardGold(300);
         },
         punch, {{0, 1}, {G::PunchSeconds / 4, (1 + G::PunchScale) / 2}, {G::PunchSeconds / 2, G::PunchScale},
                 {G::PunchSeconds, 1}, {1, 1}}},
        {"gold punches on a portion", ZKStageMode::MoveTurn,
         [](S& s)
         {
             s.SettingForGoldUI();
             // A portion is added directly to the gold display and expects a single punch, back at
             // scale 1 shortly after PunchSeconds.
             s.GetTopInfo()->m_GoldRewardInfo.Get()->AddGold(50);
         },
         punch, {{0, 1}, {G::PunchSeconds / 2, G::PunchScale}, {G::PunchSeconds + 0.05f, 1}}},
        {"turn owner's bar fades in", ZKStageMode::Pvp, [](S& s) { s.SetCurrentPlayerUI(2); },
         bar(ZKActorSide::Enemy),
         {{0, 0}, {lockDelay, 0}, {lockDelay + lockTime / 2, 0.5f}, {lockDelay + lockTime, 1}, {3, 1}}},
        {"past owner's bar fades out", ZKStageMode::Pvp,
         [this](S& s)
         {
             // Gives the enemy the turn and waits 1 s, longer than the 0.8 s fade, so the bar is
             // full when the turn goes back. The samples count from the end of op, so this wait is
             // not part of them.
             s.SetCurrentPlayerUI(2);
             Frames(10);
             s.SetCurrentPlayerUI(1);
         },
         bar(ZKActorSide::Enemy),
         {{0, 1}, {lockDelay, 1}, {lockDelay + lockTime / 2, 0.5f}, {lockDelay + lockTime + 0.05f, -1}}},
        {"a bar never shown stays hidden", ZKStageMode::Pvp, [](S& s) { s.SetCurrentPlayerUI(2); },
         bar(ZKActorSide::Me), {{0, -1}, {lockDelay + lockTime / 2, -1}, {3, -1}}},
        {"turn owner's area slides in", ZKStageMode::Pvp, [](S& s) { s.SetCurrentPlayerUI(2); },
         slide(ZKActorSide::Enemy),
         {{0, 1}, {lockDelay, 1}, {lockDelay + lockTime / 2, 0.5f}, {lockDelay + lockTime, 0}, {3, 0}}},
        {"the other area slides in with it", ZKStageMode::Pvp, [](S& s) { s.SetCurrentPlayerUI(2); },
         slide(ZKActorSide::Me), {{0, 1}, {lockDelay + lockTime / 2, 0.5f}, {lockDelay + lockTime, 0}}},
        {"a slid area stays at its place on later turns", ZKStageMode::Pvp,
         [this](S& s)
         {
             // The first turn brings the area to its place. The second must leave it there, so the
             // offset stays 0 even in the middle of the locker's time.
             s.SetCurrentPlayerUI(2);
             Frames(10);
             s.SetCurrentPlayerUI(1);
         },
         slide(ZKActorSide::Enemy), {{0, 0}, {lockDelay + lockTime / 2, 0}, {3, 0}}},
        {"a new play's area waits at its start", ZKStageMode::Pvp,
         [this](S& s)
         {
             s.SetCurrentPlayerUI(2);
             Frames(10);
             // The new play puts the slid area back at its start. No turn is given after it, so
             // the offset is still 1 after 3 s.
             MakePlay(ZKStageMode::Pvp);
         },
         slide(ZKActorSide::Enemy), {{0, 1}, {3, 1}}},
        {"turn change banner", ZKStageMode::Pvp,
         [](S& s) { s.GetUIActorObjectByPlayerType(ZKActorSide::Enemy)->PlayChangeTurnAnim(); },
         banner(ZKActorSide::Enemy),
         {{0, 0}, {A::ChangeTurnPopSeconds / 2, 0.5f}, {A::ChangeTurnPopSeconds, 1}, {turnStood, 1},
          {turnStood + A::ChangeTurnFadeOutSeconds / 2, 0.5f}, {A::ChangeTurnClipSeconds + 0.05f, -1}}},
        {"the other side's banner stays hidden", ZKStageMode::Pvp,
         [](S& s) { s.GetUIActorObjectByPlayerType(ZKActorSide::Enemy)->PlayChangeTurnAnim(); },
         banner(ZKActorSide::Me), {{0, -1}, {A::ChangeTurnPopSeconds, -1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakePlay(c.mode);
        Frames(3);
        c.op(*screen);
        // Time since op ended, summed over all samples of the row; a sample at 0 is read before
        // any frame has run.
        double elapsed = 0;
        for (const Sample& at : c.samples)
        {
            SCOPED_TRACE(at.at);
            // Small frames, as the game runs them.
            while (elapsed + 1e-4 < at.at)
            {
                // The last step is cut to land on the sample: 0.125 s takes twelve frames of 0.01
                // and one of 0.005.
                const double dt = std::min(0.01, at.at - elapsed);
                Frames(1, dt);
                elapsed += dt;
            }
            // The tolerance is far below 1, so a hidden widget at -1 cannot pass for one at alpha
            // 0.
            EXPECT_NEAR(c.value(*screen), at.shown, 0.02f);
        }
    }
}

// The slide takes the game properties' area curve: an arc is at the end
// place half-way and back at the start when it is over.
TEST_F(ZKHudMotionTest, TheAreaSlideFollowsThePropertiesAreaCurve)
{
    // Set before the play is made, so that both its set-up and the turn below work with the arc.
    properties.m_AreaLineAnimCurveNormal = ZKCurve::Arc();
    MakePlay(ZKStageMode::Pvp);
    const engine::Object& area = screen->GetUIActorObjectByPlayerType(ZKActorSide::Enemy)->m_AreaLocker.Get()->GetObject();
    screen->SetCurrentPlayerUI(2);
    // For the enemy's area outward is positive y, so no sign change is needed: 1 is the start and
    // 0 the end place.
    const auto offset = [&area] { return area.GetTransform().GetLocalPosition().y / ZKUIActorObject::AreaSlideIn; };
    // The middle of the slide, after the delay. With a delay of 0.2 and a duration of 0.6 it is
    // 0.5 s, or fifty frames of 0.01.
    const double half = properties.m_PlayerTurnLockerDelay + properties.m_PlayerTurnLockerDuration / 2;
    for (double t = 0; t + 1e-6 < half; t += 0.01)
        Frames(1, 0.01);
    EXPECT_NEAR(offset(), 0.0f, 0.02f);
    // One more second runs past the end of the slide. The usual curve would finish at offset 0;
    // the arc comes back to 1.
    Frames(100, 0.01);
    EXPECT_NEAR(offset(), 1.0f, 0.02f);
}

// The Merge Match score and the finish-time gold count up to their value;
// an added portion of gold shows at once.
TEST_F(ZKHudMotionTest, CountersCountUpToTheirValue)
{
    MakePlay(ZKStageMode::MergeMatch);
    const engine::ui::Label& score = *screen->GetTopInfo()->m_MergeMatchScoreLabel.Get();
    screen->AddGradePoint(1000);
    // A frame of no length lets the label update while the count has had no time to move from 0.
    Frames(1, 0.0);
    EXPECT_EQ(score.GetText(), "0");
    // Half a second in, the text must be strictly between both ends, which a jump or a stalled
    // count would fail.
    Frames(1, 0.5);
    EXPECT_NE(score.GetText(), "0");
    EXPECT_NE(score.GetText(), "1,000");
    // Brings the total to 1.1 s, by which time the count must be over and the text complete with
    // its thousands separator.
    Frames(1, 0.6);
    EXPECT_EQ(score.GetText(), "1,000");
    // No frame runs before the check, so the text must change inside the call and not through the
    // count.
    screen->SetGradePoint(20);
    EXPECT_EQ(score.GetText(), "20") << "a score set outright shows at once";

    MakePlay(ZKStageMode::MoveTurn);
    // The gold display has to be set up for the new play before an amount is set on it.
    screen->SettingForGoldUI();
    const engine::ui::Label& gold = *screen->GetTopInfo()->m_GoldRewardInfo.Get()->m_CurrGradePointLabel.Get();
    screen->SetRewardGold(1200);
    Frames(1, 0.5);
    EXPECT_NE(gold.GetText(), "1,200");
    Frames(1, 0.6);
    EXPECT_EQ(gold.GetText(), "1,200");
    // Added to the finished count: 1200 + 34 shows as 1,234 with no frame between.
    screen->AddRewardGold(34);
    EXPECT_EQ(gold.GetText(), "1,234");
}
