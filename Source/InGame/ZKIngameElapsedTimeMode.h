#pragma once

#include "ZKIngameGameMode.h"

// A mode that counts the play's scaled time itself; a paused play (whose
// frames the scene skips) does not count.
class ZKIngameElapsedTimeMode : public ZKIngameGameMode
{
public:
    float GetElapsedTime() const override { return m_elapsedTime; }
    void RestoreElapsedTime(int32_t seconds) override { m_elapsedTime = static_cast<float>(seconds); }
    void OnFrame(const ZKIngameFrame& frame) override { m_elapsedTime += frame.Delta; }

protected:
    bool OnInitialize() override
    {
        m_elapsedTime = 0.0f;
        return true;
    }
    void OnRelease() override {}

private:
    float m_elapsedTime = 0.0f;
};
