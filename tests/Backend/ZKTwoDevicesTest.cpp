// Two game sides against one zk-backend process on loopback: the player's
// progress made on one device arrives on the other, the choice cases end as
// decided, and a backend killed while an upload is under way loses nothing.
#include "ZKBackendProcess.h"
#include "ZKDeviceClock.h"
#include "ZKHttpUserAuthBackend.h"
#include "ZKLocalData_Account.h"
#include "ZKTestMainQueue.h"
#include "ZKUserAuthServerSync.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// One game side: its own save, clock, sync and backend.
struct Device
{
    Device(int port, const std::string& credential, ZKTestMainQueue& q) : queue(q)
    {
        clock.SetUnixSeconds(1'800'000'000);
        account.UserData.UserID = credential.substr(0, 8);
        account.UserData.ServerTimeStamp = 1'800'000'000'000;
        backend = std::make_unique<ZKHttpUserAuthBackend>("127.0.0.1", port, credential, queue.Poster());
        backend->Initialize();
        ZKServerSyncContext c;
        c.Backend = backend.get();
        c.Account = &account;
        c.MarkAccountDirty = [] {};
        c.Clock = &clock;
        c.Tuning = [] { return ZKServerSyncTuning{2, 5, 600, 86'400, 1000, 3600}; };
        c.LastNormalStageLevel = [] { return 100; };
        c.LinkedAccount = [this] { return linked; };
        c.SetLinkedAccount = [this](const std::string& id) { linked = id; };
        c.OpenChoice = [this](const ZKServerSyncChoice&) { ++choices; };
        c.RestartGame = [this] { ++restarts; };
        sync = std::make_unique<ZKUserAuthServerSync>(std::move(c));
    }
    void Settle()
    {
        ASSERT_TRUE(queue.RunUntil([this] { return !sync->IsBusy() && !sync->IsUploading(); }));
    }
    void SignIn()
    {
        sync->SignIn({});
        Settle();
        ASSERT_TRUE(sync->IsSignedIn());
    }
    // A few stage clears: enough for the push rule.
    void Play(int32_t level)
    {
        account.UserData.BestClearStageLevel = level;
        account.OnlyClientData.StageClearCount += 5;
        sync->Sync();
        Settle();
    }

    ZKTestMainQueue& queue;
    ZKManualDeviceClock clock;
    ZKLocalData_Account account;
    std::unique_ptr<ZKHttpUserAuthBackend> backend;
    std::unique_ptr<ZKUserAuthServerSync> sync;
    std::string linked;
    int choices = 0;
    int restarts = 0;
};

class TwoDevicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = fs::temp_directory_path() / ("zk-two-devices-" + std::to_string(::getpid()) + ".sqlite");
        RemoveDb();
        ASSERT_TRUE(service.Start(db, 0));
    }
    void TearDown() override
    {
        service.Kill();
        RemoveDb();
    }
    // What the backend holds for the player, read as a third device would.
    ZKUserAuthServerData BackendCopy()
    {
        ZKHttpUserAuthBackend reader("127.0.0.1", service.Port(), player, queue.Poster());
        reader.Initialize();
        bool signedIn = false;
        reader.SignIn([&](bool ok, const std::string&) { signedIn = ok; });
        EXPECT_TRUE(queue.RunUntil([&] { return reader.IsSignedIn(); }));
        std::optional<std::string> text;
        reader.DownloadUserData([&](bool ok, const std::string& t) { text = ok ? t : "failed"; });
        EXPECT_TRUE(queue.RunUntil([&] { return text.has_value(); }));
        reader.Release();
        auto read = ZKUserAuthServerRecords::Read(text.value_or(""));
        EXPECT_TRUE(read.ok());
        return read.ok() ? *read : ZKUserAuthServerData{};
    }
    void RemoveDb() { ZKBackendProcess::RemoveDb(db); }

    // The player's sign-in: the same on both devices.
    const std::string player = "player-credential-0123456789";
    fs::path db;
    ZKBackendProcess service{ZK_BACKEND_PROGRAM};
    ZKTestMainQueue queue;
};

TEST_F(TwoDevicesTest, ProgressMadeOnOneDeviceArrivesOnTheOther)
{
    Device first(service.Port(), player, queue);
    first.SignIn();
    first.Play(12);
    ASSERT_EQ(first.account.OnlyClientData.StageClearCount, 0); // pushed

    Device second(service.Port(), player, queue);
    second.SignIn();
    EXPECT_EQ(second.backend->GetAuthID(), first.backend->GetAuthID());
    ASSERT_TRUE(second.sync->HasPendingChoice());
    second.sync->ShowPendingSyncChoice();
    second.sync->AcceptServerData();
    second.Settle();
    EXPECT_EQ(second.restarts, 1);
    EXPECT_EQ(second.account.UserData.BestClearStageLevel, 12);
    EXPECT_EQ(second.account.UserData.UserID, first.account.UserData.UserID);
}

TEST_F(TwoDevicesTest, TheChoiceCasesEndAsDecided)
{
    Device first(service.Port(), player, queue);
    first.SignIn();
    first.Play(30);
    const int64_t firstPush = BackendCopy().ts;
    struct Case
    {
        const char* name;
        int32_t secondLevel;
        bool offered;
        int32_t backendAfter;
        bool uploaded;
    };
    const Case cases[] = {
        {"behind the backend: asked, nothing pushed", 10, true, 30, false},
        {"equal: nothing uploaded", 30, false, 30, false},
        {"ahead of the backend: pushed", 40, false, 40, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Device second(service.Port(), player, queue);
        second.clock.SetUnixSeconds(1'800'000'100);
        second.account.UserData.BestClearStageLevel = c.secondLevel;
        second.linked = first.backend->GetAuthID();
        second.SignIn();
        EXPECT_EQ(second.sync->HasPendingChoice(), c.offered);
        const ZKUserAuthServerData held = BackendCopy();
        EXPECT_EQ(held.Level, c.backendAfter);
        EXPECT_EQ(held.ts != firstPush, c.uploaded);
    }
}

TEST_F(TwoDevicesTest, ABackendKilledDuringAnUploadLosesNothing)
{
    Device first(service.Port(), player, queue);
    first.SignIn();
    first.Play(5);
    const int port = service.Port();

    // The service dies while the upload is on its way: the device counts it
    // as stored only when the answer said so.
    first.account.UserData.BestClearStageLevel = 8;
    first.account.OnlyClientData.StageClearCount = 5;
    first.sync->Sync();
    service.Kill();
    first.Settle();
    const bool stored = first.account.OnlyClientData.StageClearCount == 0;

    ASSERT_TRUE(service.Start(db, port));
    // Stored but unanswered is possible too; only a copy the device counts
    // as stored must be there.
    const int32_t held = BackendCopy().Level;
    EXPECT_TRUE(held == 8 || (!stored && held == 5)) << held;
    first.account.UserData.BestClearStageLevel = 9;
    first.account.OnlyClientData.StageClearCount += stored ? 5 : 0; // a failed one is owed
    // past the wait a refused upload keeps
    first.clock.SetUnixSeconds(1'800'000'000 + ZKUserAuthServerSync::FirstUploadRetryDelayMs / 1000);
    first.sync->Sync();
    first.Settle();
    EXPECT_EQ(first.account.OnlyClientData.StageClearCount, 0);
    EXPECT_EQ(BackendCopy().Level, 9);

    Device second(service.Port(), player, queue);
    second.SignIn();
    ASSERT_TRUE(second.sync->HasPendingChoice());
    second.sync->AcceptServerData();
    second.Settle();
    EXPECT_EQ(second.account.UserData.BestClearStageLevel, 9);
}
} // namespace

namespace
{
// Two devices of one account, both running and in step at first; one moves
// on and pushes, then the other, which has not read that copy, tries to push.
TEST_F(TwoDevicesTest, ADeviceThatHasNotReadTheLatestCopyCannotOverwriteIt)
{
    struct Case
    {
        const char* name;
        int32_t phoneLevel, phonePurchase; // what the phone pushes first
        int32_t tabletLevel, tabletPurchase;
        bool tabletAsked;     // the tablet holds less: the player chooses
        int32_t backendLevel; // after the tablet's try
        int32_t backendPurchase;
    };
    const Case cases[] = {
        {"ten levels behind", 20, 0, 11, 0, true, 20, 0},
        {"same level, fewer purchases", 10, 3, 10, 1, true, 10, 3},
        {"ahead of what the phone pushed", 12, 0, 15, 0, false, 15, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Device phone(service.Port(), player, queue);
        phone.account.UserData.BestClearStageLevel = 10;
        phone.SignIn();
        Device tablet(service.Port(), player, queue);
        tablet.account.UserData.BestClearStageLevel = 10;
        tablet.linked = phone.backend->GetAuthID();
        tablet.SignIn();
        ASSERT_FALSE(tablet.sync->HasPendingChoice()); // in step

        phone.account.UserData.TotalPurchaseCount = c.phonePurchase;
        phone.Play(c.phoneLevel);
        ASSERT_EQ(BackendCopy().Level, c.phoneLevel);

        tablet.account.UserData.TotalPurchaseCount = c.tabletPurchase;
        tablet.Play(c.tabletLevel);
        tablet.Settle();
        const ZKUserAuthServerData held = BackendCopy();
        EXPECT_EQ(held.Level, c.backendLevel);
        EXPECT_EQ(held.Purchase, c.backendPurchase);
        EXPECT_EQ(tablet.sync->HasPendingChoice(), c.tabletAsked);
        tablet.sync->ShowPendingSyncChoice();
        EXPECT_EQ(tablet.choices, c.tabletAsked ? 1 : 0);
        EXPECT_EQ(tablet.account.UserData.BestClearStageLevel, c.tabletLevel) << "nothing taken unasked";
    }
}

// The other way round, with the same two devices running on: whichever has
// not read the latest copy is stopped, and the player's answer settles it.
TEST_F(TwoDevicesTest, EitherDeviceBehindIsStoppedAndThePlayersAnswerHolds)
{
    Device phone(service.Port(), player, queue);
    phone.SignIn();
    Device tablet(service.Port(), player, queue);
    tablet.linked = phone.backend->GetAuthID();
    tablet.SignIn();

    tablet.Play(30); // the tablet moves on first
    ASSERT_EQ(BackendCopy().Level, 30);
    phone.Play(25); // the phone has not read it
    EXPECT_EQ(BackendCopy().Level, 30);
    ASSERT_TRUE(phone.sync->HasPendingChoice());
    phone.sync->ShowPendingSyncChoice();
    phone.sync->AcceptServerData();
    phone.Settle();
    EXPECT_EQ(phone.restarts, 1);
    EXPECT_EQ(phone.account.UserData.BestClearStageLevel, 30);

    // Now the tablet is the one behind the phone's next push.
    phone.Play(40);
    ASSERT_EQ(BackendCopy().Level, 40);
    tablet.Play(35);
    EXPECT_EQ(BackendCopy().Level, 40);
    ASSERT_TRUE(tablet.sync->HasPendingChoice());
    // The player keeps the tablet's save on purpose: that replaces the copy.
    tablet.sync->ShowPendingSyncChoice();
    tablet.sync->RefuseServerData();
    tablet.Settle();
    EXPECT_EQ(BackendCopy().Level, 35);
    EXPECT_EQ(tablet.choices, 1);
}

// At the same level neither copy is ahead: the device that has not read the
// other's copy keeps its own save and sends nothing over the newer one, in
// either direction, until its own later play is due again.
TEST_F(TwoDevicesTest, ADeviceBehindAtTheSameLevelDoesNotOverwriteTheNewerCopy)
{
    for (const bool phoneFirst : {true, false})
    {
        SCOPED_TRACE(phoneFirst ? "the phone earns, the tablet is behind" : "the tablet earns, the phone is behind");
        TearDown();
        SetUp();
        Device phone(service.Port(), player, queue);
        phone.account.UserData.BestClearStageLevel = 10;
        phone.account.UserData.Gold = 100;
        phone.SignIn();
        Device tablet(service.Port(), player, queue);
        tablet.account.UserData.BestClearStageLevel = 10;
        tablet.account.UserData.Gold = 100;
        tablet.linked = phone.backend->GetAuthID();
        tablet.SignIn();
        ASSERT_FALSE(tablet.sync->HasPendingChoice());

        Device& ahead = phoneFirst ? phone : tablet;
        Device& behind = phoneFirst ? tablet : phone;
        ahead.account.UserData.Gold = 5000;
        ahead.Play(10);
        ASSERT_EQ(BackendCopy().Gold, 5000);
        behind.account.UserData.Gold = 90;
        behind.Play(10); // it never read the other's copy
        behind.Settle();
        EXPECT_EQ(BackendCopy().Gold, 5000) << "the copy behind replaced the newer one";
        EXPECT_EQ(behind.choices, 0) << "equal progress asks nothing";
        EXPECT_EQ(behind.account.UserData.Gold, 90) << "the device keeps its own save";
        EXPECT_FALSE(behind.sync->IsUploading());
        // Now that it has read the copy, its own further play goes up as usual.
        behind.Play(11);
        EXPECT_EQ(BackendCopy().Level, 11);
    }
}
} // namespace
