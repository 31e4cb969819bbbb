/*
 * Implements the lobby tabs' controllers: load steps build or fetch each tab's screen, entering
 * and leaving show and hide it, and Release puts it away. The steps are lambdas that read the main
 * screen when they run, so Bind has to come before them. Screens are looked up again at each use
 * and may be absent, in which case showing and hiding do nothing. The gold flight controller also
 * polls the lobby state on update and plays a pending reward once the UI is idle. Shared hooks
 * come from the lobby services, and the optional ones are tested before the call.
 */
#include "ZKFieldContentsControllers.h"

#include "ZKAlbumSceneManager.h"
#include "ZKAlbumServices.h"
#include "ZKContentsStates.h"
#include "ZKMessageSender.h"
#include "ZKUIFieldContents_Album.h"
#include "ZKUIFieldContents_Character.h"
#include "ZKUIFieldMain.h"
#include "ZKUIMessages.h"
#include "ZKLobbyServices.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKUIFieldContents_MergeMatch.h"
#include "ZKUIFieldMain.h"

#include "engine/Log.h"
#include "engine/Object.h"

// The tab's number keeps the step names apart: a tab of value 3 adds "FieldContents3".
void ZKFieldContentsPlainController::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    // Its screen's step: one frame, as the tabs' steps take.
    list.Add("FieldContents" + std::to_string(static_cast<int32_t>(GetContentsType())), [] { return true; });
}

// Adds the plain step first, then one that prepares the album scene and wires the callbacks
// between the scene, the main screen and the lobby state.
void ZKAlbumDecoEditController::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    ZKFieldContentsPlainController::AddLoadSteps(list);
    list.Add("AlbumScene",
             [this]
             {
                 ZKUIFieldMain* main = GetFieldMain();
                 ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
                 // An existing scene is reused; a new one needs the main screen's object as its
                 // parent and is initialized once, here.
                 if (!scene && main)
                 {
                     scene = ZKAlbumSceneManager::Create(main->GetObject());
                     scene->Initialize();
                 }
                 // Without a scene the step still reports true, and the hooks below, MoveToAlbum
                 // among them, are not set by it.
                 if (!scene)
                     return true;
                 const ZKLobbyState* state = ZKLobbyServices::Get().State;
                 ZKAlbumServices& album = ZKAlbumServices::Get();
                 // The album service's own answer comes first, then the lobby state's, and 0 when
                 // neither is there.
                 const uint32_t current = album.CurrentAlbumUID ? album.CurrentAlbumUID()
                                          : state                ? state->CurrentAlbumUID()
                                                                 : 0;
                 // Play in the stars-missing notice goes to the next stage.
                 scene->SettingForField(
                     [] { ZKMessageSender::SendAndFlush(std::make_shared<ZKMoveGuideStartIngameMessage>()); }, current);
                 // The tab bar is the way out of the room: it slides aside while a sequence runs.
                 album.ShowExitButton = [main = engine::Handle<ZKUIFieldMain>(main)](bool shown)
                 {
                     if (ZKUIFieldMain* m = main.Get())
                         shown ? m->ShowFieldHomeExitBtn() : m->HideFieldHomeExitBtn();
                 };
                 album.DecoBought = [main = engine::Handle<ZKUIFieldMain>(main)]
                 {
                     if (ZKUIFieldMain* m = main.Get())
                         m->UpdateAlbumDecoGuideIcon();
                 };
                 album.IsTutorialRunning = []
                 {
                     // The state is fetched on each call, so the answer follows the current state
                     // and not the one seen while loading.
                     const ZKLobbyState* st = ZKLobbyServices::Get().State;
                     return st && st->IsTutorialStepRunning();
                 };
                 MoveToAlbum = [](uint32_t albumUID)
                 {
                     if (ZKAlbumSceneManager* shown = ZKAlbumSceneManager::Get())
                         shown->PlayMoveMakeDecoAlbumOpenDirect(albumUID);
                 };
                 return true;
             });
}

// Clears the scene but does not destroy it here. MoveToAlbum is shared rather than owned by one
// instance, so it is emptied to keep a late popup callback from using it.
void ZKAlbumDecoEditController::Release()
{
    if (ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get())
        scene->ClearForField();
    MoveToAlbum = nullptr;
}

// Narrows the HUD to stars and shows edit mode before any prompt, so the room is already set up
// when the popup opens.
void ZKAlbumDecoEditController::OnEnter(ZKFieldContentsType)
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (s.HudStarsOnly)
        s.HudStarsOnly(true);
    if (ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get())
        scene->ShowEditMode();
    const ZKLobbyState* state = s.State;
    if (!state || !state->CanBuyLatestAlbumDeco())
        return;
    const uint32_t latest = state->LatestOpenAlbumUID();
    // Only a different, existing album is worth a move: with current 4 and latest 6 the prompt
    // opens and closing it passes on 6; with latest 6 and current 6 nothing opens.
    if (latest == 0 || latest == state->CurrentAlbumUID())
        return;
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::DecoMovePrompt;
    call.OnClosed = [latest]
    {
        // Tested when the popup closes, because Release may have emptied it in the meantime.
        if (MoveToAlbum)
            MoveToAlbum(latest);
    };
    // A missing popup service and a refused open end the same way: a log line, and the player
    // stays in the current album.
    if (!s.Popups || !s.Popups->Open(call))
        engine::Log::Info("Lobby: the move to the newest album is not offered (no prompt)");
}

// Undoes OnEnter, edit mode first and then the HUD, before the tutorial message goes out, so a
// lesson it starts finds the room already closed.
void ZKAlbumDecoEditController::OnLeave(ZKFieldContentsType)
{
    if (ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get())
        scene->HideEditMode();
    if (ZKLobbyServices::Get().HudStarsOnly)
        ZKLobbyServices::Get().HudStarsOnly(false);
    // The room's lessons that wait for the player to leave it start now.
    auto exit = std::make_shared<ZKStartUITutorialMessage>();
    exit->Trigger = ZKTutorialStartConditionType::AlbumExitTutorial;
    ZKMessageSender::SendAndFlush(exit);
}

// Runs from Bind, before the load step has made the view, so a reward message can arrive while
// there is no view yet.
bool ZKFieldContentsCharacterController::OnInitialize()
{
    RegistReceiver(static_cast<int32_t>(ZKMessageKind::UpdateUIAllByReward));
    return true;
}

// Ends the registration made in OnInitialize, then destroys the view before dropping the handle,
// which is the only way this controller reaches it.
void ZKFieldContentsCharacterController::Release()
{
    UnregistReceiver(static_cast<int32_t>(ZKMessageKind::UpdateUIAllByReward));
    if (ZKUIFieldContents_Character* view = m_view.Get())
        view->Destroy();
    m_view.Reset();
}

// A reward can change what the guide icons should show, so they are refreshed even while the tab
// is hidden.
void ZKFieldContentsCharacterController::OnMessageProc(const ZKUIMessage& message)
{
    if (static_cast<ZKMessageKind>(message.GetId()) != ZKMessageKind::UpdateUIAllByReward)
        return;
    if (ZKUIFieldContents_Character* view = m_view.Get())
        view->UpdateGuideIconAll();
}

void ZKFieldContentsCharacterController::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    ZKFieldContentsPlainController::AddLoadSteps(list);
    // One class serves several tabs, so the step name carries the tab's number.
    list.Add("CharacterTab" + std::to_string(static_cast<int32_t>(GetContentsType())),
             [this]
             {
                 ZKUIFieldMain* main = GetFieldMain();
                 engine::Object* parent = main ? main->GetFieldContentsParent(GetContentsType()) : nullptr;
                 // Without a parent no view is made, and the handle stays empty for OnEnter,
                 // OnLeave and the message handler.
                 if (!parent)
                     return true;
                 const ZKFieldContentsType kind = GetContentsType();
                 // Guitar and Accessory map to their own item types; every other tab kind shows
                 // costumes.
                 const ZKItemType type = kind == ZKFieldContentsType::Guitar      ? ZKItemType::Guitar
                                         : kind == ZKFieldContentsType::Accessory ? ZKItemType::Accessory
                                                                                  : ZKItemType::Costume;
                 ZKUIFieldContents_Character* view = ZKUIFieldContents_Character::Create(*parent);
                 view->Initialize(type);
                 // Made hidden, because loading happens before the tab is entered; OnEnter shows
                 // it.
                 view->Hide(true);
                 m_view = view;
                 return true;
             });
}

ZKUIFieldContents_Character* ZKFieldContentsCharacterController::GetView() const
{
    return m_view.Get();
}

void ZKFieldContentsCharacterController::OnEnter(ZKFieldContentsType)
{
    if (ZKUIFieldContents_Character* view = m_view.Get())
        view->Show();
}

void ZKFieldContentsCharacterController::OnLeave(ZKFieldContentsType)
{
    if (ZKUIFieldContents_Character* view = m_view.Get())
        view->Hide(false);
}

// Works as the character tab's step does, but with a fixed name, and without hiding the new view
// itself.
void ZKFieldContentsAlbumController::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    ZKFieldContentsPlainController::AddLoadSteps(list);
    list.Add("AlbumTab",
             [this]
             {
                 ZKUIFieldMain* main = GetFieldMain();
                 engine::Object* parent = main ? main->GetFieldContentsParent(GetContentsType()) : nullptr;
                 if (!parent)
                     return true;
                 ZKUIFieldContents_Album* view = ZKUIFieldContents_Album::Create(*parent);
                 view->Initialize();
                 m_view = view;
                 return true;
             });
}

// Destroys the view before the handle is cleared; afterwards OnEnter and OnLeave do nothing until
// a load step makes another.
void ZKFieldContentsAlbumController::Release()
{
    if (ZKUIFieldContents_Album* view = m_view.Get())
        view->Destroy();
    m_view.Reset();
}

void ZKFieldContentsAlbumController::OnEnter(ZKFieldContentsType)
{
    if (ZKUIFieldContents_Album* view = m_view.Get())
        view->Show();
}

void ZKFieldContentsAlbumController::OnLeave(ZKFieldContentsType)
{
    if (ZKUIFieldContents_Album* view = m_view.Get())
        view->Hide();
}

// Starts at most one flight at a time. The pending entry is consumed as the flight starts, so the
// same reward is not flown again on the next update.
void ZKFieldContentsGoldFlightController::OnUpdate(float)
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    if (!s.State || !s.State->IsUIIdle() || m_playing)
        return;
    ZKPendingRewardEntry* pending = s.State->PendingReward();
    if (!pending || !pending->HasAny())
        return;
    // Set before FlyGoods, because done may be called at once; setting it afterwards would leave
    // the flag on and block later rewards.
    m_playing = true;
    // The gold and the bundle are taken out before Reset, since pending points at the state's own
    // entry. With 300 gold waiting, 300 is kept here, the entry is cleared, and 300 flies.
    const int32_t gold = pending->RewardGold;
    ZKRewardResultPtr reward = pending->RewardBundle;
    pending->Reset();
    // The flight may finish after this controller is gone. The weak pointer to the alive flag is
    // checked first, so the captured this is touched only while the controller lives.
    auto done = [this, alive = std::weak_ptr<bool>(m_alive)]
    {
        if (const auto live = alive.lock(); live && *live)
            m_playing = false;
    };
    if (s.FlyGoods)
        s.FlyGoods(GoldFlightStart(), gold, 0, 0, done);
    else
        done();
    // A level tab flies the cleared level's reward to its tickets.
    if (ZKUIFieldContents_ModeLevels* levels = LevelScreen())
        levels->PlayDirectAll(levels->IsThemeCleared(), levels->BestClearLevel(), std::move(reward));
}

// Starts at the best cleared level's place on the level screen, or at the origin for a tab without
// one.
engine::Vector3 ZKFieldContentsGoldFlightController::GoldFlightStart() const
{
    const ZKUIFieldContents_ModeLevels* levels = LevelScreen();
    return levels ? levels->GetWorldPosByThemeFieldLevel(levels->BestClearLevel()) : engine::Vector3{};
}

// The gold leaves from the enter button; with no screen or no button it starts at the origin.
engine::Vector3 ZKFieldContentsMergeMatchController::GoldFlightStart() const
{
    const ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Get();
    const engine::Object* button = view ? view->m_EnterBtn.Get() : nullptr;
    return button ? button->GetTransform().GetPosition() : engine::Vector3{};
}

void ZKFieldContentsGoldFlightController::LogMissingScreen(ZKFieldContentsType kind)
{
    engine::Log::Warning("Lobby: no screen template for tab " + std::to_string(static_cast<int32_t>(kind)) +
                         "; the tab shows nothing");
}

// Passes the trigger on with a second argument of 0, and does nothing while the hook is unset.
void ZKFieldContentsGoldFlightController::SendTutorialTrigger(int32_t trigger)
{
    if (const auto& send = ZKLobbyServices::Get().TutorialTrigger)
        send(trigger, 0);
}

void ZKFieldContentsGoldFlightController::PutAwayTutorial(int32_t trigger)
{
    if (const auto& putAway = ZKLobbyServices::Get().PutAwayTutorial)
        putAway(trigger);
}

// Adds its own step without the plain one. The view is not kept here; the other methods reach it
// through its Get.
void ZKFieldContentsMergeMatchController::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    list.Add("FieldMergeMatch",
             [this]
             {
                 ZKUIFieldMain* main = GetFieldMain();
                 // With no main screen the parent passed is null; a null view is logged and the
                 // step still reports true.
                 ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Create(
                     main ? main->GetFieldContentsParent(ZKFieldContentsType::MergeMatch) : nullptr);
                 if (!view)
                     engine::Log::Warning("Lobby: no Merge Match screen template; the tab shows nothing");
                 else
                     view->Initialize();
                 return true;
             });
}

void ZKFieldContentsMergeMatchController::OnEnter(ZKFieldContentsType)
{
    if (ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Get())
        view->Show();
}

namespace
{
// The places a result gained show on the first visit after it only, and a
// visited mode is no longer new.
void ForgetRankedVisit(const std::function<void()>& forgetRankBeforeResult, ZKLobbyOpenKind kind)
{
    if (forgetRankBeforeResult)
        forgetRankBeforeResult();
    if (ZKLobbyState* state = ZKLobbyServices::Get().State)
        state->ClearNewOpen(kind);
}
} // namespace

// The rank and new-mark cleanup does not depend on the screen, so it runs even when there is no
// view to hide.
void ZKFieldContentsMergeMatchController::OnLeave(ZKFieldContentsType)
{
    ForgetRankedVisit(ForgetRankBeforeResult, ZKLobbyOpenKind::MergeMatch);
    if (ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Get())
        view->Hide(false);
}

// Clears the PvP rank and new marks first, then lets the mode tab base do the common leaving work.
void ZKFieldContentsPvpController::OnLeave(ZKFieldContentsType next)
{
    ForgetRankedVisit(ZKUIFieldContents_Pvp::Hooks().ForgetRankBeforeResult, ZKLobbyOpenKind::Pvp);
    ZKFieldContentsModeTabController::OnLeave(next);
}

// Unlike the character and album tabs, which destroy their views, this one does not clear or
// destroy anything.
void ZKFieldContentsMergeMatchController::Release()
{
    // The screen is kept for the next visit, hidden.
    if (ZKUIFieldContents_MergeMatch* view = ZKUIFieldContents_MergeMatch::Get())
        view->Hide(true);
}
