#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/AudioVoiceTiming.h"
#include "engine/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class Transform;

// Marks where sound is heard from.
class AudioListener final : public Component
{
};

// One source of sound on an object: a clip played as its main voice, and
// one-shots that overlap beside it. Positions come from the clock's
// unscaled time, since a mixer does not report them.
class AudioSource final : public Component
{
public:
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& GetClip() const { return m_clip; }
    // 0 to 1; applied to the voices already playing.
    void SetVolume(float volume);
    float GetVolume() const { return m_volume; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool GetLoop() const { return m_loop; }
    void SetMute(bool mute);
    bool GetMute() const { return m_mute; }
    void SetPriority(int priority) { m_priority = priority; }
    int GetPriority() const { return m_priority; }
    void SetMinDistance(float d) { m_minDistance = d; }
    void SetMaxDistance(float d) { m_maxDistance = d; }
    float GetMinDistance() const { return m_minDistance; }
    float GetMaxDistance() const { return m_maxDistance; }

    // Restarts the main voice from the clip's start; nothing without a clip.
    void Play();
    // The main voice and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The main voice or a one-shot is sounding (a paused source is not).
    bool IsPlaying() const;
    // Seconds into the main voice's clip.
    float GetTime() const;
    // An overlapping voice at this volume times the source's.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    size_t GetVoiceCount() const;

    // The range test of positional sources: the listener lies within `maxDistance`.
    static bool InRange(const Transform& listener, const Transform& source, float maxDistance);

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Voice
    {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        float scale = 1.0f;
        bool loop = false;
        AudioVoiceTiming timing;
    };
    double Now() const;
    AudioDevice& Device() const;
    float Effective(float scale) const { return m_mute ? 0.0f : m_volume * scale; }
    bool Sounding(const Voice& v) const;
    void PruneShots();
    template <class F> void ForEachVoice(F&& f);

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    int m_priority = 128;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    Voice m_main;
    std::vector<Voice> m_shots;
};

} // namespace engine
