#pragma once

#include "engine/AudioDevice.h"
#include "engine/Result.h"

#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine
{

// SDL2_mixer underneath: every voice on a channel of its own (the channels
// grow as voices overlap), every clip converted once to the mixer's format.
// Without a sound card SDL's file-writing driver (SDL_AUDIODRIVER=disk)
// serves the same code.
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

    int GetChannelCount() const { return static_cast<int>(m_channelVoice.size()); }

private:
    SdlAudioDevice() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(VoiceId voice) const;
    int FreeChannel();

    struct Converted
    {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        unsigned char* buffer = nullptr;
    };
    std::map<const AudioClip*, Converted> m_chunks;
    std::vector<VoiceId> m_channelVoice; // by channel; 0 free
    VoiceId m_next = 1;
    int m_frequency = 0;
    unsigned short m_format = 0;
    int m_channels = 0;
};

} // namespace engine
