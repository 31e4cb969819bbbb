/*
 * Runs the home tab: it makes and shows the home view, opens waiting popups one by one and takes
 * album photos for the feed. OnUpdate steps the photo first and then calls RunChain, but only
 * while the UI is idle, no reward flight or photo is under way and the album is not being edited.
 * A photo moves through the m_photo states from start delay to capture, post and result, and
 * EndPhoto brings the lobby back. Late photo and reward callbacks test m_alive, which Release and
 * the destructor set to false.
 */
#include "ZKFieldHomeLogic.h"

#include "ZKContentsStates.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "ZKInputLocker.h"
#include "ZKLobbyServices.h"
#include "ZKSceneFrameworkBaseManager.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldMain.h"
#include "ZKUIMessages.h"

#include "ZKInputLocker.h"
#include "ZKMessageSender.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/Routine.h"
#include "engine/World.h"

#include <memory>
#include <string>

namespace
{
using K = ZKMessageKind;
constexpr K kMessages[] = {K::UpdateUIAllByReward, K::NeedShowQuestInfoUI, K::ChangeAlbum, K::CaptureAlbum};
// Counted down only in passes where the chain gets as far as the mission step, so the real wait
// can be longer.
constexpr float kMissionDelaySeconds = 1.0f;
} // namespace

ZKFieldHomeLogic::ZKFieldHomeLogic() : ZKFieldContentsController(ZKFieldContentsType::Home) {}

ZKFieldHomeLogic::~ZKFieldHomeLogic()
{
    *m_alive = false;
}

bool ZKFieldHomeLogic::OnInitialize()
{
    for (K kind : kMessages)
        RegistReceiver(static_cast<int32_t>(kind));
    return true;
}

void ZKFieldHomeLogic::Release()
{
    for (K kind : kMessages)
        UnregistReceiver(static_cast<int32_t>(kind));
    // A visit can end in the middle of a photo. The input lock and the hidden HUD are undone here
    // because the callbacks that lead to EndPhoto do nothing once m_alive is false.
    SetPhotoLock(false);
    m_photo = Photo::None;
    if (m_photoHidden && ZKLobbyServices::Get().HudHidden)
        ZKLobbyServices::Get().HudHidden(false);
    m_photoHidden = false;
    if (ZKUIFieldContents_Home* view = m_view.Get())
        view->Release();
    m_view.Reset();
    *m_alive = false;
}

void ZKFieldHomeLogic::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    list.Add("FieldHome",
             [this]
             {
                 ZKUIFieldMain* main = GetFieldMain();
                 ZKUIFieldContents_Home* view =
                     ZKUIFieldContents_Home::Create(main ? main->GetFieldContentsParent(ZKFieldContentsType::Home)
                                                         : nullptr);
                 if (!view)
                     engine::Log::Warning("Lobby: no home screen template; the home shows nothing");
                 else
                 {
                     SetView(view);
                     view->Initialize();
                     // The start callback may have been set before this step made the view, so the
                     // stored one is handed over now. SetStartStageCallback covers the other
                     // order.
                     view->SetStartLevelFunc(m_startStage);
                 }
                 // The result is the same without a view; the methods that use m_view test it
                 // first.
                 return true;
             });
}

void ZKFieldHomeLogic::SetView(ZKUIFieldContents_Home* view)
{
    m_view = view;
}

ZKUIFieldContents_Home* ZKFieldHomeLogic::GetView() const
{
    return m_view.Get();
}

void ZKFieldHomeLogic::SetStartStageCallback(std::function<void()> start)
{
    m_startStage = std::move(start);
    if (ZKUIFieldContents_Home* view = m_view.Get())
        view->SetStartLevelFunc(m_startStage);
}

void ZKFieldHomeLogic::OnEnter(ZKFieldContentsType previous)
{
    ZKUIFieldContents_Home* view = m_view.Get();
    if (!view)
        return;
    view->Show();
    // MaxCount means the switcher had no current tab before, so the balloon plays on the first
    // entry and not on a return from another tab.
    if (previous == ZKFieldContentsType::MaxCount)
        view->PlayBalloon();
}

void ZKFieldHomeLogic::OnLeave(ZKFieldContentsType)
{
    if (ZKUIFieldContents_Home* view = m_view.Get())
        view->Hide(false);
}

void ZKFieldHomeLogic::OnMessageProc(const ZKUIMessage& message)
{
    switch (static_cast<K>(message.GetId()))
    {
    case K::UpdateUIAllByReward:
        if (ZKUIFieldContents_Home* view = m_view.Get())
            view->UpdateUI();
        break;
    case K::NeedShowQuestInfoUI:
        // Arms the mission step again, now with a delay. At the start of a visit the flag is
        // already true with a delay of 0, so the first check does not wait.
        m_missionPending = true;
        m_missionDelay = kMissionDelaySeconds;
        break;
    case K::CaptureAlbum:
        // A message that carries this id but is of another class has no album index to read and is
        // dropped.
        if (const auto* capture = dynamic_cast<const ZKCaptureAlbumMessage*>(&message))
            CaptureAlbum(capture->CaptureValue);
        break;
    case K::ChangeAlbum:
        // Another album may have pieces the stars cover.
        if (ZKUIFieldMain* main = GetFieldMain())
            main->UpdateAlbumDecoGuideIcon();
        break;
    default:
        break;
    }
}

void ZKFieldHomeLogic::OnUpdate(float deltaSeconds)
{
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    // Stays outside the mayRun test: a running photo makes that test false, so its start delay
    // would never run out.
    UpdatePhoto(deltaSeconds);
    // RunChain uses State without testing it, so the null test here has to come before the call.
    const bool mayRun =
        state && state->IsUIIdle() && !m_directionBusy && !IsPhotoBusy() && !state->IsAlbumEditMode();
    // The rating prompt and the sign-in balloon get their turn only in a frame where the chain had
    // nothing to do.
    if (mayRun && !RunChain(deltaSeconds))
    {
        TryShowAppEvaluate();
        if (ZKUIFieldContents_Home* view = m_view.Get())
            if (ZKFieldMainUI_LeftBarObject* signIn = view->FindButton(static_cast<int32_t>(ZKLeftBarButton::AuthLogin)))
                signIn->UpdateShowBalloon();
    }
    if (ZKUIFieldContents_Home* view = m_view.Get())
        view->FieldUpdate(deltaSeconds);
}

// The result steers RunChain: true ends the pass, false lets it try the next step in the same
// frame.
bool ZKFieldHomeLogic::Open(ZKLobbyPopupCall call)
{
    ZKILobbyPopups* popups = ZKLobbyServices::Get().Popups;
    if (popups && popups->Open(call))
        return true;
    // A popup the game does not have yet: the chain goes on without it.
    engine::Log::Info("Lobby: the " + std::string(ZKLobbyPopupName(call.Popup)) + " popup is skipped (not in the game)");
    return false;
}

bool ZKFieldHomeLogic::Open(ZKLobbyPopup popup, int32_t value, std::function<void()> onClosed, bool flag)
{
    ZKLobbyPopupCall call;
    call.Popup = popup;
    call.Value = value;
    call.Flag = flag;
    call.OnClosed = std::move(onClosed);
    return Open(std::move(call));
}

// Goes through the steps in a fixed order and returns at the first one that takes the frame. A
// check that runs once clears its flag before its popup is tried, so a popup that cannot open is
// not tried again this visit. For example, if BeginUserReward fails to open, m_beginUserCheck is
// already false and the same pass moves on to the summer event.
bool ZKFieldHomeLogic::RunChain(float deltaSeconds)
{
    ZKLobbyServices& s = ZKLobbyServices::Get();
    ZKLobbyState& state = *s.State;

    // The stage's rewards fly home first.
    if (ZKPendingRewardEntry* pending = state.PendingReward(); pending && pending->HasAny())
    {
        // Keeps OnUpdate from calling the chain again until the flight, and the feed popup after
        // it, are over.
        m_directionBusy = true;
        // Copied out before Reset, because the flight and its end callback use the amounts after
        // the entry is cleared.
        const int32_t gold = pending->RewardGold, choco = pending->RewardChoco;
        const int32_t melons = pending->RewardWatermelone, stars = pending->RewardStar;
        const int64_t sns = pending->SnsUID;
        pending->Reset();
        auto end = [this, alive = std::weak_ptr<bool>(m_alive), sns]
        {
            // Two tests are needed: the weak pointer covers a controller that was destroyed, the
            // bool one that was released but still exists.
            const auto live = alive.lock();
            if (!live || !*live)
                return;
            if (sns == 0)
            {
                m_directionBusy = false;
                return;
            }
            ZKLobbyPopupCall call;
            call.Popup = ZKLobbyPopup::SnsGetDirect;
            call.Value = static_cast<int32_t>(sns);
            call.OnClosed = [this, alive] {
                if (const auto still = alive.lock(); still && *still)
                    m_directionBusy = false;
            };
            // Without a popup OnClosed would not come, and the flag would hold the chain back for
            // the rest of the visit.
            if (!Open(call))
                m_directionBusy = false;
        };
        if (ZKUIFieldContents_Home* view = m_view.Get())
            view->PlayStageClearRewardDirect(gold, choco, melons, stars, end);
        else
        {
            // With no view there is no flight to wait for, so the HUD is synced and the end step
            // runs directly. A feed post that came with the reward still gets its popup.
            if (s.SyncHud)
                s.SyncHud();
            end();
        }
        return true;
    }
    if (m_tutorialPending)
    {
        m_tutorialPending = false;
        if (s.TutorialTrigger)
        {
            s.TutorialTrigger(EnterFieldTrigger, state.BestClearLevel());
            s.TutorialTrigger(AlbumTutorialTrigger, 0);
        }
        // Ends the pass even without a trigger function, so the popups below wait for a fresh
        // IsUIIdle test in a later frame.
        return true;
    }
    if (m_compensationCheck)
    {
        m_compensationCheck = false;
        if (state.HasPvpForceLoseReward() && Open(ZKLobbyPopup::BugFixReward))
            return true;
    }
    if (state.IsLongTimeNoSee())
    {
        state.ResetLongTimeNoSee();
        if (Open(ZKLobbyPopup::ReturningUserReward, 0, nullptr, true))
            return true;
    }
    if (m_beginUserCheck)
    {
        m_beginUserCheck = false;
        if (state.CanGetBeginUserReward() && Open(ZKLobbyPopup::BeginUserReward))
            return true;
    }
    if (m_summerEventCheck)
    {
        m_summerEventCheck = false;
        if (state.IsSummerEventNew())
        {
            // Marked before the popup opens, so the event is announced once. Closing the
            // announcement leads on to the shop of that event: type 2 to the candy shop, type 1 to
            // the watermelon shop.
            state.MarkSummerEventSeen();
            const int32_t type = state.SummerEventType();
            if (type == 2)
                Open(ZKLobbyPopup::HalloweenOpen, 0, [this] { Open(ZKLobbyPopup::HalloweenCandyShop); });
            else if (type == 1)
                Open(ZKLobbyPopup::SummerEventOpen, 0, [this] { Open(ZKLobbyPopup::WatermeloneShop); });
            return true;
        }
    }
    if (state.CanGetSummerEventDailyReward())
    {
        // A reward popup the game lacks must not hold the rest of the chain.
        const int32_t type = state.SummerEventType();
        if (type == 2 && Open(ZKLobbyPopup::HalloweenDailyReward, state.SummerEventRewardDay()))
            return true;
        if (type == 1 && Open(ZKLobbyPopup::SummerEventDailyReward, state.SummerEventRewardDay()))
            return true;
    }
    if (state.IsDailyRewardAvailable() && Open(ZKLobbyPopup::DailyReward, state.DailyRewardDay()))
        return true;
    if (m_missionPending)
    {
        // While the delay runs, the pass falls through and later steps may still open something.
        // With a delay of 1.0 and passes of 0.25 seconds, four passes bring it to 0 and the fifth
        // looks for a quest reward.
        if (m_missionDelay > 0)
            m_missionDelay -= deltaSeconds;
        else
        {
            m_missionPending = false;
            if (state.HasNewQuestReward() && Open(ZKLobbyPopup::Mission, 0))
                return true;
        }
    }
    // The flag is used up only once the store is ready, so a store that gets ready late still has
    // its one check.
    if (state.IsStoreReady() && m_storeOfferCheck)
    {
        m_storeOfferCheck = false;
        if (state.IsNewOpen(ZKLobbyOpenKind::SaleShop))
        {
            // Being in this branch rules out the ads offer: if the sale popup cannot open, the
            // offer does not take its place.
            state.ClearNewOpen(ZKLobbyOpenKind::SaleShop);
            if (Open(ZKLobbyPopup::SaleShop, 0))
                return true;
        }
        else if (state.TakeAdsBuyInduce() && Open(ZKLobbyPopup::AdsBuyInduce))
            return true;
    }
    if (m_starChestCheck)
    {
        m_starChestCheck = false;
        if (state.IsStarChestNewSeason())
        {
            state.ClearStarChestNextSeason();
            if (Open(ZKLobbyPopup::StarChestSeasonNewOpen, 0, [this] { Open(ZKLobbyPopup::StarChest); }))
                return true;
        }
    }
    // Clears the mark before trying the popup, so a new mode is announced at most once per mark.
    // Merge Match and PvP are looked at in each pass that gets here, so a mode that opens during
    // the visit is noticed too, while Puzzle and TriPeaks are looked at once.
    const auto opening = [&](ZKLobbyOpenKind kind, ZKLobbyPopup popup)
    {
        if (!state.IsNewOpen(kind))
            return false;
        state.ClearNewOpen(kind);
        return Open(popup);
    };
    if (opening(ZKLobbyOpenKind::MergeMatch, ZKLobbyPopup::MergeMatchOpen))
        return true;
    if (opening(ZKLobbyOpenKind::Pvp, ZKLobbyPopup::PvpOpen))
        return true;
    if (m_puzzleCheck)
    {
        m_puzzleCheck = false;
        if (opening(ZKLobbyOpenKind::Puzzle, ZKLobbyPopup::PuzzleContentsOpen))
            return true;
    }
    if (m_triPeaksCheck)
    {
        m_triPeaksCheck = false;
        if (opening(ZKLobbyOpenKind::TriPeaks, ZKLobbyPopup::TriPeaksOpen))
            return true;
    }
    if (m_piggyBankCheck)
    {
        m_piggyBankCheck = false;
        if (state.IsPiggyBankOpen() && state.ShouldShowPiggyBankPopup())
        {
            state.SetPiggyBankPopupShown();
            if (Open(ZKLobbyPopup::PiggyBank))
                return true;
        }
    }
    if (m_premiumCheck)
    {
        // Asked for only when the steps above left the pass free. The answer is ignored, and the
        // pass still counts as having opened nothing.
        m_premiumCheck = false;
        if (s.GetPremiumTicketReward)
            s.GetPremiumTicketReward([](bool) {});
    }
    return false;
}

namespace
{
void LockForAppEvaluate(bool lock)
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        lock ? locker->DirectLock(ZKFieldHomeLogic::AppEvaluateLockKey)
             : locker->DirectUnLock(ZKFieldHomeLogic::AppEvaluateLockKey);
}

// The rating prompt comes a moment after the chain asked for it, with the
// screen held meanwhile, and waits until it is answered.
engine::Routine AppEvaluateRoutine()
{
    LockForAppEvaluate(true);
    co_await engine::Seconds{ZKFieldHomeLogic::AppEvaluateDelaySeconds};
    co_await engine::EndOfFrame{};
    // Released before the popup is tried, since nothing further down would release it, whether the
    // popup opens or not.
    LockForAppEvaluate(false);
    // Shared with OnClosed, so the flag stays valid even if the popup closes after the routine is
    // gone.
    auto done = std::make_shared<bool>(false);
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::AppEvaluateRequest;
    call.OnClosed = [done] { *done = true; };
    ZKILobbyPopups* popups = ZKLobbyServices::Get().Popups;
    if (!popups || !popups->Open(call))
    {
        engine::Log::Info("Lobby: the AppEvaluateRequest popup is skipped (not in the game)");
        co_return;
    }
    std::function<bool()> answered = [done] { return *done; };
    co_await engine::Until(answered);
}
} // namespace

void ZKFieldHomeLogic::TryShowAppEvaluate()
{
    if (!m_reviewCheck)
        return;
    // Used up even when the prompt is not due, so this is decided once per visit, in the first
    // frame the chain leaves free.
    m_reviewCheck = false;
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    if (!state || !state->IsAppEvaluateDue())
        return;
    // On the scene manager, so that a change of tab does not cut it short.
    engine::World* world = engine::World::Current();
    if (auto* manager = world ? world->FindObjectOfType<ZKSceneFrameworkBaseManager>() : nullptr)
        manager->StartRoutine(AppEvaluateRoutine());
    else
        Open(ZKLobbyPopup::AppEvaluateRequest);
}

// Wraps a callback so that it does nothing after Release or destruction; arguments are passed on
// and a return value is dropped. The auto return type is worked out from this body, so the
// definition has to stand above the methods that call it.
template <class F> auto ZKFieldHomeLogic::WhileAlive(F f)
{
    return [alive = std::weak_ptr<bool>(m_alive), run = std::move(f)](auto&&... args)
    {
        if (const auto live = alive.lock(); live && *live)
            run(std::forward<decltype(args)>(args)...);
    };
}

void ZKFieldHomeLogic::CaptureAlbum(int32_t albumIndex)
{
    // One photo at a time: a second tap while one is taken is dropped.
    if (IsPhotoBusy())
        return;
    const ZKLobbyServices& s = ZKLobbyServices::Get();
    m_photoAlbum = albumIndex;
    const bool current = s.CurrentAlbumIndex && s.CurrentAlbumIndex() == albumIndex;
    // Asked from another tab (the album tab's button): the home is not the
    // tab being updated, so no start delay would run out.
    const ZKUIFieldContents_Home* home = m_view.Get();
    if (current && home && !home->GetObject().IsActiveSelf())
    {
        // Skips the Starting state, and with it the delay and the input lock.
        TakePhoto();
        return;
    }
    if (current)
    {
        StartPhoto();
        return;
    }
    // Set before the request goes out, because the answer tests for this state and may come before
    // ChangeAlbumAt returns.
    m_photo = Photo::ChangingAlbum;
    const auto changed = WhileAlive(
        [this](bool ok)
        {
            if (m_photo != Photo::ChangingAlbum)
                return;
            m_photo = Photo::None;
            if (ok)
                StartPhoto();
            else if (const auto& error = ZKLobbyServices::Get().ShowRequestError)
                error();
        });
    // If the change cannot be asked for, the state goes back to None; otherwise later photo
    // requests would be dropped as busy.
    if (!s.ChangeAlbumAt || !s.ChangeAlbumAt(albumIndex, changed))
        m_photo = Photo::None;
}

// Holds input for the short wait that UpdatePhoto counts down. With frames of 0.04 seconds the
// delay goes 0.1, 0.06, 0.02, then below 0, so the photo is taken in the third frame.
void ZKFieldHomeLogic::StartPhoto()
{
    m_photo = Photo::Starting;
    m_photoDelay = PhotoStartDelaySeconds;
    SetPhotoLock(true);
}

void ZKFieldHomeLogic::UpdatePhoto(float deltaSeconds)
{
    if (m_photo != Photo::Starting)
        return;
    m_photoDelay -= deltaSeconds;
    if (m_photoDelay > 0)
        return;
    SetPhotoLock(false);
    TakePhoto();
}

void ZKFieldHomeLogic::TakePhoto()
{
    const ZKLobbyServices& s = ZKLobbyServices::Get();
    m_photo = Photo::Capturing;
    // Tells EndPhoto and Release that there is a hidden HUD to bring back.
    m_photoHidden = true;
    if (s.HudHidden)
        s.HudHidden(true);
    ZKUIFieldContents_Home* home = m_view.Get();
    // Remembered so that EndPhoto does not show the home over another tab the photo was asked
    // from.
    m_photoHomeShown = home && home->GetObject().IsActiveSelf();
    // At once: the photo must not catch the strips on their way out.
    if (m_photoHomeShown)
        home->Hide(true);
    m_photoHiddenTabs.clear();
    if (ZKUIFieldMain* main = GetFieldMain())
    {
        main->HideFieldHomeSettingBtn();
        // The way home comes back with the feed (the lobby's feed step).
        main->SetActiveHomeExitBtn(false);
        for (int32_t kind = 0; kind < static_cast<int32_t>(ZKFieldContentsType::MaxCount); ++kind)
            if (kind != static_cast<int32_t>(ZKFieldContentsType::Home))
                if (engine::Object* tab =
                        main->GetFieldContentsParent(static_cast<ZKFieldContentsType>(kind));
                    tab && tab->IsActiveSelf())
                {
                    tab->SetActive(false);
                    // Only tabs that were active are noted, so EndPhoto does not switch on one
                    // that was hidden before. They are kept as handles because a tab may be
                    // destroyed before the photo is done.
                    m_photoHiddenTabs.emplace_back(tab);
                }
    }
    const auto taken =
        WhileAlive([this](std::shared_ptr<engine::Texture> photo) { OnPhotoTaken(std::move(photo)); });
    // Without a photo service the null photo takes the normal failure path through OnPhotoTaken to
    // EndPhoto, which shows the lobby again.
    if (s.TakeAlbumPhoto)
        s.TakeAlbumPhoto(taken);
    else
        taken(nullptr);
}

void ZKFieldHomeLogic::OnPhotoTaken(std::shared_ptr<engine::Texture> photo)
{
    const ZKLobbyServices& s = ZKLobbyServices::Get();
    // Nothing can be posted in either case, so the photo ends here without an error message.
    if (!photo || !s.PostAlbumPhoto)
    {
        EndPhoto();
        return;
    }
    m_photo = Photo::Posting;
    s.PostAlbumPhoto(
        photo, m_photoAlbum,
        WhileAlive(
            [this, photo](bool ok)
            {
                const ZKLobbyServices& services = ZKLobbyServices::Get();
                if (!ok)
                {
                    // The lobby comes back first, so the error opens over a visible screen.
                    EndPhoto();
                    if (services.ShowRequestError)
                        services.ShowRequestError();
                    return;
                }
                m_photo = Photo::Showing;
                // EndPhoto normally waits for the result popup to close. If the popup cannot open,
                // no close call will come, so it runs at once.
                if (!services.OpenPhotoResult ||
                    !services.OpenPhotoResult(photo, m_photoAlbum, WhileAlive([this] { EndPhoto(); })))
                    EndPhoto();
            }));
}

void ZKFieldHomeLogic::EndPhoto()
{
    // From here on a new photo can be asked for and the entry chain may run again.
    m_photo = Photo::None;
    if (m_photoHidden)
    {
        // Cleared along with the restore, so a later Release does not show the HUD a second time.
        m_photoHidden = false;
        if (const auto& hud = ZKLobbyServices::Get().HudHidden)
            hud(false);
        ZKUIFieldMain* main = GetFieldMain();
        if (main)
            main->PlayBottomButtonAnimation(true);
        for (const auto& tab : m_photoHiddenTabs)
            if (engine::Object* o = tab.Get())
                o->SetActive(true);
        m_photoHiddenTabs.clear();
        if (ZKUIFieldContents_Home* view = m_view.Get(); view && m_photoHomeShown)
            view->Show();
        if (main)
            main->ShowFieldHomeSettingBtn();
    }
    // The lobby's frame opens the feed on the album's post after a moment.
    ZKMessageSender::Send(std::make_shared<ZKForceShowSNSUIMessage>());
}

// Acts only on a change, which keeps lock and unlock calls in pairs. Release can therefore ask for
// an unlock whether or not a photo was waiting.
void ZKFieldHomeLogic::SetPhotoLock(bool on)
{
    if (m_photoLocked == on)
        return;
    m_photoLocked = on;
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        on ? locker->DirectLock(PhotoStartLockKey) : locker->DirectUnLock(PhotoStartLockKey);
}
