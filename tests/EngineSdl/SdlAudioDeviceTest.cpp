// The SDL2_mixer device on SDL's file-writing driver: voices on channels of
// their own, and more channels when every one is busy.
#include "engine-sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace
{
// Gives each test a device of its own that writes its sound to a temporary file, so no sound card
// is needed.
class SdlAudio : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = std::filesystem::temp_directory_path() / "zk-sdl-audio.raw";
        // Both variables must be set before Create, since SDL reads them when it opens the audio
        // device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        auto created = engine::SdlAudioDevice::Create();
        ASSERT_TRUE(created.ok()) << created.error().ToString();
        device = std::move(created).value();
    }
    void TearDown() override
    {
        // The device goes first, so that the file is closed before it is removed. This runs even
        // when Create failed, and resetting an empty pointer does nothing.
        device.reset();
        std::filesystem::remove(file);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    std::filesystem::path file;
    std::unique_ptr<engine::SdlAudioDevice> device;
};

TEST_F(SdlAudio, EveryVoiceHasAChannelAndTheChannelsGrow)
{
    auto clip = std::make_shared<engine::AudioClip>("tone", 22050, 1, std::vector<int16_t>(22050, 1000));
    const int first = device->GetChannelCount();
    ASSERT_GT(first, 0);
    std::set<engine::VoiceId> voices;
    // Eight more voices than there are channels at the start. They loop, so none ends by itself
    // and frees a channel, and the device has to add some.
    for (int i = 0; i < first + 8; ++i)
    {
        const engine::VoiceId v = device->Start(clip, 0.5f, true, 128);
        ASSERT_NE(v, 0u) << "voice " << i;
        voices.insert(v);
    }
    EXPECT_EQ(voices.size(), static_cast<size_t>(first + 8));
    EXPECT_GE(device->GetChannelCount(), first + 8);

    // A stopped voice frees its channel for the next, and its id then names nothing.
    const engine::VoiceId gone = *voices.begin();
    device->Stop(gone);
    const int channels = device->GetChannelCount();
    const engine::VoiceId next = device->Start(clip, 0.5f, false, 128);
    EXPECT_NE(next, 0u);
    EXPECT_EQ(device->GetChannelCount(), channels);
    // Calls with an id that is no longer in use must do no harm, even though its channel may now
    // play another voice. The loop below stops it once more.
    device->Stop(gone);
    device->Pause(gone);
    device->SetVolume(gone, 1.0f);
    for (engine::VoiceId v : voices)
        device->Stop(v);
    // Id 0 stands for no voice, which is what a null clip gets.
    EXPECT_EQ(device->Start(nullptr, 1.0f, false, 128), 0u);
}

TEST_F(SdlAudio, AnEmptyClipPlaysNothing)
{
    auto empty = std::make_shared<engine::AudioClip>("empty", 22050, 1, std::vector<int16_t>{});
    EXPECT_EQ(device->Start(empty, 1.0f, false, 128), 0u);
}
} // namespace
