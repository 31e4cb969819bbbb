/*
 * Checks the device clock's daily 09:00 reset, its due test, its rounding to whole seconds and its
 * handling of zone offsets. A manual clock is set to a chosen local or UTC moment, and its answers
 * are compared with values worked out by hand. The last test routes the global ZKTimeUtil sources
 * to a fake clock, so that the system clock can be compared with ZKTimeUtil's own helpers, and
 * puts the sources back at the end.
 */
#include "ZKDeviceClock.h"

#include "ZKManualEngineClock.h"
#include "ZKScopedTz.h"
#include "ZKTimeUtil.h"

#include <gtest/gtest.h>

namespace
{
constexpr int64_t Day = 86'400;
constexpr int64_t Sec = ZKDateTime::TicksPerSecond;

// Wall-clock seconds on the same scale as LocalNowSeconds, with no zone applied. The result of
// FromParts is dereferenced unchecked, so the parts must form a valid date.
int64_t LocalSeconds(int y, int mo, int d, int h, int mi, int s)
{
    return ZKDateTime::FromParts(y, mo, d, h, mi, s, 0, ZKDateTimeKind::Local)->Ticks() / Sec;
}
} // namespace

TEST(ZKDeviceClock, NextMorningResetAroundNine)
{
    struct Case
    {
        int hour, minute, second, extraDays;
        int64_t expected;
    };
    // Worked examples: at 08:59:00 with two extra days the wait is 60 seconds plus two whole days.
    // At 10:00 there are 14 hours to midnight and 9 more to the reset, which makes 23, and the -3
    // changes nothing.
    const Case cases[] = {
        {8, 59, 59, 0, 1},           {9, 0, 0, 0, Day}, // the reset moment itself waits for tomorrow's
        {9, 0, 1, 0, Day - 1},       {0, 0, 0, 0, 9 * 3600},    {23, 59, 59, 0, 9 * 3600 + 1},
        {8, 59, 0, 2, 60 + 2 * Day}, {10, 0, 0, -3, 23 * 3600}, // a negative day count adds nothing
    };
    ZKManualDeviceClock clock;
    clock.SetZoneOffsetSeconds(9 * 3600);
    for (const Case& c : cases)
    {
        clock.SetLocal(2026, 12, 31, c.hour, c.minute, c.second);
        SCOPED_TRACE(testing::Message()
                     << c.hour << ":" << c.minute << ":" << c.second << " +" << c.extraDays);
        EXPECT_EQ(clock.SecondsUntilDailyReset(c.extraDays), c.expected);
        EXPECT_EQ(clock.NextDailyResetLocalSeconds(c.extraDays), clock.LocalNowSeconds() + c.expected);
    }
    // Year's end rolls into the new year's first morning.
    clock.SetLocal(2026, 12, 31, 10, 0, 0);
    EXPECT_EQ(clock.NextDailyResetLocalSeconds(), LocalSeconds(2027, 1, 1, 9, 0, 0));
}

TEST(ZKDeviceClock, DueTimesAndTheCalendarEnd)
{
    ZKManualDeviceClock clock;
    clock.SetZoneOffsetSeconds(0);
    clock.SetLocal(2026, 6, 1, 9, 0, 0);
    const int64_t now = clock.LocalNowSeconds();
    // A due time of 0 counts as already passed, and a due time equal to the present second is due
    // too.
    EXPECT_TRUE(clock.IsLocalDue(0));
    EXPECT_TRUE(clock.IsLocalDue(now));
    EXPECT_FALSE(clock.IsLocalDue(now + 1));

    // Past the last morning of 9999 the wait stops at the calendar's last second.
    clock.SetLocal(9999, 12, 31, 10, 0, 0);
    // The division drops the fraction, leaving 23:59:59 of the last day. From 10:00 that is still
    // 50,399 seconds away, so the wait stays positive although no later morning can be
    // represented.
    const int64_t last = ZKDateTime::MaxTicks / Sec;
    EXPECT_EQ(clock.NextDailyResetLocalSeconds(5), last);
    EXPECT_GT(clock.SecondsUntilDailyReset(5), 0);
}

TEST(ZKDeviceClock, UnixAndRealtimeSecondsRoundHalfToEven)
{
    ZKManualDeviceClock clock;
    const struct
    {
        // Ties go to the even second: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -1.5 gives -2. A
        // single tick past 2.5 is no longer a tie and gives 3.
        int64_t ticksAfter1970, unix;
    } cases[] = {{Sec / 2, 0}, {3 * Sec / 2, 2}, {5 * Sec / 2, 2}, {5 * Sec / 2 + 1, 3}, {-3 * Sec / 2, -2}};
    for (const auto& c : cases)
    {
        clock.SetUtcTicks(ZKTimeUtil::GetEpochTicks() + c.ticksAfter1970);
        EXPECT_EQ(clock.UnixNow(), c.unix) << c.ticksAfter1970;
    }
    clock.SetUnixSeconds(1'767'139'200);
    clock.AdvanceSeconds(30);
    EXPECT_EQ(clock.UnixNow(), 1'767'139'230);
    clock.SetRealtime(2.5);
    EXPECT_EQ(clock.RealtimeSeconds(), 2);
    clock.SetRealtime(3.5);
    EXPECT_EQ(clock.RealtimeSeconds(), 4);
}

// Daylight-saving days are counted on the wall clock: the morning reset is
// always 09:00 local, whatever the real length of the night.
TEST(ZKDeviceClock, DaylightSavingDaysUseWallClockSeconds)
{
    ZKScopedTz tz("EST5EDT,M3.2.0,M11.1.0");
    ZKManualDeviceClock clock;
    // Without a fixed offset the clock follows the rules of the zone set above, so the offset can
    // differ between two instants.
    clock.SetZoneOffsetSeconds(std::nullopt);

    // 2026-03-08: clocks jump from 02:00 to 03:00.
    clock.SetLocal(2026, 3, 8, 1, 0, 0);
    EXPECT_EQ(clock.LocalNowSeconds(), LocalSeconds(2026, 3, 8, 1, 0, 0));
    // From 01:00 to 09:00 the wall clock shows 8 hours, although only 7 really pass because of the
    // skipped hour.
    EXPECT_EQ(clock.SecondsUntilDailyReset(), 8 * 3600);
    const int64_t due = clock.NextDailyResetLocalSeconds();
    clock.AdvanceSeconds(7 * 3600 - 1); // 08:59:59 daylight time, 7 real hours on
    EXPECT_FALSE(clock.IsLocalDue(due));
    clock.AdvanceSeconds(1);
    EXPECT_EQ(clock.LocalNowSeconds(), LocalSeconds(2026, 3, 8, 9, 0, 0));
    EXPECT_TRUE(clock.IsLocalDue(due));

    // The offset at another instant is that instant's: daylight time in
    // summer, standard time now.
    const ZKSystemDeviceClock system;
    const int64_t summer = clock.UtcNowTicks() + 120 * Day * Sec;
    EXPECT_EQ(clock.ZoneOffsetSecondsAt(summer), -4 * 3600);
    EXPECT_EQ(system.ZoneOffsetSecondsAt(summer), -4 * 3600);
    // The clock now stands at 09:00, after the jump, so the present offset is already the daylight
    // one.
    EXPECT_EQ(system.ZoneOffsetSecondsAt(clock.UtcNowTicks()), -4 * 3600);
    clock.SetLocal(2026, 12, 1, 12, 0, 0);
    EXPECT_EQ(clock.ZoneOffsetSecondsAt(clock.UtcNowTicks()), -5 * 3600);
    EXPECT_EQ(clock.ZoneOffsetSecondsAt(summer), -4 * 3600);

    // 2026-11-01: 02:00 falls back to 01:00.
    clock.SetLocal(2026, 11, 1, 0, 30, 0);
    // The wall clock counts 8.5 hours from 00:30 to 09:00; the repeated hour makes the real wait
    // 9.5 and is not included.
    EXPECT_EQ(clock.SecondsUntilDailyReset(), 8 * 3600 + 1800);
}

// The game's clock reads ZKTimeUtil and gives the same answers as its own
// wait-until helper.
TEST(ZKDeviceClock, SystemClockFollowsTimeUtil)
{
    ZKManualDeviceClock fake;
    fake.SetZoneOffsetSeconds(9 * 3600);
    ZKManualEngineClock engine;
    ZKTimeUtil::SetUtcNowSource([&fake] { return fake.UtcNowTicks(); });
    // This offset must equal the fake clock's 9 hours, or the two would derive different local
    // times from the same UTC ticks.
    ZKTimeUtil::SetZoneOffsetSource([](int64_t) { return int64_t{9 * 3600}; });
    ZKTimeUtil::SetEngineClock(&engine);
    engine.SetRealtime(12.5);

    const ZKSystemDeviceClock system;
    for (int hour : {0, 8, 9, 10, 23})
    {
        fake.SetLocal(2027, 2, 28, hour, 59, 59);
        EXPECT_EQ(system.UtcNowTicks(), fake.UtcNowTicks());
        EXPECT_EQ(system.LocalNowSeconds(), ZKTimeUtil::GetLocalNowSeconds());
        EXPECT_EQ(system.UnixNow(), ZKTimeUtil::GetUnixTimeSeconds());
        EXPECT_EQ(system.SecondsUntilDailyReset(1), ZKTimeUtil::GetSecondsUntilLocalTime(9, 0, 0, 1)) << hour;
    }
    EXPECT_EQ(system.RealtimeSeconds(), ZKTimeUtil::GetRealtimeSecondsLong());

    // The sources are global and refer to the local fake and engine, so they have to be cleared
    // before those go out of scope.
    ZKTimeUtil::SetUtcNowSource({});
    ZKTimeUtil::SetZoneOffsetSource({});
    ZKTimeUtil::SetEngineClock(nullptr);
}
