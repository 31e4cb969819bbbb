/*
 * Forwards static calls to the current world's clock, looked up anew each time, so a change of
 * world takes effect at once.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace engine
{
namespace
{
const Clock* ClockOf()
{
    World* w = World::Current();
    return w ? &w->GetClock() : nullptr;
}
} // namespace

float Time::GetTime()
{
    return ClockOf() ? ClockOf()->GetTime() : 0.0f;
}
double Time::GetTimeAsDouble()
{
    return ClockOf() ? ClockOf()->GetTimeAsDouble() : 0.0;
}
float Time::GetDeltaTime()
{
    return ClockOf() ? ClockOf()->GetDeltaTime() : 0.0f;
}
float Time::GetUnscaledDeltaTime()
{
    return ClockOf() ? ClockOf()->GetUnscaledDeltaTime() : 0.0f;
}
float Time::GetUnscaledTime()
{
    return ClockOf() ? ClockOf()->GetUnscaledTime() : 0.0f;
}
float Time::GetSmoothDeltaTime()
{
    return ClockOf() ? ClockOf()->GetSmoothDeltaTime() : 0.0f;
}
// Without a world this gives 1, not 0, so code multiplying by it runs at normal speed.
float Time::GetTimeScale()
{
    return ClockOf() ? ClockOf()->GetTimeScale() : 1.0f;
}
int64_t Time::GetFrameCount()
{
    return ClockOf() ? ClockOf()->GetFrameCount() : 0;
}
double Time::GetRealtimeSinceStartup()
{
    return ClockOf() ? ClockOf()->GetRealtimeSinceStartup() : 0.0;
}

// Without a current world the value is dropped, not kept for a later one.
void Time::SetTimeScale(float scale)
{
    if (World* w = World::Current())
        w->GetClock().SetTimeScale(scale);
}

} // namespace engine
