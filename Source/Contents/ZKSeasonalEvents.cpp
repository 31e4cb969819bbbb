/*
 * Starts the summer or Halloween event once its yearly local window opens, and clears what the
 * previous event left in the account. Both events share SummerEventData, so only one can be held
 * at a time and EventType tells which. CheckSeasonalEvent tries summer first, and a window that
 * qualifies goes on to StartSeasonalEvent, which resets and saves.
 */
#include "ZKSeasonalEvents.h"

#include "ZKContentsRules.h"
#include "ZKDateTime.h"
#include "ZKGameConstants.h"
#include "ZKGoodsState.h"
#include "ZKTimeUtil.h"

namespace
{
// Local midnight of the day in the given year, in ticks; 0 for no such day.
int64_t MidnightTicks(int year, int month, int day)
{
    const auto t = ZKDateTime::FromParts(year, month, day, 0, 0, 0, 0, ZKDateTimeKind::Local);
    return t ? t->Ticks() : 0;
}

bool StartInWindow(int64_t nowTicks, int year, int month, int day, int32_t days, int32_t type)
{
    const int64_t start = MidnightTicks(year, month, day);
    // The end is exclusive: 10 days from the 1st run through the 10th and stop at midnight on the
    // 11th.
    const int64_t end = start + int64_t{days} * ZKDateTime::TicksPerDay;
    if (start == 0 || nowTicks < start || nowTicks >= end)
        return false;
    // A stored start at or after this window's start means the event has already begun, so
    // repeated checks don't wipe its progress. Last year's start is smaller and lets the new one
    // through.
    if (ZKContentsRules::Account().SummerEventData.EventStartTicks >= start)
        return false;
    ZKSeasonalEvents::StartSeasonalEvent(type, start);
    return true;
}
} // namespace

bool ZKSeasonalEvents::CheckSeasonalEvent()
{
    const int64_t now = ZKTimeUtil::SecondsToTicks(ZKContentsRules::UnbiasedLocalNow());
    const int year = ZKDateTime(now, ZKDateTimeKind::Local).Year();
    using C = ZKGameConstants;
    // The second window is tried only if the first starts nothing, so one call starts at most one
    // event.
    return StartInWindow(now, year, C::SummerEventStartMonth, C::SummerEventStartDay,
                         C::SummerEventActiveDays, SummerEvent) ||
           StartInWindow(now, year, C::HalloweenEventStartMonth, C::HalloweenEventStartDay,
                         C::HalloweenEventActiveDays, Halloween);
}

void ZKSeasonalEvents::StartSeasonalEvent(int32_t type, int64_t startTicks)
{
    ZKLocalData_Account& account = ZKContentsRules::Account();
    account.UserData.Watermelone = 0;
    // The live goods state, when there is one, is zeroed along with the account so the two agree.
    if (const auto& goods = ZKContentsRules::Context().Goods)
        if (ZKGoodsState* module = goods())
            module->SetWatermelone(0);
    ZKLocalSummerEventData& e = account.SummerEventData;
    e.TodayDailyRewardIdx = 0;
    e.EndDailyRewardTimeSec = 0;
    e.DailyRewardAccepted = false;
    e.NextEventMailRewardSec = 0;
    e.BuyAlternativeRewardIdList.clear();
    e.EventType = type;
    // This is the window's midnight, not the current time, because StartInWindow compares against
    // it.
    e.EventStartTicks = startTicks;
    e.EventState = 1;
    ZKContentsRules::Save();
}
