/*
 * Plays one clip at a time through an audio source on the player's own object. PlayClip either
 * starts the source at once or leaves a routine to wait until the listener is close enough, and
 * StopClip cancels both the wait and the sound.
 */
#include "ZKAudioPlayer.h"

#include "ZKSoundManager.h"

#include "engine/Object.h"
#include "engine/Transform.h"

void ZKAudioPlayer::OnCreate()
{
    m_source = GetObject().GetOrAddComponent<engine::AudioSource>();
}

bool ZKAudioPlayer::ListenerInRange(float maxDistance) const
{
    const ZKSoundManager* manager = ZKSoundManager::Instance();
    const engine::Transform* listener = manager ? manager->ListenerTransform() : nullptr;
    return !listener || engine::AudioSource::InRange(*listener, GetTransform(), maxDistance);
}

void ZKAudioPlayer::PlayClip(std::string_view path, ZKAudioWrapMode wrap, float volume, bool immediate,
                             float minDistance, float maxDistance)
{
    if (auto clip = ZKSoundManager::GetClip(path))
        PlayClip(std::move(clip), wrap, volume, immediate, minDistance, maxDistance);
}

void ZKAudioPlayer::PlayClip(std::shared_ptr<const engine::AudioClip> clip, ZKAudioWrapMode wrap,
                             float volume, bool immediate, float minDistance, float maxDistance)
{
    engine::AudioSource* source = m_source.Get();
    if (!source || !clip)
        return;
    // A clip that does not loop plays once, as a one-off sound should.
    source->SetLoop(wrap == ZKAudioWrapMode::Loop);
    if (immediate)
    {
        source->SetClip(std::move(clip));
        source->Play();
        return;
    }
    // A newer request replaces one still waiting; otherwise the older clip could start later and
    // cut off the new one.
    if (m_playRoutine)
        StopRoutine(m_playRoutine);
    m_playRoutine = StartRoutine(PlayWhenInRange(std::move(clip), volume, minDistance, maxDistance));
}

// The clip is taken by value, so the routine keeps it alive for however long it waits.
engine::Routine ZKAudioPlayer::PlayWhenInRange(std::shared_ptr<const engine::AudioClip> clip, float volume,
                                               float minDistance, float maxDistance)
{
    // Looks again each frame. With no listener the range check passes and the loop does not wait.
    while (!ListenerInRange(maxDistance))
        co_await engine::NextFrame{};
    m_active = true;
    // The handle is resolved again because the source may have gone during the wait.
    if (engine::AudioSource* source = m_source.Get())
    {
        source->SetClip(std::move(clip));
        source->SetMinDistance(minDistance);
        source->SetMaxDistance(maxDistance);
        source->SetVolume(volume);
        source->Play();
    }
}

void ZKAudioPlayer::StopClip()
{
    // The routine is stopped before the source, or a pending wait could start the clip after the
    // stop.
    if (m_playRoutine)
        StopRoutine(m_playRoutine);
    m_playRoutine = {};
    m_active = false;
    if (engine::AudioSource* source = m_source.Get())
        source->Stop();
}
