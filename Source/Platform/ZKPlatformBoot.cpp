/*
 * Connects the platform services to the game: analytics, the game service, reminders, and the
 * store with the adverts. Register gives each boot step a function that installs its service and
 * one that takes it down. The installers mostly pass in small functions that look up the account,
 * goods and tables when called, so a service can be installed before an account is up. One shared
 * State owns the store, the purchase manager and the adverts, and keeps the callbacks given to the
 * Set functions, which outlast a release. After installation a frame service drives Update, and a
 * watcher component turns leaving and returning into scheduling and cancelling reminders.
 */
#include "ZKPlatformBoot.h"

#include "ZKAdsManager.h"
#include "ZKAnalytics.h"
#include "ZKAnalyticsCatalogue.h"
#include "ZKAppUpdateChecker.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKGameCenter.h"
#include "ZKGoodsState.h"
#include "ZKInAppPurchase.h"
#include "ZKLocalData_Account.h"
#include "ZKLocalPush.h"
#include "ZKOptionSystem.h"
#include "ZKPlatformSwitches.h"
#include "ZKPlatformWindows.h"
#include "ZKRewardAdsLogic.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTestStore.h"
#include "ZKUIGlobalError.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <memory>
#include <random>
#include <string>

namespace
{
struct State
{
    // Declared before the purchase manager, which holds a reference to it: members are destroyed
    // in reverse order, so the manager goes first.
    std::unique_ptr<ZKTestStore> store;
    std::unique_ptr<ZKIAPManager> purchases;
    std::unique_ptr<ZKAdsManager> ads;
    ZKPlatformBoot::Grant grant;
    ZKPlatformBoot::FakeAds fakeAds;
    ZKPlatformBoot::Notice notice;
    engine::Handle<engine::Object> watcher;
    // Stays true after a release, because the frame service is not taken out again.
    bool frameServiceAdded = false;
};

State& S()
{
    static State state;
    return state;
}

engine::World* World()
{
    return engine::World::Current();
}

std::filesystem::path DataFolder()
{
    // Empty when no world is running.
    engine::World* world = World();
    return world ? world->GetDataFolder().GetPath() : std::filesystem::path();
}

// Looked up afresh on each call and null while no account is up, so callers check it and do not
// store it.
ZKLocalData_Account* Account()
{
    return ZKContentsRules::Context().Account;
}

ZKGoodsState* Goods()
{
    // Null both when no getter is set and when the getter has nothing to give.
    const auto& goods = ZKContentsRules::Context().Goods;
    return goods ? goods() : nullptr;
}

// Wraps a getter of ZKGoodsState, such as GetGold, into a function without arguments. The goods
// are fetched at each call, and the answer is 0 while there are none.
template <class T> std::function<int32_t()> FromGoods(T read)
{
    return [read]
    {
        const ZKGoodsState* g = Goods();
        return g ? (g->*read)() : 0;
    };
}

// The background and the return reach every component; this one turns them
// into reminders, and the game's end into a last background.
class BackgroundWatcher final : public engine::Component
{
protected:
    void OnApplicationPause(bool paused) override
    {
        paused ? ZKPlatformBoot::OnBackground() : ZKPlatformBoot::OnForeground();
    }
    // May follow a pause that has already scheduled; ScheduleAll cancels first, so the list is not
    // doubled.
    void OnApplicationQuit() override { ZKPlatformBoot::OnBackground(); }
};

void InstallAnalytics()
{
    if (World())
        ZKAnalytics::UseDataFolder(DataFolder());
    ZKAnalyticsCatalogue::Sources s;
    s.UserID = [] { return Account() ? Account()->UserData.UserID : std::string(); };
    s.BestClearLevel = [] { return Account() ? Account()->UserData.BestClearStageLevel : 0; };
    s.TotalDecoStarCount = [] { return Account() ? Account()->UserData.TotalDecoStarCount : 0; };
    s.TotalPurchaseCount = [] { return Account() ? Account()->UserData.TotalPurchaseCount : 0; };
    s.HeartCount = FromGoods(&ZKGoodsState::GetHeartCount);
    s.AdsSkipTicket = FromGoods(&ZKGoodsState::GetAdsSkipTicket);
    s.Gold = FromGoods(&ZKGoodsState::GetGold);
    s.Chocolate = FromGoods(&ZKGoodsState::GetChocolate);
    s.Watermelone = FromGoods(&ZKGoodsState::GetWatermelone);
    s.ContinueTicket = FromGoods(&ZKGoodsState::GetContinueTicket);
    // The new set starts with these functions empty, so the earlier ones must be read before
    // SetSources and carried over.
    const auto previous = ZKAnalyticsCatalogue::GetSources();
    // The backend's id, the play place and the items are the game's to tell
    // (it owns the backend and the player's modules).
    s.AuthID = previous.AuthID;
    s.PlayPlace = previous.PlayPlace;
    s.Inventory = previous.Inventory;
    ZKAnalyticsCatalogue::SetSources(std::move(s));
}

void InstallGameService()
{
    std::string name = "Player";
    // The stored name wins; "Player" remains when there is no world or no stored name.
    if (engine::World* world = World())
        name = world->GetPreferences().GetString(ZKLocalGameService::NameKey, name);
    ZKGameCenter::Initialize(std::make_unique<ZKLocalGameService>(DataFolder(), name));
    // Passes a lookup rather than the account's address, since the account may not be up yet at
    // this step. The second function marks the account as changed, if a marker is set.
    ZKPlayGamesLogin::SetAccount({[]() -> ZKLocalUserData* { return Account() ? &Account()->UserData : nullptr; },
                                  []
                                  {
                                      if (const auto& mark = ZKContentsRules::Context().MarkAccountDirty)
                                          mark();
                                  }});
}

void InstallReminders()
{
    // Has to come before the two calls below, which do nothing while no implementation is
    // installed.
    ZKLocalPush::Initialize(std::make_unique<ZKFileLocalPush>(DataFolder()));
    // A new start is a return: what the last run left must not fire while
    // the player plays, whether or not an account is up yet.
    ZKLocalPush::CancelAll();
    ZKLocalPush::ClearDisplayedNotifications();
    ZKLocalPushScheduler::Inputs in;
    // Until both the account and the common table are there, the scheduler neither schedules nor
    // cancels.
    in.Ready = [] { return Account() != nullptr && ZKTagCategoryInstance<ZKContentsCommonCategory>::Get(); };
    in.HasUserID = [] { return Account() && !Account()->UserData.UserID.empty(); };
    in.UsePush = []
    {
        const ZKOptionSystem* options = ZKContentsRules::Context().Options;
        return options && options->GetPushOption().UsePush;
    };
    in.HeartFullRemainMs = []
    {
        const ZKGoodsState* g = Goods();
        return g ? static_cast<int64_t>(g->GetTimeUntilHeartFullMs()) : int64_t{0};
    };
    in.MusicPlayRemainSec = [] { return int64_t{ZKContentsRules::GetMusicPlayRemainSec()}; };
    in.BestClearLevel = [] { return Account() ? Account()->UserData.BestClearStageLevel : 0; };
    // Without the table this is 0, which a best level of 0 already meets.
    in.DailyRewardStartStageLevel = []
    {
        const auto* c = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
        return c ? c->DailyRewardStartStageLevel : 0;
    };
    // 0 puts the reconnect reminder at 9:00, the same time as the daily one.
    in.ReconnectInduceHour = []
    {
        const auto* c = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
        return c ? c->PushPlayerReconnectInduceTimeHour : 0;
    };
    in.IsQuestOpen = &ZKContentsRules::IsQuestOpen;
    in.AreAllQuestsComplete = &ZKContentsRules::AreAllQuestsComplete;
    in.MergeMatchSeasonRemainSec = &ZKContentsRules::GetMergeMatchSeasonRemainSec;
    in.HasMergeMatchSeasonReward = &ZKContentsRules::HasMergeMatchSeasonReward;
    in.MergeMatchRewardRemainSec = &ZKContentsRules::GetMergeMatchRewardRemainSec;
    in.Pick = [](size_t n)
    {
        // Seeded once and kept between calls. The distribution includes both ends, hence n - 1;
        // for n = 0 that would wrap round to the largest size_t, so 0 is answered first.
        static std::mt19937 random{std::random_device{}()};
        return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    ZKLocalPushScheduler::SetInputs(std::move(in));
}

// The store comes first because the purchase manager is built on it. The adverts, their hooks, the
// background watcher and the frame service follow.
void InstallStoreAndAds()
{
    State& s = S();
    if (engine::World* world = World())
        ZKPlatformSwitches::ReadFrom(world->GetPreferences());
    s.store = std::make_unique<ZKTestStore>(DataFolder());
    s.store->SetConfirmSheet(
        [](const ZKStoreProduct& product, std::function<void(bool)> answer)
        {
            ZKPurchaseConfirmWindow* sheet = ZKPurchaseConfirmWindow::Get();
            // False when there is no window or it does not open; otherwise the window takes over
            // the answer callback.
            return sheet && sheet->Open(product.title, product.priceText, std::move(answer));
        });
    s.purchases = std::make_unique<ZKIAPManager>(*s.store);
    // Hands on a grant set before this step ran; SetGrant itself passes on one that comes later.
    s.purchases->SetGrant(s.grant);
    // The order being granted lives in the account's own data, and marking the account dirty gets
    // it saved. Without an account it reads as empty and a write is dropped.
    s.purchases->SetGrantLedger(
        {[] { return Account() ? Account()->OnlyClientData.InAppGrantingOrder : std::string(); },
         [](const std::string& order)
         {
             if (!Account())
                 return;
             Account()->OnlyClientData.InAppGrantingOrder = order;
             if (const auto& mark = ZKContentsRules::Context().MarkAccountDirty)
                 mark();
         }});
    // Asks for the manager at each call and answers false when there is none.
    ZKContentsRules::Context().HasInAppProduct = [](uint32_t shopItem)
    {
        const ZKIAPManager* m = ZKIAPManager::Instance();
        return m && m->GetByItemUID(shopItem) != nullptr;
    };

    s.ads = std::make_unique<ZKAdsManager>();
    // A plain pointer to what State owns, so the release clears it before destroying the manager.
    ZKAdsManager::SetInstance(s.ads.get());
    s.ads->Initialize();
    // The window is looked up each time it is needed rather than remembered.
    ZKAds_House::SetPresenter([]() -> ZKHouseAdvertPresenter* { return ZKHouseAdvertWindow::Get(); });
    s.ads->CreateAdObjects();
    s.ads->SetRetryQuestion(
        [](const std::string& failure, std::function<void(bool)> answer)
        {
            ZKUIGlobalError::Show(ZKPlatformText(ZKRewardAdsLogic::FailedToastText, "Advert"),
                                  ZKPlatformBoot::AdsRetryMessage(failure), ZKUIGlobalError::ButtonType::YesNo, false,
                                  std::move(answer));
        });
    s.ads->InitAdmobMediation();

    // Starts from the present hooks, so those not assigned here keep their value.
    ZKRewardAdsLogic::Hooks hooks = ZKRewardAdsLogic::GetHooks();
    // The account check comes first, so no ticket is used up without an account.
    hooks.UseSkipTicket = [] { return Account() && ZKContentsRules::UseAdsSkipTicket(); };
    hooks.UseHeartCharge = []
    {
        if (Account())
            ZKContentsRules::UseRewardAdsHeartCharge();
    };
    hooks.BestClearLevel = [] { return Account() ? Account()->UserData.BestClearStageLevel : 0; };
    // The notices' words are the game's fixed toasts; a boot without them
    // only logs the notice.
    hooks.Toast = [](uint32_t text)
    {
        // Read from State at the time of the call, so a notice function set after installation is
        // used too. One that returns false also ends in the log.
        if (const ZKPlatformBoot::Notice& show = S().notice; !show || !show(text))
            engine::Log::Warning("advert notice " + std::to_string(text) + " has nobody to show it");
    };
    // The fake advert is the game's own popup, counted once it has played
    // out. A boot without the popups (or one that cannot show it) plays the
    // house advert window instead, which counts however it closes.
    hooks.OpenFakeAds = [](std::function<void()> closed)
    {
        // The callback is passed as a copy, because it is still needed below when the popup
        // answers false.
        if (const ZKPlatformBoot::FakeAds& open = S().fakeAds; open && open(closed))
            return;
        ZKHouseAdvertWindow* window = ZKHouseAdvertWindow::Get();
        // If the window cannot play either, the callback runs at once, so whoever waits for the
        // advert to close is not left hanging.
        if (!window || !window->Open(ZKPlatformSwitches::Get().AdvertSeconds, nullptr, closed))
            closed();
    };
    ZKRewardAdsLogic::SetHooks(std::move(hooks));

    if (engine::World* world = World())
    {
        engine::Object* object = world->CreateObject("PlatformBackground");
        object->SetKeepAlive();
        object->AddComponent<BackgroundWatcher>();
        // Kept as a handle, so the release can find out whether the object still exists before
        // destroying it.
        s.watcher = object;
    }
    // Installing again after a release must not add a second service, or Update would run twice a
    // frame. In between, Update skips the missing adverts and purchases.
    if (!s.frameServiceAdded)
    {
        s.frameServiceAdded = true;
        ZKBootLoadProcess::AddFrameService("Platform",
                                           []
                                           {
                                               engine::World* world = World();
                                               // Unscaled time, so the game's time scale does not
                                               // stretch or stop the adverts' clock; 0 without a
                                               // world.
                                               ZKPlatformBoot::Update(
                                                   world ? world->GetClock().GetUnscaledDeltaTime() : 0.0f);
                                           });
    }
}

// Takes down what the installer built, the watcher first. The grant, fake advert and notice
// callbacks stay in State for the next installation.
void ReleaseStoreAndAds()
{
    State& s = S();
    if (engine::Object* o = s.watcher.Get())
        o->GetWorld().DestroyImmediate(o);
    s.watcher.Reset();
    ZKContentsRules::Context().HasInAppProduct = nullptr;
    if (s.ads)
        s.ads->Release();
    ZKAds_House::SetPresenter(nullptr);
    ZKAdsManager::SetInstance(nullptr);
    s.ads.reset();
    // Before the store, to which the manager holds a reference.
    s.purchases.reset();
    s.store.reset();
}
} // namespace

void ZKPlatformBoot::SetGrant(Grant grant)
{
    // Works before or after installation: the copy in State serves a manager built later, and one
    // that already exists is told directly.
    S().grant = std::move(grant);
    if (S().purchases)
        S().purchases->SetGrant(S().grant);
}

void ZKPlatformBoot::SetFakeAds(FakeAds open)
{
    // Nothing to pass on, since the advert hook reads this at each call.
    S().fakeAds = std::move(open);
}

void ZKPlatformBoot::SetNotice(Notice show)
{
    S().notice = std::move(show);
}

// With the fallback words and the failure "no fill", the text is the question, a blank line, then
// "[Error : no fill]".
std::string ZKPlatformBoot::AdsRetryMessage(const std::string& failure)
{
    return ZKPlatformText(1189376, "No advert could be loaded. Try again?") + "\n\n[" +
           ZKPlatformText(635650, "Error") + " : " + (failure.empty() ? "unknown error" : failure) + "]";
}

// Null before the purchases step has run and after its release; State keeps ownership.
ZKTestStore* ZKPlatformBoot::Store()
{
    return S().store.get();
}

// Called once a frame. The adverts and purchases may be missing, while the update checker runs
// regardless.
void ZKPlatformBoot::Update(float delta)
{
    State& s = S();
    if (s.ads)
        s.ads->Update(delta);
    if (s.purchases)
        s.purchases->Update();
    ZKAppUpdateChecker::Get().Update();
}

void ZKPlatformBoot::OnBackground()
{
    ZKLocalPushScheduler::ScheduleAll();
}

void ZKPlatformBoot::OnForeground()
{
    // Does nothing without an account or tables, whereas clearing the displayed notifications is
    // not tied to either.
    ZKLocalPushScheduler::CancelAll();
    ZKLocalPush::ClearDisplayedNotifications();
}

// Pairs each step's set-up with its take-down; for analytics the latter only removes the sink.
void ZKPlatformBoot::Register()
{
    ZKBootServices::Register(ZKBootStep::Analytics, {&InstallAnalytics, []
                                                     {
                                                         ZKAnalytics::SetSink(nullptr);
                                                     }});
    ZKBootServices::Register(ZKBootStep::SignIn, {&InstallGameService, &ZKGameCenter::Release});
    ZKBootServices::Register(ZKBootStep::LocalPush, {&InstallReminders, &ZKLocalPush::Release});
    ZKBootServices::Register(ZKBootStep::Purchases, {&InstallStoreAndAds, &ReleaseStoreAndAds});
}
