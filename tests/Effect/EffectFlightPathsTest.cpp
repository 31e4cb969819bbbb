// Where the ready-for-skill flight, the fingers and the finish-time streak
// are, frame by frame, and when they land and end; the line decreasers'
// sprite-sheet runs.
#include "ZKEffectTestKit.h"

#include "ZKBlockPropertyData.h"
#include "ZKEffectBoardPlays.h"
#include "ZKGamePropertyData.h"
#include "ZKUIEffectPersFlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using ZKEffectTest::Dt;
using ZKEffectTest::Screen;
using V3 = engine::Vector3;

namespace
{
const ZKUIEffect& Only(const Screen& s)
{
    EXPECT_EQ(s.pool.GetActiveCount(), 1u);
    return *s.pool.GetActiveList().front();
}

// Steps whole frames until about `seconds` have passed since the play.
void RunFor(Screen& s, float seconds)
{
    for (int i = 0; i < static_cast<int>(std::lround(seconds / Dt)); ++i)
        s.pool.Update(Dt);
}

void ExpectAt(V3 at, V3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(at.x, expected.x, tolerance);
    EXPECT_NEAR(at.y, expected.y, tolerance);
}
} // namespace

TEST(EffectFlightPaths, TheReadyFlightRunsFromThePortraitToTheSkillIconOnItsTuning)
{
    struct Case
    {
        const char* name;
        float duration; // the block tuning's; below 0: no tuning given
        ZKCurve scale;  // the size curve over the flight
        float at;       // seconds after the play
        float along;    // the way from start to target there
        float size;     // the look's size there
        bool landed;    // its callback has run
    };
    const Case cases[] = {
        {"just started", 0.4f, ZKCurve::Linear(), 0.0f, 0.0f, 0.0f, false},
        {"half way", 0.4f, ZKCurve::Linear(), 0.2f, 0.5f, 0.5f, false},
        {"landed", 0.4f, ZKCurve::Linear(), 0.45f, 1.0f, 1.0f, true},
        {"held at the icon after landing", 0.4f, ZKCurve::Constant(2.0f), 0.6f, 1.0f, 2.0f, true},
        {"no tuning: the clip's 0.2 s", -1.0f, ZKCurve::Linear(), 0.1f, 0.5f, 1.0f, false},
    };
    const V3 portrait{-200, -500, 0}, icon{-100, -420, 0};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Screen s;
        ZKGamePropertyData game;
        ZKBlockPropertyData block;
        block.m_ReadyForActiveSKillDuration = c.duration;
        block.m_ReadyForActiveSkillScaleTimeAnim = c.scale;
        if (c.duration >= 0.0f)
            s.manager.SetProperties(&game, &block);
        int ran = 0;
        const float answer = s.manager.PlayReadyForActiveSkill(portrait, icon, [&] { ++ran; });
        EXPECT_NEAR(answer, c.duration >= 0.0f ? c.duration : 0.2f, 1e-5f);
        RunFor(s, c.at);
        const ZKUIEffect& flight = Only(s);
        ExpectAt(flight.GetWorldPosition(), portrait + (icon - portrait) * c.along);
        EXPECT_NEAR(flight.GetLook().Size, c.size, 1e-3f);
        EXPECT_EQ(ran, c.landed ? 1 : 0);
        s.RunUntilIdle();
        EXPECT_EQ(ran, 1);
    }
}

TEST(EffectFlightPaths, FingersSlideFromTheirBlockToTheOtherOverTheirFirstSecondAtMost)
{
    using M = ZKIngameEffectManager;
    using P = std::function<void(M&, V3, V3, float)>;
    const P hint = [](M& m, V3 a, V3 b, float t) { m.PlayAIFinger(a, b, t); };
    const P skill = [](M& m, V3 a, V3 b, float t) { m.PlaySkillFinger(a, b, ZKEnemyRotate::None, t); };
    const P board = [](M& m, V3 a, V3 b, float t)
    { ZKEffectBoardPlays::PlaySkillFinger(m, ZKIngameEffectKind::SkillFinger, a, b, t); };
    struct Case
    {
        const char* name;
        P play;
        float time;
        float at;
        float along;
        // The frame the slide stops on may be the one before the second.
        float tolerance = 1e-3f;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"hint at its start", hint, 0.5f, 0.0f, 0.0f},
        {"hint half way", hint, 0.5f, 0.25f, 0.5f},
        {"hint arrived", hint, 0.5f, 0.75f, 1.0f},
        {"skill half way", skill, 0.4f, 0.2f, 0.5f},
        {"board play half way", board, 0.4f, 0.2f, 0.5f},
        // A slide longer than a second stops at 1 / time of the way.
        {"long slide stops after a second", skill, 4.0f, 2.0f, 0.25f, 78.0f * Dt / 4.0f + 1e-3f},
        {"no time: at its end at once", hint, 0.0f, 0.0f, 1.0f},
        {"time not a number: at its end at once", skill, nan, 0.0f, 1.0f},
    };
    // The finger slides on the screen's plane, whatever depth its ends have.
    const V3 from{0, 0, 5}, to{78, 0, -3};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Screen s;
        c.play(s.manager, from, to, c.time);
        RunFor(s, c.at);
        ExpectAt(Only(s).GetWorldPosition(), V3{(to.x - from.x) * c.along, 0, 0}, c.tolerance);
    }
}

TEST(EffectFlightPaths, TheFinishStreakSwingsBackFirstThenLandsOnItsTimeAndWaitsBeforeItEnds)
{
    ZKGamePropertyData game;
    game.m_FinishDirectChangeRandomSpecialBlockMoveTime = 0.6f;
    const auto cameras = ZKEffectPinholeCamera::BoardCameras();
    // The bow is 0.15 in world units: on the board's cameras that is 0.15 of
    // their units per world unit, nearly a cell.
    for (const bool onBoard : {false, true})
    {
        SCOPED_TRACE(onBoard ? "board cameras" : "no cameras");
        const float units = onBoard ? cameras[1].GetUnitsPerWorld() : 1.0f;
        const V3 label{0, 0, 0}, block{0, -4 * units, 0};
        bool swungLeft = false, swungRight = false;
        for (int32_t seed = 1; seed <= 8; ++seed)
        {
            SCOPED_TRACE(seed);
            Screen s;
            s.manager.SetProperties(&game, nullptr);
            if (onBoard)
                s.manager.SetPerspectiveCameras({&cameras[0], &cameras[1], &cameras[2]});
            s.manager.SeedScatter(seed);
            ASSERT_TRUE(s.manager.PlayFinishTimeMoveToTarget(label, block, ZKBlockColor::Red));
            const auto* streak = dynamic_cast<const ZKUIEffectMove*>(&Only(s));
            ASSERT_NE(streak, nullptr);
            EXPECT_NEAR(streak->GetArrivalTime(), 0.6f, 1e-5f);
            // The run goes down; early on the head is above the label, behind it.
            EXPECT_GT(streak->PathPoint(0.1f).y, label.y);
            // It bows by 0.15 to one side, the same all the way.
            const float side = streak->PathPoint(0.5f).x;
            EXPECT_NEAR(std::abs(side), 0.15f * 0.75f * units, 1e-4f * units);
            (side < 0.0f ? swungRight : swungLeft) = true;
            RunFor(s, 0.6f);
            ExpectAt(streak->GetWorldPosition(), block, 1e-3f * units);
            // It waits 0.15 s at the block, then ends.
            const int frames = s.RunUntilIdle();
            EXPECT_NEAR(static_cast<float>(frames) * Dt, 0.15f, 1.5f * Dt);
        }
        EXPECT_TRUE(swungLeft && swungRight);
    }
}

TEST(EffectFlightPaths, TheFinishStreaksTailRunsFromTheLabelToItsHeadThenShrinksIntoTheBlock)
{
    ZKGamePropertyData game;
    game.m_FinishDirectChangeRandomSpecialBlockMoveTime = 0.6f;
    struct Case
    {
        const char* name;
        float at;    // seconds after the play
        float first; // the path's progress at the tail's first point
        float last;  // and at its last; below 0: where the head is
    };
    const Case cases[] = {
        {"a third of the way", 0.2f, 0.0f, -1.0f},
        {"just before landing", 0.55f, 0.0f, -1.0f},
        // Landed, it is drawn back from the block and shrinks into it over
        // the 0.15 s wait.
        {"a third of the wait", 0.65f, 1.0f, 1.0f / 3.0f},
        {"two thirds of the wait", 0.7f, 1.0f, 2.0f / 3.0f},
    };
    const V3 label{0, 0, 0}, block{156, -600, 0};
    for (const ZKBlockColor color : {ZKBlockColor::Red, ZKBlockColor::Orange, ZKBlockColor::Joker})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(static_cast<int>(color));
            Screen s;
            s.manager.SetProperties(&game, nullptr);
            ASSERT_TRUE(s.manager.PlayFinishTimeMoveToTarget(label, block, color));
            RunFor(s, c.at);
            const auto* streak = dynamic_cast<const ZKUIEffectMove*>(&Only(s));
            ASSERT_NE(streak, nullptr);
            // The block's colour does not show on the streak.
            const engine::Color tint = streak->GetLook().Tint;
            EXPECT_EQ(tint.r + tint.g + tint.b + tint.a, 4.0f);
            const ZKEffectLine* tail = streak->GetLine();
            ASSERT_NE(tail, nullptr);
            ASSERT_EQ(tail->Points.size(), 20u);
            EXPECT_FALSE(tail->Sprite.empty());
            ExpectAt(tail->Points.front(), streak->PathPoint(c.first), 1e-2f);
            ExpectAt(tail->Points.back(),
                     c.last < 0.0f ? streak->GetWorldPosition() : streak->PathPoint(c.last), 1e-2f);
            // Its points lie on the path, evenly spread over the part drawn.
            const float mid = c.last < 0.0f ? streak->GetHeadProgress() * 10.0f / 19.0f
                                            : 1.0f - (1.0f - c.last) * 10.0f / 19.0f;
            ExpectAt(tail->Points[10], streak->PathPoint(mid), 1e-2f);
        }
}

TEST(EffectFlightPaths, SheetCyclesRoundHalvesToEvenAndNeverFallBelowOne)
{
    struct Case
    {
        float seconds;
        float perCycle;
        int32_t cycles;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {2.5f, 1.0f, 2}, {3.5f, 1.0f, 4}, {1.5f, 1.0f, 2},  {1.49f, 1.0f, 1}, {0.5f, 1.0f, 1},
        {0.0f, 1.0f, 1}, {2.6f, 1.0f, 3}, {4.4f, 1.0f, 4},  {1.0f, 0.2f, 5},  {1.0f, 0.0f, 1},
        {nan, 1.0f, 1},  {inf, 1.0f, 1},  {-3.0f, 1.0f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKEffectBoardPlays::SheetCycles(c.seconds, c.perCycle), c.cycles)
            << c.seconds << " / " << c.perCycle;
}

TEST(EffectFlightPaths, TheDecreasersLightningAndBarLightRunTheirSheetsOncePerTheirOwnStep)
{
    namespace P = ZKEffectBoardPlays;
    struct Case
    {
        const char* name;
        std::function<void(ZKIngameEffectManager&)> play;
        int32_t cycles;
    };
    const Case cases[] = {
        // Once per 0.2 s of the lightning's time, once per 0.15 s of the light's.
        {"lightning 1 s",
         [](ZKIngameEffectManager& m) {
             P::PlayDecreaserMoveToLine(m, {0, 0, 0}, {0, 3, 0}, 1.0f);
         },
         5},
        {"lightning 0.1 s",
         [](ZKIngameEffectManager& m) {
             P::PlayDecreaserMoveToLine(m, {0, 0, 0}, {0, 3, 0}, 0.1f);
         },
         1},
        {"bar light 0.6 s",
         [](ZKIngameEffectManager& m) {
             P::PlayDecreaserLineLight(m, {0, 3, 0}, 0.6f);
         },
         4},
        {"bar light 1.5 s",
         [](ZKIngameEffectManager& m) {
             P::PlayDecreaserLineLight(m, {0, 3, 0}, 1.5f);
         },
         10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Screen s;
        c.play(s.manager);
        EXPECT_EQ(Only(s).GetLook().SheetCycles, c.cycles);
    }
}
