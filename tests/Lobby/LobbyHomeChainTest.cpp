/*
 * Drives the lobby's home logic frame by frame and checks which popups it opens, in what order and
 * how often, for accounts described through the lobby state. One fixture only records the openings
 * and closes each popup right after its frame. The fixture built on it sends them through the
 * game's popup manager and answers each popup once it can be closed. A new home logic counts as a
 * new visit with its once-per-visit checks unused. A check made on every run opens its popup again
 * for as long as the flag stays set, so something has to clear it.
 */
#include "LobbyTestWorld.h"

#include "ZKFieldHomeLogic.h"
#include "ZKInputHelper.h"
#include "ZKInputLocker.h"
#include "ZKLobbyBoot.h"
#include "ZKPopupManager.h"
#include "ZKPopupObject.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupTemplates.h"
#include "ZKSceneFrameworkBaseManager.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIMessages.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
using P = ZKLobbyPopup;

// With the recording popups nothing is really shown, and the account changes only where an entry
// in `consumes`, the test or the chain itself changes it.
class LobbyHomeChain : public LobbyTest
{
protected:
    // The pending reward is handed to the state by pointer, so a test can fill `pending` after
    // this and the chain still finds it.
    void SetUp() override
    {
        LobbyTest::SetUp();
        state.SetPendingReward(&pending);
        // What taking each popup's offer changes in the account.
        consumes[P::DailyReward] = [this] { state.SetIsDailyRewardAvailable(false); };
        // Both event calendars clear the same flag: the event type decides which of the two opens,
        // and one availability flag serves either.
        consumes[P::HalloweenDailyReward] = [this] { state.SetCanGetSummerEventDailyReward(false); };
        consumes[P::SummerEventDailyReward] = [this] { state.SetCanGetSummerEventDailyReward(false); };
        consumes[P::Mission] = [this] { state.SetHasNewQuestReward(false); };
        ZKLobbyServices::Get().TutorialTrigger = [this](int32_t trigger, int32_t value)
        { triggers.push_back({trigger, value}); };
        // The request is counted and its callback dropped, so the chain has to get past this step
        // without an answer.
        ZKLobbyServices::Get().GetPremiumTicketReward = [this](std::function<void(bool)>) { ++premiumRequests; };
    }
    // Frames of the home tab: each shown popup is closed the frame after.
    std::vector<std::string> Run(ZKFieldHomeLogic& home, int frames)
    {
        // Openings of earlier calls stay in the recorder. Remembering its size lets the result
        // hold only what this call added, so a test can call Run several times and compare each
        // stretch by itself.
        size_t seen = popups.opened.size();
        for (int i = 0; i < frames; ++i)
        {
            home.OnUpdate(1.0f / 60);
            CloseShown();
        }
        std::vector<std::string> names = popups.Names();
        return {names.begin() + static_cast<std::ptrdiff_t>(seen), names.end()};
    }
    // One opening per idle frame: the frames that opened something.
    int FramesWithAnOpening(ZKFieldHomeLogic& home, int frames)
    {
        int opened = 0;
        for (int i = 0; i < frames; ++i)
        {
            // The size is compared before CloseShown runs, because closing a popup may open a
            // follow-up, which must not count as an opening made by OnUpdate.
            const size_t before = popups.opened.size();
            home.OnUpdate(1.0f / 60);
            if (popups.opened.size() > before)
            {
                ++opened;
                EXPECT_EQ(popups.opened.size(), before + 1) << "at most one opening per frame";
            }
            CloseShown();
        }
        return opened;
    }
    void CloseShown()
    {
        // A loop and not a single close: a close can open a follow-up, as the Halloween opening
        // does with its shop, and that one has to go before the next frame too.
        while (popups.IsOpen())
        {
            // The offer is taken before the close, so the close callback already sees the changed
            // account. Popups without an entry, such as the shops, close without touching it.
            if (auto it = consumes.find(popups.opened.back().Popup); it != consumes.end())
                it->second();
            popups.CloseLast();
        }
    }
    // Everything but the ad-removal offer, whose flag is left alone. Event type 2 brings the
    // Halloween popups and not the summer ones. The clear's last argument is the id of a new post;
    // with 0 there is none, so no SnsGetDirect precedes the chain.
    void EveryOfferDue()
    {
        pending.AddStageClear(150, 3, 1, 0, 0);
        state.SetHasPvpForceLoseReward(true);
        state.SetIsLongTimeNoSee(true);
        state.SetCanGetBeginUserReward(true);
        state.SetIsSummerEventNew(true);
        state.SetSummerEventType(2);
        state.SetCanGetSummerEventDailyReward(true);
        state.SetIsDailyRewardAvailable(true);
        state.SetHasNewQuestReward(true);
        state.SetIsStoreReady(true);
        state.SetNewOpen(ZKLobbyOpenKind::SaleShop, true);
        state.SetIsStarChestNewSeason(true);
        for (auto kind : {ZKLobbyOpenKind::MergeMatch, ZKLobbyOpenKind::Pvp, ZKLobbyOpenKind::Puzzle,
                          ZKLobbyOpenKind::TriPeaks})
            state.SetNewOpen(kind, true);
        state.SetIsPiggyBankOpen(true);
        state.SetShouldShowPiggyBankPopup(true);
        state.SetIsAppEvaluateDue(true);
    }

    std::map<ZKLobbyPopup, std::function<void()>> consumes;
    std::vector<std::pair<int32_t, int32_t>> triggers;
    int premiumRequests = 0;
};

// Forty frames leave slack: fifteen of them open something and two more popups come from a close,
// seventeen in all. No view is set on the logic, so the clear's flight ends within its update and
// takes no frames of its own.
TEST_F(LobbyHomeChain, EveryWaitingThingOpensInTheChainsOrderOnePerClosedPopup)
{
    EveryOfferDue();
    state.SetBestClearLevel(12);
    ZKFieldHomeLogic home;
    EXPECT_EQ(Run(home, 40),
              (std::vector<std::string>{"BugFixReward", "ReturningUserReward", "BeginUserReward", "HalloweenOpen",
                                        "HalloweenCandyShop", "HalloweenDailyReward", "DailyReward", "Mission",
                                        "SaleShop", "StarChestSeasonNewOpen", "StarChest", "MergeMatchOpen",
                                        "PvpOpen", "PuzzleContentsOpen", "TriPeaksOpen", "PiggyBank",
                                        "AppEvaluateRequest"}));
    EXPECT_FALSE(pending.HasAny()) << "the flight took the pending reward";
    // The first trigger carries the best cleared level set above, 12. Comparing the whole list
    // also shows that neither trigger fires again in the later frames.
    EXPECT_EQ(triggers, (std::vector<std::pair<int32_t, int32_t>>{{8, 12}, {16, 0}}));
    EXPECT_EQ(premiumRequests, 1) << "the premium ticket reward is asked once";
    // The two rewards are told apart by the call's flag; indexes 1 and 2 are their places in the
    // order above.
    EXPECT_TRUE(popups.opened[1].Flag) << "the returning player's reward";
    EXPECT_FALSE(popups.opened[2].Flag) << "the beginner's reward";
    // None of these flags has an entry in `consumes`, so the chain has to clear them. Left set,
    // Merge Match and PvP, which are checked on every run, would be announced again.
    for (auto kind : {ZKLobbyOpenKind::MergeMatch, ZKLobbyOpenKind::Pvp, ZKLobbyOpenKind::Puzzle,
                      ZKLobbyOpenKind::TriPeaks, ZKLobbyOpenKind::SaleShop})
        EXPECT_FALSE(state.IsNewOpen(kind)) << "each opening is announced once";
    EXPECT_FALSE(state.ShouldShowPiggyBankPopup());
}

// In the game the rating prompt runs on the scene manager: the screen is
// held a fifth of a second, then the prompt opens; leaving the home tab
// meanwhile does not cut it short, and it comes once.
TEST_F(LobbyHomeChain, TheRatingPromptWaitsUnderItsLockOnTheSceneManagerThroughATabChange)
{
    // The prompt's wait runs on the scene manager, so this test needs one and has to run world
    // frames. In the tests built on Run the prompt opens from OnUpdate alone.
    world.CreateObject("InputLocker")->AddComponent<ZKInputLocker>();
    world.CreateObject("SceneManager")->AddComponent<ZKSceneFrameworkBaseManager>();
    ZKInputLocker* locker = ZKInputLocker::Instance();
    ASSERT_NE(locker, nullptr);
    // Probes the lock by trying to take the prompt's own key: a refusal means it is held. A lock
    // won by the probe is given back at once, or the next probe would find the key taken by this
    // one.
    const auto held = [locker]
    {
        const bool free = locker->DirectLock(ZKFieldHomeLogic::AppEvaluateLockKey);
        if (free)
            locker->DirectUnLock(ZKFieldHomeLogic::AppEvaluateLockKey);
        return !free;
    };
    state.SetIsAppEvaluateDue(true);
    ZKFieldHomeLogic home;
    home.OnUpdate(1.0f / 60); // the lobby's tutorial triggers
    home.OnUpdate(1.0f / 60);
    EXPECT_TRUE(held());
    EXPECT_TRUE(popups.opened.empty()) << "not at once";
    // From here until the prompt shows only world frames run and the home gets no update, so the
    // wait cannot depend on the home being the current tab.
    home.OnLeave(ZKFieldContentsType::Costume);
    int frames = 0;
    while (popups.opened.empty() && frames < 60)
    {
        world.RunFrame(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(popups.Names(), (std::vector<std::string>{"AppEvaluateRequest"}));
    // 0.2 s at 60 frames a second is 12 frames, and the opening at the frame's end adds one.
    EXPECT_NEAR(frames, 13, 1) << "a fifth of a second and the frame's end";
    EXPECT_FALSE(held());
    popups.CloseLast();
    // The test leaves the due flag alone, so only the code under test can keep the prompt from
    // coming back in these thirty frames.
    home.OnEnter(ZKFieldContentsType::Costume);
    for (int i = 0; i < 30; ++i)
    {
        world.RunFrame(1.0 / 60);
        home.OnUpdate(1.0f / 60);
    }
    EXPECT_EQ(popups.opened.size(), 1u) << "once a visit";
}

TEST_F(LobbyHomeChain, AtMostOneThingOpensPerIdleFrame)
{
    EveryOfferDue();
    ZKFieldHomeLogic home;
    // Seventeen popups less the two follow-ups, which appear inside CloseShown and are therefore
    // not counted.
    EXPECT_EQ(FramesWithAnOpening(home, 40), 15) << "the chained shop and chest open from their popup's close";
}

// A table of accounts and clocks: the kinds in order, and which the game
// does not have yet (skipped in the same frame).
TEST_F(LobbyHomeChain, EachAccountGetsItsOwnPopupsAndMissingOnesAreSkipped)
{
    // `account` changes a fresh state, `missing` lists the popups the opener refuses, and
    // `expected` is everything opened in thirty frames, empty when nothing may open.
    struct Case
    {
        const char* name;
        std::function<void(ZKLobbyState&)> account;
        std::vector<ZKLobbyPopup> missing;
        std::vector<std::string> expected;
    };
    // Several rows take one condition away from an offer: without a ready store the ad-removal
    // offer waits, without the should-show flag an open piggy bank stays quiet, and event type 3
    // opens nothing where type 1 opens three popups.
    const Case cases[] = {
        {"a new player", [](ZKLobbyState&) {}, {}, {}},
        {"the summer event", [](ZKLobbyState& s) { s.SetIsSummerEventNew(true); s.SetSummerEventType(1);
                                                   s.SetCanGetSummerEventDailyReward(true); },
         {}, {"SummerEventOpen", "WatermeloneShop", "SummerEventDailyReward"}},
        {"an event of no known type", [](ZKLobbyState& s) { s.SetIsSummerEventNew(true); s.SetSummerEventType(3); },
         {}, {}},
        {"the ad-removal offer once the store is ready",
         [](ZKLobbyState& s) { s.SetIsStoreReady(true); s.SetCheckAdsBuyInduce(true); }, {}, {"AdsBuyInduce"}},
        {"offers wait for the store", [](ZKLobbyState& s) { s.SetCheckAdsBuyInduce(true); }, {}, {}},
        {"missing popups are skipped",
         [](ZKLobbyState& s) { s.SetCanGetBeginUserReward(true); s.SetIsDailyRewardAvailable(true);
                               s.SetIsPiggyBankOpen(true); s.SetShouldShowPiggyBankPopup(true); },
         {P::BeginUserReward, P::DailyReward}, {"PiggyBank"}},
        {"a piggy bank shown before", [](ZKLobbyState& s) { s.SetIsPiggyBankOpen(true); }, {}, {}},
    };
    for (const Case& c : cases)
    {
        // The assignment keeps the same state object but drops what earlier rows set, along with
        // the pending reward pointer from SetUp, so these accounts have no clear flight.
        state = ZKLobbyState{};
        state.SetLastNormalLevel(30);
        popups.opened.clear();
        popups.missing = c.missing;
        c.account(state);
        // Each row needs its own logic, as the checks already spent in an earlier row's visit
        // would not be made again.
        ZKFieldHomeLogic home;
        EXPECT_EQ(Run(home, 30), c.expected) << c.name;
    }
}

TEST_F(LobbyHomeChain, TheDailyRewardOpensAgainWhileItStaysAvailable)
{
    state.SetIsDailyRewardAvailable(true);
    // Without its entry in `consumes` the flag survives each close, and the check belongs to every
    // run, so each frame after the first opens the popup once more.
    consumes.erase(P::DailyReward);
    ZKFieldHomeLogic home;
    EXPECT_EQ(Run(home, 4), (std::vector<std::string>(3, "DailyReward"))) << "the first frame fires the tutorial";
}

// Once-per-visit checks against those of every run: a mode that opens
// during the visit is announced at once only for Merge Match and PvP.
TEST_F(LobbyHomeChain, MergeMatchAndPvpOpeningsAreCheckedOnEveryRunPuzzleAndCardsOnce)
{
    ZKFieldHomeLogic home;
    // These quiet frames use up the visit's once-only checks while nothing is due. Flags raised
    // afterwards can be seen only by the checks made on every run.
    EXPECT_TRUE(Run(home, 5).empty());
    for (auto kind : {ZKLobbyOpenKind::MergeMatch, ZKLobbyOpenKind::Pvp, ZKLobbyOpenKind::Puzzle,
                      ZKLobbyOpenKind::TriPeaks})
        state.SetNewOpen(kind, true);
    state.SetIsLongTimeNoSee(true);
    state.SetCanGetBeginUserReward(true);
    EXPECT_EQ(Run(home, 10), (std::vector<std::string>{"ReturningUserReward", "MergeMatchOpen", "PvpOpen"}));
    EXPECT_TRUE(state.IsNewOpen(ZKLobbyOpenKind::Puzzle)) << "left for the next visit";
    ZKFieldHomeLogic nextVisit;
    // The returning player's reward does not come back although `consumes` has no entry for it:
    // opening it was enough. The beginner's reward is a once-per-visit check, so its flag had to
    // wait for this second logic.
    EXPECT_EQ(Run(nextVisit, 10), (std::vector<std::string>{"BeginUserReward", "PuzzleContentsOpen", "TriPeaksOpen"}));
}

// The quest message re-arms the mission check with a second's delay that
// counts only frames in which the chain reaches it.
TEST_F(LobbyHomeChain, TheMissionCheckWaitsASecondOfIdleFramesAfterTheQuestMessage)
{
    ZKFieldHomeLogic home;
    // The logic is initialised here because it has to hear a message, which the tests that only
    // call OnUpdate do without. Release pairs with it before the object goes out of scope.
    home.OnInitialize();
    Run(home, 3);
    state.SetHasNewQuestReward(true);
    state.SetIsUIIdle(false);
    ZKMessageSender::SendAndFlush(std::make_shared<ZKUIMessageOf<ZKMessageKind::NeedShowQuestInfoUI>>());
    // Two seconds of busy frames, twice the delay: a countdown that ran regardless would be over
    // by now, and the popup would open in the first idle frame below.
    for (int i = 0; i < 120; ++i)
        home.OnUpdate(1.0f / 60);
    EXPECT_TRUE(popups.opened.empty()) << "a busy screen does not count down";
    state.SetIsUIIdle(true);
    int frames = 0;
    while (popups.opened.empty() && frames < 200)
    {
        home.OnUpdate(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(popups.Names(), (std::vector<std::string>{"Mission"}));
    // One second is 60 frames, and one more opens the popup.
    EXPECT_NEAR(frames, 61, 1);
    home.Release();
}

TEST_F(LobbyHomeChain, NothingRunsWhileTheAlbumIsEditedOrTheScreenIsBusy)
{
    EveryOfferDue();
    ZKFieldHomeLogic home;
    // The two obstacles are set one after the other, so each has to stop the chain by itself. With
    // the whole account due, a single frame that got through would show in the popups, the pending
    // reward or the triggers.
    state.SetIsAlbumEditMode(true);
    Run(home, 10);
    state.SetIsAlbumEditMode(false);
    state.SetIsUIIdle(false);
    for (int i = 0; i < 10; ++i)
        home.OnUpdate(1.0f / 60);
    EXPECT_TRUE(popups.opened.empty());
    EXPECT_TRUE(pending.HasAny()) << "the flight waits too";
    EXPECT_TRUE(triggers.empty());
}

TEST_F(LobbyHomeChain, TheFlightsSnsPostOpensAfterItAndHoldsTheChainUntilItCloses)
{
    // The last argument, 77, is the post's id and comes out as the popup's Value below.
    pending.AddStageClear(100, 2, 0, 0, 77);
    state.SetIsLongTimeNoSee(true);
    ZKFieldHomeLogic home;
    home.OnUpdate(1.0f / 60);
    ASSERT_EQ(popups.Names(), (std::vector<std::string>{"SnsGetDirect"}));
    EXPECT_EQ(popups.opened[0].Value, 77);
    EXPECT_TRUE(home.IsDirectionBusy());
    // The screen is declared idle by hand while the post is still open, so only the running
    // direction is left to hold the chain. Closing the popup ends it.
    state.SetIsUIIdle(true);
    home.OnUpdate(1.0f / 60);
    EXPECT_EQ(popups.opened.size(), 1u) << "busy until the post's direction ends";
    popups.CloseLast();
    EXPECT_FALSE(home.IsDirectionBusy());
    EXPECT_EQ(Run(home, 3), (std::vector<std::string>{"ReturningUserReward"}));
}

// The game's own popups behind the chain: each kind the game has really
// shows, the next one only after the player answered it.
class LobbyHomeChainGamePopups : public LobbyHomeChain
{
protected:
    // Records what the game's opener really showed.
    struct Shown final : ZKILobbyPopups
    {
        std::vector<std::string> names;
        int closed = 0;
        // What the account shows once the opened popup was answered.
        std::function<void(ZKLobbyPopup)> answered;
        // Stands between the chain and the game's opener and forwards a copy of the call whose
        // OnClosed also counts the close. A refusal is passed on as false and leaves no name,
        // which lets the chain skip that popup.
        bool Open(const ZKLobbyPopupCall& call) override
        {
            // The account changes on opening, before the game's opener runs, so the offer is
            // already gone when the chain looks again after the close.
            if (answered)
                answered(call.Popup);
            ZKLobbyPopupCall counted = call;
            // The chain's callback is copied into the lambda because `call` is a reference that
            // need not outlive Open, while the popup closes frames later. A call without a
            // callback is only counted.
            counted.OnClosed = [this, done = call.OnClosed]
            {
                ++closed;
                if (done)
                    done();
            };
            if (!ZKLobbyBoot::GamePopups().Open(counted))
                return false;
            names.emplace_back(ZKLobbyPopupName(call.Popup));
            return true;
        }
    };

    void SetUp() override
    {
        LobbyHomeChain::SetUp();
        world.CreateObject("Input")->AddComponent<ZKInputHelper>();
        // The templates have to be registered before the chain asks for its first popup, since
        // popups are built from them.
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKPopupTemplates::Register(world.GetTemplates());
        manager.Initialize();
        manager.SetPopupParent(world.CreateObject("PopupParent"));
        // Sends the chain to `shown`, so `Run`, `popups` and `consumes` play no part in this
        // fixture; `answered` does the consuming instead.
        ZKLobbyServices::Get().Popups = &shown;
        // The gifts and the calendars are taken when answered.
        shown.answered = [this](ZKLobbyPopup popup)
        {
            if (popup == ZKLobbyPopup::BeginUserReward)
                state.SetCanGetBeginUserReward(false);
            if (popup == ZKLobbyPopup::DailyReward)
                state.SetIsDailyRewardAvailable(false);
            if (popup == ZKLobbyPopup::HalloweenDailyReward || popup == ZKLobbyPopup::SummerEventDailyReward)
                state.SetCanGetSummerEventDailyReward(false);
        };
        ZKPopupServices& s = ZKPopupServices::Get();
        // The feed knows post 77 alone. Another id gives nullopt, which the table uses with id 5
        // for a post that cannot be shown.
        s.FindFeedPost = [](int64_t uid) -> std::optional<ZKFeedPost>
        {
            ZKFeedPost post;
            post.ContentsText0 = "a new post";
            return uid == 77 ? std::optional<ZKFeedPost>(post) : std::nullopt;
        };
        s.ReviewOption = [this] { return review; };
        s.SetReviewOption = [this](const ZKAppEvaluateOptionData& o) { review = o; };
    }
    void TearDown() override
    {
        // The manager is released before the base tears down, and the popup services are reset
        // because their callbacks capture this fixture, which is about to go.
        manager.Release();
        ZKPopupServices::Reset();
        LobbyHomeChain::TearDown();
    }
    // Frames of the home over the running popups; the player answers each
    // popup once it can be closed, and never two are up at once.
    void Play(ZKFieldHomeLogic& home, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // Idleness comes from the real popups here and is read before the home's update, so
            // the chain sees the screen as the last frame left it.
            state.SetIsUIIdle(!ZKPopupOpener::IsUIBusy());
            home.OnUpdate(1.0f / 60);
            world.RunFrame(1.0 / 60);
            EXPECT_LE(ZKPopupOpener::GetOpenPopupCount(), 1) << "one popup at a time";
            const ZKPopupType top = ZKPopupOpener::GetTopPopupType();
            // The lookup is skipped when nothing is open. A popup is answered only once it is
            // shown and may close, so its opening plays out first and the chain is released by an
            // answer, as in play.
            auto* popup = ZKPopupOpener::GetOpenPopupCount() > 0 ? manager.GetPopup<ZKPopupObject>(top) : nullptr;
            if (popup && popup->IsShow() && popup->CanCloseNow())
                popup->HideWithResponse();
        }
    }

    ZKPopupManager manager;
    Shown shown;
    ZKAppEvaluateOptionData review;
};

TEST_F(LobbyHomeChainGamePopups, TheGamesPopupsOpenInTheChainsOrderOnePerAnsweredPopup)
{
    struct Case
    {
        const char* name;
        std::function<void(ZKLobbyState&, ZKPendingRewardEntry&)> account;
        std::vector<std::string> expected;
    };
    // The null account of the last row stands for EveryOfferDue, a member function that the rows'
    // capture-free lambdas could not call. The two post rows differ in whether the feed has the
    // id: 77 is shown first, 5 is passed over.
    const Case cases[] = {
        {"a new player", [](auto&, auto&) {}, {}},
        {"an owed compensation and a due rating",
         [](ZKLobbyState& s, ZKPendingRewardEntry&) { s.SetHasPvpForceLoseReward(true); s.SetIsAppEvaluateDue(true); },
         {"BugFixReward", "AppEvaluateRequest"}},
        {"the clear's new post, then the compensation",
         [](ZKLobbyState& s, ZKPendingRewardEntry& p) { p.AddStageClear(100, 2, 0, 0, 77); s.SetHasPvpForceLoseReward(true); },
         {"SnsGetDirect", "BugFixReward"}},
        {"a post the feed lacks is skipped",
         [](ZKLobbyState& s, ZKPendingRewardEntry& p) { p.AddStageClear(100, 2, 0, 0, 5); s.SetIsAppEvaluateDue(true); },
         {"AppEvaluateRequest"}},
        {"Halloween opens, then its shop",
         [](ZKLobbyState& s, ZKPendingRewardEntry&) { s.SetIsSummerEventNew(true); s.SetSummerEventType(2); },
         {"HalloweenOpen", "HalloweenCandyShop"}},
        {"the summer event opens, then its shop",
         [](ZKLobbyState& s, ZKPendingRewardEntry&) { s.SetIsSummerEventNew(true); s.SetSummerEventType(1); },
         {"SummerEventOpen", "WatermeloneShop"}},
        {"a mode opens", [](ZKLobbyState& s, ZKPendingRewardEntry&) { s.SetNewOpen(ZKLobbyOpenKind::Pvp, true); },
         {"PvpOpen"}},
        {"everything due: only what the game has",
         nullptr,
         {"BugFixReward", "ReturningUserReward", "BeginUserReward", "HalloweenOpen", "HalloweenCandyShop", "HalloweenDailyReward",
          "DailyReward", "Mission", "SaleShop", "StarChestSeasonNewOpen", "StarChest", "MergeMatchOpen", "PvpOpen",
          "PuzzleContentsOpen", "TriPeaksOpen", "PiggyBank", "AppEvaluateRequest"}},
    };
    for (const Case& c : cases)
    {
        // One fixture serves all rows, so state, pending reward and records are cleared by hand.
        // The fresh state has lost the pending pointer; without setting it again the rows with a
        // post would have no flight.
        state = ZKLobbyState{};
        state.SetLastNormalLevel(30);
        state.SetPendingReward(&pending);
        pending.Reset();
        shown.names.clear();
        shown.closed = 0;
        if (c.account)
            c.account(state, pending);
        else
            EveryOfferDue();
        ZKFieldHomeLogic home;
        // 240 frames are four seconds, which leaves the seventeen popups of the last row about
        // fourteen frames each.
        Play(home, 240);
        EXPECT_EQ(shown.names, c.expected) << c.name;
        EXPECT_EQ(shown.closed, static_cast<int>(c.expected.size())) << c.name << ": each close reached the chain";
        EXPECT_FALSE(ZKPopupOpener::IsUIBusy()) << c.name;
    }
}

TEST_F(LobbyHomeChainGamePopups, TheItemResultAndTheMusicRewardShowWhenAsked)
{
    int closed = 0;
    // Neither kind appears in the chain's order, so both are asked of the game's opener directly,
    // without the detour through `shown`.
    for (ZKLobbyPopup kind : {P::MusicPlayReward, P::ItemGetResult})
    {
        ZKLobbyPopupCall call;
        call.Popup = kind;
        call.Value = 1701;
        call.Count = 2;
        call.OnClosed = [&closed] { ++closed; };
        ASSERT_TRUE(ZKLobbyBoot::GamePopups().Open(call)) << ZKLobbyPopupName(kind);
        EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), 1);
        // Nothing is due in this account. The logic is here because Play needs one, and the frames
        // carry the popup through its opening, its answer and its close.
        ZKFieldHomeLogic idle;
        Play(idle, 120);
        EXPECT_FALSE(ZKPopupOpener::IsUIBusy());
    }
    EXPECT_EQ(closed, 2);
}
} // namespace
