// The game's view ports hand the bridge's merges, tambourine bolts and hits,
// the small diamond bomb and the board spin's ring to the in-game effects,
// each showing its own kind for its own time, and nothing without effects.
#include "ZKIngameEffectManager.h"
#include "ZKIngameViewPorts.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKRenderPorts.h"
#include "ZKUIUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Keeps the kinds in the order they were asked for, so comparing the whole list also catches a
// missing or an extra sound.
struct Sound final : ZKIRenderSoundPort
{
    std::vector<ZKIngameSoundKind> played;
    void PlaySound(ZKIngameSoundKind kind) override { played.push_back(kind); }
};

// Members are built in the order declared, so the pool exists before the manager that refers to
// it. The ports' callback holds this object's address, so an instance must stay where it was made.
struct Effects
{
    ZKEffectParent poolParent{"Pool", {}};
    ZKEffectParent low{"Low", {}};
    ZKEffectPool pool;
    Sound sound;
    ZKIngameEffectManager manager{pool};
    bool reachable = true;
    ZKIngameViewPorts ports{[this]
                            {
                                ZKIngameViewPorts::Targets t;
                                // Runs when the ports ask for the manager, not when they are
                                // built, so a test can clear the flag on a finished object.
                                t.Effects = [this] { return reachable ? &manager : nullptr; };
                                return t;
                            }()};

    Effects()
    {
        pool.Initialize(&poolParent);
        // One parent stands in for all four, so these tests do not tell on which of them an effect
        // lands.
        manager.Initialize(&sound, {&low, &low, &low, &low}, nullptr);
    }
    // Frames until nothing is shown, in seconds.
    float SecondsShown()
    {
        // Counting whole frames avoids summing rounding errors: 30 frames give 0.5 s. The cap of
        // 600 ends the loop at 10 s for an effect that never finishes, so the test fails instead
        // of hanging.
        int frames = 0;
        for (; pool.GetActiveCount() > 0 && frames < 600; ++frames)
            pool.Update(1.0f / 60.0f);
        return static_cast<float>(frames) / 60.0f;
    }
};
} // namespace

TEST(GameViewPortsBoardEffects, EachCallShowsItsEffectForItsTime)
{
    struct Case
    {
        const char* name;
        // Takes the ports as an argument so that the same call can run against reachable and
        // unreachable effects.
        std::function<void(ZKIngameViewPorts&)> call;
        ZKIngameEffectKind kind;
        float seconds;
        std::vector<ZKIngameSoundKind> sounds;
    };
    using P = ZKIngameViewPorts;
    using K = ZKIngameEffectKind;
    using S = ZKIngameSoundKind;
    ZKBlock a(ZKBlockColor::Red), b(ZKBlockColor::Sky);
    a.SetPosition(2, 3);
    b.SetPosition(3, 3);
    struct Records
    {
        ZKBlockRecord* first;
        ZKBlockRecord* second;
        // Releasing in the destructor returns the records even when a failed ASSERT leaves the
        // test early.
        ~Records()
        {
            ZKBlockRecord::Release(first);
            ZKBlockRecord::Release(second);
        }
    } records{ZKBlockRecord::Create(a, 0.0f), ZKBlockRecord::Create(b, 0.0f)};
    ASSERT_TRUE(records.first && records.second);
    const ZKBlockRecord& first = *records.first;
    const ZKBlockRecord& second = *records.second;
    const Case cases[] = {
        {"merge of two specials",
         [&](P& p) { p.PlayCombineEffect(first, second); },
         K::BlockMergeComplete,
         1.0f,
         {S::Common_MergeSuccess}},
        {"tambourine bolt",
         [](P& p) {
             p.PlayTambourineLightning({1, 1}, {4, 4});
         },
         K::GimmickTambourine,
         0.5f,
         {S::Block_CandyLightning}},
        // Held for a second, past its half-second clip.
        {"tambourine hit",
         [](P& p) {
             p.PlayTambourineHit({1, 1});
         },
         K::GimmickTambourineHit,
         1.0f,
         {}},
        {"stripe and diamond bomb merge",
         [](P& p)
         {
             p.PlayStripeBombMerge({2, 2}, {ZKBlockColor::Red, ZKBlockType::G_DiamondBomb},
                                   {ZKBlockColor::Sky, ZKBlockType::G_StripeBomb_X});
         },
         K::BlockStripeBombNew,
         1.2f,
         {S::Block_StripeBomb}},
        {"small diamond bomb",
         [](P& p) {
             p.PlayDiamondBombBoomSmall(ZKBlockColor::Green, {5, 5});
         },
         K::GimmickDiamondBombBoom,
         0.8f,
         {S::Block_BombExplosion}},
        // The rotate skill's ring; its sound is the skill's own.
        {"board spin", [](P& p) { p.PlaySkillRotateBoard(); }, K::SkillRotateBoard, 2.0f, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh set for each case keeps the sounds and effects of one out of the next.
        Effects e;
        c.call(e.ports);
        ASSERT_EQ(e.pool.GetActiveCount(), 1u);
        EXPECT_EQ(e.pool.GetActiveList().front()->GetKind(), c.kind);
        // The margin is one and a half frames: for 1.2 s, which is 72 frames, 71 to 73 pass and 74
        // fails.
        EXPECT_NEAR(e.SecondsShown(), c.seconds, 1.5f / 60.0f);
        EXPECT_EQ(e.sound.played, c.sounds);

        Effects none;
        // The ports now get a null manager and must show nothing, without failing.
        none.reachable = false;
        c.call(none.ports);
        EXPECT_EQ(none.pool.GetActiveCount(), 0u);
    }
}

TEST(GameViewPortsBoardEffects, TheMergeAndTheBoltDrawTheirOwnSprites)
{
    Effects e;
    // The two blocks differ in colour and type, so the sprite shows which one is drawn: the first,
    // the red diamond bomb.
    e.ports.PlayStripeBombMerge({0, 0}, {ZKBlockColor::Red, ZKBlockType::G_DiamondBomb},
                                {ZKBlockColor::Sky, ZKBlockType::G_StripeBomb_X});
    ASSERT_EQ(e.pool.GetActiveCount(), 1u);
    const std::string expected =
        ZKUIUtil::GetColorBlockSpriteName(ZKBlockColor::Red, ZKBlockType::G_DiamondBomb);
    // Two empty names would compare equal, so the expected one must be known to exist before the
    // comparison means anything.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(e.pool.GetActiveList().front()->GetLook().Sprite, expected);

    // The tambourine's bolt is drawn as a bolt, stretched between its cells.
    Effects t;
    // Both ends are the same cell, so the bolt has no length to stretch over, yet it must still
    // appear.
    t.ports.PlayTambourineLightning({0, 0}, {0, 0});
    ASSERT_EQ(t.pool.GetActiveCount(), 1u);
    EXPECT_EQ(t.pool.GetActiveList().front()->GetLook().Sprite, "fx_bolt");
}
