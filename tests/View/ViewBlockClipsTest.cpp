// A block object's state clips and flashes: the hits punch and shake it and
// are over in their length, the damage loops run until stopped, show and hide
// end at rest; the hit flashes, damage looks and their loops by hit count.

#include "ZKUIBlock.h"
#include "ZKUIBlockObjectClips.h"

#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <array>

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
                         Case{A::HitIdle03, 1, true}})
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

TEST_F(BlockClips, OnlyTheHitsDamageLoopsShowAndHideHaveClipsToWaitFor)
{
    struct Case
    {
        A state;
        bool clip;
    };
    for (const Case c : {Case{A::Hit01, true}, Case{A::HitIdle02, true}, Case{A::Show, true}, Case{A::Hide, true},
                         Case{A::None, false}, Case{A::PossibleSwap, false}, Case{A::Emotion, false},
                         Case{A::MoveShort, false}, Case{A::ShowIdle, false}, Case{A::MaxCount, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(view->GetBlockObjectAnimationLength(c.state) > 0, c.clip);
        EXPECT_EQ(view->GetBlockObjectAnimationLengthOf(O::Brick, c.state) > 0, c.clip);
        // A kind the view never made has nothing to wait for.
        EXPECT_EQ(view->GetBlockObjectAnimationLengthOf(O::Oven, c.state), 0.0f);
        view->PlayBlockObjectAnimation(O::Brick, c.state, 1, true);
        EXPECT_EQ(brick->Clips->GetPlaying(), c.clip ? c.state : A::None);
    }
    // Nothing shown: nothing plays and nobody waits.
    view->ClearBlockObjectExcludeTypeInRange(O::None, 1, 63);
    view->ClearBlockObjectExcludeTypeInRange(O::None, 10000, 10006);
    EXPECT_EQ(view->GetBlockObjectAnimationLength(A::Hit01), 0.0f);
    view->StopAnimation();
    view->PlayBlockObjectAnimationAll(A::Hit01, 1, true);
    EXPECT_EQ(brick->Clips->GetPlaying(), A::None);
    // Asked for a kind it never made, the view makes none.
    view->PlayBlockObjectAnimation(O::Oven, A::Hit01, 1, true);
    EXPECT_EQ(view->FindBlockObject(O::Oven), nullptr);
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
