// The booted game's clock and device preferences: the seasons turn on the
// game clock and a current-season reward is paid once; the one-time flags,
// the options and the in-game flags are kept in the stored preferences
// across a restart, and a new account resets what it should.

#include "ZKBootServices.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKDispatchQueue.h"
#include "ZKFieldData.h"
#include "ZKGameBootSteps.h"
#include "ZKGameRequestBoot.h"
#include "ZKIngameLocalData.h"
#include "ZKLoginServices.h"
#include "ZKManualEngineClock.h"
#include "ZKOptionSystem.h"
#include "ZKRequestTestWorld.h"
#include "ZKSeasonCalendar.h"
#include "ZKSingleton.h"
#include "ZKStoredPrefs.h"
#include "ZKTimeUtil.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

constexpr int64_t Day = 86'400;
// 2023-06-10 00:00:00 UTC: a day into a Merge Match season (they start on
// Fridays), in June's PvP season.
constexpr const char* WebDate = "Sat, 10 Jun 2023 00:00:00 GMT";

class ZKGameClockAndPrefsTest : public ::testing::Test
{
protected:
    fs::path folder = fs::temp_directory_path() /
                      ("zk-clock-prefs-" + std::to_string(getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::World world;
    ZKRequestTestWorld local;
    ZKManualEngineClock engineClock;
    // The device's UTC clock, a year off the web time: the game clock must
    // not follow it once it has a web time.
    int64_t deviceUtcTicks = *ZKUnbiasedTime::ParseHttpDate("Sun, 14 Jan 2024 00:00:00 GMT");
    ZKContentsCommonCategory common{"ContentsCommonCategory"};
    ZKFieldCategory fields{"FieldCategory"};
    // What the web server's Date header says at the next start.
    std::string webDate = WebDate;

    void SetUp() override
    {
        ZKUseEmptyDataFolder(world, folder);
        ZKTimeUtil::SetEngineClock(&engineClock);
        ZKTimeUtil::SetUtcNowSource([this] { return deviceUtcTicks; });
        common.MMUseTicketCount = 1;
        auto& mm = *fields.MergeMatchFieldList.emplace_back(std::make_unique<ZKFieldData>());
        mm.Level = 1;
        mm.StageMapUID = 9001;
    }
    void TearDown() override
    {
        Stop();
        ZKGameRequestBoot::SetGameClockFetcher(nullptr);
        ZKTimeUtil::SetUtcNowSource({});
        ZKTimeUtil::SetEngineClock(nullptr);
        ZKDispatchQueue::Clear();
        fs::remove_all(folder);
    }

    static ZKUnbiasedTime::Fetcher Answering(ZKUnbiasedTime::Outcome outcome, std::string date = WebDate)
    {
        return [outcome, date](std::function<void(const ZKUnbiasedTime::WebAnswer&)> done)
        { done({outcome, date}); };
    }
    ZKUnbiasedTime::Fetcher WebClock()
    {
        return [this](std::function<void(const ZKUnbiasedTime::WebAnswer&)> done)
        { done({ZKUnbiasedTime::Outcome::Success, webDate}); };
    }
    void Boot()
    {
        ZKRunGameRequestBoot(*local.data);
        ZKContentsRules::Context().Common = &common;
        ZKContentsRules::Context().Fields = &fields;
    }
    void Stop() { ZKStopGameRequestBoot(); }
    // A new process: its real time starts again at 0.
    void Restart(const char* webDateNow = WebDate)
    {
        Stop();
        webDate = webDateNow;
        engineClock.SetRealtime(0);
        Boot();
    }
    void LogIn(bool newAccount)
    {
        ZKILoginService& login = ZKLoginServices::Login();
        if (newAccount)
            login.CreateAccount([](bool) {});
        bool ok = false;
        login.Login([&](const ZKILoginService::LoginResult& r) { ok = r.ok; });
        ASSERT_TRUE(ok);
        Account().UserData.PlayGameID = "g1";
        Account().UserData.PlayGameUserName = "Me";
    }
    ZKLocalData_Account& Account() { return local.data->Account; }
    // Real time since start-up moves the game clock; the device clock does not.
    void Pass(int64_t seconds)
    {
        engineClock.SetRealtime(engineClock.GetRealtimeSinceStartup() + static_cast<double>(seconds));
        deviceUtcTicks -= seconds * 10'000'000; // set back: no effect on the game clock
        ZKGameRequestBoot::Update();
    }
    int64_t WebSeconds() const { return *ZKUnbiasedTime::ParseHttpDate(WebDate) / 10'000'000; }
    bool AskMergeMatchReward(bool prev)
    {
        auto ask = std::make_shared<ZKGetRankRewardMergeMatchRequest>();
        ask->IsPrevSeason = prev;
        const auto r = ZKRequestTestWorld::SendFor<ZKGetRankRewardMergeMatchResponse>(ask);
        return r && r->IsSuccess;
    }
};
} // namespace

TEST_F(ZKGameClockAndPrefsTest, TheGameClockComesFromTheWebTimeElseTheDeviceAndIsUnsetWhileUnreachable)
{
    using Outcome = ZKUnbiasedTime::Outcome;
    const int64_t device = deviceUtcTicks / 10'000'000;
    const struct
    {
        const char* name;
        ZKUnbiasedTime::Fetcher fetcher;
        bool available;
        int64_t utcSeconds;
    } cases[] = {
        {"web time", Answering(Outcome::Success), true, WebSeconds()},
        {"an error page: the device's clock", Answering(Outcome::HttpError), true, device},
        {"the embedded store, no server: the device's clock", nullptr, true, device},
        {"unreachable", Answering(Outcome::ConnectionError), false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKGameRequestBoot::SetGameClockFetcher(c.fetcher);
        Boot();
        LogIn(!ZKLoginServices::Login().HasValidAccount());
        const ZKIUnbiasedClock* clock = ZKGameRequestBoot::GameClock();
        ASSERT_TRUE(clock);
        EXPECT_EQ(ZKContentsRules::Context().Unbiased, clock) << "the seasons run on it";
        EXPECT_EQ(clock->IsAvailable(), c.available);
        ZKGameRequestBoot::Update();
        if (c.available)
        {
            EXPECT_EQ(clock->UtcSeconds(), c.utcSeconds);
            EXPECT_EQ(Account().MergeMatchData.SeasonStartTimeSec, c.utcSeconds) << "the first season is entered";
            EXPECT_EQ(Account().PvpData.SeasonStartTimeSec, c.utcSeconds);
        }
        else
        {
            EXPECT_EQ(Account().MergeMatchData.SeasonStartTimeSec, 0) << "no season without a clock";
            EXPECT_EQ(Account().PvpData.SeasonStartTimeSec, 0);
        }
        Stop();
        Account().MergeMatchData = {};
        Account().PvpData = {};
    }
}

// A play, the ranks final at the reward time, the reward taken once; the
// season then ends on the game clock (not on the device clock, set back
// meanwhile) and turns, and the taken reward is not paid again as the
// previous season's.
TEST_F(ZKGameClockAndPrefsTest, TheSeasonsTurnOnTheGameClockAndTheCurrentSeasonRewardIsPaidOnce)
{
    ZKGameRequestBoot::SetGameClockFetcher(WebClock());
    Boot();
    LogIn(true);
    ZKGameRequestBoot::Update();
    auto& mm = Account().MergeMatchData;
    const int64_t firstSeason = mm.SeasonStartTimeSec;
    ASSERT_EQ(firstSeason, WebSeconds());
    mm.Ticket = 1;
    auto enter = std::make_shared<ZKEnterMergeMatchRequest>();
    enter->Level = 1;
    ASSERT_TRUE(ZKRequestTestWorld::SendFor<ZKEnterMergeMatchResponse>(enter)->IsSuccess);
    auto clear = std::make_shared<ZKClearMergeMatchRequest>();
    clear->Level = 1;
    clear->Score = 500;
    ASSERT_TRUE(ZKRequestTestWorld::SendFor<ZKClearMergeMatchResponse>(clear)->IsSuccess);
    ZKGameRequestBoot::Update();
    EXPECT_FALSE(AskMergeMatchReward(false)) << "the ranks are not final before the reward time";

    Pass(4 * Day); // the season started a day before the web time: its reward time is passed
    EXPECT_TRUE(AskMergeMatchReward(false));
    EXPECT_FALSE(AskMergeMatchReward(false)) << "paid once";
    Restart("Wed, 14 Jun 2023 00:00:00 GMT");
    LogIn(false);
    EXPECT_FALSE(AskMergeMatchReward(false)) << "nor again after a restart";

    Pass(2 * Day); // the next Friday, 00:00 UTC
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonNumber(mm.SeasonStartTimeSec),
              ZKSeasonCalendar::MergeMatchSeasonNumber(firstSeason) + 1);
    EXPECT_EQ(mm.Score, 0);
    EXPECT_FALSE(AskMergeMatchReward(true)) << "the taken reward is not the previous season's";
    EXPECT_FALSE(AskMergeMatchReward(false));
    EXPECT_EQ(Account().PvpData.SeasonStartTimeSec, firstSeason) << "June's PvP season goes on";

    Pass(15 * Day); // 2023-07-01
    EXPECT_EQ(ZKSeasonCalendar::PvpSeasonNumber(Account().PvpData.SeasonStartTimeSec),
              ZKSeasonCalendar::PvpSeasonNumber(firstSeason) + 1);
    local.data->Update();
    EXPECT_EQ(local.Saved().PvpData.SeasonStartTimeSec, Account().PvpData.SeasonStartTimeSec) << "in the save";
}

TEST_F(ZKGameClockAndPrefsTest, DevicePrefsSurviveARestartAndANewAccountResetsTheOneTimeOnes)
{
    Boot();
    LogIn(true);
    ZKPrefKeys* keys = ZKGameRequestBoot::PrefKeys();
    ZKOptionSystem* options = ZKGameRequestBoot::Options();
    ZKIngameLocalData* ingame = ZKGameRequestBoot::IngameLocalData();
    ASSERT_TRUE(keys && options && ingame);
    EXPECT_EQ(options->GetSoundOption().BGMVolume, 100) << "the defaults at the first start";
    keys->SetPiggyBankPopupShown();
    keys->SetAdsInduceShown(30);
    ZKSoundOptionData sound = options->GetSoundOption();
    sound.BGMVolume = 40;
    options->SetSoundOption(sound);
    ZKAppEvaluateOptionData review = options->GetAppEvaluateOption();
    review.AppEvaluateShowType = static_cast<int32_t>(ZKAppEvaluateShowType::DontShow);
    options->SetAppEvaluateOption(review);
    ingame->SetFlag(ZKIngameLocalKind::ItemExplain1, true);

    const auto expect = [](bool reset)
    {
        ZKPrefKeys* k = ZKGameRequestBoot::PrefKeys();
        ZKOptionSystem* o = ZKGameRequestBoot::Options();
        ZKIngameLocalData* i = ZKGameRequestBoot::IngameLocalData();
        ASSERT_TRUE(k && o && i);
        EXPECT_EQ(k->ShouldShowPiggyBankPopup(), reset);
        EXPECT_FALSE(k->ShouldShowAdsInduce(30)) << "the ad offers are kept";
        EXPECT_EQ(o->GetSoundOption().BGMVolume, 40) << "the volumes are kept";
        EXPECT_EQ(o->GetAppEvaluateOption().AppEvaluateShowType,
                  static_cast<int32_t>(reset ? ZKAppEvaluateShowType::FirstShow : ZKAppEvaluateShowType::DontShow));
        EXPECT_EQ(i->GetFlag(ZKIngameLocalKind::ItemExplain1), !reset);
    };
    Restart();
    {
        SCOPED_TRACE("restarted");
        expect(false);
    }
    LogIn(false);
    {
        SCOPED_TRACE("a login of the same account");
        expect(false);
    }
    LogIn(true);
    {
        SCOPED_TRACE("a new account");
        expect(true);
    }
    Restart();
    {
        SCOPED_TRACE("the reset survives a restart");
        expect(true);
    }
}
