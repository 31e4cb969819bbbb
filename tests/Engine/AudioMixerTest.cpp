// The sound mixer: voices summed under headroom and a look-ahead limiter, so
// no sum, however many voices make it, reaches full scale.
#include "engine/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
constexpr int Rate = 44100;
constexpr int Channels = 2;

engine::AudioMixer::Samples Constant(int16_t value, size_t frames)
{
    return std::make_shared<const std::vector<int16_t>>(frames * Channels, value);
}

// A loud tone, as the generated clips are: peaks at 80 % of full scale.
engine::AudioMixer::Samples Tone(double hertz, size_t frames)
{
    std::vector<int16_t> s(frames * Channels);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < Channels; ++c)
            s[f * Channels + c] =
                static_cast<int16_t>(std::lround(0.8 * 32767.0 * std::sin(2.0 * M_PI * hertz * f / Rate)));
    return std::make_shared<const std::vector<int16_t>>(std::move(s));
}

std::vector<int16_t> MixFrames(engine::AudioMixer& mixer, size_t frames)
{
    std::vector<int16_t> out(frames * Channels, 1234);
    // In buffers of the size the sound card asks for.
    for (size_t at = 0; at < frames; at += 1024)
        mixer.Mix(out.data() + at * Channels, std::min<size_t>(1024, frames - at));
    return out;
}

size_t AtFullScale(const std::vector<int16_t>& samples)
{
    return static_cast<size_t>(std::count_if(samples.begin(), samples.end(),
                                             [](int16_t s) { return s >= 32767 || s <= -32767; }));
}

int Peak(const std::vector<int16_t>& samples, size_t from = 0)
{
    int peak = 0;
    for (size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}
} // namespace

// However many loud voices start together, no sample reaches full scale and
// the sum stays loud: the limiter holds it at its ceiling, not far below.
TEST(AudioMixer, ManyLoudVoicesNeverReachFullScale)
{
    const struct
    {
        int voices;
        float volume;
    } cases[] = {{1, 1.0f}, {2, 1.0f}, {8, 1.0f}, {30, 1.0f}, {120, 0.7f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.voices) + " voices");
        engine::AudioMixer mixer(Rate, Channels);
        for (int v = 0; v < c.voices; ++v)
            ASSERT_GE(mixer.Add(Tone(220.0 * (1 + v % 7), Rate / 2), c.volume, false), 0);
        const std::vector<int16_t> out = MixFrames(mixer, Rate);
        EXPECT_EQ(AtFullScale(out), 0u);
        EXPECT_LE(Peak(out), static_cast<int>(0.891f * 32767) + 1);
        EXPECT_GT(Peak(out), 32767 / 3) << "still loud";
    }
}

// A quiet voice passes untouched but for the headroom and the look-ahead's
// delay; after a loud burst the gain comes back.
TEST(AudioMixer, AQuietVoicePassesUnderTheHeadroomAndTheGainRecoversAfterAPeak)
{
    engine::AudioMixer::Settings settings;
    engine::AudioMixer mixer(Rate, Channels, settings);
    ASSERT_GE(mixer.Add(Constant(8000, Rate), 1.0f, false), 0);
    std::vector<int16_t> out = MixFrames(mixer, 2048);
    const size_t delay = static_cast<size_t>(settings.lookahead) * Channels;
    EXPECT_EQ(out[0], 0) << "the look-ahead delays the sound";
    EXPECT_NEAR(out[delay + 10], 8000 * settings.headroom, 1.0);
    EXPECT_FLOAT_EQ(mixer.GetLimiterGain(), 1.0f);

    for (int v = 0; v < 20; ++v)
        mixer.Add(Constant(30000, 4096), 1.0f, false);
    out = MixFrames(mixer, 4096);
    EXPECT_LT(mixer.GetLimiterGain(), 0.2f);
    EXPECT_EQ(AtFullScale(out), 0u);
    // The burst is over: within half a second the quiet voice is back at its level.
    out = MixFrames(mixer, Rate / 2);
    EXPECT_GT(mixer.GetLimiterGain(), 0.95f);
    EXPECT_NEAR(out[out.size() - 2], 8000 * settings.headroom, 8000 * settings.headroom * 0.05);
}

// Slots: a voice plays to its end unless it loops, a removed or paused one
// is silent, and the slots double when every one is busy.
TEST(AudioMixer, VoicesEndPauseLoopAndTheSlotsGrow)
{
    engine::AudioMixer mixer(Rate, Channels);
    const int once = mixer.Add(Constant(1000, 100), 1.0f, false);
    const int looped = mixer.Add(Constant(1000, 100), 1.0f, true);
    ASSERT_GE(once, 0);
    ASSERT_GE(looped, 0);
    MixFrames(mixer, 300);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(looped));
    mixer.SetPaused(looped, true);
    std::vector<int16_t> out = MixFrames(mixer, 300);
    EXPECT_EQ(Peak(out, 100 * Channels), 0) << "a paused voice is silent";
    mixer.SetPaused(looped, false);
    out = MixFrames(mixer, 300);
    EXPECT_GT(Peak(out, 100 * Channels), 0);
    mixer.Remove(looped);
    out = MixFrames(mixer, 300);
    EXPECT_EQ(Peak(out, 100 * Channels), 0);

    EXPECT_EQ(mixer.Add(nullptr, 1.0f, false), -1);
    EXPECT_EQ(mixer.Add(std::make_shared<const std::vector<int16_t>>(), 1.0f, false), -1);
    const int slots = mixer.GetSlotCount();
    for (int i = 0; i < slots + 1; ++i)
        ASSERT_GE(mixer.Add(Constant(10, 10), 1.0f, true), 0);
    EXPECT_GE(mixer.GetSlotCount(), slots + 1);
}
