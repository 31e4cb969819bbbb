/*
 * Keeps a list of voices that make no sound and works out from the clock which of them would still
 * be playing. No call marks a voice as ended: Start and the lookups first prune the voices whose
 * time is up, so the list is brought up to date on demand. Pause, Resume and SetVolume go through
 * FindLive and so ignore voices that have ended or were stopped.
 */
#include "engine/AudioDevice.h"

#include "engine/Clock.h"

#include <algorithm>

namespace engine
{

double NullAudioDevice::Now() const
{
    return static_cast<double>(m_clock.GetUnscaledTime());
}

// A paused voice has a frozen elapsed time, so it stays in the list however long the pause lasts.
void NullAudioDevice::Prune()
{
    const double now = Now();
    std::erase_if(m_voices,
                  [now](const Voice& v) { return v.timing.HasEnded(now, v.clip->GetLength(), v.loop); });
}

VoiceId NullAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                               int priority)
{
    if (!clip)
        return 0;
    Prune();
    Voice v;
    v.id = m_next++;
    v.clip = clip;
    v.volume = volume;
    v.loop = loop;
    v.priority = priority;
    v.timing.Start(Now());
    m_voices.push_back(std::move(v));
    m_started.push_back(clip->GetName());
    return m_voices.back().id;
}

// The pointer goes into m_voices, so a later start, stop or prune can leave it dangling or on
// another voice.
NullAudioDevice::Voice* NullAudioDevice::FindLive(VoiceId voice)
{
    Prune();
    const auto it =
        std::find_if(m_voices.begin(), m_voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == m_voices.end() ? nullptr : &*it;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const
{
    return const_cast<NullAudioDevice*>(this)->FindLive(voice);
}

std::vector<const NullAudioDevice::Voice*> NullAudioDevice::GetSounding() const
{
    // Pruning comes before any pointer is taken, because erasing moves the voices behind the gap.
    const_cast<NullAudioDevice*>(this)->Prune();
    std::vector<const Voice*> out;
    for (const Voice& v : m_voices)
        if (!v.timing.IsPaused())
            out.push_back(&v);
    return out;
}

void NullAudioDevice::Stop(VoiceId voice)
{
    std::erase_if(m_voices, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioDevice::Pause(VoiceId voice)
{
    if (Voice* v = FindLive(voice))
        v->timing.Pause(Now());
}

void NullAudioDevice::Resume(VoiceId voice)
{
    if (Voice* v = FindLive(voice))
        v->timing.Resume(Now());
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume)
{
    if (Voice* v = FindLive(voice))
        v->volume = volume;
}

} // namespace engine
