// The render manager's cut-offs, queue conditions and busy questions.

#include "ZKBoardTestSupport.h"
#include "ZKCaughtChecks.h"
#include "ZKLogCapture.h"
#include "ZKRenderFrameScript.h"

#include <gtest/gtest.h>

using namespace ZKRenderTest;

namespace
{
// Drives a render manager through its public calls on a small board and checks what it accepts,
// what it drops and when it reports itself busy. Tests queue records, run frames to let the
// scheduler pick them up, and read back the pending and active counts, the pool balance and the
// fake blocks. The busy answers come from flags the tests write straight onto those fake blocks,
// so no real animation has to run. SkipRender and RenderDisabled are shared manager state, so
// tests that set them put them back before checking normal behaviour again.
class RenderManagerTest : public FrameScript
{
protected:
    void SetUp() override
    {
        StartOnRedBoard(3, 3);
    }
    // Dereferences the block without a null check, so the cell must lie on the 3 by 3 board and
    // hold a block.
    uint32_t Uid(int x, int y) { return Board.GetBlock(x, y)->Uid; }
    ZKRenderProcessManager& Scheduler() { return Manager.GetProcessManager(); }
};

TEST_F(RenderManagerTest, SkippedOrDisabledPresentationReturnsRecordsAtOnce)
{
    // Exactly one of the two switches is on in each pass, which proves that either alone is enough
    // to turn a record away.
    for (const bool disabled : {false, true})
    {
        Manager.SkipRender = !disabled;
        Manager.RenderDisabled = disabled;
        auto* r = Manager.Create<ZKRenderData_SwapSuccess>();
        ASSERT_NE(r, nullptr);
        // The null result means nothing was queued. The record has already gone back to its pool,
        // so the caller must not return it again.
        EXPECT_EQ(Manager.EnqueueRenderData(r), nullptr);
        EXPECT_TRUE(r->IsInPool());
        EXPECT_FALSE(Manager.HasQueuedWork());
        EXPECT_TRUE(Scheduler().IsPoolBalanced());
        EXPECT_TRUE(Manager.IsSkipping());
    }
    Manager.RenderDisabled = false;
    Manager.Reset();
    EXPECT_FALSE(Manager.SkipRender);
}

// The finish-time skip cuts what is queued or running and the effects off,
// drops what comes while it holds, and lets records play again after it.
TEST_F(RenderManagerTest, TheFinishTimeSkipClearsThePresentationAndDropsWhatComes)
{
    Manager.QueueSwapSuccess(Uid(0, 0), Uid(1, 0));
    Frame();
    Manager.QueueSwapSuccess(Uid(1, 1), Uid(2, 1));
    // Without work in hand here, the zero count after the skip would prove nothing. Active and
    // pending are summed because the first swap has had a frame to start and the second has not.
    ASSERT_GT(Scheduler().GetActiveCount() + Scheduler().GetPendingCount(), 0u);
    Manager.SetSkipRender(true);
    EXPECT_TRUE(Manager.SkipRender);
    EXPECT_EQ(Scheduler().GetActiveCount() + Scheduler().GetPendingCount(), 0u);
    EXPECT_EQ(Effects.Stopped, 1);
    Manager.QueueSwapSuccess(Uid(0, 0), Uid(1, 0));
    EXPECT_EQ(Scheduler().GetPendingCount(), 0u);
    Manager.SetSkipRender(false);
    EXPECT_FALSE(Manager.SkipRender);
    // The same pair that was dropped during the skip is now accepted. It stays pending because no
    // frame runs before the count is read.
    Manager.QueueSwapSuccess(Uid(0, 0), Uid(1, 0));
    EXPECT_EQ(Scheduler().GetPendingCount(), 1u);
    EXPECT_EQ(Effects.Stopped, 1);
}

// Disabling leaves the running work in place and only stops it from advancing, unlike
// SetSkipRender, which empties the scheduler.
TEST_F(RenderManagerTest, DisabledPresentationAnswersNotBusyAndStepsNothing)
{
    auto* r = Manager.Create<ZKRenderData_BlockDestroyList>();
    r->Records.push_back(ZKBlockRecord::Create(*Board.GetBlock(0, 0), 1.0f));
    Manager.EnqueueRenderData(r);
    Frame();
    ASSERT_TRUE(Manager.IsBusy());
    Manager.RenderDisabled = true;
    EXPECT_FALSE(Manager.IsBusy());
    for (int i = 0; i < 120; ++i)
        Frame();
    Manager.RenderDisabled = false;
    EXPECT_TRUE(At(0, 0).Visible) << "nothing was stepped while disabled";
    Manager.ClearRenderWork();
}

// Both queue calls share one precondition: two existing blocks, neither held up. When it holds,
// each adds one record, so the pending count grows by 2; otherwise it stays as it was.
TEST_F(RenderManagerTest, ReservedSwapsAndRefusedSwapsQueueOnlyForTwoFreeBlocks)
{
    struct Case
    {
        const char* name;
        bool missing, busyA, nudgingB;
        bool queued;
    } cases[] = {
        {"both free", false, false, false, true},
        {"a block missing", true, false, false, false},
        {"the first busy", false, true, false, false},
        {"the second nudging already", false, false, true, false},
    };
    for (const Case& c : cases)
    {
        // Both flags are written in every pass, so a case never inherits the setting of the one
        // before it.
        At(0, 0).Busy = c.busyA;
        At(1, 0).ReserveSwap = c.nudgingB;
        const uint32_t b = c.missing ? 9999u : Uid(1, 0);
        const size_t before = Scheduler().GetPendingCount();
        EXPECT_EQ(Manager.QueueReserveSwap(Uid(0, 0), b, true), c.queued) << c.name;
        Manager.QueueSwapFailed(Uid(0, 0), b);
        EXPECT_EQ(Scheduler().GetPendingCount(), before + (c.queued ? 2u : 0u)) << c.name;
        Manager.ClearRenderWork();
    }
    At(0, 0).Busy = false;
    At(1, 0).ReserveSwap = false;
}

// A swap waits while either block is busy on screen, a mirror changing it
// included; a block the rules hold but the views do not is no reason to wait.
TEST_F(RenderManagerTest, EitherBlockIsBusyWhileItsStateRunsOrAMirrorChangesIt)
{
    struct Case
    {
        const char* name;
        bool busyA, inDirectB, missingB;
        bool busy;
    } cases[] = {
        {"both free", false, false, false, false},
        {"the first busy", true, false, false, true},
        {"the second changed by a mirror", false, true, false, true},
        {"the second has no render block", false, false, true, false},
    };
    for (const Case& c : cases)
    {
        At(0, 0).Busy = c.busyA;
        At(1, 0).InDirect = c.inDirectB;
        // 9999 is a uid without a render block, and such a block counts as free, so the answer
        // rests on the other one alone.
        EXPECT_EQ(Manager.IsEitherBlockBusy(Uid(0, 0), c.missingB ? 9999u : Uid(1, 0)), c.busy) << c.name;
    }
    At(0, 0).Busy = false;
    At(1, 0).InDirect = false;
}

// Fish, bee and firecracker flights last their minimum plus their time per
// standard distance; cut-off presentation answers 0, as headless.
TEST_F(RenderManagerTest, FlightsTakeTheTimeOfTheirDistance)
{
    // Each kind has its own three values, all chosen so that reading another kind's property
    // changes the result. The time is minimum + distance / standard distance * time.
    Properties.m_FishDirectionMinTime = 0.1f;
    Properties.m_DestroyBlockMoveStandardDistance = 2.0f;
    Properties.m_FishDirectionTime = 0.3f;
    Properties.m_GimmickBeeExMoveMinSec = 0.2f;
    Properties.m_GimmickBeeMoveStandardDistance = 1.0f;
    Properties.m_GimmickBeeExMoveDirectionTime = 0.5f;
    Properties.m_GimmickFirecrackerMoveMinSec = 0.05f;
    Properties.m_GimmickFirecrackerMoveStandardDistance = 4.0f;
    Properties.m_GimmickFirecrackerMoveDirectionTime = 1.0f;
    struct Case
    {
        ZKGridPoint from, to;
        float fish, bee, firecracker;
    } cases[] = {
        {{0, 0}, {0, 0}, 0.1f, 0.2f, 0.05f},
        {{0, 0}, {2, 0}, 0.4f, 1.2f, 0.55f},
        {{0, 0}, {3, 4}, 0.85f, 2.7f, 1.3f},
    };
    // The distance is the straight line: {0, 0} to {3, 4} is 5 cells, so the fish takes 0.1 + 5 /
    // 2 * 0.3 = 0.85 seconds. On the same cell only the minimum is left.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.to));
        EXPECT_NEAR(Manager.GetWingShotFlightTime(c.from, c.to), c.fish, 1e-5f);
        EXPECT_NEAR(Manager.GetBeeFlightTime(c.from, c.to), c.bee, 1e-5f);
        EXPECT_NEAR(Manager.GetFirecrackerFlightTime(c.from, c.to), c.firecracker, 1e-5f);
    }
    Manager.SkipRender = true;
    EXPECT_EQ(Manager.GetWingShotFlightTime({0, 0}, {3, 4}), 0.0f);
    Manager.SkipRender = false;
}

// The block stays busy throughout and only its state changes. IsBusy passes over falls, swaps and
// the making of specials, IsBusyExceptSwapFailed passes over the refused swap alone, and
// IsEitherBlockBusy ignores the state altogether.
TEST_F(RenderManagerTest, TheBusyQueryLeavesFallsAndSwapsToTheQueuedFlag)
{
    FakeRenderBlock& b = At(1, 1);
    b.Busy = true;
    struct Case
    {
        ZKRenderBlockStateId state;
        bool busy, busyExceptSwapFailed;
    } cases[] = {
        {ZKRenderBlockStateId::FullStepDown, false, true},
        {ZKRenderBlockStateId::SwapSuccess, false, true},
        {ZKRenderBlockStateId::SwapFailed, false, false},
        {ZKRenderBlockStateId::MakeSpecialBlock, false, true},
        {ZKRenderBlockStateId::GimmickHit, true, true},
    };
    for (const Case& c : cases)
    {
        b.State = c.state;
        EXPECT_EQ(Manager.IsBusy(), c.busy) << static_cast<int>(c.state);
        EXPECT_EQ(Manager.IsBusyExceptSwapFailed(), c.busyExceptSwapFailed) << static_cast<int>(c.state);
        EXPECT_TRUE(Manager.IsEitherBlockBusy(Uid(0, 0), Uid(1, 1)));
    }
    // What the turn machine waits for: queued work stays until no block is
    // busy in any state.
    Manager.QueueChangedTurn();
    // IsBusy answers false in this state, yet the queued work must survive the frames below, so a
    // caller that has to wait for falls needs HasQueuedWork.
    b.State = ZKRenderBlockStateId::FullStepDown;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_TRUE(Manager.HasQueuedWork());
    b.Busy = false;
    b.State = ZKRenderBlockStateId::None;
    Frame();
    EXPECT_FALSE(Manager.HasQueuedWork());
}

TEST_F(RenderManagerTest, TheBusyQueriesCountABusyBlockActiveOrNotButTheQueuedFlagOnlyActiveOnes)
{
    FakeRenderBlock& b = At(1, 1);
    b.Busy = true;
    b.State = ZKRenderBlockStateId::Idle;
    struct Case
    {
        bool active, queuedWorkStays;
    } cases[] = {{true, true}, {false, false}};
    // The order of the cases matters: the first leaves its queued work held, so the second must
    // let go of that as well as its own.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.active);
        b.Active = c.active;
        EXPECT_TRUE(Manager.IsBusy());
        EXPECT_TRUE(Manager.IsBusyExceptSwapFailed());
        Manager.QueueChangedTurn();
        for (int i = 0; i < 3; ++i)
            Frame();
        EXPECT_EQ(Manager.HasQueuedWork(), c.queuedWorkStays);
    }
    b.Active = true;
    b.Busy = false;
    b.State = ZKRenderBlockStateId::None;
    Frame();
    EXPECT_FALSE(Manager.IsBusy());
    EXPECT_FALSE(Manager.HasQueuedWork());
}

TEST_F(RenderManagerTest, ARecordQueuedTwiceOrAfterItWentBackIsRefused)
{
    ZKCaughtChecks checks;
    ZKLogCapture log;
    auto* r = Manager.Create<ZKRenderData_ChangedTurn>();
    // The test still holds the pointer after giving the record back, which is the misuse that the
    // next call has to refuse.
    Scheduler().ReturnRenderData(r);
    EXPECT_EQ(Manager.EnqueueRenderData(r), nullptr);
    EXPECT_EQ(checks.Count(), ZKCaughtChecks::Expected(1));
    EXPECT_EQ(log.Lines().size(), 1u);
    // A refused record must not be put back a second time, or the pool's count would no longer
    // match.
    EXPECT_TRUE(Scheduler().IsPoolBalanced());
}
} // namespace
