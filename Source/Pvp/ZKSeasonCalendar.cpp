/*
 * Computes season bounds and numbers without stored state: Merge Match seasons are fixed-length
 * blocks counted from an epoch, while PvP seasons are UTC calendar months, found by converting
 * seconds to ticks and back.
 */
#include "ZKSeasonCalendar.h"

#include "ZKGameConstants.h"
#include "ZKTimeUtil.h"

namespace
{
ZKDateTime Utc(int64_t seconds)
{
    return ZKDateTime(ZKTimeUtil::SecondsToTicks(seconds), ZKDateTimeKind::Utc);
}
} // namespace

int64_t ZKSeasonCalendar::MergeMatchSeasonStart(int64_t t)
{
    const int64_t epoch = ZKGameConstants::MergeMatchEpochSec;
    // Season 1 holds the week's seconds after the epoch; the epoch's own
    // second belongs to no season.
    if (t < 1 || t <= epoch)
        return 0;
    // Drops the time elapsed within the season: two durations and 10 seconds after the epoch, the
    // remainder is 10 and the start is the epoch plus two durations.
    return t - (t - epoch) % ZKGameConstants::MergeMatchSeasonDurationSec;
}

int32_t ZKSeasonCalendar::MergeMatchSeasonNumber(int64_t t)
{
    if (MergeMatchSeasonStart(t) == 0)
        return 0;
    // Integer division counts the full seasons passed, so exactly one duration after the epoch is
    // already season 2.
    return static_cast<int32_t>((t - ZKGameConstants::MergeMatchEpochSec) /
                                    ZKGameConstants::MergeMatchSeasonDurationSec +
                                1);
}

int64_t ZKSeasonCalendar::PvpSeasonStart(int64_t t)
{
    if (t < 1)
        return 0;
    return ZKTimeUtil::TicksToSeconds(
        ZKTimeUtil::GetMonthStart(ZKTimeUtil::SecondsToTicks(t), ZKDateTimeKind::Utc).Ticks());
}

int64_t ZKSeasonCalendar::PvpSeasonEnd(int64_t t)
{
    if (t < 1)
        return 0;
    const auto next = ZKTimeUtil::GetNextMonthStart(ZKTimeUtil::SecondsToTicks(t), ZKDateTimeKind::Utc);
    // Past the calendar's last month the season never ends.
    if (!next.ok())
        return ZKTimeUtil::TicksToSeconds(ZKDateTime::MaxTicks);
    // The end is exclusive: it equals the next season's start.
    return ZKTimeUtil::TicksToSeconds(next.value().Ticks());
}

int32_t ZKSeasonCalendar::PvpSeasonNumber(int64_t t)
{
    if (t < ZKGameConstants::PvpEpochSec)
        return 0;
    return ZKTimeUtil::GetMonthsBetween(Utc(t), Utc(ZKGameConstants::PvpEpochSec)) + 1;
}
