#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

// An account the store has checked a session token for. Only the store makes
// one, so every read or write of a document or a rank line names the account
// a token proved, never an id a caller typed.
class ZKBackendAccount final
{
public:
    const std::string& Id() const { return m_id; }
    bool operator==(const ZKBackendAccount&) const = default;

private:
    friend class ZKBackendStore;
    explicit ZKBackendAccount(std::string id) : m_id(std::move(id)) {}
    std::string m_id;
};

struct ZKBackendSession
{
    std::string AccountId;
    std::string Token;
};

struct ZKRemoteSwitchValues
{
    bool Pvp = true;
    bool MergeMatch = true;
    bool PeriodEvent = true;
    bool operator==(const ZKRemoteSwitchValues&) const = default;
};

// The backend's records in one SQLite file: accounts, the per-device
// credentials that sign in to them, session tokens, one save document per
// account, the remote switches and rank scores. Credentials and tokens are
// kept only as SHA-256 digests. Every statement is prepared with bound
// parameters. Safe to call from several threads.
class ZKBackendStore final
{
public:
    static constexpr size_t MaxDocumentBytes = 1u << 20;
    static constexpr size_t MinCredentialBytes = 16;
    static constexpr size_t MaxCredentialBytes = 256;
    // A session older than this must sign in again.
    static constexpr int64_t SessionLifetimeSec = 30 * 24 * 3600;

    // ":memory:" for a store that lives in the process only.
    static engine::Result<std::unique_ptr<ZKBackendStore>> Open(const std::string& path);
    ~ZKBackendStore();
    ZKBackendStore(const ZKBackendStore&) = delete;
    ZKBackendStore& operator=(const ZKBackendStore&) = delete;

    // The device's credential names its account; an unknown one makes a new
    // account. Answers the account id and a fresh session token.
    engine::Result<ZKBackendSession> SignIn(std::string_view deviceCredential);
    engine::Status SignOut(std::string_view token);
    engine::Result<ZKBackendAccount> Authenticate(std::string_view token);

    // None when the account holds no copy yet.
    engine::Result<std::optional<std::string>> GetDocument(const ZKBackendAccount& account);
    // The text must be one JSON object of at most MaxDocumentBytes.
    engine::Status PutDocument(const ZKBackendAccount& account, std::string_view text);

    engine::Result<ZKRemoteSwitchValues> GetSwitches();
    engine::Status SetSwitches(const ZKRemoteSwitchValues& values);
    // One switch from the service's command line: "pvp", "mergematch" or
    // "periodevent", then "=on" or "=off". The others keep their values.
    engine::Status SetSwitch(std::string_view setting);

    // Boards: "pvp" and "mergematch".
    static bool IsRankBoard(std::string_view board);
    engine::Status WriteRankScore(const ZKBackendAccount& account, std::string_view board, int64_t score);
    engine::Result<std::optional<int64_t>> GetRankScore(const ZKBackendAccount& account,
                                                        std::string_view board);

    // Whether the text is one JSON object within the size and nesting bounds.
    static engine::Status CheckDocument(std::string_view text);

private:
    explicit ZKBackendStore(sqlite3* db) : m_db(db) {}
    engine::Status CreateTables();

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};
