/*
 * Drives tutorial steps through the controller and checks what the layer over the screen then
 * shows: the hole and its blockers, the lifted target, the operator, the skip button and the input
 * lock. A test fills in a step and hands it to Run, which puts it in the table, triggers it and
 * runs one frame; the test then advances frames and reads UI() and the controller. Time is counted
 * in frames at 60 a second, so 62 frames are just over one second. Whatever a step changes on
 * other screens must be undone when it ends, which is why many tests finish by looking at panels
 * or at LockerFree(). The two tests that loop over cases empty the table and release the
 * controller themselves, since all their cases share one fixture.
 */
#include "ZKTutorialTestSupport.h"

#include "ZKSampleTableReader.h"

#include "ZKHudBuild.h"
#include "ZKTutorialFocusObject.h"
#include "ZKTutorialNames.h"
#include "ZKTutorialStringAnimation.h"
#include "ZKUIIngameMain.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using Cond = ZKTutorialStartConditionType;
using Done = ZKTutorialCompleteType;
using Send = ZKTutorialCompleteSendType;

// One lobby tutorial (begun at once) of the step the test builds.
struct ZKTutorialLayer : ZKTutorialTest
{
    // Starts a tutorial whose first step is the given one. The optional second step lets a test
    // see the index go to 1; without it, completing the step ends the tutorial and
    // CurrentTutorial() turns null.
    ZKTutorialSequenceData* Run(std::unique_ptr<ZKTutorialSequenceData> step,
                                std::unique_ptr<ZKTutorialSequenceData> next = nullptr)
    {
        std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps;
        // Taken before the move below, which leaves the step pointer null. Moving a unique_ptr
        // does not move the object it owns, so this address stays right.
        ZKTutorialSequenceData* row = step.get();
        steps.push_back(std::move(step));
        if (next)
            steps.push_back(std::move(next));
        AddTutorial(600, Cond::EnterField, 5, Send::Complete, std::move(steps));
        Start();
        // The kind and the value 5 must be those given to AddTutorial above, or the tutorial is
        // not the one triggered.
        controller.NotifyTrigger(Cond::EnterField, 5);
        Frames(1);
        return row;
    }
    // A button of a screen under the layer, marked as a tutorial target.
    engine::Object* Target(const char* name, engine::Vector3 at)
    {
        engine::Object* screen = ZKUIRoot::Instance()->m_UIParent.Get();
        // The size matters to the edge test, which counts on a target reaching 60 to each side of
        // its centre and 40 above and below it.
        engine::ui::Sprite* sprite = ZKHudBuild::AddSprite(*screen, name, "", "", {120, 80}, at, 5);
        ZKHudBuild::AddButton(*sprite, [] {});
        sprite->SetHitTarget(true);
        // Steps look a target up by this focus name, not by the object's own: "BT_Boost" is found
        // as "BT_BoostFocus".
        ZKTutorialFocusObject::Mark(sprite->GetObject(), std::string(name) + "Focus");
        return &sprite->GetObject();
    }
};

// The hole that is seen and the hole that lets touches through have separate sizes. The clip takes
// SizeX and SizeY, while the four blockers stand around ColliderSizeX and ColliderSizeY; different
// numbers for the two show which one each part follows.
TEST_F(ZKTutorialLayer, ARoundHoleClipsItsSizeAndFramesItsBlockers)
{
    auto step = Step(Done::ClickOperator);
    auto& d = *step->IndicatorData;
    d.IsShow = true;
    d.ShapeType = ZKIndicatorShapeType::Round;
    d.CenterPositionX = 100;
    d.CenterPositionY = -50;
    d.SizeX = 300;
    d.SizeY = 200;
    d.ColliderSizeX = 400;
    d.ColliderSizeY = 300;
    Run(std::move(step));
    ZKTutorialMainUI& ui = UI();
    EXPECT_EQ(ui.GetMaskPath(), ZKTutorialNames::RoundMaskPath);
    EXPECT_EQ(ui.m_IndicatorPanel->GetClipping(), engine::ui::Clipping::SoftClip);
    EXPECT_EQ(ui.m_IndicatorPanel->GetClipSize(), engine::Vector2(300, 200));
    // Blockers stand half the collider size from the centre: 100 - 200 = -100 and 100 + 200 = 300
    // across, -50 + 150 = 100 and -50 - 150 = -200 up and down.
    EXPECT_EQ(ui.m_ColliderLeft->GetTransform().GetLocalPosition().x, -100);
    EXPECT_EQ(ui.m_ColliderRight->GetTransform().GetLocalPosition().x, 300);
    EXPECT_EQ(ui.m_ColliderTop->GetTransform().GetLocalPosition().y, 100);
    EXPECT_EQ(ui.m_ColliderBottom->GetTransform().GetLocalPosition().y, -200);
    EXPECT_EQ(ZKTutorialNames::GetMaskTexturePath(ZKIndicatorShapeType::Rectangle), ZKTutorialNames::RectangleMaskPath);
    EXPECT_TRUE(ZKTutorialNames::GetMaskTexturePath(ZKIndicatorShapeType::Target).empty());
    EXPECT_TRUE(ui.m_IndicatorObject->IsActiveInHierarchy());
}

// Covers both kinds of drawing under a target: the button's face, which its screen's panel draws,
// and a badge that has a panel of its own. Both must rise for the step and go back to just what
// they were.
TEST_F(ZKTutorialLayer, ANamedTargetIsLiftedOverTheDimAndPutBackAfter)
{
    engine::Object* button = Target("BT_Boost", {-200, 300, 0});
    auto* ownPanel = ZKHudBuild::Child(*button, "Badge")->AddComponent<engine::ui::Panel>();
    // A depth other than zero shows that the lift adds to the panel's depth and that the old value
    // comes back, rather than a plain reset to 0.
    ownPanel->SetDepth(7);
    ZKHudBuild::AddSprite(ownPanel->GetObject(), "BadgeDot", "", "", {10, 10});
    Frames(1); // the focus objects start
    auto step = Step(Done::ClickButton);
    step->IndicatorData->IsShow = true;
    step->IndicatorData->ShapeType = ZKIndicatorShapeType::Target;
    step->IndicatorData->TargetName = "BT_BoostFocus";
    step->IndicatorData->TargetOffsetPositionY = 10;
    Run(std::move(step));
    ZKTutorialMainUI& ui = UI();
    ASSERT_NE(ui.GetFocusTarget(), nullptr);
    EXPECT_EQ(&ui.GetFocusTarget()->GetObject(), button);
    // The hole sits on the target, the step's offset added.
    const engine::Vector3 hole = ui.m_IndicatorTransform->GetTransform().GetPosition();
    EXPECT_NEAR(hole.x, button->GetTransform().GetPosition().x, 0.01);
    EXPECT_NEAR(hole.y, button->GetTransform().GetPosition().y + 10, 0.01);
    EXPECT_EQ(ownPanel->GetSortingOrder(), ZKTutorialMainUI::LiftSortingOrder);
    EXPECT_EQ(ownPanel->GetDepth(), 7 + ZKTutorialMainUI::LiftDepthAdd);
    const engine::ui::Widget* face = button->GetComponent<engine::ui::Widget>();
    ASSERT_NE(face->FindPanel(), nullptr);
    EXPECT_EQ(face->FindPanel()->GetSortingOrder(), ZKTutorialMainUI::LiftSortingOrder)
        << "the button draws over the dim";
    // The target moves (a list scrolls): the hole follows.
    button->GetTransform().SetLocalPosition({-150, 250, 0});
    Frames(1);
    EXPECT_NEAR(ui.m_IndicatorTransform->GetTransform().GetPosition().x, button->GetTransform().GetPosition().x, 0.01);

    // The click on the target completes the only step, so the tutorial ends here and the lift has
    // to be undone within this call: no frame runs before the checks below.
    controller.OnUIClick(*button);
    EXPECT_EQ(controller.CurrentTutorial(), nullptr);
    EXPECT_EQ(ownPanel->GetSortingOrder(), 0);
    EXPECT_EQ(ownPanel->GetDepth(), 7);
    EXPECT_EQ(face->FindPanel(), ZKUIRoot::Instance()->m_UIParent->GetComponent<engine::ui::Panel>())
        << "drawn by its screen again";
    // The button had no panel before the step, so none may stay on it; a leftover one would keep
    // it apart from its screen's drawing.
    EXPECT_EQ(button->GetComponent<engine::ui::Panel>(), nullptr);
    EXPECT_TRUE(LockerFree());
}

// A target at the screen's edge (the album's first piece in a scrolled
// room) still gets its whole hole and frame on screen, over the part of it
// that shows, and is lifted.
TEST_F(ZKTutorialLayer, AHoleOnATargetAtTheScreensEdgeStaysWholeOnScreen)
{
    // The screen spans -360 to 360 across and -640 to 640 up and down. Each target sticks out past
    // one side: at x = -330 it reaches from -390 to -270, so 30 of its width is off screen.
    const struct
    {
        const char* name;
        engine::Vector3 at;
    } cases[] = {{"left edge", {-330, 0, 0}}, {"right edge", {330, 0, 0}}, {"top edge", {0, 620, 0}},
                 {"bottom edge", {0, -620, 0}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case adds tutorial 600 again, so the one before must be gone from both the table
        // and the controller.
        table.Datas.clear();
        controller.Release();
        engine::Object* button = Target("BT_Edge", c.at);
        Frames(1);
        auto step = Step(Done::ClickButton);
        step->IndicatorData->IsShow = true;
        step->IndicatorData->ShapeType = ZKIndicatorShapeType::Target;
        step->IndicatorData->TargetName = "BT_EdgeFocus";
        step->IndicatorData->ColliderSizeX = 200;
        step->IndicatorData->ColliderSizeY = 200;
        Run(std::move(step));
        ZKTutorialMainUI& ui = UI();
        ASSERT_NE(ui.GetFocusTarget(), nullptr);
        EXPECT_EQ(&ui.GetFocusTarget()->GetObject(), button);
        // The frame's pieces are ordered left, top, right, bottom.
        const float left = ui.m_HoleFrame[0]->GetTransform().GetLocalPosition().x;
        const float top = ui.m_HoleFrame[1]->GetTransform().GetLocalPosition().y;
        const float right = ui.m_HoleFrame[2]->GetTransform().GetLocalPosition().x;
        const float bottom = ui.m_HoleFrame[3]->GetTransform().GetLocalPosition().y;
        EXPECT_GE(left, -360.0f);
        EXPECT_LE(right, 360.0f);
        EXPECT_LE(top, 640.0f);
        EXPECT_GE(bottom, -640.0f);
        // What shows of the target lies inside the hole, but for the frame's width at the edge.
        constexpr float frame = 6;
        // For the left edge the target shows from -360 to -270. The hole's left side must then lie
        // between -360 and -354, and its right side at -276 or beyond.
        EXPECT_LE(left, std::max(c.at.x - 60, -360.0f) + frame);
        EXPECT_GE(right, std::min(c.at.x + 60, 360.0f) - frame);
        EXPECT_GE(top, std::min(c.at.y + 40, 640.0f) - frame);
        EXPECT_LE(bottom, std::max(c.at.y - 40, -640.0f) + frame);
        controller.OnUIClick(*button);
        EXPECT_EQ(controller.CurrentTutorial(), nullptr);
        // The next case marks a new button with the same focus name, so this one has to go first
        // or the name would have two bearers.
        button->Destroy();
        Frames(1);
    }
}

// The play's screen has a UI root of its own: a step reaches it there,
// lifting its target and taking its start-of-play lock off.
TEST_F(ZKTutorialLayer, ThePlaysOwnScreenIsReachedUnderItsOwnRoot)
{
    ZKUIIngameMain* hud = ZKUIIngameMain::Create(world);
    ASSERT_NE(hud, nullptr);
    // Put on first, so that finding it off later shows the step did it.
    hud->SetActiveStartGameLocker(true);
    engine::ui::Sprite* icon = ZKHudBuild::AddSprite(hud->GetObject(), "Skill", "", "", {72, 72}, {90, -420, 0}, 5);
    ZKHudBuild::AddButton(*icon, [] {});
    icon->SetHitTarget(true);
    ZKTutorialFocusObject::Mark(icon->GetObject(), "PlaySkill");
    Frames(1);
    auto step = Step(Done::ClickOperator);
    step->IndicatorData->IsShow = true;
    step->IndicatorData->ShapeType = ZKIndicatorShapeType::Target;
    step->IndicatorData->TargetName = "PlaySkill";
    Run(std::move(step));
    ASSERT_NE(UI().GetFocusTarget(), nullptr);
    EXPECT_EQ(&UI().GetFocusTarget()->GetObject(), &icon->GetObject());
    EXPECT_FALSE(hud->m_StartGameLockerGroup->IsActiveSelf()) << "the step shows over the play";
    // Skipping ends the step without a click on the target, and the lift must be undone on this
    // path too.
    controller.OnSkip();
    Frames(1);
    EXPECT_EQ(icon->GetObject().GetComponent<engine::ui::Panel>(), nullptr);
    hud->GetObject().Destroy();
}

// A name that finds nothing must not stop the step. The hole stays at the step's own centre, and a
// button marked with another name is left alone.
TEST_F(ZKTutorialLayer, ATargetNoFocusObjectBearsLeavesTheHoleAtItsCentreAndLiftsNothing)
{
    engine::Object* other = Target("BT_Other", {0, 0, 0});
    Frames(1);
    auto step = Step(Done::ClickButton);
    step->IndicatorData->IsShow = true;
    step->IndicatorData->ShapeType = ZKIndicatorShapeType::Target;
    step->IndicatorData->TargetName = "StarChestReward"; // its screen is not there
    step->IndicatorData->CenterPositionX = 0;
    step->IndicatorData->CenterPositionY = 0;
    Run(std::move(step));
    ZKTutorialMainUI& ui = UI();
    EXPECT_EQ(ui.GetFocusTarget(), nullptr);
    EXPECT_EQ(ui.GetIndicatorLocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(other->GetComponent<engine::ui::Panel>(), nullptr);
    EXPECT_EQ(ui.m_ColliderLeft->GetTransform().GetLocalPosition().x, -150);
    // Its skip is still offered, so the player is never held.
    Frames(5 * 60 + 2);
    EXPECT_TRUE(ui.IsSkipButtonShown());
}

// A click means three things in turn: nothing during the forced showing time, then finish the
// typing, then close the step. The second step is there so that closing shows as index 1.
TEST_F(ZKTutorialLayer, TheOperatorTakesNoClickInItsFirstSecondsThenCompletesThenCloses)
{
    auto step = Step(Done::ClickOperator);
    step->ForceShowingTimeSec = 2;
    step->OperatorData->IsTextBox = false;
    // Long enough to be still typing after two seconds; with a short text the first accepted click
    // would close the step instead of completing the text.
    step->OperatorData->Dialog = "Swap two blocks next to each other to line up three of one colour. Lines of four or five make "
                                  "special blocks.";
    Run(std::move(step), Step(Done::ClickOperator));
    ZKTutorialMainUI& ui = UI();
    ASSERT_TRUE(ui.m_DialogStringAnimation->IsPlayingAnimation());
    Frames(60);
    ui.OnClickEnter();
    ui.ProcessBackButton();
    EXPECT_TRUE(ui.m_DialogStringAnimation->IsPlayingAnimation()) << "within two seconds nothing happens";
    EXPECT_EQ(controller.CurrentStepIndex(), 0);
    // With the 60 frames before and the one in Run this makes 123, or 2.05 seconds, just past the
    // forced two.
    Frames(62);
    ui.OnClickEnter();
    EXPECT_FALSE(ui.m_DialogStringAnimation->IsPlayingAnimation());
    EXPECT_EQ(ui.m_DialogStringAnimation->GetShownCount(), ui.m_DialogStringAnimation->GetLength());
    EXPECT_TRUE(ui.m_DialogEndAlarmObject->IsActiveSelf());
    EXPECT_EQ(controller.CurrentStepIndex(), 0) << "the first click completes the text";
    ui.OnClickEnter();
    EXPECT_EQ(controller.CurrentStepIndex(), 1) << "the next one closes it";
}

// The shipped guided dialogs: a click just after the appear clip (past
// one second, inside two) still does nothing.
TEST_F(ZKTutorialLayer, TheShippedDialogsTakeNoClickInTheirFirstTwoSeconds)
{
    auto sample = ZKReadSampleTable<ZKTutorialCategory>("TagRoot_TutorialCategory.txt");
    ASSERT_NE(sample, nullptr);
    int dialogs = 0;
    for (auto& row : sample->Datas)
        for (auto& step : row->SequenceDataList)
        {
            // Only steps that show the operator, wait for a click on it and force a showing time
            // have a first stretch to test.
            if (step->CompleteType != Done::ClickOperator || !step->OperatorData->IsShow ||
                step->ForceShowingTimeSec <= 0)
                continue;
            SCOPED_TRACE(row->UID);
            ++dialogs;
            controller.Release();
            table.Datas.clear();
            // Only the settings that bear on timing and looks are copied from the shipped step.
            // The text is fixed, so the result does not hang on each dialog's length.
            auto mine = Step(Done::ClickOperator);
            mine->ForceShowingTimeSec = step->ForceShowingTimeSec;
            mine->OperatorData->IsTextBox = step->OperatorData->IsTextBox;
            mine->OperatorData->AppearType = step->OperatorData->AppearType;
            mine->OperatorData->Dialog = "Swap two blocks next to each other to line up three of one colour.";
            Run(std::move(mine), Step(Done::ClickOperator));
            ASSERT_EQ(controller.CurrentStepIndex(), 0);
            Frames(62); // 1.03 s
            // Two clicks, because one alone could be spent on finishing the text and leave the
            // index at 0 even if clicks were taken.
            UI().OnClickEnter();
            UI().OnClickEnter();
            EXPECT_EQ(controller.CurrentStepIndex(), 0);
            Frames(62); // 2.07 s
            UI().OnClickEnter();
            UI().OnClickEnter();
            EXPECT_EQ(controller.CurrentStepIndex(), 1);
            controller.OnSkip();
            Frames(10);
            ASSERT_TRUE(LockerFree());
        }
    // Without this the test would pass when no row gets through the filter.
    EXPECT_GT(dialogs, 0);
}

// Follows the lock through both clips: held while the operator appears, free while she talks, held
// again while she leaves. The step counts as done only after the disappear clip, so the index
// stays at 0 right after the click.
TEST_F(ZKTutorialLayer, AnAppearingOperatorHoldsItsLockThenTypes)
{
    auto step = Step(Done::ClickOperator);
    step->OperatorData->IsTextBox = false;
    step->OperatorData->AppearType = ZKOperatorAppearType::Appear;
    step->OperatorData->DisappearType = ZKOperatorDisappearType::Disappear;
    Run(std::move(step), Step(Done::ClickOperator));
    ZKTutorialMainUI& ui = UI();
    EXPECT_EQ(ui.GetCurrentClip(), "Appear");
    EXPECT_FALSE(LockerFree()) << "TutorialOperator";
    EXPECT_FALSE(ui.m_OperoatorDialogGroup->IsActiveSelf());
    Frames(62);
    EXPECT_TRUE(LockerFree());
    EXPECT_TRUE(ui.m_OperoatorDialogGroup->IsActiveSelf());
    EXPECT_EQ(ui.GetCurrentClip(), "Loop");
    Frames(30);
    ui.OnClickEnter(); // the text is done: close, through the disappear clip
    EXPECT_EQ(ui.GetCurrentClip(), "Disappear");
    EXPECT_FALSE(LockerFree());
    EXPECT_EQ(controller.CurrentStepIndex(), 0);
    Frames(62);
    EXPECT_EQ(controller.CurrentStepIndex(), 1);
    EXPECT_TRUE(LockerFree());
}

// Her bob steps a whole pixel at a time over its full swing, so the frames
// between steps draw her where the last one did.
TEST_F(ZKTutorialLayer, TheTalkingOperatorBobsOnWholePixels)
{
    auto step = Step(Done::ClickOperator);
    step->OperatorData->IsTextBox = false;
    step->OperatorData->AppearType = ZKOperatorAppearType::Appear;
    Run(std::move(step));
    ZKTutorialMainUI& ui = UI();
    // Lets the appear clip end, since the bob belongs to the loop clip.
    Frames(62);
    ASSERT_EQ(ui.GetCurrentClip(), "Loop");
    const engine::Transform& picture = ui.m_OperatorTextureTransform->GetTransform();
    float last = picture.GetLocalPosition().y;
    float low = last;
    float high = last;
    int moves = 0;
    const int frames = 130; // a little over one swing
    for (int i = 0; i < frames; ++i)
    {
        Frames(1);
        const float y = picture.GetLocalPosition().y;
        ASSERT_EQ(y, std::round(y)) << "frame " << i;
        EXPECT_LE(std::abs(y - last), 1.0f) << "frame " << i;
        moves += y != last ? 1 : 0;
        low = std::min(low, y);
        high = std::max(high, y);
        last = y;
    }
    EXPECT_EQ(low, -6.0f);
    EXPECT_EQ(high, 6.0f);
    // From -6 to 6 and back takes 24 one-pixel moves, so a little over one swing stays far below
    // the limit of 65. A bob that moved on nearly every frame would go over it.
    EXPECT_LT(moves, frames / 2) << "most frames leave her where she was";
    EXPECT_EQ(picture.GetLocalScale(), engine::Vector3(1, 1, 1));
}

// The operator's touch catchers cover the screen: a touch anywhere reaches
// one, and none is drawn (the window would blend them into every part of
// the board it draws again).
TEST_F(ZKTutorialLayer, TheOperatorsTouchCatchersTakeTouchesAndAreNotDrawn)
{
    auto step = Step(Done::ClickOperator);
    step->OperatorData->IsTextBox = false;
    Run(std::move(step));
    ZKTutorialMainUI& ui = UI();
    Frames(130);
    ZKUIRoot* root = ZKUIRoot::Instance();
    const engine::Vector3 camera =
        root->UICamera() ? root->UICamera()->GetTransform().GetPosition() : engine::Vector3{};
    // Each catcher is tested at its own centre. Either of the two may be the one on top, so the
    // check asks for a name with "Collider" in it, not for this very widget.
    for (const engine::ui::Widget* catcher : {ui.m_OperatorColliderBG.Get(), ui.m_OperatorCollider.Get()})
    {
        ASSERT_NE(catcher, nullptr);
        SCOPED_TRACE(catcher->GetObject().GetName());
        EXPECT_EQ(catcher->GetFinalAlpha(), 0.0f);
        const engine::Vector2 at =
            root->UIRoot()->WorldToScreen(catcher->GetTransform().GetPosition(), camera);
        const engine::ui::HitResult hit = engine::ui::HitTest(root->GetObject(), *root->UIRoot(), at);
        ASSERT_NE(hit.widget, nullptr);
        EXPECT_EQ(hit.widget->GetObject().GetName().find("Collider") != std::string::npos, true)
            << hit.widget->GetObject().GetName();
        // An alpha of zero must hide the catcher without taking it out of the hit test.
        EXPECT_EQ(hit.widget->GetFinalAlpha(), 0.0f);
    }
}

// Run has played a single frame, so the clip is still on and holds the lock. The clip will not
// reach its end, so Release itself has to give the lock back, at once and without another frame.
TEST_F(ZKTutorialLayer, AReleaseDuringTheOperatorsClipLeavesNoLock)
{
    auto step = Step(Done::ClickOperator);
    step->OperatorData->IsTextBox = false;
    step->OperatorData->AppearType = ZKOperatorAppearType::Focus;
    Run(std::move(step));
    EXPECT_FALSE(LockerFree());
    controller.Release();
    EXPECT_TRUE(LockerFree());
}

TEST_F(ZKTutorialLayer, TheSkipButtonComesAfterFiveSecondsAndAHiddenOneAfterTheTimeOut)
{
    auto step = Step(Done::SwapBlock);
    step->IsSkipButtonHide = true;
    // The plain step goes first and the one that hides its skip second, so one run covers both
    // waits and the button's going away between them.
    Run(Step(Done::SwapBlock), std::move(step));
    ZKTutorialMainUI& ui = UI();
    // With the frame in Run this is 291 of the 300 frames in five seconds; the 12 that follow
    // bring it to 303.
    Frames(5 * 60 - 10);
    EXPECT_FALSE(ui.IsSkipButtonShown());
    Frames(12);
    EXPECT_TRUE(ui.IsSkipButtonShown());
    ASSERT_TRUE(ZKTutorialNames::TryCompleteByOperation(Done::SwapBlock));
    EXPECT_FALSE(ui.IsSkipButtonShown()) << "gone with its step";
    // Completing the swap only makes the second step current. It is begun here, and its wait for
    // the skip is counted from this point.
    ASSERT_TRUE(controller.BeginCurrentStep());
    Frames(10 * 60);
    EXPECT_FALSE(ui.IsSkipButtonShown()) << "this step hides it";
    // Takes off the ten seconds already waited, so the step has run for SkipTimeout and two frames
    // in all.
    Frames(static_cast<int>(ZKTutorialMainUI::SkipTimeout * 60) - 10 * 60 + 2);
    EXPECT_TRUE(ui.IsSkipButtonShown()) << "a step that waits too long offers it anyway";
    ui.OnClickSkipTutorial();
    EXPECT_EQ(controller.CurrentTutorial(), nullptr);
    EXPECT_TRUE(LockerFree());
}

// While the delay runs the layer has no row yet, but the lock is already on, so the player cannot
// act on a step that is still to show.
TEST_F(ZKTutorialLayer, AShowDelayKeepsTheLockUntilTheStepShows)
{
    auto step = Step(Done::ClickButton);
    step->DelayShowTime = 0.5f;
    step->OperatorData->Dialog = "Later";
    Run(std::move(step));
    ZKTutorialMainUI& ui = UI();
    EXPECT_TRUE(ui.IsLockerActive());
    EXPECT_EQ(ui.GetRow(), nullptr);
    // The delay of 0.5 seconds is 30 frames, so 40 are well past it.
    Frames(40);
    EXPECT_NE(ui.GetRow(), nullptr);
    EXPECT_FALSE(ui.IsLockerActive());
    EXPECT_EQ(ui.m_TextBoxLabel->GetText(), "Later");
}
} // namespace
