#pragma once

#include <cstdint>

// The engine's frame clock as the foundation reads it. The game installs an
// adapter over the engine's clock (ZKTimeUtil::SetEngineClock); until then,
// and in tests, a ZKManualEngineClock stands in.
class ZKIEngineClock
{
public:
    virtual ~ZKIEngineClock() = default;

    // Scaled game seconds since start; stands still while the time scale is 0.
    virtual double GetTime() const = 0;
    // Real seconds since start-up, untouched by the time scale.
    virtual double GetRealtimeSinceStartup() const = 0;
    virtual float GetDeltaTime() const = 0;
    virtual float GetSmoothDeltaTime() const = 0;
    virtual float GetUnscaledDeltaTime() const = 0;
    virtual float GetTimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual int32_t GetFrameCount() const = 0;
};
