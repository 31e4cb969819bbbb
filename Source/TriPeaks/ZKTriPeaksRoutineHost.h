#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Callbacks after a wait of game time, resumed once a frame: the step
// routines of the render processors. A wait of 0 or less runs at the next
// resume, never inside the call that asked.
class ZKTriPeaksRoutineHost final
{
public:
    ZKTriPeaksRoutineHost() { m_calls.reserve(32); }
    void CallAfter(float delay, std::function<void()> callback);
    // Runs every call whose time has come, in the order they were asked for.
    void Resume();
    // Waiting calls never run.
    void StopAll() { m_calls.clear(); }
    size_t GetWaitingCount() const { return m_calls.size(); }

private:
    struct Call
    {
        double at;
        int32_t frame;
        std::function<void()> callback;
    };
    std::vector<Call> m_calls;
    std::vector<Call> m_ready;
};
