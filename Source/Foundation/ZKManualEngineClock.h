#pragma once

#include "ZKIEngineClock.h"

// A frame clock stepped by hand: each Step is one frame of the given real length.
class ZKManualEngineClock final : public ZKIEngineClock
{
public:
    void Step(float unscaledSeconds)
    {
        m_unscaledDelta = unscaledSeconds;
        m_delta = unscaledSeconds * m_timeScale;
        m_time += m_delta;
        m_realtime += unscaledSeconds;
        ++m_frameCount;
    }
    void SetTime(double seconds) { m_time = seconds; }
    void SetRealtime(double seconds) { m_realtime = seconds; }

    double GetTime() const override { return m_time; }
    double GetRealtimeSinceStartup() const override { return m_realtime; }
    float GetDeltaTime() const override { return m_delta; }
    // Frames are as long as they are told to be, so there is nothing to smooth.
    float GetSmoothDeltaTime() const override { return m_delta; }
    float GetUnscaledDeltaTime() const override { return m_unscaledDelta; }
    float GetTimeScale() const override { return m_timeScale; }
    void SetTimeScale(float scale) override { m_timeScale = scale; }
    int32_t GetFrameCount() const override { return m_frameCount; }

private:
    double m_time = 0.0;
    double m_realtime = 0.0;
    float m_delta = 0.0f;
    float m_unscaledDelta = 0.0f;
    float m_timeScale = 1.0f;
    int32_t m_frameCount = 0;
};
