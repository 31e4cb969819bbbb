/*
 * Declares the reward rows and the category that holds them, with the fields of both written as
 * macro lists handed to the tag macros. The category's getters then pick a row from one of its
 * lists by day index.
 */
#pragma once

// Daily rewards: one row per day index, in four lists (normal, summer event,
// Halloween event, premium ticket).

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>

// Each entry gives the field's kind, its C++ type, the member name and the quoted tag name. The
// member name is used directly by the lookups, so renaming it means changing them too.
#define ZK_DAILY_REWARD_DATA_FIELDS(F)                                                                       \
    F(Float, float, Rate, "Rate")                                                                            \
    F(UInt, uint32_t, RewardID, "RewardID")                                                                  \
    F(UInt, uint32_t, AlternativeRewardID, "AlternativeRewardID")
class ZKDailyRewardData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKDailyRewardData, ZKTagData, "DailyRewardData", ZK_DAILY_REWARD_DATA_FIELDS)
};

// For a List entry the second argument is the element type, not the member's type: the member is a
// vector of unique_ptr to it. The category therefore owns its rows, and the getters hand out plain
// pointers that must not be deleted or kept after the row is gone.
#define ZK_DAILY_REWARD_CATEGORY_FIELDS(F)                                                                   \
    F(List, ZKDailyRewardData, RewardList, "RewardList")                                                     \
    F(List, ZKDailyRewardData, SummerEventRewardList, "SummerEventRewardList")                               \
    F(List, ZKDailyRewardData, HalloweenEventRewardList, "HalloweenEventRewardList")                         \
    F(List, ZKDailyRewardData, PremiumTicketRewardList, "PremiumTicketRewardList")                           \
    F(UInt, uint32_t, AlternativeRewardID, "AlternativeRewardID")
class ZKDailyRewardCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKDailyRewardCategory, ZKTagCategory, "DailyRewardCategory",
                    ZK_DAILY_REWARD_CATEGORY_FIELDS)

public:
    // An index outside the list gives day 0; an empty list gives null.
    ZKDailyRewardData* GetDailyRewardAt(int32_t index) const;
    // The fallback stays within the summer list; an empty one gives null even when RewardList has
    // rows.
    ZKDailyRewardData* GetSummerEventDailyRewardAt(int32_t index) const;
    ZKDailyRewardData* GetHalloweenEventDailyRewardAt(int32_t index) const;
    // 0 outside the list.
    uint32_t GetPremiumTicketDailyRewardIDAt(int32_t index) const;
};
