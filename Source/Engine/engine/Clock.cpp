#include "engine/Clock.h"

#include <algorithm>

namespace engine
{

void Clock::BeginFrame(double unscaledDelta)
{
    unscaledDelta = std::max(0.0, unscaledDelta);
    if (m_maxDelta > 0)
        unscaledDelta = std::min(unscaledDelta, m_maxDelta);
    ++m_frameCount;
    m_unscaledDelta = unscaledDelta;
    m_unscaledTime += unscaledDelta;
    m_delta = m_timeScale > 0.0f ? unscaledDelta * m_timeScale : 0.0;
    m_time += m_delta;
    // A short running average, so one slow frame does not jerk animations.
    m_smoothDelta = m_frameCount == 1 ? m_delta : m_smoothDelta + (m_delta - m_smoothDelta) * 0.2;
}

double Clock::GetRealtimeSinceStartup() const
{
    return m_realTime ? m_realTime() : m_unscaledTime;
}

} // namespace engine
