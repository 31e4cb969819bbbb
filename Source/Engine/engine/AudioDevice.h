#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioVoiceTiming.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Clock;

// 0 is no voice.
using VoiceId = uint32_t;

// What plays sound: one voice per playing clip, each with its own volume,
// so any two voices can fade against each other. Our layer asks; a device
// never calls back.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;
    // Volume 0 to 1; priority as the sources give it (smaller is more important).
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                          int priority) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

// The device of tests and headless runs: plays nothing, but keeps every voice
// with its start, pause state and position on the engine clock's unscaled
// time, so fades and track ends can be followed frame by frame.
class NullAudioDevice final : public AudioDevice
{
public:
    struct Voice
    {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 0.0f;
        bool loop = false;
        int priority = 128;
        AudioVoiceTiming timing;
    };

    explicit NullAudioDevice(const Clock& clock) : m_clock(clock) {}

    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                  int priority) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    // Null once stopped or, without loop, played to its end.
    const Voice* Find(VoiceId voice) const;
    // The voices still sounding, in start order.
    std::vector<const Voice*> GetSounding() const;
    // Every start so far, by clip name, in order.
    const std::vector<std::string>& GetStarted() const { return m_started; }
    void ClearStarted() { m_started.clear(); }

private:
    double Now() const;
    Voice* FindLive(VoiceId voice);
    void Prune();

    const Clock& m_clock;
    std::vector<Voice> m_voices;
    std::vector<std::string> m_started;
    VoiceId m_next = 1;
};

} // namespace engine
