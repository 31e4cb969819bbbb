#pragma once

#include "engine/AudioDevice.h"
#include "engine/AudioMixer.h"
#include "engine/Result.h"

#include <map>
#include <memory>
#include <vector>

namespace engine
{

// SDL2_mixer opens the sound card and calls back for each buffer; our own
// mixer sums the voices into it, with headroom and a limiter, since the
// library's channels add up in 16 bits and clip when many sound at once.
// Every clip is converted once to the card's format; voice slots double
// when every one is busy. Without a sound card SDL's file-writing driver
// (SDL_AUDIODRIVER=disk) serves the same code.
class SdlAudioDevice final : public AudioDevice
{
public:
    static Result<std::unique_ptr<SdlAudioDevice>> Create();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop,
                  int priority) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    int GetChannelCount() const { return m_mixer ? m_mixer->GetSlotCount() : 0; }

private:
    SdlAudioDevice() = default;
    AudioMixer::Samples SamplesFor(const std::shared_ptr<const AudioClip>& clip);
    int SlotOf(VoiceId voice) const;

    struct Converted
    {
        std::shared_ptr<const AudioClip> clip;
        AudioMixer::Samples samples;
    };
    std::map<const AudioClip*, Converted> m_converted;
    std::unique_ptr<AudioMixer> m_mixer;
    std::vector<VoiceId> m_slotVoice; // by mixer slot; 0 free
    VoiceId m_next = 1;
    int m_frequency = 0;
    unsigned short m_format = 0;
    int m_channels = 0;
};

} // namespace engine
