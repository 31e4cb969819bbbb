/*
 * These records hold the saved state of the side contents as plain values, and each describes
 * itself to a visitor. Fields hands the visitor every listed key with a reference to its member,
 * so one list can serve code that reads the values and code that assigns them. Unknown is the one
 * member Fields leaves out; it still takes part in equality and is emptied by Clear. A new saved
 * member therefore needs both a declaration with its default and a line in Fields.
 */
#pragma once

#include "ZKSaveJson.h"

#include <cstdint>
#include <vector>

// The sections of the side contents. Time bases: unix, local (seconds since
// year 1) and corrected (the unbiased clock, seconds since year 1).

// The nine season values are written under a leading underscore (the text
// carries "_Score", never "Score"); game code uses the plain names.
struct ZKLocalPvpData
{
    // Time members are 64-bit because seconds since year 1 do not fit in 32 bits: int32_t ends at
    // 2,147,483,647, about 68 years, while the year 2000 is already near 63 billion.
    int64_t WeaponGotchaRewardGetUtcDiffTimeSec = 0;
    int32_t WeaponFreeAdsRewardAdsCount = 0;
    int64_t WeaponFreeNextRewardAdsCountResetTimeSec = 0;
    int64_t PlayerEnemyScore = 0;
    int64_t TotalBestScore = 0;
    int32_t TotalWinCount = 0;
    int32_t TotalLoseCount = 0;
    int32_t TotalPlayCount = 0;
    int64_t Score = 0;
    int32_t WinCount = 0;
    int32_t LoseCount = 0;
    int32_t PlayCount = 0;
    int64_t SeasonStartTimeSec = 0;
    int64_t RewardGetTimeSec = 0;
    int64_t PrevScore = 0;
    int64_t PrevSeasonStartTimeSec = 0;
    bool IsNewOpen = false;
    ZKSaveUnknownMembers Unknown;

    // The strings are the saved names and are independent of the member names. A member can be
    // renamed freely, but a changed string no longer matches the text already on players' devices.
    template <class V> void Fields(V& v)
    {
        v("WeaponGotchaRewardGetUtcDiffTimeSec", WeaponGotchaRewardGetUtcDiffTimeSec);
        v("WeaponFreeAdsRewardAdsCount", WeaponFreeAdsRewardAdsCount);
        v("WeaponFreeNextRewardAdsCountResetTimeSec", WeaponFreeNextRewardAdsCountResetTimeSec);
        v("PlayerEnemyScore", PlayerEnemyScore);
        v("_TotalBestScore", TotalBestScore);
        v("_TotalWinCount", TotalWinCount);
        v("_TotalLoseCount", TotalLoseCount);
        v("_TotalPlayCount", TotalPlayCount);
        v("_Score", Score);
        v("_WinCount", WinCount);
        v("_LoseCount", LoseCount);
        v("_PlayCount", PlayCount);
        v("SeasonStartTimeSec", SeasonStartTimeSec);
        v("RewardGetTimeSec", RewardGetTimeSec);
        v("_PrevScore", PrevScore);
        v("PrevSeasonStartTimeSec", PrevSeasonStartTimeSec);
        v("IsNewOpen", IsNewOpen);
    }
    // Does nothing, because the member initializers already give the defaults. It does not reset a
    // record that has been changed; Clear does that.
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalPvpData&) const = default;
};

// Here the keys match the member names exactly, so Score is saved as "Score", without the
// underscore the PvP record uses. The two lists cannot be swapped or merged by key.
struct ZKLocalMergeMatchData
{
    int32_t Ticket = 0;
    int64_t Score = 0;
    int32_t BestNumber = 0;
    int64_t SeasonStartTimeSec = 0;
    int64_t RewardGetTimeSec = 0;
    int64_t PrevScore = 0;
    int32_t PrevBestNumber = 0;
    int64_t PrevSeasonStartTimeSec = 0;
    bool IsNewOpen = false;
    ZKSaveUnknownMembers Unknown;

    template <class V> void Fields(V& v)
    {
        v("Ticket", Ticket);
        v("Score", Score);
        v("BestNumber", BestNumber);
        v("SeasonStartTimeSec", SeasonStartTimeSec);
        v("RewardGetTimeSec", RewardGetTimeSec);
        v("PrevScore", PrevScore);
        v("PrevBestNumber", PrevBestNumber);
        v("PrevSeasonStartTimeSec", PrevSeasonStartTimeSec);
        v("IsNewOpen", IsNewOpen);
    }
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalMergeMatchData&) const = default;
};

struct ZKLocalTriPeaksData
{
    int32_t Ticket = 0;
    int32_t CurrEnterTheme = 0;
    int32_t BestClearLevel = 0;
    int32_t BestEnteredLevel = 0;
    int64_t NextOpenTimeSec = 0;
    bool IsNewOpen = false;
    ZKSaveUnknownMembers Unknown;

    template <class V> void Fields(V& v)
    {
        v("Ticket", Ticket);
        v("CurrEnterTheme", CurrEnterTheme);
        v("BestClearLevel", BestClearLevel);
        v("BestEnteredLevel", BestEnteredLevel);
        v("NextOpenTimeSec", NextOpenTimeSec);
        v("IsNewOpen", IsNewOpen);
    }
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalTriPeaksData&) const = default;
};

struct ZKLocalPuzzleContentsData
{
    int32_t PuzzleTicket = 0;
    int32_t CurrEnterTheme = 0;
    int32_t BestClearLevel = 0;
    int64_t NextOpenTimeSec = 0;
    bool IsNewOpen = false;
    // Order and duplicates count: the defaulted equality compares element by element, so {1, 2}
    // and {2, 1} make two records unequal. Nothing in this record sorts the list or limits its
    // length.
    std::vector<int64_t> ThemeClearUTCList;
    ZKSaveUnknownMembers Unknown;

    template <class V> void Fields(V& v)
    {
        v("PuzzleTicket", PuzzleTicket);
        v("CurrEnterTheme", CurrEnterTheme);
        v("BestClearLevel", BestClearLevel);
        v("NextOpenTimeSec", NextOpenTimeSec);
        v("IsNewOpen", IsNewOpen);
        v("ThemeClearUTCList", ThemeClearUTCList);
    }
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalPuzzleContentsData&) const = default;
};

struct ZKLocalSummerEventData
{
    int32_t EventType = 0;
    // 100-nanosecond ticks: beyond what a double holds exactly.
    int64_t EventStartTicks = 0;
    int32_t EventState = 0;
    int32_t TodayDailyRewardIdx = 0;
    int64_t EndDailyRewardTimeSec = 0;
    bool DailyRewardAccepted = false;
    int64_t NextEventMailRewardSec = 0;
    std::vector<uint32_t> BuyAlternativeRewardIdList;
    ZKSaveUnknownMembers Unknown;

    template <class V> void Fields(V& v)
    {
        v("EventType", EventType);
        // Goes to the visitor as a 64-bit integer and has to stay one. A double is exact only up
        // to 2^53, about 9.0e15, which at 10 million ticks per second covers roughly 28 years.
        v("EventStartTicks", EventStartTicks);
        v("EventState", EventState);
        v("TodayDailyRewardIdx", TodayDailyRewardIdx);
        v("EndDailyRewardTimeSec", EndDailyRewardTimeSec);
        v("DailyRewardAccepted", DailyRewardAccepted);
        v("NextEventMailRewardSec", NextEventMailRewardSec);
        v("BuyAlternativeRewardIdList", BuyAlternativeRewardIdList);
    }
    void SetDefault() {}
    void Clear() { *this = {}; }
    bool operator==(const ZKLocalSummerEventData&) const = default;
};
