#pragma once

#include "ZKTimerHandle.h"
#include "ZKTimerTypes.h"

// A callback after a duration of game time (ZKTimeUtil::GetTime), once or
// every period. A looping task keeps its period without drift and fires at
// most once per update, so a late one catches up over the following updates.
class ZKTimerTask final : public ZKTimerHandle
{
public:
    ZKTimerTask(ZKTimerRepeatMode mode, float duration, ZKTimerCallback callback, ZKTimerArgs args = {});

    void Start();
    void Stop();
    // Stops and moves the start to now.
    void Reset();
    void Update();

    bool IsFinished() const { return m_finished; }
    void SetFinished(bool finished) { m_finished = finished; }
    ZKTimerState GetState() const { return m_state; }
    float GetStartTime() const { return m_startTime; }

private:
    bool m_finished = false;
    ZKTimerState m_state = ZKTimerState::Stop;
    float m_startTime = 0.0f;
    ZKTimerRepeatMode m_mode;
    float m_duration;
    ZKTimerCallback m_callback;
    ZKTimerArgs m_args;
};
