/*
 * Plays clips on one widget frame by frame and checks where it stands and which events were heard.
 * Frame empties the record, runs the world for one step and returns both facts as one string, so
 * "50[mid]" means x = 50 with the event "mid" in that frame, and a whole run compares as a list.
 * The listener added by the fixture stays for the whole test, beside those the tests add. The last
 * test switches the clip player off and drives the same widget through an Animator.
 */
#include "UiTestSupport.h"

#include "engine/ui/ClipAnimation.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using namespace engine::ui;

namespace
{
using Wrap = AnimationClip::WrapMode;

// x from 0 to 100 and alpha from 1 to 0 over one second, with events at its start, middle and end.
AnimationClip Pop(Wrap wrap = Wrap::Once, std::string name = "Pop")
{
    AnimationClip clip(std::move(name), wrap);
    // An empty path means the object that plays the clip; other paths name its children.
    clip.SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 100));
    clip.SetCurve("", AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, 1, 0));
    // Added out of order on purpose: events must fire by their time, not in the order they were
    // added.
    clip.AddEvent(1, "end");
    clip.AddEvent(0, "start");
    clip.AddEvent(0.5f, "mid");
    return clip;
}
} // namespace

class UiClipTest : public UiTest
{
protected:
    UiClipTest()
    {
        widget = Make("Box", {}, 10, 10);
        anim = widget->GetObject().AddComponent<ClipAnimation>();
        anim->AddListener([this](std::string_view e)
                          { heard += std::string(heard.empty() ? "" : " ") + std::string(e); });
    }
    // One frame: "x[events]".
    std::string Frame(double dt)
    {
        // Emptied first, so the string holds the events of this frame alone.
        heard.clear();
        world.RunFrame(dt);
        std::ostringstream s;
        // The steps used with this are exact binary fractions, so x prints as a plain number such
        // as 25.
        s << widget->GetTransform().GetLocalPosition().x << "[" << heard << "]";
        return s.str();
    }
    std::vector<std::string> Frames(int n, double dt)
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(Frame(dt));
        return out;
    }
    Widget* widget = nullptr;
    ClipAnimation* anim = nullptr;
    std::string heard;
};

TEST_F(UiClipTest, EachWrapModeFrameByFrameWithEventsAtTheirTimes)
{
    struct Case
    {
        Wrap wrap;
        float speed;
        double dt;
        std::vector<std::string> frames;
        bool playingAfter;
    };
    using V = std::vector<std::string>;
    // An event at time 0 belongs to the first frame, even though that frame ends later. At speed
    // -2 a frame of 0.25 covers half the clip, so x goes from 100 to 50 and then to 0. PingPong
    // fires "end" and "start" once at each turn, not again on leaving it. Once and ClampForever
    // both rest at 100, but ClampForever still counts as playing.
    const Case cases[] = {
        {Wrap::Once, 1, 0.25, V{"25[start]", "50[mid]", "75[]", "100[end]", "100[]"}, false},
        // Backwards from the end: the events come in the reverse order.
        {Wrap::Once, -2, 0.25, V{"50[end mid]", "0[start]", "0[]"}, false},
        // The end of a round is the start of the next.
        {Wrap::Loop, 1, 0.5, V{"50[start mid]", "0[end]", "50[start mid]", "0[end]"}, true},
        {Wrap::PingPong, 1, 0.5, V{"50[start mid]", "100[end]", "50[mid]", "0[start]", "50[mid]"}, true},
        {Wrap::ClampForever, 1, 0.5, V{"50[start mid]", "100[end]", "100[]", "100[]"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.wrap) * 10 + static_cast<int>(c.speed));
        // The name is "Pop" in each round, so the new clip has to replace the old one, along with
        // its wrap mode.
        anim->AddClip(Pop(c.wrap));
        anim->SetSpeed("Pop", c.speed);
        ASSERT_TRUE(anim->Play("Pop"));
        EXPECT_EQ(Frames(static_cast<int>(c.frames.size()), c.dt), c.frames);
        EXPECT_EQ(anim->IsPlaying("Pop"), c.playingAfter);
    }
}

TEST_F(UiClipTest, RestartStopSampleAndLength)
{
    anim->AddClip(Pop());
    EXPECT_EQ(anim->GetLength("Pop"), 1);
    // An unknown clip has length 0 and cannot be played; neither is an error.
    EXPECT_EQ(anim->GetLength("None"), 0);
    EXPECT_FALSE(anim->Play("None"));
    ASSERT_TRUE(anim->Play("Pop"));
    EXPECT_EQ(Frames(3, 0.25), (std::vector<std::string>{"25[start]", "50[mid]", "75[]"}));
    anim->Play("Pop"); // again from the start: its events come round again
    EXPECT_EQ(Frames(2, 0.25), (std::vector<std::string>{"25[start]", "50[mid]"}));
    anim->Stop();
    // Stop leaves the widget where the last frame put it, at 50.
    EXPECT_EQ(Frames(1, 0.25), (std::vector<std::string>{"50[]"}));
    anim->Sample(0.75f); // writes, fires nothing
    EXPECT_EQ(widget->GetTransform().GetLocalPosition().x, 75);
    EXPECT_FLOAT_EQ(widget->GetAlpha(), 0.25f);
    // The last Frame call left the record empty, so anything in it now would have come from
    // Sample.
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiClipTest, ALongStallOverALoopRunsAFewRoundsAndLandsInPhase)
{
    anim->AddClip(Pop(Wrap::Loop));
    anim->Play("Pop");
    int ends = 0;
    anim->AddListener([&](std::string_view e) { ends += e == "end"; });
    // A million rounds and a quarter. Floats near a million are 0.0625 apart, so the 0.25 survives
    // the addition and x must land at 25. Firing the events of each round would stall the game,
    // hence the bound on "end".
    anim->Step(1e6f + 0.25f);
    EXPECT_NEAR(widget->GetTransform().GetLocalPosition().x, 25, 1e-3);
    EXPECT_LE(ends, 3);
}

TEST_F(UiClipTest, AListenerThatPlaysAnotherClipTakesOverAtOnce)
{
    AnimationClip other("Other");
    other.SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 500, 1, 600));
    anim->AddClip(Pop());
    anim->AddClip(std::move(other));
    anim->AddListener(
        [&](std::string_view e)
        {
            if (e == "mid")
                anim->Play("Other");
        });
    anim->Play("Pop");
    // The first frame still shows x = 50 from "Pop", whose "mid" starts "Other". The next frame is
    // half a second into "Other", 500 + 0.5 * 100 = 550, and the "end" of "Pop" is never heard.
    EXPECT_EQ(Frames(3, 0.5), (std::vector<std::string>{"50[start mid]", "550[]", "600[]"}));
}

TEST_F(UiClipTest, CurvesReachChildrenByPath)
{
    Widget* leaf = Make("Leaf", {}, 10, 10, 0, &widget->GetObject());
    AnimationClip grow("Grow");
    grow.SetCurve("Leaf", AnimatedProperty::Width, AnimationCurve::Linear(0, 10, 1, 50));
    // No child has this name; the curve is passed over and the others still run.
    grow.SetCurve("Missing", AnimatedProperty::Width, AnimationCurve::Linear(0, 10, 1, 50));
    grow.SetCurve("", AnimatedProperty::ScaleY, AnimationCurve::Linear(0, 1, 1, 3));
    anim->AddClip(std::move(grow));
    anim->Play("Grow");
    Frame(0.5);
    // Halfway from 10 to 50. The widget's own width stays, as no curve with an empty path drives
    // it.
    EXPECT_EQ(leaf->GetWidth(), 30);
    EXPECT_EQ(widget->GetWidth(), 10);
    EXPECT_EQ(widget->GetTransform().GetLocalScale().y, 2);
}

TEST_F(UiClipTest, AnimatorStatesFollowClipEndsAndTriggers)
{
    // Both components would write to the same widget, so the fixture's player is switched off.
    anim->SetEnabled(false);
    auto* animator = widget->GetObject().AddComponent<Animator>();
    AnimationClip idle("Idle", Wrap::Loop);
    idle.SetCurve("", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 10));
    animator->AddState("Idle", std::move(idle));
    animator->AddState("Pop", Pop(), 2, "Idle"); // twice as fast, then back to idle
    animator->AddState("Hidden", AnimationClip("Hidden"));
    animator->AddTransition("Idle", "tap", "Pop");
    animator->AddTransition(Animator::AnyState, "hide", "Hidden");
    std::vector<std::string> told;
    animator->AddListener([&](std::string_view e) { told.emplace_back(e); });

    world.RunFrame(0.25);
    EXPECT_EQ(animator->GetCurrentState(), "Idle") << "the first state is where it starts";
    // Idle climbs 10 in a second, so a quarter second gives 2.5.
    EXPECT_FLOAT_EQ(widget->GetTransform().GetLocalPosition().y, 2.5f);
    EXPECT_FALSE(animator->SetTrigger("hide-not")) << "no transition listens";
    ASSERT_TRUE(animator->SetTrigger("tap"));
    std::vector<std::string> states;
    for (int i = 0; i < 3; ++i)
    {
        world.RunFrame(0.25);
        states.push_back(animator->GetCurrentState() + "@" +
                         std::to_string(static_cast<int>(widget->GetTransform().GetLocalPosition().x)));
    }
    // Pop runs at twice its speed, so one frame of 0.25 reaches x = 50 and the second reaches its
    // end. The state is back at Idle within that same frame, and x stays at 100 because Idle has
    // no curve for it.
    EXPECT_EQ(states, (std::vector<std::string>{"Pop@50", "Idle@100", "Idle@100"}));
    EXPECT_EQ(told, (std::vector<std::string>{"start", "mid", "end"}));
    ASSERT_TRUE(animator->SetTrigger("hide")); // from any state
    // A trigger changes the state at once, with no frame in between.
    EXPECT_EQ(animator->GetCurrentState(), "Hidden");
    EXPECT_FALSE(animator->SetTrigger("tap")) << "Hidden has no tap";
    EXPECT_TRUE(animator->Play("Idle"));
    EXPECT_FALSE(animator->Play("Nowhere"));
}
