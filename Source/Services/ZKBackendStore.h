#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <map>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// An account's copy and its version: 1 for the first copy, one more at every
// write. A write names the version it replaces, so a device that has not
// seen the latest copy cannot replace it unawares.
struct ZKBackendDocument
{
    std::string Text;
    int64_t Version = 0;
};

// The field of the error a write answers when the copy it names is not the
// one held any more.
inline constexpr const char* ZKBackendCopyStale = "stale";
// The fields of the errors of the store itself (not of what it was given):
// its disk is full, or anything else went wrong in it.
inline constexpr const char* ZKBackendStoreFull = "store-full";
inline constexpr const char* ZKBackendStoreFailed = "store";

// The backend's named whole numbers that every player reads and none
// writes: the remote tuning values and the modes' configuration versions.
using ZKBackendValues = std::map<std::string, int64_t, std::less<>>;

struct ZKRemoteSwitchValues
{
    bool Pvp = true;
    bool MergeMatch = true;
    bool PeriodEvent = true;
    bool operator==(const ZKRemoteSwitchValues&) const = default;
};

// What a season's line shows of its player besides the score: the display
// name and, for Merge Match, the best block number reached.
struct ZKBackendRankLook
{
    ZKBackendRankLook() = default;
    ZKBackendRankLook(std::string name, int32_t best = 0) : Name(std::move(name)), Best(best) {}
    std::string Name;
    int32_t Best = 0;
    // PvP: the player's region, portrait and the season's wins and losses.
    std::string Region;
    uint32_t Portrait = 0;
    int32_t Wins = 0;
    int32_t Losses = 0;
    bool operator==(const ZKBackendRankLook&) const = default;
};

// Another player's line of a rank board's season.
struct ZKBackendRankLine
{
    ZKBackendRankLine() = default;
    ZKBackendRankLine(std::string id, int64_t score, std::string name = {}, int32_t best = 0)
        : Id(std::move(id)), Score(score), Name(std::move(name)), Best(best)
    {
    }
    ZKBackendRankLine(std::string id, int64_t score, const ZKBackendRankLook& look)
        : Id(std::move(id)), Score(score), Name(look.Name), Best(look.Best), Region(look.Region),
          Portrait(look.Portrait), Wins(look.Wins), Losses(look.Losses)
    {
    }
    ZKBackendRankLook Look() const
    {
        ZKBackendRankLook look(Name, Best);
        look.Region = Region;
        look.Portrait = Portrait;
        look.Wins = Wins;
        look.Losses = Losses;
        return look;
    }
    std::string Id;
    int64_t Score = 0;
    std::string Name;
    int32_t Best = 0;
    std::string Region;
    uint32_t Portrait = 0;
    int32_t Wins = 0;
    int32_t Losses = 0;
    bool operator==(const ZKBackendRankLine&) const = default;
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
    // An account's newest sessions that stay open; a sign-in past them ends the oldest.
    static constexpr int64_t MaxSessionsPerAccount = 16;

    // ":memory:" for a store that lives in the process only.
    static engine::Result<std::unique_ptr<ZKBackendStore>> Open(const std::string& path);
    ~ZKBackendStore();
    ZKBackendStore(const ZKBackendStore&) = delete;
    ZKBackendStore& operator=(const ZKBackendStore&) = delete;

    // The device's credential names its account; an unknown one makes a new
    // account. Answers the account id and a fresh session token.
    engine::Result<ZKBackendSession> SignIn(std::string_view deviceCredential);
    engine::Status SignOut(std::string_view token);
    // Ends every session of the account, and every device credential that
    // signs in to it is replaced by the new one: a leaked one stops working.
    engine::Status SignOutEverywhere(const ZKBackendAccount& account, std::string_view newCredential);
    // The digest a credential is known by, never the credential itself.
    static std::string CredentialDigest(std::string_view credential);
    engine::Result<ZKBackendAccount> Authenticate(std::string_view token);

    // None when the account holds no copy yet.
    engine::Result<std::optional<ZKBackendDocument>> GetDocument(const ZKBackendAccount& account);
    // The text must be one JSON object of at most MaxDocumentBytes. It
    // replaces the copy of version `replaces` (0: there is none yet), else
    // nothing is written and the error's field is ZKBackendCopyStale; none
    // replaces whatever is held. Answers the new version.
    engine::Result<int64_t> PutDocument(const ZKBackendAccount& account, std::string_view text,
                                        std::optional<int64_t> replaces = std::nullopt);

    engine::Result<ZKRemoteSwitchValues> GetSwitches();
    engine::Status SetSwitches(const ZKRemoteSwitchValues& values);
    // One switch from the service's command line: "pvp", "mergematch" or
    // "periodevent", then "=on" or "=off". The others keep their values.
    engine::Status SetSwitch(std::string_view setting);

    // Every named value; names are 1 to 32 of a-z, 0-9 and "_".
    engine::Result<ZKBackendValues> GetValues();
    // One value from the service's command line: "NAME=INTEGER".
    engine::Status SetValue(std::string_view setting);
    static bool IsValueName(std::string_view name);

    // Boards: "pvp" and "mergematch". A season above 0 also keeps the score
    // as the account's line of that season.
    static bool IsRankBoard(std::string_view board);
    // No play of the board's mode reaches past it: PvP is a rating from
    // 1,000, Merge Match the best score of one play.
    static int64_t MaxRankScore(std::string_view board);
    static constexpr int32_t MaxRankSeason = 1'000'000;
    // A season's top: every list of the ranked modes shows its best 500.
    static constexpr size_t MaxRankLines = 500;
    // A line's name: at most this many bytes, no control characters.
    static constexpr size_t MaxRankNameBytes = 64;
    static constexpr int32_t MaxRankBest = 99;
    // A region is a short code of letters; a season's games are counted up to this.
    static constexpr size_t MaxRankRegionBytes = 8;
    static constexpr int32_t MaxRankGames = 1'000'000;
    static bool IsRankLook(const ZKBackendRankLook& look);
    // A name as a line can hold it: control characters dropped, cut to the
    // bound at a character's edge.
    static std::string ShownRankName(std::string_view name);
    engine::Status WriteRankScore(const ZKBackendAccount& account, std::string_view board, int64_t score,
                                  int32_t season = 0, const ZKBackendRankLook& look = {});
    // The best lines of a season but the account's own, best first (equal
    // scores by id), at most MaxRankLines. A line names its account by a
    // public id (a digest of it), never by the account id.
    engine::Result<std::vector<ZKBackendRankLine>> ReadRankLines(const ZKBackendAccount& account,
                                                                 std::string_view board, int32_t season);
    // The id another player's line shows for an account: 32 hex digits.
    static std::string PublicRankId(std::string_view accountId);
    // Best first, equal scores by id; at most MaxRankLines stay.
    static void OrderRankLines(std::vector<ZKBackendRankLine>& lines);
    engine::Result<std::optional<int64_t>> GetRankScore(const ZKBackendAccount& account,
                                                        std::string_view board);

    // A copy's version as an HTTP entity tag ("7") and back; none for any
    // other text.
    static std::string VersionTag(int64_t version);
    static std::optional<int64_t> ParseVersionTag(std::string_view tag);

    // Whether the text is one JSON object within the size and nesting bounds.
    static engine::Status CheckDocument(std::string_view text);

private:
    explicit ZKBackendStore(sqlite3* db) : m_db(db) {}
    engine::Status CreateTables();
    engine::Status OpenReaders(const std::string& path);

    // A connection of its own for reads, so that reads run beside the one
    // writer (WAL readers do not wait for it); the writer's for a store in
    // memory, which no other connection sees.
    struct Reader
    {
        std::mutex Mutex;
        sqlite3* Db = nullptr;
    };
    class ReadLock;
    ReadLock Read();

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    std::vector<std::unique_ptr<Reader>> m_readers;
    std::atomic<size_t> m_nextReader{0};
};
