#pragma once

#include "ZKTimerTask.h"
#include "ZKTimerTypes.h"

#include <memory>
#include <vector>

// Runs timer tasks from its per-frame Update while started.
class ZKDelayedCallScheduler final
{
public:
    // Nothing for a duration of 0 or less. The task starts at once when the
    // scheduler has started. The handle stays valid after the task is dropped.
    std::shared_ptr<ZKTimerTask> AddTimer(ZKTimerRepeatMode mode, float duration, ZKTimerCallback callback,
                                          ZKTimerArgs args = {});
    // Starts every task in list order.
    void Start();
    // Updates every task in list order, then drops the first finished one (one per frame).
    void Update();

    ZKTimerState GetState() const { return m_state; }
    size_t GetTaskCount() const { return m_tasks.size(); }

private:
    ZKTimerState m_state = ZKTimerState::Stop;
    std::vector<std::shared_ptr<ZKTimerTask>> m_tasks;
};
