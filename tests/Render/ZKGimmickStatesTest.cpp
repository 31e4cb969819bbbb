// The gimmick states: execute, value change, hits and their idle loop,
// show and hide.

#include "ZKRenderBlockFixture.h"

#include "States/ZKRenderBlockState_Gimmick.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Opens gimmick states on bound blocks through Change, steps the clock in fixed frames and checks
// how many frames a state lasts and what it played on the block's fake view. Animation lengths
// come from that view, so a test sets the length it needs first; where none is set, the tests
// expect the state's path without an animation. Run counts the frames until a block has no current
// state, and that count is the main measure here. A frame names no block: it moves all bound
// blocks on, so running one block also uses up time for the others.
class GimmickStates : public ZKRenderBlockFixture
{
protected:
    // Sixteen frames make a second, so 0.25 is 4 frames and 0.5 is 8. The exact counts expected
    // below depend on this step.
    static constexpr float dt = 0.0625f; // exact in binary
    // Returns 0 if the block has no state to begin with. The cap of 1000 turns a state that never
    // ends into a wrong count instead of a hang.
    int Run(ZKRenderBlock& rb)
    {
        int n = 0;
        while (rb.GetCurrentState() && n < 1000)
        {
            Frame(dt);
            ++n;
        }
        return n;
    }
};
} // namespace

// Steps 1 and 2 have looks of their own and any other tried value, 0 and 7 included, falls to the
// third. The last three types stay on the first look whatever the step.
TEST(GimmickHitAnimation, TheStepPicksTheLookExceptForSingleLookGimmicks)
{
    struct Case
    {
        ZKBlockType type;
        int32_t step;
        ZKBlockObjectAnimKind anim;
    };
    for (const Case c : {Case{ZKBlockType::G_Gargoyle, 1, ZKBlockObjectAnimKind::Hit01},
                         Case{ZKBlockType::G_Gargoyle, 2, ZKBlockObjectAnimKind::Hit02},
                         Case{ZKBlockType::G_Gargoyle, 3, ZKBlockObjectAnimKind::Hit03},
                         Case{ZKBlockType::G_Gargoyle, 0, ZKBlockObjectAnimKind::Hit03},
                         Case{ZKBlockType::G_Gargoyle, 7, ZKBlockObjectAnimKind::Hit03},
                         Case{ZKBlockType::G_LightBottle, 2, ZKBlockObjectAnimKind::Hit01},
                         Case{ZKBlockType::G_Light3x3, 3, ZKBlockObjectAnimKind::Hit01},
                         Case{ZKBlockType::G_IceBrickBox2x2, 2, ZKBlockObjectAnimKind::Hit01}})
    {
        // The steps used are below 100, so the last two digits of the trace are the step and the
        // rest is the type.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.step);
        EXPECT_EQ(ZKRenderBlockState_GimmickHit::HitAnimation(c.type, c.step), c.anim);
    }
    // The idle loop follows the same fallback: -1 is no known step and gets the third look.
    EXPECT_EQ(ZKRenderBlockState_GimmickHitIdle::HitIdleAnimation(2), ZKBlockObjectAnimKind::HitIdle02);
    EXPECT_EQ(ZKRenderBlockState_GimmickHitIdle::HitIdleAnimation(-1), ZKBlockObjectAnimKind::HitIdle03);
}

TEST_F(GimmickStates, AHitShakesForItsLengthAndACarThenLoopsItsDamage)
{
    ZKRenderBlock& brick = Bind(1, 0, 0, ZKBlockType::G_Gargoyle, ZKBlockColor::Gimmick);
    ZKRenderBlock& car = Bind(2, 1, 0, ZKBlockType::G_Car, ZKBlockColor::Gimmick);
    for (ZKRenderBlock* rb : {&brick, &car})
    {
        View(*rb).lengths[ZKBlockObjectAnimKind::Hit02] = 0.25f;
        // Two hits are counted before the state opens, and that count is passed on as the step,
        // which is why the second look and effect 2 are expected.
        rb->IncreaseHitCount();
        rb->IncreaseHitCount();
        Change<ZKRenderBlockStateParam_GimmickHit>(*rb, false, rb->GetHitCount());
        // The hit state is running at this point, yet it does not make the block busy.
        EXPECT_FALSE(rb->IsBusy());
        EXPECT_TRUE(View(*rb).Played(ZKBlockObjectAnimKind::Hit02));
        EXPECT_EQ(View(*rb).hitEffect, 2);
        EXPECT_EQ(View(*rb).hitIdleEffect, 2);
    }
    // The hit ends on the frame that reaches its length: 4 * 0.0625 = 0.25. The car was stepped by
    // the same frames.
    EXPECT_EQ(Run(brick), 4);
    Frames(4, dt);
    ASSERT_EQ(car.GetCurrentStateKind(), ZKRenderBlockStateKind::GimmickHitIdle);
    EXPECT_TRUE(View(car).Played(ZKBlockObjectAnimKind::HitIdle02));
    // 200 frames are 12.5 seconds, fifty times the length of the hit.
    Frames(200, dt);
    EXPECT_EQ(car.GetCurrentStateKind(), ZKRenderBlockStateKind::GimmickHitIdle) << "never ends by itself";
}

TEST_F(GimmickStates, ExecuteWaitsItsDelayTwiceUnlessItHasAnAnimation)
{
    ZKRenderBlock& oven = Bind(1, 0, 0, ZKBlockType::G_Oven, ZKBlockColor::Gimmick);
    Change<ZKRenderBlockStateParam_GimmickExecute>(oven, false, ZKBlockType::G_Oven, ZKBlockOverlay::None,
                                                   0.5f);
    // 8 frames of delay, one to play, 8 to wait again.
    EXPECT_EQ(Run(oven), 17);
    ZKRenderBlock& box = Bind(2, 1, 0, ZKBlockType::G_HeartRingBox, ZKBlockColor::Gimmick);
    // This length is stored for the pair of object type and animation, so it applies to the box's
    // execute animation alone.
    View(box).lengthsOf[{ZKUIBlockObjectType::HeartRingBox, ZKBlockObjectAnimKind::Execute}] = 0.25f;
    Change<ZKRenderBlockStateParam_GimmickExecute>(box, false, ZKBlockType::G_HeartRingBox,
                                                   ZKBlockOverlay::None, 0.5f);
    // The animation's 4 frames take the place of the second wait of 8, giving 13 in all.
    EXPECT_EQ(Run(box), 8 + 1 + 4);
    EXPECT_TRUE(View(box).Played(ZKBlockObjectAnimKind::Execute));
}

TEST_F(GimmickStates, AValueChangeEndsOnlyPastItsAnimation)
{
    // The record takes the view's object type as a plain integer, not the block type used to bind
    // the block.
    ZKRenderBlock& rb = Bind(1, 0, 0, ZKBlockType::G_Tambourine, ZKBlockColor::Gimmick);
    View(rb).lengthsOf[{ZKUIBlockObjectType::Tambourine, ZKBlockObjectAnimKind::Damage}] = 0.25f;
    Change<ZKRenderBlockStateParam_GimmickChangeValue>(rb, false,
                                                       static_cast<int32_t>(ZKUIBlockObjectType::Tambourine));
    // At elapsed 0.25 exactly it goes on; the next frame ends it.
    EXPECT_EQ(Run(rb), 5);
}

TEST_F(GimmickStates, AShowWaitsForTheGimmicksAnimationOrEndsOnItsThirdUpdate)
{
    ZKRenderBlock& phone = Bind(1, 0, 0, ZKBlockType::G_Phone, ZKBlockColor::Gimmick);
    View(phone).lengthsOf[{ZKUIBlockObjectType::Phone, ZKBlockObjectAnimKind::Show}] = 0.25f;
    Change<ZKRenderBlockStateParam_GimmickShow>(phone, false, ZKBlockType::G_Phone, ZKBlockOverlay::None);
    // Two updates pass before the wait for the animation starts, then 0.25 takes 4 frames.
    EXPECT_EQ(Run(phone), 2 + 4);
    EXPECT_EQ(View(phone).Count("PlayShowEffect"), 1);
    ZKRenderBlock& brick = Bind(2, 1, 0, ZKBlockType::G_Brick, ZKBlockColor::Gimmick);
    Change<ZKRenderBlockStateParam_GimmickHide>(brick, false, ZKBlockType::G_Brick, ZKBlockOverlay::None);
    // Clearing after the state has opened means that the check below sees only what is pushed
    // while it runs and when it exits.
    View(brick).pushes.clear();
    EXPECT_EQ(Run(brick), 3);
    EXPECT_EQ(View(brick).Count("PlayHideEffect"), 1);
    EXPECT_FALSE(View(brick).pushes.empty()) << "on exit the components show the block's data again";
    // A show record does not open the hide state.
    Change<ZKRenderBlockStateParam_GimmickShow>(brick, false, ZKBlockType::G_Brick, ZKBlockOverlay::None);
    // Change has just filled the show record, so a real record of the wrong kind is handed over
    // here. The block ends up with no state at all: the hide is not opened and the show does not
    // go on.
    brick.ChangeState(ZKRenderBlockStateKind::GimmickHide,
                      brick.GetStateParam(ZKRenderBlockStateKind::GimmickShow), false);
    EXPECT_EQ(brick.GetCurrentState(), nullptr);
}

// Every ordered comparison with NaN is false, so a wait written as "until elapsed reaches the
// length" would never finish. Each block below gets its NaN in a different state or by a different
// route, and all have to end.
TEST_F(GimmickStates, WaitsOfNoNumberNeverHoldAStateForEver)
{
    const float nan = std::nanf("");
    ZKRenderBlock& execute = Bind(1, 0, 0, ZKBlockType::G_Oven, ZKBlockColor::Gimmick);
    Change<ZKRenderBlockStateParam_GimmickExecute>(execute, false, ZKBlockType::G_Oven, ZKBlockOverlay::None,
                                                   nan);
    // Here the NaN arrives as an animation length from the view, not as an argument of the record.
    ZKRenderBlock& value = Bind(2, 1, 0, ZKBlockType::G_Tambourine, ZKBlockColor::Gimmick);
    View(value).lengthsOf[{ZKUIBlockObjectType::Tambourine, ZKBlockObjectAnimKind::Damage}] = nan;
    Change<ZKRenderBlockStateParam_GimmickChangeValue>(value, false,
                                                       static_cast<int32_t>(ZKUIBlockObjectType::Tambourine));
    ZKRenderBlock& shuffle = Bind(3, 2, 0);
    Change<ZKRenderBlockStateParam_Shuffle>(shuffle, false, 2.f, 0.f, 3.f, 0.f, 0.f, 0.f, 0.1f, 0.1f, nan, 0);
    // The two special block cases differ in the source of the NaN: this one gets it as an
    // argument, the next one from its view's animation length while its arguments are finite.
    ZKRenderBlock& merge = Bind(4, 3, 0);
    Change<ZKRenderBlockStateParam_MakeSpecialBlock>(merge, false, &manager, nullptr, nan, 0.1f, false);
    ZKRenderBlock& special = Bind(5, 4, 0);
    View(special).lengths[ZKBlockObjectAnimKind::MakeSpecialBlock] = nan;
    Change<ZKRenderBlockStateParam_MakeSpecialBlock>(special, false, &manager, nullptr, 0.0f, 0.1f, true);
    // 20 frames are 1.25 seconds, well beyond the 0.1 values passed above.
    Frames(20, dt);
    for (ZKRenderBlock* rb : {&execute, &value, &shuffle, &merge, &special})
    {
        SCOPED_TRACE(rb->GetUid());
        EXPECT_EQ(rb->GetCurrentState(), nullptr);
    }
    // Ending the states must also leave no block counted as busy in the manager.
    EXPECT_EQ(manager.CountBusy(), 0);
}
