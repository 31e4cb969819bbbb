// The moves of a swap, a refused swap, a shuffle and the hint loop.

#include "ZKRenderBlockFixture.h"

#include "States/ZKRenderBlockState_Swap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Adds no setup of its own; the empty body only gives these tests a suite name.
class SwapStates : public ZKRenderBlockFixture
{
};
} // namespace

TEST_F(SwapStates, ASwapMovesAfterItsStartDelayForTheWholeMoveTime)
{
    // The move of 0.25 takes four such frames and the start delay of 0.25 takes four as well.
    constexpr float dt = 0.0625f; // exact in binary, so frame counts are exact
    struct Case
    {
        float startDelay;
        int standStillFrames;
        // Without a delay the first frame already covers 0.0625 of 0.25, so x is 0.25 on the way
        // from 0 to 1. With a delay of 0.25, three frames pass standing still, and the fourth uses
        // the delay up and puts the block on its start, x = 0.
        float firstX; // where the first moving frame puts it
    };
    uint32_t uid = 1;
    for (const Case c : {Case{0.0f, 0, 0.25f}, Case{0.25f, 3, 0.0f}})
    {
        SCOPED_TRACE(c.startDelay);
        ZKRenderBlock& rb = Bind(uid, 0, static_cast<int32_t>(uid));
        ++uid;
        ZKRecordingBlockView& view = View(rb);
        view.position = {-9.0f, -9.0f}; // where nothing put it
        Change<ZKRenderBlockStateParam_SwapSuccess>(rb, false, 0.f, 1.f, 1.f, 1.f, c.startDelay, 0.25f,
                                                    false);
        // The block has to count as busy from the change on, before any frame has run and also
        // while it waits out a delay.
        EXPECT_TRUE(rb.IsBusy());
        for (int i = 0; i < c.standStillFrames; ++i)
            Frame(dt);
        EXPECT_FLOAT_EQ(view.position.x, -9.0f) << "stands still during the start delay";
        // The frame the delay runs out the move starts; then it takes the full move time.
        Frame(dt);
        EXPECT_FLOAT_EQ(view.position.x, c.firstX);
        int moving = 0;
        // The cap of 100 turns a move that never ends into a failed count instead of a hanging
        // test.
        while (rb.GetCurrentState() && moving < 100)
        {
            Frame(dt);
            ++moving;
        }
        // The undelayed move has spent one of its four frames on the check above, so three remain.
        // The delayed one only reached its start there and still needs all four.
        EXPECT_EQ(moving, c.startDelay > 0.0f ? 4 : 3);
        EXPECT_FLOAT_EQ(view.position.x, 1.0f);
    }
}

TEST_F(SwapStates, AFrameLongerThanTheMoveLandsExactlyOnTheCellAtScaleOne)
{
    ZKRenderBlock& front = Bind(1, 2, 3);
    ZKRenderBlock& back = Bind(2, 3, 3);
    ZKRecordingBlockView& fv = View(front);
    ZKRecordingBlockView& bv = View(back);
    Change<ZKRenderBlockStateParam_SwapSuccess>(front, false, 2.f, 3.f, 3.f, 3.f, 0.f, 0.2f, true);
    Change<ZKRenderBlockStateParam_SwapSuccess>(back, false, 3.f, 3.f, 2.f, 3.f, 0.f, 0.2f, false);
    // Checked before any frame runs, so the depth must be set by the state change itself.
    EXPECT_EQ(fv.modDepth, ZKRenderBlock::FrontDepth) << "the front block draws over the other";
    EXPECT_EQ(bv.modDepth, 0);
    // Half-way the front one is at its largest, the other keeps scale 1 and no row depth.
    bv.addedDepth = -1;
    Frame(0.1f);
    EXPECT_NEAR(fv.scale, game.m_BlockSwapMoveMaxScale, 1e-4f);
    EXPECT_FLOAT_EQ(bv.scale, 1.0f);
    EXPECT_EQ(bv.addedDepth, -1);
    EXPECT_EQ(fv.addedDepth, ZKRenderBlock::RowDepth(3));
    // Far more than the 0.1 left of the move, so progress that is not clamped at the end would
    // carry the block past its cell.
    Frame(5.0f);
    EXPECT_FLOAT_EQ(fv.position.x, 3.0f);
    // View y runs against the grid rows, so row 3 lies at -3.
    EXPECT_FLOAT_EQ(fv.position.y, -3.0f);
    EXPECT_FLOAT_EQ(fv.scale, 1.0f);
    EXPECT_FLOAT_EQ(bv.position.x, 2.0f);
    // Exit: the front depth dropped, the row depth of the own cell back.
    EXPECT_EQ(front.GetCurrentState(), nullptr);
    EXPECT_EQ(fv.modDepth, 0);
    EXPECT_EQ(fv.addedDepth, ZKRenderBlock::RowDepth(3));
}

TEST_F(SwapStates, MovesOfNoTimeEndOnTheirNextStepInsteadOfNever)
{
    // NaN makes every ordered comparison false, so an end test such as elapsed >= time would never
    // pass for it. Zero would also break a plain division by the move time.
    for (float bad : {0.0f, -1.0f, std::nanf("")})
    {
        SCOPED_TRACE(bad);
        // Each round binds uids 1 to 3 on the same cells, so the blocks and the grid of the round
        // before have to go first.
        manager.Reset();
        manager.ResetGrid();
        ZKRenderBlock& swap = Bind(1, 0, 0);
        ZKRenderBlock& failed = Bind(2, 1, 0);
        ZKRenderBlock& shuffle = Bind(3, 2, 0);
        Change<ZKRenderBlockStateParam_SwapSuccess>(swap, false, 0.f, 0.f, 1.f, 0.f, 0.f, bad, true);
        Change<ZKRenderBlockStateParam_SwapFailed>(failed, false, 1.f, 0.f, 2.f, 0.f, bad, true);
        Change<ZKRenderBlockStateParam_Shuffle>(shuffle, false, 2.f, 0.f, 5.f, 5.f, 4.f, 4.f, bad, bad, 0.f,
                                                1);
        Frames(3);
        EXPECT_EQ(swap.GetCurrentState(), nullptr);
        EXPECT_EQ(failed.GetCurrentState(), nullptr);
        EXPECT_EQ(shuffle.GetCurrentState(), nullptr);
        EXPECT_FLOAT_EQ(View(swap).position.x, 1.0f);
        EXPECT_FLOAT_EQ(View(shuffle).position.x, 5.0f);
        EXPECT_FLOAT_EQ(View(swap).scale, 1.0f);
    }
}

TEST_F(SwapStates, ARefusedSwapNudgesTowardItsNeighbourInViewUnits)
{
    struct Case
    {
        bool mirrored;
        float dx, dy; // in factors
    };
    uint32_t uid = 1;
    // Going from row 4 to row 3 gives a grid step of -1, which is +1 in view y; the mirrored
    // mapper turns that sign round.
    for (const Case c : {Case{false, 0.0f, 1.0f}, Case{true, 0.0f, -1.0f}})
    {
        SCOPED_TRACE(c.mirrored);
        mapper.mirrored = c.mirrored;
        ZKRenderBlock& rb = Bind(uid, 4, 4);
        ++uid;
        // Toward the cell above: to.y = from.y - 1.
        Change<ZKRenderBlockStateParam_SwapFailed>(rb, false, 4.f, 4.f, 4.f, 3.f, 0.3f, true);
        const ZKRecordingBlockView& view = View(rb);
        EXPECT_FLOAT_EQ(view.reserveSwapX, c.dx * game.m_BlockSwapFailedMoveFactor);
        EXPECT_FLOAT_EQ(view.reserveSwapY, c.dy * game.m_BlockSwapFailedMoveFactor);
        EXPECT_FLOAT_EQ(view.reserveSwapTime, 0.3f);
        EXPECT_TRUE(rb.IsBusy());
        // Adding up frame times may end the state a frame early or late, hence a tolerance of just
        // over one frame.
        EXPECT_NEAR(RunUntilNoState(rb), 0.3f / Dt, 1.01f);
        EXPECT_EQ(view.modDepth, 0);
    }
}

TEST_F(SwapStates, ShuffledBlocksDrawByTheirOrderAndLandOnTheirNewCells)
{
    ZKRenderBlock& high = Bind(1, 0, 0);
    ZKRenderBlock& low = Bind(2, 8, 8);
    Change<ZKRenderBlockStateParam_Shuffle>(high, false, 0.f, 0.f, 8.f, 8.f, 4.f, 4.f, 0.2f, 0.5f, 0.1f, 5);
    Change<ZKRenderBlockStateParam_Shuffle>(low, false, 8.f, 8.f, 0.f, 0.f, 4.f, 4.f, 0.2f, 0.5f, 0.1f, 3);
    EXPECT_GT(View(high).modDepth, View(low).modDepth);
    // The order passed as the last parameter, 5 here, is added to the front depth, so the block
    // with order 3 draws behind this one.
    EXPECT_EQ(View(high).modDepth, 5 + ZKRenderBlock::FrontDepth);
    EXPECT_TRUE(high.IsBusy());
    // The destination delay, then the move along the curve (linear here).
    Frame(0.1f);
    // The cast is unchecked and holds only while the shuffle is the current state, so it has to
    // come before the frames that end it.
    EXPECT_EQ(static_cast<ZKRenderBlockState_Shuffle*>(high.GetCurrentState())->GetPhase(),
              ZKRenderBlockState_Shuffle::Dest);
    // Half of the 0.5 move has passed, which puts x half-way from 0 to 8.
    Frame(0.25f);
    EXPECT_NEAR(View(high).position.x, 4.0f, 1e-4f);
    // Only 0.25 of the move is left, so this frame overshoots it and must still land exactly on
    // the cell.
    Frame(0.3f);
    EXPECT_FLOAT_EQ(View(high).position.x, 8.0f);
    EXPECT_FLOAT_EQ(View(low).position.x, 0.0f);
    EXPECT_EQ(high.GetCurrentState(), nullptr);
    EXPECT_EQ(View(high).modDepth, 0);
}

TEST_F(SwapStates, TheHintLoopsUntilStopped)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    Change<ZKRenderBlockStateParam_PossibleSwap>(rb, false);
    EXPECT_TRUE(View(rb).Played(ZKBlockObjectAnimKind::PossibleSwap));
    EXPECT_FALSE(rb.IsBusy()) << "a hint does not hold the turn";
    // Long enough that a hint which ended by itself would show up as a changed state.
    Frames(600);
    EXPECT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::PossibleSwap);
    rb.StopPossibleSwap();
    EXPECT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::Idle);
    rb.StopPossibleSwap(); // not hinting: nothing
    EXPECT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::Idle);
}
