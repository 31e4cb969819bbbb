// The rewarded advert: the house advert's load and show, the merged results,
// the finish watch, the background retry and the reward flow around them.
#include "ZKPlatformTestSupport.h"

#include "ZKAdsManager.h"
#include "ZKPlatformBoot.h"
#include "ZKRewardAdsLogic.h"
#include "ZKTrackerFacade.h"

#include <optional>
#include <vector>

namespace
{
using Result = ZKAdsResultType;
using Fault = ZKPlatformSwitches::AdFault;

// Stands in for the advert's window: the test decides how it ends.
class FakeWindow final : public ZKHouseAdvertPresenter
{
public:
    // Keeps both callbacks and runs neither, so after a show nothing more happens until the test
    // calls PlayToEnd or CloseEarly. Returning true tells the caller that the window did open.
    bool Open(float seconds, std::function<void()> onRewarded, std::function<void()> onClosed) override
    {
        opened = true;
        shownSeconds = seconds;
        rewarded = std::move(onRewarded);
        closed = std::move(onClosed);
        return true;
    }
    void Close() override { opened = false; }
    bool IsOpen() const override { return opened; }
    // Played to its end: the reward, then the window closes in the same frame.
    void PlayToEnd()
    {
        // The flag drops before the callbacks run, so code that asks IsOpen from inside them
        // already sees a closed window. The callbacks stay stored until the next Open replaces
        // them, so a second PlayToEnd without a new show would run them again.
        opened = false;
        if (rewarded)
            rewarded();
        if (closed)
            closed();
    }
    void CloseEarly()
    {
        // Only the close is reported here. The missing reward callback is the whole difference
        // from PlayToEnd, and the tests rely on it to tell a cancel from a finished advert.
        opened = false;
        if (closed)
            closed();
    }

    bool opened = false;
    float shownSeconds = 0;
    std::function<void()> rewarded, closed;
};

// A slot whose load never answers, for the offline wait.
class SilentAd final : public ZKAdsObject
{
protected:
    void DoLoad() override { ++loads; }
    void DoDestroy() override {}
    void DoShow() override {}
    void DoRelease() override {}
    bool DoIsLoaded() const override { return false; }

public:
    int loads = 0;
};

// Joins a real ZKAdsManager to a fake window and to hooks that only record. What the player would
// answer (the retry question, the end of the fake advert) is parked in a member, and the test
// calls it when it wants the flow to go on.
class PlatformAds : public ZKPlatformTest
{
protected:
    PlatformAds()
    {
        ZKAds_House::SetPresenter([this]() -> ZKHouseAdvertPresenter* { return &window; });
        ZKAdsManager::SetInstance(&ads);
        // The lambda reads the member at each call, so a test can set online to another value in
        // mid-flow and the manager's next question gets the new answer.
        ads.SetReachability([this] { return online; });
        ads.SetRetryQuestion(
            [this](const std::string& failure, std::function<void(bool)> answer)
            {
                // The question is stored and left open. An empty retryAnswer therefore means that
                // it has not been asked yet, which the timeout test checks before its limit.
                retryFailure = failure;
                retryAnswer = std::move(answer);
            });
        ZKRewardAdsLogic::Hooks hooks;
        hooks.UseSkipTicket = [this]
        {
            // With no ticket the hook refuses and changes nothing; otherwise it takes exactly one.
            // With skipTickets at 1, the first ask is skipped and the second has to show an
            // advert.
            if (skipTickets == 0)
                return false;
            --skipTickets;
            return true;
        };
        hooks.UseHeartCharge = [this] { ++heartCharges; };
        hooks.BestClearLevel = [] { return 7; };
        hooks.Toast = [this](uint32_t text) { toasts.push_back(text); };
        hooks.OpenFakeAds = [this](std::function<void()> closed) { fakeClosed = std::move(closed); };
        ZKRewardAdsLogic::SetHooks(hooks);
    }
    ~PlatformAds() override
    {
        // The hooks, the manager and the presenter are registered globally and point into this
        // fixture. They are taken out in the destructor's body because the members are destroyed
        // right after it, and a later call would reach dead objects.
        ZKRewardAdsLogic::SetHooks({});
        ZKAdsManager::SetInstance(nullptr);
        ZKAds_House::SetPresenter(nullptr);
    }
    // One frame: the queued answers, then the manager's step.
    void Frame(float dt = 1.0f / 60)
    {
        // Draining first lets an answer queued in the last frame reach the manager before its
        // timers move. With the default step, Frames(3) passes only 0.05 s, enough for queued
        // answers but far from any timeout; the timeout tests pass 1.0f, so there one frame is one
        // second.
        ZKDispatchQueue::Drain();
        ads.Update(dt);
    }
    void Frames(int n, float dt = 1.0f / 60)
    {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }
    // The slot made and its first advert loaded, as after the boot.
    void Ready()
    {
        // The slot has to exist before the start-up load is asked for. The function returns void
        // because the ASSERT macros leave by a plain return, and that return ends this helper
        // only, not the test that called it.
        ads.CreateAdObjects();
        ads.InitAdmobMediation();
        Frames(3);
        ASSERT_TRUE(ads.IsInitComplete());
        ASSERT_TRUE(ads.IsLoaded(ZKAdsType::AdMobReward));
    }
    void Ask(ZKRewardAdsType placement = ZKRewardAdsType::Heart)
    {
        // Each answer is appended instead of overwriting the last one, so a callback that ran
        // twice would show up as an extra element.
        ZKRewardAdsLogic::ShowRewardAd(placement, [this](bool ok) { answers.push_back(ok); });
    }

    ZKAdsManager ads;
    FakeWindow window;
    bool online = true;
    int skipTickets = 0;
    int heartCharges = 0;
    std::vector<uint32_t> toasts;
    std::vector<bool> answers;
    std::function<void()> fakeClosed;
    std::string retryFailure;
    std::function<void(bool)> retryAnswer;
};

TEST_F(PlatformAds, AnAdvertWatchedToItsEndAnswersYesOnceAndTheNextOneLoads)
{
    Ready();
    Ask(ZKRewardAdsType::Heart);
    ASSERT_TRUE(window.opened) << "a loaded advert is shown at once";
    EXPECT_EQ(window.shownSeconds, ZKPlatformSwitches::Get().AdvertSeconds);
    EXPECT_TRUE(answers.empty()) << "no answer before the advert ends";
    window.PlayToEnd(); // reward and close land in one frame: one Finished
    Frames(3);
    // Comparing the whole vector checks the count as well as the value: {true, true} at this point
    // would mean that the reward was granted twice.
    ASSERT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(heartCharges, 1) << "the heart placement moves the heart-advert refill";
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(events->Count("chk_ShowRewardAds"), 1u);
    EXPECT_EQ(Param(*Last("chk_ShowRewardAds"), "BestClearLevel"), "0007");
    EXPECT_EQ(events->Count("dev_AdsEventNoneCallback"), 0u) << "the close merged into the reward";
    EXPECT_TRUE(ads.IsLoaded(ZKAdsType::AdMobReward)) << "the next advert loaded";
    EXPECT_FALSE(ads.GetAds(ZKAdsType::AdMobReward)->IsFinishWatchRunning());

    // Another placement moves no heart refill.
    Ask(ZKRewardAdsType::PuzzleTicket);
    window.PlayToEnd();
    Frames(3);
    // The list still holds the first advert's answer, so two entries mean one new yes. The heart
    // count stays at 1 from the first advert.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(heartCharges, 1);
}

TEST_F(PlatformAds, ClosingTheAdvertEarlyGivesNoRewardTellsThePlayerAndLoadsANewOne)
{
    Ready();
    Ask();
    ASSERT_TRUE(window.opened);
    window.CloseEarly();
    Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(toasts, std::vector<uint32_t>{ZKRewardAdsLogic::CanceledToastText});
    EXPECT_EQ(heartCharges, 0);
    EXPECT_EQ(events->Count("chk_CancelRewardAds"), 1u);
    EXPECT_EQ(events->Count("chk_ShowRewardAds"), 0u);
    EXPECT_TRUE(ads.IsLoaded(ZKAdsType::AdMobReward)) << "a new advert was loaded";
}

TEST_F(PlatformAds, AShowThatNeverAnswersEndsAtTheFinishWatchAndGrantsNothing)
{
    Ready();
    // Set after Ready, so that the load succeeds and only the show is struck by the fault. Set
    // earlier, it could change the load as well and the test would no longer be about the show.
    ZKPlatformSwitches::Get().Ads = Fault::NeverAnswers;
    Ask();
    EXPECT_FALSE(window.opened);
    ASSERT_TRUE(ads.GetAds(ZKAdsType::AdMobReward)->IsFinishWatchRunning());
    // After 34 s nothing has been answered and after 37 s the no has arrived, so the limit lies
    // between the two. The margin keeps the test free of the exact frame in which the watch runs
    // out.
    Frames(34, 1.0f);
    EXPECT_TRUE(answers.empty()) << "still within the watch";
    Frames(3, 1.0f);
    ASSERT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(heartCharges, 0);
    EXPECT_EQ(events->Count("dev_ADFinishInCoroutine"), 1u);
    EXPECT_EQ(events->Count("chk_ShowRewardAds"), 0u);
    EXPECT_EQ(toasts, std::vector<uint32_t>{ZKRewardAdsLogic::FailedToastText});
}

TEST_F(PlatformAds, AnAdvertLongerThanTheFinishWatchStillPaysWhenItEnds)
{
    // The longest advert the setting allows outlasts the watch; the watch
    // must not end an advert that is still on screen.
    ZKPlatformSwitches::Get().AdvertSeconds = 60.0f;
    Ready();
    Ask();
    ASSERT_TRUE(window.opened);
    // 50 s is well past the 37 s by which the watch had ended the silent show in the test above.
    // The fake window does not count its own seconds, so it stays open until PlayToEnd is called.
    Frames(50, 1.0f);
    EXPECT_TRUE(answers.empty()) << "the advert is still playing";
    EXPECT_EQ(events->Count("dev_ADFinishInCoroutine"), 0u);
    window.PlayToEnd();
    Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(toasts.empty());

    // A window that went away without a word still ends at the watch.
    Ask();
    ASSERT_TRUE(window.opened);
    Frames(10, 1.0f);
    // Clearing the flag by hand runs no callback, which is how a window lost without a report
    // looks to the manager. By the end of the next 34 frames 44 s have passed since the show and
    // there is still no new answer, so the 10 s with the window open did not use up the watch.
    window.opened = false;
    Frames(34, 1.0f);
    EXPECT_EQ(answers.size(), 1u);
    Frames(3, 1.0f);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(events->Count("dev_ADFinishInCoroutine"), 1u);
}

TEST_F(PlatformAds, AShowFailureAnswersNoAndTheSlotLoadsAgainBehindTheScenes)
{
    Ready();
    ZKPlatformSwitches::Get().Ads = Fault::ShowFailure;
    Ask();
    Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(toasts, std::vector<uint32_t>{ZKRewardAdsLogic::FailedToastText});
    const ZKAdsObject& slot = *ads.GetAds(ZKAdsType::AdMobReward);
    // The event's text is compared with the slot's own message and not with a literal, so the
    // wording may change as long as both come from the same place.
    EXPECT_EQ(Param(*Last("chk_FailedRewardAds"), "FailedMsg"), slot.GetFailedMsgForDebug());
    EXPECT_TRUE(slot.IsLoadInBackground()) << "the retry is armed";
    // The fault is lifted before the retry comes due; left on, it could spoil the attempt that the
    // test waits for. The slot is still empty after 29 further seconds and filled by 32.
    ZKPlatformSwitches::Get().Ads = Fault::None;
    Frames(29, 1.0f);
    EXPECT_FALSE(ads.IsLoaded(ZKAdsType::AdMobReward));
    Frames(3, 1.0f);
    EXPECT_TRUE(ads.IsLoaded(ZKAdsType::AdMobReward)) << "30 s later it loaded by itself";
}

TEST_F(PlatformAds, AnOwnedSkipTicketReplacesTheAdvert)
{
    Ready();
    skipTickets = 1;
    Ask();
    // No frame is run between the ask and this check, so the ticket path has to call back before
    // ShowRewardAd returns.
    EXPECT_EQ(answers, std::vector<bool>{true}) << "at once";
    EXPECT_EQ(skipTickets, 0);
    EXPECT_FALSE(window.opened);
    EXPECT_EQ(events->Count("chk_ClickRewardAds"), 1u);
    EXPECT_EQ(events->Count("chk_UseSkipRewardAds"), 1u);
}

// The tracker hears the click, the skip and the reward, each marked as its
// own beside the analytics events.
TEST_F(PlatformAds, TheTrackerHearsTheClickTheSkipAndTheReward)
{
    Ready();
    const auto names = [this]
    {
        // Collects the names that begin with one of the two prefixes and then empties the list, so
        // each call reports only what was sent since the call before. rfind with position 0 can
        // match only at the start of the name.
        std::vector<std::string> n;
        for (const auto& e : events->GetEvents())
            if (e.name.rfind("ad_", 0) == 0 || e.name.rfind("chk_", 0) == 0)
                n.push_back(e.name);
        events->Clear();
        return n;
    };
    skipTickets = 1;
    Ask();
    EXPECT_EQ(names(), (std::vector<std::string>{"ad_clicked", "chk_ClickRewardAds", "ad_useskip",
                                                 "chk_UseSkipRewardAds"}));
    Ask();
    window.PlayToEnd();
    Frames(3);
    // The parameters are read before names() is called again, since names() clears the recorded
    // events.
    const auto* rewarded = Last("ad_rewarded");
    ASSERT_NE(rewarded, nullptr);
    EXPECT_EQ(Param(*rewarded, ZKTrackerFacade::ChannelKey), ZKTrackerFacade::ChannelName);
    EXPECT_EQ(Param(*Last("chk_ShowRewardAds"), ZKTrackerFacade::ChannelKey), "<none>");
    EXPECT_EQ(names(), (std::vector<std::string>{"ad_clicked", "chk_ClickRewardAds", "chk_ShowRewardAds",
                                                 "ad_rewarded"}));
    // Closed early: clicked, never rewarded.
    Ask();
    window.CloseEarly();
    Frames(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"ad_clicked", "chk_ClickRewardAds", "chk_CancelRewardAds"}));
}

TEST_F(PlatformAds, OnlineWithoutAReadyAdvertTheFakeAdvertPlaysAndCounts)
{
    // The fault is in place before the slot is made, so the first load already comes back empty.
    // Being online with no advert ready is what leads to the fake one.
    ZKPlatformSwitches::Get().Ads = Fault::NoFill;
    ads.CreateAdObjects();
    ads.InitAdmobMediation();
    Frames(3);
    ASSERT_FALSE(ads.IsLoaded(ZKAdsType::AdMobReward));
    Ask(ZKRewardAdsType::MusicPlay);
    ASSERT_TRUE(fakeClosed) << "the fake advert opened at once";
    EXPECT_TRUE(answers.empty());
    fakeClosed();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Param(*Last("chk_ShowFakeAds"), "AdsType"), "MusicPlay");
}

TEST_F(PlatformAds, OfflineALoadErrorAsksWhetherToTryAgainWithTheClientsWords)
{
    online = false;
    ZKPlatformSwitches::Get().Ads = Fault::LoadError;
    ads.CreateAdObjects();
    Ask();
    EXPECT_TRUE(ads.IsWaiting());
    Frames(4);
    ASSERT_TRUE(retryAnswer) << "the retry question";
    EXPECT_EQ(retryFailure, "The advert could not be loaded.");
    const ZKAnalytics::Event* failed = Last("dev_AdsLoadFailed");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(Param(*failed, "FailedMsg"), "house, 0, Internal error");
    EXPECT_EQ(Param(*failed, "WaitTimeSec"), "20");

    // Yes with the network back: a fresh attempt, which ends in the fake advert.
    online = true;
    // The load fault is still set, so only the network has changed. Online and without a loaded
    // advert, the new attempt takes the fake-advert path, and the yes comes when that advert
    // closes.
    retryAnswer(true);
    retryAnswer = nullptr;
    Frames(2);
    ASSERT_TRUE(fakeClosed);
    fakeClosed();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(PlatformAds, OfflineALoadThatNeverAnswersTimesOutAfterTwentySecondsAndNoAnswersNo)
{
    online = false;
    auto silent = std::make_unique<SilentAd>();
    // The manager takes ownership of the slot, so the plain pointer is fetched before the move. It
    // is only for reading the load counter and is good for as long as the manager keeps the slot.
    SilentAd* slot = silent.get();
    ads.CreateAdObjects(std::move(silent));
    Ask();
    Frames(19, 1.0f);
    EXPECT_FALSE(retryAnswer);
    Frames(3, 1.0f);
    ASSERT_TRUE(retryAnswer);
    EXPECT_EQ(retryFailure, "timeout");
    EXPECT_EQ(events->Count("dev_AdsLoadTimeOut"), 1u);
    EXPECT_GE(slot->loads, 1);
    retryAnswer(false);
    Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(ads.IsWaiting());
}

// The question keeps its blank line before the bracketed failure; the box
// draws it as an empty line.
TEST_F(PlatformAds, TheRetryQuestionIsTheWordsABlankLineAndTheFailureInBrackets)
{
    EXPECT_EQ(ZKPlatformBoot::AdsRetryMessage("timeout"), "No advert could be loaded. Try again?\n\n[Error : timeout]");
    // An empty failure is replaced by a fixed text, so the brackets never stand empty.
    EXPECT_EQ(ZKPlatformBoot::AdsRetryMessage(""), "No advert could be loaded. Try again?\n\n[Error : unknown error]");
}

TEST_F(PlatformAds, SlotEdges)
{
    // A show of a kind without a slot fails; an unloaded show answers Loading.
    std::optional<Result> got;
    ads.ShowAds(ZKAdsType::AdMobReward, [&](Result r) { got = r; });
    EXPECT_EQ(got, Result::Failed);
    got.reset();
    ZKRewardAdsLogic::ShowAd(ZKAdsType::AdMobReward, [&](Result r) { got = r; });
    EXPECT_EQ(got, Result::Loading);

    // Load while one is outstanding changes nothing; on a ready advert it is logged.
    ads.CreateAdObjects();
    ads.Load(ZKAdsType::AdMobReward);
    ads.Load(ZKAdsType::AdMobReward);
    EXPECT_EQ(ZKDispatchQueue::Pending(), 1u) << "one load asked";
    Frames(2);
    ads.Load(ZKAdsType::AdMobReward);
    EXPECT_EQ(events->Count("dev_AdsAlreadyLoaded"), 0u) << "requested, not yet cleared";
    // Destroying the advert lets the next Load start afresh without a log entry. Clear on its own,
    // further down, leaves the loaded advert in place, so the Load after it is the one that gets
    // logged, and the final count is exactly 1.
    ads.ClearAndDestroyAd(ZKAdsType::AdMobReward);
    ads.Load(ZKAdsType::AdMobReward);
    Frames(2);
    ads.GetAds(ZKAdsType::AdMobReward)->Clear();
    ads.Load(ZKAdsType::AdMobReward);
    EXPECT_EQ(events->Count("dev_AdsAlreadyLoaded"), 1u);

    // A result nobody waits for is reported and dropped.
    ads.OnAdsResult(Result::UserCanceld);
    // The result's name is compared letter for letter, so the spelling of the enumerator is part
    // of what is reported.
    EXPECT_EQ(Param(*Last("dev_AdsEventNoneCallback"), "ResultType"), "UserCanceld");
}
} // namespace

#include "engine/Preferences.h"

namespace
{
TEST_F(PlatformAds, TheFaultSwitchesAreReadFromThePreferencesAndUnknownWordsChangeNothing)
{
    engine::Preferences prefs;
    // Keeps the values in memory, so that the test neither reads nor changes preferences stored on
    // the machine.
    prefs.UseMemoryOnly();
    prefs.SetString(ZKPlatformSwitches::AdsKey, "neveranswers");
    prefs.SetString(ZKPlatformSwitches::StoreKey, "pending");
    prefs.SetInt(ZKPlatformSwitches::SignInKey, 1);
    prefs.SetFloat(ZKPlatformSwitches::AdvertSecondsKey, 3.0f);
    ZKPlatformSwitches::ReadFrom(prefs);
    // Bound as a reference on purpose: the second ReadFrom changes the same object, so the later
    // checks see its effect. A copy would still hold the first values and those checks would pass
    // whatever ReadFrom did.
    const ZKPlatformSwitches& s = ZKPlatformSwitches::Get();
    EXPECT_EQ(s.Ads, Fault::NeverAnswers);
    EXPECT_EQ(s.Store, ZKPlatformSwitches::StoreFault::Pending);
    EXPECT_TRUE(s.SignInRefused);
    EXPECT_EQ(s.AdvertSeconds, 3.0f);

    prefs.SetString(ZKPlatformSwitches::AdsKey, "sometimes");
    prefs.SetString(ZKPlatformSwitches::StoreKey, "");
    // A number out of range is ignored, not clamped: the value stays at the 3.0 read before and
    // does not move to the nearest limit.
    prefs.SetFloat(ZKPlatformSwitches::AdvertSecondsKey, 1e9f); // out of bounds
    ZKPlatformSwitches::ReadFrom(prefs);
    EXPECT_EQ(s.Ads, Fault::NeverAnswers) << "unknown words leave a switch as it was";
    EXPECT_EQ(s.Store, ZKPlatformSwitches::StoreFault::Pending);
    EXPECT_EQ(s.AdvertSeconds, 3.0f);
}
} // namespace
