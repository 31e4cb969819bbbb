#pragma once

#include "engine/Routine.h"

#include <memory>
#include <vector>

namespace engine
{

class Clock;

// Runs the step routines of one world. Routines resume in start order.
class RoutineScheduler final
{
public:
    explicit RoutineScheduler(const Clock& clock) : m_clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineId Start(Component* host, Routine routine);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;
    size_t RunningCount() const;

    // The routine step of the frame: next-frame, seconds, condition and
    // routine waits.
    void ResumeFrameStep();
    // After render: end-of-frame waits, each at most once per frame.
    void ResumeEndOfFrame();
    // Drops finished routines; the world calls it when the frame ends.
    void Compact();
    void StopAll();

    int64_t Frame() const;
    double Time() const;

private:
    detail::RoutineState* Find(RoutineId id) const;
    void Resume(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    bool Due(detail::RoutineState& state, int64_t frame);

    const Clock& m_clock;
    std::vector<std::unique_ptr<detail::RoutineState>> m_states;
    uint64_t m_nextId = 1;
    bool m_dirty = false;
};

} // namespace engine
