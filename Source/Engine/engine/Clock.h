#pragma once

#include <cstdint>
#include <functional>

namespace engine
{

// The frame clock. The world advances it once per frame by the delta it is
// given, so tests step time by hand and the game feeds it the wall clock.
class Clock final
{
public:
    // Starts a frame that took `unscaledDelta` seconds of real time.
    void BeginFrame(double unscaledDelta);

    float GetTime() const { return static_cast<float>(m_time); }
    double GetTimeAsDouble() const { return m_time; }
    float GetDeltaTime() const { return static_cast<float>(m_delta); }
    float GetUnscaledTime() const { return static_cast<float>(m_unscaledTime); }
    float GetUnscaledDeltaTime() const { return static_cast<float>(m_unscaledDelta); }
    float GetSmoothDeltaTime() const { return static_cast<float>(m_smoothDelta); }
    float GetTimeScale() const { return m_timeScale; }
    // Below zero counts as a pause: scaled time stands still.
    void SetTimeScale(float scale) { m_timeScale = scale; }
    // 0 before the first frame, 1 during it.
    int64_t GetFrameCount() const { return m_frameCount; }

    // Real seconds since start. By default the sum of unscaled deltas, so a
    // test sees the time it stepped; the game installs the wall clock.
    double GetRealtimeSinceStartup() const;
    void SetRealTimeSource(std::function<double()> source) { m_realTime = std::move(source); }

    // Caps one frame's delta (0: no cap), so a stall does not jump the game.
    void SetMaximumDeltaTime(double seconds) { m_maxDelta = seconds; }

private:
    double m_time = 0;
    double m_delta = 0;
    double m_unscaledTime = 0;
    double m_unscaledDelta = 0;
    double m_smoothDelta = 0;
    double m_maxDelta = 0;
    float m_timeScale = 1.0f;
    int64_t m_frameCount = 0;
    std::function<double()> m_realTime;
};

} // namespace engine
