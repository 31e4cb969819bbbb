#include "ZKUserAuthServerSync.h"
#include "ZKDeviceClock.h"
#include "ZKFakeUserAuthBackend.h"
#include "ZKLocalData_Account.h"
#include "ZKTestMainQueue.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t kLastLevel = 100;
constexpr int64_t kStartUnix = 1'800'000'000;

class ServerSyncTest : public ::testing::Test
{
protected:
    // Runs again inside a test that tries several cases: everything starts afresh.
    void SetUp() override
    {
        sync.reset();
        backend.reset();
        queue.Drain();
        cloud = std::make_shared<ZKFakeUserAuthBackend::Cloud>();
        account = {};
        linked.clear();
        owed = false;
        choices.clear();
        dirty = restarts = 0;
        clock.SetUnixSeconds(kStartUnix);
        account.UserData.UserID = "user-1";
        account.UserData.BestClearStageLevel = 40;
        account.UserData.Gold = 500;
        account.OnlyClientData.LastSaveGold = 500;
        account.UserData.ServerTimeStamp = kStartUnix * 1000;
        backend =
            std::make_unique<ZKFakeUserAuthBackend>(cloud, "device-credential-aaaaaaaaaaaa", queue.Poster());
        backend->Initialize();
        sync = std::make_unique<ZKUserAuthServerSync>(Context(*backend));
    }

    ZKServerSyncContext Context(ZKUserAuthBackend& b)
    {
        ZKServerSyncContext c;
        c.Backend = &b;
        c.Account = &account;
        c.MarkAccountDirty = [this] { ++dirty; };
        c.Clock = &clock;
        c.Tuning = [this] { return tuning; };
        c.LastNormalStageLevel = [] { return kLastLevel; };
        c.LinkedAccount = [this] { return linked; };
        c.SetLinkedAccount = [this](const std::string& id) { linked = id; };
        c.UploadOwed = [this] { return owed; };
        c.SetUploadOwed = [this](bool o) { owed = o; };
        c.IsUIIdle = [] { return true; };
        c.OpenChoice = [this](const ZKServerSyncChoice& choice) { choices.push_back(choice); };
        c.RestartGame = [this] { ++restarts; };
        return c;
    }

    // Signs in (the pull follows) and lets every answer arrive.
    void SignInAndSettle()
    {
        bool answered = false;
        sync->SignIn([&](bool ok, const std::string&) { answered = ok; });
        Settle();
        ASSERT_TRUE(answered);
    }
    void Settle()
    {
        ASSERT_TRUE(queue.RunUntil([this] { return !sync->IsBusy() && !sync->IsUploading(); }));
    }
    std::string AuthID() const { return backend->GetAuthID(); }
    void PutCopy(int32_t level, int32_t gold = 900, int32_t star = 0, int32_t purchase = 0)
    {
        ZKLocalData_Account other;
        other.UserData.UserID = "user-other";
        other.UserData.BestClearStageLevel = level;
        other.UserData.Gold = gold;
        other.UserData.TotalStarCount = star;
        other.UserData.TotalPurchaseCount = purchase;
        other.TutorialData.CompleteTutorialIDList = {1, 2};
        std::lock_guard lock(cloud->Mutex);
        cloud->Copies[FakeAccountId()] =
            ZKUserAuthServerRecords::Write(ZKUserAuthServerRecords::Build(other));
    }
    // The fake's first account, known before the first sign-in.
    static std::string FakeAccountId() { return "fa000001"; }
    std::optional<ZKUserAuthServerData> Stored()
    {
        auto text = cloud->CopyOf(FakeAccountId());
        if (!text)
            return std::nullopt;
        return ZKUserAuthServerRecords::Read(*text).value();
    }

    ZKTestMainQueue queue;
    std::shared_ptr<ZKFakeUserAuthBackend::Cloud> cloud = std::make_shared<ZKFakeUserAuthBackend::Cloud>();
    std::unique_ptr<ZKFakeUserAuthBackend> backend;
    std::unique_ptr<ZKUserAuthServerSync> sync;
    ZKLocalData_Account account;
    ZKManualDeviceClock clock;
    ZKServerSyncTuning tuning{2, 10, 600, 86'400, 1000, 3600};
    std::string linked;
    bool owed = false; // the device's stored preferences, kept over a restart
    std::vector<ZKServerSyncChoice> choices;
    int dirty = 0;
    int restarts = 0;
};

TEST(ServerSyncAhead, TheAheadRule)
{
    using P = ZKUserAuthServerSync::Progress;
    struct Case
    {
        P a, b;
        bool aAhead, bAhead;
    };
    const Case cases[] = {
        {{41, 0, 0}, {40, 9, 9}, true, false},   // the level decides first
        {{30, 0, 3}, {30, 0, 2}, true, false},   // below the last level: purchases
        {{30, 0, 2}, {30, 0, 2}, false, false},  // equal
        {{30, 9, 2}, {30, 0, 2}, false, false},  // stars count only at the last level
        {{100, 9, 1}, {100, 5, 3}, true, true},  // at the last level: more stars, fewer purchases
        {{100, 5, 2}, {100, 5, 1}, true, false}, // equal stars: purchases
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ZKUserAuthServerSync::IsAhead(c.a, c.b, kLastLevel), c.aAhead);
        EXPECT_EQ(ZKUserAuthServerSync::IsAhead(c.b, c.a, kLastLevel), c.bAhead);
    }
}

TEST_F(ServerSyncTest, ANewAccountGetsTheDeviceCopyAndTheCountersMoveOnlyOnceStored)
{
    account.OnlyClientData.StageClearCount = 3;
    clock.SetUnixSeconds(kStartUnix + 50);
    SignInAndSettle();
    ASSERT_EQ(cloud->Uploads, 1);
    EXPECT_EQ(Stored()->Level, 40);
    EXPECT_EQ(Stored()->ts, (kStartUnix + 50) * 1000);
    EXPECT_EQ(account.UserData.ServerTimeStamp, (kStartUnix + 50) * 1000);
    EXPECT_EQ(account.OnlyClientData.StageClearCount, 0);
    EXPECT_FALSE(account.OnlyClientData.NeedSyncFromServer);
    EXPECT_EQ(linked, AuthID());
}

TEST_F(ServerSyncTest, BackendAheadOffersTheChoiceAndNothingIsPushedWhileItWaits)
{
    PutCopy(41);
    SignInAndSettle();
    EXPECT_TRUE(sync->HasPendingChoice());
    EXPECT_TRUE(account.OnlyClientData.NeedSyncFromServer);
    account.OnlyClientData.StageClearCount = 50;
    account.UserData.Gold += 5000;
    sync->Sync();
    Settle();
    EXPECT_EQ(cloud->Uploads, 0);
    sync->ShowPendingSyncChoice();
    sync->ShowPendingSyncChoice(); // open already: not twice
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].DeviceLevel, 40);
    EXPECT_EQ(choices[0].ServerLevel, 41);
    EXPECT_EQ(choices[0].ServerGold, 900);
}

TEST_F(ServerSyncTest, EqualProgressUploadsNothingButResetsTheCounters)
{
    PutCopy(40);
    account.OnlyClientData.StageClearCount = 4;
    SignInAndSettle();
    EXPECT_EQ(cloud->Uploads, 0);
    EXPECT_FALSE(sync->HasPendingChoice());
    EXPECT_EQ(account.OnlyClientData.StageClearCount, 0);
    EXPECT_FALSE(account.OnlyClientData.NeedSyncFromServer);
}

TEST_F(ServerSyncTest, AFailedOrUnreadableDownloadIsNotNoCopy)
{
    for (const bool garbled : {false, true})
    {
        SCOPED_TRACE(garbled ? "garbled" : "failed");
        SetUp();
        PutCopy(60);
        (garbled ? backend->GetFaults().DownloadGarbled : backend->GetFaults().DownloadFails) = true;
        SignInAndSettle();
        EXPECT_EQ(cloud->Uploads, 0);
        EXPECT_TRUE(account.OnlyClientData.NeedSyncFromServer);
        EXPECT_FALSE(sync->HasPendingChoice());
        // No push however much changes, and no new pull before the delay.
        account.OnlyClientData.StageClearCount = 50;
        sync->Sync();
        EXPECT_FALSE(sync->IsBusy());
        EXPECT_EQ(Stored()->Level, 60);
        // Later the pull is tried again and finds the copy ahead.
        backend->GetFaults().DownloadFails = false;
        backend->GetFaults().DownloadGarbled = false;
        clock.SetUnixSeconds(kStartUnix + ZKUserAuthServerSync::PullRetryDelayMs / 1000);
        sync->Sync();
        EXPECT_TRUE(sync->IsBusy());
        Settle();
        EXPECT_TRUE(sync->HasPendingChoice());
        EXPECT_EQ(cloud->Uploads, 0);
    }
}

TEST_F(ServerSyncTest, AFailedUploadMovesNothingAndTheNextSyncSendsEverything)
{
    backend->GetFaults().UploadFails = true;
    account.OnlyClientData.StageClearCount = 3;
    SignInAndSettle();
    EXPECT_EQ(cloud->Uploads, 0);
    EXPECT_EQ(account.UserData.ServerTimeStamp, kStartUnix * 1000);
    EXPECT_EQ(account.OnlyClientData.StageClearCount, 3);
    EXPECT_EQ(account.OnlyClientData.LastSaveGold, 500);
    EXPECT_FALSE(account.OnlyClientData.NeedSyncFromServer);

    backend->GetFaults().UploadFails = false;
    account.UserData.BestClearStageLevel = 42;
    clock.SetUnixSeconds(kStartUnix + 10);
    sync->Sync(); // not due by the counters, but owed
    Settle();
    ASSERT_EQ(cloud->Uploads, 1);
    EXPECT_EQ(Stored()->Level, 42);
    EXPECT_EQ(account.UserData.ServerTimeStamp, (kStartUnix + 10) * 1000);
    EXPECT_EQ(account.OnlyClientData.StageClearCount, 0);
    sync->Sync();
    Settle();
    EXPECT_EQ(cloud->Uploads, 1); // nothing owed any more
}

TEST_F(ServerSyncTest, ThePushRules)
{
    SignInAndSettle(); // first copy at kStartUnix
    ASSERT_EQ(cloud->Uploads, 1);
    struct Case
    {
        const char* name;
        int32_t clears;
        int64_t seconds;
        int32_t goldChange;
        bool due;
    };
    const Case cases[] = {
        {"nothing changed", 0, 1, 0, false},
        {"max clears at once", 10, 0, 0, true},
        {"min clears too soon", 2, 599, 0, false},
        {"min clears after the min time", 2, 600, 0, true},
        {"max time", 0, 86'400, 0, true},
        {"gold up by the gap", 0, 1, 1000, true},
        {"gold down by the gap", 0, 1, -1000, true},
        {"gold just short", 0, 1, 999, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int before = cloud->Uploads;
        const int64_t pushed = account.UserData.ServerTimeStamp / 1000;
        clock.SetUnixSeconds(pushed + c.seconds);
        account.OnlyClientData.StageClearCount = c.clears;
        account.UserData.Gold = account.OnlyClientData.LastSaveGold + c.goldChange;
        EXPECT_EQ(sync->IsPushDue(), c.due);
        sync->Sync();
        Settle();
        EXPECT_EQ(cloud->Uploads, before + (c.due ? 1 : 0));
        account.OnlyClientData.StageClearCount = 0;
        account.OnlyClientData.LastSaveGold = account.UserData.Gold;
    }
    account.OnlyClientData.NeedSyncFromServer = true;
    account.OnlyClientData.StageClearCount = 99;
    EXPECT_FALSE(sync->IsPushDue());
}

TEST_F(ServerSyncTest, AcceptTakesTheCopyAndRestarts)
{
    PutCopy(41, 777);
    account.TutorialData.CompleteTutorialIDList = {5};
    account.WeaponData.SelectWeaponID = 3;
    SignInAndSettle();
    sync->ShowPendingSyncChoice();
    sync->AcceptServerData();
    Settle();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(account.UserData.BestClearStageLevel, 41);
    EXPECT_EQ(account.UserData.Gold, 777);
    EXPECT_EQ(account.UserData.UserID, "user-other");
    EXPECT_TRUE(account.TutorialData.CompleteTutorialIDList.empty());
    EXPECT_EQ(account.WeaponData.SelectWeaponID, 0u);
    EXPECT_TRUE(account.OnlyClientData.DailyRewardAccepted);
    EXPECT_EQ(account.OnlyClientData.EndDailyRewardTimeSec, clock.NextDailyResetLocalSeconds());
    EXPECT_EQ(account.OnlyClientData.BalloonRewardNextOpenTimeSec, clock.UnixNow() + 3600);
    EXPECT_FALSE(account.OnlyClientData.NeedSyncFromServer);
    EXPECT_EQ(account.OnlyClientData.LastSaveGold, 777);
    EXPECT_FALSE(sync->HasPendingChoice());
    EXPECT_EQ(cloud->Uploads, 0);
}

TEST_F(ServerSyncTest, TheAnswerIsDecidedAgainstWhatTheBackendHoldsThen)
{
    // Accept after the device went past the copy: the device is kept and pushed.
    PutCopy(41);
    SignInAndSettle();
    sync->ShowPendingSyncChoice();
    account.UserData.BestClearStageLevel = 45;
    sync->AcceptServerData();
    Settle();
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(account.UserData.BestClearStageLevel, 45);
    ASSERT_EQ(cloud->Uploads, 1);
    EXPECT_EQ(Stored()->Level, 45);

    // Refuse after the backend moved on: asked again with the new numbers.
    SetUp();
    PutCopy(41);
    SignInAndSettle();
    sync->ShowPendingSyncChoice();
    PutCopy(50);
    sync->RefuseServerData();
    Settle();
    EXPECT_EQ(cloud->Uploads, 0);
    EXPECT_EQ(Stored()->Level, 50);
    sync->ShowPendingSyncChoice();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].ServerLevel, 50);
    // Refused again, unchanged: the device copy replaces it.
    sync->RefuseServerData();
    Settle();
    ASSERT_EQ(cloud->Uploads, 1);
    EXPECT_EQ(Stored()->Level, 40);
    EXPECT_FALSE(account.OnlyClientData.NeedSyncFromServer);
}

TEST_F(ServerSyncTest, AnotherAccountNeverGetsThisDevicesCopyUnasked)
{
    for (const bool hasCopy : {false, true})
    {
        SCOPED_TRACE(hasCopy ? "account holds a copy behind the device" : "account holds nothing");
        SetUp();
        linked = "someone-before";
        if (hasCopy)
            PutCopy(10);
        SignInAndSettle();
        account.OnlyClientData.StageClearCount = 99;
        sync->Sync();
        Settle();
        EXPECT_EQ(cloud->Uploads, 0);
        EXPECT_EQ(linked, "someone-before");
        sync->ShowPendingSyncChoice();
        ASSERT_EQ(choices.size(), 1u);
        EXPECT_EQ(choices[0].HasCopy, hasCopy);
        if (!hasCopy)
        {
            // Closing the popup puts nothing into the account, and it does
            // not come back in this run, however often the requests sync.
            sync->RefuseServerData();
            Settle();
            const int downloads = cloud->Downloads;
            for (int i = 0; i < 5; ++i)
            {
                sync->Sync();
                Settle();
            }
            sync->ShowPendingSyncChoice();
            EXPECT_EQ(cloud->Uploads, 0);
            EXPECT_EQ(choices.size(), 1u);
            EXPECT_EQ(cloud->Downloads, downloads); // nor is it downloaded again
            // A new sign-in asks again.
            SignInAndSettle();
            sync->ShowPendingSyncChoice();
            EXPECT_EQ(choices.size(), 2u);
        }
        // Confirming: with no copy the device's progress goes up; with one, it is taken.
        sync->AcceptServerData();
        Settle();
        EXPECT_EQ(linked, AuthID());
        EXPECT_EQ(cloud->Uploads, hasCopy ? 0 : 1);
        EXPECT_EQ(account.UserData.BestClearStageLevel, hasCopy ? 10 : 40);
    }
}

TEST_F(ServerSyncTest, ASecondSignInWhileOneRunsIsAnsweredToo)
{
    int first = 0, second = 0;
    sync->SignIn([&](bool ok, const std::string&) { first += ok ? 1 : 100; });
    sync->SignIn([&](bool ok, const std::string&) { second += ok ? 1 : 100; });
    Settle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(cloud->Uploads, 1); // one sign-in, one pull, one first copy
}

TEST_F(ServerSyncTest, ASignOutDuringThePullDropsItsResult)
{
    PutCopy(41);
    sync->SignIn({});
    ASSERT_TRUE(queue.RunUntil([this] { return sync->IsBusy() && backend->IsSignedIn(); }));
    sync->SignOut();
    const ZKLocalData_Account before = account;
    queue.RunUntil([] { return false; }, std::chrono::seconds(0));
    backend->Release(); // every answer in flight has arrived or is dropped
    queue.Drain();
    EXPECT_EQ(account, before);
    EXPECT_FALSE(sync->HasPendingChoice());
    sync->ShowPendingSyncChoice();
    EXPECT_TRUE(choices.empty());
}
} // namespace

namespace
{
// The settings' sign-out waits out its input lock before the backend hears
// of it: an answer arriving meanwhile, and a sync asked meanwhile, push
// nothing into the account being left.
TEST_F(ServerSyncTest, NothingIsPushedWhileASignOutWaits)
{
    SignInAndSettle();
    const int uploads = cloud->Uploads;
    account.UserData.BestClearStageLevel = 45; // ahead of the copy: a settled pull pushes
    account.OnlyClientData.NeedSyncFromServer = true;
    sync->Sync();
    ASSERT_TRUE(sync->IsBusy()) << "the pull is on its way";
    sync->BeginSignOut();
    EXPECT_TRUE(sync->IsSignOutWaiting());
    account.OnlyClientData.StageClearCount = 20; // a push is due
    sync->Sync();
    EXPECT_FALSE(sync->IsBusy());
    EXPECT_FALSE(sync->IsUploading()) << "no sync starts while the sign-out waits";
    backend->Release(); // every answer in flight has arrived or is dropped
    queue.Drain();
    EXPECT_FALSE(sync->IsUploading()) << "the pull's answer pushed nothing";
    EXPECT_FALSE(owed);
    EXPECT_EQ(cloud->Uploads, uploads);
    sync->SignOut();
    EXPECT_FALSE(sync->IsSignOutWaiting());
}

TEST_F(ServerSyncTest, AnAnswerAfterTheSyncIsGoneTouchesNothing)
{
    PutCopy(41);
    sync->SignIn({});
    sync.reset();
    ASSERT_TRUE(queue.RunUntil([this] { return backend->IsSignedIn(); }));
    EXPECT_FALSE(account.OnlyClientData.NeedSyncFromServer);
}
} // namespace

namespace
{
TEST_F(ServerSyncTest, AnAnswerThatCannotBeCheckedChangesNothingAndIsAskedLater)
{
    PutCopy(41);
    SignInAndSettle();
    sync->ShowPendingSyncChoice();
    backend->GetFaults().DownloadFails = true;
    sync->AcceptServerData();
    Settle();
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(account.UserData.BestClearStageLevel, 40);
    sync->ShowPendingSyncChoice();
    EXPECT_EQ(choices.size(), 1u); // not at once again
    backend->GetFaults().DownloadFails = false;
    clock.SetUnixSeconds(kStartUnix + ZKUserAuthServerSync::PullRetryDelayMs / 1000);
    sync->ShowPendingSyncChoice();
    ASSERT_EQ(choices.size(), 2u);
    sync->AcceptServerData();
    Settle();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(account.UserData.BestClearStageLevel, 41);
}
} // namespace

namespace
{
TEST_F(ServerSyncTest, AConfirmTakesOnlyTheCopyThePlayerSaw)
{
    struct Case
    {
        bool other;
        int32_t writtenMeanwhile;
        int32_t levelAfterConfirm; // the device, once asked again and confirmed
    };
    const Case cases[] = {
        {true, 10, 10},  // another account's copy fell behind the device: shown first, then taken
        {false, 45, 45}, // same account, still ahead but not the copy shown
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.other ? "another account" : "the same account");
        SetUp();
        if (c.other)
            linked = "someone-before";
        PutCopy(50);
        SignInAndSettle();
        sync->ShowPendingSyncChoice();
        ASSERT_EQ(choices.size(), 1u);
        EXPECT_EQ(choices[0].ServerLevel, 50);
        PutCopy(c.writtenMeanwhile); // another device writes the account while the popup is open
        sync->AcceptServerData();
        Settle();
        EXPECT_EQ(restarts, 0);
        EXPECT_EQ(account.UserData.BestClearStageLevel, 40);
        EXPECT_EQ(cloud->Uploads, 0);
        sync->ShowPendingSyncChoice();
        ASSERT_EQ(choices.size(), 2u);
        EXPECT_EQ(choices[1].ServerLevel, c.writtenMeanwhile);
        sync->AcceptServerData();
        Settle();
        EXPECT_EQ(restarts, 1);
        EXPECT_EQ(account.UserData.BestClearStageLevel, c.levelAfterConfirm);
    }
}
} // namespace

namespace
{
TEST_F(ServerSyncTest, AnUploadOwedBeforeARestartIsSentAfterIt)
{
    // The upload is lost either way: its failure is seen, or the game quits
    // before its answer comes back (the answer then finds no sync).
    for (const bool quitBeforeTheAnswer : {false, true})
    {
        SCOPED_TRACE(quitBeforeTheAnswer ? "the game quits with the upload in flight" : "the upload fails");
        SetUp();
        SignInAndSettle();
        ASSERT_EQ(cloud->Uploads, 1);
        account.UserData.Gold = 1500; // past the gold gap: a push is due, and the backend is down
        backend->GetFaults().UploadFails = true;
        sync->Sync();
        if (quitBeforeTheAnswer)
        {
            ASSERT_TRUE(sync->IsUploading());
            sync.reset();
            backend.reset(); // ends its worker: the upload has run and failed
            queue.Drain();
            backend = std::make_unique<ZKFakeUserAuthBackend>(cloud, "device-credential-aaaaaaaaaaaa",
                                                              queue.Poster());
            backend->Initialize();
        }
        else
            Settle();
        ASSERT_EQ(cloud->Uploads, 1);
        EXPECT_TRUE(owed);
        backend->GetFaults().UploadFails = false;

        // The game restarts; its pull finds a copy of equal progress.
        sync = std::make_unique<ZKUserAuthServerSync>(Context(*backend));
        account.OnlyClientData.NeedSyncFromServer = true;
        SignInAndSettle();
        EXPECT_EQ(cloud->Uploads, 2);
        EXPECT_EQ(Stored()->Gold, 1500);
        EXPECT_EQ(account.OnlyClientData.LastSaveGold, 1500);
        EXPECT_FALSE(owed);
        sync->Sync();
        Settle();
        EXPECT_EQ(cloud->Uploads, 2);
    }
}
} // namespace

namespace
{
TEST_F(ServerSyncTest, ADeviceHoldingCountsPastABillionStillReadsItsOwnCopyAndPushes)
{
    struct Case
    {
        const char* name;
        std::function<void(ZKLocalData_Account&)> grow;
    };
    const Case cases[] = {
        {"gold", [](ZKLocalData_Account& a) { a.UserData.Gold = 1'500'000'000; }},
        {"entered stages", [](ZKLocalData_Account& a) { a.UserData.TotalEnterStageCount = 1'000'000'001; }},
        {"gold at the save's bound", [](ZKLocalData_Account& a) { a.UserData.Gold = 2'147'483'647; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        c.grow(account);
        account.OnlyClientData.LastSaveGold = account.UserData.Gold;
        SignInAndSettle();
        ASSERT_EQ(cloud->Uploads, 1);

        // The next start pulls the device's own copy, then plays on.
        sync = std::make_unique<ZKUserAuthServerSync>(Context(*backend));
        account.OnlyClientData.NeedSyncFromServer = true;
        SignInAndSettle();
        EXPECT_FALSE(account.OnlyClientData.NeedSyncFromServer);
        account.UserData.BestClearStageLevel = 45;
        account.OnlyClientData.StageClearCount = 10;
        sync->Sync();
        Settle();
        EXPECT_EQ(cloud->Uploads, 2);
        EXPECT_EQ(Stored()->Level, 45);
    }
}

TEST_F(ServerSyncTest, ARefusedUploadIsTriedAgainAtAGrowingPaceNotOnEverySync)
{
    SignInAndSettle();
    ASSERT_EQ(cloud->Uploads, 1);
    backend->GetFaults().UploadFails = true;
    account.UserData.Gold = 1500; // a push is due
    const int before = cloud->UploadAttempts;
    // One syncing request a second for 100 seconds against a refusing backend.
    for (int s = 1; s <= 100; ++s)
    {
        clock.SetUnixSeconds(kStartUnix + s);
        sync->Sync();
        Settle();
    }
    const int tried = cloud->UploadAttempts - before;
    EXPECT_GE(tried, 2);
    EXPECT_LE(tried, 5);

    // However long it refuses, the pace stops growing at its cap.
    int64_t t = kStartUnix + 100;
    for (int i = 0; i < 40; ++i)
    {
        t += ZKUserAuthServerSync::MaxUploadRetryDelayMs / 1000;
        clock.SetUnixSeconds(t);
        sync->Sync();
        Settle();
    }
    EXPECT_GE(cloud->UploadAttempts - before - tried, 39);

    // Once the backend stores again, the owed upload goes at the next try
    // and the pace starts afresh.
    backend->GetFaults().UploadFails = false;
    t += ZKUserAuthServerSync::MaxUploadRetryDelayMs / 1000;
    clock.SetUnixSeconds(t);
    sync->Sync();
    Settle();
    EXPECT_EQ(cloud->Uploads, 2);
    EXPECT_FALSE(owed);
}

TEST_F(ServerSyncTest, AClockPutBackAfterAPushDoesNotStopTheTimedPushes)
{
    clock.SetUnixSeconds(kStartUnix + 365 * 86'400); // the device a year ahead
    SignInAndSettle();
    ASSERT_EQ(cloud->Uploads, 1);
    clock.SetUnixSeconds(kStartUnix + 60); // put right
    account.OnlyClientData.StageClearCount = 0;
    EXPECT_TRUE(sync->IsPushDue());
    sync->Sync();
    Settle();
    EXPECT_EQ(cloud->Uploads, 2);
    EXPECT_FALSE(sync->IsPushDue());
}
} // namespace
