/*
 * Tests routines, which are coroutines started on a component and resumed by the world's frames.
 * The small routines at the top report through pointers to counters, flags or logs, so a test can
 * start one, run a number of frames and read how far it got. Guard objects inside some of them
 * count how many coroutine frames were really destroyed, which tells a stopped routine from one
 * that is merely never resumed. Whatever those pointers name must outlive the routine that holds
 * them.
 */
#include "TestWorld.h"

#include "engine/Log.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

using engine::EndOfFrame;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineId;
using engine::Seconds;
using engine::Until;

namespace
{
class Host final : public engine::Component
{
};

// Counts how often its frame was torn down, to see stopped routines really end.
struct Guard
{
    int* torn;
    ~Guard() { ++*torn; }
};

// The guard is a local of the coroutine, so it is made when the body first runs and destroyed with
// the coroutine's frame. As the loop never ends, only stopping the routine can raise torn.
Routine EveryEndOfFrame(int* count, int* torn)
{
    Guard g{torn};
    for (;;)
    {
        co_await EndOfFrame{};
        ++*count;
        // Waiting again at once must not resume a second time this frame.
        co_await EndOfFrame{};
        ++*count;
    }
}

Routine WaitSeconds(double s, bool* done)
{
    co_await Seconds(s);
    *done = true;
}

// The name is taken by value, so a copy lives in the coroutine's frame and is still there for
// ".end" after the wait, whatever became of the caller's argument.
Routine Leaf(std::vector<std::string>* log, std::string name)
{
    log->push_back(name + ".begin");
    co_await NextFrame{};
    log->push_back(name + ".end");
}

// Awaiting a routine runs it as part of this one. When leaf1 ends, "middle" and the beginning of
// leaf2 follow in the same frame, without an extra wait between them.
Routine Middle(std::vector<std::string>* log)
{
    co_await Leaf(log, "leaf1");
    log->push_back("middle");
    co_await Leaf(log, "leaf2");
}

Routine Outer(std::vector<std::string>* log, int64_t* frameDone, const engine::Clock* clock)
{
    co_await Middle(log);
    *frameDone = clock->GetFrameCount();
}

Routine Forever(int* torn)
{
    Guard g{torn};
    for (;;)
        co_await NextFrame{};
}

// The wait comes first, so the exception is thrown when a frame resumes the routine and not inside
// StartRoutine.
Routine Throws()
{
    co_await NextFrame{};
    throw std::runtime_error("boom");
}
} // namespace

class RoutineTest : public WorldTest
{
protected:
    // Initialised after the WorldTest base is built, so world already exists here. The world owns
    // the component; this pointer only refers to it.
    Host* host = world.CreateObject("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, EndOfFrameResumesExactlyOncePerFrame)
{
    host->StartRoutine(EveryEndOfFrame(&count, &torn));
    for (int frame = 1; frame <= 4; ++frame)
    {
        world.RunFrame(0.1);
        EXPECT_EQ(count, frame);
    }
}

TEST_F(RoutineTest, ScaledSecondsStandStillAtTimeScaleZero)
{
    bool done = false;
    host->StartRoutine(WaitSeconds(0.5, &done));
    world.GetClock().SetTimeScale(0.0f);
    // A hundred frames at scale zero add nothing to the wait. After that, four steps of 0.1 reach
    // 0.4, short of 0.5, and the fifth completes it.
    Frames(100, 0.1);
    EXPECT_FALSE(done);
    world.GetClock().SetTimeScale(1.0f);
    Frames(4, 0.1);
    EXPECT_FALSE(done);
    Frames(1, 0.1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, SecondsWaitAtLeastOneFrameEvenForZero)
{
    bool done = false;
    // Even a wait of zero suspends: the routine is still unfinished when StartRoutine returns, and
    // ends in the following frame.
    host->StartRoutine(WaitSeconds(0.0, &done));
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedAwaitsRunInsideTheCaller)
{
    std::vector<std::string> log;
    int64_t frameDone = -1;
    const RoutineId id = host->StartRoutine(Outer(&log, &frameDone, &world.GetClock()));
    EXPECT_EQ(log, (std::vector<std::string>{"leaf1.begin"})) << "runs at once up to its first wait";
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf1.begin", "leaf1.end", "middle", "leaf2.begin"}));
    EXPECT_TRUE(world.GetRoutines().IsRunning(id));
    Frames(1);
    EXPECT_EQ(log.back(), "leaf2.end");
    // Both leaves wait one frame each, so the outermost routine finishes in frame 2. The starting
    // value of -1 shows that the line which stores it was reached.
    EXPECT_EQ(frameDone, 2);
    EXPECT_FALSE(world.GetRoutines().IsRunning(id));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineAndAConditionResumeWhenTheyHold)
{
    bool slowDone = false, waiterDone = false, flag = false, conditionDone = false;
    // Started before its waiter on purpose of order: when its time runs out in the third frame,
    // the waiter's turn is still to come in that same step.
    const RoutineId slow = host->StartRoutine(WaitSeconds(0.3, &slowDone));
    // Everything the routine needs is passed as a parameter, because parameters are copied into
    // the coroutine's frame. Captures would stay in the lambda object, which would then have to
    // outlive the routine.
    auto waiter = [](RoutineId id, bool* done) -> Routine
    {
        co_await engine::RoutineDone(id);
        *done = true;
    };
    auto condition = [](bool* when, bool* done) -> Routine
    {
        // The inner lambda captures just a raw pointer, so it owns nothing and may be written in
        // place.
        co_await Until([when] { return *when; });
        *done = true;
    };
    host->StartRoutine(waiter(slow, &waiterDone));
    host->StartRoutine(condition(&flag, &conditionDone));
    Frames(2);
    EXPECT_FALSE(waiterDone);
    Frames(1);
    EXPECT_TRUE(slowDone);
    EXPECT_TRUE(waiterDone) << "resumed in the same routine step, started after the one it waits for";
    EXPECT_FALSE(conditionDone);
    flag = true;
    Frames(1);
    EXPECT_TRUE(conditionDone);
}

// A lambda that owns something, written inside the co_await, would be released
// twice by the compiler; Until refuses it, and the named form is exact.
namespace
{
using Owning = decltype([flag = std::shared_ptr<bool>()] { return *flag; });
// Owning stands for a temporary and Owning& for a named object, so these two lines check the same
// lambda type by the way it is passed.
static_assert(!std::is_constructible_v<Until, Owning>, "an owning temporary lambda is refused");
static_assert(std::is_constructible_v<Until, Owning&>, "a named one is taken");
static_assert(std::is_constructible_v<Until, std::function<bool()>>);
static_assert(std::is_constructible_v<Until, decltype([p = static_cast<bool*>(nullptr)] { return *p; })>,
              "a lambda owning nothing may stay in place");

Routine WaitOnOwnedFlag(std::shared_ptr<bool> flag, int* resumed)
{
    // The named condition lives as long as the coroutine's frame, whereas the Until object is a
    // temporary that ends with its co_await. That is why the use count falls by exactly one when
    // the wait is over.
    auto condition = [flag] { return *flag; };
    co_await Until(condition);
    ++*resumed;
    // Keeps the frame alive after the wait, so the test can count the remaining owners before it
    // stops the routine.
    for (;;)
        co_await NextFrame{};
}
} // namespace

TEST_F(RoutineTest, AConditionThatOwnsItsStateIsReleasedOnceAndWhenItsWaitEnds)
{
    struct Case
    {
        const char* when;
        bool holdFirst;
    };
    for (const Case c : {Case{"stopped while waiting", false}, Case{"stopped after the wait held", true}})
    {
        SCOPED_TRACE(c.when);
        auto flag = std::make_shared<bool>(false);
        int resumed = 0;
        const RoutineId id = host->StartRoutine(WaitOnOwnedFlag(flag, &resumed));
        Frames(2);
        EXPECT_EQ(flag.use_count(), 4) << "here, the frame's parameter, its named condition, the wait's copy";
        if (c.holdFirst)
        {
            *flag = true;
            // The first frame lets the condition hold; the second shows that a finished wait does
            // not resume the routine again, as resumed stays at 1.
            Frames(2);
            EXPECT_EQ(resumed, 1);
            EXPECT_EQ(flag.use_count(), 3) << "the wait's copy went when the wait ended";
        }
        host->StopRoutine(id);
        EXPECT_EQ(flag.use_count(), 1) << "the stopped routine let go of every copy, once";
        Frames(1);
    }
}

TEST_F(RoutineTest, StopOneAndStopAll)
{
    const RoutineId a = host->StartRoutine(Forever(&torn));
    const RoutineId b = host->StartRoutine(Forever(&torn));
    const RoutineId c = host->StartRoutine(Forever(&torn));
    host->StopRoutine(b);
    // Stopping destroys the coroutine's frame inside the call, so the guard has counted before any
    // frame runs. StopAllRoutines then adds the other two, giving 3, and b is not counted twice.
    EXPECT_EQ(torn, 1);
    EXPECT_TRUE(world.GetRoutines().IsRunning(a));
    EXPECT_FALSE(world.GetRoutines().IsRunning(b));
    host->StopAllRoutines();
    EXPECT_EQ(torn, 3);
    EXPECT_FALSE(world.GetRoutines().IsRunning(c));
    Frames(1);
    EXPECT_EQ(world.GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AHostsRoutinesDieWithIt)
{
    struct Case
    {
        const char* how;
        void (*end)(engine::World&, Host*);
        // True when the routines must be gone as soon as the call returns, false when they live on
        // until the next frame's destroy step.
        bool immediate;
    };
    const Case cases[] = {
        {"deferred destroy of the object", [](engine::World& w, Host* h) { w.Destroy(&h->GetObject()); },
         false},
        {"immediate destroy of the object",
         [](engine::World& w, Host* h) { w.DestroyImmediate(&h->GetObject()); }, true},
        {"destroy of the component", [](engine::World& w, Host* h) { w.Destroy(h); }, false},
        {"destroy of a parent", [](engine::World& w, Host* h) { w.Destroy(h->GetObject().GetParent()); },
         false},
        {"deactivation", [](engine::World&, Host* h) { h->GetObject().SetActive(false); }, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        // Held by handle because the parent case destroys this object before the clean-up at the
        // end of the loop asks for it again.
        engine::Handle<engine::Object> parent(world.CreateObject("parent"));
        Host* h = world.CreateObject("h", parent.Get())->AddComponent<Host>();
        // The counter is shared by all the cases, so it is reset to let each one expect exactly 2,
        // one for each routine started below.
        torn = 0;
        const RoutineId id = h->StartRoutine(Forever(&torn));
        h->StartRoutine(EveryEndOfFrame(&count, &torn));
        c.end(world, h);
        if (!c.immediate)
        {
            EXPECT_TRUE(world.GetRoutines().IsRunning(id));
            Frames(1);
        }
        EXPECT_EQ(torn, 2);
        EXPECT_FALSE(world.GetRoutines().IsRunning(id));
        Frames(1);
        world.DestroyImmediate(parent.Get());
    }
}

TEST_F(RoutineTest, InactiveHostStartsNothing)
{
    host->GetObject().SetActive(false);
    // The coroutine object is created by the call, but its body never runs. No guard is made, so
    // dropping the routine leaves torn at 0.
    EXPECT_FALSE(host->StartRoutine(Forever(&torn)));
    EXPECT_EQ(torn, 0) << "its body never began";
    EXPECT_EQ(world.GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds)
{
    std::vector<std::string> errors;
    auto old = engine::Log::SetSink(
        [&](engine::LogLevel level, std::string_view text)
        {
            if (level == engine::LogLevel::Error)
                errors.emplace_back(text);
        });
    const RoutineId id = host->StartRoutine(Throws());
    Frames(1);
    // The sink writes to a local vector by reference, so it must be replaced before the test
    // returns. Doing it ahead of the ASSERT covers the early return when that fails.
    engine::Log::SetSink(old);
    EXPECT_FALSE(world.GetRoutines().IsRunning(id));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(RoutineTest, RepeatingTimerKeepsToItsScheduleInScaledTime)
{
    std::vector<float> at;
    // The first call is due at 0.5 and the others one second apart, at 1.5 and 2.5. The 25 steps
    // of 0.1 end right on the third.
    host->InvokeRepeating(0.5, 1.0, [&] { at.push_back(world.GetClock().GetTime()); });
    Frames(25, 0.1); // up to t = 2.5
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.5f, 1e-4f);
    EXPECT_NEAR(at[1], 1.5f, 1e-4f);
    EXPECT_NEAR(at[2], 2.5f, 1e-4f);
    world.GetClock().SetTimeScale(0.0f);
    // Three seconds of unscaled time pass here, enough for three more calls if the timer ignored
    // the scale.
    Frames(30, 0.1);
    EXPECT_EQ(at.size(), 3u);

    int once = 0;
    host->Invoke(0.2, [&] { ++once; });
    world.GetClock().SetTimeScale(1.0f);
    // One scaled second is five times the delay of 0.2, so a one-shot that repeated would be
    // caught.
    Frames(10, 0.1);
    EXPECT_EQ(once, 1);
}
