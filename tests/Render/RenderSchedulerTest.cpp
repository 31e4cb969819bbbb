// The render scheduler and its pools under a fake clock: records start when
// their own delay is due, in enqueue order within one update, processors
// step in start order and are recycled with their records.

#include "ZKBoardTestSupport.h"
#include "ZKLogCapture.h"
#include "ZKRenderFrameScript.h"
#include "ZKRenderProcessFactory.h"
#include "ZKRenderProcessor.h"

#include <gtest/gtest.h>

using namespace ZKRenderTest;

namespace
{
// Dyadic steps, so summed deltas hit the delays exactly.
constexpr float Step = 0.125f;

class RenderScheduler : public FrameScript
{
protected:
    void SetUp() override
    {
        StartOnRedBoard(3, 3);
    }
    ZKRenderProcessManager& Scheduler() { return Manager.GetProcessManager(); }
    void QueueArrow(float delay)
    {
        auto* r = Manager.Create<ZKRenderData_CustomFulldownArrowDirect>();
        r->SetDelayTime(delay);
        ASSERT_EQ(Manager.EnqueueRenderData(r), r);
    }
    // A destroy list of the blocks at the cells, each with its own delay.
    ZKRenderData_BlockDestroyList* QueueDestroy(const std::vector<std::pair<ZKGridPoint, float>>& cells,
                                                float delay = 0.0f)
    {
        auto* r = Manager.Create<ZKRenderData_BlockDestroyList>();
        for (const auto& [cell, at] : cells)
        {
            ZKBlockRecord* b = ZKBlockRecord::Create(*Board.GetBlock(cell), at);
            r->Records.push_back(b);
        }
        r->SetDelayTime(delay);
        Manager.EnqueueRenderData(r);
        return r;
    }
};

TEST_F(RenderScheduler, ARecordStartsOnceItsOwnDelayHasBeenSummed)
{
    struct Case
    {
        float delay;
        int framesBefore; // updates that leave it pending
    } cases[] = {{0.0f, 0}, {Step, 0}, {2 * Step, 1}, {0.5f, 3}};
    for (const Case& c : cases)
    {
        const int before = View.Arrows;
        QueueArrow(c.delay);
        for (int i = 0; i < c.framesBefore; ++i)
        {
            Frame(Step);
            EXPECT_EQ(View.Arrows, before) << "delay " << c.delay << " frame " << i;
        }
        Frame(Step);
        EXPECT_EQ(View.Arrows, before + 1) << "delay " << c.delay;
        RunUntilIdle();
    }
}

TEST_F(RenderScheduler, RecordsNeverWaitForARunningProcessor)
{
    // A long destroy list keeps its processor running for a second...
    QueueDestroy({{{0, 0}, 0.0f}, {{1, 0}, 1.0f}});
    Frame(Step);
    // ...while a record queued behind it with half a second of delay starts
    // once that half second has run.
    QueueArrow(0.5f);
    for (int i = 0; i < 3; ++i)
        Frame(Step);
    EXPECT_EQ(View.Arrows, 0);
    Frame(Step);
    EXPECT_EQ(View.Arrows, 1);
    EXPECT_TRUE(At(1, 0).Visible) << "the destroy list still runs";
}

TEST_F(RenderScheduler, RecordsDueInOneUpdateStartInEnqueueOrderAndStepInStartOrder)
{
    QueueDestroy({{{2, 2}, 0.0f}, {{2, 1}, Step}});
    QueueDestroy({{{0, 0}, 0.0f}, {{0, 1}, Step}});
    Frame(Step);
    ASSERT_EQ(Effects.Destroyed.size(), 2u);
    EXPECT_EQ(Effects.Destroyed[0], ZKGridPoint(2, 2));
    EXPECT_EQ(Effects.Destroyed[1], ZKGridPoint(0, 0));
    Frame(Step);
    ASSERT_EQ(Effects.Destroyed.size(), 4u);
    EXPECT_EQ(Effects.Destroyed[2], ZKGridPoint(2, 1));
    EXPECT_EQ(Effects.Destroyed[3], ZKGridPoint(0, 1));
}

TEST_F(RenderScheduler, ABlockListPresentsEachBlockAtItsTimeAndSkipsAMissingEntry)
{
    auto* r = QueueDestroy({{{0, 0}, 0.0f}, {{1, 0}, Step}, {{2, 0}, 2 * Step}});
    // A hole in the list: the entries after it still go.
    r->Records.insert(r->Records.begin() + 1, nullptr);
    Frame(Step);
    EXPECT_FALSE(At(0, 0).Visible);
    EXPECT_TRUE(At(1, 0).Visible);
    Frame(Step);
    EXPECT_FALSE(At(1, 0).Visible);
    EXPECT_TRUE(At(2, 0).Visible);
    Frame(Step);
    EXPECT_FALSE(At(2, 0).Visible) << "no ghost block is left on the board";
    EXPECT_EQ(Effects.Destroyed.size(), 3u);
    // The step that empties the list finishes the processor, and the same
    // update recycles it with its record.
    EXPECT_FALSE(Scheduler().IsBusy());
    EXPECT_TRUE(Scheduler().IsPoolBalanced());
}

TEST_F(RenderScheduler, AReusedRecordHasNoDelayOfItsLastUse)
{
    QueueArrow(0.5f);
    RunUntilIdle();
    auto* again = Manager.Create<ZKRenderData_CustomFulldownArrowDirect>();
    EXPECT_EQ(again->GetDelayTime(), 0.0f);
    Manager.EnqueueRenderData(again);
    Frame(Step);
    EXPECT_EQ(View.Arrows, 2);
}

TEST_F(RenderScheduler, MaxPendingDelayIsTheConfiguredDelayNotTheRest)
{
    QueueArrow(0.25f);
    QueueArrow(0.75f);
    Frame(Step);
    EXPECT_EQ(Manager.GetMaxPendingDelay(), 0.75f);
    Manager.ClearRenderWork();
    EXPECT_EQ(Manager.GetMaxPendingDelay(), 0.0f);
}

TEST_F(RenderScheduler, ClearZeroesTheBusyCountersAndStopsRoutinesUnlessKept)
{
    ZKRenderRoutineHost& host = Scheduler().GetRoutineHost();
    int called = 0;
    auto bump = [](void* c) { ++*static_cast<int*>(c); };
    for (const bool keep : {true, false})
    {
        host.DelayedAction(true, 0.25f, bump, &called);
        Info.BeginTargetMoveDirect();
        QueueDestroy({{{0, 0}, 1.0f}});
        Frame(Step);
        EXPECT_TRUE(Info.IsAnyDirectBusy());
        Scheduler().Clear(keep);
        EXPECT_FALSE(Scheduler().IsBusy());
        EXPECT_EQ(host.GetRunningCount(), keep ? 1u : 0u);
        if (keep)
        {
            // The kept routine still calls back and lowers its own counter.
            Info.EndTargetMoveDirect();
            for (int i = 0; i < 4; ++i)
                Frame(Step);
            EXPECT_EQ(called, 1);
        }
        EXPECT_FALSE(Info.IsAnyDirectBusy()) << "keep " << keep;
    }
    EXPECT_EQ(called, 1) << "a stopped routine never calls back";
}

TEST_F(RenderScheduler, ThePrewarmedPoolsServeAPlayWithoutMakingRecords)
{
    const size_t made = Scheduler().GetMadeRecordCount();
    EXPECT_EQ(Scheduler().GetIdleRecordCount(ZKRenderKind::BlockDestroyList), 180u);
    EXPECT_EQ(Scheduler().GetIdleRecordCount(ZKRenderKind::FullStepDownDirect), 180u);
    EXPECT_EQ(Scheduler().GetIdleRecordCount(ZKRenderKind::SwapSuccess), 1u);
    std::vector<ZKRenderData*> taken;
    for (int i = 0; i < 180; ++i)
        taken.push_back(Manager.CreateRenderData(ZKRenderKind::BlockDestroyList));
    EXPECT_EQ(Scheduler().GetMadeRecordCount(), made);
    taken.push_back(Manager.CreateRenderData(ZKRenderKind::BlockDestroyList));
    EXPECT_EQ(Scheduler().GetMadeRecordCount(), made + 1);
    for (ZKRenderData* r : taken)
        EXPECT_TRUE(Scheduler().ReturnRenderData(r));
    EXPECT_FALSE(Scheduler().ReturnRenderData(taken.front())) << "a second return is refused";
}

// Every kind of the list: its record is of its kind, and queued it either
// plays and recycles or, with no processor yet, is reported once and goes
// back to its pool; the play goes on either way.
TEST_F(RenderScheduler, EveryKindQueuesAndComesBack)
{
    ZKLogCapture log;
    size_t withoutProcessor = 0;
    for (int32_t k = 1; k < ZKToInt(ZKRenderKind::MaxCount); ++k)
    {
        const auto kind = static_cast<ZKRenderKind>(k);
        for (int round = 0; round < 2; ++round)
        {
            ZKRenderData* r = Manager.CreateRenderData(kind);
            ASSERT_NE(r, nullptr) << k;
            EXPECT_EQ(r->GetKind(), kind) << k;
            EXPECT_EQ(ZKRenderProcessFactory::CreateRenderData(kind)->GetKind(), kind);
            Manager.EnqueueRenderData(r);
            RunUntilIdle();
            EXPECT_TRUE(Scheduler().IsPoolBalanced()) << ZKRenderKindName(kind);
        }
        EXPECT_EQ(Scheduler().WasReported(kind), !ZKRenderProcessFactory::HasProcessor(kind)) << k;
        withoutProcessor += ZKRenderProcessFactory::HasProcessor(kind) ? 0 : 1;
    }
    EXPECT_EQ(withoutProcessor, decltype(withoutProcessor){0}) << "every kind has its processor";
    EXPECT_EQ(Scheduler().GetReportedKindCount(), withoutProcessor);
    EXPECT_EQ(log.Lines().size(), withoutProcessor) << "each kind is reported once, not per record";
    EXPECT_EQ(Manager.CreateRenderData(ZKRenderKind::None), nullptr);
    EXPECT_EQ(Manager.CreateRenderData(ZKRenderKind::MaxCount), nullptr);
    EXPECT_EQ(ZKRenderProcessFactory::CreateProcessor(ZKRenderKind::MaxCount), nullptr);
}
} // namespace
