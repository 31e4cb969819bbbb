// A block object's state clips and flashes: every state's clip moves the
// picture and is over in its length (the loops run until stopped), ending at
// rest; the hit flashes, damage looks and their loops by hit count; making a
// special's glow; the idle sparkles of the kinds that have them.

#include "ZKBlockProcessSettings.h"
#include "ZKUIBlock.h"
#include "ZKUIBlockObjectClips.h"

#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace
{
using O = ZKUIBlockObjectType;
using A = ZKBlockObjectAnimKind;
constexpr double kDt = 1.0 / 60.0;

struct BlockClips : ::testing::Test
{
    engine::World world;
    ZKBlockViewPool pool;
    ZKUIBlock* view = nullptr;
    ZKUIBlockObject* brick = nullptr;
    ZKUIBlockObject* jelly = nullptr;
    BlockClips()
    {
        world.MakeCurrent();
        pool.Initialize(world, world.CreateObject("Cache"));
        view = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
        view->SetInfo(5);
        view->ShowBlockObjectType(O::Brick);
        view->ShowBlockObjectType(O::Jelly);
        brick = view->FindBlockObject(O::Brick);
        jelly = view->FindBlockObject(O::Jelly);
    }
    void Run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i)
            world.RunFrame(kDt);
    }
    static bool AtRest(const ZKUIBlockObject* o)
    {
        const engine::Transform& t = o->GetObject().GetTransform();
        const engine::Vector3 p = t.GetLocalPosition();
        const engine::Vector3 s = t.GetLocalScale();
        return p.x == 0 && p.y == 0 && s.x == 1 && s.y == 1;
    }
};
} // namespace

TEST_F(BlockClips, EachStateClipMovesThePictureForItsLengthAndEndsAtRest)
{
    ASSERT_TRUE(brick && jelly);
    struct Case
    {
        A state;
        float speed;
        bool loops;
    };
    for (const Case c : {Case{A::Hit01, 1, false}, Case{A::Hit03, 1, false}, Case{A::Hit02, 2, false},
                         Case{A::Show, 1, false}, Case{A::Hide, 1, false}, Case{A::HitIdle01, 1, true},
                         Case{A::HitIdle03, 1, true}, Case{A::PossibleSwap, 1, true},
                         Case{A::MakeSpecialBlock, 1, false}, Case{A::Emotion, 1, false},
                         Case{A::Damage, 1, false}, Case{A::Execute, 2, false}, Case{A::MoveShort, 1, false},
                         Case{A::MoveLong, 0.5f, false}, Case{A::ShowIdle, 1, true}})
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        const float length = view->GetBlockObjectAnimationLength(c.state);
        ASSERT_GT(length, 0.0f);
        view->PlayBlockObjectAnimationAll(c.state, c.speed, true);
        Run(length / c.speed * 0.4);
        EXPECT_FALSE(AtRest(brick));
        EXPECT_FALSE(AtRest(jelly));
        Run(length / c.speed * 0.7);
        // A clip that ends leaves the block as it stood: the toggling
        // gimmicks stay on the board after their show and hide.
        EXPECT_EQ(AtRest(brick), !c.loops);
        EXPECT_EQ(brick->Clips->GetPlaying(), c.loops ? c.state : A::None);
        view->StopAnimation();
        EXPECT_TRUE(AtRest(brick));
        EXPECT_EQ(jelly->Clips->GetPlaying(), A::None);
    }
}

TEST_F(BlockClips, EveryStateButNoneHasAClipToWaitForThatStartsAndEndsAtRest)
{
    struct Case
    {
        A state;
        bool clip;
        bool loops;
        bool fromRest = true; // a show pops in from small
    };
    for (const Case c :
         {Case{A::None, false, false}, Case{A::PossibleSwap, true, true}, Case{A::MakeSpecialBlock, true, false},
          Case{A::Emotion, true, false}, Case{A::Damage, true, false}, Case{A::Execute, true, false},
          Case{A::MoveShort, true, false}, Case{A::MoveLong, true, false}, Case{A::Hit01, true, false},
          Case{A::Hit03, true, false}, Case{A::HitIdle02, true, true}, Case{A::Show, true, false, false},
          Case{A::Hide, true, false}, Case{A::ShowIdle, true, true}, Case{A::MaxCount, false, false},
          Case{static_cast<A>(40), false, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        const float length = view->GetBlockObjectAnimationLength(c.state);
        EXPECT_EQ(length > 0, c.clip);
        EXPECT_EQ(view->GetBlockObjectAnimationLengthOf(O::Brick, c.state), length);
        EXPECT_EQ(IsBlockObjectClipLooping(c.state), c.loops);
        // A kind the view never made has nothing to wait for.
        EXPECT_EQ(view->GetBlockObjectAnimationLengthOf(O::Oven, c.state), 0.0f);
        view->PlayBlockObjectAnimation(O::Brick, c.state, 1, true);
        EXPECT_EQ(brick->Clips->GetPlaying(), c.clip ? c.state : A::None);
        // The pose joins the rest it starts from; a clip that ends joins it
        // again at its end, a loop's cycle comes round to it.
        std::vector<ZKBlockClipPose> ends{GetBlockObjectClipPose(c.state, length * 0.9999f)};
        if (c.fromRest)
            ends.push_back(GetBlockObjectClipPose(c.state, length * 0.0001f));
        for (const ZKBlockClipPose& p : ends)
        {
            EXPECT_NEAR(p.offset.x, 0, 0.2f);
            EXPECT_NEAR(p.offset.y, 0, 0.2f);
            EXPECT_NEAR(p.scale.x, 1, 0.01f);
            EXPECT_NEAR(p.scale.y, 1, 0.01f);
        }
        view->StopAnimation();
    }
    // A vehicle's hop waits as long as the board logic counts for it.
    const ZKBlockProcessSettings settings;
    EXPECT_FLOAT_EQ(view->GetBlockObjectAnimationLength(A::MoveShort), settings.FrogMoveShortAnimationLength);
    EXPECT_FLOAT_EQ(view->GetBlockObjectAnimationLength(A::MoveShort), settings.CarMoveShortAnimationLength);
    // Nothing shown: nothing plays and nobody waits.
    view->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
    view->ClearBlockObjectExcludeTypeInRange(O::None, 10000, 10006);
    EXPECT_EQ(view->GetBlockObjectAnimationLength(A::Hit01), 0.0f);
    view->PlayBlockObjectAnimationAll(A::Hit01, 1, true);
    EXPECT_EQ(brick->Clips->GetPlaying(), A::None);
    // Asked for a kind it never made, the view makes none.
    view->PlayBlockObjectAnimation(O::Oven, A::Hit01, 1, true);
    EXPECT_EQ(view->FindBlockObject(O::Oven), nullptr);
}

TEST_F(BlockClips, MakingASpecialSwellsItUnderAGlowThatFadesWithTheClip)
{
    const float length = view->GetBlockObjectAnimationLength(A::MakeSpecialBlock);
    view->PlayBlockObjectAnimationAll(A::MakeSpecialBlock, 1, false);
    EXPECT_TRUE(brick->Clips->IsMakeFlashShown());
    EXPECT_TRUE(jelly->Clips->IsMakeFlashShown());
    Run(length * 0.35);
    const engine::Vector3 swell = brick->GetObject().GetTransform().GetLocalScale();
    EXPECT_GT(swell.x, 1.2f);
    EXPECT_FLOAT_EQ(swell.x, swell.y);
    Run(length * 0.75);
    EXPECT_FALSE(brick->Clips->IsMakeFlashShown());
    EXPECT_TRUE(AtRest(brick));
    // The other clips light no glow.
    for (const A other : {A::Emotion, A::Execute, A::PossibleSwap})
    {
        view->PlayBlockObjectAnimationAll(other, 1, true);
        EXPECT_FALSE(brick->Clips->IsMakeFlashShown()) << static_cast<int>(other);
    }
}

TEST_F(BlockClips, AHitFlashesTheGlowOfItsCountClampedAndFadesOut)
{
    struct Case
    {
        int hitCount;
        int flash;
    };
    for (const Case c : {Case{-2, 0}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{9, 2}})
    {
        SCOPED_TRACE(c.hitCount);
        view->PlayHitEffect(c.hitCount);
        for (int i = 0; i < ZKUIBlockObjectClips::kHitFlashCount; ++i)
        {
            EXPECT_EQ(brick->Clips->IsHitFlashShown(i), i == c.flash);
            EXPECT_EQ(jelly->Clips->IsHitFlashShown(i), i == c.flash);
        }
        Run(ZKUIBlockObjectClips::kFlashSeconds + 0.05);
        EXPECT_FALSE(brick->Clips->IsHitFlashShown(c.flash));
    }
    // Show and hide flash once too.
    view->PlayShowEffect();
    view->PlayHideEffect();
    EXPECT_TRUE(brick->Clips->IsShowFlashShown());
    EXPECT_TRUE(jelly->Clips->IsHideFlashShown());
    Run(ZKUIBlockObjectClips::kFlashSeconds + 0.05);
    EXPECT_FALSE(brick->Clips->IsShowFlashShown());
    EXPECT_FALSE(jelly->Clips->IsHideFlashShown());
}

TEST_F(BlockClips, DamageLooksStackWithTheHitsUntilTheyAreAllHidden)
{
    struct Step
    {
        int hitCount;
        std::array<bool, 3> groups;
    };
    // Looks are only added: a later, smaller count leaves the larger ones.
    for (const Step s : {Step{0, {true, false, false}}, Step{2, {true, true, false}},
                         Step{7, {true, true, true}}, Step{1, {true, true, true}}})
    {
        SCOPED_TRACE(s.hitCount);
        view->PlayHitIdleEffect(s.hitCount);
        for (int i = 0; i < ZKUIBlockObjectClips::kHitIdleGroupCount; ++i)
            EXPECT_EQ(brick->Clips->IsHitIdleGroupShown(i), s.groups[static_cast<size_t>(i)]);
    }
    // The loops glow on, cycle after cycle.
    Run(3.0);
    EXPECT_TRUE(brick->Clips->IsHitIdleFlashLooping(0));
    EXPECT_TRUE(brick->Clips->IsHitIdleFlashLooping(1));
    EXPECT_TRUE(brick->Clips->IsHitIdleFlashLooping(2));

    view->HideHitIdleObjectAll();
    for (int i = 0; i < ZKUIBlockObjectClips::kHitIdleGroupCount; ++i)
        EXPECT_FALSE(brick->Clips->IsHitIdleGroupShown(i));
    // A loop let go of finishes its cycle and is gone.
    EXPECT_FALSE(brick->Clips->IsHitIdleFlashLooping(0));
    Run(1.0);
    for (int i = 0; i < ZKUIBlockObjectClips::kHitFlashCount; ++i)
        EXPECT_FALSE(brick->Clips->IsHitIdleFlashShown(i));
}

TEST_F(BlockClips, OnlyShownKindsTakeTheCallsAndAKindShownAgainStartsClean)
{
    view->ClearBlockObjectExcludeTypeInRange(O::None, 10000, 10006);
    view->PlayHitEffect(1);
    view->PlayHitIdleEffect(2);
    view->PlayBlockObjectAnimationAll(A::HitIdle02, 1, true);
    EXPECT_FALSE(jelly->Clips->IsHitFlashShown(0));
    EXPECT_FALSE(jelly->Clips->IsHitIdleGroupShown(1));
    EXPECT_EQ(jelly->Clips->GetPlaying(), A::None);
    EXPECT_TRUE(brick->Clips->IsHitIdleGroupShown(1));
    Run(0.2);

    // The brick goes, and comes back for another block: its first look.
    view->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
    view->ShowBlockObjectType(O::Brick);
    EXPECT_EQ(brick->Clips->GetPlaying(), A::None);
    EXPECT_TRUE(AtRest(brick));
    EXPECT_FALSE(brick->Clips->IsHitFlashShown(0));
    EXPECT_FALSE(brick->Clips->IsHitIdleFlashShown(1));
    EXPECT_FALSE(brick->Clips->IsHitIdleGroupShown(0));
    EXPECT_FALSE(brick->Clips->IsHitIdleGroupShown(1));
}

TEST_F(BlockClips, TheSpecialsAndTheJewelTwinkleWhileIdleUntilSwitchedOffAndAgainWhenShownAgain)
{
    struct Case
    {
        O kind;
        bool sparkles;
    };
    for (const Case c : {Case{O::Stripe, true}, Case{O::Fish, true}, Case{O::CandyBomb, true},
                         Case{O::Diagonal, true}, Case{O::WingBomb, true}, Case{O::CandyRainbow, true},
                         Case{O::Jewel, true}, Case{O::Normal, false}, Case{O::Brick, false},
                         Case{O::HeartRingBox, false}, Case{O::Jelly, false}, Case{O::Cement, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        view->ShowBlockObjectType(c.kind);
        const ZKUIBlockObject* o = view->FindBlockObject(c.kind);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Clips->HasIdleParticles(), c.sparkles);
        EXPECT_EQ(o->Clips->IsIdleParticleShown(), c.sparkles);
        view->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
    }

    view->ClearBlockObjectExcludeTypeInRange(O::Stripe, 1, 63);
    view->ShowBlockObjectType(O::Stripe);
    ZKUIBlockObject* stripe = view->FindBlockObject(O::Stripe);
    ASSERT_NE(stripe, nullptr);
    // Each sparkle twinkles bright once a cycle and rests unseen between.
    std::array<float, ZKUIBlockObjectClips::kSparkleCount> brightest{};
    std::array<float, ZKUIBlockObjectClips::kSparkleCount> faintest{1, 1, 1};
    std::vector<engine::ui::Sprite*> sparkles;
    if (engine::Object* root = stripe->GetObject().FindChild("IdleParticles"))
        for (size_t i = 0; i < root->GetChildCount(); ++i)
            sparkles.push_back(root->GetChild(i)->GetComponent<engine::ui::Sprite>());
    ASSERT_EQ(sparkles.size(), brightest.size());
    for (int f = 0; f < static_cast<int>(ZKUIBlockObjectClips::kSparkleSeconds / kDt); ++f)
    {
        world.RunFrame(kDt);
        for (size_t i = 0; i < sparkles.size(); ++i)
        {
            brightest[i] = std::max(brightest[i], sparkles[i]->GetAlpha());
            faintest[i] = std::min(faintest[i], sparkles[i]->GetAlpha());
        }
    }
    for (size_t i = 0; i < sparkles.size(); ++i)
    {
        EXPECT_GT(brightest[i], 0.95f) << i;
        EXPECT_EQ(faintest[i], 0.0f) << i;
    }

    // Off for the view's shown kinds (the render bridge's call off the play
    // window); a hidden kind does not take it.
    view->ShowBlockObjectType(O::Jelly);
    view->ClearBlockObjectExcludeTypeInRange(O::Stripe, 1, 63);
    view->ShowBlockObjectType(O::Jewel);
    ZKUIBlockObject* jewel = view->FindBlockObject(O::Jewel);
    view->ClearBlockObjectExcludeTypeInRange(O::Stripe, 1, 63);
    view->SetActiveIdleParticle(false);
    EXPECT_FALSE(stripe->Clips->IsIdleParticleShown());
    EXPECT_TRUE(jewel->Clips->IsIdleParticleShown());
    // Shown while already shown: left as it is.
    view->ShowBlockObjectType(O::Stripe);
    EXPECT_FALSE(stripe->Clips->IsIdleParticleShown());
    view->SetActiveIdleParticle(true);
    EXPECT_TRUE(stripe->Clips->IsIdleParticleShown());
    view->SetActiveIdleParticle(false);
    // Shown again after it went: reset, twinkling again.
    view->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
    view->ShowBlockObjectType(O::Stripe);
    EXPECT_TRUE(stripe->Clips->IsIdleParticleShown());
    // And a new block in the view starts twinkling.
    view->SetActiveIdleParticle(false);
    view->SetInfo(6);
    view->ShowBlockObjectType(O::Stripe);
    EXPECT_TRUE(view->FindBlockObject(O::Stripe)->Clips->IsIdleParticleShown());
}
