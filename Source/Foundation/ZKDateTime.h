#pragma once

#include <cstdint>
#include <optional>

enum class ZKDateTimeKind
{
    Utc,
    Local,
};

// A calendar instant: 100 ns ticks since 0001-01-01 00:00 (proleptic
// Gregorian) and whether they count UTC or local time. Local arithmetic is
// plain tick arithmetic, as the stored time units of the game are.
class ZKDateTime final
{
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr ZKDateTime() = default;
    constexpr ZKDateTime(int64_t ticks, ZKDateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}

    // Nothing when a part is out of its range (month 13, 30 February, year 0).
    static std::optional<ZKDateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond, ZKDateTimeKind kind);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr ZKDateTimeKind Kind() const { return m_kind; }
    constexpr bool IsValid() const { return m_ticks >= 0 && m_ticks <= MaxTicks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
    // 0 = Sunday.
    int DayOfWeek() const { return static_cast<int>((m_ticks / TicksPerDay + 1) % 7); }
    int DayOfYear() const;

    // Nothing when the result leaves the representable range.
    std::optional<ZKDateTime> AddTicks(int64_t ticks) const;
    // Calendar months; the day is clipped to the length of the new month.
    std::optional<ZKDateTime> AddMonths(int months) const;

    friend constexpr bool operator==(const ZKDateTime&, const ZKDateTime&) = default;

private:
    int64_t m_ticks = 0;
    ZKDateTimeKind m_kind = ZKDateTimeKind::Utc;
};
