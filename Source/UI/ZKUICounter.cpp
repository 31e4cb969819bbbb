/*
 * Counts in float but reports whole numbers, so a display is only refreshed when its digits
 * change.
 */
#include "ZKUICounter.h"

#include <algorithm>
#include <cmath>

void ZKUICounter::Start(int64_t start, int64_t target, float duration)
{
    Reset();
    m_playing = true;
    m_target = target;
    m_shown = start;
    m_current = static_cast<float>(start);
    // Units per second: 100 to 200 over 2 seconds gives 50, so a first step of 0.5 shows 125.
    m_speed = static_cast<float>(target - start) / duration;
    m_countingUp = m_speed >= 0;
}

void ZKUICounter::Reset()
{
    m_playing = false;
    m_countingUp = true;
    m_shown = 0;
    m_current = 0;
    m_target = 0;
    m_speed = 0;
    m_elapsed = 0;
}

ZKUICounter::StepResult ZKUICounter::Step(float delta, float duration)
{
    if (!m_playing)
        return StepResult::Idle;
    m_elapsed += delta;
    // The state stays playing here; Run resets it after showing the target.
    if (duration <= m_elapsed)
        return StepResult::Finished;
    m_current += delta * m_speed;
    const auto whole = static_cast<int64_t>(std::trunc(m_current));
    // The clamp follows the direction: min when counting up, max when counting down.
    const int64_t candidate = m_countingUp ? std::min(m_target, whole) : std::max(m_target, whole);
    if (candidate == m_shown)
        return StepResult::Same;
    m_shown = candidate;
    return StepResult::Changed;
}

void ZKUICounter::Run(float delta, float duration, const std::function<void()>& finished,
                      const std::function<void(int64_t)>& show)
{
    switch (Step(delta, duration))
    {
    case StepResult::Finished:
    {
        // Copied first, as `finished` may change this counter before the target is shown.
        const int64_t target = m_target;
        if (finished)
            finished();
        show(target);
        Reset();
        break;
    }
    case StepResult::Changed:
        show(m_shown);
        break;
    case StepResult::Idle:
    case StepResult::Same:
        break;
    }
}
