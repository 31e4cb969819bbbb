/*
 * Answers time questions from replaceable sources kept in one record: an engine clock for game
 * time, and functions for UTC, the zone offset and label texts. Without installed functions, UTC
 * and the offset come from the system. Local time is UTC plus the offset, and the countdown and
 * night-hour helpers build on it in ticks. Sources are looked up at each call, so a replacement
 * takes effect at once.
 */
#include "ZKTimeUtil.h"

#include "ZKManualEngineClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace
{
// Sums of ticks and scaled offsets that must not overflow before they are held in range.
__extension__ typedef __int128 Int128;

// The engine pointer starts out aimed at this record's own manual clock, so a copy would still
// point into the original; S() hands out a reference.
struct Sources
{
    ZKManualEngineClock manual;
    ZKIEngineClock* engine = &manual;
    ZKTimeUtil::UtcNowSource utcNow;
    ZKTimeUtil::ZoneOffsetSource zone;
    ZKTimeUtil::TextLookup text;
};

Sources& S()
{
    static Sources sources;
    return sources;
}

int64_t SystemUtcNowTicks()
{
    using namespace std::chrono;
    // The one place that reads the machine's clock.
    const auto since1970 = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // One microsecond is 10 ticks; the epoch's ticks move the count from 1970 to the calendar's
    // start.
    return ZKTimeUtil::GetEpochTicks() + since1970 * 10;
}

// Ticks moved by a signed amount, held inside the calendar.
int64_t Saturate(Int128 ticks)
{
    if (ticks < 0)
        return 0;
    if (ticks > ZKDateTime::MaxTicks)
        return ZKDateTime::MaxTicks;
    return static_cast<int64_t>(ticks);
}

// A tick quotient rounded to the nearest integer, halves to even.
int64_t DivideHalfToEven(int64_t value, int64_t divisor)
{
    // Division truncates toward zero, so the correction steps away from zero: 25 / 10 stays 2, 35
    // / 10 becomes 4 and -26 / 10 becomes -3.
    int64_t q = value / divisor;
    const int64_t r = value % divisor;
    const int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > divisor || (twice == divisor && q % 2 != 0))
        q += value < 0 ? -1 : 1;
    return q;
}
} // namespace

void ZKTimeUtil::SetEngineClock(ZKIEngineClock* clock)
{
    // Null goes back to the manual clock, so the pointer is never null. The clock is not owned and
    // must live as long as it is installed.
    S().engine = clock != nullptr ? clock : &S().manual;
}

ZKManualEngineClock& ZKTimeUtil::GetManualEngineClock()
{
    return S().manual;
}

void ZKTimeUtil::SetUtcNowSource(UtcNowSource source)
{
    S().utcNow = std::move(source);
}

void ZKTimeUtil::SetZoneOffsetSource(ZoneOffsetSource source)
{
    S().zone = std::move(source);
}

void ZKTimeUtil::SetTextLookup(TextLookup lookup)
{
    S().text = std::move(lookup);
}

int64_t ZKTimeUtil::SystemZoneOffsetSeconds(int64_t utcTicks)
{
    const std::time_t t = static_cast<std::time_t>((utcTicks - GetEpochTicks()) / ZKDateTime::TicksPerSecond);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr)
        return 0;
    // Seconds east of UTC at that very moment, daylight saving included; a failed conversion above
    // counts as UTC.
    return local.tm_gmtoff;
}

float ZKTimeUtil::GetTime()
{
    return static_cast<float>(S().engine->GetTime());
}

float ZKTimeUtil::GetRealtimeSinceStartup()
{
    return static_cast<float>(S().engine->GetRealtimeSinceStartup());
}

float ZKTimeUtil::GetDeltaTime()
{
    return S().engine->GetDeltaTime();
}

float ZKTimeUtil::GetSmoothDeltaTime()
{
    return S().engine->GetSmoothDeltaTime();
}

float ZKTimeUtil::GetUnscaledDeltaTime()
{
    return S().engine->GetUnscaledDeltaTime();
}

float ZKTimeUtil::GetTimeScale()
{
    return S().engine->GetTimeScale();
}

void ZKTimeUtil::SetTimeScale(float scale)
{
    S().engine->SetTimeScale(scale);
}

int32_t ZKTimeUtil::GetFrameCount()
{
    return S().engine->GetFrameCount();
}

ZKDateTime ZKTimeUtil::GetUtcNow()
{
    // An installed source must return calendar ticks, not a count from 1970, as its value is used
    // unchanged.
    return ZKDateTime(S().utcNow ? S().utcNow() : SystemUtcNowTicks(), ZKDateTimeKind::Utc);
}

ZKDateTime ZKTimeUtil::GetLocalNow()
{
    const int64_t utc = GetUtcNow().Ticks();
    // The offset is asked for the UTC moment itself, so it may differ before and after a daylight
    // saving change.
    const int64_t offset = S().zone ? S().zone(utc) : SystemZoneOffsetSeconds(utc);
    return ZKDateTime(Saturate(Int128{utc} + Int128{offset} * ZKDateTime::TicksPerSecond),
                      ZKDateTimeKind::Local);
}

int64_t ZKTimeUtil::GetUtcNowSeconds()
{
    return TicksToSeconds(GetUtcNow().Ticks());
}

int64_t ZKTimeUtil::GetLocalNowSeconds()
{
    return TicksToSeconds(GetLocalNow().Ticks());
}

int64_t ZKTimeUtil::GetUnixTimeSeconds()
{
    // Rounded, not truncated: 1.5 s and 2.5 s past the epoch both give 2.
    return DivideHalfToEven(GetUtcNow().Ticks() - GetEpochTicks(), ZKDateTime::TicksPerSecond);
}

int64_t ZKTimeUtil::GetUnixTimeMilliseconds()
{
    return DivideHalfToEven(GetUtcNow().Ticks() - GetEpochTicks(), ZKDateTime::TicksPerMillisecond);
}

int64_t ZKTimeUtil::GetRealtimeSecondsLong()
{
    return RoundHalfToEven(static_cast<double>(GetRealtimeSinceStartup()));
}

int64_t ZKTimeUtil::RoundHalfToEven(double value)
{
    // floor keeps the rest non-negative for negative values too: -2.5 gives below -3 and rest 0.5,
    // and as -3 is odd the result is -2.
    const double below = std::floor(value);
    const double rest = value - below;
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    return static_cast<int64_t>(rounded);
}

ZKDateTime ZKTimeUtil::GetMonthStart(int64_t ticks, ZKDateTimeKind kind)
{
    const ZKDateTime start(ticks, kind);
    if (ticks <= 0 || !start.IsValid())
        return start;
    // Ticks below a millisecond stay, as the steps below remove whole units only.
    ZKDateTime t = start;
    // The amounts are all read from the starting moment. Taking off Day() days lands on the last
    // day of the month before, so the last step adds one day: 15 March goes to the end of
    // February, then to 1 March.
    const int64_t steps[] = {
        -int64_t{t.Millisecond()} * ZKDateTime::TicksPerMillisecond,
        -int64_t{t.Second()} * ZKDateTime::TicksPerSecond,
        -int64_t{t.Minute()} * ZKDateTime::TicksPerMinute,
        -int64_t{t.Hour()} * ZKDateTime::TicksPerHour,
        -int64_t{t.Day()} * ZKDateTime::TicksPerDay,
        ZKDateTime::TicksPerDay,
    };
    for (int64_t step : steps)
    {
        // If AddTicks yields no date, the walk stops and the value reached by the earlier steps is
        // returned.
        const auto next = t.AddTicks(step);
        if (!next)
            return t;
        t = *next;
    }
    return t;
}

engine::Result<ZKDateTime> ZKTimeUtil::GetNextMonthStart(int64_t ticks, ZKDateTimeKind kind)
{
    // The step starts from day 1, which exists in every month, so 31 January leads to 1 February.
    const auto next = GetMonthStart(ticks, kind).AddMonths(1);
    if (!next)
        return engine::MakeError("the month after is beyond the calendar");
    return *next;
}

int32_t ZKTimeUtil::GetMonthsBetween(const ZKDateTime& a, const ZKDateTime& b)
{
    // Days are ignored: 1 March against 28 February of the same year gives 1. The result is
    // negative when a lies in an earlier month than b.
    return (a.Year() - b.Year()) * 12 + a.Month() - b.Month();
}

int64_t ZKTimeUtil::GetMillisecondsUntilLocalTime(int32_t hour, int32_t minute, int32_t second,
                                                  int32_t extraDays)
{
    // Going through seconds drops the fraction of the current second, so now and target line up on
    // whole seconds.
    const ZKDateTime now(SecondsToTicks(GetLocalNowSeconds()), ZKDateTimeKind::Local);
    // Each term may be negative: at 10:30:00, a target of 09:00:00 gives -90 minutes.
    const Int128 diff = Int128{hour - int64_t{now.Hour()}} * ZKDateTime::TicksPerHour +
                        Int128{minute - int64_t{now.Minute()}} * ZKDateTime::TicksPerMinute +
                        Int128{second - int64_t{now.Second()}} * ZKDateTime::TicksPerSecond;
    int64_t target = Saturate(now.Ticks() + diff);
    // A target equal to now counts as passed, so asking for the current second waits a full day.
    // In the example above the target moves to tomorrow, 22.5 hours or 81000000 ms away.
    if (TicksToSeconds(now.Ticks()) >= TicksToSeconds(target))
        target = Saturate(Int128{target} + ZKDateTime::TicksPerDay);
    // Extra days come on top of that move; zero or a negative number adds nothing.
    if (extraDays > 0)
        target = Saturate(Int128{target} + Int128{extraDays} * ZKDateTime::TicksPerDay);
    return target / ZKDateTime::TicksPerMillisecond - now.Ticks() / ZKDateTime::TicksPerMillisecond;
}

bool ZKTimeUtil::IsOutsideNightHours(int64_t delayMilliseconds)
{
    const int64_t now = SecondsToTicks(GetLocalNowSeconds());
    const ZKDateTime t(Saturate(now + Int128{delayMilliseconds} * ZKDateTime::TicksPerMillisecond),
                       ZKDateTimeKind::Local);
    // The day's start keeps the moment's milliseconds.
    const int64_t start = t.Ticks() - int64_t{t.Hour()} * ZKDateTime::TicksPerHour -
                          int64_t{t.Minute()} * ZKDateTime::TicksPerMinute -
                          int64_t{t.Second()} * ZKDateTime::TicksPerSecond;
    // Both ends belong to the night. As start keeps the part below a second, all of 07:00:00 is
    // still night and 07:00:01 is outside.
    const int64_t end = start + 7 * ZKDateTime::TicksPerHour;
    return !(start <= t.Ticks() && t.Ticks() <= end);
}

std::string ZKTimeUtil::FormatLocalDateTime(int64_t localSeconds)
{
    // The seconds count from tick 0 of the calendar, not from 1970; values beyond its range are
    // clamped.
    const ZKDateTime t(Saturate(Int128{localSeconds} * ZKDateTime::TicksPerSecond), ZKDateTimeKind::Local);
    std::tm fields{};
    // std::tm counts years from 1900, and months and days of the year from 0.
    fields.tm_year = t.Year() - 1900;
    fields.tm_mon = t.Month() - 1;
    fields.tm_mday = t.Day();
    fields.tm_hour = t.Hour();
    fields.tm_min = t.Minute();
    fields.tm_sec = t.Second();
    fields.tm_wday = t.DayOfWeek();
    fields.tm_yday = t.DayOfYear() - 1;
    fields.tm_isdst = -1;
    char buffer[128];
    // The locale's own date-and-time form, as the process's locale sets it.
    const size_t n = std::strftime(buffer, sizeof buffer, "%c", &fields);
    // strftime returns 0 when the text does not fit, which gives an empty string.
    return std::string(buffer, n);
}

std::string ZKTimeUtil::FormatLocalDate()
{
    const ZKDateTime today = GetLocalNow();
    // Without a lookup the labels are empty, so year 2024, month 3, day 5 reads "2024 3 5".
    const auto text = [](uint32_t id) { return S().text ? S().text(id) : std::string(); };
    return std::to_string(today.Year()) + text(YearTextId) + " " + std::to_string(today.Month()) +
           text(MonthTextId) + " " + std::to_string(today.Day()) + text(DayTextId);
}
