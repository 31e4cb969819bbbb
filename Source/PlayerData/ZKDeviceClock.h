#pragma once

#include <cstdint>
#include <optional>

// The device clocks that the player data and the contents rules read, behind
// one interface so that a test fixes every "now":
// - device UTC: ticks since 0001-01-01, or whole seconds since 1970;
// - local wall time: UTC plus the zone's offset at that instant, in ticks or
//   whole seconds since the year 1;
// - real time since the application started, in seconds.
// Daily renewals turn at 09:00 local. The arithmetic is on wall-clock
// seconds: a day is 86,400 local seconds even when daylight saving starts or
// ends inside it (see docs/time.md).
class ZKIDeviceClock
{
public:
    static constexpr int32_t DailyResetHour = 9;

    virtual ~ZKIDeviceClock() = default;

    virtual int64_t UtcNowTicks() const = 0;
    virtual int64_t LocalNowTicks() const = 0;
    virtual double RealtimeSinceStartup() const = 0;
    // Seconds east of UTC at a UTC instant (for dates of other instants than
    // now). By default the offset of now.
    virtual int64_t ZoneOffsetSecondsAt(int64_t utcTicks) const;

    // Whole seconds since 1970-01-01 UTC, rounded to the nearest, halves to even.
    int64_t UnixNow() const;
    // Whole local seconds since 0001-01-01 (ticks / 10,000,000, truncated).
    int64_t LocalNowSeconds() const;
    int64_t RealtimeSeconds() const;

    // Seconds from local now to the next hour:minute:second (today, or tomorrow
    // when that moment is now or past), plus extraDays whole days (a negative
    // count adds none). Held inside the calendar.
    int64_t SecondsUntilLocalTime(int32_t hour, int32_t minute, int32_t second, int32_t extraDays = 0) const;
    int64_t SecondsUntilDailyReset(int32_t extraDays = 0) const
    {
        return SecondsUntilLocalTime(DailyResetHour, 0, 0, extraDays);
    }
    // The due time of a daily renewal: local now plus the seconds until the
    // next 09:00 (plus extraDays), in local seconds since the year 1.
    int64_t NextDailyResetLocalSeconds(int32_t extraDays = 0) const
    {
        return LocalNowSeconds() + SecondsUntilDailyReset(extraDays);
    }
    // A stored due time is reached when local now is at or past it; 0 is always due.
    bool IsLocalDue(int64_t dueLocalSeconds) const
    {
        return dueLocalSeconds == 0 || LocalNowSeconds() >= dueLocalSeconds;
    }
};

// The game's clock: ZKTimeUtil's wall clock and zone and the engine's real
// time. The offset at other instants is the process's zone (TZ).
class ZKSystemDeviceClock final : public ZKIDeviceClock
{
public:
    int64_t UtcNowTicks() const override;
    int64_t LocalNowTicks() const override;
    double RealtimeSinceStartup() const override;
    int64_t ZoneOffsetSecondsAt(int64_t utcTicks) const override;
};

// A clock that moves only when told to: the clock of the tests. The zone is a
// fixed offset, or, when none is set, the process's zone (TZ) at the instant.
class ZKManualDeviceClock final : public ZKIDeviceClock
{
public:
    int64_t UtcNowTicks() const override { return m_utcTicks; }
    int64_t LocalNowTicks() const override;
    double RealtimeSinceStartup() const override { return m_realtime; }
    int64_t ZoneOffsetSecondsAt(int64_t utcTicks) const override { return OffsetAt(utcTicks); }

    void SetUtcTicks(int64_t ticks) { m_utcTicks = ticks; }
    void SetUnixSeconds(int64_t seconds);
    // Sets UTC so that local time reads the given wall time.
    void SetLocal(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
    void AdvanceSeconds(int64_t seconds);
    void SetRealtime(double seconds) { m_realtime = seconds; }
    void SetZoneOffsetSeconds(std::optional<int64_t> offset) { m_offset = offset; }

private:
    int64_t OffsetAt(int64_t utcTicks) const;

    int64_t m_utcTicks = 0;
    double m_realtime = 0.0;
    std::optional<int64_t> m_offset = 0;
};
