// The lobby's cost of one frame on the home with a heavy save (500 mails,
// 300 avatar items, 100 collections, 100 achievements, 100 feed posts, an
// event, both seasons entered, a ladder play cooling): the entry chain's
// checks, both strips' rules and badge repeats, and the balloon. Every
// source the facts read is filled, so each read costs what it does in the
// game. Reported per frame, with the allocations once warm (goal: none).
#include "ZKContentsHeartRules.h"
#include "ZKContentsRules.h"
#include "ZKContentsStates.h"
#include "ZKCountingAllocator.h"
#include "ZKDeviceClock.h"
#include "ZKFieldHomeLogic.h"
#include "ZKFieldMainUI_BalloonReward.h"
#include "ZKFoundationStartup.h"
#include "ZKItemData.h"
#include "ZKLobbyGameState.h"
#include "ZKLobbyServices.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalDataQuery.h"
#include "ZKSNSState.h"
#include "ZKStoredPrefs.h"
#include "ZKTimeUtil.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldMainUI_LeftBar.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserDataRegistry.h"

#include "engine/World.h"

#include <benchmark/benchmark.h>

namespace
{
// The game clock, in step with the device's.
class SteadyClock final : public ZKIUnbiasedClock
{
public:
    // Keeps a reference, so the device clock must outlive this object; HeavyLobby declares its
    // clock first for that reason.
    explicit SteadyClock(const ZKIDeviceClock& device) : m_device(device) {}
    bool IsAvailable() const override { return true; }
    int64_t UtcSeconds() const override { return ZKTimeUtil::TicksToSeconds(m_device.UtcNowTicks()); }
    int64_t LocalSeconds() const override { return ZKTimeUtil::TicksToSeconds(m_device.LocalNowTicks()); }

private:
    const ZKIDeviceClock& m_device;
};

// A lobby home built without the app around it: the save, the rules, the modules and the view are
// wired by hand, then stepped by Frame. It must stay where it was built, because the rules'
// context, the services and the state's callbacks all hold pointers into it.
struct HeavyLobby
{
    engine::World world;
    ZKManualDeviceClock clock;
    SteadyClock unbiased{clock};
    engine::Preferences rawPrefs;
    ZKStoredPrefs storedPrefs{rawPrefs};
    ZKPrefKeys prefs{storedPrefs};
    ZKContentsHeartRules heartRules;
    ZKItemCategory items;
    ZKLocalDataManager saves{{}};
    // Members are built in the order they are declared, and this one takes several of those above
    // it, as the query below takes this one. Moving a declaration can hand out an object not yet
    // constructed.
    ZKUserDataRegistry registry{{clock, heartRules, items, saves.Account}};
    ZKLocalDataQuery query{saves, registry, clock};
    ZKPendingRewardEntry pending;
    std::unique_ptr<ZKLobbyGameState> state;
    ZKFieldHomeLogic home;
    ZKUIFieldContents_Home* view = nullptr;

    HeavyLobby()
    {
        world.MakeCurrent();
        ZKFoundationStartup::CreateMessageBus();
        // Nothing here moves this clock again, so the cooldowns and end times set below stay
        // equally far off however many frames run.
        clock.SetUnixSeconds(1'800'000'000);
        ZKLocalData_Account& a = saves.Account;
        for (int i = 0; i < 500; ++i)
        {
            ZKLocalMailItemData mail;
            mail.ID = i + 1;
            // All but the last have run out, so the live-mail check walks them all.
            mail.SendTimeSec = 1'700'000'000;
            // Against the clock's 1,800,000,000, a life of 60 ended at 1,700,000,060, while the
            // last mail lives until 1,900,000,000.
            mail.LifeTimeSec = i == 499 ? 200'000'000 : 60;
            a.MailData.MailItemList.push_back(mail);
        }
        // The IDs of the three lists start at 10,000, 20,000 and 30,000, so none of them overlap.
        for (uint32_t i = 0; i < 300; ++i)
            a.AvatarData.AvatarItemList.push_back({10'000 + i, 0, false, {}});
        for (uint32_t i = 0; i < 100; ++i)
            a.AvatarCollectionData.AvatarCollectionItemList.push_back({20'000 + i, true, {}});
        for (uint32_t i = 0; i < 100; ++i)
        {
            ZKLocalAchievementItemData achievement;
            achievement.AchievenemtUID = 30'000 + i;
            a.AchievementData.AchievementDataList.push_back(achievement);
        }
        a.UserData.BestClearStageLevel = 12;
        a.UserData.Gold = 5000;
        ZKContentsContext context;
        context.Account = &a;
        context.Clock = &clock;
        context.Unbiased = &unbiased;
        context.PrefKeys = &prefs;
        ZKContentsRules::SetContext(std::move(context));
        // Asked of the rules once their context is set, so the times saved below are on the same
        // clock that the checks compare them with.
        const int64_t now = ZKContentsRules::LocalNow();
        constexpr int64_t day = 86'400;
        // Both seasons entered and paid, so their reward checks run to the end.
        a.PvpData.SeasonStartTimeSec = now - 3 * day;
        a.PvpData.Score = 1100;
        a.PvpData.RewardGetTimeSec = now;
        a.MergeMatchData.SeasonStartTimeSec = now - 2 * day;
        a.MergeMatchData.Score = 40;
        a.MergeMatchData.RewardGetTimeSec = now;
        ZKLocalSummerEventData& event = a.SummerEventData;
        event.EventType = 1;
        event.EventState = 1;
        // The start is kept in ticks, unlike the event's end below, which is in seconds.
        event.EventStartTicks = ZKTimeUtil::SecondsToTicks(now - 2 * day);
        event.TodayDailyRewardIdx = 2;
        event.DailyRewardAccepted = true;
        event.EndDailyRewardTimeSec = now + day / 2;
        a.UserData.Watermelone = 120;
        a.OnlyClientData.LadderRewardAdsCount = 1;
        a.OnlyClientData.LadderNextRewardAdsCountResetTimeSec = now + day / 2;
        // Five minutes ahead on a clock that stands still, so the ladder's cooldown is still
        // running in every measured frame.
        a.OnlyClientData.LadderNextRewardAdsPlayTimeSec = now + 300;
        // Comes after the account is filled and before the lookups below, which find a module only
        // once it exists.
        registry.CreateAllModules();
        // Every post rewarded, so the feed's unrewarded check walks them all.
        if (ZKSNSState* feed = registry.GetModuleByType<ZKSNSState>())
            for (int64_t uid = 1; uid <= 100; ++uid)
            {
                std::unique_ptr<ZKSNSFeedItem> post = feed->NewItem();
                post->UID = uid;
                post->CreatedUtcSec = now - day;
                post->IsGetRewarded = true;
                feed->AddItem(std::move(post));
            }
        // The daily reward state is also set on the module itself, with the same index, end time
        // and accepted flag as the save above.
        if (ZKSummerEventState* summer = registry.GetModuleByType<ZKSummerEventState>())
            summer->SetDailyRewardState(2, now + day / 2, true);
        if (ZKUserAccountInfo* account = registry.GetModuleByType<ZKUserAccountInfo>())
            account->SetDailyRewardState(4, now + day / 2, true);
        // The callbacks capture this object and are called later, while the lobby runs. They
        // return pointers to its own members, not copies.
        state = std::make_unique<ZKLobbyGameState>(ZKLobbyGameState::Sources{
            [this] { return &pending; }, [] { return true; }, [this] { return &query; },
            [this] { return &prefs; }, [] { return false; }, [this] { return &registry; },
            [] { return true; }, [] { return true; }, [] { return false; }, [] { return false; }, [] {}});
        ZKLobbyServices& s = ZKLobbyServices::Get();
        // A plain pointer to an object owned here, so the destructor resets the services before
        // the state goes away.
        s.State = state.get();
        // Registered ahead of Create, which needs the template to build the view.
        ZKUIFieldContents_Home::RegisterTemplate(world.GetTemplates());
        view = ZKUIFieldContents_Home::Create(nullptr);
        view->Initialize();
        // The view is set before the home is entered, so the entry already has something to act
        // on.
        home.SetView(view);
        home.OnEnter(ZKFieldContentsType::MaxCount);
    }
    ~HeavyLobby()
    {
        // The home lets go first, while the view, the services and the message bus it may still
        // use are in place. The members themselves are destroyed only after this body ends.
        home.Release();
        ZKLobbyServices::Reset();
        ZKFoundationStartup::Disconnect();
    }
    // One frame in a fixed order: the home's logic, then both strips with the repeats of their
    // active buttons, then the balloon. The parts are stepped directly, so the world's own frame
    // is not part of the figure.
    void Frame()
    {
        constexpr float dt = 1.0f / 60;
        home.OnUpdate(dt);
        for (ZKUIFieldMainUI_LeftBar* strip : {view->m_LeftBar.Get(), view->m_RightBar.Get()})
        {
            strip->Step();
            for (const auto& button : strip->m_LeftBarObjectContainer)
                if (ZKFieldMainUI_LeftBarObject* b = button.Get(); b && b->IsActive())
                    b->StepRepeats(dt);
        }
        view->m_BalloonReward.Get()->Step(dt);
    }
};

void BM_LobbyHomeFrameHeavySave(benchmark::State& s)
{
    HeavyLobby lobby;
    const ZKLobbyGameState& facts = *lobby.state;
    // Checks that the save really switches these features on. If one were off, its checks would
    // end early and the benchmark would report a good time for a lighter lobby.
    if (!facts.IsSummerEventActive() || !facts.IsEventShopShown() || !facts.HasSNSFeed() ||
        !facts.IsLadderOpen() || facts.LadderAdsCooldownSec() <= 0 || !facts.IsUnbiasedClockAvailable())
    {
        s.SkipWithError("the heavy save does not run the event, the feed and the ladder it stands for");
        return;
    }
    // The chain's once-checks and every button's first refresh happen here.
    for (int i = 0; i < 120; ++i)
        lobby.Frame();
    uint64_t frames = 0, allocations = 0;
    for (auto _ : s)
    {
        // Read right around the frame, so allocations made by the benchmark loop itself are not
        // counted.
        const uint64_t before = ZKCountingAllocator::Count();
        lobby.Frame();
        allocations += ZKCountingAllocator::Count() - before;
        ++frames;
    }
    // Stays at zero when no frame ran, instead of dividing by zero.
    s.counters["allocs/frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    s.SetLabel("per home frame; goal < 1 ms CPU, allocs/frame = 0");
}
BENCHMARK(BM_LobbyHomeFrameHeavySave)->Unit(benchmark::kMicrosecond);
} // namespace
