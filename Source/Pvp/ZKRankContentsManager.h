#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class ZKRankSyncState
{
    SyncDone = 0,
    Syncing = 1,
};

// One player's line of a season as the backend's rank board answers it.
struct ZKRankFetchedLine
{
    std::string ID;
    std::string Name;
    int64_t Score = 0;
    int32_t BestNumber = 0; // Merge Match
    std::string RC;         // PvP: region, portrait, wins and losses
    uint32_t PID = 0;
    int32_t WC = 0;
    int32_t LC = 0;
};

// What the refresh reads of the save: the entered season, the kept previous
// one, and when each rank list was last taken (0: never).
struct ZKRankSeasonState
{
    int64_t SeasonStartTimeSec = 0;
    int64_t PrevSeasonStartTimeSec = 0;
    int64_t PrevScore = 0;
    int64_t CurrUpdatedTimeSec = 0;
    int64_t PrevUpdatedTimeSec = 0;
};

// The shared shape of the PvP and Merge Match contents managers: a season
// that the game clock left behind turns, and the current and previous rank
// lists are taken from the backend when due, behind the gate of the mode's
// version on the backend. The refresh is a step routine of this component;
// it waits for the game clock and the player's id, and retries a failed
// backend read every second until it answers or the refresh is stopped.
class ZKRankContentsManager : public engine::Component
{
public:
    using LinesCallback = std::function<void(bool ok, std::vector<ZKRankFetchedLine> lines)>;

    // What the game gives the manager. Each may be empty: an empty clock or id
    // keeps the refresh waiting, an empty backend read answers failure.
    struct Store
    {
        // The unbiased clock's now; none while the clock is not available.
        std::function<std::optional<int64_t>()> Now;
        std::function<std::string()> PlayGameID;
        // (false, 0) when the backend cannot be read, (true, 0) when the node is empty.
        std::function<void(const std::string& node, std::function<void(bool ok, int32_t version)>)> GetConfigVersion;
        std::function<void(int32_t season, LinesCallback)> FetchRankUserList;
        std::function<int64_t()> RankNextUpdateIntervalSec;
        std::function<ZKRankSeasonState()> State;
        // The save's season turns at `now` (the previous season kept when its
        // reward is owed); the account and the rank file are marked dirty.
        std::function<void(int64_t now)> ChangeSeason;
        // The fetched lines become the current (or previous) list's others,
        // with the player's own line, taken at `now`, ranked and marked dirty.
        std::function<void(bool previous, const std::vector<ZKRankFetchedLine>& lines, int64_t now)> TakeList;
    };

    static constexpr double WaitSec = 1.0;

    void SetStore(Store store) { m_store = std::move(store); }
    Store& GetStore() { return m_store; }

    ZKRankSyncState SyncState() const { return m_syncState; }
    bool IsSyncing() const { return m_syncState == ZKRankSyncState::Syncing; }
    bool IsNeedShowAppUpdatePopup() const { return m_needShowAppUpdatePopup; }
    int32_t MyPrevRank() const { return m_myPrevRank; }
    void SetMyPrevRank(int32_t rank) { m_myPrevRank = rank; }

    // Starts the refresh unless one runs; it runs at once up to its first
    // wait, so a refresh that needs nothing has ended when this returns.
    void UpdateSync(bool checkVersion);
    void StopSync();

    int32_t GetCurrSeason() const;
    int32_t GetPrevSeason() const;
    // The season of the game clock's now; 0 while the clock is not available.
    int32_t GetUtcGlobalSeason() const;

    // Whether a list of the season started at `seasonStart`, last taken at
    // `updated`, is to be taken at `now`: never taken, once after the ranks
    // froze, else every refresh interval.
    bool IsNeedUpdateRank(int64_t seasonStart, int64_t updated, int64_t now) const;
    bool IsNeedUpdateCurrRank(int64_t now) const;
    bool IsNeedUpdatePrevRank(int64_t now) const;
    // Whether a refresh now would turn the season or take a list.
    bool IsRefreshDue() const;

    // The mode's rules.
    virtual int32_t SeasonIndex(int64_t time) const = 0;
    // When the season started at `seasonStart` freezes its ranks.
    virtual int64_t FreezeTime(int64_t seasonStart) const = 0;
    virtual int64_t DefaultRankIntervalSec() const = 0;
    virtual const char* VersionNode() const = 0;
    virtual int32_t ClientVersion() const = 0;
    // The backend's version of the mode last read; 1 until one is read.
    virtual int32_t ServerVersion() const = 0;
    virtual void SetServerVersion(int32_t version) = 0;

private:
    engine::Routine SyncRoutine(bool checkVersion);
    engine::Routine FetchUntilAnswered(int32_t season, std::vector<ZKRankFetchedLine>& lines);
    std::optional<int64_t> Now() const;
    ZKRankSeasonState State() const;

    Store m_store;
    ZKRankSyncState m_syncState = ZKRankSyncState::SyncDone;
    bool m_needShowAppUpdatePopup = false;
    int32_t m_myPrevRank = 0;
};
