#pragma once

#include "ZKDateTime.h"
#include "ZKIEngineClock.h"

#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <string>

class ZKManualEngineClock;

// Every clock read and time conversion of the game. Each "now" comes from an
// injected source, so tests fix the engine clock, the wall clock and the zone:
// - engine clock: SetEngineClock (a ZKManualEngineClock until one is set);
// - UTC now: SetUtcNowSource, ticks since 0001-01-01 (the system clock by default);
// - zone: SetZoneOffsetSource, seconds east of UTC at a UTC instant (the
//   process's zone by default, so a pinned TZ variable also fixes it).
// Engine reads are for the main thread; the wall-clock helpers have no state.
class ZKTimeUtil final
{
public:
    using UtcNowSource = std::function<int64_t()>;
    using ZoneOffsetSource = std::function<int64_t(int64_t utcTicks)>;
    using TextLookup = std::function<std::string(uint32_t textId)>;

    // 1970-01-01 00:00 UTC.
    static constexpr ZKDateTime Epoch{621'355'968'000'000'000, ZKDateTimeKind::Utc};

    // Text ids of the year, month and day words of FormatLocalDate.
    static constexpr uint32_t YearTextId = 634882;
    static constexpr uint32_t MonthTextId = 635138;
    static constexpr uint32_t DayTextId = 635394;

    // Sources; an empty one (or null) restores the default.
    static void SetEngineClock(ZKIEngineClock* clock);
    static ZKManualEngineClock& GetManualEngineClock();
    static void SetUtcNowSource(UtcNowSource source);
    static void SetZoneOffsetSource(ZoneOffsetSource source);
    // Until the string tables exist every text reads as empty.
    static void SetTextLookup(TextLookup lookup);

    // The process's time zone (TZ) at a UTC instant, in seconds east of UTC.
    static int64_t SystemZoneOffsetSeconds(int64_t utcTicks);

    // Engine clocks.
    static float GetTime();
    static float GetRealtimeSinceStartup();
    static float GetDeltaTime();
    static float GetSmoothDeltaTime();
    static float GetUnscaledDeltaTime();
    static float GetTimeScale();
    static void SetTimeScale(float scale);
    static int32_t GetFrameCount();

    // Unit conversions; divisions truncate toward zero.
    static constexpr int64_t SecondsToTicks(int64_t s) { return s * ZKDateTime::TicksPerSecond; }
    static constexpr int64_t TicksToSeconds(int64_t t) { return t / ZKDateTime::TicksPerSecond; }
    static constexpr int64_t SecondsToMilliseconds(int64_t s) { return s * 1000; }
    static constexpr int64_t MillisecondsToSeconds(int64_t ms) { return ms / 1000; }
    static constexpr int64_t MinutesToSeconds(int64_t m) { return m * 60; }
    static constexpr int32_t SecondsToMinutes(int32_t s) { return s / 60; }
    static constexpr int64_t HoursToSeconds(int64_t h) { return h * 3600; }
    static constexpr int64_t DaysToSeconds(int64_t d) { return d * 86400; }
    static constexpr int64_t SecondsToDays(int64_t s) { return s / 86400; }

    // Wall clock.
    static ZKDateTime GetUtcNow();
    static ZKDateTime GetLocalNow();
    static int64_t GetUtcNowSeconds();
    static int64_t GetLocalNowSeconds();
    static int64_t GetUnixTimeSeconds();
    static int64_t GetUnixTimeMilliseconds();
    static constexpr int64_t GetEpochTicks() { return Epoch.Ticks(); }
    static int64_t GetRealtimeSecondsLong();
    static int64_t GetRealtimeMinutes() { return GetRealtimeSecondsLong() / 60; }

    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static int64_t RoundHalfToEven(double value);

    // Calendar helpers.
    static ZKDateTime GetMonthStart(int64_t ticks, ZKDateTimeKind kind);
    static engine::Result<ZKDateTime> GetNextMonthStart(int64_t ticks, ZKDateTimeKind kind);
    static int32_t GetMonthsBetween(const ZKDateTime& a, const ZKDateTime& b);
    // From local now to the next hour:minute:second (today, or tomorrow when
    // that moment is now or past), plus extra days; saturates at the calendar's ends.
    static int64_t GetMillisecondsUntilLocalTime(int32_t hour, int32_t minute, int32_t second,
                                                 int32_t extraDays);
    static int64_t GetSecondsUntilLocalTime(int32_t hour, int32_t minute, int32_t second, int32_t extraDays)
    {
        return GetMillisecondsUntilLocalTime(hour, minute, second, extraDays) / 1000;
    }
    // False when local now + delay falls between 00:00 and 07:00, both inclusive.
    static bool IsOutsideNightHours(int64_t delayMilliseconds);

    // Texts.
    static std::string FormatLocalDateTime(int64_t localSeconds);
    static std::string FormatLocalDate();
};
