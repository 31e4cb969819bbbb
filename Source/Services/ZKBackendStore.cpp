/*
 * Keeps accounts, sessions, save documents, switches, named values and rank scores in one SQLite
 * database. Writes share the connection m_db and hold m_mutex, while reads borrow a connection
 * through Read(), which falls back to m_db when no readers were opened. Open makes or upgrades the
 * tables first and only then opens the readers. SignIn turns a credential into a token,
 * Authenticate turns the token into a ZKBackendAccount, and the document and rank calls take that
 * account. Credentials and tokens pass through Digest before they reach a statement. Failures come
 * back as engine errors, whose field tells a fault of the database from refused input.
 */
#include "ZKBackendStore.h"

#include "ZKBoundedJson.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>

namespace
{
constexpr int MaxDocumentDepth = 32;

// Two lowercase digits per byte, high half first: the byte 0x3f gives "3f".
std::string Hex(const unsigned char* bytes, size_t n)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i)
    {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// SHA-256 as 64 hex digits. The same text gives the same digest, which is what lets a credential
// or token be found again by equality in its table.
std::string Digest(std::string_view text)
{
    // Sized for the longest digest OpenSSL can give; len then says how many bytes SHA-256 really
    // filled.
    std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), md.data(), &len, EVP_sha256(), nullptr);
    return Hex(md.data(), len);
}

// Answers twice as many characters as the bytes asked for, so 32 bytes make 64 digits. When the
// generator fails the caller gets an error, never a predictable value.
engine::Result<std::string> RandomHex(size_t bytes)
{
    std::array<unsigned char, 64> raw{};
    // The size is tested first, so the generator is not asked to write past the 64-byte buffer.
    if (bytes > raw.size() || RAND_bytes(raw.data(), static_cast<int>(bytes)) != 1)
        return engine::MakeError("no random bytes");
    return Hex(raw.data(), bytes);
}

// In seconds, the unit of the created, updated and expires columns and of SessionLifetimeSec.
int64_t UnixNow()
{
    return static_cast<int64_t>(std::time(nullptr));
}

// One prepared statement; its values are always bound, never spliced.
class Statement final
{
public:
    Statement(sqlite3* db, const char* sql)
    {
        // A failed prepare leaves m_stmt null and Step then answers SQLITE_ERROR, so a caller that
        // checks its Step need not ask ok() first. The message is copied at once because the next
        // call on the connection replaces it.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_error = sqlite3_errmsg(db);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    // Parameters count from 1, while the columns of Text and Int count from 0. SQLITE_TRANSIENT
    // makes SQLite copy the bytes, so a temporary such as Digest(token) may be bound.
    Statement& Bind(int i, std::string_view text)
    {
        sqlite3_bind_text(m_stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t value)
    {
        sqlite3_bind_int64(m_stmt, i, value);
        return *this;
    }
    // SQLITE_ROW or SQLITE_DONE; anything else is an error.
    int Step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    std::string Text(int column) const
    {
        // The text is fetched before its byte count, since fetching may convert the value and
        // change its length. A NULL column reads as an empty string.
        const unsigned char* p = sqlite3_column_text(m_stmt, column);
        return p ? std::string(reinterpret_cast<const char*>(p),
                               static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)))
                 : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
    const std::string& Error() const { return m_error; }

private:
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_error;
};

// Reads the last error of the connection, so call it before anything else runs there and while its
// lock is still held. A full disk gets its own field so that callers can tell it from other
// failures.
engine::Error DbError(sqlite3* db, const char* what)
{
    return engine::MakeError(std::string(what) + ": " + sqlite3_errmsg(db), {}, 0,
                             sqlite3_errcode(db) == SQLITE_FULL ? ZKBackendStoreFull : ZKBackendStoreFailed);
}

// Up to this many reads run at once; a further one waits for a reader to come free.
constexpr int ReaderCount = 4;

// Runs one statement without parameters and steps it once, which is enough for the schema and
// transaction commands used here.
engine::Status Exec(sqlite3* db, const char* sql)
{
    Statement st(db, sql);
    if (!st.ok())
        return engine::MakeError("bad statement: " + st.Error());
    const int rc = st.Step();
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        return DbError(db, "statement failed");
    return {};
}
} // namespace

// Holds a connection together with its mutex. Declare it before the Statement that uses it: locals
// are destroyed in reverse, so the statement is finalized before another thread can take the
// connection.
class ZKBackendStore::ReadLock
{
public:
    ReadLock(std::mutex& mutex, sqlite3* db) : m_lock(mutex), m_db(db) {}
    // For a mutex that try_lock has already taken; locking it a second time from the same thread
    // would be undefined.
    ReadLock(std::mutex& mutex, sqlite3* db, std::adopt_lock_t) : m_lock(mutex, std::adopt_lock), m_db(db) {}
    sqlite3* Db() const { return m_db; }

private:
    std::unique_lock<std::mutex> m_lock;
    sqlite3* m_db;
};

// A free reader if there is one, else the next in turn.
ZKBackendStore::ReadLock ZKBackendStore::Read()
{
    // Without readers the read shares the writer's connection and its mutex. That mutex is not
    // recursive, so no method may call Read() while it holds m_mutex.
    if (m_readers.empty())
        return ReadLock(m_mutex, m_db);
    const size_t n = m_readers.size();
    // The shared counter spreads the starting points over the readers. With 4 readers and a
    // counter of 6 the start is 2, and the loop tries 2, 3, 0, 1.
    const size_t first = m_nextReader++ % n;
    for (size_t i = 0; i < n; ++i)
    {
        Reader& r = *m_readers[(first + i) % n];
        if (r.Mutex.try_lock())
            return ReadLock(r.Mutex, r.Db, std::adopt_lock);
    }
    // All were busy, so this waits for the one whose turn it is.
    Reader& r = *m_readers[first];
    return ReadLock(r.Mutex, r.Db);
}

engine::Status ZKBackendStore::OpenReaders(const std::string& path)
{
    // Such a path can name a database that belongs to a single connection, where a second one
    // would not see the tables. m_readers stays empty and Read() uses the writer.
    if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0)
        return {};
    for (int i = 0; i < ReaderCount; ++i)
    {
        auto reader = std::make_unique<Reader>();
        // NOMUTEX turns off SQLite's own locking of the connection, so each use must hold
        // Reader::Mutex, which ReadLock sees to.
        if (sqlite3_open_v2(path.c_str(), &reader->Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
        {
            // SQLite usually hands back a handle even when opening fails. It carries the message,
            // which is copied before the close, and it must still be closed.
            const std::string message = reader->Db ? sqlite3_errmsg(reader->Db) : "out of memory";
            sqlite3_close(reader->Db);
            return engine::MakeError("cannot open a reader of the backend store: " + message);
        }
        // Waits up to five seconds for a lock held elsewhere before a statement fails as busy.
        sqlite3_busy_timeout(reader->Db, 5000);
        // Only readers that opened get here; from now on the destructor closes them.
        m_readers.push_back(std::move(reader));
    }
    return {};
}

engine::Result<std::unique_ptr<ZKBackendStore>> ZKBackendStore::Open(const std::string& path)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK)
    {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return engine::MakeError("cannot open the backend store: " + message, path);
    }
    sqlite3_busy_timeout(db, 5000);
    // The store owns the connection from this line, so the early returns below close it through
    // the destructor. Plain new is used because the constructor is private and make_unique could
    // not call it.
    std::unique_ptr<ZKBackendStore> store(new ZKBackendStore(db));
    // This must come before the readers: a read-only connection can neither create the file or its
    // tables nor switch the journal to WAL.
    if (engine::Status made = store->CreateTables(); !made)
        return engine::MakeError(made.error().message, path);
    if (engine::Status readers = store->OpenReaders(path); !readers)
        return engine::MakeError(readers.error().message, path);
    return store;
}

// The writer closes last, because the last connection to close folds the WAL back into the main
// file and a read-only one cannot do that. No statement may be alive by now, or sqlite3_close
// refuses as busy.
ZKBackendStore::~ZKBackendStore()
{
    for (const auto& reader : m_readers)
        sqlite3_close(reader->Db);
    sqlite3_close(m_db);
}

// Runs at each open and changes nothing in a store that is up to date: the tables and indexes are
// made only if absent, and a column is added only when the probe for it finds no row.
engine::Status ZKBackendStore::CreateTables()
{
    // A write that returned is on disk: a killed service loses no answered upload.
    static const char* const sql[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=FULL",
        "PRAGMA foreign_keys=ON",
        "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, created INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS devices (credential TEXT PRIMARY KEY, "
        "account TEXT NOT NULL REFERENCES accounts(id))",
        "CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, "
        "account TEXT NOT NULL REFERENCES accounts(id), expires INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS documents (account TEXT PRIMARY KEY REFERENCES accounts(id), "
        "body TEXT NOT NULL, updated INTEGER NOT NULL, version INTEGER NOT NULL DEFAULT 1)",
        "CREATE TABLE IF NOT EXISTS switches (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS remote_values (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS ranks (account TEXT NOT NULL REFERENCES accounts(id), "
        "board TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (account, board))",
        "CREATE TABLE IF NOT EXISTS rank_lines (board TEXT NOT NULL, season INTEGER NOT NULL, "
        "account TEXT NOT NULL REFERENCES accounts(id), score INTEGER NOT NULL, "
        "PRIMARY KEY (board, season, account))",
        // A season's best lines are read from its end of this, not sorted.
        "CREATE INDEX IF NOT EXISTS rank_lines_by_score ON rank_lines (board, season, score)",
        "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account, expires)",
        "CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires)",
        "CREATE INDEX IF NOT EXISTS devices_by_account ON devices (account)",
    };
    // In order, stopping at the first failure. The synchronous and foreign_keys settings belong to
    // the connection and not to the file, so they are set again at each open.
    for (const char* s : sql)
        if (engine::Status done = Exec(m_db, s); !done)
            return done;
    // A store made before copies had versions: each of its copies is the first.
    Statement columns(m_db, "SELECT 1 FROM pragma_table_info('documents') WHERE name = 'version'");
    // SQLITE_DONE on the first step means that no row matched, so the column is absent. SQLite
    // adds a NOT NULL column only with a default, which the rows already there then show.
    if (columns.Step() == SQLITE_DONE)
        if (engine::Status added = Exec(m_db, "ALTER TABLE documents ADD COLUMN version INTEGER NOT NULL DEFAULT 1");
            !added)
            return added;
    // A store made before the lines showed their players: nameless lines.
    Statement names(m_db, "SELECT 1 FROM pragma_table_info('rank_lines') WHERE name = 'name'");
    if (names.Step() == SQLITE_DONE)
    {
        if (engine::Status added = Exec(m_db, "ALTER TABLE rank_lines ADD COLUMN name TEXT NOT NULL DEFAULT ''");
            !added)
            return added;
        if (engine::Status added = Exec(m_db, "ALTER TABLE rank_lines ADD COLUMN best INTEGER NOT NULL DEFAULT 0");
            !added)
            return added;
    }
    // A store made before the PvP lines showed region, portrait and counts.
    Statement regions(m_db, "SELECT 1 FROM pragma_table_info('rank_lines') WHERE name = 'region'");
    if (regions.Step() == SQLITE_DONE)
        for (const char* column : {"region TEXT NOT NULL DEFAULT ''", "portrait INTEGER NOT NULL DEFAULT 0",
                                   "wins INTEGER NOT NULL DEFAULT 0", "losses INTEGER NOT NULL DEFAULT 0"})
            if (engine::Status added = Exec(m_db, (std::string("ALTER TABLE rank_lines ADD COLUMN ") + column).c_str()); !added)
                return added;
    return {};
}

// Looks up the device, makes an account for an unknown one, opens a session and trims old
// sessions, all in one transaction, so a failure at any step leaves no account without its device
// or session.
engine::Result<ZKBackendSession> ZKBackendStore::SignIn(std::string_view deviceCredential)
{
    if (deviceCredential.size() < MinCredentialBytes || deviceCredential.size() > MaxCredentialBytes)
        return engine::MakeError("the device credential has the wrong length");
    const std::string credential = Digest(deviceCredential);
    // Drawn before the lock and the transaction, so a failure here has nothing to undo.
    engine::Result<std::string> token = RandomHex(32);
    if (!token)
        return token.error();

    // Held through the whole transaction. Writers share one connection, so a statement from
    // another thread would otherwise become part of this transaction and be rolled back with it.
    std::lock_guard lock(m_mutex);
    // IMMEDIATE takes the write lock before the lookup, so another connection cannot add the same
    // device between the lookup and the insert.
    if (engine::Status begun = Exec(m_db, "BEGIN IMMEDIATE"); !begun)
        return begun.error();
    // The argument is built before the body runs, so DbError still reads the failed step's message
    // and not that of the ROLLBACK.
    auto fail = [this](engine::Error error) -> engine::Result<ZKBackendSession>
    {
        (void)Exec(m_db, "ROLLBACK");
        return error;
    };

    std::string account;
    {
        Statement find(m_db, "SELECT account FROM devices WHERE credential = ?1");
        find.Bind(1, credential);
        const int rc = find.Step();
        if (rc == SQLITE_ROW)
            account = find.Text(0);
        else if (rc != SQLITE_DONE)
            return fail(DbError(m_db, "sign-in lookup failed"));
    }
    // Empty means that no device row matched, since stored ids are 32 hex digits.
    if (account.empty())
    {
        engine::Result<std::string> id = RandomHex(16);
        if (!id)
            return fail(id.error());
        account = *id;
        // The account row goes in before the device and session rows, which refer to it under the
        // enforced foreign keys.
        Statement add(m_db, "INSERT INTO accounts (id, created) VALUES (?1, ?2)");
        add.Bind(1, account).Bind(2, UnixNow());
        if (add.Step() != SQLITE_DONE)
            return fail(DbError(m_db, "cannot create the account"));
        Statement link(m_db, "INSERT INTO devices (credential, account) VALUES (?1, ?2)");
        link.Bind(1, credential).Bind(2, account);
        if (link.Step() != SQLITE_DONE)
            return fail(DbError(m_db, "cannot record the device"));
    }
    Statement session(m_db, "INSERT INTO sessions (token, account, expires) VALUES (?1, ?2, ?3)");
    // Only the digest is stored, so the token cannot be read back later. At a time of 1,000,000
    // the session ends at 3,592,000, which is 2,592,000 seconds or 30 days on.
    session.Bind(1, Digest(*token)).Bind(2, account).Bind(3, UnixNow() + SessionLifetimeSec);
    if (session.Step() != SQLITE_DONE)
        return fail(DbError(m_db, "cannot open the session"));
    // Expired sessions go, and an account keeps only its newest ones, so
    // sign-ins cannot grow the table without end.
    Statement expired(m_db, "DELETE FROM sessions WHERE expires <= ?1");
    // The bound matches Authenticate, which wants expires > now: a session whose second has come
    // is refused there and deleted here.
    expired.Bind(1, UnixNow());
    if (expired.Step() != SQLITE_DONE)
        return fail(DbError(m_db, "cannot end old sessions"));
    // Keeps the 16 sessions that expire last, so a 17th pushes out the oldest. The rowid decides
    // between sessions opened in the same second, in favour of the later insert.
    Statement oldest(m_db, "DELETE FROM sessions WHERE account = ?1 AND token NOT IN (SELECT token FROM sessions "
                           "WHERE account = ?1 ORDER BY expires DESC, rowid DESC LIMIT ?2)");
    oldest.Bind(1, account).Bind(2, MaxSessionsPerAccount);
    if (oldest.Step() != SQLITE_DONE)
        return fail(DbError(m_db, "cannot end old sessions"));
    if (engine::Status done = Exec(m_db, "COMMIT"); !done)
        return fail(done.error());
    // The plain token leaves the store only here.
    return ZKBackendSession{account, *token};
}

// A token that matches no session deletes nothing and still succeeds, so signing out twice is no
// error.
engine::Status ZKBackendStore::SignOut(std::string_view token)
{
    std::lock_guard lock(m_mutex);
    Statement st(m_db, "DELETE FROM sessions WHERE token = ?1");
    st.Bind(1, Digest(token));
    if (st.Step() != SQLITE_DONE)
        return DbError(m_db, "sign-out failed");
    return {};
}

// One transaction, so the account never ends up with its old devices gone and no new one recorded.
engine::Status ZKBackendStore::SignOutEverywhere(const ZKBackendAccount& account, std::string_view newCredential)
{
    if (newCredential.size() < MinCredentialBytes || newCredential.size() > MaxCredentialBytes)
        return engine::MakeError("the device credential has the wrong length");
    std::lock_guard lock(m_mutex);
    if (engine::Status begun = Exec(m_db, "BEGIN IMMEDIATE"); !begun)
        return begun;
    // The account's devices are deleted before the insert, so the credential it already uses may
    // also be passed as the new one without a conflict.
    const char* const steps[] = {"DELETE FROM sessions WHERE account = ?1", "DELETE FROM devices WHERE account = ?1",
                                 "INSERT INTO devices (credential, account) VALUES (?2, ?1)"};
    for (const char* sql : steps)
    {
        Statement st(m_db, sql);
        st.Bind(1, account.Id());
        // Only the insert has a second parameter; the two deletes take the account alone.
        if (std::string_view(sql).find("?2") != std::string_view::npos)
            st.Bind(2, Digest(newCredential));
        if (st.Step() != SQLITE_DONE)
        {
            // Read before the ROLLBACK, which would replace the connection's error. This account's
            // own devices are already deleted, so a conflict means that another account holds the
            // credential.
            const bool taken = sqlite3_errcode(m_db) == SQLITE_CONSTRAINT;
            engine::Error error = DbError(m_db, "sign-out everywhere failed");
            (void)Exec(m_db, "ROLLBACK");
            // Answered without a store field, since the fault lies in the given credential and not
            // in the database.
            if (taken)
                return engine::MakeError("that credential is taken");
            return error;
        }
    }
    return Exec(m_db, "COMMIT");
}

std::string ZKBackendStore::CredentialDigest(std::string_view credential)
{
    return Digest(credential);
}

engine::Result<ZKBackendAccount> ZKBackendStore::Authenticate(std::string_view token)
{
    // Bounds the text before it is hashed. A real token has 64 characters and fits well within
    // this.
    if (token.empty() || token.size() > 128)
        return engine::MakeError("no valid session", {}, 0, "session");
    const ReadLock reader = Read();
    Statement st(reader.Db(), "SELECT account FROM sessions WHERE token = ?1 AND expires > ?2");
    st.Bind(1, Digest(token)).Bind(2, UnixNow());
    const int rc = st.Step();
    if (rc == SQLITE_ROW)
        return ZKBackendAccount(st.Text(0));
    // An unknown token and an expired one get the same answer. A database failure below has
    // another field, so it is not taken for a session that ended.
    if (rc == SQLITE_DONE)
        return engine::MakeError("no valid session", {}, 0, "session");
    return DbError(reader.Db(), "session lookup failed");
}

// Three outcomes: a copy, an empty optional when the account has none, or an error when the read
// itself failed.
engine::Result<std::optional<ZKBackendDocument>> ZKBackendStore::GetDocument(const ZKBackendAccount& account)
{
    const ReadLock reader = Read();
    Statement st(reader.Db(), "SELECT body, version FROM documents WHERE account = ?1");
    st.Bind(1, account.Id());
    const int rc = st.Step();
    if (rc == SQLITE_ROW)
        return std::optional<ZKBackendDocument>(ZKBackendDocument{st.Text(0), st.Int(1)});
    if (rc == SQLITE_DONE)
        return std::optional<ZKBackendDocument>();
    return DbError(reader.Db(), "document read failed");
}

// The quotes are part of the tag: version 7 gives three characters, and ParseVersionTag requires
// them.
std::string ZKBackendStore::VersionTag(int64_t version)
{
    return "\"" + std::to_string(version) + "\"";
}

std::optional<int64_t> ZKBackendStore::ParseVersionTag(std::string_view tag)
{
    // The shortest valid tag is two quotes around one digit. A weak tag such as W/"7" fails here
    // because it does not begin with a quote.
    if (tag.size() < 3 || tag.front() != '"' || tag.back() != '"')
        return std::nullopt;
    int64_t version = 0;
    const char* first = tag.data() + 1;
    const char* last = tag.data() + tag.size() - 1;
    const auto [end, error] = std::from_chars(first, last, version);
    // The number must fill everything between the quotes, so "7x" stops early and is refused, as
    // is a number too large for 64 bits. from_chars accepts a minus sign, hence the test below 1,
    // which also refuses "0".
    if (error != std::errc() || end != last || version < 1)
        return std::nullopt;
    return version;
}

engine::Status ZKBackendStore::CheckDocument(std::string_view text)
{
    // Tested before parsing, so the parser never works on more than 1,048,576 bytes.
    if (text.size() > MaxDocumentBytes)
        return engine::MakeError("the document is larger than " + std::to_string(MaxDocumentBytes) +
                                 " bytes");
    const nlohmann::json json = ZKParseBoundedJson(text, MaxDocumentDepth);
    // The parser reports a failure as a discarded value, not as an exception.
    if (json.is_discarded())
        return engine::MakeError("the document is not JSON");
    if (!json.is_object())
        return engine::MakeError("the document is not a JSON object");
    return {};
}

engine::Result<int64_t> ZKBackendStore::PutDocument(const ZKBackendAccount& account, std::string_view text,
                                                    std::optional<int64_t> replaces)
{
    // Checked before the lock is taken, so parsing a large document does not hold up other
    // writers.
    if (engine::Status checked = CheckDocument(text); !checked)
        return checked.error();
    // Held versions start at 1, so a negative one can match no copy and is answered as stale.
    if (replaces && *replaces < 0)
        return engine::MakeError("no such copy version", {}, 0, ZKBackendCopyStale);
    std::lock_guard lock(m_mutex);
    // One statement each, so the version test and the write are one step.
    const char* sql =
        !replaces ? "INSERT INTO documents (account, body, updated, version) VALUES (?1, ?2, ?3, 1) "
                    "ON CONFLICT(account) DO UPDATE SET body = excluded.body, updated = excluded.updated, "
                    "version = version + 1 RETURNING version"
        : *replaces == 0 ? "INSERT INTO documents (account, body, updated, version) VALUES (?1, ?2, ?3, 1) "
                           "ON CONFLICT(account) DO NOTHING RETURNING version"
                         : "UPDATE documents SET body = ?2, updated = ?3, version = version + 1 "
                           "WHERE account = ?1 AND version = ?4 RETURNING version";
    // Say version 3 is held. A write that replaces 3 stores version 4; a second one that also
    // names 3 then matches no row and is stale. Replacing 0 inserts only if there is no copy, and
    // naming no version overwrites whatever is there.
    Statement st(m_db, sql);
    st.Bind(1, account.Id()).Bind(2, text).Bind(3, UnixNow());
    // Only the UPDATE has a fourth parameter.
    if (replaces && *replaces > 0)
        st.Bind(4, *replaces);
    const int rc = st.Step();
    if (rc == SQLITE_ROW)
    {
        const int64_t version = st.Int(0);
        // The row from RETURNING comes before the statement has finished. Its own transaction
        // commits when it runs to the end, so the version is answered only after SQLITE_DONE; a
        // failed commit falls through to the error below.
        if (st.Step() == SQLITE_DONE)
            return version;
    }
    else if (rc == SQLITE_DONE)
        return engine::MakeError("the copy was replaced meanwhile", {}, 0, ZKBackendCopyStale);
    return DbError(m_db, "document write failed");
}

// A switch without a row keeps the default of ZKRemoteSwitchValues, which is on, and a row with an
// unknown name is ignored.
engine::Result<ZKRemoteSwitchValues> ZKBackendStore::GetSwitches()
{
    const ReadLock reader = Read();
    ZKRemoteSwitchValues values;
    Statement st(reader.Db(), "SELECT name, value FROM switches");
    int rc;
    while ((rc = st.Step()) == SQLITE_ROW)
    {
        const std::string name = st.Text(0);
        const bool on = st.Int(1) != 0;
        if (name == "pvp")
            values.Pvp = on;
        else if (name == "mergematch")
            values.MergeMatch = on;
        else if (name == "periodevent")
            values.PeriodEvent = on;
    }
    // The loop also ends on an error. Without this test a partial read would pass for the full
    // set.
    if (rc != SQLITE_DONE)
        return DbError(reader.Db(), "switch read failed");
    return values;
}

engine::Status ZKBackendStore::SetSwitch(std::string_view setting)
{
    const size_t eq = setting.find('=');
    const std::string_view name = setting.substr(0, eq);
    // Without an "=" the whole text is the name and the value is empty, which the next test
    // refuses.
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : setting.substr(eq + 1);
    if (value != "on" && value != "off")
        return engine::MakeError("a switch is set as NAME=on or NAME=off");
    // Called without holding m_mutex, because GetSwitches may take that mutex itself and
    // SetSwitches takes it again below.
    engine::Result<ZKRemoteSwitchValues> values = GetSwitches();
    if (!values)
        return values.error();
    bool* target = name == "pvp"           ? &values->Pvp
                   : name == "mergematch"  ? &values->MergeMatch
                   : name == "periodevent" ? &values->PeriodEvent
                                           : nullptr;
    if (!target)
        return engine::MakeError("no such switch: " + std::string(name));
    *target = value == "on";
    return SetSwitches(*values);
}

// Compares plain character ranges, so the locale plays no part and capitals are refused. A name
// cannot contain "=", so the first "=" in SetValue's text always ends the name.
bool ZKBackendStore::IsValueName(std::string_view name)
{
    if (name.empty() || name.size() > 32)
        return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

engine::Result<ZKBackendValues> ZKBackendStore::GetValues()
{
    const ReadLock reader = Read();
    ZKBackendValues values;
    Statement st(reader.Db(), "SELECT name, value FROM remote_values");
    int rc;
    // The name is the table's primary key, so emplace meets no duplicates.
    while ((rc = st.Step()) == SQLITE_ROW)
        values.emplace(st.Text(0), st.Int(1));
    if (rc != SQLITE_DONE)
        return DbError(reader.Db(), "value read failed");
    return values;
}

engine::Status ZKBackendStore::SetValue(std::string_view setting)
{
    const size_t eq = setting.find('=');
    const std::string_view name = setting.substr(0, eq);
    const std::string_view text = eq == std::string_view::npos ? std::string_view() : setting.substr(eq + 1);
    if (!IsValueName(name))
        return engine::MakeError("a value is set as NAME=INTEGER, the name of a-z, 0-9 and _");
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "-5" is accepted, while "+5", " 5", "5x", an empty text and a number beyond 64 bits are
    // refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return engine::MakeError("a value is a whole number: " + std::string(text));
    std::lock_guard lock(m_mutex);
    Statement st(m_db, "INSERT INTO remote_values (name, value) VALUES (?1, ?2) "
                       "ON CONFLICT(name) DO UPDATE SET value = excluded.value");
    st.Bind(1, name).Bind(2, value);
    if (st.Step() != SQLITE_DONE)
        return DbError(m_db, "value write failed");
    return {};
}

engine::Status ZKBackendStore::SetSwitches(const ZKRemoteSwitchValues& values)
{
    std::lock_guard lock(m_mutex);
    // These names must stay the same as those GetSwitches and SetSwitch compare with, or a written
    // switch would not be read back.
    const std::pair<const char*, bool> rows[] = {
        {"pvp", values.Pvp}, {"mergematch", values.MergeMatch}, {"periodevent", values.PeriodEvent}};
    for (const auto& [name, on] : rows)
    {
        Statement st(m_db, "INSERT INTO switches (name, value) VALUES (?1, ?2) "
                           "ON CONFLICT(name) DO UPDATE SET value = excluded.value");
        st.Bind(1, std::string_view(name)).Bind(2, int64_t{on ? 1 : 0});
        if (st.Step() != SQLITE_DONE)
            return DbError(m_db, "switch write failed");
    }
    return {};
}

// An exact, case-sensitive match. A board added here also needs its bound in MaxRankScore.
bool ZKBackendStore::IsRankBoard(std::string_view board)
{
    return board == "pvp" || board == "mergematch";
}

int64_t ZKBackendStore::MaxRankScore(std::string_view board)
{
    // Any name but "pvp" gets the larger bound, so the board must have passed IsRankBoard first,
    // as in WriteRankScore.
    return board == "pvp" ? 1'000'000 : 100'000'000;
}

// The lengths count bytes, not characters. A default look passes, which WriteRankScore relies on
// when it is called without one.
bool ZKBackendStore::IsRankLook(const ZKBackendRankLook& look)
{
    if (look.Name.size() > MaxRankNameBytes || look.Best < 0 || look.Best > MaxRankBest)
        return false;
    if (look.Region.size() > MaxRankRegionBytes || look.Wins < 0 || look.Wins > MaxRankGames || look.Losses < 0 ||
        look.Losses > MaxRankGames)
        return false;
    // True for an empty region as well, so a line may leave it out.
    if (!std::all_of(look.Region.begin(), look.Region.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }))
        return false;
    // The cast matters where char is signed: the bytes of a UTF-8 letter from 0x80 up would be
    // negative there and count as control characters.
    return std::none_of(look.Name.begin(), look.Name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// The result passes the name tests of IsRankLook. Dropping comes before cutting, so control
// characters use up none of the 64 bytes.
std::string ZKBackendStore::ShownRankName(std::string_view name)
{
    std::string shown;
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            shown.push_back(c);
    if (shown.size() > MaxRankNameBytes)
    {
        // With 63 plain letters and then a three-byte character, the byte at 64 is the middle of
        // that character. The loop steps back to 63, its first byte, and the cut drops the
        // character whole.
        size_t end = MaxRankNameBytes;
        // Back to the first byte of a UTF-8 sequence.
        while (end > 0 && (static_cast<unsigned char>(shown[end]) & 0xC0) == 0x80)
            --end;
        shown.resize(end);
    }
    return shown;
}

// Each write replaces the score held for the board, even a higher one. The input is checked in
// full before the lock, so a refused call writes nothing.
engine::Status ZKBackendStore::WriteRankScore(const ZKBackendAccount& account, std::string_view board,
                                              int64_t score, int32_t season, const ZKBackendRankLook& look)
{
    if (!IsRankBoard(board))
        return engine::MakeError("no such rank board");
    if (score < 0)
        return engine::MakeError("a rank score is never negative");
    if (score > MaxRankScore(board))
        return engine::MakeError("a rank score past what the board's plays can reach");
    if (season < 0 || season > MaxRankSeason)
        return engine::MakeError("no such rank season");
    if (!IsRankLook(look))
        return engine::MakeError("a rank line's name or best number is out of bounds");
    std::lock_guard lock(m_mutex);
    Statement st(m_db, "INSERT INTO ranks (account, board, score) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(account, board) DO UPDATE SET score = excluded.score");
    st.Bind(1, account.Id()).Bind(2, board).Bind(3, score);
    if (st.Step() != SQLITE_DONE)
        return DbError(m_db, "rank write failed");
    // Season 0 stands for no season: the score is kept in ranks alone and the look is not stored.
    if (season == 0)
        return {};
    Statement line(m_db, "INSERT INTO rank_lines (board, season, account, score, name, best, region, portrait, wins, "
                         "losses) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT(board, season, account) "
                         "DO UPDATE SET score = excluded.score, name = excluded.name, best = excluded.best, "
                         "region = excluded.region, portrait = excluded.portrait, wins = excluded.wins, "
                         "losses = excluded.losses");
    // The order differs from the statement above: here the board is ?1 and the account ?3.
    line.Bind(1, board).Bind(2, int64_t{season}).Bind(3, account.Id()).Bind(4, score).Bind(5, look.Name)
        .Bind(6, int64_t{look.Best}).Bind(7, look.Region).Bind(8, int64_t{look.Portrait}).Bind(9, int64_t{look.Wins})
        .Bind(10, int64_t{look.Losses});
    if (line.Step() != SQLITE_DONE)
        return DbError(m_db, "rank write failed");
    return {};
}

engine::Result<std::vector<ZKBackendRankLine>> ZKBackendStore::ReadRankLines(const ZKBackendAccount& account,
                                                                             std::string_view board,
                                                                             int32_t season)
{
    if (!IsRankBoard(board))
        return engine::MakeError("no such rank board");
    // Season 0 is refused here although WriteRankScore takes it, as it never has lines.
    if (season < 1 || season > MaxRankSeason)
        return engine::MakeError("no such rank season");
    std::vector<ZKBackendRankLine> lines;
    {
        // The inner braces give the reader back before the sorting below.
        const ReadLock reader = Read();
        // Only the lines that can make the best (those at or above the
        // best-but-limit score, with its ties) leave the database.
        Statement st(reader.Db(), "SELECT account, score, name, best, region, portrait, wins, losses FROM rank_lines "
                           "WHERE board = ?1 AND season = ?2 "
                           "AND account != ?3 AND score >= COALESCE((SELECT score FROM rank_lines "
                           "WHERE board = ?1 AND season = ?2 AND account != ?3 "
                           "ORDER BY score DESC LIMIT 1 OFFSET ?4), -1)");
        // An offset of 499 finds the 500th best score. With fewer lines there is none and the
        // bound becomes -1, which lets every line through since scores are never negative. With a
        // limit of 3 and scores 90, 80, 80, 80, 70 the bound would be 80: four lines come out and
        // OrderRankLines keeps three. It must choose among the ties, because their order rests on
        // public ids that the database does not hold.
        st.Bind(1, board).Bind(2, int64_t{season}).Bind(3, account.Id()).Bind(4, int64_t{MaxRankLines - 1});
        int rc = SQLITE_ROW;
        while ((rc = st.Step()) == SQLITE_ROW)
        {
            // The account id is turned into its public id at once and does not enter the lines.
            ZKBackendRankLine& line = lines.emplace_back(PublicRankId(st.Text(0)), st.Int(1), st.Text(2),
                                                         static_cast<int32_t>(st.Int(3)));
            line.Region = st.Text(4);
            line.Portrait = static_cast<uint32_t>(st.Int(5));
            line.Wins = static_cast<int32_t>(st.Int(6));
            line.Losses = static_cast<int32_t>(st.Int(7));
        }
        if (rc != SQLITE_DONE)
            return DbError(reader.Db(), "rank read failed");
    }
    OrderRankLines(lines);
    return lines;
}

std::string ZKBackendStore::PublicRankId(std::string_view accountId)
{
    // The prefix makes this differ from a plain digest of the account id. The first 32 of the 64
    // digits are kept, and an account has the same public id on each board and in each season.
    return Digest("rank:" + std::string(accountId)).substr(0, 32);
}

// Ordered on the public ids, so the order tells nothing of the accounts.
void ZKBackendStore::OrderRankLines(std::vector<ZKBackendRankLine>& lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ZKBackendRankLine& a, const ZKBackendRankLine& b)
                     { return a.Score != b.Score ? a.Score > b.Score : a.Id < b.Id; });
    // Only ever shortens: resizing a smaller list would pad it with empty lines.
    if (lines.size() > MaxRankLines)
        lines.resize(MaxRankLines);
}

// Reads the score last written for the board whatever its season, and answers an empty optional
// when the account has none.
engine::Result<std::optional<int64_t>> ZKBackendStore::GetRankScore(const ZKBackendAccount& account,
                                                                    std::string_view board)
{
    if (!IsRankBoard(board))
        return engine::MakeError("no such rank board");
    const ReadLock reader = Read();
    Statement st(reader.Db(), "SELECT score FROM ranks WHERE account = ?1 AND board = ?2");
    st.Bind(1, account.Id()).Bind(2, board);
    const int rc = st.Step();
    if (rc == SQLITE_ROW)
        return std::optional<int64_t>(st.Int(0));
    if (rc == SQLITE_DONE)
        return std::optional<int64_t>();
    return DbError(reader.Db(), "rank read failed");
}
