// The game's sound through SDL2_mixer on SDL's file-writing audio driver:
// booted to the field, which starts its music, then a click.
#include "ZKAppContext.h"
#include "ZKAppView.h"
#include "ZKHeadlessBoot.h"
#include "ZKMusicPlaylist.h"
#include "ZKSoundManager.h"
#include "ZKSoundUIPlayer.h"

#include "engine-sdl/SdlAudioDevice.h"
#include "engine/AudioClip.h"
#include "engine/HeadlessPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <chrono>
#include <thread>

namespace
{
constexpr size_t BytesPerSecond = 44100 * 2 * 2; // the mixer's 16-bit stereo

double Rms(const std::vector<char>& bytes, size_t from, size_t to)
{
    double sum = 0;
    size_t n = 0;
    for (size_t at = from & ~size_t{1}; at + 1 < to && at + 1 < bytes.size(); at += 2, ++n)
    {
        const auto s =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
        sum += static_cast<double>(s) * s;
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

// SDL's file-writing driver into a folder of the test's own (another
// checkout's tests may run beside this one), set back when it goes.
struct DiskDriver
{
    explicit DiskDriver(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))),
          out(folder / "out.raw")
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        // Buffers a millisecond apart: the file fills faster than it would play.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~DiskDriver()
    {
        std::filesystem::remove_all(folder);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    // The game booted headless over this driver: its data folder here, the
    // build's sounds, the device writing into the file.
    void Prepare(engine::World& world, engine::HeadlessPlatform& platform) const
    {
        ZKHeadlessBoot::Prepare(world, platform, folder / "data");
        ZKAppContext::Get().SoundFolder = ZK_BUILD_ASSETS_DIR;
        auto device = engine::SdlAudioDevice::Create();
        ASSERT_TRUE(device.ok()) << device.error().ToString();
        world.SetAudioDevice(std::move(*device));
    }
    size_t Written() const
    {
        std::error_code ec;
        const auto n = std::filesystem::file_size(out, ec);
        return ec ? size_t{0} : static_cast<size_t>(n);
    }
    // Frames until `bytes` more have been written (no sleep: the frames are the wait).
    bool RunUntilWritten(engine::World& world, size_t bytes) const
    {
        const size_t from = Written();
        for (int i = 0; i < 5'000'000 && Written() < from + bytes; ++i)
            world.RunFrame(1.0 / 60.0);
        return Written() >= from + bytes;
    }
    const std::filesystem::path folder;
    const std::filesystem::path out;
};

TEST(SoundDiskDriver, TheFieldMusicAndAClickAreWrittenAsSound)
{
    const DiskDriver disk("zk-sound-disk");
    const auto& out = disk.out;

    engine::World world;
    engine::HeadlessPlatform platform;
    ASSERT_NO_FATAL_FAILURE(disk.Prepare(world, platform));
    const auto size = [&disk] { return disk.Written(); };
    const auto runUntilWritten = [&](size_t bytes) { return disk.RunUntilWritten(world, bytes); };
    size_t musicAt = 0, quietAt = 0;
    {
        engine::PlatformLoop loop(world, platform);
        ZKAppView view(world, loop);
        ZKSceneFrameworkManager* m = ZKHeadlessBoot::Start(world);
        int frames = 0;
        for (; frames < 600 && !ZKHeadlessBoot::IsInField(m); ++frames)
            world.RunFrame(1.0 / 60.0);
        ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
        ASSERT_NE(ZKSoundManager::Instance(), nullptr);
        ASSERT_TRUE(ZKSoundManager::Instance()->IsPlayingBgm()) << "the field starts the music";
        EXPECT_EQ(ZKSoundManager::Instance()->GetCurrentTrack()->name, "Sound/BGM/Lobby");
        // Past the music's fade-in, then half a second of music.
        for (int i = 0; i < 200; ++i)
            world.RunFrame(1.0 / 60.0);
        musicAt = size();
        ASSERT_TRUE(runUntilWritten(BytesPerSecond / 2));
        // The music stops; the mixer runs at most a buffer ahead, so a quarter
        // second later the file is quiet, and whatever sounds after the click
        // is the click, wherever the mixer's thread put it.
        // Muted as well: the lobby's playlist goes on to its next song when
        // one stops, and only the stop is listened for here.
        ZKSoundManager::Instance()->SetBGMMute(true);
        ZKSoundManager::Instance()->StopBGM();
        ASSERT_TRUE(runUntilWritten(BytesPerSecond / 4));
        quietAt = size();
        auto* click = world.CreateObject("Click")->AddComponent<ZKSoundUIPlayer>();
        click->SetSoundID(9101);
        click->Play();
        // A frame for the click to start, then a second of sound after it.
        world.RunFrame(1.0 / 60.0);
        ASSERT_TRUE(runUntilWritten(BytesPerSecond));
        world.SetAudioDevice(nullptr);
        ZKHeadlessBoot::Release();
    }

    std::ifstream in(out, std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(bytes.size(), quietAt + BytesPerSecond);
    constexpr size_t Window = BytesPerSecond / 100;
    double loudest = 0;
    // The mixer's thread may run far ahead of the frames: look at all that followed.
    for (size_t at = quietAt; at + Window <= bytes.size(); at += Window)
        loudest = std::max(loudest, Rms(bytes, at, at + Window));
    EXPECT_GT(Rms(bytes, musicAt, musicAt + BytesPerSecond / 2), 300.0) << "the music sounds";
    EXPECT_LT(Rms(bytes, quietAt - BytesPerSecond / 10, quietAt), 30.0) << "stopped music is quiet";
    EXPECT_GT(loudest, 300.0) << "the click sounds";
}

// A stop in the lobby is a stop: its playlist moves on only when a song
// runs out, so the file stays quiet after it with the music still unmuted.
TEST(SoundDiskDriver, StoppedLobbyMusicStaysStopped)
{
    const DiskDriver disk("zk-sound-stop");
    engine::World world;
    engine::HeadlessPlatform platform;
    ASSERT_NO_FATAL_FAILURE(disk.Prepare(world, platform));
    size_t quietFrom = 0;
    {
        engine::PlatformLoop loop(world, platform);
        ZKAppView view(world, loop);
        ZKSceneFrameworkManager* m = ZKHeadlessBoot::Start(world);
        for (int frames = 0; frames < 600 && !ZKHeadlessBoot::IsInField(m); ++frames)
            world.RunFrame(1.0 / 60.0);
        ASSERT_TRUE(ZKHeadlessBoot::IsInField(m));
        ZKSoundManager* sound = ZKSoundManager::Instance();
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(sound->IsPlayingBgm());
        const uint32_t song = ZKMusicPlaylist::GetCurrentMusicItemID();
        for (int i = 0; i < 200; ++i)
            world.RunFrame(1.0 / 60.0);
        ASSERT_FALSE(sound->GetBGMMute());
        sound->StopBGM();
        ASSERT_TRUE(disk.RunUntilWritten(world, BytesPerSecond / 4));
        quietFrom = disk.Written();
        // Three seconds of frames, time enough for a next song to start and
        // fade in, and a second of sound after them.
        for (int i = 0; i < 180; ++i)
            world.RunFrame(1.0 / 60.0);
        ASSERT_TRUE(disk.RunUntilWritten(world, BytesPerSecond));
        EXPECT_FALSE(sound->GetCurrentTrack().has_value()) << "no next song";
        EXPECT_FALSE(sound->IsPlayingBgm());
        EXPECT_EQ(ZKMusicPlaylist::GetCurrentMusicItemID(), song);
        world.SetAudioDevice(nullptr);
        ZKHeadlessBoot::Release();
    }

    std::ifstream in(disk.out, std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(bytes.size(), quietFrom + BytesPerSecond);
    constexpr size_t Window = BytesPerSecond / 100;
    double loudest = 0;
    for (size_t at = quietFrom; at + Window <= bytes.size(); at += Window)
        loudest = std::max(loudest, Rms(bytes, at, at + Window));
    EXPECT_LT(loudest, 30.0) << "nothing sounds after the stop";
}

size_t FileSize(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto n = std::filesystem::file_size(file, ec);
    return ec ? size_t{0} : static_cast<size_t>(n);
}

size_t ReadFullScale(const std::vector<char>& bytes, int& peak)
{
    size_t clipped = 0;
    peak = 0;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2)
    {
        const auto s =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (s >= 32767 || s <= -32767)
            ++clipped;
    }
    return clipped;
}

// A busy cascade as the board plays it: the stage's music, and bursts,
// stripes, bombs and combo chimes starting four at a time for about three
// seconds.
// The mix is loud, and no sample of it sits at full scale.
TEST(SoundDiskDriver, ABusyCascadeIsWrittenWithoutClipping)
{
    const DiskDriver disk("zk-sound-busy");
    const auto& out = disk.out;
    const std::filesystem::path sounds = std::filesystem::path(ZK_BUILD_ASSETS_DIR) / "Sound";
    const auto load = [&](const std::string& name)
    {
        auto clip = engine::AudioClip::LoadWav(sounds / (name + ".wav"), name);
        EXPECT_TRUE(clip.ok()) << name;
        return clip.ok() ? std::shared_ptr<const engine::AudioClip>(*clip) : nullptr;
    };
    std::vector<std::shared_ptr<const engine::AudioClip>> cascade;
    for (const char* name : {"Block_Destroy", "Block_Stripe", "Block_BombExplosion", "Block_StripeBomb",
                             "Block_Combo01", "Block_Combo02", "Block_Combo03", "Block_Combo04", "Block_Combo05",
                             "Block_Combo06", "Block_MakeSpecialBlock", "Block_CandyLightning", "Match"})
        cascade.push_back(load(std::string("Effect/") + name));
    const auto music = load("BGM/Ingame");
    ASSERT_NE(music, nullptr);
    {
        auto device = engine::SdlAudioDevice::Create();
        ASSERT_TRUE(device.ok()) << device.error().ToString();
        EXPECT_NE((*device)->Start(music, 1.0f, true, 0), 0u);
        for (int round = 0; round < 120; ++round)
        {
            for (int k = 0; k < 4; ++k)
                (*device)->Start(cascade[static_cast<size_t>(round * 4 + k) % cascade.size()], 1.0f, false, 128);
            // A round a buffer of the mixer's or so: the file grows one a millisecond.
            const size_t at = FileSize(out);
            for (int wait = 0; wait < 10'000 && FileSize(out) == at; ++wait)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    std::ifstream in(out, std::ios::binary);
    const std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(bytes.size(), BytesPerSecond);
    int peak = 0;
    EXPECT_EQ(ReadFullScale(bytes, peak), 0u) << "samples at full scale";
    EXPECT_GT(peak, 32767 / 3) << "the cascade is loud";
}
} // namespace
