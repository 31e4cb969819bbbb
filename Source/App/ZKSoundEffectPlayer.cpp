/*
 * Plays rows of kind Effect as one-shots on one source, skipping the listener range check; other
 * kinds are ignored.
 */
#include "ZKSoundEffectPlayer.h"

#include "engine/Object.h"

void ZKSoundEffectPlayer::Initialize()
{
    m_own = GetObject().GetOrAddComponent<engine::AudioSource>();
}

void ZKSoundEffectPlayer::PlayData(const ZKSoundData& row, float, bool)
{
    if (row.SoundType != ZKSoundType::Effect)
        return;
    PlayOneShotAt(m_own.Get(), LoadClip(row.SoundClip), true, row.Volume, 1.0f, 1.0f, row.SoundType);
}
