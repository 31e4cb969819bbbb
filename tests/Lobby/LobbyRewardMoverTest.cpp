/*
 * Flies reward pictures along a curve and checks their path, scale, end and landing callback. The
 * first two tests place a mover with StartDirect and advance it by hand with Step; the last lets
 * Launch create the picture and the world's frames move it. Step times add up to known fractions
 * of the flight, so positions can be compared with numbers.
 */
#include "ZKMathUtil.h"
#include "ZKUILevelRewardMover.h"

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
class LobbyRewardMover : public ::testing::Test
{
protected:
    void SetUp() override { world.MakeCurrent(); }
    engine::World world;
};

TEST_F(LobbyRewardMover, TheIconFliesOnARightBentPathAtEvenSpeedAndHidesOnArrival)
{
    auto* mover = world.CreateObject("Mover")->AddComponent<ZKUITriPeaksRewardMover>();
    mover->StartDirect({0, 0, 0}, {3, 0, 0});
    // A flight to the right dips below the straight line.
    EXPECT_FLOAT_EQ(mover->GetControlPoint(0).x, 1);
    // The bend points sit at thirds of the 3 unit path, x = 1 and x = 2, and share the same dip,
    // so the curve is symmetric.
    EXPECT_FLOAT_EQ(mover->GetControlPoint(0).y, -0.18f);
    EXPECT_FLOAT_EQ(mover->GetControlPoint(1).x, 2);
    EXPECT_FLOAT_EQ(mover->GetControlPoint(1).y, -0.18f);
    for (int i = 0; i < 5; ++i)
        mover->Step(0.1f);
    const engine::Vector3 half = mover->GetObject().GetTransform().GetPosition();
    const engine::Vector3 expected =
        ZKMathUtil::EvaluateCubicBezier({0, 0, 0}, {1, -0.18f, 0}, {2, -0.18f, 0}, {3, 0, 0}, 0.5f);
    EXPECT_NEAR(half.x, expected.x, 1e-4f);
    EXPECT_NEAR(half.y, expected.y, 1e-4f);
    // Five steps of 0.1 s are half of the 1 s flight. The scale follows the progress, 0.5 here and
    // 1 on arrival.
    EXPECT_NEAR(mover->GetObject().GetTransform().GetLocalScale().x, 0.5f, 1e-4f);
    EXPECT_TRUE(mover->GetObject().IsActiveSelf());
    for (int i = 0; i < 5; ++i)
        mover->Step(0.1f);
    EXPECT_NEAR(mover->GetObject().GetTransform().GetPosition().x, 3, 1e-4f);
    EXPECT_NEAR(mover->GetObject().GetTransform().GetLocalScale().x, 1, 1e-4f);
    EXPECT_FALSE(mover->GetObject().IsActiveSelf()) << "hidden on arrival";
}

TEST_F(LobbyRewardMover, AFlightThatEndsWhereItStartsStaysPutAndHidesAfterItsTime)
{
    auto* mover = world.CreateObject("Mover")->AddComponent<ZKUIPuzzleContentsRewardMover>();
    mover->StartDirect({2, 5, 0}, {2, 5, 0});
    // Start and end coincide, so the path has no direction to bend away from and the control point
    // keeps y = 5.
    EXPECT_FLOAT_EQ(mover->GetControlPoint(0).y, 5) << "no bend";
    mover->Step(0.6f);
    EXPECT_FLOAT_EQ(mover->GetObject().GetTransform().GetPosition().x, 2);
    EXPECT_TRUE(mover->GetObject().IsActiveSelf());
    // 0.6 + 0.4 s completes the 1 s flight; a path without length still takes its full time before
    // it hides.
    mover->Step(0.4f);
    EXPECT_FALSE(mover->GetObject().IsActiveSelf());
}

TEST_F(LobbyRewardMover, ALaunchedPictureShrinksOnItsWayLandsOnceAndIsGone)
{
    engine::Object* layer = world.CreateObject("Layer");
    int landed = 0;
    ZKUILevelRewardMover* mover = ZKUILevelRewardMover::Launch(*layer, "Atlas/CommonUIAtlas", "icon_gold", {150, 150},
                                                               {0, 0, 0}, {100, 500, 0}, 0.5f, 0.4f,
                                                               [&] { ++landed; });
    ASSERT_NE(mover, nullptr);
    // The handle turns null when the picture is destroyed, so it can be asked after landing, when
    // the raw mover pointer must not be used.
    const engine::Handle<engine::Object> picture(&mover->GetObject());
    EXPECT_EQ(picture.Get()->GetParent(), layer);
    for (int i = 0; i < 15; ++i)
        world.RunFrame(1.0 / 60.0);
    const engine::Vector3 half = picture.Get()->GetTransform().GetPosition();
    EXPECT_GT(half.y, 100.0f);
    EXPECT_LT(half.y, 400.0f);
    // 15 frames are 0.25 s, half of the 0.5 s flight, so the scale is halfway from 1 to 0.4: 0.7.
    EXPECT_NEAR(picture.Get()->GetTransform().GetLocalScale().x, 0.7f, 0.05f);
    EXPECT_EQ(landed, 0) << "still on its way";
    // 45 frames in all make 0.75 s, well past the end, so a second landing would show in the
    // count.
    for (int i = 0; i < 30; ++i)
        world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(picture.Get(), nullptr) << "gone once it arrived";

    // A flight whose screen goes away still lands, once.
    mover = ZKUILevelRewardMover::Launch(*layer, "Atlas/CommonUIAtlas", "icon_gold", {150, 150}, {0, 0, 0},
                                         {100, 500, 0}, 0.5f, 0.4f, [&] { ++landed; });
    world.RunFrame(1.0 / 60.0);
    // Destroys the parent after one frame, in mid-flight. The callback must still come, once: 1
    // from the first flight + 1 = 2.
    layer->Destroy();
    for (int i = 0; i < 40; ++i)
        world.RunFrame(1.0 / 60.0);
    EXPECT_EQ(landed, 2);
}
} // namespace
