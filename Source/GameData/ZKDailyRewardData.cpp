/*
 * Looks up daily reward rows by a zero-based day index. The normal, summer and Halloween lookups
 * share one fallback to the first row of their own list, while the premium ticket lookup has none
 * and returns an ID instead of a row.
 */
#include "ZKDailyRewardData.h"

#include "ZKContentListUtil.h"

namespace
{
ZKDailyRewardData* DayOrFirst(const std::vector<std::unique_ptr<ZKDailyRewardData>>& list, int32_t index)
{
    if (ZKDailyRewardData* row = ZKContentRecordAt(list, index))
        return row;
    return ZKContentRecordAt(list, 0);
}
} // namespace

ZKDailyRewardData* ZKDailyRewardCategory::GetDailyRewardAt(int32_t index) const
{
    return DayOrFirst(RewardList, index);
}

ZKDailyRewardData* ZKDailyRewardCategory::GetSummerEventDailyRewardAt(int32_t index) const
{
    return DayOrFirst(SummerEventRewardList, index);
}

ZKDailyRewardData* ZKDailyRewardCategory::GetHalloweenEventDailyRewardAt(int32_t index) const
{
    return DayOrFirst(HalloweenEventRewardList, index);
}

uint32_t ZKDailyRewardCategory::GetPremiumTicketDailyRewardIDAt(int32_t index) const
{
    const ZKDailyRewardData* row = ZKContentRecordAt(PremiumTicketRewardList, index);
    // A missing row and a row whose RewardID is 0 look the same to the caller.
    return row ? row->RewardID : 0;
}
