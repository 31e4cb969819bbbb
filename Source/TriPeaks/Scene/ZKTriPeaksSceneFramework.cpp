/*
 * Runs one visit to the card game from scene argument to release. OnSetArgument stores the start
 * info and creates the system, the load functions build the sound, screen, tutorial and outside
 * link around it, and OnStartRoutine starts the play. From then on OnStartedUpdate ticks the
 * system, while the system's requests to end or restart wait in m_afterTick until that tick is
 * over. Messages can also restart or end the play directly. OnRelease takes everything down in an
 * order that respects the bare pointers between the parts.
 */
#include "ZKTriPeaksSceneFramework.h"

#include "ZKAppEnvironment.h"
#include "ZKIngameSceneParts.h"
#include "ZKInputHelper.h"
#include "ZKInventoryState.h"
#include "ZKItemData.h"
#include "ZKMusicPlaylist.h"
#include "ZKPopupOpener.h"
#include "ZKRenderPorts.h"
#include "ZKResourceCache.h"
#include "ZKRewardAdsLogic.h"
#include "ZKSceneFrameworkBaseManager.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTriPeaksIngameSystem.h"
#include "ZKTriPeaksSceneOutside.h"
#include "ZKTriPeaksSceneParam.h"
#include "ZKTutorialController.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUILoading.h"
#include "ZKUIRoot.h"
#include "ZKUITPSIngameMain.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace
{
using K = ZKMessageKind;
// The order the scene registers its receivers in.
constexpr K kMessages[] = {K::EndStage, K::StartStageImmediateTripeaks, K::GoldShopBuySuccess, K::SkipTutorial,
                           K::TutorialSequence};
constexpr std::string_view kWaitLockKey = "WaitinLoadingEndGoToField";

// The clock belongs to the world and not to the scene, so a scale set here outlasts the scene
// unless it is put back.
void SetTimeScale(float scale)
{
    if (engine::World* world = engine::World::Current())
        world->GetClock().SetTimeScale(scale);
}

float FrameSeconds()
{
    const engine::World* world = engine::World::Current();
    return world ? static_cast<float>(world->GetClock().GetDeltaTime()) : 0.0f;
}
} // namespace

// Repeated calls with the same value do nothing, so OnRelease can always ask for the unlock
// without sending one that has no matching lock.
void ZKTriPeaksSceneFramework::LockWhileWaiting(bool lock)
{
    if (lock == m_waitLocked)
        return;
    m_waitLocked = lock;
    if (const auto& locker = ZKIngameSceneParts::Get().DirectLock)
        locker(kWaitLockKey, lock);
}

// Constructor and destructor are defined here because the unique_ptr members need complete types,
// which the header only forward-declares.
ZKTriPeaksSceneFramework::ZKTriPeaksSceneFramework() = default;

ZKTriPeaksSceneFramework::~ZKTriPeaksSceneFramework()
{
    // A second release is harmless: the first one leaves the pointers null and the flags false,
    // and each step checks them.
    OnRelease();
}

void ZKTriPeaksSceneFramework::OnSetArgument(const ZKSceneChangeArgs* argument)
{
    SetSceneNames(std::string(ZKSceneNames::InGameTriPeaks), {});
    // A null argument or one of another type leaves the start info as it was; the rest of the
    // setup still runs.
    if (const auto* param = dynamic_cast<const ZKTriPeaksSceneParam*>(argument))
    {
        m_startInfo = param->StartInfo;
        m_backgroundFade = param->BackgroundFade;
    }
    // The system has to exist before the load functions run, as the TriPeaksSystem step uses it
    // without a check.
    m_system = std::make_unique<ZKTriPeaksIngameSystem>();
    RegisterMessages(true);
    // An advert asked for during the play finds one loaded.
    ZKRewardAdsLogic::PreloadRewardAd();
    // A restart of the app brings the player back to this card level.
    if (const auto& setPlace = ZKIngameSceneParts::Get().SetPlayPlace)
        setPlace(ZKPlayPlace::TriPeaksStage, m_startInfo.level);
    ZKUIGoodsInfo::UpdateEventUI();
}

void ZKTriPeaksSceneFramework::RegisterMessages(bool on)
{
    // Keeps registering and unregistering paired, however often either is asked for.
    if (on == m_registered)
        return;
    for (K kind : kMessages)
        if (on)
            RegistReceiver(static_cast<int32_t>(kind));
        else
            UnregistReceiver(static_cast<int32_t>(kind));
    m_registered = on;
}

// The order of these steps matters: the screen takes the sound as its port, and the system step
// uses the screen and the tutorial built before it.
void ZKTriPeaksSceneFramework::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    list.Add("TriPeaksSound",
             [this]
             {
                 m_sound = ZKIngameSceneParts::StartSound("TriPeaks");
                 return true;
             });
    list.Add("TriPeaksMainUI",
             [this]
             {
                 const ZKUIRoot* root = ZKUIRoot::Instance();
                 m_mainUI = std::make_unique<ZKUITPSIngameMain>();
                 m_mainUI->Create(root ? root->IngameParent() : nullptr);
                 m_mainUI->Show(true);
                 m_mainUI->SetSoundPort(dynamic_cast<ZKIRenderSoundPort*>(m_sound.get()));
                 m_mainUI->Initialize({nullptr, [this] { OpenPause(); }, [this] { ExitPlay(); },
                                       [this] { RepeatTutorial(); }},
                                      {[this](int32_t cell)
                                       {
                                           // The card callbacks check m_system because OnRelease
                                           // drops the system while the screen still exists.
                                           if (m_system)
                                               m_system->GetSender().SelectBoardCard(cell);
                                       },
                                       [this]
                                       {
                                           if (m_system)
                                               m_system->GetSender().SelectSlotCard();
                                       },
                                       [this](ZKTriPeaksConsumeKind kind)
                                       {
                                           if (!m_system)
                                               return;
                                           // The button knows a kind but the sender wants an item
                                           // UID, so the play's item list is searched for it.
                                           ZKTriPeaksIngameInfoData& info = m_system->GetInfo();
                                           for (int32_t i = 0; i < info.GetConsumeItemCount(); ++i)
                                               if (info.GetConsumeItem(i)->GetKind() == kind)
                                                   m_system->GetSender().SelectConsumeItem(
                                                       info.GetConsumeItem(i)->GetItemUID());
                                       }});
                 return true;
             });
    list.Add("TriPeaksTutorial",
             [this]
             {
                 const ZKUIRoot* root = ZKUIRoot::Instance();
                 m_tutorial = std::make_unique<ZKTutorialController>();
                 m_tutorial->Init(root ? root->TutorialParent() : nullptr);
                 m_tutorial->SetScope(ZKTutorialController::Scope::TriPeaks);
                 return true;
             });
    list.Add("TriPeaksSystem",
             [this]
             {
                 ZKTriPeaksSceneOutside::Scene scene;
                 // The play asks for its end and restart inside its own tick.
                 scene.End = [this](bool cleared) { m_afterTick = [this, cleared] { ReturnToField(cleared); }; };
                 scene.Restart = [this](std::unique_ptr<ZKTriPeaksStageStartInfo> start)
                 {
                     if (!start)
                         return;
                     // std::function needs a copyable closure, which a captured unique_ptr would
                     // prevent, so the start info is copied into a shared_ptr.
                     auto again = std::make_shared<ZKTriPeaksStageStartInfo>(*start);
                     m_afterTick = [this, again]
                     {
                         // Going through OnMessageProc gives this restart the same path as one
                         // that arrives as a message, including the restart count.
                         ZKStartStageImmediateTripeaksMessage message;
                         message.StartInfo = *again;
                         OnMessageProc(message);
                     };
                 };
                 scene.Gold = [this] { return m_system ? m_system->GetBoard().GetGold() : 0; };
                 scene.InventoryCount = [](uint32_t uid)
                 {
                     // No source, no inventory and an item the player does not own all count as 0.
                     ZKInventoryState* inventory = s_inventory ? s_inventory() : nullptr;
                     const ZKInventoryItem* item = inventory ? inventory->FindItemByUID(uid) : nullptr;
                     return item ? item->GetCount() : 0;
                 };
                 m_outside = std::make_unique<ZKTriPeaksSceneOutside>(std::move(scene));
                 m_outside->SetTutorial(m_tutorial.get());
                 m_mainUI->SetLayout(&m_system->GetLayout());
                 // The system receives bare pointers to the screen and the outside link, so both
                 // must outlive it; OnRelease therefore resets the system first.
                 m_system->Initialize(m_mainUI.get(), m_outside.get(), ZKTriPeaksTables{},
                                      s_inventory ? s_inventory() : nullptr);
                 // The stage is laid out during loading, but the game itself begins later, in
                 // StartPlay.
                 SetupStage(m_startInfo);
                 return true;
             });
    list.Add("TriPeaksReady",
             [this]
             {
                 m_restartCount = 0;
                 SetTimeScale(1.0f);
                 if (m_system)
                     m_system->EnableTutorialTick();
                 return true;
             });
    list.Add("TriPeaksMusic",
             []
             {
                 ZKMusicPlaylist::Start();
                 return true;
             });
}

engine::Routine ZKTriPeaksSceneFramework::OnStartRoutine()
{
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->AddLast(this);
    // OnStartedUpdate returns early until this is set, so the play gets no tick before loading has
    // finished.
    SetLoaded(true);
    StartPlay();
    // The fade waits for the end of the frame in which the play was started.
    co_await engine::EndOfFrame{};
    if (m_backgroundFade)
        PlayStartFade();
}

void ZKTriPeaksSceneFramework::SetupStage(const ZKTriPeaksStageStartInfo& startInfo)
{
    // A restart comes through here too, so a time scale changed during the previous play does not
    // carry over.
    SetTimeScale(1.0f);
    if (m_system && !m_system->SetupStage(startInfo))
        engine::Log::Error("TriPeaks: stage " + std::to_string(startInfo.stageUID) + " cannot start");
}

void ZKTriPeaksSceneFramework::StartPlay()
{
    ZKPopupOpener::CloseAllPopups();
    if (m_system)
        m_system->StartGame();
}

// True only when no tutorial step runs and the system exists and is idle. Callers rely on this:
// after a true result they use m_system without checking it again.
bool ZKTriPeaksSceneFramework::IsFree() const
{
    const bool stepRunning = m_tutorial && m_tutorial->IsStepRunning();
    return !stepRunning && m_system && m_system->IsIdle();
}

void ZKTriPeaksSceneFramework::OnStartedUpdate()
{
    // Once the scene is leaving, neither the play nor the screen is ticked and no waiting action
    // is run.
    if (!IsLoaded() || m_leaving)
        return;
    // The pause menu stops only the play's tick; the screen below still updates and a waiting
    // action still runs.
    if (m_system && !ZKPopupOpener::IsPopupShown(ZKPopupType::IngamePause))
    {
        m_system->Update();
        // A save's notice never lands in the middle of a move or a tutorial step.
        if (const auto& notices = ZKIngameSceneParts::Get().ShowSaveNotices; notices && IsFree())
            notices();
    }
    if (m_mainUI)
        m_mainUI->Update(FrameSeconds());
    // This must stay last, since the action may release the scene. The exchange moves it into a
    // local first, so clearing m_afterTick during the release does not destroy the function being
    // run, and a request made by the action itself is kept for the next update. If one tick asks
    // for both an end and a restart, the later request replaces the earlier.
    if (auto after = std::exchange(m_afterTick, nullptr))
        after();
}

void ZKTriPeaksSceneFramework::OnDraw(engine::DrawList& list)
{
    list.SetClearColor({28, 107, 69, 255});
}

void ZKTriPeaksSceneFramework::OnMessageProc(const ZKUIMessage& message)
{
    switch (static_cast<K>(message.GetId()))
    {
    case K::EndStage:
        if (const auto* end = dynamic_cast<const ZKEndStageUIMessage*>(&message))
        {
            // With WaitForLoading the return is handed to a routine that waits for the loading
            // screen to go; otherwise the scene leaves at once.
            if (end->WaitForLoading)
                StartRoutine(ReturnAfterLoading(end->IsWin));
            else
                ReturnToField(end->IsWin);
        }
        return;
    case K::StartStageImmediateTripeaks:
        if (const auto* again = dynamic_cast<const ZKStartStageImmediateTripeaksMessage*>(&message))
        {
            // Stored before the setup so that GetStartInfo answers for the stage now being played.
            m_startInfo = again->StartInfo;
            SetupStage(m_startInfo);
            // Restarts one to four only raise the count; the fifth brings it to 5, sets it back to
            // 0 and cleans up, so the tenth cleans again. The cleanup falls between the new
            // stage's setup and its start.
            if (++m_restartCount >= RestartsPerCleanup)
            {
                m_restartCount = 0;
                ZKResourceCache::PurgeExpired();
                ZKResourceLoaderRegistry::ReleaseAll();
            }
            StartPlay();
        }
        return;
    case K::GoldShopBuySuccess:
        if (const auto* bought = dynamic_cast<const ZKGoldShopBuySuccessMessage*>(&message);
            bought && bought->Reward && bought->Reward->ItemList && m_system)
            ApplyBoughtConsumeItems(*bought->Reward->ItemList);
        return;
    case K::SkipTutorial:
        // Nothing of the card game's play is undone by a skip.
        return;
    case K::TutorialSequence:
        if (const auto* step = dynamic_cast<const ZKTutorialSequenceMessage*>(&message); step && m_system)
            m_system->SetTutorialFocusGroup(step->ID, step->Value, step->Flag);
        return;
    default:
        return;
    }
}

// Sends the play the counts the inventory holds now, not the amounts granted: a grant of 3 while
// the inventory shows 5 sends 5. Grants that are not consumables are passed over, and when none
// remain the system is not called.
void ZKTriPeaksSceneFramework::ApplyBoughtConsumeItems(const std::vector<ZKItemGrant>& granted)
{
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    ZKInventoryState* inventory = s_inventory ? s_inventory() : nullptr;
    if (!m_system || !items)
        return;
    std::vector<std::pair<uint32_t, int32_t>> held;
    for (const ZKItemGrant& grant : granted)
        if (const ZKItemData* item = items->GetItemByUID(grant.ItemUID); item && item->itemType() == ZKItemType::Consume)
        {
            const ZKInventoryItem* owned = inventory ? inventory->FindItemByUID(grant.ItemUID) : nullptr;
            // An item missing from the inventory is sent as 0 and not left out.
            held.emplace_back(grant.ItemUID, owned ? owned->GetCount() : 0);
        }
    if (!held.empty())
        m_system->ApplyConsumeItemCounts(held);
}

bool ZKTriPeaksSceneFramework::OnInputEvent(ZKInputEventType event)
{
    // m_tutorial is created by a load function, so the back key does nothing before that step. The
    // result is true for every event, whether or not the menu opens.
    if (event == ZKInputEventType::Escape && m_tutorial)
        OpenPause();
    return true;
}

void ZKTriPeaksSceneFramework::OpenPause()
{
    if (!IsFree())
        return;
    m_system->OpenPauseMenu([this] {
        // Checked again because the menu calls this later, when the system may already be gone.
        if (m_system)
            m_system->GiveUp();
    });
}

void ZKTriPeaksSceneFramework::ExitPlay()
{
    if (IsFree())
        m_system->EndByExit();
}

void ZKTriPeaksSceneFramework::RepeatTutorial()
{
    if (IsFree() && m_tutorial)
        m_tutorial->NotifyTrigger(ZKTutorialStartConditionType::IngameTriPeaksRepeatTutorial, 0, 0, 0, 0);
}

void ZKTriPeaksSceneFramework::ReturnToField(bool cleared)
{
    // A second end, such as a message arriving after the play's own request, is ignored while the
    // first change is under way.
    if (m_leaving)
        return;
    if (ZKUILoading* loading = ZKUILoading::Get())
        loading->SetLoadingType(ZKLoadingType::SingleToField);
    auto args = std::make_shared<ZKFieldSceneArgs>();
    args->ReturnFromPlay = true;
    args->IsMyWin = cleared;
    args->StartTab = ZKFieldContentsType::TriPeaks;
    // The change may release this scene before it returns: nothing of it is
    // touched afterwards.
    m_leaving = true;
    // When the change is turned down the scene stays, so clearing the flag lets it tick again and
    // try to leave later.
    if (!NextScene(ZKSceneType::InField, args, false, ZKLoadingShowType::All))
        m_leaving = false;
}

engine::Routine ZKTriPeaksSceneFramework::ReturnAfterLoading(bool cleared)
{
    LockWhileWaiting(true);
    // A missing loading screen counts as finished. Two more frames pass after it closes before the
    // scene moves on.
    while (ZKUILoading::Get() && ZKUILoading::Get()->IsActive())
        co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The unlock comes before the return because ReturnToField may release this scene.
    LockWhileWaiting(false);
    ReturnToField(cleared);
}

void ZKTriPeaksSceneFramework::OnRelease()
{
    // A wait cut short by the release leaves no lock behind.
    LockWhileWaiting(false);
    // The input helper was given this object's address in OnStartRoutine, so it has to be taken
    // back before the object goes.
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->Remove(this);
    SetTimeScale(1.0f);
    RegisterMessages(false);
    // An end or restart still waiting is dropped, as the parts it would use are about to go.
    m_afterTick = nullptr;
    // The system goes before the tutorial, the outside link and the screen, because it was set up
    // with pointers that lead to them.
    if (m_system)
        m_system->Release();
    m_system.reset();
    if (m_tutorial)
        m_tutorial->Release();
    m_tutorial.reset();
    m_outside.reset();
    if (m_mainUI)
    {
        // The screen holds the sound as a bare port, so the link is cut before the sound is
        // released below.
        m_mainUI->SetSoundPort(nullptr);
        m_mainUI->Destroy();
    }
    m_mainUI.reset();
    if (m_sound)
        m_sound->Release();
    m_sound.reset();
}
