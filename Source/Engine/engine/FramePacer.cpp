/*
 * Keeps a deadline for the next frame and sleeps until it, counting from the previous deadline so
 * that small delays do not add up.
 */
#include "engine/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine
{

FramePacer::FramePacer(Clock::duration period)
    : FramePacer(period,
                 {[] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }})
{
}

FramePacer::FramePacer(Clock::duration period, Time time)
    : m_period(period), m_time(std::move(time)), m_next(m_time.now())
{
}

void FramePacer::AfterFrame(bool atOnce, int periods)
{
    const Clock::time_point now = m_time.now();
    if (atOnce)
    {
        m_next = now;
        return;
    }
    const Clock::duration period = m_period * std::max(periods, 1);
    // With a 16 ms period, a deadline of 0 and now at 100, this gives 84: older backlog is
    // dropped.
    m_next = std::max(m_next + period, now - period);
    if (m_next > now)
        m_time.sleepUntil(m_next);
}

} // namespace engine
