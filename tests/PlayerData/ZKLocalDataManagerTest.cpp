/*
 * Tests how the local save files are written, loaded, moved aside and protected when the storage
 * fails or stops midway. An in-memory store stands for the disk and outlives the managers, so
 * building a second manager over it plays the part of a restart. A test changes a record, marks it
 * dirty and calls Update, then looks at the flags, the stored bytes, the analytics events and what
 * a reload gives. Failures are armed on the store after the manager is built, so that they hit the
 * load or write under test and not Init.
 */
#include "ZKLocalDataManager.h"
#include "ZKAnalytics.h"
#include "ZKLogCapture.h"
#include "ZKMemoryFileStore.h"
#include "ZKSecurityKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace
{
using SaveFile = ZKLocalDataManager::SaveFile;
constexpr int64_t Now = 1798675200; // 2026-12-31T00:00:00Z

// Each test gets its own store and event recorder. The analytics sink and the security keys are
// global, so SetUp replaces them and TearDown puts them back; a test may install other keys
// without affecting the next one.
class ZKLocalDataManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousSink = ZKAnalytics::SetSink(m_events);
        ZKSecurityKeys::RestoreDefaults();
    }
    void TearDown() override
    {
        ZKAnalytics::SetSink(m_previousSink);
        ZKSecurityKeys::RestoreDefaults();
    }

    // Builds and initialises a manager over the shared store but loads nothing. The fixed clock
    // makes the names of moved files predictable, and the zero retry wait keeps repeated reads
    // from sleeping. maxFileBytes has to be set before this call, as it is copied into the
    // settings here.
    std::unique_ptr<ZKLocalDataManager> Manager()
    {
        ZKLocalDataManager::Settings settings;
        settings.DataFolder = "/data";
        settings.Store = &store;
        settings.UnixNow = [] { return Now; };
        settings.Report.Version = "1.0.0";
        settings.ReadRetryWait = std::chrono::milliseconds(0);
        if (maxFileBytes)
            settings.MaxFileBytes = *maxFileBytes;
        auto manager = std::make_unique<ZKLocalDataManager>(std::move(settings));
        manager->Init();
        return manager;
    }
    // A fresh process reading what the store holds.
    std::unique_ptr<ZKLocalDataManager> Reload()
    {
        // Failures armed by the test must not reach the reload, which should show what is really
        // stored.
        store.Disarm();
        auto manager = Manager();
        manager->ClearFlags();
        manager->LoadAll();
        return manager;
    }
    // Accounts made here differ in nothing but their gold, so comparing whole accounts tells an
    // old save from a new one. The mail item gives the record a list to carry through the file as
    // well.
    static ZKLocalData_Account AccountWithGold(int32_t gold)
    {
        ZKLocalData_Account account;
        account.UserData.UserID = "u1";
        account.UserData.Gold = gold;
        account.MailData.AddItem({1, 0, 10, 20, 3, "1101", true, {}});
        return account;
    }
    // Goes through the normal write path. The assertion ends this helper, not the calling test, if
    // the write fails.
    void Save(const ZKLocalData_Account& account)
    {
        auto manager = Manager();
        manager->Account = account;
        manager->MarkAccountDirty();
        manager->Update();
        ASSERT_FALSE(manager->IsAccountDirty());
    }
    const std::string& AccountPath() { return m_accountPath; }
    // An unreadable account whose move aside fails, so it stays in place.
    std::unique_ptr<ZKLocalDataManager> LoadUnmovableAccount()
    {
        // These two bytes do not form an account, so the load will try to move the file aside.
        store.files[AccountPath()] = {'{', 'x'};
        store.Disarm();
        auto manager = Manager();
        store.failCall = "Rename";
        manager->LoadAll();
        // The rename works again from here on. What still keeps the file from being overwritten is
        // the manager's own memory of the failed move.
        store.failCall.clear();
        return manager;
    }

    ZKMemoryFileStore store;
    // Left empty, the manager keeps its own default bound.
    std::optional<size_t> maxFileBytes;
    std::shared_ptr<ZKAnalytics::Recorder> m_events = std::make_shared<ZKAnalytics::Recorder>();
    std::shared_ptr<ZKAnalytics::Sink> m_previousSink;
    std::string m_accountPath = "/data/Saves/userdb.mwa";
};

TEST_F(ZKLocalDataManagerTest, FirstStartFindsNoFilesAndReportsNothing)
{
    auto manager = Reload();
    EXPECT_EQ(manager->Account, ZKLocalData_Account{});
    EXPECT_FALSE(manager->IsAccountUnreadable());
    // A missing file is a normal first start and must not be reported as a load error.
    EXPECT_EQ(m_events->GetEvents().size(), 0u);
    EXPECT_EQ(manager->AccountFilePath(), "/data/Saves/userdb.mwa");
    EXPECT_EQ(manager->MMRankFilePath(), "/data/MMRank/rank.mwa");
    EXPECT_EQ(manager->PvpRankFilePath(), "/data/PvpRank/pvprank.mwa");
}

TEST_F(ZKLocalDataManagerTest, SavesRoundTripAndKeyZeroStoresPlainJson)
{
    ZKSecurityKeys keys;
    keys.NumericKey = 0;
    // The keys are installed before the write and stay in force for the reload below, so both
    // sides use the same ones. TearDown restores the defaults.
    ZKSecurityKeys::Install(keys);
    auto manager = Manager();
    manager->Account = AccountWithGold(40);
    manager->PvpRank.CurrRankInfo.UserList = {{"p", "P", 7, "KR", 3, 1, 2, 0, {}}};
    manager->MarkAccountDirty();
    manager->MarkPvpRankDirty();
    manager->Update();
    const auto& bytes = store.files.at(AccountPath());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), ZKSaveJson::Write(AccountWithGold(40)));

    auto loaded = Reload();
    EXPECT_EQ(loaded->Account, AccountWithGold(40));
    // The test fills UserList, but after the reload it finds the user in TotalList, which it never
    // set itself.
    ASSERT_EQ(loaded->PvpRank.CurrRankInfo.TotalList.size(), 1u);
    EXPECT_EQ(loaded->PvpRank.CurrRankInfo.TotalList[0].Score, 7);
    // The MMRank record was not marked, so the reload gives its default value.
    EXPECT_EQ(loaded->MMRank, ZKLocalData_MMRank{});
}

TEST_F(ZKLocalDataManagerTest, MarksOfOneFrameGiveOneWriteAndACleanFrameWritesNothing)
{
    auto manager = Manager();
    manager->Account = AccountWithGold(1);
    manager->MarkAccountDirty();
    manager->MarkAccountDirty();
    // The count starts after the set-up, so it covers the calls of Update and nothing else.
    store.calls = 0;
    manager->Update();
    const int oneWrite = store.calls;
    EXPECT_GT(oneWrite, 0);
    store.calls = 0;
    manager->Update();
    manager->Update();
    EXPECT_EQ(store.calls, 0);
}

// Stopping the write after every call of the store, and inside the bytes at
// every offset, leaves on reload either the old account or the new one.
TEST_F(ZKLocalDataManagerTest, ACrashAtAnyPointOfAWriteKeepsTheOldOrTheNewAccount)
{
    const ZKLocalData_Account oldAccount = AccountWithGold(10), newAccount = AccountWithGold(20);
    Save(oldAccount);
    store.chunk = 256;
    // A copy of the whole disk with the old account on it. It is put back before each cut, so one
    // stopped write cannot influence the next.
    const auto saved = store.files;

    // Arms the stop only once the manager is set up, so it falls in the write.
    auto write = [&](std::optional<int> afterCalls, std::optional<size_t> afterBytes)
    {
        auto manager = Manager();
        manager->Account = newAccount;
        manager->MarkAccountDirty();
        store.Disarm();
        store.crashAfterCalls = afterCalls;
        store.crashAfterBytes = afterBytes;
        manager->Update();
        return manager->IsAccountDirty();
    };
    // With no stop armed this write runs to its end, which gives the number of store calls the
    // loop below has to try. Disarm inside the helper also restarts that count.
    write({}, {});
    const int calls = store.calls;
    const size_t bytes = ZKLocalDataManager::Encode(newAccount, ZKSecurityKeys::Current().NumericKey).size();
    ASSERT_GT(calls, 5);

    const auto oldBytes = saved.at(AccountPath());
    const auto newBytes = ZKLocalDataManager::Encode(newAccount, ZKSecurityKeys::Current().NumericKey);
    // The stored bytes must be exactly the old file or exactly the new one, which rules out a
    // mixture or a cut file. The optional reload then confirms that leftovers of the stopped write
    // do not disturb a start.
    auto check = [&](const std::string& cut, bool reload)
    {
        const auto& onDisk = store.files.at(AccountPath());
        EXPECT_TRUE(onDisk == oldBytes || onDisk == newBytes) << cut;
        if (!reload)
            return;
        auto loaded = Reload();
        EXPECT_FALSE(loaded->IsAccountUnreadable()) << cut;
        EXPECT_TRUE(loaded->Account == oldAccount || loaded->Account == newAccount) << cut;
    };
    // k is the number of calls let through, so 0 stops the write before it has done anything. At
    // calls - 1 just the final folder flush is missing and the new file is already in place.
    for (int k = 0; k < calls; ++k)
    {
        store.files = saved;
        const bool stillDirty = write(k, {});
        // Only the folder flush follows the rename.
        if (k < calls - 1)
        {
            EXPECT_TRUE(stillDirty) << "a stopped write must not count as written, call " << k;
        }
        check("after call " + std::to_string(k), true);
    }
    // The file's bytes decide what a reload gives; a reload for a sample.
    for (size_t b = 0; b <= bytes; ++b)
    {
        store.files = saved;
        // Even when b equals the full size the record has to stay dirty, because the flush and the
        // rename come after the last byte.
        EXPECT_TRUE(write({}, b)) << b;
        // The byte comparison runs for every offset. The costlier reload runs at every 257th
        // offset and at the last one.
        check("after byte " + std::to_string(b), b % 257 == 0 || b == bytes);
    }
}

// Truncated at every offset, empty, written with another key, or failing to
// read: the file is reported, moved aside byte for byte, and not replaced.
TEST_F(ZKLocalDataManagerTest, AnUnreadableAccountIsMovedAsideWithItsBytes)
{
    // A good file to cut. The loop below steps through it 17 bytes at a time and goes byte by byte
    // over the last 64, so a file that lacks just its ending is covered closely.
    const auto good = ZKLocalDataManager::Encode(AccountWithGold(5), ZKSecurityKeys::Current().NumericKey);
    struct Case
    {
        std::string name;
        std::vector<uint8_t> bytes;
        bool isFolder = false;
    };
    // Cut anywhere, the bytes do not read as an account...
    for (size_t n = 0; n < good.size(); n += n + 64 < good.size() ? 17 : 1)
        EXPECT_FALSE(ZKLocalDataManager::Decode<ZKLocalData_Account>(std::span(good).first(n),
                                                                     ZKSecurityKeys::Current().NumericKey)
                         .ok())
            << n;
    // ...and a few such cuts go the whole way.
    std::vector<Case> cases;
    // The cuts that go through a manager are an empty file, a single byte, half the file and all
    // but the last byte. An empty file counts as unreadable, unlike a file that does not exist.
    for (size_t n : {size_t{0}, size_t{1}, good.size() / 2, good.size() - 1})
        cases.push_back(
            {"truncated to " + std::to_string(n), {good.begin(), good.begin() + static_cast<long>(n)}});
    // The content is a whole account, but encoded with a key other than the one the manager
    // decodes with.
    cases.push_back({"wrong key", ZKLocalDataManager::Encode(AccountWithGold(5), 12345)});
    cases.push_back({"a folder in its place", good, true});

    for (const Case& c : cases)
    {
        store.files.clear();
        store.files[AccountPath()] = c.bytes;
        m_events->Clear();
        ZKLogCapture log;
        store.Disarm();
        auto manager = Manager();
        manager->ClearFlags();
        // Here the stored bytes are good and the read itself reports a folder. That error is
        // treated like damage: the thing in the way is moved aside, and no read failure is
        // flagged.
        if (c.isFolder)
        {
            store.failCall = "ReadAll";
            store.failWith = std::make_error_code(std::errc::is_a_directory);
        }
        manager->LoadAll();
        store.failCall.clear();

        EXPECT_TRUE(manager->IsAccountUnreadable()) << c.name;
        EXPECT_FALSE(manager->IsAccountReadFailed()) << c.name;
        // Nothing of the damaged file may leak into the record; it stays at its default.
        EXPECT_EQ(manager->Account, ZKLocalData_Account{}) << c.name;
        EXPECT_EQ(m_events->Count("dev_LoadLocalDataError"), 1u) << c.name;
        EXPECT_FALSE(log.Lines().empty()) << c.name;
        // The suffix is the fixed clock value written as UTC date and time.
        const std::string aside = AccountPath() + ".unreadable-20261231T000000Z";
        EXPECT_EQ(manager->MovedAsidePath(SaveFile::Account), aside) << c.name;
        ASSERT_EQ(store.files.count(aside), 1u) << c.name;
        EXPECT_EQ(store.files.at(aside), c.bytes) << c.name;
        EXPECT_EQ(store.files.count(AccountPath()), 0u) << c.name;

        // The new account the login then makes goes to a fresh file.
        manager->ClearFlags();
        manager->Account = AccountWithGold(1);
        manager->MarkAccountDirty();
        manager->Update();
        // The write of the new account must leave the file that was moved aside untouched.
        EXPECT_EQ(store.files.at(aside), c.bytes) << c.name;
        EXPECT_EQ(Reload()->Account, AccountWithGold(1)) << c.name;
    }
}

TEST_F(ZKLocalDataManagerTest, ASecondUnreadableFileOfTheSameSecondGetsItsOwnName)
{
    store.files[AccountPath()] = {'{'};
    // This occupies the name that the manager would pick first, so it has to add a number and keep
    // the older file as it is.
    store.files[AccountPath() + ".unreadable-20261231T000000Z"] = {'x'};
    auto manager = Reload();
    EXPECT_EQ(manager->MovedAsidePath(SaveFile::Account), AccountPath() + ".unreadable-20261231T000000Z-2");
    EXPECT_EQ(store.files.at(AccountPath() + ".unreadable-20261231T000000Z"), std::vector<uint8_t>{'x'});
}

TEST_F(ZKLocalDataManagerTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten)
{
    auto manager = LoadUnmovableAccount();
    EXPECT_TRUE(manager->IsAccountUnreadable());
    // Lowering the flags does not lift the hold: the Update below still has to leave the file
    // alone.
    manager->ClearFlags();
    manager->Account = AccountWithGold(1);
    manager->MarkAccountDirty();
    manager->Update();
    EXPECT_EQ(store.files.at(AccountPath()), (std::vector<uint8_t>{'{', 'x'}));
    EXPECT_TRUE(manager->IsAccountDirty());
    // The held write is not silent: the save error lets the game tell the player.
    EXPECT_TRUE(manager->HasSaveError());
    EXPECT_EQ(m_events->Count("dev_SaveLocalDataError"), 1u);
}

// A file kept in place holds its writes only until a later load reads it or
// moves it aside; then the changes reach the disk again.
TEST_F(ZKLocalDataManagerTest, AHeldFileIsReleasedOnceALaterLoadReadsOrMovesIt)
{
    // Two ways out of the hold. In the first case the account becomes readable, in the second it
    // is still damaged but the rename now succeeds.
    struct Case
    {
        const char* name;
        bool repaired; // the good file is back; else still unreadable but movable
    };
    for (const Case& c : {Case{"read", true}, Case{"moved aside", false}})
    {
        SCOPED_TRACE(c.name);
        store.files.clear();
        m_events->Clear();
        auto manager = LoadUnmovableAccount();
        if (c.repaired)
            store.files[AccountPath()] =
                ZKLocalDataManager::Encode(AccountWithGold(50), ZKSecurityKeys::Current().NumericKey);
        manager->ClearFlags();
        manager->LoadAll();
        // The repaired file gives its 50 gold. After a move aside the record is the default one,
        // with 0.
        EXPECT_EQ(manager->Account.UserData.Gold, c.repaired ? 50 : 0);
        manager->Account = AccountWithGold(999);
        manager->MarkAccountDirty();
        manager->WriteNow();
        EXPECT_FALSE(manager->IsAccountDirty());
        EXPECT_FALSE(manager->HasSaveError());
        // The reload proves that the change reached the file and did not merely lower the dirty
        // flag.
        EXPECT_EQ(Reload()->Account.UserData.Gold, 999);
    }
}

// A crash mid-write leaves its temporary file; the next start removes it, and
// a temporary name an earlier process of the same id left is passed over.
TEST_F(ZKLocalDataManagerTest, LeftoverTemporaryFilesAreRemovedAndTheirNamesSkipped)
{
    {
        auto manager = Manager();
        manager->Account = AccountWithGold(1);
        manager->MarkAccountDirty();
        store.Disarm();
        store.crashAfterCalls = 2; // created and partly written, then dead
        manager->Update();
    }
    store.Disarm();
    const std::vector<std::string> crashed = store.FilesStartingWith(AccountPath() + ".tmp");
    // The stopped write must have left exactly one temporary file, whose name the steps below take
    // apart.
    ASSERT_EQ(crashed.size(), 1u);
    // This name begins like a temporary file but lacks the number, underscore and number at its
    // end, so the cleanup has to leave it.
    const std::string kept = AccountPath() + ".tmpnotours";
    store.files[kept] = {'k'};
    store.files["/data/MMRank/rank.mwa.tmp1_1"] = {'r'};

    // Building the manager is enough to trigger the cleanup, for the rank folder too; no load is
    // needed.
    auto manager = Manager();
    EXPECT_EQ(store.FilesStartingWith(AccountPath() + ".tmp"), std::vector<std::string>{kept});
    EXPECT_EQ(store.FilesStartingWith("/data/MMRank/rank.mwa.tmp").size(), 0u);

    // The names this process uses next, left by a dead process of the same id.
    const size_t underscore = crashed[0].rfind('_');
    const int counter = std::stoi(crashed[0].substr(underscore + 1));
    for (int n = 1; n <= 3; ++n)
        store.files[crashed[0].substr(0, underscore + 1) + std::to_string(counter + n)] = {'o'};
    manager->Account = AccountWithGold(2);
    manager->MarkAccountDirty();
    manager->Update();
    EXPECT_FALSE(manager->IsAccountDirty());
    EXPECT_FALSE(manager->HasSaveError());
    EXPECT_EQ(Reload()->Account, AccountWithGold(2));
}

TEST_F(ZKLocalDataManagerTest, AnUnreadableRankFileIsMovedAsideAndTheAccountStillLoads)
{
    Save(AccountWithGold(8));
    store.files["/data/MMRank/rank.mwa"] = {'{', '!'};
    // Each file is judged on its own: the damaged rank file costs its own record and leaves the
    // account as saved.
    auto manager = Reload();
    EXPECT_FALSE(manager->IsAccountUnreadable());
    EXPECT_EQ(manager->Account, AccountWithGold(8));
    EXPECT_EQ(manager->MMRank, ZKLocalData_MMRank{});
    EXPECT_EQ(store.files.at("/data/MMRank/rank.mwa.unreadable-20261231T000000Z"),
              (std::vector<uint8_t>{'{', '!'}));
    EXPECT_EQ(m_events->Count("dev_LoadLocalDataError"), 1u);
}

// A failed write keeps the record dirty; once the flag is lowered the next
// update writes the change.
TEST_F(ZKLocalDataManagerTest, AFailedWriteStaysDirtyUntilItSucceeds)
{
    // Lack of space raises the disk-full flag and the other errors raise the save-error flag,
    // never both together. In the last row the rename has already happened, so a reload finds the
    // new account even though the write counts as failed.
    const struct
    {
        const char* call;
        std::errc error;
        bool diskFull;
        bool replaced = false; // the new bytes were in place before the failure
    } cases[] = {
        {"Write", std::errc::no_space_on_device, true},
        {"OpenNew", std::errc::no_space_on_device, true},
        {"Flush", std::errc::io_error, false},
        {"Rename", std::errc::permission_denied, false},
        // Until the folder is flushed, a power cut may still undo the rename.
        {"FlushFolder", std::errc::io_error, false, true},
    };
    for (const auto& c : cases)
    {
        store.files.clear();
        Save(AccountWithGold(1));
        m_events->Clear();
        auto manager = Manager();
        manager->Account = AccountWithGold(2);
        manager->MarkAccountDirty();
        // A second dirty record shows that the failed update leaves both marked while reporting
        // the failure a single time.
        manager->MarkPvpRankDirty();
        store.failCall = c.call;
        store.failWith = std::make_error_code(c.error);
        manager->Update();
        store.failCall.clear();

        EXPECT_EQ(manager->IsDiskFull(), c.diskFull) << c.call;
        EXPECT_EQ(manager->HasSaveError(), !c.diskFull) << c.call;
        EXPECT_TRUE(manager->IsAccountDirty()) << c.call;
        EXPECT_TRUE(manager->IsPvpRankDirty()) << c.call;
        ASSERT_EQ(m_events->Count("dev_SaveLocalDataError"), 1u) << c.call;
        const auto& parameters = m_events->GetEvents()[0].parameters;
        EXPECT_EQ(parameters.front(), (std::pair<std::string, std::string>{"UserID", "u1"}));
        // The reload uses a manager of its own, so the one under test keeps its dirty records and
        // its flag for the steps below.
        EXPECT_EQ(Reload()->Account, AccountWithGold(c.replaced ? 2 : 1)) << c.call;

        // While the flag is up, nothing is written.
        store.calls = 0;
        manager->Update();
        EXPECT_EQ(store.calls, 0) << c.call;

        // Each flag has its own call to lower it. Once it is down, the next Update writes both
        // records without their being marked again.
        c.diskFull ? manager->ClearDiskFull() : manager->ClearSaveError();
        manager->Update();
        EXPECT_FALSE(manager->IsAccountDirty()) << c.call;
        EXPECT_FALSE(manager->IsPvpRankDirty()) << c.call;
        EXPECT_EQ(Reload()->Account, AccountWithGold(2)) << c.call;
    }
}

TEST_F(ZKLocalDataManagerTest, ReleaseWritesWhatIsStillDirty)
{
    auto manager = Manager();
    manager->Account = AccountWithGold(9);
    manager->MarkAccountDirty();
    manager->Release();
    // Release empties the record as well, so the write has to come first; otherwise the default
    // account would be saved over the real one.
    EXPECT_EQ(manager->Account, ZKLocalData_Account{});
    EXPECT_EQ(Reload()->Account, AccountWithGold(9));
}

TEST_F(ZKLocalDataManagerTest, AFileLargerThanTheBoundIsNotReadIn)
{
    // One byte more than 16 MiB, the bound in force when the test sets none. Such a file is
    // handled like a damaged one and moved aside.
    store.files[AccountPath()] = std::vector<uint8_t>((16u << 20) + 1, ' ');
    auto manager = Reload();
    EXPECT_TRUE(manager->IsAccountUnreadable());
    EXPECT_EQ(store.files.count(AccountPath() + ".unreadable-20261231T000000Z"), 1u);
}
} // namespace

namespace
{
// The device failing to read a file is not damage: the file stays where it
// is, nothing replaces it, and the login can tell the player and stop.
TEST_F(ZKLocalDataManagerTest, AReadErrorAtStartKeepsTheAccountInPlaceAndHoldsItsWrites)
{
    // None of these errors says anything about the content of the file, in contrast to the folder
    // error tested earlier.
    for (std::errc error : {std::errc::io_error, std::errc::permission_denied, std::errc::no_space_on_device,
                            std::errc::device_or_resource_busy})
    {
        const std::string name = std::make_error_code(error).message();
        store.files.clear();
        Save(AccountWithGold(5));
        const auto saved = store.files.at(AccountPath());
        m_events->Clear();
        store.Disarm();
        auto manager = Manager();
        manager->ClearFlags();
        store.failCall = "ReadAll";
        store.failWith = std::make_error_code(error);
        manager->LoadAll();
        store.Disarm();

        EXPECT_TRUE(manager->IsAccountReadFailed()) << name;
        EXPECT_FALSE(manager->IsAccountUnreadable()) << name;
        EXPECT_EQ(manager->MovedAsidePath(SaveFile::Account), "") << name;
        // No copy, temporary file or renamed file may appear next to the account.
        EXPECT_EQ(store.FilesStartingWith(AccountPath()), std::vector<std::string>{AccountPath()}) << name;
        ASSERT_EQ(m_events->Count("dev_LoadLocalDataError"), 1u) << name;
        const auto& parameters = m_events->GetEvents()[0].parameters;
        EXPECT_NE(std::find(parameters.begin(), parameters.end(),
                            std::pair<std::string, std::string>{"Exception", "IOException"}),
                  parameters.end())
            << name;

        // A new account made anyway never reaches the file, and says so.
        manager->ClearFlags();
        // ClearFlags leaves this one standing, because the file still has not been read and must
        // stay protected.
        EXPECT_TRUE(manager->IsAccountReadFailed()) << name;
        manager->Account = AccountWithGold(1);
        manager->MarkAccountDirty();
        manager->Update();
        EXPECT_EQ(store.files.at(AccountPath()), saved) << name;
        EXPECT_TRUE(manager->IsAccountDirty()) << name;
        EXPECT_TRUE(manager->HasSaveError()) << name;
        EXPECT_EQ(m_events->Count("dev_SaveLocalDataError"), 1u) << name;

        // Once the device reads again, the account is all there.
        manager->ClearFlags();
        // The failure was disarmed above, so this load succeeds, and with that the hold on writes
        // ends.
        manager->LoadAll();
        EXPECT_FALSE(manager->IsAccountReadFailed()) << name;
        // The account made in between is replaced by the stored one with 5 gold; it had never
        // reached the file.
        EXPECT_EQ(manager->Account, AccountWithGold(5)) << name;
        manager->Account.UserData.Gold = 6;
        manager->MarkAccountDirty();
        manager->Update();
        EXPECT_FALSE(manager->HasSaveError()) << name;
        EXPECT_EQ(Reload()->Account.UserData.Gold, 6) << name;
    }
}

TEST_F(ZKLocalDataManagerTest, AReadThatFailsAtFirstIsTriedAgainBeforeTheFileIsGivenUp)
{
    Save(AccountWithGold(5));
    const struct
    {
        // A load reads a file up to three times. After one or two failures a later try still
        // succeeds without any report; three failures use up the tries and give one event.
        int failures;
        bool read;
    } cases[] = {{1, true}, {2, true}, {3, false}};
    for (const auto& c : cases)
    {
        m_events->Clear();
        store.Disarm();
        auto manager = Manager();
        manager->ClearFlags();
        store.failCall = "ReadAll";
        store.failTimes = c.failures;
        // The store fails the first c.failures reads and then works again, so the outcome depends
        // on the number of tries alone.
        manager->LoadAll();
        store.Disarm();
        EXPECT_EQ(manager->IsAccountReadFailed(), !c.read) << c.failures;
        EXPECT_EQ(manager->Account.UserData.Gold, c.read ? 5 : 0) << c.failures;
        EXPECT_EQ(m_events->Count("dev_LoadLocalDataError"), c.read ? 0u : 1u) << c.failures;
    }
}

// What a start would refuse to read is never written: the old file stays
// and the failure is a save error, not a save.
TEST_F(ZKLocalDataManagerTest, ASaveLargerThanAStartReadsIsASaveErrorAndKeepsTheOldFile)
{
    ZKLocalData_Account big = AccountWithGold(2);
    // The ids start at 2 because the account already holds mail 1.
    for (int32_t id = 2; id < 100; ++id)
        big.MailData.AddItem({id, 0, 10, 20, 3, "1101", true, {}});
    const size_t bigBytes = ZKLocalDataManager::Encode(big, ZKSecurityKeys::Current().NumericKey).size();
    // One byte below what the big account needs, while the small account saved next still fits. It
    // has to be set before Save, which builds its manager from it.
    maxFileBytes = bigBytes - 1;
    Save(AccountWithGold(1));
    const auto saved = store.files.at(AccountPath());
    m_events->Clear();

    auto manager = Manager();
    manager->Account = big;
    manager->MarkAccountDirty();
    manager->Update();
    EXPECT_TRUE(manager->IsAccountDirty());
    EXPECT_TRUE(manager->HasSaveError());
    // A save that is too large is not a lack of space, so it must not raise the disk-full flag.
    EXPECT_FALSE(manager->IsDiskFull());
    EXPECT_EQ(store.files.at(AccountPath()), saved);
    EXPECT_EQ(m_events->Count("dev_SaveLocalDataError"), 1u);
    auto loaded = Reload();
    EXPECT_FALSE(loaded->IsAccountUnreadable());
    EXPECT_EQ(loaded->Account, AccountWithGold(1));

    // At the limit itself the save is written and read back.
    maxFileBytes = bigBytes;
    // The bound is inclusive: a file of exactly bigBytes passes both the check before writing and
    // the one at the load.
    Save(big);
    EXPECT_EQ(Reload()->Account, big);
}
} // namespace
