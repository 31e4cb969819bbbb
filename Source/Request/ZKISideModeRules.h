#pragma once

#include "ZKRequestShared.h"

#include <cstdint>
#include <optional>

// The two ticket modes played level after level in themes.
enum class ZKSideMode : int32_t
{
    Puzzle,
    TriPeaks,
};

// A level row of a ticket mode as its requests read it.
struct ZKSideModeField
{
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    // TriPeaks: the row plays a fixed tutorial layout.
    bool HasTutorialLayout = false;
};

// What a ticket mode's tables say: the tickets a play costs, the gold a clear
// pays, the days the mode rests after its entered theme is cleared.
struct ZKSideModeTable
{
    int32_t UseTickets = 0;
    int32_t ClearGold = 0;
    int32_t ResetDays = 0;
};

// What the puzzle and TriPeaks requests ask of the contents rules and the
// tables. The contents rules implement it.
class ZKISideModeRules
{
public:
    virtual ~ZKISideModeRules() = default;

    virtual std::optional<ZKSideModeField> Field(ZKSideMode mode, int32_t level) const = 0;
    virtual ZKSideModeTable Table(ZKSideMode mode) const = 0;
    // The level's reward drop; 0 for none (the puzzle gives its alternative
    // reward when the first item is owned already).
    virtual uint32_t LevelRewardID(ZKSideMode mode, int32_t level) const = 0;
    // The entered theme, and whether the best cleared level has reached it.
    virtual int32_t CurrentTheme(ZKSideMode mode) const = 0;
    virtual bool IsThemeCleared(ZKSideMode mode) const = 0;
    // The TriPeaks layout of a level (the tutorial one, the first one of a
    // new level, else one not entered lately).
    virtual uint32_t PickTriPeaksStageMap(int32_t level, int32_t bestClearLevel, bool isNewLevel) = 0;

    // Device local seconds since year 1, and the seconds until the next
    // 09:00 local plus whole days.
    virtual int64_t LocalNow() const = 0;
    virtual int64_t SecondsUntilNext0900(int32_t extraDays) const = 0;
    virtual void AddGold(int32_t n, bool countGold) = 0;
    virtual ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) = 0;
};
