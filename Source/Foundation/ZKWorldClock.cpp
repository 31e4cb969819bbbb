/*
 * Adapts the static engine::Time functions to the clock interface. The object holds no state, so
 * instances are interchangeable, and setting the time scale through one changes what all of them
 * read.
 */
#include "ZKWorldClock.h"

#include "engine/Time.h"

#include <algorithm>
#include <limits>

double ZKWorldClock::GetTime() const
{
    return engine::Time::GetTimeAsDouble();
}

double ZKWorldClock::GetRealtimeSinceStartup() const
{
    return engine::Time::GetRealtimeSinceStartup();
}

float ZKWorldClock::GetDeltaTime() const
{
    return engine::Time::GetDeltaTime();
}

float ZKWorldClock::GetSmoothDeltaTime() const
{
    return engine::Time::GetSmoothDeltaTime();
}

float ZKWorldClock::GetUnscaledDeltaTime() const
{
    return engine::Time::GetUnscaledDeltaTime();
}

float ZKWorldClock::GetTimeScale() const
{
    return engine::Time::GetTimeScale();
}

void ZKWorldClock::SetTimeScale(float scale)
{
    engine::Time::SetTimeScale(scale);
}

// The minimum is taken in 64 bits before the narrowing cast, so a count of 3000000000 reads as
// 2147483647 instead of wrapping.
int32_t ZKWorldClock::GetFrameCount() const
{
    // A game left running for years still reads a sane count.
    return static_cast<int32_t>(
        std::min<int64_t>(engine::Time::GetFrameCount(), std::numeric_limits<int32_t>::max()));
}
