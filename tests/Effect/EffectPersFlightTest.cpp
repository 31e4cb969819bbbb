// The perspective flights: how high the arc rises for the run, how long the
// flight lasts, where it is seen on its way, and that it still ends without
// a camera.
#include "ZKEffectTestKit.h"

#include "ZKGamePropertyData.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIEffectPersFlight.h"
#include "ZKUIRoot.h"

#include "engine/World.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using V3 = engine::Vector3;

namespace
{
// A rise that comes back down: 0 at both ends, 1 halfway.
ZKCurve Hump()
{
    return ZKCurve({{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.0f, -2.0f}});
}

// Builds a flight by hand, without pool or manager. It is set up, given its parent and made active
// before a test starts its move. The tests declare the parent before the flight, so the parent is
// destroyed after it.
std::unique_ptr<ZKUIEffectPerspectiveMove> MakeFlight(ZKEffectParent& parent)
{
    auto flight = std::make_unique<ZKUIEffectPerspectiveMove>();
    flight->Initialize(ZKIngameEffectKind::GimmickBeeMoveTarget,
                       ZKEffectClipTable::Defaults().Get(ZKIngameEffectKind::GimmickBeeMoveTarget), nullptr);
    flight->SetParent(&parent);
    flight->SetActive(true);
    return flight;
}

// Steps the effect until it ends and returns the number of steps. One that stays active returns
// 6000, which fails the caller's time check instead of hanging the test.
int FramesUntilInactive(ZKUIEffect& e)
{
    int frames = 0;
    for (; e.IsActive() && frames < 6000; ++frames)
        e.Update(ZKEffectTest::Dt);
    return frames;
}
} // namespace

TEST(EffectPerspective, TheArcRisesWithTheRunAndLowersForLongSidewaysRuns)
{
    // Defaults: 0.5 + 0.7 * distance / 1.5, lowered past 0.58 sideways down
    // to x 0.35 from 1.0 on.
    struct Case
    {
        const char* name;
        V3 end;
        float screen;
        float height;
    };
    // Worked through: 3 units up give 0.5 + 0.7 * 2 = 1.9. The same 3 units sideways are lowered
    // to 1.9 * 0.35 = 0.665. At 0.79, midway between 0.58 and 1.0, the factor is midway too,
    // 0.675. The screen's factor multiplies the run, so 1.5 units on a screen of 2 rise like 3
    // units on a screen of 1.
    const Case cases[] = {
        {"no run", {0, 0, 0}, 1, 0.5f},
        {"straight up", {0, 3, 0}, 1, 0.5f + 0.7f * 2.0f},
        {"sideways at the minimum: not lowered", {0.58f, 0, 0}, 1, 0.5f + 0.7f * 0.58f / 1.5f},
        {"sideways at the maximum: the minimum factor", {1.0f, 0, 0}, 1, (0.5f + 0.7f / 1.5f) * 0.35f},
        {"beyond the maximum: still the factor", {3.0f, 0, 0}, 1, (0.5f + 0.7f * 2.0f) * 0.35f},
        {"halfway", {0.79f, 0, 0}, 1, (0.5f + 0.7f * 0.79f / 1.5f) * (0.35f + 0.5f - 0.5f * 0.35f)},
        {"a taller screen counts the run longer", {0, 1.5f, 0}, 2, 0.5f + 0.7f * 2.0f},
    };
    const ZKEffectPerspectiveArc arc = ZKEffectPerspectiveArc::FromGame(nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(arc.Height({0, 0, 0}, c.end, c.screen), c.height, 1e-5f);
    }
    ZKGamePropertyData game;
    // The run is divided by this distance, so 0 needs its own branch; without it, the 5 units
    // below would give an infinite height.
    game.m_DestroyBlockMoveMaxGravityStandardDistance = 0.0f;
    // No standard distance: the base height, never endless.
    EXPECT_FLOAT_EQ(ZKEffectPerspectiveArc::FromGame(&game).Height({0, 0, 0}, {0, 5, 0}), 0.5f);
}

TEST(EffectPerspective, AFlightLastsItsDelayAndDurationAndArrivesOnItsTarget)
{
    struct Case
    {
        const char* name;
        float duration;
        float delay;
        float move; // seconds of the move
    };
    // The move's time is the size of the given duration, so -0.75 flies 0.75 seconds. Zero and NaN
    // have no usable size and become 1 second. The delay comes on top: 0.25 + 0.5 gives a duration
    // of 0.75.
    const Case cases[] = {
        {"half a second", 0.5f, 0.0f, 0.5f},
        {"after a delay", 0.5f, 0.25f, 0.5f},
        {"duration 0 flies a second", 0.0f, 0.0f, 1.0f},
        {"not a number flies a second", std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f},
        {"below 0 flies as long", -0.75f, 0.0f, 0.75f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKEffectParent parent{"Low", {}};
        ZKEffectPinholeCamera camera(10.0f);
        auto flight = MakeFlight(parent);
        flight->StartPerspectiveMove(&camera, {0, 0, 0}, {1, 2, 0}, c.duration, {});
        // The delay is given here, after the move has been set up, and GetDuration then covers
        // both.
        flight->StartDirect(c.delay);
        EXPECT_FLOAT_EQ(flight->GetMoveDuration(), c.move);
        EXPECT_FLOAT_EQ(flight->GetDuration(), c.delay + c.move);
        // Hidden while it waits to be shown.
        EXPECT_EQ(flight->GetLook().Alpha, c.delay > 0.0f ? 0.0f : 1.0f);
        int frames = 0;
        while (!flight->HasArrived() && frames < 600)
        {
            flight->Update(ZKEffectTest::Dt);
            ++frames;
        }
        EXPECT_NEAR(static_cast<float>(frames) * ZKEffectTest::Dt, c.delay + c.move, 1.5f * ZKEffectTest::Dt);
        // Without an arrival callback it ends as it arrives.
        EXPECT_FALSE(flight->IsActive());
    }
}

TEST(EffectPerspective, OnTheWayItRisesTowardTheCameraAndLandsOnTheTarget)
{
    ZKEffectParent parent{"Low", {}};
    // The eye stands 5 units away and the camera's node at x 0.25, which shifts what is seen by
    // 0.25.
    ZKEffectPinholeCamera camera(5.0f, 0.0f, 0.25f);
    auto flight = MakeFlight(parent);
    const V3 start{1, 0, 0}, end{1, 2, 0};
    const ZKCurve hump = Hump(), one = ZKCurve::Constant(1.0f);
    flight->SetCurves({&hump, nullptr, &one, &one});
    // With an arrival callback set, arriving does not end the flight by itself, unlike in the test
    // above.
    flight->SetArriveCallback([] {});
    flight->StartPerspectiveMove(&camera, start, end, 1.0f, {});
    // Placed on the first frame: at the start, seen through the camera node.
    EXPECT_NEAR(flight->GetWorldPosition().x, 1.25f, 1e-5f);
    EXPECT_NEAR(flight->GetWorldPosition().y, 0.0f, 1e-5f);
    for (int i = 0; i < 30; ++i)
        flight->Update(ZKEffectTest::Dt);
    // Halfway, risen by the whole arc: seen larger, away from the centre.
    const float h = flight->GetArcHeight();
    const float f = 5.0f / (5.0f - h);
    EXPECT_NEAR(flight->GetWorldPosition().x, 1.0f * f + 0.25f, 1e-3f);
    EXPECT_NEAR(flight->GetWorldPosition().y, 1.0f * f, 1e-3f);
    EXPECT_EQ(flight->GetLocalScale().x, 1.0f);
    // 61 steps in all, one more than the second needs, so rounding in the summed steps cannot
    // leave the flight just short of its end.
    for (int i = 0; i < 31; ++i)
        flight->Update(ZKEffectTest::Dt);
    ASSERT_TRUE(flight->HasArrived());
    // The rise is back at 0, so the perspective factor is 1 and the node's shift is all that
    // remains.
    EXPECT_NEAR(flight->GetWorldPosition().x, end.x + 0.25f, 1e-5f);
    EXPECT_NEAR(flight->GetWorldPosition().y, end.y, 1e-5f);
}

TEST(EffectPerspective, WithoutACameraItStaysButStillEndsOnItsTime)
{
    ZKEffectParent parent{"Low", {}};
    auto flight = MakeFlight(parent);
    int ended = 0;
    flight->SetEndCallback([&] { ++ended; });
    flight->StartPerspectiveMove(nullptr, {2, 1, 0}, {0, 4, 0}, 0.5f, {});
    const int frames = FramesUntilInactive(*flight);
    EXPECT_NEAR(static_cast<float>(frames) * ZKEffectTest::Dt, 0.5f, 1.5f * ZKEffectTest::Dt);
    // Time alone ended it: without a camera it counts as not arrived, yet the end callback still
    // runs, and once.
    EXPECT_FALSE(flight->HasArrived());
    EXPECT_EQ(ended, 1);
}

TEST(EffectPerspective, TheManagerSeesAFlightThroughTheCameraOfItsTargetsSide)
{
    struct Case
    {
        float targetX;
        float nodeX; // of the camera that must be used
    };
    const Case cases[] = {{-2.0f, -1.0f}, {0.05f, 0.0f}, {2.0f, 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.targetX);
        ZKEffectTest::Screen s;
        // Each node has its own x, so the landing place tells which camera was used: a target at 2
        // seen through the right one ends at 3. The target at 0.05 is close enough to the middle
        // for the centre camera.
        ZKEffectPinholeCamera left(10, 0, -1), centre(10, 0, 0), right(10, 0, 1);
        s.manager.SetPerspectiveCameras({&left, &centre, &right});
        ZKEffectParent parent{"Low", {}};
        auto flight = MakeFlight(parent);
        const ZKCurve hump = Hump(), one = ZKCurve::Constant(1.0f);
        flight->SetCurves({&hump, nullptr, &one, &one});
        // The returned wait is the delay plus the move, 0.2 + 0.5. The 60 steps below are a full
        // second and so outlast it.
        EXPECT_FLOAT_EQ(s.manager.StartPerspectiveFlight(*flight, {0, 0, 0}, {c.targetX, 3, 0}, 0.5f, 0.2f),
                        0.7f);
        for (int i = 0; i < 60 && !flight->HasArrived(); ++i)
            flight->Update(ZKEffectTest::Dt);
        // Ended at its arrival, where its camera's node put it.
        EXPECT_FALSE(flight->IsActive());
        EXPECT_NEAR(flight->GetWorldPosition().x, c.targetX + c.nodeX, 1e-4f);
    }
}

TEST(EffectPerspective, TheArcRisesHigherOnScreensTallerThanTheUiWasLaidOutFor)
{
    struct Case
    {
        const char* name;
        int width; // 0: no UI root
        int height;
        float factor;
    };
    // The factor is the screen's height in UI units, at a width of 720, over the laid-out 1280,
    // and not below 1. The phone has 2400 * 720 / 1080 = 1600, so 1.25; the tablet has 960 and
    // stays at 1.
    const Case cases[] = {
        {"no UI root", 0, 0, 1.0f},
        {"the laid-out screen", 720, 1280, 1.0f},
        {"a wide tablet", 1536, 2048, 1.0f},
        {"a tall phone, 1600 units high", 1080, 2400, 1.25f},
    };
    const V3 start{0, 0, 0}, target{0.4f, 1.0f, 0};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::World world;
        world.MakeCurrent();
        if (c.width)
        {
            // The templates are registered before the root is created from them.
            ZKUIDefaultTemplates::Register(world.GetTemplates());
            ZKUIRoot* root = ZKUIRoot::Create();
            ASSERT_NE(root, nullptr);
            root->UIRoot()->SetScreenSize(c.width, c.height);
        }
        ZKEffectTest::Screen s;
        ZKEffectPinholeCamera camera;
        s.manager.SetPerspectiveCameras({&camera, &camera, &camera});
        ZKEffectParent parent{"Low", {}};
        auto flight = MakeFlight(parent);
        s.manager.StartPerspectiveFlight(*flight, start, target, 1.0f, 0.0f);
        EXPECT_FLOAT_EQ(flight->GetArcHeight(),
                        ZKEffectPerspectiveArc::FromGame(nullptr).Height(start, target, c.factor));
        // The root is shared by the whole program, so it is freed before this case's world goes
        // and the next case makes its own.
        ZKUIRoot::FreeInstance();
    }
}
