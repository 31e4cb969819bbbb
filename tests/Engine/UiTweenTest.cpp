/*
 * Runs tweens through known time steps and compares the values they write with worked ones. Most
 * tests call Step by hand, which gives exact control of the time; the others let the world's
 * frames do it, to cover the clock's time scale. The fixture's position tween and its count of
 * finishes are used again and again within a test, so a new run begins with a Play call and
 * ResetToBeginning, and the count is cleared where it matters.
 */
#include "UiTestSupport.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace
{
// x of the tweened position after each step of 0.125 s (a quarter of the 0.5 s run).
std::vector<float> StepRun(TweenPosition& t, int steps)
{
    std::vector<float> xs;
    for (int i = 0; i < steps; ++i)
    {
        // Steps the tween even if it is disabled, so callers ask for no more steps than the run
        // and its delay have left.
        t.Step(0.125f);
        xs.push_back(t.GetTransform().GetLocalPosition().x);
    }
    return xs;
}
} // namespace

// Holds a tween that moves its object from x 0 to 100 in 0.5 s, so a step of 0.125 s is worth 25
// units. These fractions are exact in binary, which lets the tests compare floats with plain
// equality.
class UiTweenTest : public UiTest
{
protected:
    UiTweenTest()
    {
        tween = world.CreateObject("Moving", rootObject)->AddComponent<TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {100, 0, 0};
        tween->SetDuration(0.5f);
        tween->AddOnFinished([this] { ++finished; });
    }
    TweenPosition* tween = nullptr;
    int finished = 0;
};

TEST_F(UiTweenTest, StylesStepFrameByFrame)
{
    struct Case
    {
        Tween::Style style;
        std::vector<float> xs;
        int finishes;
    };
    // The fourth step reaches the end of the run. Once stops there at 100 and reports it, Loop
    // shows 0 in place of 100, and PingPong shows 100 and turns back, then turns again at 0.
    // Neither of the repeating styles reports a finish.
    const Case cases[] = {
        {Tween::Style::Once, {25, 50, 75, 100, 100, 100}, 1},
        {Tween::Style::Loop, {25, 50, 75, 0, 25, 50}, 0},
        {Tween::Style::PingPong, {25, 50, 75, 100, 75, 50, 25, 0, 25}, 0},
    };
    for (const Case& c : cases)
    {
        finished = 0;
        tween->SetStyle(c.style);
        // The Once case leaves the tween disabled at 100, so the next case needs these calls to
        // run again from 0.
        tween->PlayForward();
        tween->ResetToBeginning();
        std::vector<float> xs;
        for (size_t i = 0; i < c.xs.size(); ++i)
        {
            // A finished once-tween is disabled and no longer stepped by the frame.
            if (tween->IsEnabled())
                tween->Step(0.125f);
            xs.push_back(tween->GetTransform().GetLocalPosition().x);
        }
        EXPECT_EQ(xs, c.xs) << static_cast<int>(c.style);
        EXPECT_EQ(finished, c.finishes) << static_cast<int>(c.style);
    }
}

TEST_F(UiTweenTest, ReverseRestartAndDelay)
{
    EXPECT_EQ(StepRun(*tween, 4), (std::vector<float>{25, 50, 75, 100}));
    EXPECT_FALSE(tween->IsEnabled());
    tween->PlayReverse(); // from where it stands
    EXPECT_EQ(StepRun(*tween, 4), (std::vector<float>{75, 50, 25, 0}));
    // One finish for each direction.
    EXPECT_EQ(finished, 2);

    tween->PlayForward();
    tween->Step(0.125f);
    tween->ResetToBeginning(); // back to the start, shown at once
    EXPECT_EQ(tween->GetTransform().GetLocalPosition().x, 0);

    // The delay takes the first two steps whole, and the third moves by a full 25.
    tween->SetDelay(0.25f);
    tween->ResetToBeginning();
    EXPECT_EQ(StepRun(*tween, 3), (std::vector<float>{0, 0, 25}));
    // After one step 0.0625 s of the delay is left. The second step uses that up and has 0.0625 s
    // over, an eighth of the run, hence 12.5.
    tween->SetDelay(0.1875f); // the step that ends the delay moves by what is left over
    tween->ResetToBeginning();
    EXPECT_EQ(StepRun(*tween, 2), (std::vector<float>{0, 12.5f}));
}

TEST_F(UiTweenTest, AFrameThatAdvancesNothingLeavesAOnceTweenWaitingAtItsStart)
{
    struct Case
    {
        const char* name;
        bool forward;
        float delay;
        std::vector<float> deltas;
        std::vector<float> xs;
    };
    // In the first two cases the first step has no time in it. In the last, the second step uses
    // up the delay exactly and leaves nothing to move by. Either way the tween stands at its start
    // with no progress, which must not be taken for the end of the run. In reverse that start is
    // 100.
    const Case cases[] = {
        {"a still frame first", true, 0, {0, 0.125f, 0.125f, 0.125f, 0.125f}, {0, 25, 50, 75, 100}},
        {"a still frame in reverse", false, 0, {0, 0.125f, 0.125f, 0.125f, 0.125f}, {100, 75, 50, 25, 0}},
        {"a delay ending on a frame",
         true,
         0.25f,
         {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f},
         {0, 0, 25, 50, 75, 100}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        finished = 0;
        tween->SetDelay(c.delay);
        tween->Play(c.forward);
        tween->ResetToBeginning();
        std::vector<float> xs;
        for (size_t i = 0; i < c.deltas.size(); ++i)
        {
            // Checked before each step, so a tween that ends on a still step is caught at the next
            // one; only the last step may finish it.
            ASSERT_TRUE(tween->IsEnabled()) << "ended early, at step " << i;
            tween->Step(c.deltas[i]);
            xs.push_back(tween->GetTransform().GetLocalPosition().x);
        }
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(tween->IsEnabled());
    }

    // Paused game frames from the very start.
    finished = 0;
    tween->SetDelay(0);
    tween->PlayForward();
    tween->ResetToBeginning();
    // With a time scale of 0 the frames pass no game time to the tween. The three frames after the
    // pause then bring it to 75, so the paused ones neither used up any of the run nor ended it.
    world.GetClock().SetTimeScale(0);
    Frames(2, 0.125);
    EXPECT_TRUE(tween->IsEnabled());
    EXPECT_EQ(finished, 0);
    world.GetClock().SetTimeScale(1);
    Frames(3, 0.125);
    EXPECT_EQ(tween->GetTransform().GetLocalPosition().x, 75);
    EXPECT_EQ(finished, 0);
}

TEST_F(UiTweenTest, FramesDriveTweensOnScaledOrUnscaledTime)
{
    // Nothing calls Step here: the frames themselves move the tween, 25 units each.
    Frames(2, 0.125);
    EXPECT_EQ(tween->GetTransform().GetLocalPosition().x, 50);
    world.GetClock().SetTimeScale(0);
    Frames(2, 0.125);
    EXPECT_EQ(tween->GetTransform().GetLocalPosition().x, 50); // paused with the game
    // The time scale is still 0, so only unscaled time can carry the tween from 50 to its end.
    tween->SetIgnoreTimeScale(true);
    Frames(2, 0.125);
    EXPECT_EQ(tween->GetTransform().GetLocalPosition().x, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(UiTweenTest, AZeroDurationEndsAtOnce)
{
    tween->SetDuration(0);
    // A step of no time leaves a tween with a duration waiting at its start, but one with no
    // duration must go straight to its end value.
    tween->Step(0.0f);
    EXPECT_EQ(tween->GetTransform().GetLocalPosition().x, 100);
    EXPECT_EQ(finished, 1);
}

TEST_F(UiTweenTest, EachKindWritesItsProperty)
{
    Sprite* s = Make<Sprite>("S", {}, 100, 100);
    Object& o = s->GetObject();
    // Steps half of a one-second run, so each check below expects the midpoint of from and to. The
    // tweens share one object, and no frame runs in between that could step the earlier ones
    // again.
    auto half = [](Tween& t)
    {
        t.SetDuration(1);
        t.Step(0.5f);
    };
    auto* alpha = o.AddComponent<TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    half(*alpha);
    EXPECT_FLOAT_EQ(s->GetAlpha(), 0.5f);
    auto* width = o.AddComponent<TweenWidth>();
    width->from = 100;
    width->to = 300;
    half(*width);
    EXPECT_FLOAT_EQ(s->GetWidth(), 200);
    auto* height = o.AddComponent<TweenHeight>();
    height->from = 10;
    height->to = 30;
    half(*height);
    EXPECT_FLOAT_EQ(s->GetHeight(), 20);
    auto* fill = o.AddComponent<TweenFill>();
    fill->from = 0;
    fill->to = 1;
    half(*fill);
    EXPECT_FLOAT_EQ(s->GetFillAmount(), 0.5f);
    auto* scale = o.AddComponent<TweenScale>();
    scale->from = {1, 1, 1};
    scale->to = {3, 3, 1};
    half(*scale);
    EXPECT_EQ(o.GetTransform().GetLocalScale(), (Vector3{2, 2, 1}));
    auto* color = o.AddComponent<TweenColor>();
    color->from = {1, 0, 0, 1};
    color->to = {0, 0, 1, 1};
    half(*color);
    EXPECT_EQ(s->GetColor(), (Color{0.5f, 0, 0.5f, 1}));
    auto* rot = o.AddComponent<TweenRotation>();
    rot->from = {0, 0, 0};
    rot->to = {0, 0, 180};
    half(*rot);
    // Halfway is 90 degrees about z, which turns the x axis onto the y axis. Turning a vector
    // avoids comparing quaternions, where two of opposite sign mean the same rotation.
    const Vector3 turned = o.GetTransform().GetLocalRotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
}
