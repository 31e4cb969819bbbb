/*
 * Checks a single goods counter, built by hand from a label, a pop tween and a slide trigger.
 * Values reach it by Init, by a poll that can only lower them, or by increments that add to them.
 * Showing the counter or raising its value starts a wait, after which it slides out. Time passes
 * only through frames the tests run.
 */
#include "TweenVirtual.h"
#include "UIPlayTweenEx.h"
#include "ZKUIGoodsInfoItemObject.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

namespace
{
// A counter with its label, its pop and its slide (a tween on the slid object).
class GoodsCounterTest : public ::testing::Test
{
protected:
    GoodsCounterTest()
    {
        world.MakeCurrent();
        engine::Object* o = world.CreateObject("Watermelon");
        counter = o->AddComponent<ZKUIGoodsInfoItemObject>();
        label = world.CreateObject("Value", o)->AddComponent<engine::ui::Label>();
        label->SetText("editor text");
        counter->m_ValueLabel = label;
        pop = o->AddComponent<engine::ui::TweenScale>();
        // Both tweens start disabled, so an enabled pop later proves that the counter started it.
        pop->SetDuration(0.2f);
        pop->SetEnabled(false);
        counter->m_AddedTween = pop;
        engine::Object* slid = world.CreateObject("Slide", o);
        slide = slid->AddComponent<TweenVirtualPosition>();
        slide->SetDuration(0.3f);
        slide->SetEnabled(false);
        auto* trigger = slid->AddComponent<engine::ui::PlayTween>();
        auto* state = o->AddComponent<UIPlayTweenEx>();
        state->m_PlayTween = trigger;
        counter->m_PlayTween = state;
        play = state;
    }
    void Seconds(double s, double dt = 0.1)
    {
        // The small margin absorbs rounding. Ten steps of 0.1 add up to just under 1, which would
        // otherwise run an eleventh frame.
        for (double t = 0; t < s - 1e-9; t += dt)
            world.RunFrame(dt);
    }

    engine::World world;
    ZKUIGoodsInfoItemObject* counter = nullptr;
    engine::ui::Label* label = nullptr;
    engine::ui::TweenScale* pop = nullptr;
    TweenVirtualPosition* slide = nullptr;
    UIPlayTweenEx* play = nullptr;
};
} // namespace

TEST_F(GoodsCounterTest, ThePollShowsOnlyLowerValuesAndFlyInsRaiseThem)
{
    EXPECT_EQ(counter->GetValue(), -1);
    EXPECT_TRUE(counter->Init(1200));
    EXPECT_EQ(label->GetText(), "1,200");
    EXPECT_FALSE(pop->IsEnabled()) << "no pop on the first value";
    EXPECT_FALSE(play->GetState()) << "slid out";

    counter->UpdateValue(1500);
    EXPECT_EQ(label->GetText(), "1,200") << "a rise waits for its fly-in";
    counter->UpdateValue(900);
    EXPECT_EQ(label->GetText(), "900");
    EXPECT_TRUE(pop->IsEnabled());
    // Switched off by hand, so that the next check sees only what setting 900 again does.
    pop->SetEnabled(false);
    counter->SetValueWithTween(900);
    EXPECT_FALSE(pop->IsEnabled()) << "the same value does not pop";

    counter->IncValue(250);
    EXPECT_EQ(counter->GetValue(), 1150);
    EXPECT_EQ(label->GetText(), "1,150");
}

TEST_F(GoodsCounterTest, ItSlidesOutAWhileAfterTheLastChange)
{
    counter->Init(3);
    // Shown alone it stays 10 seconds.
    counter->SetActive(true);
    EXPECT_TRUE(play->GetState());
    Seconds(9.5);
    EXPECT_TRUE(play->GetState());
    Seconds(0.6);
    EXPECT_FALSE(play->GetState()) << "out after 10 seconds";

    // An increase keeps it in for the life time (2 s) after the last one.
    counter->SetActive(true);
    counter->IncValue(1);
    Seconds(1.5);
    // The second increase restarts the wait. Three seconds in, only 1.5 have passed since it, and
    // 0.6 more make 2.1, past the life time.
    counter->IncValue(1);
    Seconds(1.5);
    EXPECT_TRUE(play->GetState());
    Seconds(0.6);
    EXPECT_FALSE(play->GetState());
    EXPECT_EQ(counter->GetValue(), 5);
}
