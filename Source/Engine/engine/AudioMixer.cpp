/*
 * Mixes the voice slots into one float buffer, then sends each frame through the limiter and
 * converts the result to 16 bits. The limiter hands back an older frame for each one it takes, so
 * output starts with a look-ahead's length of silence. The public methods that touch voices or the
 * gain take m_lock, while IsLive and LimitFrame expect their caller to hold it already, since the
 * mutex is not recursive.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr int InitialSlots = 32;
constexpr float SampleScale = 1.0f / 32768.0f;

float Clamp01(float v)
{
    // A NaN would pass through std::clamp unchanged and spoil the whole sum, so anything not
    // finite becomes silence.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
} // namespace

// The release step is the share of the missing gain won back per frame. At 48000 Hz and 0.15 s the
// time constant is 7200 frames, after which about 63% of the gap is closed. The lower bounds keep
// the divisor above zero.
AudioMixer::AudioMixer(int frequency, int channels, Settings settings)
    : m_channels(std::max(1, channels)), m_settings(settings),
      m_releaseStep(1.0f - std::exp(-1.0f / (std::max(0.001f, settings.release) *
                                              static_cast<float>(std::max(1, frequency))))),
      m_voices(InitialSlots)
{
    const size_t lookahead = static_cast<size_t>(std::max(1, m_settings.lookahead));
    m_delay.assign(lookahead * static_cast<size_t>(m_channels), 0.0f);
    m_needed.assign(lookahead, 1.0f);
}

int AudioMixer::Add(Samples samples, float volume, bool loop)
{
    // At least one whole frame is required, because Mix would have nothing to read when it wraps a
    // looping voice to the start. The failure value is -1, as 0 is a valid slot.
    if (!samples || samples->size() < static_cast<size_t>(m_channels))
        return -1;
    std::lock_guard<std::mutex> hold(m_lock);
    auto free = std::find_if(m_voices.begin(), m_voices.end(), [](const Voice& v) { return !v.used; });
    if (free == m_voices.end())
    {
        // Growing invalidates the iterator, so it is taken again at the first new slot. Callers
        // hold indices, which stay valid.
        const size_t old = m_voices.size();
        m_voices.resize(old * 2);
        free = m_voices.begin() + static_cast<std::ptrdiff_t>(old);
    }
    *free = Voice{std::move(samples), 0, Clamp01(volume), loop, false, true};
    return static_cast<int>(free - m_voices.begin());
}

bool AudioMixer::IsLive(int slot) const
{
    return slot >= 0 && static_cast<size_t>(slot) < m_voices.size() && m_voices[static_cast<size_t>(slot)].used;
}

void AudioMixer::Remove(int slot)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (IsLive(slot))
        m_voices[static_cast<size_t>(slot)] = Voice{};
}

void AudioMixer::SetPaused(int slot, bool paused)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (IsLive(slot))
        m_voices[static_cast<size_t>(slot)].paused = paused;
}

void AudioMixer::SetVolume(int slot, float volume)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (IsLive(slot))
        m_voices[static_cast<size_t>(slot)].volume = Clamp01(volume);
}

bool AudioMixer::IsPlaying(int slot) const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return IsLive(slot);
}

int AudioMixer::GetSlotCount() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return static_cast<int>(m_voices.size());
}

float AudioMixer::GetLimiterGain() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_gain;
}

// Takes the newest frame in and hands back, in its place, the frame that
// leaves the look-ahead now, at the gain the frames ahead of it allow. Each
// frame's gain limit is reached by a straight ramp over the look-ahead, so
// the gain bends down before a peak instead of snapping at it.
float AudioMixer::LimitFrame(float* frame)
{
    const size_t n = m_needed.size();
    const size_t ch = static_cast<size_t>(m_channels);
    float peak = 0.0f;
    for (size_t c = 0; c < ch; ++c)
        peak = std::max(peak, std::abs(frame[c]));
    // A peak of 1.782 under a ceiling of 0.891 needs a gain of 0.5.
    const float need = peak > m_settings.ceiling ? m_settings.ceiling / peak : 1.0f;

    float* slot = &m_delay[m_oldest * ch];
    // The leaving frame's own limit has to be read before the new frame's need overwrites it
    // below. It starts the target, so that frame cannot leave above the ceiling.
    float target = m_needed[m_oldest];
    for (size_t c = 0; c < ch; ++c)
        std::swap(slot[c], frame[c]);
    m_needed[m_oldest] = need;
    m_oldest = (m_oldest + 1) % n;
    // After the advance, k = 1 is the next frame to leave and k = n the newest. With n = 4 and a
    // need of 0.5, the frame's limit goes 0.9, 0.8, 0.7, 0.6 over four calls, and 0.5 applies as
    // it leaves.
    for (size_t k = 1; k <= n; ++k)
    {
        const float r = m_needed[(m_oldest + k - 1) % n];
        if (r < 1.0f)
            target = std::min(target, r + (1.0f - r) * static_cast<float>(k) / static_cast<float>(n + 1));
    }
    // The gain drops to the target at once but climbs back only by the release step, and never
    // above the target.
    m_gain = std::min(target, m_gain + (1.0f - m_gain) * m_releaseStep);
    for (size_t c = 0; c < ch; ++c)
        frame[c] *= m_gain;
    return m_gain;
}

void AudioMixer::Mix(int16_t* out, size_t frames)
{
    const size_t ch = static_cast<size_t>(m_channels);
    std::lock_guard<std::mutex> hold(m_lock);
    m_sum.assign(frames * ch, 0.0f);
    for (Voice& v : m_voices)
    {
        if (!v.used || v.paused)
            continue;
        const std::vector<int16_t>& s = *v.samples;
        // A trailing partial frame is left out, so a loop restarts on the first channel: 5 stereo
        // samples play as 4.
        const size_t usable = s.size() - s.size() % ch;
        const float gain = v.volume * m_settings.headroom * SampleScale;
        for (size_t i = 0; i < frames * ch; ++i)
        {
            if (v.position >= usable)
            {
                if (!v.loop)
                    break;
                v.position = 0;
            }
            m_sum[i] += static_cast<float>(s[v.position++]) * gain;
        }
        // Frees the slot, and its hold on the samples, in the same call that mixes the last
        // sample; the limiter still passes on the held frames later.
        if (!v.loop && v.position >= usable)
            v = Voice{};
    }
    for (size_t f = 0; f < frames; ++f)
    {
        float* frame = &m_sum[f * ch];
        LimitFrame(frame);
        for (size_t c = 0; c < ch; ++c)
            out[f * ch + c] =
                static_cast<int16_t>(std::lround(std::clamp(frame[c], -1.0f, 1.0f) * 32767.0f));
    }
}

} // namespace engine
