#pragma once

#include "ZKGameConstantsTable.h"

#include <cstdint>
#include <string>

// The well-known ids and lists derived from the data tables after every load
// (the post-load pass writes them; the contents logic, shop, lobby and popups
// read them), and the few fixed values that sit beside them.
class ZKGameConstants final
{
public:
    // What the post-load pass fills; all of it is reset before every load.
    static inline ZKGameConstantsTable Table;

    // The store's page of the application: the pattern's {id} replaced by
    // the URL-escaped application id. The pattern is a setting; by default
    // the game answers the page itself.
    static constexpr const char* DefaultStorePagePattern = "local:/store/apps/details?id={id}";
    static std::string GetStorePageURL(const std::string& applicationId,
                                       const std::string& pattern = DefaultStorePagePattern);

    // Fixed values the table load does not touch.
    static inline int32_t WeaponSkillSlotCount = 1;
    static inline int32_t RandomItemGradeCount = 1;
    static inline int64_t DefaultPvpScore = 1000;

    // Season calendars, in seconds since 0001-01-01 UTC. Merge Match seasons
    // are weeks from its epoch: four days of play, the reward a day later,
    // two days of rest. PvP seasons are calendar months in UTC.
    static constexpr int64_t MergeMatchEpochSec = 63'801'302'400; // 2022-10-14 00:00
    static constexpr int64_t MergeMatchPlayDurationSec = 345'600;
    static constexpr int64_t MergeMatchRewardTimeSec = 432'000;
    static constexpr int64_t MergeMatchSeasonDurationSec = 604'800;
    static constexpr int64_t MergeMatchRemainShowSec = 10'800;
    // Four days less 20 minutes: an interrupted play resumes only before it.
    static constexpr int64_t MergeMatchResumeLimitSec = 344'400;
    static constexpr int64_t MergeMatchRankUpdateIntervalSec = 3600;
    static constexpr int64_t PvpEpochSec = 63'813'225'600; // 2023-03-01 00:00
    static constexpr int64_t PvpPlayCloseOffsetSec = 86'400;
    static constexpr int64_t PvpRewardOffsetSec = 86'400;
    static constexpr int64_t PvpInitialScore = 1000;
    static constexpr int64_t PvpMinScore = 500;
    static constexpr int32_t PvpEloValue1 = 1200;
    static constexpr int32_t PvpEloValue2 = 60;
    static constexpr int32_t PvpEloValue3 = 1;
    static constexpr int64_t PvpRankUpdateIntervalSec = 3600;
    static constexpr int32_t PvpMatchingWaitLimitSec = 30;
    static constexpr int32_t PvpHintPlayCount = 2;
    static constexpr int32_t PvpHurryUpThreshold = 5;
    static constexpr int32_t EmotionCooldownCount = 5;
    static constexpr int32_t MaxEmotionSlots = 5;
    static constexpr int32_t WatermelonShopMinCount = 50;
    static constexpr int32_t SummerEventStartMonth = 7;
    static constexpr int32_t SummerEventStartDay = 12;
    static constexpr int32_t SummerEventActiveDays = 31;
    static constexpr int32_t SummerEventShopDays = 38;
    static constexpr int32_t HalloweenEventStartMonth = 10;
    static constexpr int32_t HalloweenEventStartDay = 18;
    static constexpr int32_t HalloweenEventActiveDays = 31;
    static constexpr int32_t HalloweenEventShopDays = 38;

    static void ResetTableValues() { Table = ZKGameConstantsTable(); }
};
