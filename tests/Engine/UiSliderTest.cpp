#include "UiTestSupport.h"

#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::ui;

using Kind = InputEvent::Kind;
using Dir = ProgressBar::FillDirection;

// A 200 x 20 bar at the origin (x -100..100) with a fill and a thumb.
class SliderTest : public UiTest
{
protected:
    SliderTest() : input(*rootObject, *root)
    {
        back = Make("Back", {}, 200, 20);
        back->SetHitTarget(true);
        fill = Make("Fill", {}, 200, 20, 1, &back->GetObject());
        thumb = Make("Thumb", {}, 10, 30, 2, &back->GetObject());
        slider = back->GetObject().AddComponent<Slider>();
        slider->SetBackground(back);
        slider->SetForeground(fill);
        slider->SetThumb(thumb);
        slider->AddOnChange([this](float v) { heard.push_back(v); });
    }
    void Send(Kind kind, float x, float y)
    {
        InputEvent e;
        e.kind = kind;
        e.position = Screen(x, y);
        e.pointer = 1;
        input.Process(e, 0);
    }
    UIInput input;
    Widget* back = nullptr;
    Widget* fill = nullptr;
    Widget* thumb = nullptr;
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, TheFillAndThumbShowTheValueInEachDirection)
{
    struct Case
    {
        Dir direction;
        Rect fill; // world box of the fill at 0.25
        Vector2 thumb;
    };
    const Case cases[] = {
        {Dir::LeftToRight, {-100, -10, 50, 20}, {-50, 0}},
        {Dir::RightToLeft, {50, -10, 50, 20}, {50, 0}},
        {Dir::BottomToTop, {-100, -10, 200, 5}, {0, -5}},
        {Dir::TopToBottom, {-100, 5, 200, 5}, {0, 5}},
    };
    for (const Case& c : cases)
    {
        slider->SetFillDirection(c.direction);
        slider->SetValue(0.25f);
        slider->ForceUpdate();
        EXPECT_EQ(fill->GetWorldBounds(), c.fill) << static_cast<int>(c.direction);
        EXPECT_EQ(thumb->GetTransform().GetPosition().xy(), c.thumb) << static_cast<int>(c.direction);
    }
}

TEST_F(SliderTest, ValuesStayInRangeSnapToStepsAndAreHeardOnChange)
{
    struct Case
    {
        int steps;
        float set, expected;
    };
    const Case cases[] = {
        {0, 0.3f, 0.3f},     {0, 1.5f, 1.0f},  {0, -2.0f, 0.0f}, {0, NAN, 0.0f},
        {0, INFINITY, 0.0f}, {5, 0.3f, 0.25f}, {5, 0.4f, 0.5f},  {2, 0.49f, 0.0f},
    };
    for (const Case& c : cases)
    {
        slider->SetNumberOfSteps(c.steps);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->GetValue(), c.expected) << c.steps << " " << c.set;
    }
    heard.clear();
    slider->SetNumberOfSteps(0);
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(0.7f, false);
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));
    // An empty bar shows no sliver of fill.
    slider->SetValue(0);
    EXPECT_FALSE(fill->IsEnabled());
    slider->SetValue(0.1f);
    EXPECT_TRUE(fill->IsEnabled());
}

TEST_F(SliderTest, TheFillFollowsTheFramesSizeEachFrame)
{
    slider->SetValue(0.5f);
    back->SetWidth(400); // the value stays; the bar grows
    Frames(1);
    EXPECT_FLOAT_EQ(fill->GetWidth(), 200);
    EXPECT_FLOAT_EQ(thumb->GetTransform().GetPosition().x, 0);
    EXPECT_FLOAT_EQ(fill->GetWorldBounds().x, -200);
}

TEST_F(SliderTest, AFilledSpriteFillsInsteadOfShrinking)
{
    Sprite* bar = Make<Sprite>("Bar", {}, 200, 20);
    bar->SetType(Sprite::Type::Filled);
    slider->SetForeground(bar);
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar->GetWidth(), 200);
}

TEST_F(SliderTest, APressJumpsAndADragMovesOnInSteps)
{
    Send(Kind::PointerDown, 50, 0);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    Send(Kind::PointerUp, 50, 0);

    // Five steps; 15-unit moves are less than half a step each but add up.
    slider->SetNumberOfSteps(5);
    Send(Kind::PointerDown, -100, 0);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    std::vector<float> seen;
    for (int i = 1; i <= 4; ++i)
    {
        Send(Kind::PointerMove, -100 + 15.0f * static_cast<float>(i), 0);
        seen.push_back(slider->GetValue());
    }
    Send(Kind::PointerUp, -40, 0);
    // The first move only passes the drag threshold.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.25f, 0.25f}));
}

TEST_F(UiTest, AScrollBarsThumbIsItsSizeAndAPressBesideItJumps)
{
    Widget* track = Make("Track", {}, 20, 200);
    Widget* thumb = Make("Thumb", {}, 20, 200, 1, &track->GetObject());
    auto* bar = track->GetObject().AddComponent<ScrollBar>();
    bar->SetFillDirection(Dir::TopToBottom);
    bar->SetBackground(track);
    bar->SetForeground(thumb);
    bar->SetBarSize(0.4f);
    bar->SetValue(0.5f);
    // The thumb spans 0.3 .. 0.7 of the way down.
    const Rect b = thumb->GetWorldBounds();
    EXPECT_NEAR(b.y, -40, 1e-4f);
    EXPECT_NEAR(b.height, 80, 1e-4f);
    struct Case
    {
        float y, expected;
    };
    const Case cases[] = {
        {0, 0.5f},   // on the thumb: it stays
        {90, 0.0f},  // near the top: the thumb's middle goes there, clamped
        {-60, 1.0f}, // 0.8 of the way down, the thumb's middle at its lowest
    };
    for (const Case& c : cases)
    {
        bar->SetValue(0.5f);
        bar->OnPress(true);
        bar->OnPressAt({0, c.y, 0});
        EXPECT_FLOAT_EQ(bar->GetValue(), c.expected) << c.y;
    }
    // Dragging the thumb moves the value by its share of the free track.
    bar->SetValue(0);
    bar->OnPress(true);
    bar->OnDrag({0, -60}); // 60 of the 120 units the thumb can travel
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    bar->SetBarSize(NAN);
    EXPECT_EQ(bar->GetBarSize(), 1.0f);
}
