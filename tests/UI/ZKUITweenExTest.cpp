/*
 * Checks tweens that keep their value in themselves, and a component that starts a tween only when
 * its on/off state changes. The fixture sets up a world with one object; the tests add components
 * to it, or to a second object, and drive them by hand with Sample, Step and Play. No frame loop
 * runs here, so the order of calls is the whole timeline.
 */
#include "TweenVirtual.h"
#include "UIPlayTweenEx.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/PlayTween.h"

#include <gtest/gtest.h>

class ZKUITweenExTest : public ::testing::Test
{
protected:
    ZKUITweenExTest()
    {
        world.MakeCurrent();
        object = world.CreateObject("Tweened");
    }
    // Up to 1.5 half-way and back down to 1 at the end.
    static engine::ui::AnimationCurve Overshoot()
    {
        return engine::ui::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    }
    engine::World world;
    engine::Object* object = nullptr;
};

TEST_F(ZKUITweenExTest, VirtualValuesFollowTheCurveAndOnlyColoursStayInRange)
{
    auto* position = object->AddComponent<TweenVirtualPosition>();
    auto* scale = object->AddComponent<TweenVirtualScale>();
    auto* colour = object->AddComponent<TweenVirtualColor>();
    EXPECT_EQ(colour->GetValue(), (engine::Color{1, 1, 1, 1}));
    position->from = scale->from = {0, 0, 0};
    position->to = scale->to = {10, -20, 2};
    colour->from = {0, 0, 0, 0};
    colour->to = {1, 0.5f, 0, 1};
    for (engine::ui::Tween* t : std::initializer_list<engine::ui::Tween*>{position, scale, colour})
        t->SetCurve(Overshoot());
    // At 0.5 the curve gives 1.5, so x is 0 + 10 * 1.5 = 15 and y is -20 * 1.5 = -30. Green is
    // held at 0.5 and not 0.75, so the limit is the end value itself, not just 1.
    position->Sample(0.5f);
    scale->Sample(0.5f);
    colour->Sample(0.5f);
    EXPECT_EQ(position->GetValue(), (engine::Vector3{15, -30, 3})) << "past `to`";
    EXPECT_EQ(scale->GetValue(), (engine::Vector3{15, -30, 3}));
    EXPECT_EQ(colour->GetValue(), (engine::Color{1, 0.5f, 0, 1})) << "held at `to`";
    position->Sample(1);
    EXPECT_EQ(position->GetValue(), position->to);

    position->SetValue({7, 7, 7});
    EXPECT_EQ(position->to, (engine::Vector3{10, -20, 2})) << "writing the value leaves the ends";
    position->SetStartToCurrentValue();
    EXPECT_EQ(position->from, (engine::Vector3{7, 7, 7}));
    colour->SetValue({0.2f, 0.2f, 0.2f, 1});
    colour->SetEndToCurrentValue();
    EXPECT_EQ(colour->to, (engine::Color{0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(ZKUITweenExTest, APlayTweenStatePlaysOnlyOnAChange)
{
    engine::Object* shown = world.CreateObject("Shown");
    auto* tween = shown->AddComponent<TweenVirtualPosition>();
    tween->to = {100, 0, 0};
    tween->SetDuration(1);
    // Off beforehand, so that a later IsEnabled tells whether Play started it.
    tween->SetEnabled(false);
    auto* play = shown->AddComponent<engine::ui::PlayTween>();
    auto* state = object->AddComponent<UIPlayTweenEx>();
    state->m_PlayTween = play;

    EXPECT_TRUE(state->Initialize());
    EXPECT_FALSE(state->GetState());
    EXPECT_FALSE(shown->IsActiveSelf());
    state->Play(false);
    EXPECT_FALSE(tween->IsEnabled()) << "already off: nothing plays";

    state->SetState(true);
    EXPECT_TRUE(shown->IsActiveSelf());
    EXPECT_FALSE(tween->IsEnabled()) << "a state change without playing";
    state->SetState(false);
    EXPECT_FALSE(shown->IsActiveSelf());
    // Shown again by hand, which leaves the state off, so the next Play(true) still counts as a
    // change.
    shown->SetActive(true);

    state->Play(true);
    EXPECT_TRUE(state->GetState());
    EXPECT_TRUE(tween->IsEnabled());
    // Moves the factor off its start; otherwise a restart could not be told from a tween left
    // alone.
    tween->Step(0.5f);
    const float halfway = tween->GetFactor();
    state->Play(true);
    EXPECT_EQ(tween->GetFactor(), halfway) << "the same state does not restart";
    EXPECT_TRUE(tween->IsForward());
    state->Play(false);
    EXPECT_FALSE(tween->IsForward());
}
