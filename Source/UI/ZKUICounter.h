#pragma once

#include <cstdint>
#include <functional>

// The linear count behind the number and slider animations: from a start to a
// target over a duration, in whole steps that never pass the target.
class ZKUICounter final
{
public:
    enum class StepResult
    {
        Idle,
        Same,     // still counting, the whole value unchanged
        Changed,  // still counting, GetShown() is the new whole value
        Finished, // the duration is over: show GetTarget(), then Reset()
    };

    void Start(int64_t start, int64_t target, float duration);
    StepResult Step(float delta, float duration);
    void Reset();
    // One frame of Step: `show` hears each new whole value; at the end
    // `finished` runs first, then the target is shown and the count resets.
    void Run(float delta, float duration, const std::function<void()>& finished,
             const std::function<void(int64_t)>& show);

    bool IsPlaying() const { return m_playing; }
    int64_t GetShown() const { return m_shown; }
    int64_t GetTarget() const { return m_target; }

private:
    bool m_countingUp = true;
    bool m_playing = false;
    int64_t m_shown = 0;
    float m_current = 0;
    int64_t m_target = 0;
    float m_speed = 0;
    float m_elapsed = 0;
};
