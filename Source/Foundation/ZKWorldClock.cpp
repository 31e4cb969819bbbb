#include "ZKWorldClock.h"

#include "engine/World.h"

#include <algorithm>
#include <limits>

namespace
{
// One read of the current world's clock, or the fallback without a world.
template <class T, class F> T ReadOr(T fallback, F read)
{
    const engine::World* world = engine::World::Current();
    return world ? static_cast<T>(read(world->GetClock())) : fallback;
}
} // namespace

double ZKWorldClock::GetTime() const
{
    return ReadOr(0.0, [](const engine::Clock& c) { return c.GetTimeAsDouble(); });
}

double ZKWorldClock::GetRealtimeSinceStartup() const
{
    return ReadOr(0.0, [](const engine::Clock& c) { return c.GetRealtimeSinceStartup(); });
}

float ZKWorldClock::GetDeltaTime() const
{
    return ReadOr(0.0f, [](const engine::Clock& c) { return c.GetDeltaTime(); });
}

float ZKWorldClock::GetSmoothDeltaTime() const
{
    return ReadOr(0.0f, [](const engine::Clock& c) { return c.GetSmoothDeltaTime(); });
}

float ZKWorldClock::GetUnscaledDeltaTime() const
{
    return ReadOr(0.0f, [](const engine::Clock& c) { return c.GetUnscaledDeltaTime(); });
}

float ZKWorldClock::GetTimeScale() const
{
    return ReadOr(1.0f, [](const engine::Clock& c) { return c.GetTimeScale(); });
}

void ZKWorldClock::SetTimeScale(float scale)
{
    if (engine::World* world = engine::World::Current())
        world->GetClock().SetTimeScale(scale);
}

int32_t ZKWorldClock::GetFrameCount() const
{
    // A game left running for years still reads a sane count.
    return ReadOr(int32_t{0}, [](const engine::Clock& c)
                  { return std::min<int64_t>(c.GetFrameCount(), std::numeric_limits<int32_t>::max()); });
}
