/*
 * Checks tick arithmetic, calendar steps, rounding and local-time waits against fixed instants.
 * ZKTimeUtil reads time through replaceable static sources, so the fixture installs its own clock,
 * zone and engine clock before each test and takes them out afterwards. Tests that need "now" set
 * utcTicks, directly or through SetLocalNow, and then call the helper. Plain TEST cases pass every
 * value in and need no fixture.
 */
#include "ZKTimeUtil.h"
#include "ZKManualEngineClock.h"
#include "ZKScopedTz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

namespace
{
constexpr int64_t Hour = ZKDateTime::TicksPerHour;
constexpr int64_t Sec = ZKDateTime::TicksPerSecond;

// Turns calendar parts into ticks. Parts that form no valid date record a test failure and give 0,
// so a mistyped table row shows up.
int64_t At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    auto t = ZKDateTime::FromParts(y, mo, d, h, mi, s, ms, ZKDateTimeKind::Local);
    EXPECT_TRUE(t.has_value());
    return t ? t->Ticks() : 0;
}

// The wall clock, the zone (a fixed UTC+9, no daylight saving) and the engine
// clock are pinned for every test and restored afterwards.
class ZKTimeUtilTest : public ::testing::Test
{
protected:
    static constexpr int64_t ZoneSeconds = 9 * 3600;

    void SetUp() override
    {
        // The source reads utcTicks at each call, so a test moves time just by assigning the
        // member.
        ZKTimeUtil::SetUtcNowSource([this] { return utcTicks; });
        ZKTimeUtil::SetZoneOffsetSource([](int64_t) { return ZoneSeconds; });
        ZKTimeUtil::SetEngineClock(&engineClock);
    }
    // The sources are static, and two of them refer to this fixture, so they must be removed
    // before it is destroyed. The text lookup is dropped as well, since a test may have installed
    // one that refers to its own locals.
    void TearDown() override
    {
        ZKTimeUtil::SetUtcNowSource({});
        ZKTimeUtil::SetZoneOffsetSource({});
        ZKTimeUtil::SetEngineClock(nullptr);
        ZKTimeUtil::SetTextLookup({});
    }

    // Local time is nine hours ahead, so 01:30 on March 5 is stored as 16:30 UTC on March 4.
    void SetLocalNow(int64_t localTicks) { utcTicks = localTicks - ZoneSeconds * Sec; }

    int64_t utcTicks = 0;
    ZKManualEngineClock engineClock;
};
} // namespace

TEST(ZKTimeUtil, UnitConversionsTruncateTowardZero)
{
    static_assert(ZKTimeUtil::SecondsToTicks(3) == 30'000'000);
    EXPECT_EQ(ZKTimeUtil::TicksToSeconds(19'999'999), 1);
    // Rounding down would give -2 here; truncation toward zero gives -1.
    EXPECT_EQ(ZKTimeUtil::TicksToSeconds(-19'999'999), -1);
    EXPECT_EQ(ZKTimeUtil::MillisecondsToSeconds(-1999), -1);
    EXPECT_EQ(ZKTimeUtil::SecondsToMilliseconds(-2), -2000);
    EXPECT_EQ(ZKTimeUtil::SecondsToMinutes(-61), -1);
    EXPECT_EQ(ZKTimeUtil::SecondsToDays(86399), 0);
    EXPECT_EQ(ZKTimeUtil::SecondsToDays(-86401), -1);
    // 172800 + 3600 + 60 seconds.
    EXPECT_EQ(ZKTimeUtil::DaysToSeconds(2) + ZKTimeUtil::HoursToSeconds(1) + ZKTimeUtil::MinutesToSeconds(1),
              176460);
    EXPECT_EQ(ZKTimeUtil::GetEpochTicks(), 621355968000000000);
    EXPECT_EQ(ZKDateTime::FromParts(1970, 1, 1, 0, 0, 0, 0, ZKDateTimeKind::Utc)->Ticks(),
              ZKTimeUtil::GetEpochTicks());
}

TEST(ZKTimeUtil, DateTimeFieldsAndRange)
{
    const ZKDateTime t(At(2024, 2, 29, 23, 59, 58, 999), ZKDateTimeKind::Local);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 999);
    EXPECT_EQ(t.DayOfWeek(), 4); // a Thursday
    // 31 days of January plus 29 of February.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_FALSE(ZKDateTime::FromParts(2023, 2, 29, 0, 0, 0, 0, ZKDateTimeKind::Utc));
    EXPECT_FALSE(ZKDateTime::FromParts(0, 1, 1, 0, 0, 0, 0, ZKDateTimeKind::Utc));
    // One millisecond is 10,000 ticks, so the last whole millisecond lies 9,999 ticks before the
    // last tick.
    EXPECT_EQ(ZKDateTime::FromParts(9999, 12, 31, 23, 59, 59, 999, ZKDateTimeKind::Utc)->Ticks(),
              ZKDateTime::MaxTicks - 9999);
    // Stepping past either end of the range gives no value instead of wrapping.
    EXPECT_FALSE(ZKDateTime(ZKDateTime::MaxTicks, ZKDateTimeKind::Utc).AddTicks(1));
    EXPECT_FALSE(ZKDateTime(5, ZKDateTimeKind::Utc).AddTicks(-6));
    // February has no 31st, so the day is pulled back to the month's last one, the 29th in a leap
    // year.
    EXPECT_EQ(ZKDateTime(At(2024, 1, 31), ZKDateTimeKind::Local).AddMonths(1)->Ticks(), At(2024, 2, 29));
}

TEST_F(ZKTimeUtilTest, UnixTimeRoundsHalvesToEven)
{
    struct Case
    {
        int64_t ticksAfterEpoch;
        int64_t seconds;
        int64_t milliseconds;
    };
    // 25,000,000 ticks are exactly 2.5 s and go to the even 2, while 3.5 s goes to 4. One tick
    // more than 2.5 s is no longer a half and gives 3. Milliseconds are rounded from the ticks on
    // their own: 25,000 ticks are 2.5 ms and give 2.
    const Case cases[] = {
        {25'000'000, 2, 2500}, {35'000'000, 4, 3500},    {24'999'999, 2, 2500},
        {25'000'001, 3, 2500}, {-25'000'000, -2, -2500}, {-35'000'000, -4, -3500},
        {25'000, 0, 2},        {35'000, 0, 4},           {0, 0, 0},
    };
    for (const Case& c : cases)
    {
        utcTicks = ZKTimeUtil::GetEpochTicks() + c.ticksAfterEpoch;
        EXPECT_EQ(ZKTimeUtil::GetUnixTimeSeconds(), c.seconds) << c.ticksAfterEpoch;
        EXPECT_EQ(ZKTimeUtil::GetUnixTimeMilliseconds(), c.milliseconds) << c.ticksAfterEpoch;
    }
}

TEST_F(ZKTimeUtilTest, RealtimeRoundsHalvesToEven)
{
    const std::pair<double, int64_t> cases[] = {{2.5, 2}, {3.5, 4}, {2.4, 2},
                                                {2.6, 3}, {0.5, 0}, {149.5, 150}};
    for (const auto& [realtime, seconds] : cases)
    {
        engineClock.SetRealtime(realtime);
        EXPECT_EQ(ZKTimeUtil::GetRealtimeSecondsLong(), seconds) << realtime;
    }
    engineClock.SetRealtime(179.5);
    // 179.5 s counts as 180 s and so as 3 minutes; cutting it to 179 would give 2.
    EXPECT_EQ(ZKTimeUtil::GetRealtimeMinutes(), 3);
    EXPECT_EQ(ZKTimeUtil::RoundHalfToEven(-2.5), -2);
    EXPECT_EQ(ZKTimeUtil::RoundHalfToEven(-3.5), -4);
}

TEST_F(ZKTimeUtilTest, NowReadsTheInjectedClocks)
{
    // The 600 ms must be dropped, not rounded, for the second counts below to match.
    SetLocalNow(At(2024, 3, 5, 1, 30, 0, 600));
    EXPECT_EQ(ZKTimeUtil::GetLocalNowSeconds(), At(2024, 3, 5, 1, 30) / Sec);
    EXPECT_EQ(ZKTimeUtil::GetUtcNowSeconds(), At(2024, 3, 4, 16, 30) / Sec);
    EXPECT_EQ(ZKTimeUtil::GetLocalNow().Kind(), ZKDateTimeKind::Local);

    engineClock.SetTimeScale(0.5f);
    engineClock.Step(0.25f);
    // Set after the step, so it changes the scale that is read back but not the frame already
    // taken: 0.25 s at scale 0.5 stays 0.125 s.
    ZKTimeUtil::SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTime(), 0.125f);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetDeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetUnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetRealtimeSinceStartup(), 0.25f);
    EXPECT_FLOAT_EQ(ZKTimeUtil::GetTimeScale(), 2.0f);
    EXPECT_EQ(ZKTimeUtil::GetFrameCount(), 1);
}

TEST_F(ZKTimeUtilTest, SystemZoneFollowsThePinnedTz)
{
    const int64_t winter = ZKDateTime::FromParts(2024, 1, 15, 12, 0, 0, 0, ZKDateTimeKind::Utc)->Ticks();
    const int64_t summer = ZKDateTime::FromParts(2024, 7, 15, 12, 0, 0, 0, ZKDateTimeKind::Utc)->Ticks();
    {
        // POSIX zone text counts hours west of UTC as positive, so 5 means UTC-5. The rest sets
        // daylight saving from March to November, which moves the July instant to UTC-4.
        ZKScopedTz tz("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(ZKTimeUtil::SystemZoneOffsetSeconds(winter), -5 * 3600);
        EXPECT_EQ(ZKTimeUtil::SystemZoneOffsetSeconds(summer), -4 * 3600);
        // Removes the fixture's fixed UTC+9, so local time now follows the process zone.
        ZKTimeUtil::SetZoneOffsetSource({});
        utcTicks = summer;
        EXPECT_EQ(ZKTimeUtil::GetLocalNowSeconds(), (summer - 4 * Hour) / Sec);
    }
    {
        // The minus sign means east of UTC, hence +9 hours.
        ZKScopedTz tz("KST-9");
        EXPECT_EQ(ZKTimeUtil::SystemZoneOffsetSeconds(winter), 9 * 3600);
    }
}

TEST(ZKTimeUtil, MonthStart)
{
    struct Case
    {
        const char* what;
        int64_t ticks;
        int64_t expected;
    };
    // The time of day is removed down to milliseconds only, so 3 extra ticks survive into the
    // result. Zero and negative ticks come back unchanged.
    const Case cases[] = {
        {"mid-month", At(2024, 3, 15, 13, 45, 10, 250), At(2024, 3, 1)},
        {"already the start", At(2024, 3, 1), At(2024, 3, 1)},
        {"ticks 0", 0, 0},
        {"negative ticks", -5, -5},
        {"ticks below a millisecond stay", At(2024, 3, 15, 13, 45, 10, 250) + 3, At(2024, 3, 1) + 3},
        {"last day of a leap February", At(2024, 2, 29, 23, 59, 59, 999), At(2024, 2, 1)},
        // The day step would leave the calendar: the value before it is returned.
        {"first month of the calendar", At(1, 1, 15, 10, 0), At(1, 1, 15)},
    };
    for (const Case& c : cases)
    {
        const ZKDateTime start = ZKTimeUtil::GetMonthStart(c.ticks, ZKDateTimeKind::Local);
        EXPECT_EQ(start.Ticks(), c.expected) << c.what;
        EXPECT_EQ(start.Kind(), ZKDateTimeKind::Local) << c.what;
    }
    EXPECT_EQ(ZKTimeUtil::GetNextMonthStart(At(2024, 1, 31, 12), ZKDateTimeKind::Utc)->Ticks(),
              At(2024, 2, 1));
    EXPECT_EQ(ZKTimeUtil::GetNextMonthStart(At(2024, 12, 5), ZKDateTimeKind::Utc)->Ticks(), At(2025, 1, 1));
    // The next month would begin in year 10000, beyond the calendar, so the result is an error.
    EXPECT_FALSE(ZKTimeUtil::GetNextMonthStart(At(9999, 12, 15), ZKDateTimeKind::Utc).ok());
}

TEST(ZKTimeUtil, MonthsBetweenIgnoresTheDay)
{
    auto d = [](int y, int m, int day) { return ZKDateTime(At(y, m, day), ZKDateTimeKind::Local); };
    // One year less eleven months gives 1, although the dates are almost two months apart. The
    // sign follows the argument order: first minus second.
    EXPECT_EQ(ZKTimeUtil::GetMonthsBetween(d(2024, 1, 31), d(2023, 12, 1)), 1);
    EXPECT_EQ(ZKTimeUtil::GetMonthsBetween(d(2023, 12, 1), d(2024, 1, 31)), -1);
    EXPECT_EQ(ZKTimeUtil::GetMonthsBetween(d(2024, 3, 1), d(2024, 3, 31)), 0);
    EXPECT_EQ(ZKTimeUtil::GetMonthsBetween(d(2025, 3, 1), d(2024, 3, 31)), 12);
}

TEST_F(ZKTimeUtilTest, MillisecondsUntilLocalTime)
{
    struct Case
    {
        int64_t localNow;
        int h, m, s, extraDays;
        int64_t expected;
    };
    const int64_t day = 86'400'000;
    // A target that is not later than now moves to tomorrow, and extra days are added after that.
    // In the last row 09:30:15 has passed at 10:00:00, so the wait is 23 h 30 min 15 s, or
    // 84,615,000 ms, plus one day.
    const Case cases[] = {
        {At(2024, 5, 1, 9, 0, 0), 9, 0, 0, 0, day}, // this very second: tomorrow
        {At(2024, 5, 1, 8, 59, 59), 9, 0, 0, 0, 1000},
        {At(2024, 5, 1, 8, 59, 59), 9, 0, 0, 2, 2 * day + 1000},
        {At(2024, 5, 1, 8, 59, 59, 700), 9, 0, 0, 0, 1000}, // now counts in whole seconds
        {At(2024, 5, 1, 9, 0, 0), 8, 0, 0, 0, 23 * 3'600'000},
        {At(2024, 5, 1, 8, 59, 59), 9, 0, 0, -3, 1000},  // negative extra days are ignored
        {At(2024, 5, 31, 23, 59, 59), 0, 0, 0, 0, 1000}, // across midnight and the month end
        {At(2024, 5, 1, 10, 0, 0), 9, 30, 15, 1, day + 84'615'000},
    };
    for (const Case& c : cases)
    {
        SetLocalNow(c.localNow);
        EXPECT_EQ(ZKTimeUtil::GetMillisecondsUntilLocalTime(c.h, c.m, c.s, c.extraDays), c.expected)
            << c.h << ":" << c.m << ":" << c.s << " +" << c.extraDays;
        EXPECT_EQ(ZKTimeUtil::GetSecondsUntilLocalTime(c.h, c.m, c.s, c.extraDays), c.expected / 1000);
    }
    // Out-of-range arguments saturate at the calendar's end instead of overflowing.
    SetLocalNow(At(2024, 5, 1));
    // Only the sign is checked; an overflow could turn the wait negative.
    EXPECT_GT(ZKTimeUtil::GetMillisecondsUntilLocalTime(INT32_MAX, 0, 0, INT32_MAX), 0);
}

TEST_F(ZKTimeUtilTest, NightHoursIncludeBothEnds)
{
    struct Case
    {
        int64_t localNow;
        int64_t delayMs;
        bool outside;
    };
    // Night runs from 00:00:00 through 07:00:00, and the delay is added before the hour is judged.
    // From 06:00, 3,600,000 ms lands on 07:00:00 and is still night, while 3,601,000 ms is
    // outside. From 23:00, two hours reach 01:00 of the next day, which is night again.
    const Case cases[] = {
        {At(2024, 5, 1, 7, 0, 0), 0, false},
        {At(2024, 5, 1, 7, 0, 1), 0, true},
        {At(2024, 5, 1, 0, 0, 0), 0, false},
        {At(2024, 5, 1, 6, 59, 59), 0, false},
        {At(2024, 5, 1, 12, 0, 0), 0, true},
        {At(2024, 5, 1, 23, 59, 59), 0, true},
        {At(2024, 5, 1, 6, 0, 0), 3'600'000, false},
        {At(2024, 5, 1, 6, 0, 0), 3'601'000, true},
        {At(2024, 5, 1, 23, 0, 0), 2 * 3'600'000, false},
        // A delay's milliseconds stay in the day's start, so 07:00:00.5 is still night.
        {At(2024, 5, 1, 7, 0, 0), 500, false},
    };
    for (const Case& c : cases)
    {
        SetLocalNow(c.localNow);
        EXPECT_EQ(ZKTimeUtil::IsOutsideNightHours(c.delayMs), c.outside)
            << ZKDateTime(c.localNow, ZKDateTimeKind::Local).Hour() << "h + " << c.delayMs << " ms";
    }
}

TEST_F(ZKTimeUtilTest, LocalDateTextUsesTheInjectedLookup)
{
    // 20:00 UTC is already the next day at UTC+9.
    utcTicks = ZKDateTime::FromParts(2024, 3, 4, 20, 0, 0, 0, ZKDateTimeKind::Utc)->Ticks();
    // With no lookup installed the three words are empty, which leaves the unpadded numbers and
    // the spaces between them.
    EXPECT_EQ(ZKTimeUtil::FormatLocalDate(), "2024 3 5");
    const std::map<uint32_t, std::string> words = {{634882, "년"}, {635138, "월"}, {635394, "일"}};
    // Holds a reference to the local map, so the lookup may be called only while this test body
    // runs.
    ZKTimeUtil::SetTextLookup(
        [&words](uint32_t id)
        {
            auto it = words.find(id);
            return it == words.end() ? std::string() : it->second;
        });
    EXPECT_EQ(ZKTimeUtil::FormatLocalDate(), "2024년 3월 5일");
}

TEST(ZKTimeUtil, LocalDateTimeTextInTheProcessLocale)
{
    // Tests run in the "C" locale.
    EXPECT_EQ(ZKTimeUtil::FormatLocalDateTime(At(2024, 3, 15, 13, 45, 10) / Sec), "Fri Mar 15 13:45:10 2024");
}
