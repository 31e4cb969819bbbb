/*
 * Checks the arithmetic that turns a block's recorded move steps into positions on screen. The
 * cases build steps by hand, then ask for a step by time, for the place along one step (falling,
 * linear, through a portal or by a via point), or for the place along a whole list. Expected
 * values are worked out for the default tuning, so changing the defaults behind the fall curve can
 * fail these tests without any change in the geometry.
 */
#include "ZKBoardTestSupport.h"
#include "ZKBoardTuning.h"
#include "ZKIngameUtil.h"

#include <gtest/gtest.h>

namespace
{

using U = ZKIngameUtil;
using D = ZKBoardDirection;

ZKBlockMoveStep Step(int t, ZKGridPoint from, ZKGridPoint to, D dir = D::Top, bool portal = false,
                     int wait = 0)
{
    ZKBlockMoveStep s;
    // Both times start equal, so a test can tell which of the two a later call has changed.
    s.Time = s.RecordedTime = t;
    s.From = from;
    s.To = to;
    s.FromDirection = s.ToDirection = dir;
    s.IsPortal = portal;
    s.WaitCount = wait;
    return s;
}

const ZKBoardTuning kDefaults;

} // namespace

TEST(MoveStepGeometry, ListQueriesAnswerTheEmptyStepWhenNothingFits)
{
    // An empty list gives a step with Time -1, not an error, so callers can test the time. With no
    // last step, every moment counts as after it and none as near it.
    const std::vector<ZKBlockMoveStep> none;
    EXPECT_EQ(U::FindMoveStep(none, 0).Time, -1);
    EXPECT_EQ(U::GetLastMoveStep(none).Time, -1);
    EXPECT_TRUE(U::IsAfterLastMoveStep(none, 0.0f));
    EXPECT_FALSE(U::IsNearLastStep(none, 0.0f));

    std::vector<ZKBlockMoveStep> list = {Step(1, {0, 0}, {0, 1}), Step(1, {5, 5}, {5, 6}),
                                         Step(3, {0, 1}, {0, 2})};
    EXPECT_EQ(U::FindMoveStep(list, 1).From, (ZKGridPoint{0, 0})); // the first of two sharing a time
    // Nothing starts at 2, so the search falls back to time 1. Of the two steps there the later in
    // the list wins, the opposite of FindMoveStep.
    EXPECT_EQ(U::FindLatestStepAtOrBefore(list, 2).From, (ZKGridPoint{5, 5}));
    EXPECT_EQ(U::FindLatestStepAtOrBefore(list, 0).Time, -1);
    // The last step starts at 3; one unit later is still near, one and a half is not.
    EXPECT_TRUE(U::IsNearLastStep(list, 4.0f));
    EXPECT_FALSE(U::IsNearLastStep(list, 4.5f));
    EXPECT_TRUE(U::IsAfterLastMoveStep(list, 3.0f));
}

TEST(MoveStepGeometry, RebaseSubtractsTheRunningWaits)
{
    std::vector<ZKBlockMoveStep> list = {Step(3, {0, 0}, {0, 1}, D::Top, false, 1),
                                         Step(4, {0, 1}, {0, 2}, D::Top, false, 0),
                                         Step(5, {0, 2}, {0, 3}, D::Top, false, 2)};
    // Each time loses the waits summed up to and including its own step: 3 - 1 = 2, 4 - (1 + 0) =
    // 3, 5 - (1 + 0 + 2) = 2. The results need not rise along the list, and RecordedTime keeps the
    // old value.
    U::RebaseMoveStepTimes(list);
    EXPECT_EQ(list[0].Time, 2);
    EXPECT_EQ(list[1].Time, 3);
    EXPECT_EQ(list[2].Time, 2);
    EXPECT_EQ(list[2].RecordedTime, 5);
}

TEST(MoveStepGeometry, TheFallCurveAndItsInverse)
{
    EXPECT_FLOAT_EQ(U::GetFallDistance(1.0f, kDefaults), 0.5f);
    EXPECT_NEAR(U::GetFallTime(1.0f, kDefaults), 1.44f, 0.005f);
    // Distance to time and back must land on the same distance; the portal test below relies on
    // this inverse.
    EXPECT_NEAR(U::GetFallDistance(U::GetFallTime(2.5f, kDefaults), kDefaults), 2.5f, 1e-4f);

    const ZKBlockMoveStep s = Step(2, {3, 4}, {3, 5});
    const float t1 = U::GetFallTime(1.0f, kDefaults);
    // At T(1) exactly the curve still answers (d = 1: the to cell).
    EXPECT_NEAR(U::GetCurvedStepPosition(s, 2.0f + t1, kDefaults).Y, 5.0f, 1e-4f);
    // Past the time for one cell the answer is the target cell itself, so the curve cannot carry
    // the block beyond it.
    EXPECT_EQ(U::GetCurvedStepPosition(s, 2.0f + t1 + 0.01f, kDefaults), (ZKFloatPoint{3.0f, 5.0f}));
    // One unit after the start the fall has covered 0.5, so y is 4 + 0.5.
    EXPECT_FLOAT_EQ(U::GetCurvedStepPosition(s, 3.0f, kDefaults).Y, 4.5f);
}

TEST(MoveStepGeometry, APortalStepLeavesAlongItsExitAndEntersAlongItsMove)
{
    // Out of (2, 5) downwards, into (6, 0) from above.
    ZKBlockMoveStep s = Step(0, {2, 5}, {6, 0}, D::Top, true);
    // The switch between the two ends comes at half a cell. At 0.49 the block is still at 5 + 0.49
    // in column 2; at 0.5 it is in column 6, half a cell above row 0.
    const float half = U::GetFallTime(0.5f, kDefaults);
    const float before = U::GetFallTime(0.49f, kDefaults);
    const ZKFloatPoint near = U::GetCurvedStepPosition(s, before, kDefaults);
    EXPECT_FLOAT_EQ(near.X, 2.0f);
    EXPECT_NEAR(near.Y, 5.49f, 1e-4f);
    const ZKFloatPoint in = U::GetCurvedStepPosition(s, half, kDefaults);
    EXPECT_FLOAT_EQ(in.X, 6.0f);
    EXPECT_NEAR(in.Y, -0.5f, 1e-4f);
    // The columns differ, yet a portal step counts as straight.
    EXPECT_TRUE(U::IsStraightStep(s));
}

TEST(MoveStepGeometry, StraightRunsAndLinearPositions)
{
    struct Case
    {
        ZKBlockMoveStep step;
        bool straight;
    };
    // With direction Top a straight step keeps its column; with Left it keeps its row.
    const Case cases[] = {{Step(0, {1, 0}, {1, 1}, D::Top), true},
                          {Step(0, {2, 0}, {1, 1}, D::Top), false},
                          {Step(0, {0, 1}, {1, 1}, D::Left), true},
                          {Step(0, {0, 0}, {1, 1}, D::Left), false}};
    for (const Case& c : cases)
        EXPECT_EQ(U::IsStraightStep(c.step), c.straight);

    const ZKBlockMoveStep s = Step(1, {0, 0}, {1, 0}, D::Left);
    EXPECT_EQ(U::GetLinearStepPosition(s, 1.5f), (ZKFloatPoint{0.5f, 0.0f}));
    EXPECT_EQ(U::GetLinearStepPosition(s, 2.0f), (ZKFloatPoint{1.0f, 0.0f}));
    EXPECT_EQ(U::GetLinearStepPositionOpenEnd(s, 2.0f), (ZKFloatPoint{1.0f, 0.0f}));

    ZKBoardModel board;
    SetUpBoard(board, 3, 4);
    std::vector<ZKBlockMoveStep> list = {Step(0, {1, 0}, {1, 1}), Step(1, {1, 1}, {1, 2}),
                                         Step(2, {0, 2}, {1, 3}), Step(3, {1, 3}, {1, 4})};
    // Steps 0 and 1 run down column 1, and step 2 enters that column from column 0. Asked from
    // step 2, the answer is the start of the earlier run, not its last step.
    EXPECT_EQ(U::FindTurnStep(list, list[2], board).Time, 0);
    EXPECT_EQ(U::GetStraightRunEnd(list, list[0]).Time, 1);
}

TEST(MoveStepGeometry, ArcsViaPointsAndEffectTimes)
{
    // Without a span there is no bend, only the decaying offset.
    const ZKFloatPoint p = U::GetArcPoint(D::Top, 0.0f, 1.0f, 2.0f, 2.0f, 0.5f, 0.5f, kDefaults);
    EXPECT_FLOAT_EQ(p.X, 0.5f);
    EXPECT_FLOAT_EQ(p.Y, 2.0f); // 2.25 clamped to toB for Top

    const ZKBlockMoveStep s = Step(0, {0, 0}, {2, 0});
    // A quarter of the way through, the block is halfway from (0, 0) to the via point (1, 1).
    EXPECT_EQ(U::GetViaPointStepPosition(s, 0.25f, {1.0f, 1.0f}, {1.0f, 1.0f}), (ZKFloatPoint{0.5f, 0.5f}));
    EXPECT_EQ(U::GetViaPointStepPosition(s, 1.0f, {1.0f, 1.0f}, {1.0f, 1.0f}), (ZKFloatPoint{2.0f, 0.0f}));

    ZKBoardTuning t;
    t.CandyDirectionPerTime = 0.12f;
    t.CandyDirectionPerTimeAcceleration = 0.01f;
    // Each further step is 0.01 shorter: 0.12 + 0.11 + 0.10 = 0.33.
    EXPECT_NEAR(U::GetCandyDirectionTime(3, t), 0.33f, 1e-6f);
    EXPECT_EQ(U::GetCandyDirectionTime(0, t), 0.0f);
    t.CandyDirectionPerTimeAcceleration = 0.5f;
    // The second step would take 0.12 - 0.5, which is below zero. Such steps add nothing, so only
    // the first 0.12 remains.
    EXPECT_NEAR(U::GetCandyDirectionTime(3, t), 0.12f, 1e-6f);
    // The points are 5 apart (3, 4, 5), equal to the fourth argument, and the result is 0.1 + 2.0.
    EXPECT_FLOAT_EQ(U::GetMoveDuration({0, 0}, {3, 4}, 0.1f, 5.0f, 2.0f), 2.1f);
}

TEST(MoveStepGeometry, AFallThroughSeveralStepsStopsAtItsEnd)
{
    std::vector<ZKBlockMoveStep> list = {Step(0, {0, 0}, {0, 1}), Step(1, {0, 1}, {0, 2}),
                                         Step(2, {0, 2}, {0, 3})};
    // The curve decides the step, not the listed times: at 1.0 the block has fallen only 0.5, so
    // it is still in step 0 although step 1 is listed at time 1.
    const ZKFallResult mid = U::EvaluateFallPosition(list, list[0], list[2], 1.0f, kDefaults);
    EXPECT_EQ(mid.Step.Time, 0);
    EXPECT_FLOAT_EQ(mid.Position.Y, 0.5f);
    const ZKFallResult late = U::EvaluateFallPosition(list, list[0], list[2], 10.0f, kDefaults);
    EXPECT_EQ(late.Position, (ZKFloatPoint{0.0f, 3.0f}));
}
