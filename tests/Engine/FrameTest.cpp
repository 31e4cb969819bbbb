/*
 * Runs whole frames through a world and checks the order in which things happen and what the clock
 * reports afterwards. In the first test the hooks, the recorders' callbacks and two routines write
 * into one shared journal, so comparing that vector once proves how they interleave. The clock
 * test builds on running totals: each RunFrame adds to the time left by the lines before it, so an
 * inserted frame shifts the later numbers. The remaining tests create worlds of their own to check
 * the current-world pointer and that two worlds share nothing.
 */
#include "TestWorld.h"

#include "engine/Time.h"

using engine::FramePhase;
using engine::Routine;
using Journal = std::vector<std::string>;

namespace
{
class FrameWatcher final : public Recorder
{
public:
    using Recorder::Recorder;
    // The wait comes before the note, so starting the routine logs nothing. Begun in frame 1, it
    // first writes "a.Routine" in frame 2, between Update and LateUpdate.
    Routine Steps()
    {
        for (;;)
        {
            co_await engine::NextFrame{};
            Note("Routine");
        }
    }
    Routine Ends()
    {
        for (;;)
        {
            co_await engine::EndOfFrame{};
            Note("EndOfFrame");
        }
    }

protected:
    void Start() override
    {
        // The base call writes "a.Start"; without it the expected journal would lack that entry.
        Recorder::Start();
        StartRoutine(Steps());
        StartRoutine(Ends());
    }
};
} // namespace

TEST_F(WorldTest, FrameRunsItsStepsInTheDocumentedOrder)
{
    Journal& j = journal;
    world.AddFrameHook(FramePhase::Input, [&] { j.push_back("Input"); });
    world.AddFrameHook(FramePhase::Render, [&] { j.push_back("Render"); });
    world.AddFrameHook(FramePhase::Destroy, [&] { j.push_back("Destroy"); });
    engine::Object* a = world.CreateObject("a");
    a->AddComponent<FrameWatcher>(&j, "a");
    engine::Object* doomed = world.CreateObject("doomed");
    doomed->AddComponent<Recorder>(&j, "d");
    // Drops what creating the recorders has already logged, so the expected list begins with the
    // first frame's input step.
    j.clear();

    world.RunFrame(0.1);
    world.Destroy(doomed);
    world.RunFrame(0.1);
    world.RunFrame(0.1);

    const Journal expected = {// frame 1: start, then the routine that Start began waits for the next frame
                              "Input", "a.Start", "d.Start", "a.Update", "d.Update", "a.LateUpdate",
                              "d.LateUpdate", "Render", "a.EndOfFrame", "Destroy",
                              // frame 2: doomed was marked outside the frame and goes in its destroy step
                              "Input", "a.Update", "d.Update", "a.Routine", "a.LateUpdate", "d.LateUpdate",
                              "Render", "a.EndOfFrame", "d.OnDisable", "d.OnDestroy", "Destroy",
                              // frame 3
                              "Input", "a.Update", "a.Routine", "a.LateUpdate", "Render", "a.EndOfFrame",
                              "Destroy"};
    EXPECT_EQ(j, expected);
}

TEST_F(WorldTest, ClockScalesSmoothsAndCountsFrames)
{
    engine::Clock& c = world.GetClock();
    EXPECT_EQ(c.GetFrameCount(), 0);
    world.RunFrame(0.5);
    EXPECT_EQ(c.GetFrameCount(), 1);
    EXPECT_FLOAT_EQ(c.GetDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(c.GetSmoothDeltaTime(), 0.5f);
    c.SetTimeScale(2.0f);
    world.RunFrame(0.25);
    // 0.25 real seconds at scale 2 give 0.5 scaled ones, which brings the scaled time to 0.5 + 0.5
    // = 1.0.
    EXPECT_FLOAT_EQ(c.GetDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(c.GetUnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(c.GetTime(), 1.0f);
    c.SetTimeScale(0.0f);
    world.RunFrame(1.0);
    EXPECT_FLOAT_EQ(c.GetDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(c.GetTime(), 1.0f);
    // Unscaled time ignores the zero scale: 0.5 + 0.25 + 1.0 = 1.75, while scaled time stays at
    // 1.0.
    EXPECT_FLOAT_EQ(c.GetUnscaledTime(), 1.75f);
    EXPECT_DOUBLE_EQ(c.GetRealtimeSinceStartup(), 1.75);
    // smoothing follows a change gradually
    EXPECT_GT(c.GetSmoothDeltaTime(), 0.0f);
    EXPECT_LT(c.GetSmoothDeltaTime(), 0.5f);
    // the static accessor reads the current world
    EXPECT_FLOAT_EQ(engine::Time::GetTime(), 1.0f);
    EXPECT_EQ(engine::Time::GetFrameCount(), 3);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(c.GetTimeScale(), 1.0f);
    c.SetRealTimeSource([] { return 42.0; });
    EXPECT_DOUBLE_EQ(engine::Time::GetRealtimeSinceStartup(), 42.0);
    // The earlier 1.0 second frame passed uncut, so the cap is lowered before the 3.0 second one,
    // which then counts as 0.25.
    c.SetMaximumDeltaTime(0.25);
    world.RunFrame(3.0);
    EXPECT_FLOAT_EQ(c.GetUnscaledDeltaTime(), 0.25f);
}

TEST(WorldCurrent, ResetsWhenTheCurrentWorldEnds)
{
    {
        engine::World w;
        w.MakeCurrent();
        w.RunFrame(1.0);
        EXPECT_EQ(engine::World::Current(), &w);
        EXPECT_FLOAT_EQ(engine::Time::GetTime(), 1.0f);
    }
    // The world was a local of the closed block, so a pointer left behind would dangle. With no
    // current world the static time reads zero.
    EXPECT_EQ(engine::World::Current(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::GetTime(), 0.0f);
}

TEST(WorldCurrent, TwoWorldsKeepTheirOwnObjectsAndClocks)
{
    engine::World a, b;
    a.CreateObject("x");
    a.RunFrame(1.0);
    b.RunFrame(0.5);
    b.RunFrame(0.5);
    EXPECT_EQ(a.GetObjectCount(), 1u);
    EXPECT_EQ(b.GetObjectCount(), 0u);
    EXPECT_EQ(a.GetClock().GetFrameCount(), 1);
    EXPECT_EQ(b.GetClock().GetFrameCount(), 2);
}
