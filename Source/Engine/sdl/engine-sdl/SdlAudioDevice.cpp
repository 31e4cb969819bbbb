/*
 * Plays clips through SDL by hooking an own mixer into SDL_mixer's music callback, which pulls
 * samples on the sound thread. Starting a clip converts it once to the card's format, gives it a
 * mixer slot and returns a voice id. Later calls look the slot up by that id, so an id whose slot
 * was freed or reused is quietly ignored.
 */
#include "engine-sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace engine
{

namespace
{
// Runs on the sound thread for every buffer the card asks for.
void MixInto(void* mixer, Uint8* stream, int bytes)
{
    auto* m = static_cast<AudioMixer*>(mixer);
    if (m == nullptr || bytes <= 0)
        return;
    // The mixer counts in frames, one sample for each channel: 4096 bytes of stereo are 4096 / 4 =
    // 1024 frames.
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(m->GetChannels());
    m->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / frameBytes);
}
} // namespace

Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::Create()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return MakeError(std::string("no audio: ") + SDL_GetError());
    // A buffer of 1024 frames at 44100 Hz is about 23 ms, which is roughly how late a started
    // sound can be heard.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MakeError(std::string("no mixer: ") + Mix_GetError());
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    // The card may open with other values than those asked for, so the mixer and the clip
    // conversion use what is read back here.
    Mix_QuerySpec(&device->m_frequency, &device->m_format, &device->m_channels);
    if (device->m_format != AUDIO_S16SYS || device->m_channels < 1)
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MakeError("the sound card takes no 16-bit samples");
    }
    device->m_mixer = std::make_unique<AudioMixer>(device->m_frequency, device->m_channels);
    // The hook gets a bare pointer and may be called from now on, so the mixer has to be complete
    // before this and outlive the hook.
    Mix_HookMusic(&MixInto, device->m_mixer.get());
    return device;
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Unhooking comes first: the mixer is freed only after this body, and the sound thread must
    // have stopped using it by then.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Converted samples are kept by clip address and shared by all voices of that clip. A failed
// conversion gives null and is not remembered, so the next start tries again.
AudioMixer::Samples SdlAudioDevice::SamplesFor(const std::shared_ptr<const AudioClip>& clip)
{
    if (const auto it = m_converted.find(clip.get()); it != m_converted.end())
        return it->second.samples;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->GetChannels()), clip->GetFrequency(),
                          m_format, static_cast<Uint8>(m_channels), m_frequency) < 0)
        return nullptr;
    const size_t bytes = clip->GetMemoryBytes();
    // SDL counts these lengths in int, so the size after the conversion's growth factor must still
    // fit.
    if (bytes == 0 || bytes > static_cast<size_t>(INT32_MAX / std::max(1, cvt.len_mult)))
        return nullptr;
    // SDL converts in place and needs room for the largest intermediate step: 1000 bytes with a
    // factor of 4 take 2000 samples. The excess is cut off below.
    std::vector<int16_t> buffer((bytes * static_cast<size_t>(cvt.len_mult) + 1) / sizeof(int16_t));
    std::memcpy(buffer.data(), clip->GetSamples().data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return nullptr;
    // The converted length is set only by a conversion; when none was needed the clip's own size
    // holds.
    const size_t length = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
    buffer.resize(length / sizeof(int16_t));
    auto samples = std::make_shared<const std::vector<int16_t>>(std::move(buffer));
    m_converted[clip.get()] = {clip, samples};
    return samples;
}

int SdlAudioDevice::SlotOf(VoiceId voice) const
{
    // Free slots hold 0, so looking up voice 0 would otherwise find one of them.
    if (voice == 0)
        return -1;
    const auto it = std::find(m_slotVoice.begin(), m_slotVoice.end(), voice);
    return it == m_slotVoice.end() ? -1 : static_cast<int>(it - m_slotVoice.begin());
}

// Returns 0 when there is no clip, the conversion fails or the mixer gives no slot. The last
// argument is not used.
VoiceId SdlAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, int)
{
    if (!clip)
        return 0;
    AudioMixer::Samples samples = SamplesFor(clip);
    const int slot = samples ? m_mixer->Add(std::move(samples), volume, loop) : -1;
    if (slot < 0)
        return 0;
    if (static_cast<size_t>(slot) >= m_slotVoice.size())
        m_slotVoice.resize(static_cast<size_t>(m_mixer->GetSlotCount()), 0);
    const VoiceId id = m_next++;
    // Overwrites the id of a voice that had this slot before, so a late Stop for the old one
    // cannot cut off the new sound.
    m_slotVoice[static_cast<size_t>(slot)] = id;
    return id;
}

void SdlAudioDevice::Stop(VoiceId voice)
{
    if (const int slot = SlotOf(voice); slot >= 0)
    {
        m_mixer->Remove(slot);
        // Clearing the entry makes a second Stop for the same voice do nothing.
        m_slotVoice[static_cast<size_t>(slot)] = 0;
    }
}

void SdlAudioDevice::Pause(VoiceId voice)
{
    if (const int slot = SlotOf(voice); slot >= 0)
        m_mixer->SetPaused(slot, true);
}

void SdlAudioDevice::Resume(VoiceId voice)
{
    if (const int slot = SlotOf(voice); slot >= 0)
        m_mixer->SetPaused(slot, false);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume)
{
    if (const int slot = SlotOf(voice); slot >= 0)
        m_mixer->SetVolume(slot, volume);
}

} // namespace engine
