// The in-game scene's effects sound through the scene's sound: a play's
// sound reaches the sound the scene was made with, and the game's own scene
// sound plays it on the sound layer.
#include "ZKEffectBoardPlays.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameSceneSound.h"
#include "ZKSoundTestEnv.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct RecordingSceneSound final : ZKIIngameSound, ZKIRenderSoundPort
{
    std::vector<ZKIngameSoundKind> played;
    bool Initialize() override { return true; }
    void Release() override {}
    void PlaySound(ZKIngameSoundKind kind) override { played.push_back(kind); }
};

// A scene sound that cannot play by kind.
struct MuteSceneSound final : ZKIIngameSound
{
    bool Initialize() override { return true; }
    void Release() override {}
};
} // namespace

TEST(EffectSceneSound, TheScenesPlaysSoundThroughTheSceneSound)
{
    using S = ZKIngameSoundKind;
    struct Case
    {
        const char* name;
        std::function<void(ZKIngameEffectManager&)> play;
        S sound;
    };
    const Case cases[] = {
        {"win banner", [](auto& m) { m.PlayGameWinAnim(); }, S::Common_WinMessage},
        {"stage start", [](auto& m) { m.PlayStageStartDirect(ZKStageDirectDifficulty::Normal, false, {}, false); },
         S::Common_StageStart},
        {"stripe", [](auto& m) { m.PlayBlockStripe(ZKBlockColor::Red, {}, false); }, S::Block_Stripe},
        {"dryer", [](auto& m) { ZKEffectBoardPlays::PlayDryer(m, {}, 0, ZKBlockColor::Red); }, S::Gimmick_DryerDestroy},
        {"pvp lose", [](auto& m) { m.PlayPvpResultAnim(ZKPvpResultKind::Lose); }, S::Pvp_LoseMessage},
    };
    engine::World world;
    world.MakeCurrent();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingSceneSound sound;
        ZKIngameEffectScene scene;
        scene.Initialize(&sound, nullptr);
        c.play(scene.GetManager());
        EXPECT_EQ(sound.played, std::vector<S>{c.sound});
        scene.Release();

        // A sound that plays nothing by kind leaves the plays silent.
        MuteSceneSound mute;
        ZKIngameEffectScene silent;
        silent.Initialize(&mute, nullptr);
        c.play(silent.GetManager());
        silent.Release();
    }
    ZKEffectPool::Shared().Release();
}

class EffectSceneSoundLayer : public ZKSoundTestEnv
{
};

TEST_F(EffectSceneSoundLayer, TheGameSceneSoundPlaysAKindAsAVoiceOnce)
{
    PutClip("Sound/Effect/Common_WinMessage", 0.3);
    MakeManager();
    ZKIngameSceneSound sound;
    ASSERT_TRUE(sound.Initialize());
    ASSERT_NE(sound.GetSystem(), nullptr);
    // The sound system takes its first kind only after its repeat interval.
    Step(30);
    const size_t before = Device().GetStarted().size();
    sound.PlaySound(ZKIngameSoundKind::Common_WinMessage);
    // Twice in one frame pops once.
    sound.PlaySound(ZKIngameSoundKind::Common_WinMessage);
    Step();
    EXPECT_EQ(Device().GetStarted().size(), before + 1);
    sound.Release();
    EXPECT_EQ(sound.GetSystem(), nullptr);
    sound.PlaySound(ZKIngameSoundKind::Common_WinMessage);
    Step();
    EXPECT_EQ(Device().GetStarted().size(), before + 1);
}
