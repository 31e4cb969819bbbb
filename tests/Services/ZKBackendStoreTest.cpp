/*
 * Exercises a SQLite-backed account store through its public calls: signing in yields a token,
 * Authenticate turns the token into an account, and the document and rank calls take that account.
 * Tests that need only one store run on a fresh in-memory database. Those about reopening, older
 * tables, session counts and locking use a temporary file, because a second connection has to
 * reach the same data. Older table layouts are made by closing a current store, rewriting its
 * tables over a plain SQLite connection and opening the store again.
 */
#include "ZKBackendStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace
{
// Each call opens a new in-memory database, so no rows pass from one test to another. The check is
// an EXPECT because gtest's ASSERT macros return without a value and cannot be used in a function
// that returns one.
std::unique_ptr<ZKBackendStore> MemoryStore()
{
    auto store = ZKBackendStore::Open(":memory:");
    EXPECT_TRUE(store.ok());
    return std::move(*store);
}

// The two credentials have the same length and differ only in their tails. Both are long enough
// for SignIn, which refuses a text like "short".
const std::string kDeviceA = "device-credential-aaaaaaaaaaaa";
const std::string kDeviceB = "device-credential-bbbbbbbbbbbb";

TEST(BackendStore, OneAccountPerDeviceCredentialAndAFreshTokenPerSignIn)
{
    auto store = MemoryStore();
    auto first = store->SignIn(kDeviceA);
    auto again = store->SignIn(kDeviceA);
    auto other = store->SignIn(kDeviceB);
    // The results are dereferenced below, so a failed sign-in has to end the test here.
    ASSERT_TRUE(first.ok() && again.ok() && other.ok());
    EXPECT_EQ(first->AccountId, again->AccountId);
    EXPECT_NE(first->Token, again->Token);
    EXPECT_NE(first->AccountId, other->AccountId);
    // Both sessions of the device stay valid.
    EXPECT_EQ(store->Authenticate(first->Token)->Id(), first->AccountId);
    EXPECT_EQ(store->Authenticate(again->Token)->Id(), first->AccountId);
}

TEST(BackendStore, RefusesBadCredentialsAndTokens)
{
    auto store = MemoryStore();
    EXPECT_FALSE(store->SignIn("short").ok());
    // One byte over the limit is the smallest length that must be refused as too long.
    EXPECT_FALSE(store->SignIn(std::string(ZKBackendStore::MaxCredentialBytes + 1, 'x')).ok());
    EXPECT_FALSE(store->Authenticate("").ok());
    EXPECT_FALSE(store->Authenticate("not-a-token").ok());
    auto session = store->SignIn(kDeviceA);
    ASSERT_TRUE(session.ok());
    // Signing out ends the token itself: the same text that SignIn handed out no longer
    // authenticates.
    ASSERT_TRUE(store->SignOut(session->Token).ok());
    EXPECT_FALSE(store->Authenticate(session->Token).ok());
}

// Text that would change a spliced statement is only ever a value.
TEST(BackendStore, QuotesInInputStayValues)
{
    auto store = MemoryStore();
    // The text would close a string literal and start a second statement if it were pasted into
    // SQL. As a credential it is accepted, because SignIn limits the length and not these
    // characters.
    const std::string sly = "x'); DROP TABLE documents; --aaaaaaaa";
    auto session = store->SignIn(sly);
    ASSERT_TRUE(session.ok());
    auto account = store->Authenticate(session->Token);
    ASSERT_TRUE(account.ok());
    ASSERT_TRUE(store->PutDocument(*account, R"({"UID":"'; DELETE FROM accounts; --"})").ok());
    // Getting the same text back also shows that the documents table outlived the sign-in above.
    // The next line does the same for the accounts table, as the credential still finds its first
    // account.
    EXPECT_EQ(store->GetDocument(*account)->value().Text, R"({"UID":"'; DELETE FROM accounts; --"})");
    EXPECT_EQ(store->SignIn(sly)->AccountId, session->AccountId);
    // A board name is held to known names, so this one is refused outright, unlike the credential
    // and the document, which are stored as they are.
    EXPECT_FALSE(store->WriteRankScore(*account, "pvp' OR '1'='1", 5).ok());
}

TEST(BackendStore, DocumentsAreBoundedJsonObjectsPerAccount)
{
    auto store = MemoryStore();
    auto a = store->Authenticate(store->SignIn(kDeviceA)->Token);
    auto b = store->Authenticate(store->SignIn(kDeviceB)->Token);
    ASSERT_TRUE(a.ok() && b.ok());
    // Having no document is not an error: the result is ok and holds an empty optional. That is
    // why later reads go through both the result and value().
    EXPECT_FALSE(store->GetDocument(*a)->has_value());

    // The wrapper takes 8 bytes, 6 before the filler and 2 after it, so the whole text is exactly
    // MaxDocumentBytes long.
    const std::string atLimit = "{\"x\":\"" + std::string(ZKBackendStore::MaxDocumentBytes - 8, 'a') + "\"}";
    ASSERT_EQ(atLimit.size(), ZKBackendStore::MaxDocumentBytes);
    struct Case
    {
        std::string text;
        bool accepted;
    };
    // The third text is 8 bytes over the limit. The last one is a short and valid JSON object, so
    // only its 40 nested arrays can be the reason it is refused.
    const Case cases[] = {
        {R"({"Level":3})", true},
        {atLimit, true},
        {"{\"x\":\"" + std::string(ZKBackendStore::MaxDocumentBytes, 'a') + "\"}", false},
        {"[1,2]", false},
        {"not json", false},
        {"", false},
        {std::string(100, '[') + std::string(100, ']'), false},
        {"{\"a\":" + std::string(40, '[') + std::string(40, ']') + "}", false},
    };
    ASSERT_TRUE(store->PutDocument(*b, R"({"Level":99})").ok());
    for (const Case& c : cases)
    {
        // Two of the texts are as long as the document limit or longer, so the trace shows just
        // their start.
        SCOPED_TRACE(c.text.substr(0, 40));
        // Every round starts again from a known document. A refused text must leave Level 1 in
        // place, which could not be told apart if the previous case's text were still stored.
        ASSERT_TRUE(store->PutDocument(*a, R"({"Level":1})").ok());
        EXPECT_EQ(store->PutDocument(*a, c.text).ok(), c.accepted);
        EXPECT_EQ(store->GetDocument(*a)->value().Text, c.accepted ? c.text : R"({"Level":1})");
    }
    EXPECT_EQ(store->GetDocument(*b)->value().Text, R"({"Level":99})");
}

// The best lines of a season but the reader's, at most the store's count,
// equal scores in the order of their public ids.
TEST(BackendStore, ASeasonsLinesAreTheBestOfOthersUnderTheirPublicIds)
{
    auto store = MemoryStore();
    auto reader = store->Authenticate(store->SignIn(kDeviceA)->Token);
    // With 5000 the reader would lead the board, so a list that failed to leave the reader out
    // would differ from the expected one in its first line.
    ASSERT_TRUE(store->WriteRankScore(*reader, "mergematch", 5000, 2).ok());
    std::vector<ZKBackendRankLine> expected;
    // Five more players than the store returns, so the cut at the limit is tested too. Scores run
    // from 0 to 60 in steps of 10 and repeat every 7 players: players 0 and 7 both get 0, which
    // produces the ties.
    for (size_t i = 0; i < ZKBackendStore::MaxRankLines + 5; ++i)
    {
        const std::string credential = "rank-device-credential-" + std::to_string(i);
        auto session = store->SignIn(credential);
        auto account = store->Authenticate(session->Token);
        const int64_t score = static_cast<int64_t>(i % 7) * 10;
        ASSERT_TRUE(store->WriteRankScore(*account, "mergematch", score, 2).ok());
        // A line in season 3 must neither replace the player's season 2 line nor show up when
        // season 2 is read.
        ASSERT_TRUE(store->WriteRankScore(*account, "mergematch", 1, 3).ok()) << "another season";
        // Lines carry the public id, not the account id. The name is empty and the number 0
        // because the scores were written without a look.
        expected.push_back({ZKBackendStore::PublicRankId(session->AccountId), score, "", 0});
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const ZKBackendRankLine& x, const ZKBackendRankLine& y)
                     { return x.Score != y.Score ? x.Score > y.Score : x.Id < y.Id; });
    // Cutting comes after sorting, so the five lines dropped are the lowest ranked and not the
    // last ones written.
    expected.resize(ZKBackendStore::MaxRankLines);
    auto lines = store->ReadRankLines(*reader, "mergematch", 2);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, expected);
    // Reading lines needs a real season, so 0 is an error. A known board without lines is no error
    // and gives an empty list, as the pvp read below shows.
    EXPECT_FALSE(store->ReadRankLines(*reader, "mergematch", 0).ok());
    EXPECT_FALSE(store->ReadRankLines(*reader, "weekly' OR '1'='1", 2).ok());
    EXPECT_TRUE(store->ReadRankLines(*reader, "pvp", 2)->empty());
}

// A store written before the lines showed their players opens with its
// lines nameless, and takes names from then on.
TEST(BackendStore, AnOlderStoreKeepsItsLinesAndLearnsTheirNames)
{
    // The file name is fixed, so a file left by an earlier run is deleted before the store opens.
    const std::string path = ::testing::TempDir() + "zk-old-rank-store.sqlite";
    std::remove(path.c_str());
    std::string readerId, writerId;
    {
        auto store = ZKBackendStore::Open(path);
        ASSERT_TRUE(store) << store.error().message;
        auto writer = (*store)->Authenticate((*store)->SignIn(kDeviceB)->Token);
        ASSERT_TRUE((*store)->WriteRankScore(*writer, "mergematch", 640, 9).ok());
        // The id is copied out because the store and its account end with this block. The store
        // has to be closed before the plain connection below rewrites its table.
        writerId = writer->Id();
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // The table as older builds made it.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE old (board TEXT NOT NULL, season INTEGER NOT NULL, "
                               "account TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (board, season, account));"
                               "INSERT INTO old SELECT board, season, account, score FROM rank_lines;"
                               "DROP TABLE rank_lines; ALTER TABLE old RENAME TO rank_lines;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Opening has to cope with a rank_lines table that has just the four old columns. The 640 must
    // survive, with an empty name in place of the missing one.
    auto store = ZKBackendStore::Open(path);
    ASSERT_TRUE(store) << store.error().message;
    auto reader = (*store)->Authenticate((*store)->SignIn(kDeviceA)->Token);
    auto lines = (*store)->ReadRankLines(*reader, "mergematch", 9);
    ASSERT_TRUE(lines) << lines.error().message;
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0].Score, 640);
    EXPECT_EQ((*lines)[0].Name, "");
    // The same credential leads back to the same account, so 700 replaces the 640 of season 9. The
    // expected list therefore has one line, not two.
    auto writer = (*store)->Authenticate((*store)->SignIn(kDeviceB)->Token);
    ASSERT_TRUE((*store)->WriteRankScore(*writer, "mergematch", 700, 9, {"Star Gazer", 4}).ok());
    lines = (*store)->ReadRankLines(*reader, "mergematch", 9);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<ZKBackendRankLine>{{ZKBackendStore::PublicRankId(writerId), 700, "Star Gazer", 4}}));
    std::remove(path.c_str());
}

TEST(BackendStore, ANameIsShownWithoutControlsAndCutAtACharactersEdge)
{
    // The tab and the 0x7f byte are dropped and not turned into spaces, so the two words join.
    EXPECT_EQ(ZKBackendStore::ShownRankName("Moon\tRabbit\x7f"), "MoonRabbit");
    // 21 three-byte characters are 63 bytes; the 22nd would pass 64.
    std::string korean;
    // Thirty characters make 90 bytes, well past the limit.
    for (int i = 0; i < 30; ++i)
        korean += "\xEB\x8B\xAC";
    const std::string cut = ZKBackendStore::ShownRankName(korean);
    // A plain cut at 64 bytes would leave the first byte of the 22nd character on its own, which
    // is not valid UTF-8.
    EXPECT_EQ(cut.size(), 63u);
    EXPECT_TRUE(ZKBackendStore::IsRankLook({cut, 0}));
}

TEST(BackendStore, RankLinesAndSwitches)
{
    auto store = MemoryStore();
    auto a = store->Authenticate(store->SignIn(kDeviceA)->Token);
    auto b = store->Authenticate(store->SignIn(kDeviceB)->Token);
    ASSERT_TRUE(store->WriteRankScore(*a, "pvp", 120).ok());
    ASSERT_TRUE(store->WriteRankScore(*a, "pvp", 80).ok());
    // The last score written wins, even when it is lower: 80 replaces 120.
    EXPECT_EQ(store->GetRankScore(*a, "pvp")->value(), 80);
    EXPECT_FALSE(store->GetRankScore(*b, "pvp")->has_value());
    // Refused in turn: a negative score, an unknown board, a season below 0 and a season one past
    // the highest allowed.
    EXPECT_FALSE(store->WriteRankScore(*a, "pvp", -1).ok());
    EXPECT_FALSE(store->WriteRankScore(*a, "weekly", 1).ok());
    EXPECT_FALSE(store->WriteRankScore(*a, "pvp", 1, -1).ok());
    EXPECT_FALSE(store->WriteRankScore(*a, "pvp", 1, ZKBackendStore::MaxRankSeason + 1).ok());
    EXPECT_TRUE(store->ReadRankLines(*b, "pvp", 1)->empty()) << "no season line was kept";

    // A store whose switches were never set reports the default values.
    EXPECT_EQ(*store->GetSwitches(), ZKRemoteSwitchValues{});
    ASSERT_TRUE(store->SetSwitches({true, false, true}).ok());
    EXPECT_EQ(*store->GetSwitches(), (ZKRemoteSwitchValues{true, false, true}));
}

TEST(BackendStore, KeepsEverythingAcrossAReopen)
{
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("zk-store-" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(path);
    std::string token, account;
    {
        auto store = ZKBackendStore::Open(path.string());
        ASSERT_TRUE(store.ok());
        auto session = (*store)->SignIn(kDeviceA);
        token = session->Token;
        account = session->AccountId;
        // Only the token and the account id, both plain strings, leave this block. The store
        // closes at its end, so whatever the next block finds was read from the file.
        ASSERT_TRUE((*store)->PutDocument(*(*store)->Authenticate(token), R"({"Level":7})").ok());
    }
    {
        auto store = ZKBackendStore::Open(path.string());
        ASSERT_TRUE(store.ok());
        auto known = (*store)->Authenticate(token);
        ASSERT_TRUE(known.ok());
        EXPECT_EQ(known->Id(), account);
        EXPECT_EQ((*store)->GetDocument(*known)->value().Text, R"({"Level":7})");
        EXPECT_EQ((*store)->SignIn(kDeviceA)->AccountId, account);
    }
    // SQLite may keep "-wal" and "-shm" files beside the database. Removing a file that does not
    // exist is not an error, so all three names can be tried.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix);
}
} // namespace

namespace
{
TEST(BackendStore, ASwitchIsSetByNameAndTheOthersKeepTheirValues)
{
    auto store = std::move(ZKBackendStore::Open(":memory:").value());
    struct Case
    {
        const char* setting;
        bool ok;
        ZKRemoteSwitchValues after;
    };
    // The rows run in order on one store, so each expected state builds on the row before: the
    // second still has pvp off from the first. The first row also shows that all switches start
    // on. A missing value, a value other than on or off, and an unknown name change nothing.
    const Case cases[] = {
        {"pvp=off", true, {false, true, true}},
        {"mergematch=off", true, {false, false, true}},
        {"pvp=on", true, {true, false, true}},
        {"periodevent=off", true, {true, false, false}},
        {"pvp", false, {true, false, false}},
        {"pvp=no", false, {true, false, false}},
        {"weekly=off", false, {true, false, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(store->SetSwitch(c.setting).ok(), c.ok);
        EXPECT_EQ(*store->GetSwitches(), c.after);
    }
}

// A value is a well-named whole number; anything else is refused and the
// values held stay as they were.
TEST(BackendStore, AValueIsSetByNameAsAWholeNumber)
{
    auto store = std::move(ZKBackendStore::Open(":memory:").value());
    struct Case
    {
        const char* setting;
        bool ok;
        ZKBackendValues after;
    };
    // These rows build on each other too. Setting pvpris_r again replaces 600 with 1800 and adds
    // no second entry. Digits followed by a letter are refused as a whole and not read as 12, and
    // the twenty-digit number is beyond what 64 bits can hold.
    const Case cases[] = {
        {"pvpris_r=600", true, {{"pvpris_r", 600}}},
        {"pvpv=-3", true, {{"pvpris_r", 600}, {"pvpv", -3}}},
        {"pvpris_r=1800", true, {{"pvpris_r", 1800}, {"pvpv", -3}}},
        {"pvpv=", false, {{"pvpris_r", 1800}, {"pvpv", -3}}},
        {"pvpv=12x", false, {{"pvpris_r", 1800}, {"pvpv", -3}}},
        {"pvpv=99999999999999999999", false, {{"pvpris_r", 1800}, {"pvpv", -3}}},
        {"Bad'Name=1", false, {{"pvpris_r", 1800}, {"pvpv", -3}}},
        {"=1", false, {{"pvpris_r", 1800}, {"pvpv", -3}}},
        {"pvpv", false, {{"pvpris_r", 1800}, {"pvpv", -3}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(store->SetValue(c.setting).ok(), c.ok);
        EXPECT_EQ(*store->GetValues(), c.after);
    }
}
} // namespace

#include <sqlite3.h>

namespace
{
// A store written before copies had versions opens with every copy kept, as
// the first version of it.
TEST(BackendStore, AStoreFromBeforeCopyVersionsKeepsItsCopies)
{
    const auto path =
        std::filesystem::temp_directory_path() / ("zk-store-old-" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(path);
    std::string token;
    {
        auto store = ZKBackendStore::Open(path.string());
        ASSERT_TRUE(store.ok());
        token = (*store)->SignIn(kDeviceA)->Token;
        ASSERT_TRUE((*store)->PutDocument(*(*store)->Authenticate(token), R"({"Level":7})").ok());
    }
    {
        // The old table: no version column.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
        // The rows are copied before the original table is dropped, so the document survives.
        // CREATE TABLE AS copies columns and rows but no keys or constraints, so the store meets a
        // table without those as well.
        for (const char* sql : {"CREATE TABLE old AS SELECT account, body, updated FROM documents",
                                "DROP TABLE documents", "ALTER TABLE old RENAME TO documents"})
            ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    auto store = ZKBackendStore::Open(path.string());
    ASSERT_TRUE(store.ok()) << store.error().ToString();
    auto account = (*store)->Authenticate(token);
    ASSERT_TRUE(account.ok());
    auto doc = (*store)->GetDocument(*account);
    ASSERT_TRUE(doc.ok() && doc->has_value());
    EXPECT_EQ((*doc)->Text, R"({"Level":7})");
    EXPECT_EQ((*doc)->Version, 1);
    // The last argument is the version the writer believes is stored. The store holds version 1,
    // so a write based on 0 is refused, while one based on 1 is taken and returns the new version,
    // 2.
    EXPECT_FALSE((*store)->PutDocument(*account, R"({"Level":8})", 0).ok());
    EXPECT_EQ(*(*store)->PutDocument(*account, R"({"Level":8})", 1), 2);
    // Destroys the store inside the result, which closes the database before its files are
    // deleted.
    store->reset();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix);
}
} // namespace

#include <future>
#include <thread>

namespace
{
// Owns a store on its own temporary file for the length of a test, and opens further connections
// to that file so a test can look at or change rows behind the store's back.
struct FileStore
{
    FileStore()
    {
        path = std::filesystem::temp_directory_path() /
               ("zk-store-file-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".sqlite");
        // An earlier process with the same id may have left files under this name.
        Remove();
        store = std::move(ZKBackendStore::Open(path.string()).value());
    }
    ~FileStore()
    {
        // Members are destroyed only after this body has run, so the store is closed by hand
        // before its files go.
        store.reset();
        Remove();
    }
    void Remove()
    {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }
    // Another connection to the same file, as a second process would have.
    int64_t Count(const char* sql)
    {
        // Returns the first column of the first row, or -1 if there is none. A statement that
        // fails to prepare also ends in -1, since stepping a null statement is an error and
        // finalizing one does nothing.
        sqlite3* db = nullptr;
        sqlite3_open(path.string().c_str(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        const int64_t n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(db);
        return n;
    }
    // Runs outside any explicit transaction, so the change is committed by the time the call
    // returns and the store sees it.
    void Exec(const char* sql)
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.string().c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    // Shared by all instances, so two fixtures in one process get different file names.
    static inline int serial = 0;
    std::filesystem::path path;
    std::unique_ptr<ZKBackendStore> store;
};

// Sessions cannot pile up: expired ones go at the next sign-in, and an
// account keeps only its newest.
TEST(BackendStore, ExpiredAndSurplusSessionsAreRemoved)
{
    FileStore f;
    auto first = f.store->SignIn(kDeviceA);
    auto other = f.store->SignIn(kDeviceB);
    // Ages the sessions of both devices. The sign-in of the first device then removes the other
    // device's row as well, which leaves just the new session and a count of 1.
    f.Exec("UPDATE sessions SET expires = 1");
    auto again = f.store->SignIn(kDeviceA);
    ASSERT_TRUE(first.ok() && other.ok() && again.ok());
    EXPECT_EQ(f.Count("SELECT count(*) FROM sessions WHERE expires <= 1"), 0) << "the expired rows are gone";
    EXPECT_EQ(f.Count("SELECT count(*) FROM sessions"), 1);

    std::vector<std::string> tokens;
    // Needs MaxSessionsPerAccount to be below 40. At 40 or more the first token here would still
    // be valid, and above 40 the subtraction in the loop below would wrap around.
    for (int i = 0; i < 40; ++i)
        tokens.push_back(f.store->SignIn(kDeviceA)->Token);
    EXPECT_EQ(f.Count("SELECT count(*) FROM sessions"), ZKBackendStore::MaxSessionsPerAccount);
    EXPECT_FALSE(f.store->Authenticate(tokens.front()).ok()) << "the oldest ended";
    for (size_t i = tokens.size() - ZKBackendStore::MaxSessionsPerAccount; i < tokens.size(); ++i)
        EXPECT_TRUE(f.store->Authenticate(tokens[i]).ok()) << i;
}

// A read does not wait for a write that waits on the disk.
TEST(BackendStore, ReadsRunBesideAWriteThatWaits)
{
    FileStore f;
    auto session = f.store->SignIn(kDeviceA);
    auto account = f.store->Authenticate(session->Token);
    ASSERT_TRUE(account.ok());
    ASSERT_TRUE(f.store->PutDocument(*account, R"({"Level":1})").ok());

    // Another process holds the write lock; the store's write waits for it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(f.path.string().c_str(), &other), SQLITE_OK);
    // Takes SQLite's single write lock at once without changing anything. Other connections can
    // still read the last committed data.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The async policy forces a thread of its own. A deferred call would not start until get(),
    // and there would be no waiting write to read beside.
    auto write = std::async(std::launch::async,
                            [&] { return f.store->PutDocument(*account, R"({"Level":2})").ok(); });
    // Gives the write time to reach the lock. Without the pause the reads could finish before
    // there was anything to wait for.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Covers the session, document and rank reads in one go. If one of them fails the result is an
    // empty string, which cannot match the document expected below.
    auto read = std::async(std::launch::async,
                           [&]
                           {
                               auto token = f.store->Authenticate(session->Token);
                               auto doc = f.store->GetDocument(*account);
                               auto lines = f.store->ReadRankLines(*account, "pvp", 1);
                               return token.ok() && doc.ok() && lines.ok() ? (*doc)->Text : std::string();
                           });
    const bool readFirst = read.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    EXPECT_TRUE(readFirst) << "the read waited for the write";
    // A wait of zero only asks for the state. The write must still be pending here, or the reads
    // would have proved nothing.
    EXPECT_EQ(write.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "the write did wait";
    // Ends the lock so the store's write can go through. This has to come before write.get(),
    // which would otherwise wait on a lock that this same thread holds.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(write.get());
    if (readFirst)
    {
        // The reads saw the last committed document, not the one still waiting to be written.
        // Level 2 appears only after the write has finished.
        EXPECT_EQ(read.get(), R"({"Level":1})");
    }
    EXPECT_EQ(f.store->GetDocument(*account)->value().Text, R"({"Level":2})");
}
} // namespace
