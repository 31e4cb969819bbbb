#pragma once

#include "ZKIEngineClock.h"

// The frame clock of the current engine world (engine::Time), as ZKTimeUtil
// and the message bus read it. It asks for the current world on every read,
// so it never outlives the world it reads; with no world every read is 0.
class ZKWorldClock final : public ZKIEngineClock
{
public:
    double GetTime() const override;
    double GetRealtimeSinceStartup() const override;
    float GetDeltaTime() const override;
    float GetSmoothDeltaTime() const override;
    float GetUnscaledDeltaTime() const override;
    float GetTimeScale() const override;
    void SetTimeScale(float scale) override;
    int32_t GetFrameCount() const override;
};
