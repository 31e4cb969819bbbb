#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine
{

// Sums any number of voices into 16-bit frames without clipping: every
// voice plays under a fixed headroom, and a look-ahead limiter lowers the
// gain smoothly before a peak would pass the ceiling and lets it back up
// after. A cascade's thirty bursts in one frame are loud, never cut off at
// full scale. Voices are added and changed from the game's thread while the
// sound thread mixes; one lock guards both.
class AudioMixer final
{
public:
    struct Settings
    {
        // Gain under every voice: two voices at full scale still fit.
        float headroom = 0.5f;
        // The limiter keeps every sample at or under this (about -1 dBFS).
        float ceiling = 0.891f;
        // Frames the limiter sees ahead (and delays the sound by).
        int lookahead = 64;
        // Seconds for the gain to win back most of what it gave up.
        float release = 0.15f;
    };

    // Samples in the mixer's own rate and channel count, interleaved.
    using Samples = std::shared_ptr<const std::vector<int16_t>>;

    AudioMixer(int frequency, int channels, Settings settings);
    AudioMixer(int frequency, int channels) : AudioMixer(frequency, channels, Settings{}) {}

    // A voice slot, 0 when there are no samples. Volume 0 to 1.
    int Add(Samples samples, float volume, bool loop);
    void Remove(int slot);
    void SetPaused(int slot, bool paused);
    void SetVolume(int slot, float volume);
    // Still sounding: not removed and, without loop, not played to its end.
    bool IsPlaying(int slot) const;
    // Slots there are; they double when every one is taken.
    int GetSlotCount() const;

    int GetChannels() const { return m_channels; }
    // Fills `frames` frames (frames x channels samples).
    void Mix(int16_t* out, size_t frames);

    // The limiter's gain now: 1 when nothing had to be held back.
    float GetLimiterGain() const;

private:
    struct Voice
    {
        Samples samples;
        size_t position = 0; // in samples
        float volume = 0.0f;
        bool loop = false;
        bool paused = false;
        bool used = false;
    };
    bool IsLive(int slot) const;
    float LimitFrame(float* frame);

    mutable std::mutex m_lock;
    const int m_channels;
    const Settings m_settings;
    const float m_releaseStep;
    std::vector<Voice> m_voices;
    // The frames the limiter holds back, and the gain each one needs, oldest first.
    std::vector<float> m_delay;
    std::vector<float> m_needed;
    size_t m_oldest = 0;
    float m_gain = 1.0f;
    std::vector<float> m_sum;
};

} // namespace engine
