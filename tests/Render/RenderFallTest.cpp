// The board-wide fall: every block follows its move steps in its fall
// state, lands with a bounce, and ends on its cell; the view-less estimate
// of a fall lasts exactly as long as the fall shown.

#include "ZKBoardTestSupport.h"
#include "ZKGamePropertyData.h"
#include "ZKRenderFrameScript.h"

#include <gtest/gtest.h>

using namespace ZKRenderTest;

namespace
{
// A frame a power of two, and a freeze a whole number of them: the shown
// fall and the estimate then count the same frames.
constexpr float Frame16 = 0.0625f;
constexpr float Freeze = 0.25f;

// Straight down from (x, top) one cell a turn to (x, top + n).
std::vector<ZKBlockMoveStep> StraightSteps(int x, int top, int n, int firstTurn = 0)
{
    std::vector<ZKBlockMoveStep> steps;
    for (int i = 0; i < n; ++i)
    {
        ZKBlockMoveStep s;
        s.Time = firstTurn + i;
        s.RecordedTime = s.Time;
        s.From = {x, top + i};
        s.To = {x, top + i + 1};
        s.FromDirection = s.ToDirection = ZKBoardDirection::Top;
        steps.push_back(s);
    }
    return steps;
}

class RenderFall : public FrameScript
{
protected:
    void Start(int w, int h, int visibleRows = 0)
    {
        Properties.m_BlockFulldownstepFreezeTime = Freeze;
        StartOnRedBoard(w, h, visibleRows, Frame16);
    }
    // Runs the fall; answers how many frames until no block falls.
    int RunFall()
    {
        int frames = 0;
        do
        {
            Frame(Frame16);
            ++frames;
        } while (Manager.HasQueuedWork() && frames < 1000);
        return frames;
    }
};

TEST_F(RenderFall, AStraightFallLandsOnceWithItsHeightAndADropSoundOnlyForMatchColours)
{
    struct Case
    {
        ZKBlockColor color;
        ZKBlockType type;
        int drops;
    } cases[] = {{ZKBlockColor::Red, ZKBlockType::Normal, 1},
                 {ZKBlockColor::Gimmick, ZKBlockType::G_Brick, 0}};
    for (const Case& c : cases)
    {
        Board = {};
        Blocks.ResetGrid();
        Manager.Release();
        Sound.Drops = 0;
        Start(1, 4);
        ZKBlock* b = Put(Board, 0, 3, c.color, c.type, c.type == ZKBlockType::Normal ? 0 : 1);
        b->MoveSteps = StraightSteps(0, 0, 3);
        Manager.BuildBoardRenderBlocks();
        Manager.QueueFullStepDown(0);
        RunFall();
        const FakeRenderBlock& r = At(0, 3);
        EXPECT_EQ(r.Bounces, 1);
        EXPECT_EQ(r.LastBounceHeight, 3) << "from turn 0 to its last step at turn 2";
        EXPECT_EQ(Sound.Drops, c.drops);
        EXPECT_EQ(r.Grid, ZKGridPoint(0, 3));
        EXPECT_EQ(r.Position.X, 0.0f);
        EXPECT_EQ(r.Position.Y, 3.0f) << "the exit leaves it on its cell";
        EXPECT_EQ(r.State, ZKRenderBlockStateId::None);
    }
}

TEST_F(RenderFall, TheEstimateIsTheShownFallWithoutItsFreeze)
{
    Start(2, 8);
    for (const int n : {1, 2, 3, 5, 7})
    {
        ZKBlock* b = Board.GetBlock(0, n);
        b->MoveSteps = StraightSteps(0, 0, n);
        const float estimate = Manager.EstimateFallDuration(*b, 0.0f, 1.0f);
        Manager.QueueFullStepDown(0);
        RunFall();
        const FakeRenderBlock& r = *Blocks.Find(b->Uid);
        EXPECT_GT(estimate, 0.0f);
        EXPECT_FLOAT_EQ(r.FallTime - Freeze, estimate) << n << " cells";
        // Whole frames of the smoothed frame time.
        EXPECT_FLOAT_EQ(std::round(estimate / Frame16) * Frame16, estimate);
        b->MoveSteps.clear();
    }
}

TEST_F(RenderFall, AStartDelayIsRoundedUpToWholeFramesAndItsOverrunCarriedIntoTheFall)
{
    Start(1, 4);
    ZKBlock* b = Board.GetBlock(0, 3);
    b->MoveSteps = StraightSteps(0, 0, 3);
    const float plain = Manager.EstimateFallDuration(*b, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(Manager.EstimateFallDuration(*b, 2 * Frame16, 1.0f), plain + 2 * Frame16);
    const float odd = Manager.EstimateFallDuration(*b, 1.5f * Frame16, 1.0f);
    // Two whole frames of delay, half a frame of it carried into the fall.
    EXPECT_GE(odd, plain + 1.5f * Frame16);
    EXPECT_LE(odd, plain + 2.5f * Frame16);
}

TEST_F(RenderFall, AStepOfZeroOrLessNeverMakesAnEndlessFall)
{
    Start(1, 4);
    ZKBlock* b = Board.GetBlock(0, 3);
    b->MoveSteps = StraightSteps(0, 0, 3);
    // The estimate's frame step.
    for (const float speed : {0.0f, -1.0f})
        EXPECT_EQ(Manager.EstimateFallDuration(*b, 0.5f, speed), 0.0f) << speed;
    Manager.SetSmoothDeltaTime(0.0f);
    EXPECT_EQ(Manager.EstimateFallDuration(*b, 0.0f, 1.0f), 0.0f);
    // The fall's seconds per turn: the fall ends right after its freeze.
    for (const float perTurn : {0.0f, -0.1f})
    {
        Properties.m_BlockFulldownstepMoveSecondPerTurn = perTurn;
        Manager.QueueFullStepDown(0);
        EXPECT_LE(RunFall(), static_cast<int>(Freeze / Frame16) + 2) << perTurn;
        EXPECT_EQ(At(0, 3).Position.Y, 3.0f);
    }
}

TEST_F(RenderFall, BlocksWithoutAFallShowingArePlacedOnTheirCells)
{
    struct Case
    {
        const char* name;
        bool animation;
        ZKBlockColor color;
        bool visibleAfter;
    } cases[] = {{"animation off", false, ZKBlockColor::Red, true},
                 {"unusable", true, ZKBlockColor::Unusable, false}};
    for (const Case& c : cases)
    {
        Board = {};
        Blocks.ResetGrid();
        Manager.Release();
        Start(1, 3);
        Properties.m_UseBlockAnimation = c.animation;
        ZKBlock* b = Put(Board, 0, 2, c.color);
        b->MoveSteps = StraightSteps(0, 0, 2);
        At(0, 2).Position = {5.0f, 5.0f};
        Manager.QueueFullStepDown(0);
        Frame(Frame16);
        const FakeRenderBlock& r = At(0, 2);
        EXPECT_NE(r.State, ZKRenderBlockStateId::FullStepDown) << c.name;
        EXPECT_EQ(r.Position.Y, 2.0f) << c.name;
        EXPECT_EQ(r.Visible, c.visibleAfter) << c.name;
        RunFall();
    }
}

TEST_F(RenderFall, ABlockFarFromThePlayWindowLandsAtOnceWithoutBounce)
{
    // Rows 0 to 2 are seen; the block falls into row 7, far below.
    Start(1, 8, 3);
    Board.ClampBottom();
    const int row = 7;
    ZKBlock* b = Board.GetBlock(0, row);
    b->MoveSteps = StraightSteps(0, row - 2, 2);
    Manager.QueueFullStepDown(0);
    Frame(Frame16);
    const FakeRenderBlock& r = *Blocks.Find(b->Uid);
    EXPECT_EQ(r.State, ZKRenderBlockStateId::None) << "it finished in its first update";
    EXPECT_EQ(r.Bounces, 0);
    EXPECT_EQ(Sound.Drops, 0);
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(r.Position.Y, static_cast<float>(row));
}

TEST_F(RenderFall, SuccessiveFallsOfAMovePlayFasterUpToTheCap)
{
    Start(1, 8);
    ZKBlock* b = Board.GetBlock(0, 6);
    int previous = 0;
    for (const int count : {0, 10, 30, 60})
    {
        b->MoveSteps = StraightSteps(0, 0, 6);
        Manager.QueueFullStepDown(count);
        const int frames = RunFall();
        if (count == 60)
        {
            EXPECT_EQ(frames, previous) << "past the cap the scale stays";
        }
        else if (count > 0)
        {
            EXPECT_LT(frames, previous) << count;
        }
        previous = frames;
    }
}
} // namespace
