#pragma once

#include <any>

// A value with the game time span it belongs to.
class ZKTimedPayload final
{
public:
    explicit ZKTimedPayload(std::any payload) : m_payload(std::move(payload)) {}
    ZKTimedPayload(float startTime, float duration) : m_startTime(startTime), m_duration(duration) {}

    float GetStartTime() const { return m_startTime; }
    float GetDuration() const { return m_duration; }
    const std::any& GetPayload() const { return m_payload; }

private:
    float m_startTime = 0.0f;
    float m_duration = 0.0f;
    std::any m_payload;
};
