/*
 * Keeps delayed callbacks with their due time and the frame they were asked in, and runs the due
 * ones from Resume. Due calls are first moved to a second list, so callbacks can change the
 * waiting list freely.
 */
#include "ZKTriPeaksRoutineHost.h"

#include "ZKTimeUtil.h"

void ZKTriPeaksRoutineHost::CallAfter(float delay, std::function<void()> callback)
{
    m_calls.push_back({static_cast<double>(ZKTimeUtil::GetTime()) + static_cast<double>(delay),
                       ZKTimeUtil::GetFrameCount(), std::move(callback)});
}

void ZKTriPeaksRoutineHost::Resume()
{
    if (m_calls.empty())
        return;
    const double now = static_cast<double>(ZKTimeUtil::GetTime());
    const int32_t frame = ZKTimeUtil::GetFrameCount();
    // StopAll from a callback empties m_calls only; calls already moved here still run in this
    // resume.
    m_ready.clear();
    size_t kept = 0;
    for (size_t i = 0; i < m_calls.size(); ++i)
    {
        // Both tests must pass: a call with delay 0 asked in frame 10 is due at once, yet runs in
        // frame 11 at the earliest.
        if (m_calls[i].at <= now && m_calls[i].frame < frame)
            m_ready.push_back(std::move(m_calls[i]));
        else
        {
            // Closes the gaps without changing the order: of A, B, C with only B due, A stays at 0
            // and C moves to 1. The test avoids moving an entry onto itself.
            if (kept != i)
                m_calls[kept] = std::move(m_calls[i]);
            ++kept;
        }
    }
    m_calls.resize(kept);
    // A callback may ask for more calls or stop all: it works on m_calls only.
    for (auto& c : m_ready)
        if (c.callback)
            c.callback();
    m_ready.clear();
}
