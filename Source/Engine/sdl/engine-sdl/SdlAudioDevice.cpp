#include "engine-sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace engine
{

Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::Create()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return MakeError(std::string("no audio: ") + SDL_GetError());
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MakeError(std::string("no mixer: ") + Mix_GetError());
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    Mix_QuerySpec(&device->m_frequency, &device->m_format, &device->m_channels);
    device->m_channelVoice.assign(static_cast<size_t>(Mix_AllocateChannels(32)), 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice()
{
    Mix_HaltChannel(-1);
    for (auto& [key, c] : m_chunks)
    {
        Mix_FreeChunk(c.chunk);
        SDL_free(c.buffer);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip)
{
    if (const auto it = m_chunks.find(clip.get()); it != m_chunks.end())
        return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->GetChannels()), clip->GetFrequency(),
                          m_format, static_cast<Uint8>(m_channels), m_frequency) < 0)
        return nullptr;
    const size_t bytes = clip->GetMemoryBytes();
    if (bytes == 0 || bytes > static_cast<size_t>(INT32_MAX / std::max(1, cvt.len_mult)))
        return nullptr;
    cvt.len = static_cast<int>(bytes);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(bytes * static_cast<size_t>(cvt.len_mult)));
    if (!cvt.buf)
        return nullptr;
    std::memcpy(cvt.buf, clip->GetSamples().data(), bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
    {
        SDL_free(cvt.buf);
        return nullptr;
    }
    const Uint32 length = cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, length);
    if (!chunk)
    {
        SDL_free(cvt.buf);
        return nullptr;
    }
    m_chunks[clip.get()] = {clip, chunk, cvt.buf};
    return chunk;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const
{
    if (voice == 0)
        return -1;
    const auto it = std::find(m_channelVoice.begin(), m_channelVoice.end(), voice);
    return it == m_channelVoice.end() ? -1 : static_cast<int>(it - m_channelVoice.begin());
}

int SdlAudioDevice::FreeChannel()
{
    for (size_t ch = 0; ch < m_channelVoice.size(); ++ch)
        if (m_channelVoice[ch] == 0 || !Mix_Playing(static_cast<int>(ch)))
            return static_cast<int>(ch);
    const size_t old = m_channelVoice.size();
    m_channelVoice.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(old * 2))), 0);
    return m_channelVoice.size() > old ? static_cast<int>(old) : -1;
}

VoiceId SdlAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, int)
{
    if (!clip)
        return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    const int ch = chunk ? FreeChannel() : -1;
    if (ch < 0)
        return 0;
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0)
        return 0;
    const VoiceId id = m_next++;
    m_channelVoice[static_cast<size_t>(ch)] = id;
    return id;
}

void SdlAudioDevice::Stop(VoiceId voice)
{
    if (const int ch = ChannelOf(voice); ch >= 0)
    {
        Mix_HaltChannel(ch);
        m_channelVoice[static_cast<size_t>(ch)] = 0;
    }
}

void SdlAudioDevice::Pause(VoiceId voice)
{
    if (const int ch = ChannelOf(voice); ch >= 0)
        Mix_Pause(ch);
}

void SdlAudioDevice::Resume(VoiceId voice)
{
    if (const int ch = ChannelOf(voice); ch >= 0)
        Mix_Resume(ch);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume)
{
    if (const int ch = ChannelOf(voice); ch >= 0)
        Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

} // namespace engine
