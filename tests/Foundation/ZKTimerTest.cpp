/*
 * Checks repeating and one-shot timers, their scheduler and a stopwatch against a clock that moves
 * only when a test moves it, so due times can be tested without waiting. The fixture installs that
 * clock globally before each test body and removes it afterwards. Tests move the clock first and
 * then call Update, since a task fires from Update and not from the clock. Most of them count
 * callbacks in one shared counter.
 */
#include "ZKDelayedCallScheduler.h"
#include "ZKManualEngineClock.h"
#include "ZKSimpleTimer.h"
#include "ZKStopwatch.h"
#include "ZKTimeUtil.h"
#include "ZKTimerTask.h"

#include <gtest/gtest.h>

namespace
{
class ZKTimerTest : public ::testing::Test
{
protected:
    void SetUp() override { ZKTimeUtil::SetEngineClock(&clock); }
    // The global pointer refers to a member of the fixture, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { ZKTimeUtil::SetEngineClock(nullptr); }

    ZKManualEngineClock clock;
    int fired = 0;
    ZKTimerCallback Count()
    {
        return [this](const ZKTimerArgs&) { ++fired; };
    }
};
} // namespace

TEST_F(ZKTimerTest, LateLoopTaskFiresOncePerUpdateUntilCaughtUp)
{
    ZKTimerTask task(ZKTimerRepeatMode::Loop, 1.0f, Count());
    task.Start();
    clock.SetTime(3.5);
    // Three whole periods fit into 3.5 s. Each Update pays for one and moves the start time on by
    // one period, 0 to 1 to 2 to 3; the 0.5 s left is too short for a fourth.
    const int expected[] = {1, 2, 3, 3, 3};
    for (int e : expected)
    {
        task.Update();
        EXPECT_EQ(fired, e);
    }
    // Periods do not drift: the next one is due at 4.0, not 4.5.
    EXPECT_FLOAT_EQ(task.GetStartTime(), 3.0f);
    clock.SetTime(4.0);
    task.Update();
    EXPECT_EQ(fired, 4);
}

TEST_F(ZKTimerTest, TaskStatesAndArguments)
{
    ZKTimerArgs seen;
    ZKTimerTask task(ZKTimerRepeatMode::Clamp, 2.0f, [&seen](const ZKTimerArgs& a) { seen = a; }, {7, 8});
    clock.SetTime(10.0);
    task.Update(); // stopped: nothing
    EXPECT_TRUE(seen.empty());
    task.Start();
    clock.SetTime(11.9);
    task.Update();
    EXPECT_TRUE(seen.empty());
    // Started at 10.0 with a 2 s period, the task is due at exactly 12.0: the limit itself counts.
    clock.SetTime(12.0);
    task.Update();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(seen[1]), 8);
    EXPECT_TRUE(task.IsFinished());
    seen.clear();
    clock.SetTime(20.0);
    task.Update(); // finished: nothing
    EXPECT_TRUE(seen.empty());

    task.Reset();
    EXPECT_EQ(task.GetState(), ZKTimerState::Stop);
    // Reset stamps the current time even though the task is stopped, while Stop sets the start
    // time back to zero.
    EXPECT_FLOAT_EQ(task.GetStartTime(), 20.0f);
    task.Stop();
    EXPECT_FLOAT_EQ(task.GetStartTime(), 0.0f);
}

TEST_F(ZKTimerTest, SchedulerStartsTasksAndDropsOneFinishedPerFrame)
{
    ZKDelayedCallScheduler scheduler;
    EXPECT_EQ(scheduler.AddTimer(ZKTimerRepeatMode::Clamp, 0.0f, Count()), nullptr);
    EXPECT_EQ(scheduler.AddTimer(ZKTimerRepeatMode::Clamp, -1.0f, Count()), nullptr);
    auto a = scheduler.AddTimer(ZKTimerRepeatMode::Clamp, 1.0f, Count());
    auto b = scheduler.AddTimer(ZKTimerRepeatMode::Clamp, 1.0f, Count());
    ASSERT_TRUE(a && b);
    clock.SetTime(5.0);
    scheduler.Update(); // not started
    EXPECT_EQ(fired, 0);

    scheduler.Start();
    EXPECT_EQ(a->GetState(), ZKTimerState::Start);
    auto late = scheduler.AddTimer(ZKTimerRepeatMode::Loop, 0.5f, Count());
    EXPECT_EQ(late->GetState(), ZKTimerState::Start);
    // The two one-shots are due at 6.0. The loop, started on being added at 5.0, has two periods
    // behind it but fires once in this update, which makes three calls.
    clock.SetTime(6.0);
    scheduler.Update();
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(scheduler.GetTaskCount(), 2u);
    scheduler.Update();
    EXPECT_EQ(scheduler.GetTaskCount(), 1u);
    EXPECT_TRUE(a->IsFinished()); // the handle outlives its place in the list
}

TEST_F(ZKTimerTest, SimpleTimerAndStopwatch)
{
    clock.SetTime(1.0);
    ZKSimpleTimer timer(42, 0.5f);
    clock.SetTime(1.49);
    timer.Update();
    EXPECT_FALSE(timer.IsDone());
    clock.SetTime(1.5);
    timer.Update();
    EXPECT_TRUE(timer.IsDone());

    clock.SetRealtime(3.0);
    ZKStopwatch::Begin("load");
    clock.Step(0.25f);
    // A zero scale halts game time only; the stopwatch still counts the second 0.25 s.
    clock.SetTimeScale(0.0f);
    clock.Step(0.25f);
    EXPECT_FLOAT_EQ(ZKStopwatch::Elapsed(), 0.5f);
}
