// The gimmicks' flights and changes, the line decreasers, the skills and the
// score label: what each play answers, how long it shows, where it goes.
#include "ZKEffectBoardPlays.h"
#include "ZKEffectTestKit.h"
#include "ZKGamePropertyData.h"
#include "ZKSkillPropertyData.h"

#include <gtest/gtest.h>

#include <functional>

namespace P = ZKEffectBoardPlays;
using K = ZKIngameEffectKind;
using V = engine::Vector3;

namespace
{
// A screen with tuning the cases can count on.
// Sees the board flat from straight above: a flight seen through it is
// where its board point is, however high it rises.
struct FlatCamera final : ZKIEffectPerspectiveCamera
{
    V BoardToUi(V point) const override { return {point.x, point.y, 0.0f}; }
};

// Sets round numbers so that the cases can work out their times by hand. The balloon, for example,
// takes 0.2 + 0.3 + 0.25 = 0.75 s.
struct Tuned : ZKEffectTest::Screen
{
    ZKGamePropertyData game;
    FlatCamera camera;
    Tuned()
    {
        manager.SetPerspectiveCameras({&camera, &camera, &camera});
        game.m_GimmickBeeMoveMinSec = 0.5f;
        game.m_GimmickBeeMoveStandardDistance = 2.0f;
        game.m_GimmickBeeMoveDirectionTime = 0.4f;
        game.m_BlockBalloonMoveWaitTime = 0.2f;
        game.m_BlockBalloonMoveSecondPerTurn = 0.3f;
        game.m_BlockBalloonMoveEndDelayTime = 0.25f;
        manager.SetProperties(&game, nullptr);
    }
    // Seconds of frames until nothing is active.
    float SecondsUntilIdle()
    {
        const int frames = RunUntilIdle();
        return frames < 0 ? -1.0f : static_cast<float>(frames) * ZKEffectTest::Dt;
    }
};

// The least and the greatest factor are the same, so a value chosen between them is known
// beforehand and the bow does not change from run to run.
ZKSkillDirectSequenceInfoData CurveInfo(float factor)
{
    ZKSkillDirectSequenceInfoData info;
    info.m_CurveFactorMin = factor;
    info.m_CurveFactorMax = factor;
    return info;
}
} // namespace

TEST(EffectBoardPlays, EachPlayAnswersItsSecondsAndEndsByItself)
{
    struct Case
    {
        const char* name;
        // Each play is called through one shape, so the loop can run it twice, on a screen with
        // effects and on one without.
        std::function<float(ZKIngameEffectManager&)> play;
        K kind;
        float seconds; // what the play answers
    };
    const V a{0, 0, 0}, b{3, 0, 0};
    static const ZKSkillDirectSequenceInfoData plain;
    // The seconds are what the play returns, not how long it was asked to last. A straight shot of
    // 0.15 s would land after 0.05 s and is raised to 0.1 s, and so is the one of 0.05 s. The
    // rabbit candy flies by another function and answers its full 0.6 s, where the ice brick
    // answers 0.5 s for the same request.
    const Case cases[] = {
        // Flights answer when they land.
        {"bee", [&](auto& m) { return P::PlayBeeMoveTarget(m, a, b, 0.8f); }, K::GimmickBeeMoveTarget, 0.8f},
        {"firecracker", [&](auto& m) { return P::PlayFirecrackerMoveTarget(m, a, b, 0.7f); },
         K::GimmickFirecrackerMoveTarget, 0.7f},
        // The straight shots land 0.1 s early, never under 0.1 s.
        {"heart ring 0.5 s", [&](auto& m) { return P::PlayLinearMoveTarget(m, K::GimmickHeartRingBoxMoveTarget, a, b, 0.5f); },
         K::GimmickHeartRingBoxMoveTarget, 0.4f},
        {"heart ring 0.15 s", [&](auto& m) { return P::PlayLinearMoveTarget(m, K::GimmickHeartRingBoxMoveTarget, a, b, 0.15f); },
         K::GimmickHeartRingBoxMoveTarget, 0.1f},
        {"cannon 0.05 s", [&](auto& m) { return P::PlayLinearMoveTarget(m, K::GimmickCannonMoveTarget, a, b, 0.05f); },
         K::GimmickCannonMoveTarget, 0.1f},
        {"ice brick", [&](auto& m) { return P::PlayLinearMoveTarget(m, K::GimmickChangeIceBrickMoveTarget, a, b, 0.6f); },
         K::GimmickChangeIceBrickMoveTarget, 0.5f},
        {"rabbit candy", [&](auto& m) { return P::PlayPerspectiveMoveTarget(m, K::GimmickChangeRabbitCandyMoveTarget, a, b, 0.6f); },
         K::GimmickChangeRabbitCandyMoveTarget, 0.6f},
        // 3 units at 2 a standard distance: 3 / 2 x 0.4 + 0.5.
        {"ladybug", [&](auto& m) { return P::PlayFlockMoveTarget(m, K::GimmickLadyBugMoveTarget, a, b); },
         K::GimmickLadyBugMoveTarget, 1.1f},
        // The decreasers outlast their time by 0.1 s.
        {"decreaser focus", [&](auto& m) { return P::PlayDecreaserFocus(m, a, 1.0f); }, K::GimmickLineDecreaserFocus, 1.1f},
        {"decreaser lightning", [&](auto& m) { return P::PlayDecreaserMoveToLine(m, a, b, 0.5f); },
         K::GimmickLineDecreaserMoveLine, 0.6f},
        {"decreaser line of 0 s", [&](auto& m) { return P::PlayDecreaserLineLight(m, a, 0.0f); },
         K::GimmickLineDecreaserLineLight, 0.1f},
        {"dryer", [&](auto& m) { return P::PlayDryer(m, a, 1, ZKBlockColor::Red); }, K::GimimckDryer, 1.0f},
        // Waits 0.2 s, floats 0.3 s, stays 0.25 s.
        {"balloon", [&](auto& m) { return P::PlayDummyBalloon(m, ZKBlockColor::Sky, a, b, false); }, K::DummyBalloon, 0.75f},
        // A skill's normal effect lasts at least its clip (1.5 s).
        {"skill normal, short", [&](auto& m) { return P::PlaySkillNormal(m, {&plain, a, b, 0.5f}); }, K::SkillNormal, 1.5f},
        {"skill normal, long", [&](auto& m) { return P::PlaySkillNormal(m, {&plain, a, b, 3.0f}); }, K::SkillNormal, 3.0f},
        {"skill move", [&](auto& m) { return P::PlaySkillMoveTarget(m, {&plain, a, b, 0.4f}); }, K::SkillMoveTarget, 0.4f},
        {"skill thunder", [&](auto& m) { return P::PlaySkillThunder(m, {&plain, a, b, 0.9f}, true); }, K::SkillThunder02, 0.9f},
        {"block change complete", [&](auto& m) { return P::PlaySkillBlockChangeComplete(m, a); },
         K::SkillBlockChangeComplete, 2.0f},
        {"finger", [&](auto& m) { return P::PlaySkillFinger(m, K::SkillFinger, a, b, 1.25f); }, K::SkillFinger, 1.25f},
        {"add score", [&](auto& m) { return P::PlayAddScoreDirect(m, a); }, K::AddScoreDirect, 1.7f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            // A new screen for each case, so no effect of the one before is still active or
            // counted.
            Tuned s;
            EXPECT_NEAR(c.play(s.manager), c.seconds, 1e-4f);
            // The next line takes the front of the active list, which must not be empty. A play
            // may show more than one effect, and the first is the one checked.
            ASSERT_GE(s.pool.GetActiveCount(), 1u);
            EXPECT_EQ(s.pool.GetActiveList().front()->GetKind(), c.kind);
            // Shown at least as long as answered, and over by itself.
            const float shown = s.SecondsUntilIdle();
            // The small allowance covers rounding when frames are turned into seconds. The upper
            // limit leaves 2.5 s for what still shows after the answered time, yet catches an
            // effect that stays much longer.
            EXPECT_GE(shown + 1e-4f, c.seconds);
            EXPECT_LT(shown, c.seconds + 2.5f);
        }
        {
            // With effects off nothing shows and nothing is waited for.
            Tuned off;
            // The manager was given the address of game in the constructor, so a switch changed
            // now still takes effect.
            off.game.m_DebugDisableEffect = true;
            // The answer must be exactly 0, because a caller that waits for the returned time
            // would otherwise pause for an effect nobody sees.
            EXPECT_EQ(c.play(off.manager), 0.0f);
            EXPECT_EQ(off.pool.GetActiveCount(), 0u);
        }
    }
}

TEST(EffectBoardPlays, TheBeeAndTheFirecrackerLandInSmokeWithTheLandingSound)
{
    for (bool bee : {true, false})
    {
        SCOPED_TRACE(bee ? "bee" : "firecracker");
        Tuned s;
        const V to{1, 2, 0};
        const float seconds =
            bee ? P::PlayBeeMoveTarget(s.manager, {}, to, 0.5f) : P::PlayFirecrackerMoveTarget(s.manager, {}, to, 0.5f);
        // The firecracker sounds as it sets off, the bee does not.
        std::vector<ZKIngameSoundKind> sounds;
        // The list of expected sounds starts here and grows at the landing. Comparing it as a
        // whole also catches a sound that is played twice, too early or out of order.
        if (!bee)
            sounds.push_back(ZKIngameSoundKind::Gimmick_Firecracker);
        EXPECT_EQ(s.sound.played, sounds);
        // The run goes 0.05 s past the landing, so the frame in which the flight ends is surely
        // included.
        for (float t = 0; t < seconds + 0.05f; t += ZKEffectTest::Dt)
            s.pool.Update(ZKEffectTest::Dt);
        sounds.push_back(ZKIngameSoundKind::Block_FishTargetMoveEnd);
        EXPECT_EQ(s.sound.played, sounds);
        bool smoke = false;
        // Other effects may be active at this moment, so the smoke is found by its kind and must
        // stand exactly on the target.
        for (const ZKUIEffect* e : s.pool.GetActiveList())
            smoke = smoke || (e->GetKind() == K::Smoke && e->GetWorldPosition() == to);
        EXPECT_TRUE(smoke);
    }
}

TEST(EffectBoardPlays, TheDryerTurnsTheWayItsDirectionPoints)
{
    const struct
    {
        int32_t direction;
        // Directions 0 to 3 each have an angle of their own. A value outside them, here -1, leaves
        // the effect unturned, as direction 3 does.
        float angle;
    } cases[] = {{0, -90.0f}, {1, 90.0f}, {2, 180.0f}, {3, 0.0f}, {-1, 0.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.direction);
        Tuned s;
        P::PlayDryer(s.manager, {}, c.direction, ZKBlockColor::Green);
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        EXPECT_EQ(s.pool.GetActiveList().front()->GetLook().Angle, c.angle);
        EXPECT_EQ(s.sound.played, std::vector<ZKIngameSoundKind>{ZKIngameSoundKind::Gimmick_DryerDestroy});
    }
}

// The flag picks the side as seen along the flight, not a fixed side of the screen, so the same
// flag is tried on a run upwards and on one to the left.
TEST(EffectBoardPlays, ACurvedSkillMoveBowsToTheSideItsFlagNames)
{
    const ZKSkillDirectSequenceInfoData info = CurveInfo(0.5f);
    const struct
    {
        const char* name;
        V from, to;
        bool flip;
        int side; // +1 left of the run, -1 right, 0 on it
    } cases[] = {
        {"up, unflipped", {0, 0, 0}, {0, 4, 0}, false, +1},
        {"up, flipped", {0, 0, 0}, {0, 4, 0}, true, -1},
        {"left, unflipped", {2, 1, 0}, {-2, 1, 0}, false, +1},
        {"left, flipped", {2, 1, 0}, {-2, 1, 0}, true, -1},
        {"in place", {1, 1, 0}, {1, 1, 0}, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tuned s;
        P::PlaySkillMoveTargetCurve(s.manager, {&info, c.from, c.to, 1.0f, ZKBlockColor::None, c.flip});
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        // The active list holds the effects by their base type, and the path is known only to the
        // moving kind.
        auto* move = dynamic_cast<ZKUIEffectMove*>(s.pool.GetActiveList().front());
        ASSERT_NE(move, nullptr);
        const V mid = move->PathPoint(0.5f);
        const V run = c.to - c.from;
        // The cross product of the run and the way to the middle point is positive when that point
        // lies left of the run. For a run of (0, 4) and a middle at x = -1 it is 0 - 4 x (-1) = 4.
        const float cross = run.x * (mid.y - c.from.y) - run.y * (mid.x - c.from.x);
        // A run of no length has no sides and its cross product would be 0 for any bow, so the
        // middle point itself is compared with the start.
        if (c.side == 0)
        {
            EXPECT_EQ(mid, c.from);
        }
        else
        {
            // Multiplying by the side turns both directions into one check, and a straight path
            // fails it too, since its product is 0.
            EXPECT_GT(cross * static_cast<float>(c.side), 0.0f);
        }
    }
}

TEST(EffectBoardPlays, AFirecrackerNearAnEdgeFlyingSteeplySwingsAwayFromIt)
{
    const struct
    {
        const char* name;
        V from, to;
        // Right is meant along the flight. A firecracker that flies down at the left edge has the
        // middle of the board on its left hand, so it swings left to get away from the edge.
        bool right;
    } fixed[] = {
        // Left of -0.2, more than 45 degrees off the right direction.
        {"left edge, up", {-0.5f, 0, 0}, {-0.4f, 1, 0}, true},
        {"left edge, down", {-0.5f, 0, 0}, {-0.4f, -1, 0}, false},
        {"right edge, up", {0.5f, 0, 0}, {0.4f, 1, 0}, false},
        {"right edge, down", {0.5f, 0, 0}, {0.4f, -1, 0}, true},
    };
    for (const auto& c : fixed)
    {
        SCOPED_TRACE(c.name);
        Tuned s;
        // Elsewhere the side varies from call to call, so one matching answer would prove little;
        // twenty show that it is fixed here.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(P::FirecrackerSwingsRight(s.manager, c.from, c.to), c.right);
    }
    // Nearly level, or in the middle: either side.
    for (const V from : {V{-0.5f, 0, 0}, V{0, 0, 0}})
    {
        Tuned s;
        int right = 0;
        // The run (1, 0.1) rises by about 6 degrees, far below the 45 that force a side. Only the
        // presence of both sides in 64 calls is asked for, not an even split.
        for (int i = 0; i < 64; ++i)
            right += P::FirecrackerSwingsRight(s.manager, from, from + V{1, 0.1f, 0}) ? 1 : 0;
        EXPECT_GT(right, 0);
        EXPECT_LT(right, 64);
    }
}

TEST(EffectBoardPlays, TheDecreaserLightningReachesTheBarsHeight)
{
    const struct
    {
        const char* name;
        // Only the difference in height counts. From y = -2 to the bar at y = 1 the lightning is 3
        // long and points up, angle 0; from y = 3 it is 2 long and turned by 180. The bar's x is
        // set apart from the block's to show that it has no part in this.
        V block, bar;
        float angle, length;
    } cases[] = {
        {"below the bar", {1, -2, 0}, {0, 1, 0}, 0.0f, 3.0f},
        {"above the bar", {1, 3, 0}, {-4, 1, 0}, 180.0f, 2.0f},
        {"on the bar", {1, 1, 0}, {5, 1, 0}, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tuned s;
        P::PlayDecreaserMoveToLine(s.manager, c.block, c.bar, 1.0f);
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        const ZKUIEffect& line = *s.pool.GetActiveList().front();
        // The lightning stands at the block, in the block's own column, and its length is carried
        // by the y scale. On the bar's height that scale is 0, however far aside the bar's point
        // lies.
        EXPECT_EQ(line.GetWorldPosition(), c.block);
        EXPECT_EQ(line.GetLook().Angle, c.angle);
        EXPECT_NEAR(line.GetLocalScale().y, c.length, 1e-5f);
    }
}

TEST(EffectBoardPlays, TheBalloonWaitsThenFloatsToItsCellAndStaysForItsEndDelay)
{
    Tuned s;
    const V from{0, -1, 0}, to{0, 0, 0};
    P::PlayDummyBalloon(s.manager, ZKBlockColor::Red, from, to, false);
    ASSERT_EQ(s.pool.GetActiveCount(), 1u);
    const ZKUIEffect* balloon = s.pool.GetActiveList().front();
    // 0.1 s: still waiting at its start; 0.35 s: half way; 0.6 s: arrived.
    const struct
    {
        // Frames are counted from the start of the play, not from the step before. At 0.35 s the
        // 0.2 s wait is over and 0.15 of the 0.3 s flight has passed, so the balloon is half way
        // between -1 and 0.
        int frames;
        float y;
    } steps[] = {{6, -1.0f}, {21, -0.5f}, {36, 0.0f}};
    // Kept across the steps, so each one runs only the frames still lacking: 6, then 15, then 15.
    int done = 0;
    for (const auto& step : steps)
    {
        for (; done < step.frames; ++done)
            s.pool.Update(ZKEffectTest::Dt);
        // The flight covers 1 unit in 0.3 s, about 0.056 in a sixtieth of a second, so the
        // tolerance allows for a frame of difference and little more.
        EXPECT_NEAR(balloon->GetWorldPosition().y, step.y, 0.06f) << step.frames;
    }
    // At 0.6 s the balloon has arrived but its 0.25 s stay runs until 0.75 s, so it must still be
    // there.
    EXPECT_TRUE(balloon->IsActive());
    // The count must be above 0: a negative one would mean that the balloon never went.
    EXPECT_GT(s.RunUntilIdle(), 0);
}
