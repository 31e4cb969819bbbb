/*
 * Runs one visit to the lobby from setup to teardown. OnSetArgument builds the main logic and the
 * tutorial controller and registers for messages; the registered load steps end with
 * RunFirstContents. After that OnStartedUpdate ticks both objects along with the album feed's
 * countdown, and OnMessageProc turns messages into calls on them. OnRelease undoes the setup, and
 * a null m_main marks a visit that is not set up or is already over.
 */
#include "ZKLobbySceneFramework.h"

#include "ZKAddressableAssetManager.h"
#include "ZKAppEnvironment.h"
#include "ZKContentsStates.h"
#include "ZKFieldMainLogic.h"
#include "ZKUIFieldMain.h"
#include "ZKFieldSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKInputLocker.h"
#include "ZKLobbyPopups.h"
#include "ZKLobbyServices.h"
#include "ZKPopupOpener.h"
#include "ZKSceneFrameworkBaseManager.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKTutorialController.h"
#include "ZKUIMessages.h"
#include "ZKUIGlobalTextureLight.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIRoot.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace
{
using K = ZKMessageKind;
// OnSetArgument registers and OnRelease unregisters from this one list, so the two cannot drift
// apart.
constexpr K kMessages[] = {K::SelectFieldContents, K::StartUITutorial, K::MoveGuideStartIngame, K::ForceShowSNSUI};
} // namespace

ZKLobbySceneFramework::ZKLobbySceneFramework()
{
    // The clock belongs to the world and not to the scene, so a scale set earlier would still
    // apply here.
    if (engine::World* world = engine::World::Current())
        world->GetClock().SetTimeScale(1.0f);
}

ZKLobbySceneFramework::~ZKLobbySceneFramework()
{
    // Inside a destructor the call resolves to this class's own override. If OnRelease ran before,
    // the pointers are null and the wait flag is false, so those steps do nothing the second time.
    OnRelease();
}

void ZKLobbySceneFramework::OnSetArgument(const ZKSceneChangeArgs* argument)
{
    ZKLobbyServices& services = ZKLobbyServices::Get();
    if (services.LeaveRoom)
        services.LeaveRoom();
    SetSceneNames(std::string(ZKSceneNames::InField), {});
    // The cast gives null for a missing argument or one of another type; the visit then keeps its
    // defaults, no return from a stage and the Home tab.
    if (const auto* field = dynamic_cast<const ZKFieldSceneArgs*>(argument))
    {
        m_fromStage = field->ReturnFromPlay;
        m_firstTab = field->StartTab;
    }
    ZKPopupOpener::CloseAllPopups();
    m_main = std::make_unique<ZKFieldMainLogic>();
    m_main->Init();
    m_tutorial = std::make_unique<ZKTutorialController>();
    const ZKUIRoot* root = ZKUIRoot::Instance();
    m_tutorial->Init(root ? root->TutorialParent() : nullptr);
    m_tutorial->SetScope(ZKTutorialController::Scope::Lobby);
    // Registration waits until both objects exist, since OnMessageProc drops what arrives while
    // m_main is null.
    for (K kind : kMessages)
        RegistReceiver(static_cast<int32_t>(kind));
    if (services.UpdateDailyContents)
        services.UpdateDailyContents();
    // Purchases and spends from here on belong to the lobby, not the last stage.
    if (const auto& setPlace = ZKIngameSceneParts::Get().SetPlayPlace)
        setPlace(ZKPlayPlace::Lobby, 0);
    ZKUIGoodsInfo::UpdateEventUI();
}

void ZKLobbySceneFramework::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    if (m_main)
        m_main->AddLoadSteps(list);
    // Added after the main logic's own steps, so it follows them in the list. The lambda holds
    // this, so the scene must outlive the list.
    list.Add("FieldFirstContents",
             [this]
             {
                 RunFirstContents();
                 return true;
             });
}

void ZKLobbySceneFramework::RunFirstContents()
{
    if (!m_main)
        return;
    // The main logic hears that the field is ready before any tab is selected on it.
    m_main->OnFieldReady();
    // An asked tab wins: the return skips the check below, and a pending reward is left as it was.
    if (m_firstTab != ZKFieldContentsType::Home)
    {
        m_main->SelectContents(m_firstTab);
        return;
    }
    ZKLobbyServices& s = ZKLobbyServices::Get();
    // Right after the second level the decoration tab opens instead of the
    // flight home.
    if (s.State && s.State->BestClearLevel() == 2)
        if (ZKPendingRewardEntry* pending = s.State->PendingReward(); pending && pending->HasAny())
        {
            // The reward is emptied before the counters are synced: no flight will add it to them,
            // so they jump to the saved values at once.
            pending->Reset();
            if (s.SyncHud)
                s.SyncHud();
            m_main->SelectContents(ZKFieldContentsType::Deco);
        }
}

engine::Routine ZKLobbySceneFramework::OnStartRoutine()
{
    SetLoaded(true);
    // The shine over the lobby's pictures sweeps again from a fresh wait.
    if (ZKUIGlobalTextureLight* light = ZKUIGlobalTextureLight::Get())
        light->StopAndPlay();
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};
    // Back from a play the home comes up out of the fade, as every scene does.
    if (m_fromStage)
        PlayStartFade();
}

void ZKLobbySceneFramework::OnStartedUpdate()
{
    // Nothing below ticks during loading, so the album feed's countdown also stands still.
    const auto* manager = GetManager();
    if (manager && manager->IsLoading())
        return;
    const engine::World* world = engine::World::Current();
    // Without a world the delta is 0 and timers do not advance.
    const float delta = world ? static_cast<float>(world->GetClock().GetDeltaTime()) : 0.0f;
    if (m_main)
        m_main->OnUpdate(delta);
    UpdateAlbumFeed(delta);
    if (m_tutorial)
    {
        const ZKLobbyState* state = ZKLobbyServices::Get().State;
        // With no lobby state to ask, the screen counts as free.
        m_tutorial->TickOnFreeScreen(!state || state->IsUIIdle());
    }
    if (auto* downloads = ZKAddressableAssetManager::Instance())
        downloads->UpdateSaveStage();
}

void ZKLobbySceneFramework::ShowAlbumFeed()
{
    // Only the first request takes the lock. A second one 0.3 seconds later just restarts the 0.5
    // seconds, so the feed opens 0.8 seconds after the first, and the single unlock still matches
    // the single lock.
    if (!IsAlbumFeedWaiting())
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->DirectLock(AlbumFeedLockKey);
    m_albumFeedWaiting = true;
    m_albumFeedLeft = AlbumFeedDelaySeconds;
}

void ZKLobbySceneFramework::UpdateAlbumFeed(float deltaSeconds)
{
    if (!IsAlbumFeedWaiting())
        return;
    // With frames of 0.2 seconds the 0.5 falls to 0.3, 0.1 and then below 0, so the feed opens on
    // the third frame.
    m_albumFeedLeft -= deltaSeconds;
    if (m_albumFeedLeft > 0)
        return;
    // Input is released before the popup is tried, so a feed that fails to open does not leave the
    // lobby locked.
    EndAlbumFeedWait();
    if (ZKUIFieldMain* main = ZKUIFieldMain::Get())
        main->SetActiveHomeExitBtn(true);
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::SNS;
    call.Flag = true;
    if (ZKILobbyPopups* popups = ZKLobbyServices::Get().Popups; !popups || !popups->Open(call))
        engine::Log::Info("Lobby: the album's feed could not open");
}

void ZKLobbySceneFramework::EndAlbumFeedWait()
{
    // Both the countdown and OnRelease end up here; the flag makes sure one wait unlocks only
    // once.
    if (!IsAlbumFeedWaiting())
        return;
    m_albumFeedWaiting = false;
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectUnLock(AlbumFeedLockKey);
}

void ZKLobbySceneFramework::OnRelease()
{
    // A visit that ends while the feed waits leaves no input locked.
    EndAlbumFeedWait();
    for (K kind : kMessages)
        UnregistReceiver(static_cast<int32_t>(kind));
    // Release runs while m_main still points at the object, so calls that reach it through
    // GetMainLogic meanwhile still find it.
    if (m_main)
        m_main->Release();
    m_main.reset();
    if (m_tutorial)
        m_tutorial->Release();
    m_tutorial.reset();
}

void ZKLobbySceneFramework::OnMessageProc(const ZKUIMessage& message)
{
    if (!m_main)
        return;
    switch (static_cast<K>(message.GetId()))
    {
    case K::SelectFieldContents:
        // A message with this id but another type gives null and is ignored.
        if (const auto* select = dynamic_cast<const ZKSelectFieldContentsMessage*>(&message))
            m_main->SelectContents(select->Contents);
        break;
    case K::ForceShowSNSUI:
        // Home is selected first, so the feed's wait runs with that tab already chosen.
        m_main->SelectContents(ZKFieldContentsType::Home);
        ShowAlbumFeed();
        break;
    case K::StartUITutorial:
        if (const auto* start = dynamic_cast<const ZKStartUITutorialMessage*>(&message); start && m_tutorial)
            m_tutorial->NotifyTrigger(start->Trigger, start->Values[0], start->Values[1], start->Values[2],
                                      start->Values[3]);
        break;
    case K::MoveGuideStartIngame:
        ZKPopupOpener::ClosePopup(ZKPopupType::Mission);
        m_main->StartNextStage();
        break;
    default: break;
    }
}

void ZKLobbySceneFramework::OnDraw(engine::DrawList& list)
{
    const float w = static_cast<float>(ZKAppEnvironment::GetReferenceWidth());
    const float h = static_cast<float>(ZKAppEnvironment::GetReferenceHeight());
    list.SetClearColor({250, 214, 165, 255});
    // The two gradients meet at 62% of the height: at 1000 units the upper one covers 0 to 620 and
    // the lower one 620 to 1000.
    list.VerticalGradient({0, 0, w, h * 0.62f}, {170, 220, 250, 255}, {250, 230, 200, 255});
    list.VerticalGradient({0, h * 0.62f, w, h * 0.38f}, {236, 196, 150, 255}, {200, 150, 110, 255});
    // She stands in the album room over this backdrop, drawn by the room.
}
