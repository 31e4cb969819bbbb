/*
 * Drives the tutorial controller by hand through triggers, steps, skips and locks. A trigger marks
 * a matching table row as ready in the progress, and a later tick makes the first ready one
 * current. Its steps then end by a reported operation, a click, the operator's confirmation or a
 * skip. Stage-start tutorials wait for BeginCurrentStep at each step, while the others shown here
 * begin by themselves. Results are read from the progress states, the counters of start and clear
 * requests, the recorded messages and the input locker.
 */
#include "ZKTutorialTestSupport.h"

#include "ZKIngameSceneMessages.h"
#include "ZKTutorialNames.h"
#include "ZKTutorialSequencePlayer.h"

#include "engine/Object.h"

namespace
{
using Cond = ZKTutorialStartConditionType;
using Done = ZKTutorialCompleteType;
using Send = ZKTutorialCompleteSendType;

std::vector<std::unique_ptr<ZKTutorialSequenceData>> Steps(std::initializer_list<Done> kinds)
{
    std::vector<std::unique_ptr<ZKTutorialSequenceData>> out;
    for (Done d : kinds)
        out.push_back(Step(d));
    return out;
}

// One tutorial per start condition kind; the kinds that compare a value wait for 1001.
struct ZKTutorialTriggers : ZKTutorialTest
{
    ZKTutorialTriggers()
    {
        // The UID is 100 plus the kind, so the UID found ready tells which kind matched: 101 for a
        // stage start, 107 for the repeat tutorial, 108 for entering the field.
        for (int kind = 0; kind <= 18; ++kind)
            AddTutorial(100 + static_cast<uint32_t>(kind), static_cast<Cond>(kind), 1001, Send::NotSend,
                        Steps({Done::ClickOperator}));
        Start();
    }
};

TEST_F(ZKTutorialTriggers, EachKindMakesItsTutorialReadyOnlyAtItsEdge)
{
    // Each kind is tried at its edge. Most compare the first value with the row's 1001; the home
    // and album kinds ignore it and look at the best cleared levels, and the weapon and skill
    // kinds stay off even at 1001.
    const struct
    {
        Cond kind;
        uint32_t value1;
        int32_t bestStage, bestPuzzle, bestPeaks;
        bool ready;
    } cases[] = {
        {Cond::OnlyExplain, 1001, 0, 0, 0, false}, // such tutorials wait for nothing
        {Cond::IngameStageStart, 1001, 0, 0, 0, true},
        {Cond::IngameStageStart, 1002, 0, 0, 0, false},
        {Cond::IngameStageStartForFreeWeapon, 1001, 0, 0, 0, false},
        {Cond::IngameStageClear, 1001, 0, 0, 0, true},
        {Cond::IngameStageClear, 1000, 0, 0, 0, false},
        {Cond::IngameTriPeaksStart, 1001, 0, 0, 0, true},
        {Cond::IngameTriPeaksStart, 0, 0, 0, 0, false},
        {Cond::IngameTriPeaksFocusSlotCard, 1001, 0, 0, 0, true},
        {Cond::IngameTriPeaksFocusSlotCard, 1, 0, 0, 0, false},
        {Cond::IngameTriPeaksCannotBehaviour, 1001, 0, 0, 0, true},
        {Cond::IngameTriPeaksCannotBehaviour, 1003, 0, 0, 0, false},
        {Cond::IngameTriPeaksRepeatTutorial, 0, 0, 0, 0, true}, // whatever the values
        {Cond::IngameTriPeaksRepeatTutorial, 77, 5, 5, 5, true},
        {Cond::EnterField, 1001, 0, 0, 0, true},
        {Cond::EnterField, 1000, 0, 0, 0, false},
        {Cond::EnterIngameUIForWeapon, 1001, 0, 0, 0, false}, // the weapon tutorials are off
        {Cond::EnterIngameUIForFreeBoost, 1001, 0, 0, 0, true},
        {Cond::EnterIngameUIForFreeBoost, 1002, 0, 0, 0, false},
        {Cond::EnterIngameUIForFreeBoostNoSkil, 1001, 0, 0, 0, true},
        {Cond::EnterIngameUIForFreeBoostNoSkil, 999, 0, 0, 0, false},
        {Cond::EnterIngameUIForFreeWeapon, 1001, 0, 0, 0, false},
        {Cond::EnterHomePuzzleContents, 0, 0, 0, 0, true},
        {Cond::EnterHomePuzzleContents, 0, 0, 1, 0, false},
        {Cond::EnterHomeTripeaks, 5, 0, 0, 0, true},
        {Cond::EnterHomeTripeaks, 0, 0, 0, 1, false},
        {Cond::IngameUseSkill, 1001, 0, 0, 0, false},
        {Cond::AlbumTutorial, 0, 1, 0, 0, true},
        {Cond::AlbumTutorial, 0, 0, 0, 0, false},
        {Cond::AlbumTutorial, 0, 2, 0, 0, false},
        {Cond::AlbumExitTutorial, 0, 1, 0, 0, true},
        {Cond::AlbumExitTutorial, 0, 2, 0, 0, false},
        {Cond::AlbumExitButtonTutorial, 0, 1, 0, 0, true},
        {Cond::AlbumExitButtonTutorial, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " value " << c.value1
                                        << " best " << c.bestStage << "/" << c.bestPuzzle << "/" << c.bestPeaks);
        // Clears what the case before made ready, which would otherwise be found first.
        progress.Reset();
        // The album kinds need a best stage of exactly 1: 0 is too early and 2 too late. The
        // puzzle and TriPeaks homes need their own best level to be 0.
        account.UserData.BestClearStageLevel = c.bestStage;
        account.PuzzleContentsData.BestClearLevel = c.bestPuzzle;
        account.TriPeaksData.BestClearLevel = c.bestPeaks;
        // The other three values are 9, which no row asks for, so a match can only come from the
        // first value or the saved levels. The question and the notification below have to agree.
        EXPECT_EQ(controller.CanTrigger(c.kind, c.value1, 9, 9, 9), c.ready);
        controller.NotifyTrigger(c.kind, c.value1, 9, 9, 9);
        const ZKTutorialProgress* ready = progress.GetFirstConditionComplete();
        // No tutorial has UID 0, so 0 stands for none ready.
        EXPECT_EQ(ready ? ready->UID : 0u, c.ready ? 100 + static_cast<uint32_t>(c.kind) : 0u);
    }
}

TEST_F(ZKTutorialTriggers, ACompletedTutorialNeverComesBackAndADoneNotSendOneDoes)
{
    // Row 101 is the stage-start one. Complete is final: its trigger neither answers yes nor makes
    // it ready again.
    progress.SetState(101, ZKTutorialState::Complete);
    EXPECT_FALSE(controller.CanTrigger(Cond::IngameStageStart, 1001));
    controller.NotifyTrigger(Cond::IngameStageStart, 1001);
    EXPECT_EQ(progress.GetFirstConditionComplete(), nullptr);

    // A NotSend tutorial after its last step waits for its trigger again.
    controller.NotifyTrigger(Cond::IngameTriPeaksRepeatTutorial);
    Frames(1);
    ASSERT_EQ(controller.CurrentTutorial()->UID, 107u);
    EXPECT_TRUE(controller.IsCurrentStepBegun()) << "not a play's tutorial: begun at once";
    Frames(2);
    // The tutorial has a single step, so confirming it ends the whole tutorial.
    UI().OnClickEnter();
    EXPECT_EQ(controller.CurrentTutorial(), nullptr);
    // Without a clear request the state stays at Ing and never reaches Complete, which is what
    // lets the same trigger start it again below.
    EXPECT_EQ(StateOf(107), ZKTutorialState::Ing);
    // NotSend sends neither a start nor a clear request.
    EXPECT_EQ(starts + clears, 0);
    controller.NotifyTrigger(Cond::IngameTriPeaksRepeatTutorial);
    Frames(1);
    ASSERT_NE(controller.CurrentTutorial(), nullptr);
    EXPECT_EQ(controller.CurrentTutorial()->UID, 107u);
}

TEST_F(ZKTutorialTriggers, TwoReadyTutorialsRunInTableOrderOneAtATime)
{
    AddTutorial(300, Cond::EnterField, 1001, Send::Complete, Steps({Done::ClickButton}));
    // The row was added after the fixture's Start, so the progress is reset to begin anew with the
    // longer table.
    progress.Reset();
    controller.NotifyTrigger(Cond::EnterField, 1001);
    Frames(1);
    ASSERT_NE(controller.CurrentTutorial(), nullptr);
    // One trigger made both ready; 108 stands earlier in the table and runs first, while 300 keeps
    // its ready state.
    EXPECT_EQ(controller.CurrentTutorial()->UID, 108u);
    EXPECT_EQ(StateOf(300), ZKTutorialState::ConditionComplete);
    // The skip frees the controller, and the next frame starts 300 without a second trigger.
    controller.OnSkip();
    Frames(1);
    ASSERT_NE(controller.CurrentTutorial(), nullptr);
    EXPECT_EQ(controller.CurrentTutorial()->UID, 300u);
}

// A stage-start tutorial of two steps: the play reports the swap, the
// player confirms the operator.
struct ZKTutorialRun : ZKTutorialTest
{
    ZKTutorialData* tutorial = nullptr;
    // With the default condition a test has to begin each step itself; Cond::EnterField gives
    // steps that begin at once.
    void Make(Send send, std::initializer_list<Done> kinds, Cond cond = Cond::IngameStageStart)
    {
        MakeWith(send, Steps(kinds), cond);
    }
    // The row has to be in the table before Start, and the trigger only marks it ready: the frame
    // at the end makes it current. Each row has UID 500 and waits for value 301.
    void MakeWith(Send send, std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps, Cond cond)
    {
        tutorial = &AddTutorial(500, cond, 301, send, std::move(steps));
        Start();
        controller.NotifyTrigger(cond, 301);
        Frames(1);
    }
    // Messages reach the recorder during a frame, so a test runs one before it counts.
    int SequenceMessages() const
    {
        return static_cast<int>(std::count(messages.ids.begin(), messages.ids.end(),
                                           static_cast<int>(ZKMessageKind::TutorialSequence)));
    }
};

TEST_F(ZKTutorialRun, ASequenceCompletedByTheOperationsTheGameReports)
{
    Make(Send::Complete, {Done::SwapBlock, Done::ClickOperator});
    EXPECT_EQ(starts, 1);
    // With Send::Complete the saved state stays at ready while the steps run, so a tutorial left
    // halfway can start again.
    EXPECT_EQ(StateOf(500), ZKTutorialState::ConditionComplete);
    // The play begins a stage-start step itself once its board waits.
    ASSERT_TRUE(controller.IsStepRunning());
    EXPECT_FALSE(controller.IsCurrentStepBegun());
    EXPECT_FALSE(ZKTutorialNames::TryCompleteByOperation(Done::SwapBlock)) << "not begun yet";
    ASSERT_TRUE(controller.BeginCurrentStep());
    EXPECT_FALSE(controller.BeginCurrentStep()) << "begun already";
    // A report of another kind is refused and leaves the step as it is.
    EXPECT_FALSE(ZKTutorialNames::TryCompleteByOperation(Done::SelectSkill));
    EXPECT_TRUE(ZKTutorialNames::TryCompleteByOperation(Done::SwapBlock));
    EXPECT_EQ(controller.CurrentStepIndex(), 1);
    // Each step of a stage-start tutorial waits anew for the play, not just the first.
    EXPECT_FALSE(controller.IsCurrentStepBegun());
    ASSERT_TRUE(controller.BeginCurrentStep());
    Frames(2);
    EXPECT_TRUE(UI().GetActive());
    UI().OnClickEnter();
    EXPECT_EQ(controller.CurrentTutorial(), nullptr);
    EXPECT_FALSE(controller.IsStepRunning());
    // The clear request goes out once, after the last step.
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(StateOf(500), ZKTutorialState::Complete);
    EXPECT_TRUE(LockerFree());
    EXPECT_FALSE(UI().GetActive());
    Frames(1);
    EXPECT_EQ(SequenceMessages(), 4) << "shown and hidden, per step";
}

// What a stage's start asks of the controller: the tutorial running, else
// the first one ready; none before its trigger.
TEST_F(ZKTutorialTriggers, TheDueTutorialIsTheRunningOneElseTheFirstReady)
{
    AddTutorial(500, Cond::IngameStageStart, 301, Send::NotSend, Steps({Done::SwapBlock}));
    AddTutorial(501, Cond::IngameStageStart, 302, Send::NotSend, Steps({Done::SwapBlock}));
    progress.Reset();
    EXPECT_EQ(controller.DueTutorial(), nullptr) << "nothing triggered";
    // Triggers the later row first, so an answer that merely took the first row of the table would
    // fail.
    controller.NotifyTrigger(Cond::IngameStageStart, 302);
    ASSERT_NE(controller.DueTutorial(), nullptr);
    EXPECT_EQ(controller.DueTutorial()->UID, 501u) << "ready, not yet running";
    controller.Init(ZKUIRoot::Instance()->TutorialParent());
    controller.Tick();
    ASSERT_NE(controller.CurrentTutorial(), nullptr);
    // Makes row 500 ready as well. It stands before 501 in the table, yet the running tutorial
    // still comes first.
    controller.NotifyTrigger(Cond::IngameStageStart, 301);
    EXPECT_EQ(controller.DueTutorial()->UID, 501u) << "the running one comes first";
}

TEST_F(ZKTutorialRun, ASequenceCompletedByClicksOfAnyButTheTutorialsOwnObjects)
{
    Make(Send::Complete, {Done::ClickButton, Done::ClickButton}, Cond::EnterField);
    ASSERT_TRUE(controller.IsCurrentStepBegun()) << "a lobby tutorial begins at once";
    // The controller judges the click within the call, by the object it is given, so the object
    // can be destroyed straight after.
    const auto click = [&](const char* name)
    {
        engine::Object* o = world.CreateObject(name);
        controller.OnUIClick(*o);
        world.DestroyImmediate(o);
    };
    // Locker and SkipBtn are the tutorial's own names, and TutorialLocker is ignored anywhere
    // within a name, as the last example shows. Case counts: "locker" further down completes the
    // step.
    for (const char* ignored : {"Locker", "SkipBtn", "TutorialLockerLeft", "MyTutorialLockerX"})
    {
        click(ignored);
        EXPECT_EQ(controller.CurrentStepIndex(), 0) << ignored;
    }
    controller.OnUIClick(UI().m_OperatorCollider->GetObject());
    EXPECT_EQ(controller.CurrentStepIndex(), 0) << "the operator's own catcher";
    click("locker"); // another case: any other object
    EXPECT_EQ(controller.CurrentStepIndex(), 1);
    EXPECT_TRUE(controller.IsCurrentStepBegun()) << "a click begins the next step itself";
    // This click completes the second and last step, so the tutorial ends and its clear is sent.
    click("BT_Start");
    EXPECT_EQ(controller.CurrentTutorial(), nullptr);
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(LockerFree());
}

TEST_F(ZKTutorialRun, SkipEndsTheTutorialAsItsLastStepWouldPerSendType)
{
    // The send type decides when the clear request leaves: Complete sends it at the end, Immediate
    // at the start and not again, NotSend not at all. A skip has to keep to the same rule.
    const struct
    {
        Send send;
        int clearsAtStart, clearsAfterSkip;
        ZKTutorialState after;
    } cases[] = {
        {Send::Complete, 0, 1, ZKTutorialState::Complete},
        {Send::Immediate, 1, 1, ZKTutorialState::Complete},
        {Send::NotSend, 0, 0, ZKTutorialState::Ing},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.send));
        // Each case builds row 500 anew, so the old row and the controller's hold on it go first.
        table.Datas.clear();
        controller.Release();
        // Reset before Make, because Immediate sends its clear request while the tutorial starts.
        starts = clears = 0;
        messages.ids.clear();
        Make(c.send, {Done::SwapBlock, Done::ClickOperator});
        EXPECT_EQ(clears, c.clearsAtStart);
        ASSERT_TRUE(controller.BeginCurrentStep());
        // Five seconds at 60 frames each, and two frames to spare.
        Frames(5 * 60 + 2);
        EXPECT_TRUE(UI().IsSkipButtonShown()) << "five seconds after the step showed";
        UI().OnClickSkipTutorial();
        EXPECT_EQ(controller.CurrentTutorial(), nullptr);
        EXPECT_EQ(clears, c.clearsAfterSkip);
        EXPECT_EQ(StateOf(500), c.after);
        EXPECT_TRUE(LockerFree());
        Frames(1);
        EXPECT_EQ(std::count(messages.ids.begin(), messages.ids.end(), static_cast<int>(ZKMessageKind::SkipTutorial)),
                  1);
    }
}

TEST_F(ZKTutorialRun, TheTimeScaleOfAStepSkippedMidwayIsRestored)
{
    Make(Send::Complete, {Done::SwapBlock, Done::ClickOperator});
    // The step offers its row as const, but the row itself is not. It can still be changed here
    // because a stage-start step has not begun yet.
    auto& row = const_cast<ZKTutorialSequenceData&>(*controller.CurrentStep()->Data());
    row.TimeScale = 0.5f;
    // The delay runs in scaled time: 2 seconds at half speed take 4 real ones.
    row.RestoreTimeScaleDelayTimeSec = 2;
    ASSERT_TRUE(controller.BeginCurrentStep());
    Frames(10);
    controller.OnSkip();
    // The skip ends the tutorial but not the countdown, so the play stays slow for now.
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTimeScale(), 0.5f);
    Frames(3 * 60); // three real seconds: 1.5 scaled
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTimeScale(), 0.5f);
    // With these 66 frames, 246 have passed since the skip: 4.1 real seconds or 2.05 scaled, just
    // over the delay of 2.
    Frames(61 + 5);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTimeScale(), 1.0f);
    EXPECT_TRUE(LockerFree());

    // A scene that goes away mid-countdown leaves no slow play behind.
    table.Datas.clear();
    controller.Release();
    Make(Send::NotSend, {Done::SwapBlock});
    auto& again = const_cast<ZKTutorialSequenceData&>(*controller.CurrentStep()->Data());
    again.TimeScale = 0.25f;
    again.RestoreTimeScaleDelayTimeSec = 5;
    ASSERT_TRUE(controller.BeginCurrentStep());
    // The report is taken, yet the answer is false, because true means that a next step follows. A
    // caller that has to tell this from a refusal looks at CurrentTutorial.
    EXPECT_FALSE(ZKTutorialNames::TryCompleteByOperation(Done::SwapBlock)) << "its last step: it ends";
    EXPECT_EQ(controller.CurrentTutorial(), nullptr);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTimeScale(), 0.25f);
    // Release does not wait for the countdown: it puts the time scale back at once.
    controller.Release();
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTimeScale(), 1.0f);
}

TEST_F(ZKTutorialRun, NoTutorialStartsWhileADirectLockIsHeld)
{
    AddTutorial(500, Cond::EnterField, 7, Send::Complete, Steps({Done::ClickButton}));
    Start();
    ZKInputLocker::Instance()->DirectLock("ShowAds");
    // The trigger arrives under the lock and is not lost: the tutorial is only held back, and
    // starts on the first frame after the unlock with no new trigger.
    controller.NotifyTrigger(Cond::EnterField, 7);
    Frames(5);
    EXPECT_EQ(controller.CurrentTutorial(), nullptr);
    ZKInputLocker::Instance()->DirectUnLock("ShowAds");
    Frames(1);
    ASSERT_NE(controller.CurrentTutorial(), nullptr);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(LockerFree()) << "the start lock is held only while its request is out";
}

TEST_F(ZKTutorialRun, AnEndTurnStepMatchesItsValueAndKeepsTheLockOnlyForOne)
{
    for (int32_t value : {3, 1})
    {
        SCOPED_TRACE(value);
        table.Datas.clear();
        controller.Release();
        auto steps = Steps({Done::EndTurn, Done::ClickOperator});
        // Set before the steps are handed over, because an EnterField step begins within MakeWith.
        steps[0]->CompleteValue1 = value;
        MakeWith(Send::NotSend, std::move(steps), Cond::EnterField);
        ASSERT_TRUE(controller.IsCurrentStepBegun());
        Frames(1);
        // With a value of 1 the locker stays up during the step; with 3 it is off.
        EXPECT_EQ(UI().IsLockerActive(), value == 1);
        // The value 2 matches neither case, so the step goes on.
        EXPECT_FALSE(ZKTutorialNames::TryCompleteByOperation(Done::EndTurn, 2, 0));
        // Only the first value is compared; the 55 is ignored. A second step follows, so the
        // answer is true.
        EXPECT_TRUE(ZKTutorialNames::TryCompleteByOperation(Done::EndTurn, static_cast<uint32_t>(value), 55));
        EXPECT_TRUE(LockerFree());
    }
}

TEST_F(ZKTutorialRun, AStepShowsTheBoardsFocusCellsAndTakesThemAway)
{
    Make(Send::NotSend, {Done::SwapBlock});
    auto& row = const_cast<ZKTutorialSequenceData&>(*controller.CurrentStep()->Data());
    for (auto [x, y] : {std::pair{3, 4}, std::pair{4, 4}})
    {
        // The row owns its focus cells, so each one is made on the heap and moved in.
        auto cell = std::make_unique<ZKTutorialFocusBlockData>();
        cell->CoordX = x;
        cell->CoordY = y;
        row.FocusBlockList.push_back(std::move(cell));
    }
    // Reaches the board as the Raise flag of the focus message.
    row.IncHighPanelDepth = true;
    // Keeps a copy of each focus message, since the message itself is only lent for the call. The
    // two register functions do nothing because the test adds and removes the receiver on the bus
    // directly.
    struct Keep final : ZKIMessageReceiver
    {
        struct Seen
        {
            bool On, Raise;
            std::vector<ZKGridPoint> Points;
        };
        std::vector<Seen> seen;
        void RegistReceiver(int32_t) override {}
        void UnregistReceiver(int32_t) override {}
        void OnMessageProc(const ZKUIMessage& m) override
        {
            if (const auto* f = dynamic_cast<const ZKTutorialFocusBlockMessage*>(&m))
                seen.push_back({f->On, f->Raise, f->Points});
        }
    } keep;
    bus->AddReceiver(static_cast<int>(ZKMessageKind::TutorialFocusBlock), &keep);
    ASSERT_TRUE(controller.BeginCurrentStep());
    // The message is delivered in the next frame, not within BeginCurrentStep.
    Frames(1);
    ASSERT_EQ(keep.seen.size(), 1u);
    EXPECT_TRUE(keep.seen[0].On);
    EXPECT_TRUE(keep.seen[0].Raise);
    ASSERT_EQ(keep.seen[0].Points.size(), 2u);
    EXPECT_EQ(keep.seen[0].Points[1], ZKGridPoint(4, 4));
    EXPECT_FALSE(ZKTutorialNames::TryCompleteByOperation(Done::SwapBlock)) << "its one step: it ends";
    EXPECT_EQ(controller.CurrentTutorial(), nullptr);
    Frames(1);
    ASSERT_EQ(keep.seen.size(), 2u);
    EXPECT_FALSE(keep.seen[1].On);
    // The message that ends the focus names no cells, so a receiver has to clear all it has shown
    // instead of looking for a list.
    EXPECT_TRUE(keep.seen[1].Points.empty());
    // The bus holds a pointer to this local receiver, so it is taken off before the function
    // returns.
    bus->RemoveReceiverFromAll(&keep);
}

TEST_F(ZKTutorialRun, NoLayerMeansNoStepAndAFreeGame)
{
    AddTutorial(500, Cond::EnterField, 7, Send::Complete, Steps({Done::ClickButton}));
    progress.Reset();
    controller.Init(nullptr); // no layer to draw on
    controller.NotifyTrigger(Cond::EnterField, 7);
    Frames(3);
    // The tutorial is chosen, but with no layer no step can run. The controller then counts as
    // idle, sends no start request and holds no lock, so the game goes on.
    EXPECT_NE(controller.CurrentTutorial(), nullptr);
    EXPECT_TRUE(controller.IsIdle());
    EXPECT_FALSE(controller.IsStepRunning());
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(LockerFree());
}

TEST_F(ZKTutorialRun, AnswersAfterTheSceneWentAwayLeaveNoLock)
{
    Make(Send::Complete, {Done::SwapBlock});
    ASSERT_TRUE(controller.BeginCurrentStep());
    // The scene goes away while a step is shown and holds the input; Release has to give the lock
    // back.
    controller.Release();
    EXPECT_EQ(ZKTutorialController::Instance(), nullptr);
    // With no controller alive a late report is simply answered with false.
    EXPECT_FALSE(ZKTutorialNames::TryCompleteByOperation(Done::SwapBlock));
    EXPECT_TRUE(LockerFree());
    // Left unfinished, it starts again from its first step under the next controller.
    EXPECT_EQ(StateOf(500), ZKTutorialState::ConditionComplete);
}
} // namespace
