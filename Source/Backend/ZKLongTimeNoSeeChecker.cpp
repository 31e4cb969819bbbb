/*
 * Counts two signs of a long absence in m_state, one from Update and one from SetLastLoginTime, in
 * either order; only 2 means the player was away.
 */
#include "ZKLongTimeNoSeeChecker.h"

#include "ZKDeviceClock.h"
#include "ZKUnbiasedTime.h"

ZKLongTimeNoSeeChecker::ZKLongTimeNoSeeChecker(const ZKUnbiasedTime& time, const ZKIDeviceClock& clock,
                                               Stored stored)
    : m_time(time), m_clock(clock), m_stored(std::move(stored))
{
}

void ZKLongTimeNoSeeChecker::Update()
{
    if (m_serverChecked || !m_time.IsAvailable())
        return;
    // Set before the type is known, so the first available time ends the checking, even when it is
    // not server time and nothing is stored.
    m_serverChecked = true;
    // A device clock is not trusted for this.
    if (m_time.Type() != ZKUnbiasedTimeType::UtcServer)
        return;
    const int64_t now = m_time.LocalSeconds();
    const int64_t last = m_stored.Get ? m_stored.Get() : 0;
    // Exactly 604800 seconds already counts; a stored 0 gives no sign.
    if (last != 0 && now - last >= AbsenceSec)
    {
        m_serverSign = true;
        ++m_state;
    }
    if (m_stored.Set)
        m_stored.Set(now);
}

void ZKLongTimeNoSeeChecker::SetLastLoginTime(int64_t seconds)
{
    if (m_lastLogin != -1)
        return;
    m_lastLogin = seconds;
    // Ticks are 100 nanoseconds, so ten million make a second.
    const int64_t now = m_clock.UtcNowTicks() / 10'000'000;
    if (seconds >= 1 && now - seconds >= AbsenceSec)
        ++m_state;
}
