/*
 * Keeps a token bucket per key, refilled lazily from the time elapsed whenever the key is looked
 * up, so no timer is needed.
 */
#include "ZKRateLimiter.h"

#include <algorithm>

double ZKRateLimiter::Refilled(const Bucket& b, Clock::time_point now) const
{
    // With a 500 ms interval, 1.25 s earns 2.5 tokens; fractions are kept.
    const double earned = std::chrono::duration<double>(now - b.last) / m_interval;
    return std::min<double>(m_burst, b.tokens + std::max(0.0, earned));
}

bool ZKRateLimiter::Allow(const std::string& key, Clock::time_point now)
{
    if (m_burst <= 0)
        return true;
    std::lock_guard lock(m_mutex);
    auto it = m_buckets.find(key);
    if (it == m_buckets.end())
    {
        // A full bucket equals a new one, so forgetting it changes nothing. If none is full, the
        // new key is refused.
        if (m_buckets.size() >= m_maxKeys)
            std::erase_if(m_buckets, [&](const auto& entry) { return Refilled(entry.second, now) >= m_burst; });
        if (m_buckets.size() >= m_maxKeys)
            return false;
        it = m_buckets.emplace(key, Bucket{static_cast<double>(m_burst), now}).first;
    }
    Bucket& b = it->second;
    b.tokens = Refilled(b, now);
    b.last = now;
    if (b.tokens < 1)
        return false;
    b.tokens -= 1;
    return true;
}
