/*
 * Drives the in-game screen's top strip through the screen's own calls and checks what its labels,
 * icons, clips and background then show. MakePlay sets up a play of a given mode and mission
 * count; tests count goals, turns or gold through the screen and read the result from the strip's
 * widgets. Several tests call MakePlay repeatedly on one fixture, so each set-up must also undo
 * what the last one showed. Mission and turn numbers are shown as what is left and stop at 0.
 */
#include "ZKHudTestSupport.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"

#include "ZKUIClipAnimator.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIIngameMissionIconObject.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIMissionIconGroup.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
// The screen, the play data and MakePlay come from the shared test support. Without a mission
// count MakePlay sets up three missions; the tests below also count on level 12, 25 turns and a
// first goal of 5.
class ZKUIIngameTopInfoTest : public ZKHudTest
{
protected:
    // These helpers look the widgets up anew on each call, so a test can use them before and after
    // another MakePlay without keeping a pointer.
    ZKUIIngameTopInfo& Top() { return *screen->GetTopInfo(); }
    ZKUIMissionIconGroup& Missions() { return *Top().m_MissionIconGroup.Get(); }
    ZKUIIngameMissionIconObject& Icon(int i) { return *Missions().GetMissionIconObject(i); }
    // A null component counts as not shown. Just the object's own flag is read, so a hidden parent
    // does not change the answer.
    static bool Shown(const engine::Component* c) { return c && c->GetObject().IsActiveSelf(); }
};
} // namespace

TEST_F(ZKUIIngameTopInfoTest, MissionsCountDownInGoalOrderAndCheckWhenDone)
{
    MakePlay(ZKStageMode::MoveTurn);
    ASSERT_EQ(Missions().GetActiveMissionIconObjectCount(), 3);
    EXPECT_EQ(Missions().GetCellWidth(), ZKUIMissionIconGroup::CellWidth);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Icon(i).GetObject().GetName(), "00" + std::to_string(i));
    EXPECT_EQ(Icon(0).m_CurrCountLabel.Get()->GetText(), "5");
    // Four of five collected leaves 1, the last state before the check replaces the number.
    for (int hit = 0; hit < 4; ++hit)
        screen->IncMissionIconObjectCount(0);
    EXPECT_EQ(Icon(0).m_CurrCountLabel.Get()->GetText(), "1");
    EXPECT_FALSE(Shown(Icon(0).m_CheckSprite.Get()));
    // The last one checks it; more collected never counts below 0.
    screen->IncMissionIconObjectCount(0);
    screen->IncMissionIconObjectCount(0);
    // Six counts were sent, but the stored count stops at the goal of 5. That is why raising the
    // goal to 6 below asks for exactly one more; a stored 6 would leave nothing to collect.
    EXPECT_EQ(Icon(0).GetCurrCount(), 5);
    EXPECT_TRUE(Shown(Icon(0).m_CheckSprite.Get()));
    EXPECT_FALSE(Shown(Icon(0).m_CurrCountLabel.Get()));
    // A raised goal asks for one more again.
    screen->IncMissionIconObjectMaxCount(0);
    EXPECT_EQ(Icon(0).m_CurrCountLabel.Get()->GetText(), "1");
    EXPECT_TRUE(Shown(Icon(0).m_CurrCountLabel.Get()));
    EXPECT_FALSE(Shown(Icon(0).m_CheckSprite.Get()));
    // Outside the shown icons nothing counts and the queries answer zero.
    screen->IncMissionIconObjectCount(3);
    // With three icons the valid indices are 0 to 2, so 3 and -1 lie just outside on either side.
    // The size of icon 2 is checked last to show that the zeros come from the range and not from
    // icons without a size.
    screen->IncMissionIconObjectCount(-1);
    EXPECT_EQ(screen->GetMissionIconObjectWorldPos(3), (engine::Vector3{}));
    EXPECT_EQ(screen->GetMissionIconObjectSize(-1), (engine::Vector2{}));
    EXPECT_NE(screen->GetMissionIconObjectSize(2), (engine::Vector2{}));
}

// A goal already met, or one of 0, shows 0 and its check, never a negative count.
TEST_F(ZKUIIngameTopInfoTest, AMetGoalShowsZeroAndItsCheck)
{
    MakePlay(ZKStageMode::MoveTurn);
    // The number is target less current, held at 0: 5 - 3 = 2, while 5 - 7 and 0 - 2 both read 0.
    // Label and check are opposites in each row. All rows go through the same icon, so the last
    // one, 0 of 1, also proves that a met goal can be reopened.
    const struct
    {
        int current, target;
        const char* text;
        bool label, check;
    } cases[] = {{3, 5, "2", true, false},
                 {5, 5, "0", false, true},
                 {2, 0, "0", false, true},
                 {7, 5, "0", false, true},
                 {0, 1, "1", true, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.target));
        Icon(1).Set(c.current, c.target);
        EXPECT_EQ(Icon(1).m_CurrCountLabel.Get()->GetText(), c.text);
        EXPECT_EQ(Shown(Icon(1).m_CurrCountLabel.Get()), c.label);
        EXPECT_EQ(Shown(Icon(1).m_CheckSprite.Get()), c.check);
    }
}

TEST_F(ZKUIIngameTopInfoTest, IconsAreReusedByKindAndTwoGoalsSitWider)
{
    MakePlay(ZKStageMode::MoveTurn, 3);
    // Taken after the larger play, so the two-mission play that follows has enough icons to reuse
    // and must not create another.
    const int made = Missions().GetCreatedCount();
    MakePlay(ZKStageMode::MoveTurn, 2);
    EXPECT_EQ(Missions().GetCreatedCount(), made);
    EXPECT_EQ(Missions().GetActiveMissionIconObjectCount(), 2);
    EXPECT_EQ(Missions().GetCellWidth(), ZKUIMissionIconGroup::CellWidthOfTwo);
    // The third icon stays in the group as a child but is switched off.
    EXPECT_FALSE(Missions().GetObject().GetChild(2)->IsActiveSelf());
}

// Each lost turn plays the alarm, the warning one once fewer turns are left
// than the game's warning count; added turns play their own clip.
TEST_F(ZKUIIngameTopInfoTest, TurnAlarmsAndIncreasesPlayTheirClips)
{
    // Set before MakePlay, so that the play is set up with this threshold.
    properties.m_MoveTurnClockWarningAlarmCount = 5;
    MakePlay(ZKStageMode::MoveTurn);
    ZKUIClipAnimator& clip = *Top().m_MoveTurnAlarmAnimation.Get();
    EXPECT_FALSE(clip.IsPlaying());
    // The threshold of 5 is strict: 5 turns left still plays the plain alarm, 4 is the first to
    // play the warning.
    const struct
    {
        int shown;
        const char* clip;
        int index;
    } cases[] = {{6, ZKUIIngameTopInfo::AlarmClip, 0},
                 {5, ZKUIIngameTopInfo::AlarmClip, 0},
                 {4, ZKUIIngameTopInfo::WarningAlarmClip, 1},
                 {1, ZKUIIngameTopInfo::WarningAlarmClip, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shown);
        // Starts one turn above the wanted number, so that the decrement lands on it: for 4 the
        // label is set to 5, drops to 4, and the alarm is then played.
        info.RemainMoveTurn = c.shown + 1;
        screen->UpdateRemainMoveTurnLabel();
        screen->DecMoveTurnCount();
        screen->PlayDecMoveTurnAlarm();
        EXPECT_EQ(Top().m_RemainMoveTurnLabel.Get()->GetText(), std::to_string(c.shown));
        EXPECT_EQ(Top().GetAlarmClipIndex(), c.index);
        EXPECT_EQ(clip.GetCurrent(), c.clip);
        EXPECT_TRUE(clip.IsPlaying());
    }
    // Stops the last alarm, so that a playing clip further down can only come from the increase.
    clip.Stop();
    screen->IncMoveTurnCount(5);
    screen->PlayIncMoveTurnAnim();
    // The last case left 1 turn on screen, and 1 + 5 = 6. Removing 10 from those 6 then ends at 0,
    // not at -4.
    EXPECT_EQ(Top().GetShownMoveTurn(), 6);
    EXPECT_EQ(clip.GetCurrent(), Top().m_MoveTurnIncTurnAnimationName);
    EXPECT_TRUE(clip.IsPlaying());
    screen->RemoveMoveTurnCount(10);
    EXPECT_EQ(Top().m_RemainMoveTurnLabel.Get()->GetText(), "0");
}

TEST_F(ZKUIIngameTopInfoTest, ThePlayKindChoosesWhatTheStripShows)
{
    // Move-turn and puzzle plays share the normal group, and just the move-turn play adds the turn
    // counter. As the modes follow one another on the same fixture, each has to switch off the
    // groups its predecessor switched on.
    const struct
    {
        ZKStageMode mode;
        bool turns, normal, merge;
        const char* level;
    } cases[] = {{ZKStageMode::MoveTurn, true, true, false, "12"},
                 {ZKStageMode::Puzzle, false, true, false, "12"},
                 {ZKStageMode::MergeMatch, false, false, true, ""},
                 {ZKStageMode::Pvp, false, false, false, ""}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        MakePlay(c.mode);
        EXPECT_EQ(Top().m_RemainMoveTurnGroup.Get()->IsActiveSelf(), c.turns);
        EXPECT_EQ(Top().m_NormalMatchGroup.Get()->IsActiveSelf(), c.normal);
        EXPECT_EQ(Top().m_MergeMatchGroup.Get()->IsActiveSelf(), c.merge);
        EXPECT_EQ(Top().m_CurrStageLevelLabel.Get()->GetText(), c.level);
        // Only a move-turn play loses turns on screen.
        screen->DecMoveTurnCount();
        // Each play starts with 25 turns. The decrement is ignored outside a move-turn play, even
        // though the number is kept there too.
        EXPECT_EQ(Top().GetShownMoveTurn(), c.mode == ZKStageMode::MoveTurn ? 24 : 25);
    }
}

// The endless play's level reads the endless text alone.
TEST_F(ZKUIIngameTopInfoTest, TheEndlessLevelReadsItsOwnText)
{
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::ENG, true, 1);
    texts.SetText(ZKLanguage::ENG, ZKUIIngameTopInfo::InfiniteLevelTextId, "Endless");
    ZKTextLookup::SetStore(&texts);
    MakePlay(ZKStageMode::MoveTurn);
    // MakePlay has already filled the strip for a numbered level, so the changed flag needs
    // another Settings call to reach the label.
    start.IsInfinite = true;
    screen->Settings(play);
    EXPECT_EQ(Top().m_CurrStageLevelLabel.Get()->GetText(), "Endless");
    // The lookup is shared beyond this test and was given the address of a local store, so it is
    // cleared before that store goes out of scope. A failed EXPECT still gets here; an ASSERT
    // above would return early and skip it.
    ZKTextLookup::SetStore(nullptr);
}

TEST_F(ZKUIIngameTopInfoTest, RewardGoldReplacesTheMissionsAndCountsInGroups)
{
    MakePlay(ZKStageMode::MoveTurn);
    screen->SettingForGoldUI();
    EXPECT_FALSE(Icon(0).IsActive());
    screen->SetRewardGold(1200);
    screen->AddRewardGold(34);
    EXPECT_EQ(screen->GetTotalRewardGold(), 1234);
    const auto& gold = *Top().m_GoldRewardInfo.Get();
    EXPECT_TRUE(gold.GetObject().IsActiveSelf());
    EXPECT_EQ(gold.m_CurrGradePointLabel.Get()->GetText(), "1,234");
    // Setting 1200 and adding 34 play the sound once between them, not once per call.
    EXPECT_EQ(gold.m_Sound.playCount, 1);
}

// The settings gear in the screen's corner never stands on the strip's
// border, whatever the mission count: the strip ends short of it, or (the
// widest) holds it inside its corner.
TEST_F(ZKUIIngameTopInfoTest, TheStripsBorderNeverCrossesTheSettingsGear)
{
    constexpr float Clear = 12; // the border's stroke and a little air
    for (int missions = 1; missions <= 4; ++missions)
    {
        SCOPED_TRACE(missions);
        MakePlay(ZKStageMode::MoveTurn, missions);
        const auto* gear = screen->m_PauseBtn.Get()->FindChild("Icon")->GetComponent<engine::ui::Sprite>();
        const engine::ui::Sprite& bg = *Top().m_MissionIconMainBG.Get();
        // World positions, so that gear and strip can be compared whatever their parents are. Both
        // are taken as centres, with the edges half a width or height away.
        const engine::Vector3 g = gear->GetTransform().GetPosition();
        const engine::Vector3 b = bg.GetTransform().GetPosition();
        const float gearLeft = g.x - gear->GetWidth() / 2, gearRight = g.x + gear->GetWidth() / 2;
        const float gearTop = g.y + gear->GetHeight() / 2;
        const float bgRight = b.x + bg.GetWidth() / 2, bgTop = b.y + bg.GetHeight() / 2;
        // If the gear's lower edge lay above the strip, the two could not cross and the comparison
        // of their sides would say nothing.
        ASSERT_LT(g.y - gear->GetHeight() / 2, bgTop) << "the gear stands level with the strip";
        // For a gear from 300 to 340, the strip must end at 288 or before, or else at 352 or
        // beyond. In the second case the gear's top must also stay 6 units under the strip's top,
        // half the sideways margin.
        const bool beside = bgRight + Clear <= gearLeft;
        const bool inside = gearRight + Clear <= bgRight && gearTop + Clear / 2 <= bgTop;
        EXPECT_TRUE(beside || inside)
            << "the strip ends at " << bgRight << ", the gear spans " << gearLeft << " to " << gearRight;
    }
}

TEST_F(ZKUIIngameTopInfoTest, TurnsNeverShowBelowZero)
{
    MakePlay(ZKStageMode::MoveTurn);
    // Uses up all 25 turns exactly, so the decrement that follows starts from 0. Label and stored
    // number are both checked: the number itself must stop, not just its text.
    screen->RemoveMoveTurnCount(25);
    screen->DecMoveTurnCount();
    EXPECT_EQ(Top().m_RemainMoveTurnLabel.Get()->GetText(), "0");
    EXPECT_EQ(Top().GetShownMoveTurn(), 0);
}

// The strip's background follows the mission count: each count has its own
// place and width, wider with more missions, and a puzzle play its own.
TEST_F(ZKUIIngameTopInfoTest, TheBackgroundTakesTheLayoutOfTheMissionCount)
{
    std::vector<float> widths;
    for (const auto& [mode, missions] : {std::pair{ZKStageMode::MoveTurn, 1}, std::pair{ZKStageMode::MoveTurn, 2},
                                         std::pair{ZKStageMode::MoveTurn, 3}, std::pair{ZKStageMode::MoveTurn, 4},
                                         std::pair{ZKStageMode::Puzzle, 2}})
    {
        SCOPED_TRACE(std::to_string(missions) + (mode == ZKStageMode::Puzzle ? " puzzle" : ""));
        MakePlay(mode, missions);
        const engine::ui::Sprite& bg = *Top().m_MissionIconMainBG.Get();
        // The container is ordered by mission count from one, so three missions use index 2. A
        // puzzle play has a layout of its own and ignores the container, even though two missions
        // would have an entry there.
        const engine::ui::Sprite& sample = mode == ZKStageMode::Puzzle
                                               ? *Top().m_MissionIconBGSamplePuzzle.Get()
                                               : *Top().m_MissionIconSampleBGContainer.at(missions - 1).Get();
        EXPECT_FALSE(sample.GetObject().IsActiveSelf()) << "a layout is never drawn";
        EXPECT_EQ(bg.GetTransform().GetLocalPosition(), sample.GetTransform().GetLocalPosition());
        EXPECT_EQ(bg.GetWidth(), sample.GetWidth());
        EXPECT_EQ(bg.GetHeight(), sample.GetHeight());
        EXPECT_EQ(Top().m_MainIconGroupWidget.Get()->GetWidth(), sample.GetWidth());
        // The icons stay inside it.
        const float right = bg.GetTransform().GetLocalPosition().x + bg.GetWidth() / 2;
        // Adds up the group's x, the last icon's x within it and half a cell, which is the right
        // edge of the last icon's cell.
        const float lastIcon = Top().m_NormalMatchGroup.Get()->GetTransform().GetLocalPosition().x +
                               Icon(missions - 1).GetTransform().GetLocalPosition().x +
                               Missions().GetCellWidth() / 2;
        EXPECT_LE(lastIcon, right);
        widths.push_back(bg.GetWidth());
    }
    // Widths were stored in loop order, so indices 0 to 3 are one to four missions. The puzzle's
    // width is the fifth and takes no part in the ordering.
    EXPECT_LT(widths[0], widths[1]);
    EXPECT_LT(widths[1], widths[2]);
    EXPECT_LT(widths[2], widths[3]);
}
