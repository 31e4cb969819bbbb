// The bursts' particles: which plays send them out, that each lives its
// fixed length and is gone, that a play bursts once, that the buffer never
// grows, and that the UI draws one widget per particle shown.
#include "ZKEffectTestKit.h"

#include "ZKGamePropertyData.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <functional>

using ZKEffectTest::Screen;

TEST(EffectParticles, BurstsAndSparksSendOutTheirParticlesOnTheirFirstStepOnly)
{
    struct Case
    {
        const char* name;
        std::function<void(ZKIngameEffectManager&)> play;
        bool effectsOff;
        bool destroyOff;
        size_t particles;
        float life;
    };
    using M = ZKIngameEffectManager;
    const Case cases[] = {
        {"a block bursts",
         [](M& m) {
             m.PlayBlockDestroyed(ZKBlockColor::Red, {1, 1, 0}, 1);
         },
         false, false, 12, 0.5f},
        {"a jewel sparks", [](M& m) { m.PlayJewelDestroy(ZKBlockColor::Sky, {}); }, false, false, 8, 0.35f},
        {"a bomb bursts", [](M& m) { m.PlayBlockBoom(ZKBlockColor::Green, {}, false); }, false, false, 12,
         0.5f},
        {"a stripe has none", [](M& m) { m.PlayBlockStripe(ZKBlockColor::Red, {}, false); }, false, false, 0,
         0},
        {"effects off", [](M& m) { m.PlayBlockDestroyed(ZKBlockColor::Red, {}, 1); }, true, false, 0, 0},
        {"destroy effects off", [](M& m) { m.PlayBlockDestroyed(ZKBlockColor::Red, {}, 1); }, false, true, 0,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Screen s;
        ZKGamePropertyData game;
        game.m_DebugDisableEffect = c.effectsOff;
        game.m_DebugDisableDestroyEffect = c.destroyOff;
        s.manager.SetProperties(&game, nullptr);
        c.play(s.manager);
        // The play alone leaves the buffer empty; the particles come with the pool's first Update
        // after it.
        EXPECT_EQ(s.pool.GetParticles().GetCount(), 0u);
        s.pool.Update(ZKEffectTest::Dt);
        ASSERT_EQ(s.pool.GetParticles().GetCount(), c.particles);
        // A paused frame sends out no more.
        s.pool.Update(0.0f);
        EXPECT_EQ(s.pool.GetParticles().GetCount(), c.particles);
        // The first Update counts as one frame, while the paused one added no time and is left
        // out. The limit of 600 ends the loop if particles were to stay for good.
        int frames = 1;
        while (s.pool.GetParticles().GetCount() > 0 && frames < 600)
        {
            s.pool.Update(ZKEffectTest::Dt);
            ++frames;
        }
        if (c.particles > 0)
        {
            // A life of 0.5 seconds is about 30 frames of a sixtieth. The margin of one and a half
            // frames leaves room for the step of birth and for rounding in the summed steps.
            EXPECT_NEAR(static_cast<float>(frames) * ZKEffectTest::Dt, c.life, 1.5f * ZKEffectTest::Dt);
        }
    }
}

// One instance serves the three plays, so whatever marks its burst as sent has to be reset by each
// new play. Left set, the second round would count 0 particles instead of 12.
TEST(EffectParticles, APooledEffectBurstsAgainOnItsNextPlay)
{
    Screen s;
    for (int play = 0; play < 3; ++play)
    {
        s.manager.PlayBlockDestroyed(ZKBlockColor::Red, {}, 1);
        s.pool.Update(ZKEffectTest::Dt);
        EXPECT_EQ(s.pool.GetParticles().GetCount(), 12u);
        s.RunUntilIdle();
        EXPECT_EQ(s.pool.GetParticles().GetCount(), 0u);
    }
    EXPECT_EQ(s.pool.GetInstanceCount(), 1u);
}

TEST(EffectParticles, AFullBufferShowsFewerParticlesNeverMoreMemory)
{
    ZKEffectParticles particles;
    // Taken before the first Emit, so that the comparison at the end notices a buffer that was
    // moved to grow.
    const ZKEffectParticle* buffer = particles.GetParticles().data();
    const ZKEffectBurst burst = ZKEffectParticles::BurstOf("fx_burst");
    // A burst has 12 particles, so this asks for 12000, far past the capacity; what finds no room
    // is dropped.
    for (int i = 0; i < 1000; ++i)
        particles.Emit(burst, {}, {1, 1, 1, 1});
    EXPECT_EQ(particles.GetCount(), ZKEffectParticles::Capacity);
    EXPECT_EQ(particles.GetParticles().data(), buffer);
    // One step longer than the burst's 0.5 second life has to clear the whole buffer at once.
    particles.Update(1.0f);
    EXPECT_EQ(particles.GetCount(), 0u);
}

TEST(EffectParticles, TakingEverythingOffClearsTheParticles)
{
    Screen s;
    s.manager.PlayBlockDestroyed(ZKBlockColor::Red, {}, 1);
    s.pool.Update(ZKEffectTest::Dt);
    ASSERT_GT(s.pool.GetParticles().GetCount(), 0u);
    s.pool.DeactivateAll();
    EXPECT_EQ(s.pool.GetParticles().GetCount(), 0u);
}

TEST(EffectParticles, TheyFlyOutFadeAndFallFromWhereTheyStart)
{
    ZKEffectParticles particles;
    // The burst's speed is in cells a second, so the cell size turns it into board units. With 78,
    // a speed of 2 would be 156 units a second.
    particles.SetCellSize(78.0f);
    const ZKEffectBurst burst = ZKEffectParticles::BurstOf("fx_burst");
    particles.Emit(burst, {100, 50, 0}, {1, 0, 0, 1});
    // Sums are compared rather than means. That works because no particle dies between the two
    // loops: the step of 0.25 seconds is half of the 0.5 second life, which is also why the alpha
    // is 0.5.
    float meanY = 0.0f;
    for (const ZKEffectParticle& p : particles.GetParticles())
        meanY += p.Velocity.y;
    particles.Update(0.25f);
    for (const ZKEffectParticle& p : particles.GetParticles())
    {
        // Out from the start, in cells of the board's units.
        const float out = (p.Position - engine::Vector3{100, 50, 0}).xy().Length();
        EXPECT_GT(out, 0.25f * burst.Speed * 78.0f * 0.5f);
        EXPECT_NEAR(ZKEffectParticles::AlphaOf(p), 0.5f, 1e-5f);
        EXPECT_EQ(p.Tint.r, 1.0f);
    }
    // Falling: the ring's mean vertical speed turned downward.
    float meanAfter = 0.0f;
    for (const ZKEffectParticle& p : particles.GetParticles())
        meanAfter += p.Velocity.y;
    EXPECT_LT(meanAfter, meanY);
}

TEST(EffectParticles, TheUiDrawsOneWidgetPerParticleAndKeepsThemForTheNextBursts)
{
    engine::World world;
    world.MakeCurrent();
    engine::Object* parent = world.CreateObject("Ingame");
    ZKEffectParticles particles;
    // The view multiplies particle positions by this 2, which puts the spark sent out at (3, 4) at
    // (6, 8).
    ZKEffectParticleView view(2.0f);
    // Without a parent nothing is made.
    particles.Emit(ZKEffectParticles::BurstOf("fx_spark"), {3, 4, 0}, {1, 1, 1, 1});
    view.Draw(particles);
    EXPECT_EQ(view.GetWidgetCount(), 0u);

    view.SetParent(parent);
    particles.Emit(ZKEffectParticles::BurstOf("fx_burst"), {0, 0, 0}, {1, 1, 1, 1});
    view.Draw(particles);
    // 8 sparks and 12 burst particles. The sparks were sent out while the view had no parent, but
    // they stayed in the buffer and are drawn now.
    ASSERT_EQ(view.GetWidgetCount(), 20u);
    // Widgets follow the order of the buffer, so the first one shows a spark, still at its start
    // because no Update has run.
    const engine::ui::Sprite* first = view.GetWidget(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSpriteName(), ZKEffectParticles::Sprite);
    EXPECT_EQ(first->GetObject().GetTransform().GetLocalPosition().x, 6.0f);
    EXPECT_EQ(first->GetObject().GetTransform().GetLocalPosition().y, 8.0f);

    // The sparks are gone, the burst's particles stay: the spare widgets hide.
    particles.Update(0.4f);
    ASSERT_EQ(particles.GetCount(), 12u);
    view.Draw(particles);
    EXPECT_EQ(view.GetWidgetCount(), 20u);
    size_t shown = 0;
    for (size_t i = 0; i < view.GetWidgetCount(); ++i)
        shown += view.GetWidget(i)->GetObject().IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 12u);
}
