// The window loop's pacing, on a clock the test moves by hand.
#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using engine::FramePacer;
using Ms = std::chrono::milliseconds;

struct FakeTime
{
    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::time_point> sleeps;
    FramePacer::Time Hooks()
    {
        return {[this] { return now; },
                [this](FramePacer::Clock::time_point until)
                {
                    sleeps.push_back(until);
                    now = until;
                }};
    }
    long long SinceStart(size_t sleep) const
    {
        return std::chrono::duration_cast<Ms>(sleeps.at(sleep).time_since_epoch()).count();
    }
};

TEST(FramePacer, WaitsOutEachPeriodExceptAfterAFrameAllowedToRunAtOnce)
{
    FakeTime time;
    FramePacer pacer(Ms(16), time.Hooks());
    time.now += Ms(4); // a quick frame waits for the rest of its period
    pacer.AfterFrame(false);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_EQ(time.SinceStart(0), 16);
    time.now += Ms(3); // frames allowed to run at once are not waited for
    pacer.AfterFrame(true);
    time.now += Ms(3);
    pacer.AfterFrame(true);
    EXPECT_EQ(time.sleeps.size(), 1u);
    // The period after them counts from the last one's end, so no frame follows at once.
    time.now += Ms(2);
    pacer.AfterFrame(false);
    ASSERT_EQ(time.sleeps.size(), 2u);
    EXPECT_EQ(time.SinceStart(1), 16 + 3 + 3 + 16);
}

TEST(FramePacer, ALateFrameCatchesUpByOnePeriodAtMostAndTwoPeriodsPaceThirty)
{
    FakeTime time;
    FramePacer pacer(Ms(16), time.Hooks());
    time.now += Ms(50); // three periods late: the next frame starts at once
    pacer.AfterFrame(false);
    EXPECT_TRUE(time.sleeps.empty());
    time.now += Ms(1); // then one catch-up frame, then the period again
    pacer.AfterFrame(false);
    EXPECT_TRUE(time.sleeps.empty());
    time.now += Ms(1);
    pacer.AfterFrame(false);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_EQ(time.SinceStart(0), 50 - 16 + 16 + 16);
    pacer.AfterFrame(false, 2);
    ASSERT_EQ(time.sleeps.size(), 2u);
    EXPECT_EQ(time.SinceStart(1), 50 - 16 + 16 + 16 + 32);
}
} // namespace
