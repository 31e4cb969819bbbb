#pragma once

#include "ZKIIngameSound.h"
#include "ZKIngameSoundSystem.h"
#include "ZKRenderPorts.h"

#include "engine/Handle.h"

#include <cstdint>

namespace engine
{
class Object;
} // namespace engine

// The in-game scene's sound: the play's sound system on an object of its
// own in the current world, through which the effects and the render
// bridge play their sounds by kind. Without a world it plays nothing.
class ZKIngameSceneSound final : public ZKIIngameSound, public ZKIRenderSoundPort
{
public:
    ~ZKIngameSceneSound() override;

    bool Initialize() override;
    void Release() override;
    void PlaySound(ZKIngameSoundKind kind) override;
    // A sound by its id, after a delay (the skills' own sounds).
    void PlaySoundId(uint32_t soundId, float delay);

    ZKIngameSoundSystem* GetSystem() const { return m_system.Get(); }

    // Makes the in-game scene build its sound as this one.
    static void Register();

private:
    engine::Handle<engine::Object> m_object;
    engine::Handle<ZKIngameSoundSystem> m_system;
};
