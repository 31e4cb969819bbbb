#pragma once

#include "ZKDeviceClock.h"
#include "ZKLocalData_Account.h"
#include "ZKLocalRankData.h"

#include <cstdint>
#include <functional>
#include <string>

class ZKAchievementCategory;
class ZKAlbumDataCategory;
class ZKChestCategory;
class ZKCollectionCategory;
class ZKContentsCommonCategory;
class ZKFieldCategory;
class ZKGoodsState;
class ZKItemCategory;
class ZKQuestCategory;
class ZKRewardDropCategory;
class ZKTriPeaksFieldCategory;
class ZKTutorialCategory;
class ZKLocalDataManager;
class ZKOptionSystem;
class ZKPrefKeys;
class ZKSavedIdLog;

// The corrected game clock the seasons and events run on (set from a web
// time). Until one is installed the seasons read the device clock and count
// as unavailable, so no first season can be entered.
class ZKIUnbiasedClock
{
public:
    virtual ~ZKIUnbiasedClock() = default;
    virtual bool IsAvailable() const = 0;
    // UTC seconds since 0001-01-01.
    virtual int64_t UtcSeconds() const = 0;
    // The same instant as local wall-clock seconds since 0001-01-01.
    virtual int64_t LocalSeconds() const = 0;
};

// The backend's remote switches; absent while the backend front end is not
// created, and then only the level and season rules decide.
class ZKIRemoteSwitches
{
public:
    virtual ~ZKIRemoteSwitches() = default;
    virtual bool IsPvpOn() const = 0;
    virtual bool IsMergeMatchOn() const = 0;
    virtual bool IsPeriodEventOn() const = 0;
};

// Process-wide bonuses of completed collections and owned accessories; not
// saved, rebuilt at login.
struct ZKCollectionEffectTotals
{
    int32_t HeartTimeReduceSec = 0;
    int32_t MusicRewardUpPercent = 0;
    int32_t MusicMaxTimeUpSec = 0;
    bool operator==(const ZKCollectionEffectTotals&) const = default;
};

// What the contents rules read and write. The save and its dirty mark come
// from the local data manager in the game; a test hands in its own account.
// A table left null is taken from the loaded tables' single instance.
struct ZKContentsContext
{
    ZKLocalData_Account* Account = nullptr;
    std::function<void()> MarkAccountDirty;
    // The rank saves; the login and the season change write the player's
    // lines (their writers mark them dirty).
    ZKLocalData_MMRank* MMRank = nullptr;
    ZKLocalData_PvpRank* PvpRank = nullptr;
    std::function<void()> MarkMMRankDirty;
    std::function<void()> MarkPvpRankDirty;
    // The device clocks (the system's until one is set).
    const ZKIDeviceClock* Clock = nullptr;
    const ZKIUnbiasedClock* Unbiased = nullptr;
    const ZKIRemoteSwitches* Switches = nullptr;
    // The per-device one-time flags (the one-time offer's levels).
    ZKPrefKeys* PrefKeys = nullptr;
    // What a new account resets on the device besides them: the in-game
    // flags and the review prompt's option; none until they are created.
    std::function<void()> ResetIngameFlags;
    ZKOptionSystem* Options = nullptr;
    // The device's region code, which the PvP rank lines carry.
    std::function<std::string()> Region;
    // Whether the store sells the in-app product of a shop item; none until
    // the purchase service is wired.
    std::function<bool(uint32_t shopItemUID)> HasInAppProduct;
    // The runtime goods module the lobby shows, kept in step where a rule
    // spends a stock it mirrors; none (or null) before it is created.
    std::function<ZKGoodsState*()> Goods;
    // Where unknown saved ids are logged, shared with the local data queries
    // so one id is logged once; null logs to a log of the rules' own.
    ZKSavedIdLog* UnknownIds = nullptr;
    // The index of the last open album (the local data queries); -1 when
    // none is open or the queries are not wired.
    std::function<int32_t()> LastOpenAlbumIndex;

    // What a new account records as the version that created it.
    std::string BuildVersion = "0.0.0";
    int32_t BuildNumber = 0;

    const ZKContentsCommonCategory* Common = nullptr;
    ZKItemCategory* Items = nullptr;
    const ZKChestCategory* Chests = nullptr;
    const ZKQuestCategory* Quests = nullptr;
    const ZKRewardDropCategory* Drops = nullptr;
    const ZKTutorialCategory* Tutorials = nullptr;
    const ZKAchievementCategory* Achievements = nullptr;
    const ZKAlbumDataCategory* Albums = nullptr;
    const ZKCollectionCategory* Collections = nullptr;
    const ZKFieldCategory* Fields = nullptr;
    const ZKTriPeaksFieldCategory* TriPeaksFields = nullptr;

    // The account and rank saves of the manager, marked dirty through it.
    static ZKContentsContext FromManager(ZKLocalDataManager& manager);
};
