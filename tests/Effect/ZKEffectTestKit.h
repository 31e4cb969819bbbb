#pragma once

#include "ZKIngameEffectManager.h"
#include "ZKRenderPorts.h"

#include <memory>
#include <vector>

namespace ZKEffectTest
{
constexpr float Dt = 1.0f / 60.0f;

struct RecordingSound final : ZKIRenderSoundPort
{
    std::vector<ZKIngameSoundKind> played;
    void PlaySound(ZKIngameSoundKind kind) override { played.push_back(kind); }
};

// A screen's effects on a pool of their own: four parents, a sound port.
struct Screen
{
    ZKEffectParent poolParent{"Pool", {}};
    ZKEffectParent low{"Low", {}};
    ZKEffectParent medium{"Medium", {}};
    ZKEffectParent high{"High", {}};
    ZKEffectParent floor{"Floor", {}};
    RecordingSound sound;
    ZKEffectPool pool;
    ZKIngameEffectManager manager{pool};

    Screen()
    {
        pool.Initialize(&poolParent);
        manager.Initialize(&sound, {&low, &medium, &high, &floor}, nullptr);
    }

    // Frames until nothing is active, at most limit; -1 when something stays.
    int RunUntilIdle(int limit = 60 * 60)
    {
        for (int frame = 0; frame < limit; ++frame)
        {
            if (pool.GetActiveCount() == 0)
                return frame;
            pool.Update(Dt);
        }
        return pool.GetActiveCount() == 0 ? limit : -1;
    }
};

inline std::vector<ZKIngameEffectKind> AllKinds()
{
    std::vector<ZKIngameEffectKind> kinds;
    for (int32_t k = 0; k < ZKIngameEffectKindCount; ++k)
        kinds.push_back(static_cast<ZKIngameEffectKind>(k));
    return kinds;
}
} // namespace ZKEffectTest
