/*
 * Converts between tick counts and calendar fields. Two compile-time helpers map a date to its day
 * number and back, and the date getters feed them the ticks divided by the length of a day. Inside
 * the helpers a year starts in March, which puts the leap day last and keeps the month arithmetic
 * regular.
 */
#include "ZKDateTime.h"

namespace
{
struct Civil
{
    int64_t year;
    int month;
    int day;
};

// Days from 0001-01-01 to the date, and back (the usual era-based method).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // January and February belong to the March-based year before.
    y -= m <= 2;
    // The calendar repeats every 400 years, or 146097 days. The shift by 399 makes the division
    // round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months count from March as 0, and (153 * month + 2) / 5 is the number of days before one: 31
    // for April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306; // 0000-03-01 is day 0 of the era count
}

constexpr Civil CivilFromDays(int64_t days)
{
    days += 306;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460, the leap day closing the first
    // four years, gives 1459 / 365 = 3; undivided by this correction it would fall into year 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

static_assert(DaysFromCivil(1, 1, 1) == 0);
static_assert(DaysFromCivil(1970, 1, 1) == 719162);

constexpr bool IsLeap(int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int DaysInMonth(int64_t y, int m)
{
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
} // namespace

std::optional<ZKDateTime> ZKDateTime::FromParts(int year, int month, int day, int hour, int minute,
                                                int second, int millisecond, ZKDateTimeKind kind)
{
    // The month is tested before DaysInMonth, which uses it as an array index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
                          minute * TicksPerMinute + second * TicksPerSecond +
                          millisecond * TicksPerMillisecond;
    return ZKDateTime(ticks, kind);
}

int ZKDateTime::Year() const
{
    return static_cast<int>(CivilFromDays(m_ticks / TicksPerDay).year);
}

int ZKDateTime::Month() const
{
    return CivilFromDays(m_ticks / TicksPerDay).month;
}

int ZKDateTime::Day() const
{
    return CivilFromDays(m_ticks / TicksPerDay).day;
}

int ZKDateTime::DayOfYear() const
{
    const int64_t days = m_ticks / TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

std::optional<ZKDateTime> ZKDateTime::AddTicks(int64_t ticks) const
{
    // Both operands lie in [0, MaxTicks] or the addend is bounded by the test
    // before the sum is formed, so nothing overflows.
    if (ticks > MaxTicks - m_ticks || ticks < -m_ticks)
        return std::nullopt;
    return ZKDateTime(m_ticks + ticks, m_kind);
}

std::optional<ZKDateTime> ZKDateTime::AddMonths(int months) const
{
    const Civil c = CivilFromDays(m_ticks / TicksPerDay);
    // Months are counted from year 0, so January of year 1 is 12 and anything lower is out of
    // range. 2024-01-31 plus one month gives 24289, which is year 2024, month 2, and the day is
    // clipped to 29.
    const int64_t index = c.year * 12 + (c.month - 1) + months;
    const int64_t year = index / 12;
    const int month = static_cast<int>(index % 12) + 1;
    if (index < 12 || year > 9999)
        return std::nullopt;
    const int day = c.day < DaysInMonth(year, month) ? c.day : DaysInMonth(year, month);
    // The remainder carries the time of day over unchanged.
    return ZKDateTime(DaysFromCivil(year, month, day) * TicksPerDay + m_ticks % TicksPerDay, m_kind);
}
