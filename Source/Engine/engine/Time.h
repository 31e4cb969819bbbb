#pragma once

#include <cstdint>

namespace engine
{

// The current world's clock for code that has no world at hand (the message
// bus, timers). Reads 0 when no world is current.
class Time final
{
public:
    static float GetTime(); // scaled seconds since start
    static double GetTimeAsDouble();
    static float GetDeltaTime(); // scaled; 0 at time scale 0
    static float GetUnscaledDeltaTime();
    static float GetUnscaledTime();
    static float GetSmoothDeltaTime();
    static float GetTimeScale();
    static void SetTimeScale(float scale);
    static int64_t GetFrameCount();
    static double GetRealtimeSinceStartup();
};

} // namespace engine
