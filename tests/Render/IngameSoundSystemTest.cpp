/*
 * Checks when the in-game sound system lets a sound start, by counting the starts that a null
 * audio device has recorded. The fixture makes the clips, the manager and one system with a repeat
 * interval of 0.12 s, and leaves the call to Initialize to each test. Plays by kind answer true or
 * false and are held back by the interval. Plays by id take a delay and give no answer, so the
 * tests follow them through the start count and the system's delayed count. Step moves time on in
 * frames of 1/60 s.
 */
#include "ZKSoundTestEnv.h"

#include "ZKGamePropertyData.h"
#include "ZKIngameSoundSystem.h"
#include "ZKSoundMultiEffectPlayer.h"

#include <gtest/gtest.h>

namespace
{
class IngameSoundSystem : public ZKSoundTestEnv
{
protected:
    void SetUp() override
    {
        ZKSoundTestEnv::SetUp();
        for (const char* clip : {"Sound/Effect/Block_Drop01", "Sound/Effect/Block_Stripe",
                                 "Sound/Effect/Block_Destroy", "Sound/Effect/Common_SwapSuccess"})
            PutClip(clip, 0.3);
        MakeManager();
        properties.m_SoundNextPlayDelayTime = 0.12f;
        system = m_world.CreateObject(ZKIngameSoundSystem::ObjectName)->AddComponent<ZKIngameSoundSystem>();
        // The system gets the address of the fixture's record, so a test can change properties
        // afterwards and the system sees it, as RefusedKinds does with the debug switch.
        system->SetGameProperty(&properties);
    }
    size_t Started() const
    {
        return static_cast<engine::NullAudioDevice&>(const_cast<engine::World&>(m_world).GetAudio())
            .GetStarted()
            .size();
    }

    ZKGamePropertyData properties;
    ZKIngameSoundSystem* system = nullptr;
};

TEST_F(IngameSoundSystem, KindPlaysWaitForInitializeAndTheIntervalAfterIt)
{
    EXPECT_FALSE(system->PlaySound(ZKIngameSoundKind::Block_Drop01)) << "not initialised";
    ASSERT_TRUE(system->Initialize());
    ASSERT_NE(system->GetPlayer(), nullptr);
    EXPECT_EQ(system->GetPlayer()->GetPoolCount(), 25u);
    EXPECT_EQ(system->GetSoundInfoCount(), 109u) << "one entry per distinct id";
    EXPECT_FALSE(system->PlaySound(ZKIngameSoundKind::Block_Drop01)) << "within the interval of Initialize";
    Step(8); // 0.133 s
    EXPECT_TRUE(system->PlaySound(ZKIngameSoundKind::Block_Drop01));
    EXPECT_FALSE(system->PlaySound(ZKIngameSoundKind::Block_Drop01)) << "the same frame";
    EXPECT_EQ(Started(), 1u);
    Step(7); // 0.117 s: not yet strictly more than the interval
    EXPECT_FALSE(system->PlaySound(ZKIngameSoundKind::Block_Drop01));
    Step();
    EXPECT_TRUE(system->PlaySound(ZKIngameSoundKind::Block_Drop01));
}

TEST_F(IngameSoundSystem, KindsThatShareAnIdShareTheCheckAndOthersPlayBeside)
{
    ASSERT_TRUE(system->Initialize());
    // Ten frames are 0.167 s, past the interval that Initialize starts, so a refusal below comes
    // from a shared id and not from that first wait.
    Step(10);
    EXPECT_TRUE(system->PlaySound(ZKIngameSoundKind::Block_Diagonal));
    EXPECT_FALSE(system->PlaySound(ZKIngameSoundKind::Block_Stripe)) << "both are 3074";
    EXPECT_TRUE(system->PlaySound(ZKIngameSoundKind::Block_Destroy));
    EXPECT_FALSE(system->PlaySound(ZKIngameSoundKind::Block_FishTargetMoveEnd));
    EXPECT_TRUE(system->PlaySound(ZKIngameSoundKind::Common_SwapSuccess));
    // Five kinds were asked for and two refused, which leaves one start for each distinct id.
    EXPECT_EQ(Started(), 3u);
}

TEST_F(IngameSoundSystem, RefusedKinds)
{
    ASSERT_TRUE(system->Initialize());
    Step(10);
    for (int32_t kind : {0, 117, 118, -1})
        EXPECT_FALSE(system->PlaySound(static_cast<ZKIngameSoundKind>(kind))) << kind;
    properties.m_DebugDisableSound = true;
    EXPECT_FALSE(system->PlaySound(ZKIngameSoundKind::Block_Drop01));
    system->PlaySound(2050u, 0.0f);
    EXPECT_EQ(Started(), 1u) << "the debug switch leaves plays by id alone";
}

TEST_F(IngameSoundSystem, DelayedSoundsPlayOnTheFrameTheirDelayRunsOut)
{
    ASSERT_TRUE(system->Initialize());
    Step(10);
    ASSERT_TRUE(system->PlaySound(ZKIngameSoundKind::Block_Drop01));
    system->PlaySound(2050u, 0.0f);
    EXPECT_EQ(Started(), 1u) << "at once, but the player plays an id once per frame";
    // Frame 29 ends at 0.483 s and frame 30 at 0.5 s, so 0.49 s runs out on the 30th; 0.24 s falls
    // in the same way between frame 14 at 0.233 s and frame 15 at 0.25 s.
    system->PlaySound(2050u, 0.49f); // due on the 30th frame
    system->PlaySound(3842u, 0.24f); // due on the 15th
    system->PlaySound(3074u, 0.24f);
    EXPECT_EQ(system->GetDelayedCount(), 3u);
    Step(14);
    EXPECT_EQ(Started(), 1u);
    Step();
    EXPECT_EQ(Started(), 3u) << "both shorter delays, in one pass";
    EXPECT_EQ(system->GetDelayedCount(), 1u);
    // This makes 14 + 1 + 14 = 29 frames since the sounds were queued, one short of the longest
    // delay.
    Step(14);
    EXPECT_EQ(Started(), 3u);
    Step();
    EXPECT_EQ(Started(), 4u) << "the longest, though the id just played by kind";
    EXPECT_EQ(system->GetDelayedCount(), 0u);
}

TEST_F(IngameSoundSystem, ReleaseDropsEverything)
{
    ASSERT_TRUE(system->Initialize());
    system->PlaySound(2050u, 0.1f);
    system->Release();
    EXPECT_EQ(system->GetPlayer(), nullptr);
    EXPECT_EQ(system->GetSoundInfoCount(), 0u);
    system->PlaySound(2050u, 0.1f);
    EXPECT_EQ(system->GetDelayedCount(), 0u) << "a released system takes no delayed sound";
    // Twenty frames are 0.333 s, longer than both the 0.1 s delay and the 0.12 s interval, so the
    // silence below is due to the release and not to a wait still running.
    Step(20);
    EXPECT_FALSE(system->PlaySound(ZKIngameSoundKind::Block_Drop01));
    system->PlaySound(2050u, 0.0f);
    EXPECT_EQ(Started(), 0u);
}

// A system made without a record of its own takes the tuning the boot
// loaded, and with it the repeat interval.
TEST_F(IngameSoundSystem, TheBootsGamePropertiesSetTheInterval)
{
    BootWithGameProperties("m_SoundNextPlayDelayTime = 0.5", {ZKBootStep::GameProperty});
    // Unlike the fixture's system, this one gets no SetGameProperty call before Initialize.
    auto* booted = m_world.CreateObject(ZKIngameSoundSystem::ObjectName)->AddComponent<ZKIngameSoundSystem>();
    ASSERT_TRUE(booted->Initialize());
    Step(20); // 0.33 s: past the built-in 0.12 s
    EXPECT_FALSE(booted->PlaySound(ZKIngameSoundKind::Block_Drop01));
    Step(12); // 0.53 s
    EXPECT_TRUE(booted->PlaySound(ZKIngameSoundKind::Block_Drop01));
}
} // namespace
