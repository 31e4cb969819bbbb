#pragma once

#include "ZKIngameSoundKind.h"
#include "ZKSoundMultiEffectPlayer.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <map>
#include <vector>

class ZKGamePropertyData;

// The short sounds of a play, by kind. A sound id that was accepted less
// than the repeat interval ago is refused, so a cascade that clears thirty
// blocks in one frame pops once. Sounds asked for with a delay play on the
// frame their delay has run out.
class ZKIngameSoundSystem final : public engine::Component
{
public:
    static constexpr const char* ObjectName = "IngameSoundSystem";

    struct ZKIngameSoundEntry
    {
        uint32_t soundId = 0;
        float lastPlayTime = 0.0f;
    };
    struct ZKDelayedSoundEntry
    {
        uint32_t soundId = 0;
        float delay = 0.0f;
        float elapsed = 0.0f;
    };

    ZKIngameSoundSystem();

    // The repeat interval and the debug switch; none: Initialize takes the
    // record the boot loaded, and without that too the defaults apply.
    void SetGameProperty(const ZKGamePropertyData* properties) { m_properties = properties; }
    bool Initialize();
    bool PlaySound(ZKIngameSoundKind kind);
    void PlaySound(uint32_t soundId, float delay);
    void Release();

    ZKSoundMultiEffectPlayer* GetPlayer() const { return m_player.Get(); }
    size_t GetDelayedCount() const { return m_delayedSounds.size(); }
    size_t GetSoundInfoCount() const { return m_soundInfos.size(); }

protected:
    void Update() override;

private:
    void PlayId(uint32_t soundId);

    engine::Handle<ZKSoundMultiEffectPlayer> m_player;
    // Ordered, so nothing depends on hashing.
    std::map<uint32_t, ZKIngameSoundEntry> m_soundInfos;
    std::vector<ZKDelayedSoundEntry> m_delayedSounds;
    bool m_initialized = false;
    bool m_released = false;
    const ZKGamePropertyData* m_properties = nullptr;
};
