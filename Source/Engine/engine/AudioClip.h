#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A decoded clip: 16-bit samples, interleaved by channel. The whole clip is
// kept decoded, so any number of voices can play it at once from any point.
class AudioClip final
{
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);

    // RIFF WAVE, 16-bit PCM, 1 or 2 channels. Every chunk length is checked
    // against what remains, so a cut or forged file is an error, not a read
    // past its end.
    static Result<std::shared_ptr<AudioClip>> DecodeWav(std::string_view bytes, std::string name);
    static Result<std::shared_ptr<AudioClip>> LoadWav(const std::filesystem::path& file, std::string name);
    std::string EncodeWav() const;

    const std::string& GetName() const { return m_name; }
    int GetFrequency() const { return m_frequency; }
    int GetChannels() const { return m_channels; }
    size_t GetFrameCount() const { return m_samples.size() / static_cast<size_t>(m_channels); }
    // Seconds.
    float GetLength() const
    {
        return static_cast<float>(static_cast<double>(GetFrameCount()) / static_cast<double>(m_frequency));
    }
    const std::vector<int16_t>& GetSamples() const { return m_samples; }
    size_t GetMemoryBytes() const { return m_samples.size() * sizeof(int16_t); }

private:
    std::string m_name;
    int m_frequency;
    int m_channels;
    std::vector<int16_t> m_samples;
};

} // namespace engine
