/*
 * Plays sounds through one effect player, either at once by kind or by id after an optional delay.
 * Initialize creates the player and the table of last play times that limits repeats by kind.
 * Update must run regularly, since it alone counts down the delayed sounds.
 */
#include "ZKIngameSoundSystem.h"

#include "ZKGamePropertyData.h"
#include "ZKSingleton.h"
#include "ZKSoundMultiEffectPlayer.h"
#include "ZKTimeUtil.h"

#include "engine/Object.h"

ZKIngameSoundSystem::ZKIngameSoundSystem()
{
    m_delayedSounds.reserve(16);
}

bool ZKIngameSoundSystem::Initialize()
{
    ZKSoundMultiEffectPlayer* player = GetObject().AddComponent<ZKSoundMultiEffectPlayer>();
    player->Caching();
    m_player = player;
    if (!m_properties)
        m_properties = ZKSingleton<ZKGamePropertyData>::Instance(); // the tuning the boot loaded
    const float now = ZKTimeUtil::GetTime();
    for (int32_t k = 1; k < static_cast<int32_t>(ZKIngameSoundKind::MaxCount); ++k)
    {
        const uint32_t id = ZKIngameSoundTable::GetSoundID(static_cast<ZKIngameSoundKind>(k));
        // Kinds that share an id share one entry, and so one repeat limit. Starting at the current
        // time also holds each sound back for the first interval.
        if (id != 0 && !m_soundInfos.contains(id))
            m_soundInfos.emplace(id, ZKIngameSoundEntry{id, now});
    }
    m_initialized = true;
    m_delayedSounds.clear();
    return true;
}

bool ZKIngameSoundSystem::PlaySound(ZKIngameSoundKind kind)
{
    if (!m_initialized || kind == ZKIngameSoundKind::None || kind == ZKIngameSoundKind::MaxCount)
        return false;
    if (m_properties && m_properties->m_DebugDisableSound)
        return false;
    const auto it = m_soundInfos.find(ZKIngameSoundTable::GetSoundID(kind));
    if (it == m_soundInfos.end())
        return false;
    const float now = ZKTimeUtil::GetTime();
    const float interval = m_properties ? m_properties->m_SoundNextPlayDelayTime : 0.12f;
    // With 0.12 s, a sound played at 10.0 is refused at 10.1 and allowed at 10.2.
    if (interval >= now - it->second.lastPlayTime)
        return false;
    it->second.lastPlayTime = now;
    PlayId(it->first);
    return true;
}

// Requests by id skip the repeat limit and the debug switch that apply to kinds.
void ZKIngameSoundSystem::PlaySound(uint32_t soundId, float delay)
{
    if (delay <= 0.0f)
    {
        PlayId(soundId);
        return;
    }
    if (!m_released)
        m_delayedSounds.push_back({soundId, delay, 0.0f});
}

void ZKIngameSoundSystem::Release()
{
    m_player.Reset();
    m_soundInfos.clear();
    m_delayedSounds.clear();
    m_delayedSounds.shrink_to_fit();
    m_released = true;
    m_initialized = false;
}

void ZKIngameSoundSystem::Update()
{
    if (m_released)
        return;
    const float dt = ZKTimeUtil::GetDeltaTime();
    for (size_t i = 0; i < m_delayedSounds.size();)
    {
        ZKDelayedSoundEntry& e = m_delayedSounds[i];
        e.elapsed += dt;
        if (e.elapsed >= e.delay)
        {
            // Copied first because erasing invalidates the reference e. The index stays put, as
            // the next entry moves into this slot.
            const uint32_t id = e.soundId;
            m_delayedSounds.erase(m_delayedSounds.begin() + static_cast<std::ptrdiff_t>(i));
            PlayId(id);
        }
        else
            ++i;
    }
}

void ZKIngameSoundSystem::PlayId(uint32_t soundId)
{
    if (ZKSoundMultiEffectPlayer* player = m_player.Get())
    {
        player->SetSoundID(soundId);
        player->Play(false);
    }
}
