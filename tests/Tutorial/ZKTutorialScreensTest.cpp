#include "ZKTutorialTestSupport.h"

#include "ZKIngameTutorial.h"
#include "ZKPopupManager.h"
#include "ZKTutorialMainUI.h"
#include "ZKPopupObject.h"
#include "ZKTutorialFocusObject.h"
#include "ZKTutorialSequencePlayer.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/UIInput.h"

namespace
{
using Cond = ZKTutorialStartConditionType;
using Done = ZKTutorialCompleteType;
using Send = ZKTutorialCompleteSendType;
using Scope = ZKTutorialController::Scope;

std::vector<std::unique_ptr<ZKTutorialSequenceData>> OneStep(Done kind)
{
    std::vector<std::unique_ptr<ZKTutorialSequenceData>> out;
    out.push_back(Step(kind));
    return out;
}

struct ZKTutorialScreens : ZKTutorialTest
{
    void TickLobby(int frames, bool screenFree = true)
    {
        for (int i = 0; i < frames; ++i)
        {
            world.RunFrame(1.0 / 60);
            controller.TickOnFreeScreen(screenFree);
            bus->Flush();
        }
    }
    uint32_t Running() const { return controller.CurrentTutorial() ? controller.CurrentTutorial()->UID : 0u; }
    // The play's frames: the board waits for the player each frame.
    void TickIngame(ZKIngameTutorial& ingame, int frames, bool effectsIdle)
    {
        for (int i = 0; i < frames; ++i)
        {
            world.RunFrame(1.0 / 60);
            ingame.Tick();
            ingame.OnInputReady(effectsIdle);
            bus->Flush();
        }
    }
};

// A tutorial left ready for the other screen (a stage left mid-tutorial)
// comes first in the table; this screen's own still starts.
TEST_F(ZKTutorialScreens, AnotherScreensReadyTutorialNeverBlocksThisOnes)
{
    struct Case
    {
        const char* name;
        Scope scope;
        Cond first;
        Cond second;
        uint32_t expected;
    };
    const Case cases[] = {
        {"home's Start behind a stage's", Scope::Lobby, Cond::IngameStageStart, Cond::EnterField, 2},
        {"stage's behind the home's", Scope::Ingame, Cond::EnterField, Cond::IngameStageStart, 2},
        {"own first", Scope::Lobby, Cond::EnterField, Cond::IngameStageStart, 1},
        {"only the other screen's", Scope::Lobby, Cond::IngameStageStart, Cond::IngameUseSkill, 0},
        // The card game's screen and the match-3 play's are two screens.
        {"stage's behind the card game's", Scope::Ingame, Cond::IngameTriPeaksStart, Cond::IngameStageStart, 2},
        {"card game's behind a stage's", Scope::TriPeaks, Cond::IngameStageStart, Cond::IngameTriPeaksStart, 2},
        {"card game's stuck one behind the home's", Scope::TriPeaks, Cond::EnterField,
         Cond::IngameTriPeaksCannotBehaviour, 2},
        {"card game's again behind a stage's", Scope::TriPeaks, Cond::IngameStageClear,
         Cond::IngameTriPeaksRepeatTutorial, 2},
        {"card game's own first", Scope::TriPeaks, Cond::IngameTriPeaksStart, Cond::IngameStageStart, 1},
        {"home's Start behind the card game's", Scope::Lobby, Cond::IngameTriPeaksStart, Cond::EnterField, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        table.Datas.clear();
        AddTutorial(1, c.first, 301, Send::Complete, OneStep(Done::ClickButton));
        AddTutorial(2, c.second, 301, Send::Complete, OneStep(Done::ClickButton));
        controller.Release();
        Start();
        controller.SetScope(c.scope);
        controller.NotifyTrigger(c.first, 301);
        controller.NotifyTrigger(c.second, 301);
        Frames(3);
        EXPECT_EQ(Running(), c.expected);
        const ZKTutorialData* due = controller.DueTutorial();
        EXPECT_EQ(due ? due->UID : 0u, c.expected);
        // The one this screen cannot show stays ready for its own screen.
        const uint32_t other = c.expected == 1 ? 2 : 1;
        EXPECT_EQ(StateOf(other), ZKTutorialState::ConditionComplete);
        controller.OnSkip();
        Frames(2);
    }
}

class PlainArgs final : public ZKPopupArgs
{
public:
    explicit PlainArgs(ZKPopupType type) : ZKPopupArgs(type) {}
};
class PlainPopup final : public ZKPopupObject
{
protected:
    bool CanShow(const ZKPopupArgs&) override { return true; }
    bool OnShow(ZKPopupArgs&) override { return true; }
    void OnHide() override {}
    bool OnInitialize() override { return true; }
    void OnRelease() override {}
};

// The stage popup raises the free-booster tutorial while it is open; its
// target is in that popup, so it shows over it. A home tutorial waits.
TEST_F(ZKTutorialScreens, TheFreeBoosterTutorialStartsOverTheOpenStagePopup)
{
    ZKPopupManager manager;
    world.GetTemplates().Register(manager.GetTable().GetPath(ZKPopupType::Common),
                                  [](engine::Object& root) { root.AddComponent<PlainPopup>(); });
    manager.Initialize();
    manager.SetPopupParent(world.CreateObject("PopupParent"));
    AddTutorial(9509, Cond::EnterField, 0, Send::NotSend, OneStep(Done::ClickButton));
    AddTutorial(9512, Cond::EnterIngameUIForFreeBoostNoSkil, 3, Send::Complete, OneStep(Done::ClickButton));
    Start();
    controller.SetScope(Scope::Lobby);
    ASSERT_TRUE(manager.OpenPopup(std::make_shared<PlainArgs>(ZKPopupType::Common)));
    controller.NotifyTrigger(Cond::EnterField, 0);
    TickLobby(120);
    EXPECT_EQ(Running(), 0u) << "the home's note waits for a free screen";
    controller.NotifyTrigger(Cond::EnterIngameUIForFreeBoostNoSkil, 3);
    TickLobby(2);
    EXPECT_EQ(Running(), 9512u);
    controller.OnSkip();
    TickLobby(2);
    EXPECT_EQ(StateOf(9512), ZKTutorialState::Complete);
    EXPECT_EQ(Running(), 0u) << "the popup is still open";
    manager.CloseAllPopups();
    TickLobby(120);
    EXPECT_EQ(Running(), 9509u);
    manager.Release();
}

// An EndTurn step of value 1 keeps the full-screen lock on while it shows;
// its skip, once offered, must be what a touch there reaches.
TEST_F(ZKTutorialScreens, TheSkipOfALockedStepIsAboveTheLock)
{
    for (const uint32_t turns : {1u, 3u})
    {
        SCOPED_TRACE(turns);
        table.Datas.clear();
        auto steps = OneStep(Done::EndTurn);
        steps.back()->CompleteValue1 = turns;
        steps.back()->OperatorData->IsShow = false;
        AddTutorial(9530, Cond::EnterField, 0, Send::Complete, std::move(steps));
        controller.Release();
        Start();
        controller.NotifyTrigger(Cond::EnterField, 0);
        Frames(60 * 6);
        ASSERT_TRUE(UI().IsSkipButtonShown());
        EXPECT_EQ(UI().IsLockerActive(), turns == 1);
        ZKUIRoot* root = ZKUIRoot::Instance();
        engine::Object* skip = UI().m_TutorialSkipBtn.Get();
        ASSERT_NE(skip, nullptr);
        const engine::Vector3 camera =
            root->UICamera() ? root->UICamera()->GetTransform().GetPosition() : engine::Vector3{};
        const engine::Vector2 at = root->UIRoot()->WorldToScreen(skip->GetTransform().GetPosition(), camera);
        const engine::ui::HitResult hit = engine::ui::HitTest(root->GetObject(), *root->UIRoot(), at);
        ASSERT_NE(hit.widget, nullptr);
        EXPECT_EQ(hit.widget->GetObject().GetName(), skip->GetName());
        controller.OnSkip();
        Frames(2);
        EXPECT_TRUE(LockerFree());
    }
}

// A swap makes the next step current; that step stops the board's effects,
// so the board never begins it. It must not hold the lock for good.
TEST_F(ZKTutorialScreens, AStepTheBoardNeverBeginsStillOffersItsSkip)
{
    std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps;
    steps.push_back(Step(Done::SwapBlock));
    steps.push_back(Step(Done::ClickOperator));
    steps.back()->IsStopIngameEffect = true;
    AddTutorial(9531, Cond::IngameStageStart, 306, Send::Complete, std::move(steps));
    progress.Reset();
    ZKIngameTutorial ingame;
    // The board's effects never end.
    const auto tick = [&](int frames) { TickIngame(ingame, frames, false); };
    ingame.OnStageStart(306, false);
    tick(3);
    ZKTutorialController* c = ZKTutorialController::Instance();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->IsCurrentStepBegun());
    ingame.OnOperation(Done::SwapBlock, 0, 0);
    tick(60);
    EXPECT_EQ(c->CurrentStepIndex(), 1);
    const float timeout = ZKTutorialMainUI::SkipTimeout;
    tick(static_cast<int>(60 * (timeout + ZKTutorialMainUI::SkipDelay + 2)));
    EXPECT_TRUE(c->IsCurrentStepBegun());
    EXPECT_TRUE(c->GetMainUI()->IsSkipButtonShown());
    c->OnSkip();
    tick(2);
    EXPECT_EQ(StateOf(9531), ZKTutorialState::Complete);
    EXPECT_TRUE(LockerFree());
}

// A later step that stops the board's effects waits while they play, and
// begins as soon as the board says they are over; the others begin at once.
TEST_F(ZKTutorialScreens, AStepThatStopsTheEffectsBeginsOnceTheBoardsEffectsAreOver)
{
    struct Case
    {
        const char* name;
        bool stopsEffects;
        bool beganWhileBusy;
    };
    const Case cases[] = {
        {"stops the effects", true, false},
        {"lets them play on", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        table.Datas.clear();
        std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps;
        steps.push_back(Step(Done::SwapBlock));
        steps.back()->IsStopIngameEffect = true;
        steps.push_back(Step(Done::ClickOperator));
        steps.back()->IsStopIngameEffect = c.stopsEffects;
        AddTutorial(9532, Cond::IngameStageStart, 307, Send::NotSend, std::move(steps));
        controller.Release();
        progress.Reset();
        ZKIngameTutorial ingame;
        const auto tick = [&](int frames, bool effectsIdle) { TickIngame(ingame, frames, effectsIdle); };
        ingame.OnStageStart(307, false);
        tick(3, false);
        ZKTutorialController* t = ZKTutorialController::Instance();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->IsCurrentStepBegun()) << "the first step shows while the board still plays";
        ingame.OnOperation(Done::SwapBlock, 0, 0);
        tick(30, false);
        ASSERT_EQ(t->CurrentStepIndex(), 1);
        EXPECT_EQ(t->IsCurrentStepBegun(), c.beganWhileBusy);
        tick(1, true);
        EXPECT_TRUE(t->IsCurrentStepBegun());
        t->OnSkip();
        tick(2, true);
        EXPECT_TRUE(LockerFree());
        ingame.Release();
    }
}
// A play that ends under a lesson (the opponent beat the player to it, a
// clock ran out) takes the lesson away: its bubble would cover the result's
// popup. It is booked as a skip books it, so it never starts over another
// stage's play, and none starts while the play is over.
TEST_F(ZKTutorialScreens, APlayThatEndsEndsItsLessonAndStartsNoOther)
{
    struct Case
    {
        const char* name;
        Send send;
        ZKTutorialState after;
    };
    const Case cases[] = {
        {"booked by the service", Send::Complete, ZKTutorialState::Complete},
        {"kept on the device", Send::NotSend, ZKTutorialState::Ing},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        table.Datas.clear();
        std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps;
        steps.push_back(Step(Done::ClickOperator));
        steps.push_back(Step(Done::ClickOperator));
        AddTutorial(9533, Cond::IngameStageStart, 308, c.send, std::move(steps));
        AddTutorial(9534, Cond::IngameStageStart, 308, Send::NotSend, OneStep(Done::ClickOperator));
        controller.Release();
        progress.Reset();
        ZKIngameTutorial ingame;
        ingame.OnStageStart(308, false);
        TickIngame(ingame, 3, true);
        ZKTutorialController* t = ZKTutorialController::Instance();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->IsCurrentStepBegun());
        ASSERT_TRUE(t->GetMainUI()->GetActive());

        ingame.SetPlayOver(true);
        EXPECT_FALSE(t->GetMainUI()->GetActive()) << "nothing of the lesson over the result";
        TickIngame(ingame, 120, true);
        EXPECT_EQ(t->CurrentTutorial(), nullptr) << "the next lesson does not start either";
        EXPECT_FALSE(ingame.IsStepRunning()) << "the result's back key is not held";
        EXPECT_FALSE(t->GetMainUI()->GetActive());
        EXPECT_TRUE(LockerFree());
        EXPECT_EQ(StateOf(9533), c.after);
        ingame.Release();
    }
}

// A home tutorial whose steps point at a piece of another room waits for
// that room: the home stays free, and it starts once the piece shows.
TEST_F(ZKTutorialScreens, ALobbyTutorialPointingAtAnotherRoomStartsWhenTheRoomShowsIt)
{
    std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps;
    steps.push_back(Step(Done::ClickButton));
    steps.push_back(Step(Done::ClickButton));
    steps.back()->IndicatorData->IsShow = true;
    steps.back()->IndicatorData->ShapeType = ZKIndicatorShapeType::Target;
    steps.back()->IndicatorData->TargetName = "RoomPiece";
    AddTutorial(9533, Cond::EnterField, 0, Send::Complete, std::move(steps));
    Start();
    controller.SetScope(Scope::Lobby);
    controller.NotifyTrigger(Cond::EnterField, 0);
    TickLobby(120);
    EXPECT_EQ(Running(), 0u) << "the room is not open";
    EXPECT_TRUE(LockerFree());
    engine::Object* room = world.CreateObject("Room");
    engine::Object* piece = world.CreateObject("Piece", room);
    piece->SetActive(false);
    ZKTutorialFocusObject::Mark(*piece, "RoomPiece");
    TickLobby(120);
    EXPECT_EQ(Running(), 0u) << "the piece is not shown";
    piece->SetActive(true);
    TickLobby(120);
    EXPECT_EQ(Running(), 9533u);
    EXPECT_TRUE(controller.IsCurrentStepBegun());
    controller.OnSkip();
    TickLobby(2);
    EXPECT_TRUE(LockerFree());
}
} // namespace
