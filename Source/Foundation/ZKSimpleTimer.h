#pragma once

#include <cstdint>

// A one-shot timer on game time, polled by its owner.
class ZKSimpleTimer final
{
public:
    // The id names the timer for its creator only; it is not kept.
    ZKSimpleTimer(uint32_t id, float duration);

    void Update();
    bool IsDone() const { return m_done; }

private:
    float m_startTime;
    float m_duration;
    bool m_done = false;
};
