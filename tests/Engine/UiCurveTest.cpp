/*
 * Checks curves and gradients as plain functions of time, then tweens shaped by them, and last
 * PlayTween, which starts tweens on another object when a button is clicked, hovered, pressed or
 * enabled. In that last group Send hands a pointer event to the input, Run lets frames pass, and
 * the list of x values after each frame tells which way the tween went. Durations and frame steps
 * are powers of two, so positions and widths can be compared exactly.
 */
#include "UiTestSupport.h"

#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using namespace engine::ui;

TEST(UiCurve, HermiteBetweenKeysAndClampedOutside)
{
    // Leaves 0 at slope 2 and arrives at 1 flat; a step from 1 to 3 after t = 2.
    const float inf = std::numeric_limits<float>::infinity();
    // A key holds time, value, arriving slope and leaving slope. An infinite leaving slope makes a
    // step. The keys are given out of order, so the curve has to sort them.
    AnimationCurve curve({{2, 1, 0, inf}, {0, 0, 0, 2}, {1, 1, 0, 0}, {3, 3, 0, 0}});
    struct Case
    {
        float t;
        float value;
    };
    // Between keys the weights come from s, the fraction of the way: h10 = s^3 - 2s^2 + s and h01
    // = 3s^2 - 2s^3. At 0.5 they are 0.125 and 0.5. A time that is not a number gives 0, as a time
    // before the first key does.
    const Case cases[] = {
        {-5, 0},          // before the first key: its value
        {0.5f, 0.75f},    // h10 * 2 + h01: 0.25 + 0.5
        {0.25f, 0.4375f}, // 2 * 0.140625 + 0.15625
        {1, 1},
        {1.5f, 1}, // both keys flat at 1
        {2.5f, 1}, // a step holds until the next key
        {3, 3},
        {9, 3}, // after the last: its value
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << c.t;
    // The length is the time of the last key.
    EXPECT_EQ(curve.GetLength(), 3);
    ASSERT_EQ(curve.GetKeys().size(), 4u);
    curve.AddKey({1, 5, 0, 0}); // a key at a time already keyed replaces it
    EXPECT_EQ(curve.GetKeys().size(), 4u);
    EXPECT_EQ(curve.Evaluate(1), 5);
    // A curve without keys is 0 throughout.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    // A quarter of the way from 10 to 20; the eased curve below gives 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625 at the same fraction.
    EXPECT_NEAR(AnimationCurve::Linear(0, 10, 2, 20).Evaluate(0.5f), 12.5f, 1e-5f);
    EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(UiGradient, ColourAndAlphaKeysBlendApartOrHoldInFixedMode)
{
    const Color red{1, 0, 0}, blue{0, 0, 1}, green{0, 1, 0};
    // Keys given out of order and one outside 0..1.
    const Gradient blend({{1.5f, blue}, {0, red}, {0.5f, green}}, {{0, 1}, {1, 0}});
    // Fixed mode shows the next key at or after the time, for colour and alpha separately: at 0.25
    // that is green from 0.5 and alpha 0 from 1.
    const Gradient fixed({{0, red}, {0.5f, green}, {1, blue}}, {{0, 1}, {1, 0}}, Gradient::Mode::Fixed);
    struct Case
    {
        float t;
        Color blended;
        Color held;
    };
    const Case cases[] = {
        {-1, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {0, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {0.25f, {0.5f, 0.5f, 0, 0.75f}, {0, 1, 0, 0}},
        {0.5f, {0, 1, 0, 0.5f}, {0, 1, 0, 0}},
        {0.75f, {0, 0.5f, 0.5f, 0.25f}, {0, 0, 1, 0}},
        {2, {0, 0, 1, 0}, {0, 0, 1, 0}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(blend.Evaluate(c.t), c.blended) << c.t;
        EXPECT_EQ(fixed.Evaluate(c.t), c.held) << c.t;
    }
    // A gradient without keys leaves colours as they are, by giving white.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

class UiCurveTweenTest : public UiTest
{
protected:
    // The base fixture is complete before this member is initialised, so Make can already be used.
    Widget* widget = Make("Box", {}, 10, 10);
};

TEST_F(UiCurveTweenTest, ACurveShapesTheRunFrameByFrame)
{
    auto* t = widget->GetObject().AddComponent<TweenWidth>();
    t->from = 0;
    t->to = 100;
    t->SetDuration(1);
    t->SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    std::vector<float> widths;
    for (int i = 0; i < 4; ++i)
    {
        world.RunFrame(0.25);
        widths.push_back(widget->GetWidth());
    }
    // The eased curve at 0.25, 0.5, 0.75 and 1, times 100. Having reached its end, the tween
    // disables itself.
    EXPECT_EQ(widths, (std::vector<float>{15.625f, 50, 84.375f, 100}));
    EXPECT_FALSE(t->IsEnabled());
    t->PlayReverse(); // the curve shapes the way back too
    world.RunFrame(0.25);
    // One frame back from the end is time 0.75, and the curve there gives 0.84375, the same width
    // as on the way out.
    EXPECT_EQ(widget->GetWidth(), 84.375f);
}

TEST_F(UiCurveTweenTest, AGradientTweenColoursTheWidget)
{
    auto* t = widget->GetObject().AddComponent<TweenGradient>();
    t->gradient = Gradient({{0, {1, 0, 0}}, {1, {0, 0, 1}}}, {{0, 1}, {1, 0.5f}});
    t->SetDuration(1);
    world.RunFrame(0.5);
    // Halfway from red to blue, with alpha halfway from 1 to 0.5.
    EXPECT_EQ(widget->GetColor(), (Color{0.5f, 0, 0.5f, 0.75f}));
    world.RunFrame(0.5);
    EXPECT_EQ(widget->GetColor(), (Color{0, 0, 1, 0.5f}));
}

class UiPlayTweenTest : public UiTest
{
protected:
    UiPlayTweenTest() : input(*rootObject, *root)
    {
        button = Target("Button", {}, 100, 100);
        trigger = button->GetObject().AddComponent<PlayTween>();
        // The tweens sit on another object; one of another group must not move.
        Object* moving = world.CreateObject("Moving", rootObject);
        mover = AddTween(moving, 0);
        // Placed on a child of the target, so it is within reach of the trigger and its group
        // number alone keeps it still.
        other = AddTween(world.CreateObject("Other", moving), 1);
        trigger->SetTarget(moving);
        trigger->SetIncludeChildren(true);
    }
    TweenPosition* AddTween(Object* o, int group)
    {
        auto* t = o->AddComponent<TweenPosition>();
        t->to = {100, 0, 0};
        t->SetDuration(0.5f);
        t->SetGroup(group);
        // An enabled tween would start running by itself; these wait for the trigger.
        t->SetEnabled(false);
        return t;
    }
    void Send(InputEvent::Kind kind, float x)
    {
        InputEvent e;
        e.kind = kind;
        e.position = Screen(x, 0);
        // Down and up share one pointer number, so that they pair up as a click.
        e.pointer = kind == InputEvent::Kind::PointerMove ? 0 : 1;
        input.Process(e, 0);
    }
    float X() const { return mover->GetTransform().GetLocalPosition().x; }
    // x after each frame of a quarter of the run.
    std::vector<float> Run(int frames)
    {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i)
        {
            // The tween takes 0.5 seconds for 100 units, so each frame moves x by 25.
            world.RunFrame(0.125);
            xs.push_back(X());
        }
        return xs;
    }
    UIInput input;
    Widget* button = nullptr;
    PlayTween* trigger = nullptr;
    TweenPosition* mover = nullptr;
    TweenPosition* other = nullptr;
};

TEST_F(UiPlayTweenTest, ClickPlaysTheGroupForwardReverseOrToggled)
{
    using D = PlayTween::Direction;
    struct Case
    {
        D direction;
        bool lastRanForward; // where the tween stands: at its end (true) or its start
        std::vector<float> afterFirstClick;
        std::vector<float> afterSecondClick;
    };
    // The second click comes mid-run, at x = 50. Toggle turns round there and runs back through 25
    // to 0, while Reverse, which starts at 100, goes on down.
    const Case cases[] = {
        {D::Forward, false, {25, 50}, {75, 100}}, // a second click goes on the same way
        {D::Reverse, true, {75, 50}, {25, 0}},
        {D::Toggle, false, {25, 50}, {25, 0}}, // turns round from its last run, mid-run too
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.direction));
        trigger->SetDirection(c.direction);
        // Sets the starting point for the case whatever the last one left behind: a step of 1 is
        // longer than the whole run, so the tween ends at 100 or 0 and remembers its direction for
        // Toggle.
        mover->Play(c.lastRanForward);
        mover->Step(1); // runs out and stops
        ASSERT_FALSE(mover->IsEnabled());
        Send(InputEvent::Kind::PointerDown, 0);
        Send(InputEvent::Kind::PointerUp, 0);
        EXPECT_EQ(Run(2), c.afterFirstClick);
        Send(InputEvent::Kind::PointerDown, 0);
        Send(InputEvent::Kind::PointerUp, 0);
        EXPECT_EQ(Run(2), c.afterSecondClick);
        EXPECT_EQ(other->GetTransform().GetLocalPosition().x, 0) << "another group stays";
    }
}

TEST_F(UiPlayTweenTest, HoverPlaysInAndOutAndResetStartsOver)
{
    trigger->SetTrigger(PlayTween::Trigger::OnHover);
    Send(InputEvent::Kind::PointerMove, 0);
    EXPECT_EQ(Run(3), (std::vector<float>{25, 50, 75}));
    // The button is 100 wide, so 300 lies well off it and the hover ends.
    Send(InputEvent::Kind::PointerMove, 300); // off the button: back from where it stands
    EXPECT_EQ(Run(2), (std::vector<float>{50, 25}));

    trigger->SetResetOnPlay(true);
    // The tween stands at 25 here; the reset must show 0 before a frame has run.
    Send(InputEvent::Kind::PointerMove, 0);
    EXPECT_EQ(X(), 0) << "shown at the start at once";
    EXPECT_EQ(Run(1), (std::vector<float>{25}));
    // A click does nothing to a hover trigger.
    Send(InputEvent::Kind::PointerDown, 0);
    Send(InputEvent::Kind::PointerUp, 0);
    // The hover run simply goes on from 25 to 50; had the click played the tween, the reset would
    // have sent it back.
    EXPECT_EQ(Run(1), (std::vector<float>{50}));
}

TEST_F(UiPlayTweenTest, PressAndEnableTriggers)
{
    trigger->SetTrigger(PlayTween::Trigger::OnPress);
    Send(InputEvent::Kind::PointerDown, 0);
    EXPECT_EQ(Run(2), (std::vector<float>{25, 50}));
    Send(InputEvent::Kind::PointerUp, 0);
    // The release plays back from where the press had brought it, from 50 to 25.
    EXPECT_EQ(Run(1), (std::vector<float>{25}));

    trigger->SetTrigger(PlayTween::Trigger::OnEnable);
    // The tween sits on another object and would keep running back while the button is inactive,
    // so it is stopped by hand to hold x at 25.
    mover->SetEnabled(false);
    button->GetObject().SetActive(false);
    Run(1);
    EXPECT_EQ(X(), 25);
    // Becoming active is what fires this trigger, and the tween goes forward from 25 rather than
    // from its start.
    button->GetObject().SetActive(true);
    EXPECT_EQ(Run(2), (std::vector<float>{50, 75}));
}
