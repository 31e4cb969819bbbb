/*
 * Plays music, UI sounds and effects through the sound manager and its player components, and
 * checks the result on a test audio device that records which voices started and which still
 * sound. Time moves only when a test steps the world, at sixty frames to the second, so fades,
 * clip ends and once-per-frame rules can be checked to the frame. The first fixture puts clips in
 * place and makes a manager for the playback tests. The second makes none, because its tests read
 * stored options or let the boot services create the manager and release it again.
 */
#include "ZKSoundTestEnv.h"

#include "ZKAudioPlayer.h"
#include "ZKBootServices.h"
#include "ZKGamePropertyData.h"
#include "ZKPreferencesSoundOptions.h"
#include "ZKSoundBGMPlayer.h"
#include "ZKSoundBoot.h"
#include "ZKSoundEffectPlayer.h"
#include "ZKSoundMultiEffectPlayer.h"
#include "ZKSoundUIPlayer.h"
#include "ZKUISound.h"

#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr const char* Lobby = "Sound/BGM/Lobby";
constexpr const char* Ingame = "Sound/BGM/Ingame";
constexpr const char* Click = "Sound/UI/Click";
// The trigger test also spells this ID as the text "9101", so the two have to change together.
constexpr uint32_t ClickId = 9101;
constexpr uint32_t MatchId = 9102;
constexpr uint32_t LobbyId = 9001;
// Has to equal the volume in the music row of LobbyId, since the BGM player test compares them
// exactly.
constexpr float LobbyVolume = 0.8f;

class SoundManager : public ZKSoundTestEnv
{
protected:
    void SetUp() override
    {
        ZKSoundTestEnv::SetUp();
        // The lengths matter to the step counts: 120 s of music outlasts the longest test, about
        // 30 s, while the click ends after 3 frames and the match sound after 12.
        PutClip(Lobby, 120);
        PutClip(Ingame, 120);
        PutClip(Click, 0.05);
        PutClip("Sound/Effect/Match", 0.2);
        m = &MakeManager();
    }
    // Gives -1 when there is no track or its source is gone. No real volume is negative, so a
    // missing track cannot pass for a silent one.
    float VolumeOf(const std::optional<ZKBGMTrack>& track)
    {
        const engine::AudioSource* s = track ? track->source.Get() : nullptr;
        return s ? s->GetVolume() : -1.0f;
    }
    ZKSoundManager* m = nullptr;
};

TEST_F(SoundManager, TheCrossFadeFollowsTheCurveOfTheGameProperties)
{
    ZKGamePropertyData properties;
    // Slow start, fast end: far from the straight line.
    properties.m_BgMSoundFadeFactor = ZKCurve({{0, 0, 0, 0}, {1, 1, 3, 3}});
    m->SetGameProperty(&properties);
    m->SetBGMVolume(50);
    m->PlayBGM(Lobby, 0.8f, false, false);
    // The 0.01 s change is shorter than a frame of about 0.017 s, so two frames are enough to
    // finish it.
    Step(2);
    ASSERT_FLOAT_EQ(VolumeOf(m->GetCurrentTrack()), 0.5f * 0.8f) << "a change without fade is done in 0.01 s";

    const float start = m_world.GetClock().GetTime();
    m->PlayBGM(Ingame, 0.6f, false, true);
    ASSERT_TRUE(m->GetFadingTrack());
    // The fade lasts about 3 s, or 180 frames. Stopping at 170 keeps both tracks alive for the
    // checks, and the 20 frames after the loop carry it past the end.
    for (int frame = 1; frame <= 170; ++frame)
    {
        Step();
        const float t = (m_world.GetClock().GetTime() - start) / ZKSoundManager::mc_FadeInOutBGMTime;
        // Expected volume is master times curve times track volume. The old track takes the
        // remainder 1 - f, so at f = 0.25 the new one has 0.5 * 0.25 * 0.6 = 0.075 and the old one
        // 0.5 * 0.75 * 0.8 = 0.3.
        const float f = properties.m_BgMSoundFadeFactor.Evaluate(t);
        ASSERT_NEAR(VolumeOf(m->GetCurrentTrack()), 0.5f * f * 0.6f, 1e-5f) << "frame " << frame;
        ASSERT_NEAR(VolumeOf(m->GetFadingTrack()), 0.5f * (1 - f) * 0.8f, 1e-5f) << "frame " << frame;
    }
    Step(20);
    EXPECT_FALSE(m->GetFadingTrack()) << "the old track stops after its fade";
    EXPECT_FLOAT_EQ(VolumeOf(m->GetCurrentTrack()), 0.5f * 0.6f);
    // A single sounding voice shows that the old track was stopped, not just turned down to zero.
    ASSERT_EQ(Device().GetSounding().size(), 1u);
    EXPECT_EQ(Device().GetSounding()[0]->clip->GetName(), Ingame);
}

// Fades run on scaled game time: a paused game holds the music where its
// fade stands, and the fade goes on when time runs again.
TEST_F(SoundManager, AFadeStandsStillWhileTheTimeScaleIsZero)
{
    m->PlayBGM(Lobby, 1.0f, false, true);
    Step(60);
    const float held = VolumeOf(m->GetCurrentTrack());
    // After 60 of about 180 frames a linear fade stands near 0.33. The bounds make sure it is
    // under way but unfinished, otherwise standing still would prove nothing.
    ASSERT_GT(held, 0.2f);
    ASSERT_LT(held, 0.5f);
    m_world.GetClock().SetTimeScale(0.0f);
    Step(60);
    EXPECT_FLOAT_EQ(VolumeOf(m->GetCurrentTrack()), held);
    m_world.GetClock().SetTimeScale(1.0f);
    Step(60);
    EXPECT_GT(VolumeOf(m->GetCurrentTrack()), held + 0.2f);
}

TEST_F(SoundManager, AChangeDuringAFadeDropsTheOlderTrackAndFadesFromWhereItStands)
{
    m->PlayBGM(Lobby, 0.8f, false, false);
    Step(2);
    m->PlayBGM(Ingame, 0.8f, false, true);
    Step(90); // half way: the linear fade stands near 0.4
    const float present = m->GetCurrentTrack()->presentVolume;
    ASSERT_GT(present, 0.3f);
    ASSERT_LT(present, 0.5f);
    // Lobby is asked for again while its first voice is still fading out. That voice is dropped
    // and a new one starts, which leaves two voices instead of three.
    m->PlayBGM(Lobby, 0.8f, false, true);
    EXPECT_EQ(Device().GetSounding().size(), 2u) << "the first fading track stopped at once";
    // The fade-out begins at the volume reached, about 0.4, and not at the 0.8 first asked for, so
    // the music does not jump up when the change comes.
    EXPECT_FLOAT_EQ(m->GetFadingTrack()->targetVolume, present);
    EXPECT_EQ(m->GetFadingTrack()->name, Ingame);
}

TEST_F(SoundManager, VolumeZeroSilencesMusicAtOnceAlsoMidFade)
{
    m->PlayBGM(Lobby, 0.8f, false, false);
    Step(2);
    m->PlayBGM(Ingame, 0.8f, false, true);
    Step(30);
    m->SetBGMVolume(0);
    // No frame is stepped after the volume is set, so the setter itself has to reach both tracks.
    EXPECT_EQ(VolumeOf(m->GetCurrentTrack()), 0.0f);
    EXPECT_EQ(VolumeOf(m->GetFadingTrack()), 0.0f);
    for (const auto* v : Device().GetSounding())
        EXPECT_EQ(v->volume, 0.0f);
}

TEST_F(SoundManager, PauseByNameTouchesOnlyTheTrackOfThatName)
{
    m->PlayBGM(Lobby, 0.8f, false, false);
    Step(2);
    m->PlayBGM(Ingame, 0.8f, false, true);
    // Lobby is the fading track by now, so the pause has to look for the name beyond the current
    // track.
    m->PauseBGM(Lobby);
    EXPECT_FALSE(m->GetFadingTrack()->source->IsPlaying());
    EXPECT_TRUE(m->GetCurrentTrack()->source->IsPlaying());
    const float at = m->GetFadingTrack()->source->GetTime();
    Step(10);
    EXPECT_FLOAT_EQ(m->GetFadingTrack()->source->GetTime(), at) << "a paused voice stands still";
    m->ResumeBGM(Lobby);
    // Six frames are 0.1 s, the distance the resumed voice must have moved.
    Step(6);
    EXPECT_NEAR(m->GetFadingTrack()->source->GetTime(), at + 0.1f, 1e-4f);
}

TEST_F(SoundManager, PlaybackTimeAndLengthComeFromTheCurrentSource)
{
    // With nothing played the length reads 1, not 0, so a progress ratio taken from it stays
    // finite.
    EXPECT_EQ(m->GetBGMTotalTime(), 0.0f + 1.0f) << "no clip yet";
    m->PlayBGM(Lobby, 0.8f, false, false);
    Step(60);
    EXPECT_NEAR(m->GetBGMPlaybackTime(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(m->GetBGMTotalTime(), 120.0f);
    // Lobby was playing until here. Asking for a clip that cannot be found still ends that state.
    m->PlayBGM("Sound/BGM/Missing", 0.8f, false, false);
    EXPECT_FALSE(m->IsPlayingBgm()) << "a missing clip leaves the music not playing";
}

TEST_F(SoundManager, UIOneShotsOverlapOnOneSourceAndFollowMute)
{
    m->SetSfxVolume(40);
    m->PlayUIOneShot(Click, 0.5f);
    m->PlayUIOneShot(Click, 1.0f);
    ASSERT_EQ(m->GetUISource()->GetVoiceCount(), 2u);
    const auto sounding = Device().GetSounding();
    ASSERT_EQ(sounding.size(), 2u);
    // Volume 40 becomes a factor of 0.4, multiplied by each play's own volume: 0.4 * 0.5 = 0.2 for
    // the first and 0.4 for the second.
    EXPECT_FLOAT_EQ(sounding[0]->volume, 0.4f * 0.5f);
    EXPECT_FLOAT_EQ(sounding[1]->volume, 0.4f);
    m->SetUIMute(true);
    Device().ClearStarted();
    m->PlayUIOneShot(Click, 1.0f);
    EXPECT_EQ(Device().GetSounding().back()->volume, 0.0f) << "mute holds from the next play";
}

TEST_F(SoundManager, APlainPlayerPlaysAClipThatDoesNotLoop)
{
    auto* player = m_world.CreateObject("Plain")->AddComponent<ZKAudioPlayer>();
    player->PlayClip(Click, ZKAudioWrapMode::Clamp, 1.0f, true, 1, 1);
    ASSERT_TRUE(player->GetSource()->IsPlaying()) << "a one-off sound is heard once";
    EXPECT_FALSE(player->GetSource()->GetLoop());
    // Six frames are 0.1 s, twice the length of the click.
    Step(6);
    EXPECT_FALSE(player->GetSource()->IsPlaying()) << "and ends with its clip";

    // Not immediate: it waits while the listener is out of range.
    player->GetTransform().SetPosition({10, 0, 0});
    // The last argument is the reach: at distance 10 the player lies beyond 5 and waits, and at 4
    // it is within reach and starts on the next frame.
    player->PlayClip(Click, ZKAudioWrapMode::Loop, 0.7f, false, 1, 5);
    Step(3);
    EXPECT_FALSE(player->GetSource()->IsPlaying());
    EXPECT_FALSE(player->IsActive());
    player->GetTransform().SetPosition({4, 0, 0});
    Step();
    EXPECT_TRUE(player->IsActive());
    EXPECT_FLOAT_EQ(player->GetSource()->GetVolume(), 0.7f);
    EXPECT_TRUE(player->GetSource()->GetLoop());
    // Half a second is ten lengths of the click, so only a looping voice can still be playing.
    Step(30);
    EXPECT_TRUE(player->GetSource()->IsPlaying()) << "a looping clip goes on";
    player->StopClip();
    EXPECT_FALSE(player->GetSource()->IsPlaying());
}

TEST_F(SoundManager, APlayerPlaysAnIdOncePerFrameAndTwoIdsBoth)
{
    auto* player = m_world.CreateObject("UI")->AddComponent<ZKSoundUIPlayer>();
    Step();
    player->SetSoundID(ClickId);
    player->Play();
    player->Play();
    EXPECT_EQ(m->GetUISource()->GetVoiceCount(), 1u);
    player->SetSoundID(MatchId);
    player->Play();
    // The started list is not cleared in this test, so the counts add up: one click, one match,
    // then one more click in the next frame.
    EXPECT_EQ(Device().GetStarted().size(), 2u) << "another id in the same frame plays";
    player->SetSoundID(ClickId);
    Step();
    player->Play();
    EXPECT_EQ(Device().GetStarted().size(), 3u) << "the next frame plays again";
    player->SetSoundID(4242);
    player->Play();
    EXPECT_EQ(Device().GetStarted().size(), 3u) << "an id without a row plays nothing";
}

TEST_F(SoundManager, TheEffectPlayerTakesOnlyEffectRows)
{
    auto* player = m_world.CreateObject("Fx")->AddComponent<ZKSoundEffectPlayer>();
    // The click has a row, but not an effect row, so the player refuses it and no voice starts.
    player->SetSoundID(ClickId);
    player->Play();
    EXPECT_TRUE(Device().GetStarted().empty());
    player->SetSoundID(MatchId);
    player->Play();
    ASSERT_EQ(Device().GetStarted().size(), 1u);
    EXPECT_EQ(player->GetOwnSource()->GetVoiceCount(), 1u);
}

TEST_F(SoundManager, TheEffectPoolGrowsWhenBusyAndTakesBackOneSourcePerFrame)
{
    auto* player = m_world.CreateObject("Multi")->AddComponent<ZKSoundMultiEffectPlayer>();
    player->Caching();
    ASSERT_EQ(player->GetPoolCount(), 25u);
    // Taking sources directly, without playing them, empties the pool within one frame. The next
    // take then has to add a source component to the object.
    for (int i = 0; i < 25; ++i)
        player->TakeSource()->SetClip(nullptr);
    EXPECT_EQ(player->GetPoolCount(), 0u);
    const size_t before = m_world.Find("Multi")->GetComponents<engine::AudioSource>().size();
    EXPECT_NE(player->TakeSource(), nullptr);
    EXPECT_EQ(m_world.Find("Multi")->GetComponents<engine::AudioSource>().size(), before + 1);

    // A second player gives a full pool again, as the first one's sources were taken by hand.
    auto* other = m_world.CreateObject("Multi2")->AddComponent<ZKSoundMultiEffectPlayer>();
    other->Caching();
    Step();
    for (uint32_t frame = 0; frame < 3; ++frame)
    {
        other->SetSoundID(MatchId);
        other->Play();
        Step();
    }
    // The match sound lasts 12 frames, so the three plays overlap. Sources only move between the
    // two sets, and their sum stays 25.
    EXPECT_EQ(other->GetPlayingCount() + other->GetPoolCount(), 25u);
    // Twelve frames for the last clip to end and three to hand the sources back, one per frame,
    // fit within 20.
    Step(20); // every clip has ended
    EXPECT_EQ(other->GetPlayingCount(), 0u) << "one back per frame";
    EXPECT_EQ(other->GetPoolCount(), 25u);
}

TEST_F(SoundManager, TheBGMPlayerTakesOnlyMusicRowsAndAPreviewStopsAtThirtySeconds)
{
    auto* player = m_world.CreateObject("BGM")->AddComponent<ZKSoundBGMPlayer>();
    player->SetSoundID(ClickId);
    player->PlayBGM(false);
    EXPECT_FALSE(m->GetCurrentTrack());
    player->SetSoundID(LobbyId);
    player->SetIsPreview(true);
    player->PlayBGM(false);
    ASSERT_TRUE(m->GetCurrentTrack());
    EXPECT_EQ(m->GetCurrentTrack()->targetVolume, LobbyVolume);
    EXPECT_FALSE(m->GetCurrentTrack()->source->GetLoop()) << "music never loops";
    // The limit falls at frame 1800: 1798 frames are just short of 30 s, and three more pass it.
    Step(30 * 60 - 2);
    EXPECT_TRUE(player->IsPlaying());
    Step(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(m->IsPlayingBgm()) << "the track itself goes on";
}

TEST_F(SoundManager, AUISoundPlaysOnItsTriggerOncePerFrame)
{
    engine::Object* widget = m_world.CreateObject("Button");
    // Kept inactive while the fields are set, so that the enable below finds both the sound ID and
    // the trigger in place.
    widget->SetActive(false);
    auto* sound = widget->AddComponent<ZKUISound>();
    ASSERT_TRUE(sound->SetField("m_SaveSoundID", "9101"));
    ASSERT_TRUE(sound->SetField("trigger", "6"));
    EXPECT_FALSE(sound->SetField("trigger", "8"));
    widget->SetActive(true);
    EXPECT_EQ(sound->GetSoundID(), ClickId);
    EXPECT_EQ(Device().GetStarted().size(), 1u) << "on enable";
    // The sound from the enable already used up this frame, so a direct play of the same ID is
    // dropped.
    sound->Play();
    EXPECT_EQ(Device().GetStarted().size(), 1u) << "once per frame";
    Step();
    sound->SetTrigger(ZKUISoundTrigger::OnClick);
    static_cast<engine::ui::PointerHandler*>(sound)->OnClick();
    EXPECT_EQ(Device().GetStarted().size(), 2u);
}
} // namespace

namespace
{
class SoundOptions : public ZKSoundTestEnv
{
};

TEST_F(SoundOptions, StoredVolumesAreReadInRangeWithFullVolumeAsDefault)
{
    engine::Preferences& prefs = m_world.GetPreferences();
    // Keeps the stored options in memory, so settings on the machine neither change the result nor
    // get overwritten.
    prefs.UseMemoryOnly();
    ZKPreferencesSoundOptions options(prefs);
    EXPECT_EQ(options.GetBGMVolume(), 100);
    EXPECT_EQ(options.GetSfxVolume(), 100);
    // Reading clamps to 0..100: a stored 250 reads as 100 and -5 as 0. The options object exists
    // before the values are stored, so it has to read them afresh.
    const struct
    {
        int stored, read;
    } cases[] = {{40, 40}, {0, 0}, {250, 100}, {-5, 0}};
    for (const auto& c : cases)
    {
        prefs.SetInt(ZKPreferencesSoundOptions::BGMVolumeKey, c.stored);
        EXPECT_EQ(options.GetBGMVolume(), c.read) << c.stored;
    }
    // Writing clamps too, so 130 is stored as 100.
    options.SetSfxVolume(130);
    EXPECT_EQ(prefs.GetInt(ZKPreferencesSoundOptions::SfxVolumeKey), 100);
}

TEST_F(SoundOptions, TheBootMakesTheManagerWithTheStoredVolumesAndTheReleaseTakesItAway)
{
    engine::Preferences& prefs = m_world.GetPreferences();
    prefs.UseMemoryOnly();
    prefs.SetInt(ZKPreferencesSoundOptions::BGMVolumeKey, 30);
    prefs.SetInt(ZKPreferencesSoundOptions::SfxVolumeKey, 70);
    // The registered services are shared by the whole process, so the test clears them before it
    // adds its own and again at the end.
    ZKBootServices::UnregisterAll();
    ZKSoundBoot::Register();
    ZKBootServices::Run(ZKBootStep::OptionsAndSound);
    ZKSoundManager* manager = ZKSoundManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetObject().GetName(), ZKSoundManager::ObjectName);
    EXPECT_EQ(manager->GetBGMVolume(), 30);
    EXPECT_EQ(manager->GetSfxVolume(), 70);
    // UI sounds take their master volume from the effects setting: 70 becomes 0.7.
    EXPECT_FLOAT_EQ(manager->GetMasterUIVolume(), 0.7f);
    EXPECT_NE(m_world.Find("Listener"), nullptr);
    ZKBootServices::ReleaseAll();
    EXPECT_EQ(ZKSoundManager::Instance(), nullptr);
    EXPECT_EQ(m_world.Find("Listener"), nullptr);
    ZKBootServices::UnregisterAll();
}

// The game properties the boot loads from the assets reach the manager: the
// cross-fade follows their curve, not the straight line.
TEST_F(SoundOptions, TheBootsGamePropertiesShapeTheCrossFade)
{
    m_world.GetPreferences().UseMemoryOnly();
    PutClip(Lobby, 120);
    // The property step is listed before the sound step, so the curve is loaded by the time the
    // manager is made. Its keys must match those of the curve built below.
    BootWithGameProperties("m_BgMSoundFadeFactor = 0 0 0 0; 1 1 3 3",
                           {ZKBootStep::GameProperty, ZKBootStep::OptionsAndSound});
    ZKSoundManager* manager = ZKSoundManager::Instance();
    ASSERT_NE(manager, nullptr);
    const ZKCurve curve({{0, 0, 0, 0}, {1, 1, 3, 3}});
    const float start = m_world.GetClock().GetTime();
    manager->PlayBGM(Lobby, 1.0f, false, true);
    Step(60);
    const float t = (m_world.GetClock().GetTime() - start) / ZKSoundManager::mc_FadeInOutBGMTime;
    // About a third of the way through the fade, a straight line and this curve must differ
    // clearly, or the last check would pass with either.
    ASSERT_GT(std::abs(curve.Evaluate(t) - t), 0.1f) << "the curve is far from the straight line here";
    EXPECT_NEAR(manager->GetCurrentTrack()->source->GetVolume(), curve.Evaluate(t), 1e-5f);
}
} // namespace
