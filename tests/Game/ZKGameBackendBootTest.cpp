// The booted game and its backend: the embedded store in the data folder is
// signed in to at the login, the requests that sync put the save's copy into
// it, and what the sync owes survives a restart of the game.

#include "ZKAppEnvironment.h"
#include "ZKBackendProcess.h"
#include "ZKBackendService.h"
#include "ZKBackendStore.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKDeviceCredential.h"
#include "ZKDispatchQueue.h"
#include "ZKEmbeddedUserAuthBackend.h"
#include "ZKFieldData.h"
#include "ZKGameBootSteps.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameSettings.h"
#include "ZKHttpUserAuthBackend.h"
#include "ZKLogCapture.h"
#include "ZKLoginScene.h"
#include "ZKLoginServices.h"
#include "ZKPopupManager.h"
#include "ZKPopupTemplates.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_DataSync.h"
#include "ZKPopup_MergeMatchRank.h"
#include "ZKPopup_Setting.h"
#include "ZKRequestTestWorld.h"
#include "ZKSeasonCalendar.h"
#include "ZKSettingServices.h"
#include "ZKSingleton.h"
#include "ZKStoredPrefs.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIGlobalError.h"
#include "ZKUserAuthProxy.h"
#include "ZKUserAuthServerRecords.h"
#include "ZKUserAuthServerSync.h"

#include "engine/World.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

class ZKGameBackendBootTest : public ::testing::Test
{
protected:
    fs::path folder =
        fs::temp_directory_path() / ("zk-backend-boot-" + std::to_string(getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::World world;
    // The account save, kept across the restarts as a device keeps its files.
    ZKRequestTestWorld local;
    ZKContentsCommonCategory common{"ContentsCommonCategory"};

    void SetUp() override
    {
        ZKUseEmptyDataFolder(world, folder);
        // Enough progress for a push: a single clear.
        common.MinServerSaveClearStageCount = 1;
        common.MaxServerSaveClearStageCount = 1;
        common.MinServerSaveInterTimeSec = 86'400;
        common.MaxServerSaveInterTimeSec = 86'400;
        common.ForceServerSaveGoldGap = 1'000'000;
    }
    void TearDown() override
    {
        Stop();
        ZKGameRequestBoot::SetBackendAddress({});
        ZKDispatchQueue::Clear();
        fs::remove_all(folder);
    }

    void Boot() { Boot(local); }
    // The game on a device whose save `device` holds.
    void Boot(ZKRequestTestWorld& device)
    {
        ZKRunGameRequestBoot(*device.data);
        ZKContentsRules::Context().Common = &common;
    }
    void Stop() { ZKStopGameRequestBoot(); }
    // Frames until the backend's answers have come (the worker posts them).
    bool Settle(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end)
        {
            ZKDispatchQueue::Drain();
            if (done())
                return true;
            std::this_thread::yield();
        }
        return done();
    }
    bool LogIn()
    {
        ZKILoginService& login = ZKLoginServices::Login();
        if (!login.HasValidAccount())
            login.CreateAccount([](bool) {});
        bool ok = false;
        login.Login([&](const ZKILoginService::LoginResult& r) { ok = r.ok; });
        return ok;
    }
    // A syncing request the boot answers without tables: a heart for gold.
    bool BuyHeart()
    {
        common.SteminaImmediateBuyCost = 1;
        common.SteminaImmediateBuyReawrdCount = 1;
        local.data->Account.UserData.Gold += 1;
        local.data->Account.UserData.HeartModifyTimeSec = ZKContentsRules::UnixNow() - 1800;
        bool ok = false;
        ZKRequestSender::Send(std::make_shared<ZKBuyHeartRequest>(),
                              [&](const ZKRequestRecordPtr& r) { ok = r && r->IsSuccess; });
        return ok;
    }
    // The copy the embedded store holds for this device's account, read as
    // the game reads it; none when it holds none or cannot be read.
    std::optional<ZKUserAuthServerData> StoredCopy()
    {
        engine::Result<std::string> credential =
            ZKDeviceCredential::LoadOrCreate(folder / ZKUserAuthProxy::CredentialFileName);
        if (!credential)
            return std::nullopt;
        ZKEmbeddedUserAuthBackend store((folder / ZKUserAuthProxy::StoreFileName).string(), *credential,
                                        [](std::function<void()> w) { ZKDispatchQueue::Post(std::move(w)); });
        store.Initialize();
        bool signedIn = false, answered = false;
        std::string text;
        store.SignIn([&](bool ok, const std::string&) { signedIn = ok; });
        if (!Settle([&] { return signedIn; }))
            return std::nullopt;
        store.DownloadUserData(
            [&](bool ok, const std::string& t)
            {
                answered = ok;
                text = t;
            });
        const bool read = Settle([&] { return answered; });
        store.Release();
        engine::Result<ZKUserAuthServerData> copy = ZKUserAuthServerRecords::Read(text);
        return read && !text.empty() && copy ? std::optional(*copy) : std::nullopt;
    }
    // Logged in, signed in and the pull and push of the sign-in done.
    void LogInAndSettle() { LogInAndSettle(local); }
    void LogInAndSettle(ZKRequestTestWorld& device)
    {
        ZKLocalData_Account& account = device.data->Account;
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Settle([] { return ZKGameRequestBoot::IsSignedIn(); })) << "the login signed in";
        ASSERT_TRUE(Settle([&] { return !account.OnlyClientData.NeedSyncFromServer; }));
        ASSERT_TRUE(Settle([&] { return !UploadOwed() && account.UserData.ServerTimeStamp != 0; }));
    }
    // The device account's line on a rank board as the store holds it.
    std::optional<int64_t> StoredRank(const std::string& board)
    {
        engine::Result<std::string> credential =
            ZKDeviceCredential::LoadOrCreate(folder / ZKUserAuthProxy::CredentialFileName);
        auto store = ZKBackendStore::Open((folder / ZKUserAuthProxy::StoreFileName).string());
        if (!credential || !store)
            return std::nullopt;
        auto session = (*store)->SignIn(*credential);
        auto account = session ? (*store)->Authenticate(session->Token)
                               : engine::Result<ZKBackendAccount>(session.error());
        auto score = account ? (*store)->GetRankScore(*account, board)
                             : engine::Result<std::optional<int64_t>>(account.error());
        return score ? *score : std::nullopt;
    }
    bool UploadOwed() { return world.GetPreferences().GetInt(ZKGameRequestBoot::UploadOwedKey) != 0; }
    // Frames of the booted game's per-frame services until done.
    bool Frames(const std::function<bool()>& done)
    {
        ZKAppEnvironment::SetBootDone(true);
        ZKBootLoadProcess boot;
        return Settle(
            [&]
            {
                boot.OnStartedUpdate();
                // The contents managers' refresh is a step routine of the world.
                world.RunFrame(1.0 / 60);
                return done();
            });
    }
};
} // namespace

TEST_F(ZKGameBackendBootTest, TheLoginSignsInAndAClearGoesIntoTheStoreThatARestartKeeps)
{
    Boot();
    EXPECT_FALSE(ZKGameRequestBoot::IsSignedIn());
    LogInAndSettle();
    EXPECT_FALSE(world.GetPreferences().GetString(ZKGameRequestBoot::LinkedAccountKey).empty())
        << "the device's save is linked to the account it went to";
    ASSERT_TRUE(StoredCopy().has_value()) << "with no copy yet, the sign-in's pull sent this device's save";

    // A clear, then a request that syncs: the push rule is met.
    auto& account = local.data->Account;
    account.UserData.Gold = 500;
    account.OnlyClientData.StageClearCount = 1;
    ASSERT_TRUE(BuyHeart());
    ASSERT_TRUE(Settle([&] { return account.OnlyClientData.StageClearCount == 0; }))
        << "the upload was stored";
    const int32_t gold = account.UserData.Gold;

    Stop();
    Boot();
    LogInAndSettle();
    std::optional<ZKUserAuthServerData> copy = StoredCopy();
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Gold, gold) << "the clear's upload is in the store";
    EXPECT_EQ(account.UserData.Gold, gold) << "equal progress: the device keeps its save";
}

// An upload still owed when the game ended is sent after the restart, even
// when the backend's copy shows the same progress.
TEST_F(ZKGameBackendBootTest, AnOwedUploadIsKeptInThePreferencesAndSentAfterARestart)
{
    Boot();
    LogInAndSettle();
    const int32_t before = StoredCopy().value_or(ZKUserAuthServerData{}).Gold;
    local.data->Account.UserData.Gold = before + 50;
    Stop();
    world.GetPreferences().SetInt(ZKGameRequestBoot::UploadOwedKey, 1);

    Boot();
    LogInAndSettle();
    std::optional<ZKUserAuthServerData> copy = StoredCopy();
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Gold, before + 50) << "the owed upload went up";
    EXPECT_FALSE(UploadOwed());
}

// A backend out of reach: the game plays on without it and says so once.
TEST_F(ZKGameBackendBootTest, AFailedSignInLeavesTheGamePlayableAndIsLoggedOnce)
{
    ZKLogCapture log;
    world.GetPreferences().SetString(ZKGameRequestBoot::BackendAddressKey, "127.0.0.1:1");
    // A player who signed in to it before: the start signs in again.
    world.GetPreferences().SetInt(ZKGameRequestBoot::PlayerSignInKey, 1);
    Boot();
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Settle(
        [&]
        {
            for (const std::string& line : log.Lines())
                if (line.find("plays offline") != std::string::npos)
                    return true;
            return false;
        }));
    EXPECT_TRUE(BuyHeart());
    EXPECT_TRUE(LogIn());
    ZKDispatchQueue::Drain();
    EXPECT_FALSE(ZKGameRequestBoot::IsSignedIn());
    int offline = 0;
    for (const std::string& line : log.Lines())
        offline += line.find("plays offline") != std::string::npos;
    EXPECT_EQ(offline, 1);
    // The second login's sign-in fails on a worker; its answer is taken
    // first, so that the queue shows only what the rank score sends.
    ASSERT_TRUE(Settle(
        []
        {
            const ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync();
            return !sync || !sync->IsBusy();
        }));
    ZKGameRequestBoot::SendRankScore("pvp", 3, 10);
    EXPECT_EQ(ZKDispatchQueue::Pending(), 0u) << "offline, a rank score goes nowhere";
}

// A backend elsewhere hears of the player only once the player asked for it.
TEST_F(ZKGameBackendBootTest, ARemoteBackendIsNotSignedInToUntilThePlayerAsks)
{
    ZKLogCapture log;
    world.GetPreferences().SetString(ZKGameRequestBoot::BackendAddressKey, "127.0.0.1:1");
    Boot();
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(BuyHeart());
    for (int i = 0; i < 120; ++i)
        world.RunFrame(1.0 / 60);
    ZKDispatchQueue::Drain();
    EXPECT_FALSE(ZKGameRequestBoot::IsSignedIn());
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("sign-in failed"), std::string::npos) << "no sign-in was tried: " << line;
}

TEST_F(ZKGameBackendBootTest, ARankScoreIsWrittenThroughTheSignedInBackend)
{
    Boot();
    LogInAndSettle();
    ZKGameRequestBoot::SendRankScore("mergematch", 3, 1234);
    EXPECT_TRUE(Settle([this] { return StoredRank("mergematch") == std::optional<int64_t>(1234); }));
    EXPECT_EQ(StoredRank("pvp"), std::nullopt) << "only the board named";
}

// Two other devices' lines of this Merge Match season are in the store; the
// booted game enters the season on its clock and takes the list with them,
// under their public ids, beside the player's own line.
TEST_F(ZKGameBackendBootTest, TheRankListTakesTheOtherPlayersLinesOfTheSeasonFromTheBackend)
{
    Boot();
    LogInAndSettle();
    auto& account = local.data->Account;
    account.UserData.PlayGameID = "g1";
    account.UserData.PlayGameUserName = "Me";
    const ZKIUnbiasedClock* clock = ZKGameRequestBoot::GameClock();
    ASSERT_TRUE(clock && clock->IsAvailable()) << "the embedded store's game clock is the device's";
    const int32_t season = ZKSeasonCalendar::MergeMatchSeasonNumber(clock->UtcSeconds());
    std::vector<std::string> otherAccounts;
    {
        auto store = ZKBackendStore::Open((folder / ZKUserAuthProxy::StoreFileName).string());
        ASSERT_TRUE(store);
        const struct
        {
            const char* credential;
            int32_t season;
            int64_t score;
        } others[] = {{"other-device-credential-1", season, 700},
                      {"other-device-credential-2", season, 300},
                      {"other-device-credential-2", season - 1, 9000}};
        for (const auto& o : others)
        {
            auto session = (*store)->SignIn(o.credential);
            ASSERT_TRUE(session);
            auto other = (*store)->Authenticate(session->Token);
            ASSERT_TRUE(other);
            ASSERT_TRUE((*store)->WriteRankScore(*other, "mergematch", o.score, o.season).ok());
            otherAccounts.push_back(session->AccountId);
        }
    }
    const auto& list = local.data->MMRank.CurrRankInfo;
    ASSERT_TRUE(Frames([&] { return list.UserList.size() == 3; }));
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonNumber(account.MergeMatchData.SeasonStartTimeSec), season);
    EXPECT_GT(list.UpdatedTimeSec, 0) << "the list was taken";
    std::vector<int64_t> scores;
    for (const auto& line : list.UserList)
    {
        scores.push_back(line.Score);
        for (const std::string& id : otherAccounts)
            EXPECT_NE(line.ID, id) << "no account id reaches another device";
    }
    std::sort(scores.begin(), scores.end());
    EXPECT_EQ(scores, (std::vector<int64_t>{0, 300, 700})) << "the player's line and this season's others";
    EXPECT_EQ(std::count_if(list.UserList.begin(), list.UserList.end(),
                            [](const auto& line) { return line.ID == "g1"; }),
              1);
}

namespace
{
enum class Answer
{
    TakeTheBackendCopy,
    KeepThisDevice,
};

class ZKGameBackendChoiceTest : public ZKGameBackendBootTest, public ::testing::WithParamInterface<Answer>
{
};
} // namespace

// The data folder's store holds a copy ahead of a new account save (the save
// was lost, the store kept): the player is asked in the data-sync popup, and
// the answer decides which save both sides keep.
TEST_P(ZKGameBackendChoiceTest, ABackendCopyAheadIsOfferedInItsPopupAndTheAnswerDecides)
{
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    ZKPopupManager popups;
    ASSERT_TRUE(popups.Initialize());
    popups.SetPopupParent(world.CreateObject("PopupParent"));
    Boot();
    LogInAndSettle();
    auto& account = local.data->Account;
    account.UserData.BestClearStageLevel = 40;
    account.UserData.Gold = 5000;
    account.OnlyClientData.StageClearCount = 1;
    ASSERT_TRUE(BuyHeart());
    ASSERT_TRUE(Settle([&] { return StoredCopy().has_value() && StoredCopy()->Level == 40; }));
    Stop();

    account = {};
    ZKLogCapture log;
    Boot();
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Frames([&] { return popups.IsPopupShown(ZKPopupType::DataSync); })) << "the choice is offered";
    EXPECT_FALSE(ZKUIGlobalError::IsActive()) << "in its popup, not the error box";
    auto* popup = popups.GetPopup<ZKPopup_DataSync>(ZKPopupType::DataSync);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_ServerClearLabel->GetText(), "40");
    EXPECT_EQ(popup->m_ServerGoldLabel->GetText(), "5,000");
    EXPECT_EQ(popup->m_LocalClearLabel->GetText(), "0");
    EXPECT_EQ(popup->m_LocalGoldLabel->GetText(), std::to_string(account.UserData.Gold));
    EXPECT_TRUE(popup->IsSyncQuestionShown());
    EXPECT_TRUE(popup->OnInputEvent(ZKInputEventType::Escape)) << "the back key is taken";
    EXPECT_TRUE(popups.IsPopupShown(ZKPopupType::DataSync)) << "and does not dismiss it";
    account.OnlyClientData.StageClearCount = 1;
    EXPECT_TRUE(BuyHeart());
    ZKDispatchQueue::Drain();
    EXPECT_EQ(StoredCopy().value_or(ZKUserAuthServerData{}).Level, 40) << "nothing is pushed while it waits";

    if (GetParam() == Answer::TakeTheBackendCopy)
    {
        popup->OnClickSync();
        ASSERT_TRUE(Frames([&] { return account.UserData.BestClearStageLevel == 40; }));
        EXPECT_EQ(account.UserData.Gold, 5000);
    }
    else
    {
        popup->OnClickShowNotSync();
        EXPECT_FALSE(popup->IsSyncQuestionShown()) << "keeping this device's save asks once more";
        popup->OnClickNotSyncRefuse();
        EXPECT_TRUE(popup->IsSyncQuestionShown()) << "back to the first question";
        EXPECT_EQ(StoredCopy().value_or(ZKUserAuthServerData{}).Level, 40) << "not answered yet";
        popup->OnClickShowNotSync();
        popup->OnClickNotSyncConfirm();
        ASSERT_TRUE(Frames([&] { return StoredCopy().value_or(ZKUserAuthServerData{}).Level == 0; }))
            << "this device's save replaced the backend copy";
        EXPECT_EQ(account.UserData.BestClearStageLevel, 0);
    }
    EXPECT_FALSE(account.OnlyClientData.NeedSyncFromServer);
    EXPECT_FALSE(popups.IsPopupShown(ZKPopupType::DataSync)) << "answered once, not offered again";
    int offered = 0;
    for (const std::string& line : log.Lines())
        offered += line.find("the player is asked") != std::string::npos;
    EXPECT_EQ(offered, 1) << "the pending choice is logged once";
    popups.Release();
}

INSTANTIATE_TEST_SUITE_P(Answers, ZKGameBackendChoiceTest,
                         ::testing::Values(Answer::TakeTheBackendCopy, Answer::KeepThisDevice));

TEST_F(ZKGameBackendBootTest, ASignedInPvpWinWritesItsRankScore)
{
    Boot();
    LogInAndSettle();
    // A win books into the season the contents have started for a player
    // signed in to the game service, as the PvP tab needs before a match.
    local.data->Account.UserData.PlayGameID = "g1";
    ASSERT_TRUE(Frames([&] { return local.data->Account.PvpData.SeasonStartTimeSec > 0; }))
        << "the PvP season starts";
    bool entered = false, won = false;
    ZKRequestSender::EnterPvp(1000, true, [&](const ZKRequestRecordPtr& r) { entered = r && r->IsSuccess; });
    ZKRequestSender::ResultPvp(1, true, ZKPvpResult::Win,
                               [&](const ZKRequestRecordPtr& r) { won = r && r->IsSuccess; });
    ASSERT_TRUE(entered);
    ASSERT_TRUE(won);
    EXPECT_TRUE(Settle([this] { return StoredRank("pvp").has_value(); })) << "the win's rank score is stored";
    EXPECT_GT(local.data->Account.PvpData.Score, 0);
    EXPECT_EQ(StoredRank("pvp"), std::optional<int64_t>(local.data->Account.PvpData.Score))
        << "the season score after the win";
    EXPECT_EQ(StoredRank("mergematch"), std::nullopt);
}

// The welcome-back gift needs the backend's clock to agree: a login a week
// after the last one by the device clock alone (a clock set forward) pays
// nothing, on the embedded store and with the backend out of reach.
TEST_F(ZKGameBackendBootTest, AnAbsenceByTheDeviceClockAlonePaysNoWelcomeBackGift)
{
    for (const char* address : {"", "127.0.0.1:1"})
    {
        SCOPED_TRACE(*address ? address : "the embedded store");
        world.GetPreferences().SetString(ZKGameRequestBoot::BackendAddressKey, address);
        Boot();
        ASSERT_TRUE(LogIn());
        local.data->Account.OnlyClientData.LastLoginGlobalUtcNowTimeSec -= 8 * 86'400;
        ASSERT_TRUE(LogIn());
        ZKLogCapture log;
        auto gift = std::make_shared<ZKGetBeginUserRewardRequest>();
        gift->IsLongTimeNoSee = true;
        bool paid = true;
        ZKRequestSender::Send(gift, [&](const ZKRequestRecordPtr& r) { paid = r && r->IsSuccess; });
        EXPECT_FALSE(paid);
        bool said = false;
        for (const std::string& line : log.Lines())
            said |= line.find("no backend time") != std::string::npos;
        EXPECT_TRUE(said) << "the refusal says why";
        Stop();
    }
}

// With a zk-backend whose clock shows a week since the last check as well,
// the gift is paid, once.
TEST_F(ZKGameBackendBootTest, AnAbsenceTheBackendsClockAgreesWithPaysTheGiftOnce)
{
    auto store = ZKBackendStore::Open(":memory:");
    ASSERT_TRUE(store);
    ZKBackendService service(**store);
    const engine::Result<int> port = service.Start(0);
    ASSERT_TRUE(port);
    world.GetPreferences().SetString(ZKGameRequestBoot::BackendAddressKey, "127.0.0.1:" + std::to_string(*port));
    ZKSystemDeviceClock clock;
    ZKStoredPrefs keys(world.GetPreferences());
    ZKPrefKeys(keys).SetLongTimeNoSeeServerTime(clock.LocalNowTicks() / 10'000'000 - 8 * 86'400);
    Boot();
    ASSERT_TRUE(LogIn());
    local.data->Account.OnlyClientData.LastLoginGlobalUtcNowTimeSec -= 8 * 86'400;
    ASSERT_TRUE(LogIn());
    const auto askForTheGift = []
    {
        auto gift = std::make_shared<ZKGetBeginUserRewardRequest>();
        gift->IsLongTimeNoSee = true;
        bool paid = false;
        ZKRequestSender::Send(gift, [&](const ZKRequestRecordPtr& r) { paid = r && r->IsSuccess; });
        return paid;
    };
    EXPECT_TRUE(Frames(askForTheGift)) << "paid once the backend's time is known";
    EXPECT_FALSE(askForTheGift()) << "only once";
    service.Stop();
}

// Two accounts of one backend each play a Merge Match season level: each
// line reaches the other with its name, and the booted game's ranking shows
// the rival's line and the player's own.
TEST_F(ZKGameBackendBootTest, TwoAccountsSeeEachOtherInTheMergeMatchRanking)
{
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    ZKPopupTemplates::Register(world.GetTemplates());
    ZKPopupManager popups;
    ASSERT_TRUE(popups.Initialize());
    popups.SetPopupParent(world.CreateObject("PopupParent"));
    Boot();
    LogInAndSettle();
    auto& account = local.data->Account;
    account.UserData.PlayGameID = "g1";
    account.UserData.PlayGameUserName = "Moonlight";
    const auto& list = local.data->MMRank.CurrRankInfo;
    ASSERT_TRUE(Frames([&] { return account.MergeMatchData.SeasonStartTimeSec > 0 && list.UpdatedTimeSec > 0; }))
        << "the season is entered on the game clock and its list taken";
    const int32_t season = ZKSeasonCalendar::MergeMatchSeasonNumber(account.MergeMatchData.SeasonStartTimeSec);

    // The rival, another device on the same backend, clears a level of the season.
    ZKEmbeddedUserAuthBackend rival((folder / ZKUserAuthProxy::StoreFileName).string(),
                                    "rival-device-credential-0001",
                                    [](std::function<void()> w) { ZKDispatchQueue::Post(std::move(w)); });
    rival.Initialize();
    bool rivalIn = false, rivalWrote = false;
    rival.SignIn([&](bool ok, const std::string&) { rivalIn = ok; });
    ASSERT_TRUE(Settle([&] { return rivalIn; }));
    rival.WriteRankLine("mergematch", season, 900, {"Rival Rabbit", 8}, [&](bool ok) { rivalWrote = ok; });
    ASSERT_TRUE(Settle([&] { return rivalWrote; }));

    // The player clears one: the clear's score goes to the backend with the
    // player's name and best block.
    account.MergeMatchData.Score = 640;
    account.MergeMatchData.BestNumber = 6;
    ZKGameRequestBoot::SendRankScore("mergematch", season, 640, {account.UserData.PlayGameUserName, 6});
    std::optional<std::vector<ZKBackendRankLine>> rivalSees;
    ASSERT_TRUE(Settle(
        [&]
        {
            if (!rivalSees)
                rival.ReadRankLines("mergematch", season,
                                    [&](bool ok, const std::vector<ZKBackendRankLine>& lines)
                                    {
                                        if (ok && !lines.empty())
                                            rivalSees = lines;
                                    });
            ZKDispatchQueue::Drain();
            return rivalSees.has_value();
        }));
    ASSERT_EQ(rivalSees->size(), 1u);
    EXPECT_EQ((*rivalSees)[0].Name, "Moonlight");
    EXPECT_EQ((*rivalSees)[0].Score, 640);
    EXPECT_EQ((*rivalSees)[0].Best, 6);
    rival.Release();

    // The player's list is taken again once due (here: its refresh time has come).
    local.data->MMRank.CurrRankInfo.UpdatedTimeSec = 0;
    ASSERT_TRUE(Frames(
        [&]
        {
            return std::any_of(list.UserList.begin(), list.UserList.end(),
                               [](const auto& line) { return line.Name == "Rival Rabbit"; });
        }));
    ASSERT_TRUE(ZKPopup_MergeMatchRank::Open());
    for (int i = 0; i < 30; ++i)
        world.RunFrame(1.0 / 60);
    auto* popup = popups.GetPopup<ZKPopup_MergeMatchRank>(ZKPopupType::MergeMatchRank);
    ASSERT_TRUE(popup && popup->IsShow());
    const auto& shown = popup->SimpleLines();
    const auto rivalLine = std::find_if(shown.begin(), shown.end(), [](const auto* l) { return l->Name == "Rival Rabbit"; });
    ASSERT_NE(rivalLine, shown.end()) << "the rival's line in the ranking";
    EXPECT_EQ((*rivalLine)->Score, 900);
    EXPECT_EQ((*rivalLine)->BestNumber, 8);
    const auto myLine = std::find_if(shown.begin(), shown.end(), [](const auto* l) { return l->ID == "g1"; });
    ASSERT_NE(myLine, shown.end()) << "and the player's own";
    EXPECT_EQ((*myLine)->Score, 640);
    EXPECT_LT(rivalLine - shown.begin(), myLine - shown.begin()) << "the better score first";
    popups.Release();
}

// Two accounts, each on a device of its own, on one zk-backend program
// reached over HTTP as the game's boot reaches it: each plays a Merge Match
// level of the season through the game's own entry and clear, and each
// one's ranking then shows the other's line beside its own.
TEST_F(ZKGameBackendBootTest, TwoAccountsOnTheBackendProgramSeeEachOtherInTheMergeMatchRanking)
{
    const fs::path db = folder.string() + "-backend.sqlite";
    ZKBackendProcess::RemoveDb(db);
    ZKBackendProcess service(ZK_BACKEND_PROGRAM);
    ASSERT_TRUE(service.Start(db, 0));
    const std::string address = "127.0.0.1:" + std::to_string(service.Port());
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    ZKPopupTemplates::Register(world.GetTemplates());
    ZKPopupManager popups;
    ASSERT_TRUE(popups.Initialize());
    popups.SetPopupParent(world.CreateObject("PopupParent"));
    // One Merge Match level of the season, one ticket a play.
    ZKFieldCategory fields("FieldCategory");
    auto& level = *fields.MergeMatchFieldList.emplace_back(std::make_unique<ZKFieldData>());
    level.Level = 1;
    level.StageMapUID = 9001;
    common.MMUseTicketCount = 1;

    struct Player
    {
        const char* device;
        const char* id;
        const char* name;
        int64_t score;
        int32_t best;
    };
    const Player players[] = {{"moon", "g1", "Moonlight", 640, 6}, {"rabbit", "g2", "Rival Rabbit", 900, 8}};
    // Each device keeps its files (its device key among them) and its save.
    std::map<std::string, std::unique_ptr<ZKRequestTestWorld>> devices;
    std::map<std::string, std::string> prefsOf;
    const auto leaveDevice = [&](const Player& p)
    {
        Stop();
        prefsOf[p.device] = world.GetPreferences().Serialize();
    };
    const auto bootDevice = [&](const Player& p)
    {
        const fs::path files = folder / p.device;
        auto& device = devices[p.device];
        if (!device)
        {
            ZKUseEmptyDataFolder(world, files);
            world.GetPreferences().DeleteAll();
            device = std::make_unique<ZKRequestTestWorld>();
        }
        else
        {
            world.GetDataFolder().SetOverride(files);
            ZKDispatchQueue::Clear();
            engine::Result<engine::Preferences> kept = engine::Preferences::Parse(prefsOf[p.device]);
            EXPECT_TRUE(kept) << "the device's preferences";
            if (kept)
                world.GetPreferences() = std::move(*kept);
        }
        world.GetPreferences().SetString(ZKGameRequestBoot::BackendAddressKey, address);
        // A backend elsewhere is signed in to once the player asked for it.
        world.GetPreferences().SetInt(ZKGameRequestBoot::PlayerSignInKey, 1);
        Boot(*device);
        ZKContentsRules::Context().Fields = &fields;
        LogInAndSettle(*device);
        device->data->Account.UserData.PlayGameID = p.id;
        device->data->Account.UserData.PlayGameUserName = p.name;
        return device.get();
    };
    // The lines the device's ranking shows, once its list has been taken
    // again from the backend and holds `expected`.
    const auto rankingOf = [&](ZKRequestTestWorld& device, const char* expected)
    {
        auto& list = device.data->MMRank.CurrRankInfo;
        list.UpdatedTimeSec = 0; // its refresh is due
        EXPECT_TRUE(Frames(
            [&]
            {
                return list.UpdatedTimeSec > 0 &&
                       std::any_of(list.UserList.begin(), list.UserList.end(),
                                   [&](const auto& line) { return line.Name == expected; });
            }))
            << "the list taken from the backend holds " << expected;
        std::map<std::string, int64_t> shown;
        EXPECT_TRUE(ZKPopup_MergeMatchRank::Open());
        for (int i = 0; i < 30; ++i)
            world.RunFrame(1.0 / 60);
        auto* popup = popups.GetPopup<ZKPopup_MergeMatchRank>(ZKPopupType::MergeMatchRank);
        EXPECT_TRUE(popup && popup->IsShow());
        if (popup)
            for (const auto* line : popup->SimpleLines())
                shown[line->Name] = line->Score;
        popups.CloseAllPopups();
        for (int i = 0; i < 30; ++i)
            world.RunFrame(1.0 / 60);
        return shown;
    };

    for (const Player& p : players)
    {
        SCOPED_TRACE(p.name);
        ZKRequestTestWorld* device = bootDevice(p);
        ASSERT_FALSE(HasFatalFailure());
        auto& mm = device->data->Account.MergeMatchData;
        ASSERT_TRUE(Frames([&] { return mm.SeasonStartTimeSec > 0 && mm.Ticket > 0; }))
            << "the season is entered on the game clock, with tickets";
        bool entered = false, cleared = false;
        ZKRequestSender::EnterMergeMatch(1, false, false,
                                         [&](const ZKRequestRecordPtr& r) { entered = r && r->IsSuccess; });
        ZKRequestSender::ClearMergeMatch(1, p.best, p.score, 0, 30.0f,
                                         [&](const ZKRequestRecordPtr& r) { cleared = r && r->IsSuccess; });
        ASSERT_TRUE(entered);
        ASSERT_TRUE(cleared);
        EXPECT_EQ(mm.Score, p.score);
        if (&p == &players[0])
        {
            // The first player's line is on the backend before that device stops.
            const int32_t season = ZKSeasonCalendar::MergeMatchSeasonNumber(mm.SeasonStartTimeSec);
            ZKHttpUserAuthBackend reader("127.0.0.1", service.Port(), "rank-reader-credential-0001",
                                         [](std::function<void()> w)
                                         { ZKDispatchQueue::Post(std::move(w)); });
            reader.Initialize();
            bool readerIn = false;
            reader.SignIn([&](bool ok, const std::string&) { readerIn = ok; });
            ASSERT_TRUE(Settle([&] { return readerIn; }));
            bool stored = false, asking = false;
            ASSERT_TRUE(Settle(
                [&]
                {
                    if (!asking)
                    {
                        asking = true;
                        reader.ReadRankLines("mergematch", season,
                                             [&](bool ok, const std::vector<ZKBackendRankLine>& lines)
                                             {
                                                 asking = false;
                                                 stored |= ok && lines.size() == 1 &&
                                                           lines[0].Name == "Moonlight" &&
                                                           lines[0].Score == 640 && lines[0].Best == 6;
                                             });
                    }
                    return stored;
                }))
                << "the clear's line reached the backend";
            reader.Release();
        }
        else
        {
            // The second sees the first beside its own line, the better score first.
            const std::map<std::string, int64_t> shown = rankingOf(*device, "Moonlight");
            EXPECT_EQ(shown, (std::map<std::string, int64_t>{{"Moonlight", 640}, {"Rival Rabbit", 900}}));
        }
        leaveDevice(p);
    }

    // The first device, started again, sees the second's line.
    ZKRequestTestWorld* first = bootDevice(players[0]);
    ASSERT_FALSE(HasFatalFailure());
    const std::map<std::string, int64_t> shown = rankingOf(*first, "Rival Rabbit");
    EXPECT_EQ(shown, (std::map<std::string, int64_t>{{"Moonlight", 640}, {"Rival Rabbit", 900}}));
    popups.Release();
    Stop();
    service.Kill();
    ZKBackendProcess::RemoveDb(db);
}

// A pull still on its way when the player confirms the sign-out pushes
// nothing into the account being left, though the backend hears of the
// sign-out only after the 2 s input lock.
TEST_F(ZKGameBackendBootTest, APullAnsweredWhileTheSignOutWaitsPushesNothing)
{
    ZKGameSettings::Register();
    Boot();
    LogInAndSettle();
    const int32_t level = StoredCopy().value_or(ZKUserAuthServerData{}).Level;
    auto& account = local.data->Account;
    // Ahead of the copy: a pull settled now would push this save.
    account.UserData.BestClearStageLevel = level + 1;
    account.OnlyClientData.NeedSyncFromServer = true;
    ZKUserAuthServerSync* sync = ZKGameRequestBoot::Sync();
    ASSERT_NE(sync, nullptr);
    sync->Sync();
    ASSERT_TRUE(sync->IsBusy()) << "the pull is on its way";
    ZKGameSettings::SignOutWithDelay();
    // The pull's answer is waited for undrained, then handed over.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ZKDispatchQueue::Pending() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    ASSERT_GT(ZKDispatchQueue::Pending(), 0u) << "the pull's answer came";
    ASSERT_TRUE(Settle([&] { return !sync->IsBusy() && !sync->IsUploading(); }));
    sync->Sync();
    EXPECT_FALSE(sync->IsBusy() || sync->IsUploading()) << "no sync starts while the sign-out waits";
    for (int i = 0; i < 130 && ZKGameSettings::IsSignOutWaiting(); ++i)
    {
        world.RunFrame(1.0 / 60);
        ZKGameSettings::Update();
    }
    ASSERT_TRUE(Settle([] { return !ZKGameRequestBoot::IsSignedIn(); })) << "signed out after the lock";
    std::optional<ZKUserAuthServerData> copy = StoredCopy();
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Level, level) << "nothing went into the account being left";
    ZKLoginScene::SetTermsStep(nullptr);
    ZKSettingServices::Reset();
}

// The settings' "sign out all", asked first, ends this device's sign-in and
// replaces the device key: the old key no longer reaches the account, the
// new one kept in device.key does.
TEST_F(ZKGameBackendBootTest, SigningOutEverywhereFromTheSettingsReplacesTheDeviceKey)
{
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    ZKPopupTemplates::Register(world.GetTemplates());
    ZKPopupManager popups;
    ASSERT_TRUE(popups.Initialize());
    popups.SetPopupParent(world.CreateObject("PopupParent"));
    ZKGameSettings::Register();
    Boot();
    LogInAndSettle();
    const fs::path keyFile = folder / ZKUserAuthProxy::CredentialFileName;
    const std::string oldKey = ZKDeviceCredential::LoadOrCreate(keyFile).value();
    auto accountOf = [&](const std::string& credential)
    {
        auto store = ZKBackendStore::Open((folder / ZKUserAuthProxy::StoreFileName).string());
        auto session = store ? (*store)->SignIn(credential) : engine::Result<ZKBackendSession>(store.error());
        return session ? session->AccountId : std::string();
    };
    const std::string account = accountOf(oldKey);
    ASSERT_FALSE(account.empty());

    ASSERT_TRUE(ZKPopup_Setting::Open());
    world.RunFrame(1.0 / 60);
    auto* settings = popups.GetPopup<ZKPopup_Setting>(ZKPopupType::Setting);
    ASSERT_TRUE(settings && settings->IsShow());
    ASSERT_EQ(settings->m_AuthSignoutContainer.size(), 2u);
    EXPECT_TRUE(settings->m_AuthSignoutContainer[1].Get()->IsActiveSelf()) << "shown while signed in";
    auto question = [&] { return popups.GetPopup<ZKPopup_Common>(ZKPopupType::Common); };
    settings->OnClickAuthSignoutEverywhere();
    world.RunFrame(1.0 / 60);
    ASSERT_TRUE(question() && question()->IsShow()) << "it asks first";
    question()->OnClickNo();
    world.RunFrame(1.0 / 60);
    EXPECT_TRUE(ZKGameRequestBoot::IsSignedIn()) << "no keeps everything";
    settings->OnClickAuthSignoutEverywhere();
    world.RunFrame(1.0 / 60);
    ASSERT_TRUE(question() && question()->IsShow());
    question()->OnClickYes();
    ASSERT_TRUE(Settle(
        [&]
        {
            auto key = ZKDeviceCredential::LoadOrCreate(keyFile);
            return !ZKGameRequestBoot::IsSignedIn() && key && *key != oldKey;
        }))
        << "signed out and a new device key kept";
    const std::string newKey = ZKDeviceCredential::LoadOrCreate(keyFile).value();
    EXPECT_EQ(accountOf(newKey), account) << "the new key reaches the player's account";
    EXPECT_NE(accountOf(oldKey), account) << "the old key no longer does";
    world.RunFrame(1.0 / 60);
    EXPECT_FALSE(settings->m_AuthSignoutContainer[1].Get()->IsActiveSelf()) << "hidden once signed out";
    popups.Release();
    ZKLoginScene::SetTermsStep(nullptr);
    ZKSettingServices::Reset();
}
