/*
 * Turns tick readings into the seconds the game's rules use, for a system clock and a hand-set
 * one. The base class does the shared arithmetic on the virtual tick readers, so both clocks round
 * and find due times alike. The system clock forwards to ZKTimeUtil; the manual clock stores UTC
 * and derives local time from it through the zone offset.
 */
#include "ZKDeviceClock.h"

#include "ZKDateTime.h"
#include "ZKTimeUtil.h"

#include <algorithm>

namespace
{
// 128 bits wide, so sums and products of 64-bit times cannot overflow before they are clamped.
__extension__ typedef __int128 Wide;

constexpr int64_t SecondsPerDay = 86'400;
constexpr int64_t LastSecond = ZKDateTime::MaxTicks / ZKDateTime::TicksPerSecond;

// Seconds held inside 0001-01-01 .. 9999-12-31.
int64_t Clamp(Wide seconds)
{
    return static_cast<int64_t>(std::clamp<Wide>(seconds, 0, LastSecond));
}
} // namespace

int64_t ZKIDeviceClock::UnixNow() const
{
    const int64_t since1970 = UtcNowTicks() - ZKTimeUtil::GetEpochTicks();
    // Division truncates toward zero, so the remainder's size decides the rounding: 2.5 s stays 2,
    // 3.5 s becomes 4, and -1.5 s becomes -2.
    int64_t q = since1970 / ZKDateTime::TicksPerSecond;
    const int64_t r = since1970 % ZKDateTime::TicksPerSecond;
    const int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > ZKDateTime::TicksPerSecond || (twice == ZKDateTime::TicksPerSecond && q % 2 != 0))
        q += since1970 < 0 ? -1 : 1;
    return q;
}

int64_t ZKIDeviceClock::ZoneOffsetSecondsAt(int64_t /*utcTicks*/) const
{
    return (LocalNowTicks() - UtcNowTicks()) / ZKDateTime::TicksPerSecond;
}

int64_t ZKIDeviceClock::LocalNowSeconds() const
{
    return LocalNowTicks() / ZKDateTime::TicksPerSecond;
}

int64_t ZKIDeviceClock::RealtimeSeconds() const
{
    return ZKTimeUtil::RoundHalfToEven(RealtimeSinceStartup());
}

int64_t ZKIDeviceClock::SecondsUntilLocalTime(int32_t hour, int32_t minute, int32_t second,
                                              int32_t extraDays) const
{
    const int64_t now = LocalNowSeconds();
    const int64_t dayStart = now - now % SecondsPerDay;
    // At 10:00 a 09:00 target is 3,600 s past, so a day is added and 82,800 s remain; at exactly
    // 09:00 the answer is 86,400.
    Wide target = Wide{dayStart} + Wide{hour} * 3600 + Wide{minute} * 60 + second;
    if (target <= now)
        target += SecondsPerDay;
    if (extraDays > 0)
        target += Wide{extraDays} * SecondsPerDay;
    return Clamp(target) - now;
}

int64_t ZKSystemDeviceClock::UtcNowTicks() const
{
    return ZKTimeUtil::GetUtcNow().Ticks();
}

int64_t ZKSystemDeviceClock::LocalNowTicks() const
{
    return ZKTimeUtil::GetLocalNow().Ticks();
}

double ZKSystemDeviceClock::RealtimeSinceStartup() const
{
    return ZKTimeUtil::GetRealtimeSinceStartup();
}

int64_t ZKSystemDeviceClock::ZoneOffsetSecondsAt(int64_t utcTicks) const
{
    return ZKTimeUtil::SystemZoneOffsetSeconds(utcTicks);
}

int64_t ZKManualDeviceClock::OffsetAt(int64_t utcTicks) const
{
    return m_offset ? *m_offset : ZKTimeUtil::SystemZoneOffsetSeconds(utcTicks);
}

int64_t ZKManualDeviceClock::LocalNowTicks() const
{
    const Wide local = Wide{m_utcTicks} + Wide{OffsetAt(m_utcTicks)} * ZKDateTime::TicksPerSecond;
    // Held in the calendar, so a large offset near either end cannot give an invalid tick count.
    return static_cast<int64_t>(std::clamp<Wide>(local, 0, ZKDateTime::MaxTicks));
}

void ZKManualDeviceClock::SetUnixSeconds(int64_t seconds)
{
    m_utcTicks = ZKTimeUtil::GetEpochTicks() + seconds * ZKDateTime::TicksPerSecond;
}

void ZKManualDeviceClock::SetLocal(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                   int32_t second)
{
    const auto wall = ZKDateTime::FromParts(year, month, day, hour, minute, second, 0, ZKDateTimeKind::Local);
    // Parts that form no valid date count as local tick 0.
    const int64_t local = wall ? wall->Ticks() : 0;
    // The offset at the instant itself: guess with the wall time, then correct once.
    int64_t utc = local - OffsetAt(local) * ZKDateTime::TicksPerSecond;
    // If the zone goes from +1 h to +2 h at 01:00 UTC, wall time 01:30 is first guessed as 23:30
    // UTC, then corrected to 00:30.
    utc = local - OffsetAt(utc) * ZKDateTime::TicksPerSecond;
    m_utcTicks = utc;
}

void ZKManualDeviceClock::AdvanceSeconds(int64_t seconds)
{
    // Real time stays put; SetRealtime moves it separately.
    m_utcTicks += seconds * ZKDateTime::TicksPerSecond;
}
