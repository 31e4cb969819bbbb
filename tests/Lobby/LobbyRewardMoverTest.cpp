#include "ZKMathUtil.h"
#include "ZKUILevelRewardMover.h"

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
    EXPECT_FLOAT_EQ(mover->GetControlPoint(0).y, 5) << "no bend";
    mover->Step(0.6f);
    EXPECT_FLOAT_EQ(mover->GetObject().GetTransform().GetPosition().x, 2);
    EXPECT_TRUE(mover->GetObject().IsActiveSelf());
    mover->Step(0.4f);
    EXPECT_FALSE(mover->GetObject().IsActiveSelf());
}
} // namespace
