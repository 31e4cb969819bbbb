/*
 * Plays a clip as the main voice and others as one-shots, and keeps its own timing for each beside
 * the device's voice. Whether a voice sounds is worked out from that timing on unscaled time, so
 * the time scale does not affect it and the device is never asked. Changes to volume, mute or
 * pause therefore go to every voice the source holds, and pauses update both the timing and the
 * device.
 */
#include "engine/AudioSource.h"

#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine
{

double AudioSource::Now() const
{
    return static_cast<double>(GetWorld().GetClock().GetUnscaledTime());
}

AudioDevice& AudioSource::Device() const
{
    return GetWorld().GetAudio();
}

bool AudioSource::Sounding(const Voice& v) const
{
    // The id test comes first because an unused main voice has no clip to ask for its length.
    return v.id != 0 && !v.timing.IsPaused() && !v.timing.HasEnded(Now(), v.clip->GetLength(), v.loop);
}

// The main voice is not pruned: after its end it keeps its id, and GetTime goes on giving the
// clip's full length.
void AudioSource::PruneShots()
{
    const double now = Now();
    std::erase_if(m_shots,
                  [now](const Voice& v) { return v.timing.HasEnded(now, v.clip->GetLength(), false); });
}

template <class F> void AudioSource::ForEachVoice(F&& f)
{
    if (m_main.id)
        f(m_main);
    for (Voice& v : m_shots)
        f(v);
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // Each voice keeps its own scale, so a one-shot at 0.6 under a source volume of 0.5 plays at
    // 0.3.
    ForEachVoice([this](Voice& v) { Device().SetVolume(v.id, Effective(v.scale)); });
}

void AudioSource::SetMute(bool mute)
{
    m_mute = mute;
    // Sends the unchanged volume again so that Effective is worked out anew: 0 while muted, the
    // old level afterwards. Muted voices run on.
    SetVolume(m_volume);
}

void AudioSource::Play()
{
    if (m_main.id)
        Device().Stop(m_main.id);
    m_main = {};
    if (!m_clip)
        return;
    // Clip and loop are copied into the voice, so a later SetClip or SetLoop takes effect only at
    // the next Play.
    m_main.clip = m_clip;
    m_main.loop = m_loop;
    m_main.id = Device().Start(m_clip, Effective(1.0f), m_loop, m_priority);
    m_main.timing.Start(Now());
}

void AudioSource::Stop()
{
    ForEachVoice([this](Voice& v) { Device().Stop(v.id); });
    m_main = {};
    m_shots.clear();
}

void AudioSource::Pause()
{
    ForEachVoice(
        [this](Voice& v)
        {
            v.timing.Pause(Now());
            Device().Pause(v.id);
        });
}

void AudioSource::UnPause()
{
    ForEachVoice(
        [this](Voice& v)
        {
            v.timing.Resume(Now());
            Device().Resume(v.id);
        });
}

bool AudioSource::IsPlaying() const
{
    if (Sounding(m_main))
        return true;
    return std::any_of(m_shots.begin(), m_shots.end(), [this](const Voice& v) { return Sounding(v); });
}

float AudioSource::GetTime() const
{
    if (!m_main.id)
        return 0.0f;
    return static_cast<float>(m_main.timing.Position(Now(), m_main.clip->GetLength(), m_main.loop));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    if (!clip)
        return;
    // Ended one-shots are dropped here, so the list does not grow with every sound ever played.
    PruneShots();
    Voice v;
    v.clip = std::move(clip);
    v.scale = volumeScale;
    v.id = Device().Start(v.clip, Effective(volumeScale), false, m_priority);
    v.timing.Start(Now());
    m_shots.push_back(std::move(v));
}

size_t AudioSource::GetVoiceCount() const
{
    size_t n = Sounding(m_main) ? 1 : 0;
    for (const Voice& v : m_shots)
        n += Sounding(v) ? 1 : 0;
    return n;
}

bool AudioSource::InRange(const Transform& listener, const Transform& source, float maxDistance)
{
    const Vector3 a = listener.GetPosition();
    const Vector3 b = source.GetPosition();
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= maxDistance;
}

} // namespace engine
