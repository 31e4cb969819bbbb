#include "ZKSoundTestEnv.h"

#include "ZKAppEnvironment.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKIMusicSave.h"
#include "ZKItemData.h"
#include "ZKMusicPlaylist.h"
#include "ZKRandom.h"
#include "ZKResourceCache.h"
#include "ZKSoundBGMPlayer.h"
#include "ZKSoundBoot.h"
#include "ZKTagCategoryInstance.h"

#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// The sample songs: items 1401-1403 play the Lobby, Ingame and Pvp rows.
constexpr uint32_t Song1 = 1401, Song2 = 1402, Song3 = 1403;

// The three songs' clips, 40 s each.
class SongsEnv : public ZKSoundTestEnv
{
protected:
    void SetUp() override
    {
        ZKSoundTestEnv::SetUp();
        PutClip("Sound/BGM/Lobby", 40);
        PutClip("Sound/BGM/Ingame", 40);
        PutClip("Sound/BGM/Pvp", 40);
    }
};

class MusicPlaylist : public SongsEnv
{
protected:
    void SetUp() override
    {
        SongsEnv::SetUp();
        m = &MakeManager();
        save.UseMusicItemIDList = {Song1, Song2, Song3};
        save.OwnedMusic = {Song1, Song2, Song3};
        ZKMusicPlaylist::SetSave(&save);
        ZKMusicPlaylist::SetRandom(nullptr);
        ZKMusicPlaylist::Create(m_world);
        ZKAppEnvironment::Reset(); // the tests step the playlist themselves
    }
    void TearDown() override
    {
        ZKMusicPlaylist::Release();
        ZKMusicPlaylist::SetSave(nullptr);
        ZKMusicPlaylist::SetRandom(nullptr);
        SongsEnv::TearDown();
    }
    std::string Playing() const { return m->GetCurrentTrack() ? m->GetCurrentTrack()->name : ""; }
    void Advance()
    {
        // The track runs out; the next update moves on.
        Step(static_cast<int>(40 * 60) + 2);
        ZKMusicPlaylist::Update();
    }

    ZKMemoryMusicSave save;
    ZKSoundManager* m = nullptr;
};

TEST_F(MusicPlaylist, TheNextTrackInOrder)
{
    struct Case
    {
        std::vector<uint32_t> list;
        uint32_t current;
        uint32_t next;
    } cases[] = {
        {{7, 9, 12}, 12, 7}, {{7, 9, 12}, 5, 7}, {{7, 9, 12}, 7, 9},
        {{7, 9, 7}, 7, 9},   {{7}, 7, 7},        {{}, 7, 0},
    };
    for (const Case& c : cases)
    {
        save.UseMusicItemIDList = c.list;
        save.CurrMusicItemID = c.current;
        ZKMusicPlaylist::Release();
        ZKMusicPlaylist::Create(m_world);
        ZKMusicPlaylist::PlayTrack(c.current);
        EXPECT_EQ(ZKMusicPlaylist::PickNextInOrder(), c.next) << "current " << c.current;
    }
}

TEST_F(MusicPlaylist, TheRandomPickSkipsTheCurrentTrackAndFollowsTheSeed)
{
    ZKRandom random;
    random.SetSeed(1234);
    ZKMusicPlaylist::SetRandom(&random);
    save.UseMusicItemIDList = {7};
    ZKMusicPlaylist::PlayTrack(7);
    EXPECT_EQ(ZKMusicPlaylist::PickRandom(), 7u) << "no other: the first entry";
    save.UseMusicItemIDList = {Song1, Song2, Song3};
    ZKMusicPlaylist::PlayTrack(Song2);
    std::vector<uint32_t> picks;
    for (int i = 0; i < 12; ++i)
    {
        const uint32_t pick = ZKMusicPlaylist::PickRandom();
        EXPECT_NE(pick, Song2);
        picks.push_back(pick);
    }
    ZKRandom again;
    again.SetSeed(1234);
    ZKMusicPlaylist::SetRandom(&again);
    for (uint32_t expected : picks)
        EXPECT_EQ(ZKMusicPlaylist::PickRandom(), expected) << "the same seed, the same picks";
    EXPECT_NE(std::count(picks.begin(), picks.end(), Song1), 0);
    EXPECT_NE(std::count(picks.begin(), picks.end(), Song3), 0);
}

TEST_F(MusicPlaylist, StartResumesTheSavedTrackAndMovesOnInOrder)
{
    save.CurrMusicItemID = Song2;
    ZKMusicPlaylist::Start();
    EXPECT_EQ(Playing(), "Sound/BGM/Ingame");
    EXPECT_EQ(m->GetCurrentTrack()->duration, ZKSoundManager::mc_FadeInOutBGMTime) << "with a fade";
    save.CurrMusicItemID = Song3;
    ZKMusicPlaylist::Start();
    EXPECT_EQ(Playing(), "Sound/BGM/Ingame") << "only the first start counts";
    Advance();
    EXPECT_EQ(Playing(), "Sound/BGM/Pvp");
    EXPECT_EQ(save.CurrMusicItemID, Song3) << "the current track is saved";
    Advance();
    EXPECT_EQ(Playing(), "Sound/BGM/Lobby");
    EXPECT_EQ(save.CurrMusicItemID, Song1);
}

TEST_F(MusicPlaylist, ATrackPlaysToItsEndAndNothingMovesWhilePaused)
{
    save.CurrMusicItemID = Song1;
    ZKMusicPlaylist::Start();
    Step(30 * 60);
    ZKMusicPlaylist::Update();
    EXPECT_EQ(Playing(), "Sound/BGM/Lobby") << "an owned track is no preview";
    ZKAppEnvironment::SetPaused(true);
    Advance();
    EXPECT_EQ(Playing(), "Sound/BGM/Lobby");
    ZKAppEnvironment::SetPaused(false);
    ZKMusicPlaylist::Update();
    EXPECT_EQ(Playing(), "Sound/BGM/Ingame");
}

// The boot's frame steps the music before its other services: a service
// that reads the music in the frame a track ran out sees the next one.
TEST_F(MusicPlaylist, TheBootStepsTheMusicBeforeItsOtherFrameServices)
{
    save.CurrMusicItemID = Song1;
    ZKMusicPlaylist::Start();
    Step(static_cast<int>(40 * 60) + 2);
    ASSERT_EQ(Playing(), "Sound/BGM/Lobby") << "ran out, not moved on yet";
    std::string seen;
    ZKBootLoadProcess::AddFrameService("probe", [&] { seen = Playing(); });
    ZKAppEnvironment::SetBootDone(true);
    ZKBootLoadProcess boot;
    boot.OnStartedUpdate();
    ZKBootLoadProcess::ClearFrameServices();
    ZKAppEnvironment::SetBootDone(false);
    ZKResourceCache::ResetClock();
    EXPECT_EQ(seen, "Sound/BGM/Ingame");
}

TEST_F(MusicPlaylist, APreviewStopsAtThirtySecondsAndTheListGoesOnWithAFade)
{
    save.UseMusicItemIDList = {Song1, Song2};
    save.OwnedMusic = {Song1, Song2};
    ZKMusicPlaylist::Start();
    ZKMusicPlaylist::PlayTrack(Song3);
    EXPECT_TRUE(ZKMusicPlaylist::IsPreview());
    EXPECT_EQ(Playing(), "Sound/BGM/Pvp");
    EXPECT_EQ(save.CurrMusicItemID, Song3) << "a preview is stored too";
    EXPECT_EQ(m->GetCurrentTrack()->duration, ZKSoundManager::mc_MinFadeInOutBGMTime);
    Step(30 * 60 - 2);
    ZKMusicPlaylist::Update();
    EXPECT_EQ(Playing(), "Sound/BGM/Pvp");
    EXPECT_NEAR(ZKMusicPlaylist::GetPlaybackTime(), 30.0f, 0.05f);
    EXPECT_FLOAT_EQ(ZKMusicPlaylist::GetTotalTime(), 40.0f);
    Step(3);
    ZKMusicPlaylist::Update();
    EXPECT_EQ(Playing(), "Sound/BGM/Lobby") << "the preview is not in the list: its first entry";
    EXPECT_FALSE(ZKMusicPlaylist::IsPreview());
    EXPECT_EQ(m->GetCurrentTrack()->duration, ZKSoundManager::mc_FadeInOutBGMTime);
}

// With nothing in the list a preview still ends at 30 s: it fades out like a
// track that gives way, and the playlist then stays quiet instead of trying
// to pick from nothing every frame.
TEST_F(MusicPlaylist, APreviewWithAnEmptyListFadesOutAtThirtySecondsAndNothingFollows)
{
    save.UseMusicItemIDList.clear();
    save.OwnedMusic = {Song1};
    ZKMusicPlaylist::Start();
    ZKMusicPlaylist::PlayTrack(Song3);
    ASSERT_TRUE(ZKMusicPlaylist::IsPreview());
    Step(30 * 60 + 2);
    ZKMusicPlaylist::Update();
    EXPECT_EQ(Playing(), "") << "the preview no longer counts as the current track";
    ASSERT_TRUE(m->GetFadingTrack().has_value());
    EXPECT_EQ(m->GetFadingTrack()->name, "Sound/BGM/Pvp");
    EXPECT_EQ(m->GetFadingTrack()->duration, ZKSoundManager::mc_FadeInOutBGMTime);
    EXPECT_FALSE(ZKMusicPlaylist::IsPreview());
    Step(90);
    ZKMusicPlaylist::Update();
    ASSERT_EQ(Device().GetSounding().size(), 1u) << "half way through the fade";
    EXPECT_GT(Device().GetSounding()[0]->volume, 0.0f);
    EXPECT_LT(Device().GetSounding()[0]->volume, 0.8f);
    for (int f = 0; f < 8 * 60; ++f)
    {
        Step();
        ZKMusicPlaylist::Update();
    }
    EXPECT_TRUE(Device().GetSounding().empty()) << "at 38 s nothing is heard";
    EXPECT_EQ(ZKMusicPlaylist::GetCurrentMusicItemID(), Song3) << "no pick from an empty list";
    EXPECT_EQ(save.CurrMusicItemID, Song3);

    save.UseMusicItemIDList = {Song1};
    ZKMusicPlaylist::Update();
    EXPECT_EQ(Playing(), "Sound/BGM/Lobby") << "a track added to the list plays";
}

TEST_F(MusicPlaylist, AnIdThatIsNoMusicPlaysNothingAndAnEmptyListStaysQuiet)
{
    save.CurrMusicItemID = Song1;
    ZKMusicPlaylist::Start();
    const int marks = save.WriteMarks;
    ZKMusicPlaylist::PlayTrack(1501); // a weapon
    EXPECT_EQ(Playing(), "Sound/BGM/Lobby");
    EXPECT_EQ(save.CurrMusicItemID, Song1);
    EXPECT_EQ(save.WriteMarks, marks);

    save.UseMusicItemIDList.clear();
    m->StopBGM();
    ZKMusicPlaylist::Update();
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(ZKMusicPlaylist::PickRandom(), 0u);
}

// The list moves on only when a track runs out by itself: a stop, a fade
// out or a pause from outside is not the end of the song.
TEST_F(MusicPlaylist, AStoppedOrPausedTrackIsNoEndOfTheSong)
{
    struct Case
    {
        const char* how;
        void (*stop)(ZKSoundManager&);
        const char* heard;
    } cases[] = {
        {"a stop", [](ZKSoundManager& s) { s.StopBGM(); }, ""},
        {"a stop by name", [](ZKSoundManager& s) { s.StopBGM("Sound/BGM/Lobby"); }, ""},
        {"a fade out", [](ZKSoundManager& s) { s.FadeOutBGM(false); }, ""},
        {"a pause", [](ZKSoundManager& s) { s.PauseBGM("Sound/BGM/Lobby"); }, "Sound/BGM/Lobby"},
        {"a pause of the current", [](ZKSoundManager& s) { s.PauseCurrBGM(); }, "Sound/BGM/Lobby"},
    };
    for (const Case& c : cases)
    {
        ZKMusicPlaylist::Release();
        m->StopBGM();
        ZKMusicPlaylist::Create(m_world);
        save.CurrMusicItemID = Song1;
        ZKMusicPlaylist::Start();
        Step(60);
        ZKMusicPlaylist::Update();
        c.stop(*m);
        for (int f = 0; f < 5 * 60; ++f)
        {
            Step();
            ZKMusicPlaylist::Update();
        }
        EXPECT_EQ(Playing(), c.heard) << c.how;
        Advance();
        EXPECT_EQ(Playing(), c.heard) << c.how << ", past the song's length";
        EXPECT_EQ(ZKMusicPlaylist::GetCurrentMusicItemID(), Song1) << c.how;
    }
    // A pause that lets go: the song plays on to its end, and then the next.
    m->ResumeBGM("Sound/BGM/Lobby");
    Advance();
    EXPECT_EQ(Playing(), "Sound/BGM/Ingame");
}

// A saved track the tables lack: the list starts with its next instead.
TEST_F(MusicPlaylist, ASavedTrackThatIsNoMusicGivesWayToTheList)
{
    save.CurrMusicItemID = 1501; // a weapon
    ZKMusicPlaylist::Start();
    EXPECT_EQ(Playing(), "");
    ZKMusicPlaylist::Update();
    EXPECT_EQ(Playing(), "Sound/BGM/Lobby");
}

// The boot's own music save: the player's pick and play order live in the
// stored preferences, so a restart that reads them back from their file
// resumes with the track the player chose.
class MusicAcrossStarts : public SongsEnv
{
protected:
    void SetUp() override
    {
        SongsEnv::SetUp();
        m_file = std::filesystem::temp_directory_path() / ("zk-music-prefs-" + std::to_string(getpid()));
        std::filesystem::remove(m_file);
        ZKBootServices::UnregisterAll();
        ZKSoundBoot::Register();
    }
    void TearDown() override
    {
        ZKBootServices::UnregisterAll();
        m_world.GetPreferences().UseMemoryOnly();
        std::filesystem::remove(m_file);
        SongsEnv::TearDown();
    }
    // One run of the game: the stored preferences read from their file, the
    // sound's boot steps, the first scene's start of the music, then `play`,
    // and the preferences written at quit. Answers the track heard first.
    template <class F> std::string Run(F play)
    {
        engine::Preferences& prefs = m_world.GetPreferences();
        prefs.DeleteAll();
        EXPECT_TRUE(prefs.BindFile(m_file).ok());
        ZKBootServices::Run(ZKBootStep::OptionsAndSound);
        ZKBootServices::Run(ZKBootStep::Music);
        ZKMusicPlaylist::Start();
        const auto& track = ZKSoundManager::Instance()->GetCurrentTrack();
        const std::string first = track ? track->name : "";
        play();
        ZKBootServices::ReleaseAll();
        EXPECT_TRUE(prefs.Save().ok());
        return first;
    }
    std::filesystem::path m_file;
};

TEST_F(MusicAcrossStarts, ARestartResumesTheChosenTrackAndKeepsThePlayOrder)
{
    EXPECT_EQ(Run(
                  []
                  {
                      ZKMusicPlaylist::PlayTrack(Song2);
                      ZKMusicPlaylist::GetSave()->SetCurrMusicOption(1);
                  }),
              "Sound/BGM/Lobby")
        << "a first start begins with the first song";
    EXPECT_EQ(Run([] { EXPECT_EQ(ZKMusicPlaylist::GetSave()->GetCurrMusicOption(), 1); }),
              "Sound/BGM/Ingame");
    EXPECT_EQ(Run([] { ZKMusicPlaylist::PlayTrack(Song3); }), "Sound/BGM/Ingame");
    EXPECT_EQ(Run([] {}), "Sound/BGM/Pvp");
}
} // namespace
