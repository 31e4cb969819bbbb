#pragma once

#include <chrono>
#include <functional>

namespace engine
{

// Paces a window's loop: after each frame it waits until a period has passed
// since the last, so neither a missing vsync nor a frame left undrawn spins a
// core. A frame after which the next may come at once (its work only waits
// for frames to pass, and nothing on screen moves by time) is not waited
// for, and the period after it counts from its end.
class FramePacer final
{
public:
    using Clock = std::chrono::steady_clock;
    // The clock read and the wait, which tests replace.
    struct Time
    {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    explicit FramePacer(Clock::duration period = std::chrono::microseconds(16667));
    FramePacer(Clock::duration period, Time time);

    // After a frame: waits for `periods` periods (2 where a vertical sync
    // shows every second refresh), or not at all when `atOnce`. A frame
    // that ran late catches up by at most one period.
    void AfterFrame(bool atOnce, int periods = 1);

private:
    Clock::duration m_period;
    Time m_time;
    Clock::time_point m_next;
};

} // namespace engine
