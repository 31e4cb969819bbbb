/*
 * Checks clips through WAV encoding and decoding, and sources through playing, pausing, looping
 * and being destroyed. Nothing is heard: a source starts voices on the world's null device, each
 * world frame moves them on by a fixed 0.1 s, and the tests compare the source's own state with
 * the list of voices the device holds. Clips are built in memory at 1000 Hz, so times and sample
 * counts are easy to work out by hand.
 */
#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
std::shared_ptr<engine::AudioClip> Clip(double seconds, int channels = 1)
{
    // At 1000 Hz a millisecond is one sample per channel: 0.5 s in stereo gives 500 * 2 = 1000
    // samples.
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 1000.0) * static_cast<size_t>(channels));
    // A sawtooth from -10000 up in steps of 37, so neighbouring samples differ and a shifted or
    // swapped one shows up.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(static_cast<int>(i * 37) % 20000 - 10000);
    return std::make_shared<engine::AudioClip>("clip", 1000, channels, std::move(samples));
}

TEST(AudioClip, WavRoundTrip)
{
    // Stereo, so a length that forgot to divide by the channels would come out as 1.0 s instead of
    // 0.5 s.
    const auto clip = Clip(0.5, 2);
    const auto back = engine::AudioClip::DecodeWav(clip->EncodeWav(), "back");
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    EXPECT_EQ((*back)->GetChannels(), 2);
    EXPECT_EQ((*back)->GetFrequency(), 1000);
    EXPECT_EQ((*back)->GetSamples(), clip->GetSamples());
    EXPECT_FLOAT_EQ((*back)->GetLength(), 0.5f);
}

TEST(AudioClip, BadFilesAreErrorsNotReads)
{
    // The edits below rely on the plain 44-byte WAV header: channels at byte 22, bits per sample
    // at 34, the data chunk at 36 and its size at 40.
    const std::string good = Clip(0.1)->EncodeWav();
    std::string longData = good;
    // 100 mono samples are 200 bytes; a low size byte of 0xFF claims 255.
    longData[40] = '\xFF'; // the data chunk claims more than the file holds
    std::string eightBit = good;
    eightBit[34] = 8;
    std::string threeChannels = good;
    threeChannels[22] = 3;
    // Cuts out the 24-byte format chunk, so the data chunk comes first.
    std::string noFormat = good.substr(0, 12) + good.substr(36);
    const struct
    {
        std::string bytes;
        const char* says;
    } cases[] = {
        {"", "not a RIFF WAVE"},
        {good.substr(0, 30), "runs past the end"},
        {longData, "runs past the end"},
        {eightBit, "16-bit"},
        {threeChannels, "channel"},
        {noFormat, "before the format"},
        {good.substr(0, 36), "no data chunk"},
    };
    for (const auto& c : cases)
    {
        const auto r = engine::AudioClip::DecodeWav(c.bytes, "bad.wav");
        ASSERT_FALSE(r.ok()) << c.says;
        EXPECT_NE(r.error().message.find(c.says), std::string::npos) << r.error().message;
        EXPECT_EQ(r.error().file, "bad.wav");
    }
}

class AudioSourceOnNullDevice : public ::testing::Test
{
protected:
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            world.RunFrame(0.1);
    }
    engine::NullAudioDevice& Device() { return static_cast<engine::NullAudioDevice&>(world.GetAudio()); }
    // Must stay declared before source, whose initializer creates its object in this world.
    engine::World world;
    engine::AudioSource* source = world.CreateObject("S")->AddComponent<engine::AudioSource>();
};

TEST_F(AudioSourceOnNullDevice, PositionFollowsTheClockAndPauseHoldsIt)
{
    source->SetClip(Clip(1.0));
    source->Play();
    Step(3);
    EXPECT_NEAR(source->GetTime(), 0.3f, 1e-5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Step(5);
    EXPECT_NEAR(source->GetTime(), 0.3f, 1e-5f);
    EXPECT_TRUE(Device().GetSounding().empty()) << "paused on the device too";
    source->UnPause();
    // 0.3 s held through the pause plus 0.6 s gives 0.9 s; one more frame reaches the 1.0 s end.
    Step(6);
    EXPECT_NEAR(source->GetTime(), 0.9f, 1e-5f);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying()) << "the clip has ended";
    EXPECT_TRUE(Device().GetSounding().empty());
}

TEST_F(AudioSourceOnNullDevice, ALoopWrapsAndOneShotsOverlapBesideIt)
{
    source->SetClip(Clip(1.0));
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(Clip(0.25), 0.5f);
    source->PlayOneShot(Clip(0.55), 1.0f);
    EXPECT_EQ(source->GetVoiceCount(), 3u);
    const auto sounding = Device().GetSounding();
    ASSERT_EQ(sounding.size(), 3u);
    // The first one-shot's own 0.5 times the source's 0.5.
    EXPECT_FLOAT_EQ(sounding[1]->volume, 0.25f);
    // At 0.3 s the 0.25 s one-shot is over, leaving the loop and the 0.55 s one.
    Step(3);
    EXPECT_EQ(source->GetVoiceCount(), 2u);
    // 15 frames make 1.5 s, which wraps to 0.5 s in the 1 s loop.
    Step(12);
    EXPECT_NEAR(source->GetTime(), 0.5f, 1e-4f);
    EXPECT_EQ(source->GetVoiceCount(), 1u);
    source->SetMute(true);
    // Muting sets the volume to 0 but keeps the voice on the device; only Stop removes it.
    EXPECT_EQ(Device().GetSounding()[0]->volume, 0.0f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Device().GetSounding().empty());
}

TEST_F(AudioSourceOnNullDevice, DestroyingTheObjectStopsItsVoices)
{
    source->SetClip(Clip(5.0));
    source->Play();
    // Five seconds of clip and no frame run: the voice can only vanish through the destruction
    // below.
    ASSERT_EQ(Device().GetSounding().size(), 1u);
    world.DestroyImmediate(&source->GetObject());
    EXPECT_TRUE(Device().GetSounding().empty());
}

TEST(AudioSource, TheListenerRangeTest)
{
    engine::World world;
    engine::Object* listener = world.CreateObject("L");
    engine::Object* far = world.CreateObject("F");
    // A 3-4-5 triangle puts the object exactly 5 away, so the first check shows that the range
    // includes its edge.
    far->GetTransform().SetPosition({3, 4, 0});
    EXPECT_TRUE(engine::AudioSource::InRange(listener->GetTransform(), far->GetTransform(), 5.0f));
    EXPECT_FALSE(engine::AudioSource::InRange(listener->GetTransform(), far->GetTransform(), 4.9f));
}
} // namespace
