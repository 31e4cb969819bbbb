/*
 * Runs the in-game screen's operations on plays built with MakePlay and reads the outcome back
 * from the objects on screen: active states, label text, panel depths and world positions. The
 * guard test dumps the whole tree to text before and after a call, while the other tests look at
 * single objects. Tests share the fixture's play, info and start records. Where a test changes the
 * board, it fills the records first and then calls Settings again to hand them to the screen.
 * Frames moves time on for whatever counts up, fades or polls.
 */
#include "ZKHudTestSupport.h"

#include "ZKBoardTextFixture.h"

#include "ZKHudMainScreen.h"
#include "ZKUIActorObject.h"
#include "ZKUIBlockSelectInfo.h"
#include "ZKUIBlockSelectModeGroup.h"
#include "ZKUIBlockSelectModeObject.h"
#include "ZKUIBoard.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIIngameFocusBlock.h"
#include "ZKUIIngameMissionIconObject.h"
#include "ZKUIIngameSkipBtn.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIItemObject.h"
#include "ZKUIMissionIconGroup.h"
#include "ZKUIUtilText.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Everything the screen shows, and the totals it keeps, as one text.
void Dump(const engine::Object& object, const std::string& path, std::ostringstream& out)
{
    // The full path goes on each line, so an object moved to another parent changes the text even
    // when nothing else about it does.
    const std::string here = path + "/" + object.GetName();
    // World position, so moving a parent shows on the lines of its descendants too. Only x and y
    // are written; a change in z alone does not show in a snapshot.
    const engine::Vector3 p = object.GetTransform().GetPosition();
    out << here << ' ' << object.IsActiveSelf() << ' ' << p.x << ',' << p.y << ';';
    if (const auto* widget = object.GetComponent<engine::ui::Widget>())
    {
        const engine::Color c = widget->GetColor();
        out << " w" << c.r << ',' << c.g << ',' << c.b << ',' << c.a << ',' << widget->GetDepth();
    }
    if (const auto* panel = object.GetComponent<engine::ui::Panel>())
        out << " p" << panel->GetAlpha() << ',' << panel->GetDepth();
    if (const auto* label = object.GetComponent<engine::ui::Label>())
        out << " t" << label->GetText();
    if (const auto* sprite = object.GetComponent<engine::ui::Sprite>())
        out << " s" << sprite->GetSpriteName() << ',' << sprite->GetFillAmount();
    if (const auto* clip = object.GetComponent<ZKUIClipAnimator>())
        out << " c" << clip->GetCurrent() << ',' << clip->IsPlaying();
    // A dim or fade that has started shows as its tween running.
    if (const auto* tween = object.GetComponent<engine::ui::Tween>())
        out << " g" << tween->IsEnabled() << ',' << tween->GetFactor();
    // One line per object. The test on reading after Clear relies on the line breaks: it cuts the
    // text at the first one to drop the totals.
    out << '\n';
    // Children follow their parent in child order, so a change of sibling order also makes two
    // snapshots differ.
    for (size_t i = 0; i < object.GetChildCount(); ++i)
        Dump(*object.GetChild(i), here, out);
}

// ShowBoardView and the board members are public because the guard table's lambdas live in a free
// function and reach them through a reference to the test. Snapshot can stay protected, since only
// the test bodies, which derive from this class, call it.
class ZKUIIngameMainTest : public ZKHudTest
{
public:
    // The play shown on a board view: a tall board whose window shows rows 0..8.
    void ShowBoardView()
    {
        // The view is made once and then bound again on later calls, so guard rows that need a
        // board share one view within the same world.
        if (!boardView)
            boardView = ZKUIBoard::Create(world, nullptr);
        // Fourteen rows of seven cells with eight rows shown, which leaves six rows outside the
        // window. The guard row for UpdateCellActive uses this: its cell (4, 12) is on the board
        // but beyond the first eight rows.
        DrawBoard(boardModel, std::vector<std::string>(14, std::string(7, 'R')), 8);
        // The order is model, view, screen: the model holds its cells before the view is set up
        // from it, and both fields of play are filled before Settings receives the record.
        boardView->Initialize(&mapper, &boardModel, false);
        boardView->SetBoardInfo();
        play.Board = &boardModel;
        // Captures the test, not the pointer, so the screen gets whatever boardView holds at the
        // time it asks.
        play.BoardView = [this] { return boardView; };
        screen->Settings(play);
    }

    // A member and not a local of ShowBoardView, because play.Board still points at it after that
    // call returns.
    ZKBoardModel boardModel;
    ZKBoardCoordinateMapper mapper;
    // Null until a test needs a drawn board. Snapshot skips it while it is null.
    ZKUIBoard* boardView = nullptr;

protected:
    std::string Snapshot() const
    {
        std::ostringstream out;
        // The totals make up the first line by themselves, so a test can compare the drawn tree
        // without them. The pending points are included because AddGradePoint changes nothing else
        // until a frame has run.
        out << screen->GetPendingGradePoint() << ' ' << screen->GetTotalGradePoint() << ' '
            << screen->GetTotalRewardGold() << ' ' << screen->IsBlockSelectModeOn() << '\n';
        Dump(screen->GetObject(), "", out);
        // The view is dumped from its own root, so operations that act on the board's cells or
        // panels show in the comparison as well.
        if (boardView)
            Dump(boardView->GetObject(), "", out);
        return out.str();
    }
};

// One row of the guard test: how to reach a state in which the operation has something to change,
// and the operation itself.
struct GuardCase
{
    // Printed by SCOPED_TRACE; without it a failure in the shared loop would not tell which
    // operation broke.
    const char* name;
    ZKStageMode mode;
    // False for an operation that changes nothing on screen yet.
    bool visible;
    // Runs before the first snapshot is taken and before the ignore flag is set, so what it
    // changes is part of the baseline.
    std::function<void(ZKUIIngameMain&, ZKUIIngameMainTest&)> prepare;
    // Called twice per row, first with the flag set and then with it clear, so it must be
    // repeatable and must not depend on the first call having done anything.
    std::function<void(ZKUIIngameMain&)> op;
};

// Lets the skill row add to the actor's collected count directly. The screen then lags behind the
// model, and the sync operation has a difference to show.
ZKActor* Me(ZKActorManager& actors)
{
    return actors.FindActorBySide(ZKActorSide::Me);
}

// The table is built on the first call and lives until the program ends. That works because no
// lambda in it captures anything: the screen and the test come in as arguments, so no row holds on
// to a fixture that is gone.
const std::vector<GuardCase>& GuardCases()
{
    using M = ZKStageMode;
    using S = ZKUIIngameMain;
    using T = ZKUIIngameMainTest;
    const auto none = [](S&, T&) {};
    // Cancelling without a running selection changes nothing on screen, so the rows that end a
    // selection need one started first, or their second call would show no difference.
    const auto startSelect = [](S& s, T&) { s.StartBlockSelectMode(true); };
    const auto boardView = [](S&, T& t) { t.ShowBoardView(); };
    // Each visible row needs a state that its operation really alters. For example, the turn label
    // row sets info.RemainMoveTurn to 20 after MakePlay has drawn the label, so the refresh has a
    // new number to write. A new row that sets a value already on screen would fail the second
    // comparison.
    static const std::vector<GuardCase> cases = {
        {"UpdateMergeMatchGoldGroupUI", M::MergeMatch, true, [](S&, T& t) { t.info.BestMergeLevel = 3; },
         [](S& s) { s.UpdateMergeMatchGoldGroupUI(3, 0); }},
        {"AddGradePoint", M::MergeMatch, true, none, [](S& s) { s.AddGradePoint(10); }},
        {"SetGradePoint", M::MergeMatch, true, none, [](S& s) { s.SetGradePoint(100); }},
        {"DecMoveTurnCount", M::MoveTurn, true, none, [](S& s) { s.DecMoveTurnCount(); }},
        {"ShowTalkBalloon", M::MoveTurn, true, none, [](S& s) { s.ShowTalkBalloon("hello"); }},
        {"DeactivePvpDisconnectPanel", M::Pvp, true, [](S& s, T&) { s.SetPvpDisconnectContext("a", "b"); },
         [](S& s) { s.DeactivePvpDisconnectPanel(); }},
        {"SetPvpDisconnectContext", M::Pvp, true, none,
         [](S& s) { s.SetPvpDisconnectContext("lost", "wait"); }},
        {"UpdateActiveSkillUI", M::Pvp, false, none, [](S& s) { s.UpdateActiveSkillUI(ZKActorSide::Me); }},
        {"IncMoveTurnCount", M::MoveTurn, true, none, [](S& s) { s.IncMoveTurnCount(2); }},
        {"PlayIncMoveTurnAnim", M::MoveTurn, true, none, [](S& s) { s.PlayIncMoveTurnAnim(); }},
        {"AddRewardGold", M::MoveTurn, true, none, [](S& s) { s.AddRewardGold(5); }},
        {"SetActiveUserIconAll", M::Pvp, true, none, [](S& s) { s.SetActiveUserIconAll(false); }},
        {"SyncCurrSkillCollectCount", M::Pvp, true,
         [](S&, T& t) { Me(t.actors)->GetSkillSet().GetSkillAt(0)->AddCollected(4); },
         [](S& s) { s.SyncCurrSkillCollectCount(ZKActorSide::Me); }},
        {"UpdateRemainMoveTurnLabel", M::MoveTurn, true, [](S&, T& t) { t.info.RemainMoveTurn = 20; },
         [](S& s) { s.UpdateRemainMoveTurnLabel(); }},
        {"PlayDecMoveTurnAlarm", M::MoveTurn, true, none, [](S& s) { s.PlayDecMoveTurnAlarm(); }},
        {"RemoveMoveTurnCount", M::MoveTurn, true, none, [](S& s) { s.RemoveMoveTurnCount(3); }},
        {"SetRewardGold", M::MoveTurn, true, none, [](S& s) { s.SetRewardGold(7); }},
        {"SetGoldNoDirect", M::MoveTurn, true, none, [](S& s) { s.SetGoldNoDirect(7); }},
        {"SettingForGoldUI", M::MoveTurn, true, none, [](S& s) { s.SettingForGoldUI(); }},
        {"SetActiveFinishTimeDirectGroup", M::MoveTurn, true, none,
         [](S& s) { s.SetActiveFinishTimeDirectGroup(true); }},
        {"SetActiveFinishTimeSkipBtn", M::MoveTurn, true, none,
         [](S& s) { s.SetActiveFinishTimeSkipBtn(true); }},
        {"PlayFinishTimeSkipButtonDirect", M::MoveTurn, false, none,
         [](S& s) { s.PlayFinishTimeSkipButtonDirect(); }},
        {"HideFinishTimeSkipButtonDirect", M::MoveTurn, false, none,
         [](S& s) { s.HideFinishTimeSkipButtonDirect(); }},
        {"StartBlockSelectMode", M::MoveTurn, true, none, [](S& s) { s.StartBlockSelectMode(false); }},
        {"CancelBlockSelectMode", M::MoveTurn, true, startSelect, [](S& s) { s.CancelBlockSelectMode(); }},
        {"DeActiveBlockSelectMode", M::MoveTurn, true, startSelect,
         [](S& s) { s.DeActiveBlockSelectMode(); }},
        {"SetActiveSkillSelectBoardLockerAll", M::Pvp, true, none,
         [](S& s) { s.SetActiveSkillSelectBoardLockerAll(ZKUIActorObjectManager::BoardTarget::EnemyBoard); }},
        {"SetUserSelectModeFlag", M::MoveTurn, true, none,
         [](S& s) { s.SetUserSelectModeFlag(ZKActorSide::Me, 0, 5001); }},
        {"SetBlockModeCancelBtnPosition", M::Pvp, true, none,
         [](S& s) { s.SetBlockModeCancelBtnPosition(901, 0, ZKActorSide::Me); }},
        {"PlaySelectedBlockDirect", M::MoveTurn, true, none,
         [](S& s) {
             // The rows that create a board view come later in the table, so here the marker has
             // to appear without a view to ask for the cell's place.
             s.PlaySelectedBlockDirect({2, 3});
         }},
        {"StopSelectedBlockDirect", M::MoveTurn, true,
         [](S& s, T&) {
             // The marker is put up in the prepare step, so that taking it down is the difference
             // the row looks for.
             s.PlaySelectedBlockDirect({2, 3});
         },
         [](S& s) { s.StopSelectedBlockDirect(); }},
        {"SetCurrentTimeSlider", M::Pvp, true, none, [](S& s) { s.SetCurrentTimeSlider(1, 0.5f, 3.0f); }},
        {"SetCurrentPlayerUI", M::Pvp, true, none, [](S& s) { s.SetCurrentPlayerUI(1); }},
        {"SetActiveSkillEffectObject", M::Pvp, false, none, [](S& s) { s.SetActiveSkillEffectObject(true); }},
        {"SetActiveActorManagerAlpha", M::MoveTurn, true, none,
         [](S& s) { s.SetActiveActorManagerAlpha(true); }},
        {"ShowRemainTurnBalloon", M::MoveTurn, true, none, [](S& s) { s.ShowRemainTurnBalloon(3); }},
        {"SetActiveMultiLineGroup", M::MoveTurn, true, none, [](S& s) { s.SetActiveMultiLineGroup(true); }},
        {"PlayBoardAnimation", M::MoveTurn, true, boardView,
         [](S& s) { s.PlayBoardAnimation(ZKBoardAnimationKind::EarthQuake); }},
        {"UpdateCellActive", M::MoveTurn, true, boardView, [](S& s) { s.UpdateCellActive(4, 12); }},
        {"SetActiveSupplyTypeAll", M::MoveTurn, false, boardView, [](S& s) { s.SetActiveSupplyTypeAll(false); }},
        {"ShowTutorialFocusLocker", M::MoveTurn, true, boardView, [](S& s) { s.ShowTutorialFocusLocker({{1, 1}}); }},
        {"HideTutorialFocusLockerAll", M::MoveTurn, true,
         [](S& s, T& t)
         {
             // The locker is drawn on the board view, so the view comes first. Both are in place
             // before the baseline, which leaves the hiding as the only change.
             t.ShowBoardView();
             s.ShowTutorialFocusLocker({{1, 1}});
         },
         [](S& s) { s.HideTutorialFocusLockerAll(); }},
    };
    return cases;
}
} // namespace

// While a stored play replays, no presentation operation changes the screen;
// once the flag is clear each of them does.
TEST_F(ZKUIIngameMainTest, EveryGuardedOperationDoesNothingWhileDirectsAreIgnored)
{
    // All rows run on one screen and one fixture, with MakePlay setting up a play of the row's own
    // kind before each.
    for (const GuardCase& c : GuardCases())
    {
        SCOPED_TRACE(c.name);
        MakePlay(c.mode);
        c.prepare(*screen, *this);
        // Both comparisons use this one text. The first shows that the ignored call left no trace,
        // the second that the same call does something once it is let through; without the second,
        // an operation that had stopped working would pass.
        const std::string before = Snapshot();
        screen->SetIgnoreDirect(true);
        c.op(*screen);
        // No frame runs between the snapshots, so this covers what the call does at once and not
        // what it might leave for a later frame.
        EXPECT_EQ(Snapshot(), before);
        screen->SetIgnoreDirect(false);
        c.op(*screen);
        // Rows marked as not visible get just the first comparison, because their operation leaves
        // the dumped text alone even when it is allowed to run.
        if (c.visible)
        {
            EXPECT_NE(Snapshot(), before);
        }
    }
}

TEST_F(ZKUIIngameMainTest, UnguardedOperationsAndQueriesActWhileDirectsAreIgnored)
{
    MakePlay(ZKStageMode::MoveTurn);
    screen->SetIgnoreDirect(true);
    EXPECT_TRUE(screen->GetIgnoreDirect());
    // The same question is asked again below with the flag clear and must then give true, so the
    // answer here comes from the flag and not from the play.
    EXPECT_FALSE(screen->IsNeedActiveSkillDirect(ZKActorSide::Me));
    EXPECT_FALSE(screen->SetCurrentPlayerUI(1));
    // The mission count has to go on while directs are ignored: one call takes the first icon to 1
    // even though the flag is set.
    screen->IncMissionIconObjectCount(0);
    EXPECT_EQ(screen->GetTopInfo()->m_MissionIconGroup.Get()->GetMissionIconObject(0)->GetCurrCount(), 1);
    screen->SetActiveStartGameLocker(true);
    EXPECT_TRUE(screen->m_StartGameLockerGroup.Get()->IsActiveSelf());
    screen->SetIgnoreDirect(false);
    EXPECT_TRUE(screen->IsNeedActiveSkillDirect(ZKActorSide::Me));
    // The board view's lookups answer in every state, and none after Clear.
    ShowBoardView();
    screen->SetIgnoreDirect(true);
    EXPECT_EQ(screen->GetUIBoard(), boardView);
    EXPECT_EQ(screen->GetCellObject(2, 3), boardView->GetCellObject(2, 3));
    // Without this, the comparison above would also pass if both lookups returned null.
    EXPECT_NE(screen->GetCellObject(2, 3), nullptr);
    // The board is seven cells wide, columns 0 to 6, so column 7 is the first one outside and gets
    // null instead of a cell.
    EXPECT_EQ(screen->GetCellObject(7, 0), nullptr);
    EXPECT_EQ(screen->IsExistSupplyImageType(), boardView->IsExistSupplyImageType());
    screen->SetIgnoreDirect(false);
    screen->Clear();
    // The fixture's view still exists at this point. It is the screen that has let go of it, so
    // its lookups must answer null and not reach the old view.
    EXPECT_EQ(screen->GetUIBoard(), nullptr);
    EXPECT_EQ(screen->GetCellObject(2, 3), nullptr);
}

// Several additions in one frame make one count-up of the Merge Match score.
TEST_F(ZKUIIngameMainTest, GradePointsGatherAndFlushOncePerFrame)
{
    MakePlay(ZKStageMode::MergeMatch);
    screen->AddGradePoint(30);
    screen->AddGradePoint(12);
    // The two additions have just raised the pending total to 30 + 12 = 42. The top info still
    // holds 0 because the hand-over waits for the next frame.
    EXPECT_EQ(screen->GetTopInfo()->GetShownScore(), 0);
    Frames(1);
    EXPECT_EQ(screen->GetPendingGradePoint(), 0);
    // The top info has the full 42 after a single frame, while the label's text gets there over
    // several. That is why the text is checked after more frames have run.
    EXPECT_EQ(screen->GetTopInfo()->GetShownScore(), 42);
    // The label counts up to it.
    Frames(10);
    EXPECT_EQ(screen->GetTopInfo()->m_MergeMatchScoreLabel.Get()->GetText(), "42");
}

// A Merge Match play resumed by a replay is set up once the replay is over:
// the score it shows is the board's points the replay reached.
TEST_F(ZKUIIngameMainTest, AScreenSetUpAfterAReplayShowsTheReplaysScore)
{
    MakePlay(ZKStageMode::MergeMatch);
    // Both records carry the score the replay reached. The screen made below has to take its total
    // from here, since what it was sent during the replay came before it had a play.
    info.MergeMatchBoardPoints = 1234;
    info.Score = 1234;
    // Declared before the screen object whose callback refers to it, so it is still alive when
    // that object is destroyed at the end of the test.
    bool replaying = true;
    ZKHudMainScreen hud({[&](uint64_t& key) -> std::optional<ZKHudPlay>
                         {
                             if (replaying)
                                 return std::nullopt;
                             // The key is filled in just when a play is returned; during the
                             // replay the callback gives no play and leaves the key alone.
                             key = 1;
                             return play;
                         }});
    // This is the screen owned by the local hud object, not the fixture's own, so it starts
    // without a play.
    ZKUIIngameMain* shown = hud.GetScreen();
    ASSERT_NE(shown, nullptr);
    // What the replay sent found no play on the screen.
    shown->SetGradePoint(1234);
    // Frames pass while the callback still refuses, so the screen has had the chance to ask and
    // been told there is no play.
    Frames(2);
    replaying = false;
    Frames(10);
    ASSERT_TRUE(shown->HasPlay());
    // The total matches the record, and the label shows it with a thousands separator, which the
    // two-digit score of the test above could not reveal.
    EXPECT_EQ(shown->GetTotalGradePoint(), 1234);
    EXPECT_EQ(shown->GetTopInfo()->m_MergeMatchScoreLabel.Get()->GetText(), "1,234");
}

TEST_F(ZKUIIngameMainTest, EndingABlockSelectionAlwaysLetsTheNextOneStart)
{
    MakePlay(ZKStageMode::MoveTurn);
    screen->StartBlockSelectMode(true);
    EXPECT_TRUE(screen->IsBlockSelectModeOn());
    // The two ways to end a selection are tried in turn. If either left the mode marked as on, the
    // check after it or the next start would show it.
    screen->DeActiveBlockSelectMode();
    EXPECT_FALSE(screen->IsBlockSelectModeOn());
    screen->StartBlockSelectMode(true);
    EXPECT_TRUE(screen->IsBlockSelectModeOn());
    // The flag alone is not enough: the banner hidden by the first ending has to be back on screen
    // for the second selection.
    EXPECT_TRUE(screen->m_BlockSelectInfo.Get()->GetObject().IsActiveSelf());
    screen->CancelBlockSelectMode();
    EXPECT_FALSE(screen->IsBlockSelectModeOn());
    // A cancel without a selection changes nothing.
    const std::string before = Snapshot();
    screen->CancelBlockSelectMode();
    EXPECT_EQ(Snapshot(), before);
}

// The Merge Match window's clock is read every 0.2 s while a play shows it,
// and never again once the screen was cleared, released or destroyed.
TEST_F(ZKUIIngameMainTest, TheMergeMatchTimerStopsOnClearReleaseAndDestroy)
{
    int reads = 0;
    int64_t seconds = 3600;
    // The comma expression counts the read and then returns the time, so the test sees how often
    // the clock was asked without changing its answer.
    screen->MergeMatchRemainSeconds = [&] { return ++reads, seconds; };
    // Destroying comes last because the loop calls MakePlay on the same screen again after each of
    // the other endings.
    const std::vector<std::function<void()>> ends = {[&] { screen->Clear(); }, [&] { screen->Release(); },
                                                     [&] { screen->GetObject().Destroy(); }};
    for (size_t i = 0; i < ends.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Reset before MakePlay, so the one read made during set-up is counted and the check below
        // can ask for exactly 1.
        reads = 0;
        MakePlay(ZKStageMode::MergeMatch);
        EXPECT_TRUE(screen->IsMergeMatchRemainTimerRunning());
        EXPECT_EQ(reads, 1);
        Frames(10);
        // At least three timed reads on top of the one from set-up. It is a lower bound, so the
        // test does not hang on how the frame length divides the interval.
        EXPECT_GE(reads, 4);
        EXPECT_TRUE(screen->m_MergeMatchRemainTimeParent.Get()->IsActiveSelf());
        ends[i]();
        // Skipped for the last ending, where the screen itself has been destroyed and can no
        // longer be asked.
        if (i + 1 < ends.size())
        {
            EXPECT_FALSE(screen->IsMergeMatchRemainTimerRunning());
        }
        // One frame passes before the count is noted, so a read that falls in the frame of the
        // ending is not held against it. After that, ten frames must add none.
        Frames(1);
        const int seen = reads;
        Frames(10);
        EXPECT_EQ(reads, seen);
    }
}

TEST_F(ZKUIIngameMainTest, TheMergeMatchTimeShowsOnlyWithinThreeHours)
{
    // One second above the limit: 3 x 3600 = 10800, so 10801 hides the time and 10800 shows it.
    // The limit itself counts as within.
    int64_t seconds = 10801;
    screen->MergeMatchRemainSeconds = [&] { return seconds; };
    MakePlay(ZKStageMode::MergeMatch);
    EXPECT_FALSE(screen->m_MergeMatchRemainTimeParent.Get()->IsActiveSelf());
    seconds = 10800;
    // Called directly, so the new time is judged at once and not at the timer's next turn.
    screen->UpdateMergeMatchRemainTime();
    EXPECT_TRUE(screen->m_MergeMatchRemainTimeParent.Get()->IsActiveSelf());
    // The tutorial's stage map shows no time at all.
    info.StageMapUID = 77;
    // Equal to the stage map uid set just above; the match marks this play as the tutorial. The
    // clock still says 10800, which would otherwise be shown, so the tutorial rule has to win.
    play.MergeMatchTutorialStageMapUID = 77;
    screen->Settings(play);
    EXPECT_FALSE(screen->m_MergeMatchRemainTimeGroup.Get()->IsActiveSelf());
    EXPECT_FALSE(screen->IsMergeMatchRemainTimerRunning());
}

// The fish-upgrade booster starts over the middle of the board's frame,
// wherever the play kind puts the board.
TEST_F(ZKUIIngameMainTest, TheFishUpgradeStartsOverTheBoardsMiddle)
{
    const struct
    {
        ZKStageMode mode;
        // The world height expected for the frame's centre, and so for the start point too: 100
        // below the origin in the first two kinds, on it in PvP.
        float y;
    } cases[] = {{ZKStageMode::MoveTurn, -100}, {ZKStageMode::MergeMatch, -100}, {ZKStageMode::Pvp, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        MakePlay(c.mode);
        ZKBoardModel board;
        DrawBoard(board, std::vector<std::string>(8, std::string(8, 'R')));
        play.Board = &board;
        // Written on each pass, for the ordinary kinds as well, so the value of one row cannot
        // carry over into the next.
        start.GameKind = c.mode == ZKStageMode::Pvp ? ZKIngameGameKind::PVP : ZKIngameGameKind::Normal;
        screen->Settings(play);
        const engine::Vector3 at = screen->GetFishUpgradeStartWorldPos();
        // The frame is checked against the same number first, so a failure tells whether the board
        // moved or the start point no longer follows it.
        EXPECT_NEAR(screen->GetBoardFrame()->GetTransform().GetPosition().y, c.y, 1e-4f);
        EXPECT_NEAR(at.x, 0.0f, 1e-4f);
        EXPECT_NEAR(at.y, c.y, 1e-4f);
    }
}

// A play started while no window is open (a developer's start) has no time
// to count down and shows none; once the window has had time left during
// the play, it counts down to 0 and shows it.
TEST_F(ZKUIIngameMainTest, TheMergeMatchTimeShowsOnlyForAWindowThatWasOpen)
{
    // Zero stands for no open window at the start of this play and for a window that has run out
    // later on. The screen must tell the two apart by whether it has seen time left since the play
    // began.
    int64_t seconds = 0;
    screen->MergeMatchRemainSeconds = [&] { return seconds; };
    const auto shown = [this] { return screen->m_MergeMatchRemainTimeParent.Get()->IsActiveSelf(); };
    MakePlay(ZKStageMode::MergeMatch);
    EXPECT_FALSE(shown()) << "no window at the start";
    Frames(5);
    EXPECT_FALSE(shown());
    // Any time above zero during the play marks the window as having been open, which is what
    // makes the later 0 visible.
    seconds = 90;
    screen->UpdateMergeMatchRemainTime();
    EXPECT_TRUE(shown());
    seconds = 0;
    screen->UpdateMergeMatchRemainTime();
    ASSERT_TRUE(shown()) << "a window that ran out shows its end";
    const std::string text = screen->m_MergeMatchRemainTimeLabel.Get()->GetText();
    const std::string zero = ZKUIUtilText::FormatRemainTime(0);
    // Compares the tail of the label alone, so words in front of the time do not matter.
    EXPECT_EQ(text.substr(text.size() - zero.size()), zero);
    // The next play starts over.
    MakePlay(ZKStageMode::MergeMatch);
    // The clock still gives 0 and the screen is the same one, so the memory of the earlier window
    // has to be dropped at set-up.
    EXPECT_FALSE(shown());
}

// After Clear the screen holds no play: what reads the info record finds
// none and leaves the screen as it was.
TEST_F(ZKUIIngameMainTest, AfterClearReadingTheInfoRecordDoesNothing)
{
    MakePlay(ZKStageMode::MoveTurn);
    screen->Clear();
    EXPECT_FALSE(screen->HasPlay());
    // Changed after Clear, so an operation that still read the record would bring a 3 onto the
    // screen.
    info.RemainMoveTurn = 3;
    const std::string before = Snapshot();
    screen->UpdateRemainMoveTurnLabel();
    screen->PlayDecMoveTurnAlarm();
    screen->DecMoveTurnCount();
    screen->InitMultiLineBGActive();
    screen->SetGradePoint(5);
    // The 25 is what MakePlay's play left there. Neither the 3 in the record nor the decrement may
    // reach it.
    EXPECT_EQ(screen->GetTopInfo()->GetShownMoveTurn(), 25);
    // Cuts both texts at their first line break, which leaves out the totals and compares the
    // drawn objects alone.
    EXPECT_EQ(Snapshot().substr(Snapshot().find('\n')), before.substr(before.find('\n')));
}

TEST_F(ZKUIIngameMainTest, TheSkipActionRunsOncePerArming)
{
    MakePlay(ZKStageMode::MoveTurn);
    int skips = 0;
    screen->SetFinishTimeSkipFunc([&] { ++skips; });
    screen->SetActiveFinishTimeSkipBtn(true);
    screen->m_FinishTimeSkipBtn.Get()->OnClickEnter();
    // The second click finds no action left: the first one used it up. Setting the function again
    // arms it for one more run.
    screen->m_FinishTimeSkipBtn.Get()->OnClickEnter();
    EXPECT_EQ(skips, 1);
    screen->SetFinishTimeSkipFunc([&] { ++skips; });
    // The same rule through the screen's own handler and not the button, so the single run does
    // not depend on the button blocking a second click. The shared counter goes from 1 to 2, not
    // 3.
    screen->OnFinishTimeSkip();
    screen->OnFinishTimeSkip();
    EXPECT_EQ(skips, 2);
}

TEST_F(ZKUIIngameMainTest, TheChosenItemsRingLastsOnlyWhileItsSelectionDoes)
{
    MakePlay(ZKStageMode::MoveTurn);
    const auto ring = [this]
    {
        // Button 0 is the one carrying item 5001, the uid the selections below name.
        ZKUIItemObject* button = screen->GetUIActorObjectByPlayerType(ZKActorSide::Me)->GetItemButton(0);
        return button->m_SelectRing.Get()->IsActiveSelf();
    };
    // Here the mode starts before the item is flagged, while the badge and dim tests below flag
    // first. The ring has to come on in this order too.
    screen->StartBlockSelectMode(true);
    screen->SetUserSelectModeFlag(ZKActorSide::Me, 0, 5001);
    EXPECT_TRUE(ring());
    screen->CancelBlockSelectMode();
    EXPECT_FALSE(ring());
    // A selection the next play's set-up ends leaves no ring on its reused button.
    screen->StartBlockSelectMode(true);
    screen->SetUserSelectModeFlag(ZKActorSide::Me, 0, 5001);
    // The selection is deliberately left running, so the set-up alone has to end it and put the
    // ring out.
    MakePlay(ZKStageMode::MoveTurn);
    EXPECT_FALSE(ring());
    // Uid 0 names no item, not a button that was never given one.
    screen->SetUserSelectModeFlag(ZKActorSide::Me, 0, 0);
    EXPECT_FALSE(ring());
}

// The cancel badge over the chosen item or skill goes with its selection,
// whether the player called it off or the pick set it off.
TEST_F(ZKUIIngameMainTest, TheCancelBadgeLastsOnlyWhileItsSelectionDoes)
{
    const struct
    {
        // Exactly one of the two uids is non-zero in each row, and the item uid decides which
        // button is expected: the item row gives {true, false}, the skill row {false, true}.
        const char* name;
        uint32_t skill;
        uint32_t item;
    } cases[] = {{"item", 0, 5001}, {"skill", 901, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakePlay(ZKStageMode::MoveTurn);
        ZKUIBlockSelectInfo* banner = screen->m_BlockSelectInfo.Get();
        // Returns the item button's state and then the skill button's. It asks for the state in
        // the hierarchy, so a button under a hidden banner counts as hidden even if its own switch
        // was left on.
        const auto shown = [banner]
        {
            std::vector<bool> on;
            for (engine::Object* button : {banner->m_ItemCancelBtn.Get(), banner->m_SkillCancelBtn.Get()})
                on.push_back(button->IsActiveInHierarchy());
            return on;
        };
        screen->SetUserSelectModeFlag(ZKActorSide::Me, c.skill, c.item);
        screen->StartBlockSelectMode(true);
        screen->SetActiveItemCancelBtn(c.item != 0);
        screen->SetActiveSkillCancelBtn(c.item == 0);
        screen->SetBlockModeCancelBtnPosition(c.skill, c.item, ZKActorSide::Me);
        EXPECT_EQ(shown(), (std::vector<bool>{c.item != 0, c.item == 0}));
        // The test does not switch the badges off itself; the cancel has to do that for both
        // kinds.
        screen->CancelBlockSelectMode();
        EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    }
}

// The tray goes with the mode; the chosen button stands where it was, over
// the dim, until the selection ends, and then is back in the tray.
TEST_F(ZKUIIngameMainTest, TheChosenItemStandsOverTheDimWhileItWaitsForItsBlock)
{
    MakePlay(ZKStageMode::MoveTurn);
    // Fetched once and used in all rows, including after the new play, so the test also relies on
    // set-up keeping the same actor object and buttons.
    ZKUIActorObject* me = screen->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    ASSERT_EQ(me->GetItemButtonCount(), 2);
    // Goes through the button's link to its face and not through its children, since during a
    // selection the face hangs somewhere else.
    const auto face = [&](int i) { return &me->GetItemButton(i)->m_SelectBlockModeObject.Get()->GetObject(); };
    // Measured before the first selection, as the place the lifted button and the cancel button
    // must both match.
    const engine::Vector3 place = face(1)->GetTransform().GetPosition();
    const auto* dim = &screen->m_LockerBG.Get()->GetObject();
    const auto drawnOver = [](const engine::Object& a, const engine::Object& b)
    {
        // Compares the nearest panels the two objects belong to. Sharing one panel counts as not
        // over, and so does a higher sorting order with a lower depth: the sorting must be at
        // least equal and the depth strictly greater.
        const engine::ui::Panel* pa = a.GetComponentInParent<engine::ui::Panel>();
        const engine::ui::Panel* pb = b.GetComponentInParent<engine::ui::Panel>();
        return pa && pb && pa != pb && pa->GetSortingOrder() >= pb->GetSortingOrder() && pa->GetDepth() > pb->GetDepth();
    };
    const struct Case
    {
        const char* name;
        // The three endings take different ways out of the mode, and each must bring the face home
        // by itself.
        std::function<void()> end;
    } cases[] = {
        {"cancelled", [&] { screen->CancelBlockSelectMode(); }},
        {"a new play", [&] { MakePlay(ZKStageMode::MoveTurn); }},
        {"deactivated", [&] { screen->DeActiveBlockSelectMode(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Item 5002 is on the second button, so face(1) is the one lifted and face(0) stays in the
        // tray as the contrast.
        screen->SetUserSelectModeFlag(ZKActorSide::Me, 0, 5002);
        screen->StartBlockSelectMode(true);
        screen->SetBlockModeCancelBtnPosition(0, 5002, ZKActorSide::Me);
        screen->SetActiveItemCancelBtn(true);
        Frames(3);
        EXPECT_FALSE(me->m_IconGroup.Get()->IsActiveInHierarchy());
        EXPECT_FALSE(face(0)->IsActiveInHierarchy());
        // Stops the test here if it fails, since the places and layers checked next mean nothing
        // for a hidden button.
        ASSERT_TRUE(face(1)->IsActiveInHierarchy());
        EXPECT_TRUE(me->GetItemButton(1)->m_SelectRing.Get()->IsActiveInHierarchy());
        const engine::Vector3 lifted = face(1)->GetTransform().GetPosition();
        EXPECT_FLOAT_EQ(lifted.x, place.x);
        EXPECT_FLOAT_EQ(lifted.y, place.y);
        // Over the dim, under the cancel button that stands on it.
        const engine::Object* cancel = screen->m_BlockSelectInfo.Get()->m_ItemCancelBtn.Get();
        EXPECT_TRUE(drawnOver(*face(1), *dim));
        // Together with the check above this fixes three layers: dim, then button, then cancel
        // button.
        EXPECT_TRUE(drawnOver(*cancel, *face(1)));
        const engine::Vector3 x = cancel->GetTransform().GetPosition();
        EXPECT_FLOAT_EQ(x.x, place.x);
        EXPECT_FLOAT_EQ(x.y, place.y);

        c.end();
        Frames(1);
        for (int i = 0; i < 2; ++i)
        {
            SCOPED_TRACE(i);
            // The parent and the local offset are both checked, for both buttons: a face could be
            // back under its button and still be drawn away from it.
            EXPECT_EQ(face(i)->GetParent(), &me->GetItemButton(i)->GetObject());
            const engine::Vector3 local = face(i)->GetTransform().GetLocalPosition();
            EXPECT_FLOAT_EQ(local.x, 0);
            EXPECT_FLOAT_EQ(local.y, 0);
        }
        EXPECT_FALSE(screen->m_BlockSelectModeGroup.Get()->GetObject().IsActiveSelf());
        // The next selection starts afresh.
        screen->DeActiveBlockSelectMode();
    }
}

TEST_F(ZKUIIngameMainTest, TheBlockSelectBannerStartsWithoutText)
{
    engine::Object* panel = screen->m_BlockSelectInfo.Get()->m_PanelGroup.Get();
    // Stops before the child lookup, which would otherwise go through a null pointer.
    ASSERT_NE(panel, nullptr);
    const auto* label =
        panel->FindChild("Label") ? panel->FindChild("Label")->GetComponent<engine::ui::Label>() : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "");
}

// The frame behind the board is the board's size, around the rows shown,
// and never wider than the screen.
TEST_F(ZKUIIngameMainTest, TheBoardFrameFitsTheBoardItHolds)
{
    struct Case
    {
        // A visible count of 0 means no window, so the frame goes around all rows of the board.
        int w, h, visible;
        // The plain size is 78 per cell plus 52: seven cells give 598, and the 6 x 12 board
        // showing eight rows gives 520 by 676. Nine cells would give 754 and are scaled by 720 /
        // 798 to about 680.3, in height as well as width, so the frame stays square.
        float width, height;
    } cases[] = {{7, 7, 0, 7 * 78 + 52, 7 * 78 + 52}, {9, 9, 0, 754.0f * 720 / 798, 754.0f * 720 / 798}, {6, 12, 8, 6 * 78 + 52, 8 * 78 + 52}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.w * 100 + c.h);
        ZKBoardModel board;
        DrawBoard(board, std::vector<std::string>(static_cast<size_t>(c.h), std::string(static_cast<size_t>(c.w), 'R')),
                  c.visible);
        MakePlay(ZKStageMode::MoveTurn);
        play.Board = &board;
        screen->Settings(play);
        const engine::ui::Sprite* frame = screen->GetBoardFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_FLOAT_EQ(frame->GetWidth(), c.width);
        EXPECT_FLOAT_EQ(frame->GetHeight(), c.height);
        EXPECT_FLOAT_EQ(frame->GetTransform().GetLocalPosition().y, -100.0f);
    }
}

// The strips that tell of rows beyond the play window lie along the frame's
// outer edges, whatever number of rows the window shows: against the ten-row
// layout they move in by (10 - rows) x half a cell.
TEST_F(ZKUIIngameMainTest, TheMultiRoundStripsFollowTheVisibleRows)
{
    struct Case
    {
        int visible, scroll;
        // With 14 rows, the top strip shows when rows are scrolled off above (scroll > 0) and the
        // bottom one when rows remain below (scroll + visible < 14). So 6 rows at scroll 4 end at
        // 10 and show both, while 8 rows at scroll 6 end at 14 and show the top one alone.
        bool top, bottom;
    } cases[] = {{10, 0, false, true}, {8, 0, false, true}, {6, 0, false, true}, {6, 4, true, true}, {8, 6, true, false}};
    // Filled by the ten-row case, which therefore has to stay first in the table: the rows after
    // it are measured against it.
    float bottomAtTen = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.visible * 100 + c.scroll);
        ZKBoardModel board;
        DrawBoard(board, std::vector<std::string>(14, std::string(7, 'R')), c.visible);
        // Scrolled before Settings, so the strips are set up from the final window.
        board.ScrollRows(c.scroll);
        MakePlay(ZKStageMode::MoveTurn);
        play.Board = &board;
        screen->Settings(play);
        const engine::ui::Sprite* frame = screen->GetBoardFrame();
        const float frameY = frame->GetTransform().GetPosition().y;
        const engine::Object* top = screen->m_MultiRoundBGTop.Get();
        const engine::Object* bottom = screen->m_MultiRoundBGBottom.Get();
        EXPECT_EQ(top->IsActiveSelf(), c.top);
        EXPECT_EQ(bottom->IsActiveSelf(), c.bottom);
        const auto* topSprite = top->GetComponent<engine::ui::Sprite>();
        const auto* bottomSprite = bottom->GetComponent<engine::ui::Sprite>();
        // Each strip's inner edge is the outer edge of the board's outline.
        const float outline = frame->GetHeight() * 0.5f + screen->GetBoardOutlineOutset();
        // An outset of 0 would let the edge checks below pass with the strips lying on the frame
        // itself and not outside the outline.
        EXPECT_GT(screen->GetBoardOutlineOutset(), 0.0f);
        // The top strip's lower edge is its centre minus half its height; the bottom strip mirrors
        // this with its upper edge.
        EXPECT_FLOAT_EQ(top->GetTransform().GetPosition().y - topSprite->GetHeight() * 0.5f, frameY + outline);
        EXPECT_FLOAT_EQ(bottom->GetTransform().GetPosition().y + bottomSprite->GetHeight() * 0.5f, frameY - outline);
        EXPECT_FLOAT_EQ(bottomSprite->GetWidth(), frame->GetWidth());
        if (c.visible == 10)
            bottomAtTen = bottom->GetTransform().GetPosition().y;
        else if (c.scroll == 0)
        {
            // Eight rows lift the strip by (10 - 8) / 2 = one cell and six rows by two. No fit
            // scale enters, since a board seven cells wide is drawn at full size.
            EXPECT_FLOAT_EQ(bottom->GetTransform().GetPosition().y - bottomAtTen,
                            (10 - c.visible) * ZKUIBoard::kUICellSize * 0.5f);
        }
    }
}

// What sits under the board (the item tray, the Merge Match time) never
// covers the board's outline or the strip below it, unless the screen ends
// first; then it still leaves the cells free.
TEST_F(ZKUIIngameMainTest, TheItemTrayAndTheTimeClearTheBoardFrame)
{
    struct Case
    {
        int w, h, visible;
        ZKStageMode mode;
    } cases[] = {{9, 9, 0, ZKStageMode::MoveTurn},  {7, 7, 0, ZKStageMode::MoveTurn},
                 {9, 18, 9, ZKStageMode::MoveTurn}, {7, 14, 10, ZKStageMode::MoveTurn},
                 {7, 7, 0, ZKStageMode::MergeMatch}, {9, 9, 0, ZKStageMode::MergeMatch}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.w * 10000 + c.h * 100 + c.visible);
        ZKBoardModel board;
        DrawBoard(board, std::vector<std::string>(static_cast<size_t>(c.h), std::string(static_cast<size_t>(c.w), 'R')),
                  c.visible);
        MakePlay(c.mode);
        // One hour is within the three-hour limit, so the Merge Match rows really have a time box
        // to measure. It is set before Settings, which draws the time.
        screen->MergeMatchRemainSeconds = [] { return int64_t{3600}; };
        play.Board = &board;
        screen->Settings(play);
        const engine::ui::Sprite* frame = screen->GetBoardFrame();
        // The lower edge of the outline. The outline reaches further out than the frame by half
        // the difference of the two margins, as each margin covers both sides, and it shrinks with
        // the board.
        float below = frame->GetTransform().GetPosition().y - frame->GetHeight() * 0.5f -
                      (ZKUIBoard::kOutlineMargin - ZKUIIngameMain::BoardFrameMargin) * 0.5f * ZKUIBoard::FitScale(c.w);
        // Where the bottom strip is shown, its lower edge takes over as the line to stay under.
        if (const engine::Object* strip = screen->m_MultiRoundBGBottom.Get(); strip->IsActiveSelf())
            below = strip->GetTransform().GetPosition().y - strip->GetComponent<engine::ui::Sprite>()->GetHeight() * 0.5f;
        // Half of the rows shown, at the drawn size, below the frame's centre. With no window
        // given, the full height counts.
        const float cellsBottom = frame->GetTransform().GetPosition().y -
                                  static_cast<float>(c.visible ? c.visible : c.h) * ZKUIBoard::kUICellSize *
                                      ZKUIBoard::FitScale(c.w) * 0.5f;
        const engine::Object* box = nullptr;
        if (c.mode == ZKStageMode::MergeMatch)
        {
            // The background sprite is measured and not the parent object, since it is the area
            // that would cover the board.
            box = screen->m_MergeMatchRemainTimeParent.Get()->FindChild("BG");
            ASSERT_TRUE(screen->m_MergeMatchRemainTimeParent.Get()->IsActiveInHierarchy());
        }
        else
        {
            const ZKUIActorObject* me = screen->GetUIActorObjectByPlayerType(ZKActorSide::Me);
            ASSERT_NE(me, nullptr);
            box = me->m_ItemIconParent.Get()->FindChild("BG");
            ASSERT_TRUE(me->m_ItemIconParent.Get()->IsActiveInHierarchy());
        }
        ASSERT_NE(box, nullptr);
        const auto* sprite = box->GetComponent<engine::ui::Sprite>();
        const float boxTop = box->GetTransform().GetPosition().y + sprite->GetHeight() * 0.5f;
        const float boxBottom = box->GetTransform().GetPosition().y - sprite->GetHeight() * 0.5f;
        EXPECT_GE(boxBottom, -ZKUIBoard::kScreenHeight * 0.5f);
        // Required in each row, even where the box is pushed against the screen's lower edge.
        EXPECT_LE(boxTop, cellsBottom);
        // The stricter rule applies when the box still has room to move down. A box resting at the
        // edge gap, with half a unit of tolerance, may cover the outline but not the cells.
        if (boxBottom > -ZKUIBoard::kScreenHeight * 0.5f + ZKUIIngameMain::ScreenEdgeGap + 0.5f)
        {
            EXPECT_LE(boxTop, below);
        }
    }
}

// In PvP the two panels frame the board: the rival's above its outline, the
// player's below it, neither under the outline nor off the screen.
TEST_F(ZKUIIngameMainTest, ThePvpPanelsClearTheBoardOutline)
{
    // Nine cells are shrunk to fit while seven are drawn at full size, so the outline's height
    // differs and the panels have to follow it, not a fixed place.
    for (const int side : {9, 8, 7})
    {
        SCOPED_TRACE(side);
        ZKBoardModel board;
        DrawBoard(board, std::vector<std::string>(static_cast<size_t>(side), std::string(static_cast<size_t>(side), 'R')));
        MakePlay(ZKStageMode::Pvp);
        play.Board = &board;
        start.GameKind = ZKIngameGameKind::PVP;
        screen->Settings(play);
        const engine::ui::Sprite* frame = screen->GetBoardFrame();
        const float frameY = frame->GetTransform().GetPosition().y;
        // Distance from the frame's centre to the outline, the same above and below, so one value
        // serves both panels.
        const float outline = frame->GetHeight() * 0.5f + screen->GetBoardOutlineOutset();
        for (const ZKActorSide who : {ZKActorSide::Me, ZKActorSide::Enemy})
        {
            SCOPED_TRACE(static_cast<int>(who));
            const ZKUIActorObject* panel = screen->GetUIActorObjectByPlayerType(who);
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(panel->_pvpGroup.Get()->IsActiveInHierarchy());
            const engine::Object* box = panel->_pvpGroup.Get()->FindChild("BG");
            ASSERT_NE(box, nullptr);
            const float half = box->GetComponent<engine::ui::Sprite>()->GetHeight() * 0.5f;
            const float y = box->GetTransform().GetPosition().y;
            if (who == ZKActorSide::Enemy)
            {
                // The rival's panel is tested with its lower edge against the outline and its
                // upper edge against the screen; the player's panel is tested the other way round.
                EXPECT_GE(y - half, frameY + outline);
                EXPECT_LE(y + half, ZKUIBoard::kScreenHeight * 0.5f);
            }
            else
            {
                EXPECT_LE(y + half, frameY - outline);
                EXPECT_GE(y - half, -ZKUIBoard::kScreenHeight * 0.5f);
            }
        }
    }
}

namespace
{
// The draw order the board view's panels and the actor area take.
struct Depths
{
    // Taken from the block panel alone; the other board panels are compared by depth.
    int sorting;
    int floor;
    int block;
    int high;
    int tutorial;
    int actorSorting;
    int actorDepth;
};

bool operator==(const Depths& a, const Depths& b)
{
    return a.sorting == b.sorting && a.floor == b.floor && a.block == b.block && a.high == b.high &&
           a.tutorial == b.tutorial && a.actorSorting == b.actorSorting && a.actorDepth == b.actorDepth;
}

// Lets a failed comparison print the seven numbers by name, so it is plain which panel is off.
std::ostream& operator<<(std::ostream& out, const Depths& d)
{
    return out << "sort " << d.sorting << " floor " << d.floor << " block " << d.block << " high " << d.high
               << " tutorial " << d.tutorial << " actors " << d.actorSorting << '/' << d.actorDepth;
}

Depths DepthsOf(const ZKUIBoard& board, const ZKUIIngameMain& screen)
{
    const engine::ui::Panel* actors = screen.m_IngameActorManagerPanel.Get();
    // The values are matched to the struct's fields by position, so a field added or moved there
    // has to be moved here too.
    return {board.GetBlockPanel()->GetSortingOrder(), board.GetFloorPanel()->GetDepth(),
            board.GetBlockPanel()->GetDepth(),        board.GetHighPanel()->GetDepth(),
            board.GetTutorialPanel()->GetDepth(),     actors->GetSortingOrder(),
            actors->GetDepth()};
}

// The board as a play shows it, and raised by a focus: the whole board over
// the rest of the scene's UI, the high panel lifted further when the focus
// asks for it, the actor area with it in PvP only.
constexpr Depths kShown{-10, -100, 0, 10, 61, 0, 16};
// The four board depths each rise by 80 (-100 to -20, 0 to 80, 10 to 90, 61 to 141), which keeps
// their order among themselves, while the sorting order passes that of the actor area.
constexpr Depths kRaised{1, -20, 80, 90, 141, 0, 16};
// The added depth lifts the high panel by 20 more, to 110, still under the tutorial panel at 141.
constexpr Depths kRaisedHigh{1, -20, 80, 110, 141, 0, 16};
// In PvP the actor area joins the board's sorting order of 1 at depth 85, between the block panel
// at 80 and the high panel at 90.
constexpr Depths kRaisedPvp{1, -20, 80, 90, 141, 1, 85};
constexpr Depths kRaisedHighPvp{1, -20, 80, 110, 141, 1, 85};
} // namespace

// A focus on and then off, at once and over a time: what each stage of it
// leaves the panels at. A raise with the added depth keeps the board raised
// until its lockers are gone; one without drops it when the fade starts.
TEST_F(ZKUIIngameMainTest, ATutorialFocusRaisesTheBoardsPanelsAndTheirEndBringsThemBack)
{
    struct Case
    {
        const char* name;
        ZKStageMode mode;
        bool raise;
        // Seconds the end takes; 0 skips the halfway check and expects the board's own order
        // straight after the call.
        float offDelay;
        Depths on;
        Depths fading; // halfway through an end over a time
    };
    const Case cases[] = {
        {"single, plain, at once", ZKStageMode::MoveTurn, false, 0.0f, kRaised, kShown},
        {"single, added depth, at once", ZKStageMode::MoveTurn, true, 0.0f, kRaisedHigh, kShown},
        {"single, plain, faded", ZKStageMode::MoveTurn, false, 0.6f, kRaised, kShown},
        {"single, added depth, faded", ZKStageMode::MoveTurn, true, 0.6f, kRaisedHigh, kRaisedHigh},
        {"PvP, plain, faded", ZKStageMode::Pvp, false, 0.6f, kRaisedPvp, kShown},
        {"PvP, added depth, faded", ZKStageMode::Pvp, true, 0.6f, kRaisedHighPvp, kRaisedHighPvp},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakePlay(c.mode);
        ShowBoardView();
        EXPECT_EQ(DepthsOf(*boardView, *screen), kShown);
        // A time of 0, so the raised depths can be checked without running a frame.
        screen->SetTutorialFocus(true, c.raise, {{2, 3}}, 0.0f);
        EXPECT_EQ(DepthsOf(*boardView, *screen), c.on);
        EXPECT_TRUE(boardView->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
        // The end is asked for with the raise argument false in each row. Whether the board stays
        // up during the fade therefore has to come from how the focus was started.
        screen->SetTutorialFocus(false, false, {}, c.offDelay);
        if (c.offDelay > 0)
        {
            // Three frames fall within the 0.6 seconds and five more go past its end, so the
            // lockers are seen once while they fade and once after they are gone.
            Frames(3);
            EXPECT_EQ(DepthsOf(*boardView, *screen), c.fading);
            EXPECT_TRUE(boardView->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
            Frames(5);
        }
        EXPECT_EQ(DepthsOf(*boardView, *screen), kShown);
        EXPECT_FALSE(boardView->IsAddHighBlockPanel());
        EXPECT_FALSE(boardView->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
    }
}

// A focus that comes while an earlier one is fading out calls the fade's end
// off: its lockers and its raise stay. A new play's set-up lands the board's
// own order whatever a focus left.
TEST_F(ZKUIIngameMainTest, ANewFocusOrPlayOutlastsAFadingFocus)
{
    MakePlay(ZKStageMode::MoveTurn);
    ShowBoardView();
    screen->SetTutorialFocus(true, true, {{1, 1}}, 0.0f);
    screen->SetTutorialFocus(false, false, {}, 0.5f);
    EXPECT_TRUE(screen->IsTutorialFocusHidePending());
    screen->SetTutorialFocus(true, true, {{2, 2}}, 0.0f);
    // Checked at once, before any frame: the new focus itself has to withdraw the pending end.
    EXPECT_FALSE(screen->IsTutorialFocusHidePending());
    // Long enough for the 0.5 second end to have come if it were still pending; it would have
    // hidden the lockers and lowered the panels.
    Frames(10);
    EXPECT_EQ(DepthsOf(*boardView, *screen), kRaisedHigh);
    EXPECT_TRUE(boardView->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());

    screen->SetTutorialFocus(false, false, {}, 0.5f);
    // Called while the second fade is still pending and with no frame run, so the normal order has
    // to come from the set-up and not from the fade finishing.
    screen->Settings(play);
    EXPECT_FALSE(screen->IsTutorialFocusHidePending());
    EXPECT_EQ(DepthsOf(*boardView, *screen), kShown);
    EXPECT_FALSE(boardView->IsAddHighBlockPanel());
}

// The marker stands on the cell as the board view draws it: on a 9 x 9
// board (drawn smaller to fit the screen) and on a tall board scrolled down
// to a later window, whose cells sit where the scroll put them.
TEST_F(ZKUIIngameMainTest, TheSelectedBlockMarkerStandsOnTheDrawnCell)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
        int visible;
        int scroll;
        // Board coordinates, not places in the window: with five rows scrolled off, (0, 5) is the
        // window's top left cell and (6, 12) its bottom right one.
        std::vector<ZKGridPoint> cells;
    };
    const Case cases[] = {
        {"9 x 9", 9, 9, 0, 0, {{0, 0}, {8, 8}, {4, 4}, {8, 0}}},
        {"7 x 14 scrolled to rows 5..12", 7, 14, 8, 5, {{0, 5}, {6, 12}, {3, 8}}},
    };
    MakePlay(ZKStageMode::MoveTurn);
    // Made directly and not with ShowBoardView, which would draw its own board of fixed size.
    boardView = ZKUIBoard::Create(world, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DrawBoard(boardModel,
                  std::vector<std::string>(static_cast<size_t>(c.height), std::string(static_cast<size_t>(c.width), 'R')),
                  c.visible);
        // Scrolled before the view is set up, so the cells are drawn at their scrolled places.
        boardModel.ScrollRows(c.scroll);
        // Makes sure the scroll was taken in full: with 14 rows and 8 shown it can go up to 6, so
        // 5 fits. A shortened scroll would make the row test another window than it names.
        ASSERT_EQ(boardModel.GetTop(), c.scroll);
        boardView->Initialize(&mapper, &boardModel, false);
        boardView->SetBoardInfo();
        play.Board = &boardModel;
        play.BoardView = [this] { return boardView; };
        screen->Settings(play);
        const engine::Object& marker = screen->m_FocusBlock.Get()->GetObject();
        for (const ZKGridPoint cell : c.cells)
        {
            SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
            screen->PlaySelectedBlockDirect(cell);
            ASSERT_TRUE(marker.IsActiveSelf());
            // The expected place is read from the drawn cell and not worked out by a formula, so
            // the marker and the view cannot drift apart unnoticed.
            const engine::Vector3 drawn = boardView->GetCellObject(cell.x, cell.y)->GetTransform().GetPosition();
            const engine::Vector3 at = marker.GetTransform().GetPosition();
            EXPECT_NEAR(at.x, drawn.x, 0.01f);
            EXPECT_NEAR(at.y, drawn.y, 0.01f);
            EXPECT_EQ(at.z, 0.0f);
        }
    }
    // The screen's middle row of a 9 x 9 board, drawn smaller around the
    // board's offset: (4, 4) is straight down the middle, and (8, 4) four
    // scaled pitches to its right.
    DrawBoard(boardModel, std::vector<std::string>(9, std::string(9, 'R')));
    // The view is set up again for the new size; it still carries the 7 x 14 board of the last
    // row.
    boardView->Initialize(&mapper, &boardModel, false);
    boardView->SetBoardInfo();
    screen->Settings(play);
    screen->PlaySelectedBlockDirect({4, 4});
    const engine::Vector3 middle = screen->m_FocusBlock.Get()->GetTransform().GetPosition();
    screen->PlaySelectedBlockDirect({8, 4});
    const engine::Vector3 right = screen->m_FocusBlock.Get()->GetTransform().GetPosition();
    EXPECT_NEAR(middle.x, 0.0f, 0.01f);
    // An absolute check on top of the comparison with the view, which would also hold if the
    // marker and the cells were wrong in the same way.
    EXPECT_NEAR(right.x - middle.x, 4 * ZKUIBoard::kUICellSize * ZKUIBoard::FitScale(9), 0.01f);
    EXPECT_NEAR(right.y, middle.y, 0.01f);
}

// The screen's forwards answer the own panel's and the board view's places
// in every state (none of them is a presentation), and nothing after Clear.
TEST_F(ZKUIIngameMainTest, TheScreensForwardsAnswerThePanelsAndTheBoardsPlaces)
{
    MakePlay(ZKStageMode::MoveTurn);
    // No board view has been made in this test yet, so the cell size answers 0.
    EXPECT_EQ(screen->UICellSizeX(), 0);
    ShowBoardView();
    ZKUIActorObject& panel = *screen->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    ZKUIItemObject& second = *panel.GetItemButton(1);
    // Gives the second button item uid 5002 and skill reference uid 77, the two numbers the
    // lookups below search by.
    ASSERT_TRUE(second.Set(1, 5002, 77, "", "", 3, 0, false, nullptr));
    // Moved away from its usual place, so an answer taken from the layout and not from the button
    // itself would miss.
    second.GetObject().GetTransform().SetLocalPosition({40, 10, 0});
    second.m_ItemSprite.Get()->SetDimensions(60, 20);
    const engine::Vector3 centre = second.GetObject().GetTransform().GetPosition();
    for (bool ignore : {false, true})
    {
        SCOPED_TRACE(ignore);
        screen->SetIgnoreDirect(ignore);
        EXPECT_EQ(screen->UICellSizeX(), boardView->UICellSizeX());
        EXPECT_EQ(screen->UICellSizeY(), boardView->UICellSizeY());
        EXPECT_FLOAT_EQ(screen->GetCenterItemIconObjectWorldPosByItemUID(5002).x, centre.x);
        // The point is random, so a range is checked: half of the 60 by 20 icon to each side of
        // the centre, 30 across and 10 up or down, plus a little for rounding.
        const engine::Vector3 p = screen->GetRandomItemIconObjectWorldPosBySKillRefUID(77);
        EXPECT_LE(std::fabs(p.x - centre.x), 30.0f + 1e-3f);
        EXPECT_LE(std::fabs(p.y - centre.y), 10.0f + 1e-3f);
    }
    // Put back before Clear, so the empty answers below are those of a screen without a play and
    // not of one ignoring directs.
    screen->SetIgnoreDirect(false);
    screen->Clear();
    EXPECT_EQ(screen->UICellSizeX(), 0);
    EXPECT_EQ(screen->GetCenterItemIconObjectWorldPosByItemUID(5002).x, 0.0f);
    EXPECT_EQ(screen->GetRandomItemIconObjectWorldPosBySKillRefUID(77).x, 0.0f);
}
