// The owner of every render block of a play: binding (a uid only once),
// lookups, the grid, the removals at the end of a frame, and pools that
// balance and stop allocating once warm.

#include "ZKRenderBlockFixture.h"
#include "ZKRenderTestAlloc.h"

#include "ZKLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Drives the owner of a board's render blocks through binding, placing, stepping and releasing,
// and observes it through its counters and the recording views of the fixture. Bind creates a
// block and gives it a cell, Change puts it into a state, and Frame advances the manager by one
// step. The checks lean on one balance: a bound block leaves the pool together with a view, and
// both go back when the board is released.
class RenderBlockManager : public ZKRenderBlockFixture
{
};
} // namespace

TEST_F(RenderBlockManager, AUidAlreadyBoundIsRefusedAndKeepsItsRenderBlock)
{
    ZKRenderBlock& first = Bind(7, 1, 1);
    // Both counters are read after the first binding, so a second call that took a block or a view
    // before giving up would show as a difference.
    const int32_t pooled = manager.GetPooledCount();
    const int taken = views.taken;
    ZKLogCapture log;
    EXPECT_FALSE(manager.CreateRenderBlock(7));
    EXPECT_EQ(manager.GetById(7), &first);
    EXPECT_EQ(manager.GetCount(), 1);
    EXPECT_EQ(manager.GetPooledCount(), pooled) << "no render block taken for the refused binding";
    EXPECT_EQ(views.taken, taken) << "no view taken either";
    EXPECT_EQ(first.GetGridX(), 1) << "the bound one is untouched";
    // The capture starts after Bind and is read before uid 0 is tried, so this one line belongs to
    // the refused duplicate.
    EXPECT_EQ(log.Lines().size(), 1u);
    // Uid 0 names no block.
    EXPECT_FALSE(manager.CreateRenderBlock(0));
    EXPECT_EQ(manager.GetCount(), 1);
}

TEST_F(RenderBlockManager, LookupsAnswerNoneOutsideWhatIsBound)
{
    // With an empty pool the lookup of uid 0 would find nothing for a trivial reason and prove
    // little.
    ASSERT_GT(manager.GetPooledCount(), 0);
    EXPECT_EQ(manager.GetById(0), nullptr) << "pooled render blocks have uid 0 and are not found";
    // Bound out of order; the lookup is by uid, the index by binding order.
    for (uint32_t uid : {30u, 10u, 20u})
        ASSERT_TRUE(manager.CreateRenderBlock(uid));
    EXPECT_EQ(manager.GetByIndex(0)->GetUid(), 30u);
    EXPECT_EQ(manager.GetByIndex(2)->GetUid(), 20u);
    EXPECT_EQ(manager.GetByIndex(3), nullptr);
    EXPECT_EQ(manager.GetByIndex(-1), nullptr);
    for (uint32_t uid : {10u, 20u, 30u})
        EXPECT_EQ(manager.GetById(uid)->GetUid(), uid);
    // 15 lies between the bound 10 and 20, so a search that settled for a neighbouring uid would
    // be caught here.
    EXPECT_EQ(manager.GetById(15), nullptr);
    EXPECT_FALSE(manager.ReserveRemove(15));
    EXPECT_FALSE(manager.ResetAndHide(15));
}

TEST_F(RenderBlockManager, TheGridHoldsARenderBlockOnlyInItsOwnCell)
{
    ZKRenderBlock& a = Bind(1, 1, 2);
    EXPECT_EQ(manager.GetAt(1, 2), &a);
    manager.PlaceAt(&a, 1, 3, false);
    EXPECT_EQ(manager.GetAt(1, 2), nullptr);
    EXPECT_EQ(manager.GetAt(1, 3), &a);
    // Another block took (1, 3) over; moving a away must not empty b's cell.
    ZKRenderBlock& b = Bind(2, 0, 0);
    // After this a still holds (1, 3) as its own cell while the grid there points to b. The next
    // move of a therefore depends on the occupant being compared before the old cell is emptied.
    manager.PlaceAt(&b, 1, 3, false);
    manager.PlaceAt(&a, 4, 4, false);
    EXPECT_EQ(manager.GetAt(1, 3), &b);
    EXPECT_EQ(manager.GetAt(4, 4), &a);
    EXPECT_EQ(manager.GetAt(0, 0), nullptr);
    // Outside the board nothing happens and nothing is found.
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{9, 0}, std::pair{0, 9}})
    {
        // Board indexes run from 0 to 8, so 9 is the first one past the edge.
        manager.PlaceAt(&a, x, y, false);
        EXPECT_EQ(manager.GetAt(x, y), nullptr);
        manager.ClearAt(x, y);
    }
    EXPECT_EQ(a.GetGridX(), 4);
    manager.ClearAt(4, 4);
    EXPECT_EQ(manager.GetAt(4, 4), nullptr);
}

TEST_F(RenderBlockManager, AReservedRemovalWaitsForEveryUpdateOfTheFrame)
{
    ZKRenderBlock& a = Bind(1, 0, 0);
    ZKRenderBlock& b = Bind(2, 1, 0);
    // a travels from x 0 to x 1 in a time of 1.0, so the 0.5 step below leaves it at 0.5. A
    // removal carried out before the updates would leave the view short of that point.
    Change<ZKRenderBlockStateParam_SwapSuccess>(a, false, 0.f, 0.f, 1.f, 0.f, 0.f, 1.0f, true);
    Change<ZKRenderBlockStateParam_SwapSuccess>(b, false, 1.f, 0.f, 0.f, 0.f, 0.f, 1.0f, false);
    ASSERT_TRUE(manager.ReserveRemove(1));
    EXPECT_EQ(manager.GetPendingRemovalCount(), 1);
    // Reserving a removal leaves the running state alone, so both swaps still count as busy until
    // the frame is stepped.
    EXPECT_EQ(manager.CountBusy(), 2);
    Frame(0.5f);
    // a still ran its step of this frame, then was reset and hidden.
    EXPECT_FLOAT_EQ(View(a).position.x, 0.5f);
    EXPECT_EQ(a.GetCurrentState(), nullptr);
    EXPECT_FALSE(a.IsVisible());
    EXPECT_EQ(manager.GetById(1), &a) << "it stays bound until the board is released";
    EXPECT_EQ(b.GetCurrentStateKind(), ZKRenderBlockStateKind::SwapSuccess);
    EXPECT_EQ(manager.CountBusy(), 1);
    EXPECT_EQ(manager.GetPendingRemovalCount(), 0);
}

TEST_F(RenderBlockManager, AResetReturnsEveryRenderBlockAndViewToTheirPools)
{
    for (uint32_t uid = 1; uid <= 20; ++uid) // more than the 8 made up front
        Bind(uid, static_cast<int32_t>(uid % 9), static_cast<int32_t>(uid / 9));
    // The uid is split by 9 into column and row: uid 3 sits at (3, 0) and uid 20 at (2, 2), so no
    // two blocks share a cell.
    EXPECT_EQ(manager.GetCount(), 20);
    EXPECT_EQ(manager.GetCreatedCount(), 20) << "one more each time the pool ran dry";
    EXPECT_EQ(manager.GetPooledCount(), 0);
    manager.Reset();
    EXPECT_EQ(manager.GetCount(), 0);
    EXPECT_EQ(manager.GetPooledCount(), 20);
    EXPECT_EQ(manager.GetById(3), nullptr);
    EXPECT_EQ(manager.GetAt(3, 0), nullptr) << "the grid is empty until ResetGrid";
    EXPECT_EQ(views.taken, views.returned);
    // A new board reuses them all.
    manager.ResetGrid();
    for (uint32_t uid = 100; uid < 120; ++uid)
        Bind(uid, static_cast<int32_t>(uid % 9), 0);
    EXPECT_EQ(manager.GetCreatedCount(), 20);
    EXPECT_EQ(manager.GetById(100)->GetCurrentState(), nullptr) << "rebound clean";
    // Reset parks the blocks for reuse, while Clear also destroys the parked ones, which is why
    // both counts drop to 0.
    manager.Clear();
    EXPECT_EQ(manager.GetCreatedCount(), 0);
    EXPECT_EQ(manager.GetPooledCount(), 0);
    EXPECT_EQ(views.taken, views.returned);
}

TEST_F(RenderBlockManager, AWarmBoardAllocatesNothingPerFrameNorPerNewBoard)
{
    const auto bindBoard = [this](uint32_t firstUid)
    {
        manager.ResetGrid();
        for (int32_t y = 0; y < 9; ++y)
            for (int32_t x = 0; x < 9; ++x)
            {
                // Uids run row by row from firstUid: column 2 of row 1 gets firstUid + 11.
                const uint32_t uid = firstUid + static_cast<uint32_t>(x + y * 9);
                manager.CreateRenderBlock(uid);
                ZKRenderBlock* rb = manager.GetById(uid);
                manager.PlaceAt(rb, x, y, true);
                rb->SetBlockInfo(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None,
                                 ZKBlockCover::None, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                rb->SetVisible(true);
            }
    };
    const auto play = [this](uint32_t firstUid)
    {
        // Swaps, hits and idles across the board for a few seconds.
        for (int frame = 0; frame < 300; ++frame)
        {
            // A burst comes every 30 frames, ten in all. Swaps go to offsets 0, 7, up to 77 and
            // hits to 3, 10, up to 80, so no block gets both in one burst.
            if (frame % 30 == 0)
                for (uint32_t i = 0; i < 81; i += 7)
                {
                    ZKRenderBlock* rb = manager.GetById(firstUid + i);
                    // The record belongs to the block and is refilled in place, so starting a
                    // state needs no new object.
                    auto* swap = rb->GetStateParam<ZKRenderBlockStateParam_SwapSuccess>();
                    swap->Set(0, 0, 1, 0, 0.05f, 0.2f, i % 2 == 0);
                    rb->ChangeState(ZKRenderBlockStateKind::SwapSuccess, swap, false);
                    ZKRenderBlock* hit = manager.GetById(firstUid + (i + 3) % 81);
                    auto* param = hit->GetStateParam<ZKRenderBlockStateParam_GimmickHit>();
                    param->Set(2);
                    hit->ChangeState(ZKRenderBlockStateKind::GimmickHit, param, true);
                }
            Frame();
        }
    };
    // Recording is switched off because a growing call log in the views would be counted as
    // allocations of the board.
    views.SetRecording(false);
    bindBoard(1);
    play(1); // warm-up
    const size_t before = ZKRenderTestAllocations();
    play(1);
    EXPECT_EQ(ZKRenderTestAllocations() - before, 0u) << "frames of a warm board";
    // Reset runs before the second baseline, so only the binding of the new board is measured.
    manager.Reset();
    const size_t beforeBoard = ZKRenderTestAllocations();
    bindBoard(1000);
    EXPECT_EQ(ZKRenderTestAllocations() - beforeBoard, 0u) << "a new board on a warm pool";
}

TEST_F(RenderBlockManager, ReleaseGivesBackEveryViewAndLeavesNothing)
{
    // Uids 1 and 10 both map to column 1 of row 0, so a block displaced from the grid has to hand
    // back its view too.
    for (uint32_t uid = 1; uid <= 12; ++uid)
        Bind(uid, static_cast<int32_t>(uid % 9), 0).ResetToIdle();
    // No frame follows, so this removal is still pending when Release runs and has to be dropped
    // with the blocks.
    manager.ReserveRemove(3);
    manager.Release();
    EXPECT_EQ(views.taken, views.returned);
    EXPECT_EQ(manager.GetCount(), 0);
    EXPECT_EQ(manager.GetCreatedCount(), 0);
    EXPECT_EQ(manager.GetPendingRemovalCount(), 0);
    EXPECT_EQ(manager.GetById(1), nullptr);
    manager.Update(Dt); // nothing left to step
}

TEST_F(RenderBlockManager, ABindingTakesAViewAndTheReleaseHandsItBackCleared)
{
    ZKRenderBlock& rb = Bind(5, 2, 1);
    auto& view = View(rb);
    EXPECT_EQ(view.uid, 5u);
    EXPECT_EQ(view.parent, ZKBlockViewParent::NormalDepth);
    EXPECT_EQ(view.Count("SetInfo"), 1);
    rb.ResetToIdle();
    // Calls made while binding are forgotten here, so the counts below belong to the release
    // alone.
    view.calls.clear();
    manager.Reset();
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(view.active);
    EXPECT_EQ(view.Count("Clear"), 1);
    EXPECT_EQ(view.Count("DestroyBlockObjectAll"), 1);
    EXPECT_EQ(views.returned, 1);
    // The pooled render block is unbound: no uid, no cell, no view, no state.
    EXPECT_EQ(rb.GetUid(), 0u);
    // -1 marks the absence of a cell, since 0 is a real column and row.
    EXPECT_EQ(rb.GetGridX(), -1);
    EXPECT_EQ(rb.GetGridY(), -1);
    EXPECT_EQ(rb.GetView(), nullptr);
    EXPECT_FALSE(rb.IsVisible());
    // What needs a view does nothing without one; a forced idle needs a binding.
    rb.SetVisible(true);
    rb.PlayHighlight();
    rb.ForceIdle(0.5f, false);
    EXPECT_EQ(rb.GetCurrentState(), nullptr);
    EXPECT_FLOAT_EQ(rb.GetBlockObjectAnimationLength(ZKBlockObjectAnimKind::Emotion), 0.0f);
}
