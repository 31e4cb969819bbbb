/*
 * Checks the arithmetic of UI layout: scaled screen height, pivots and corners, inherited alpha,
 * panel order, clip offsets, anchors and value ranges. Widgets are built under one panel, changed
 * through their setters and read back, mostly with no frame run in between; an anchored widget
 * needs a frame to follow a later change of its target. World y grows upwards from the centre,
 * while screen y grows downwards from the top left.
 */
#include "UiTestSupport.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::ui;

TEST(UiScaledHeight, FollowsTheScreensAspect)
{
    struct Case
    {
        int w, h, expected;
    };
    // The height is 720 * h / w, rounded, but not less than 1280: 1080 x 2340 gives 1560, while
    // 768 x 1024 would give 960 and is raised. A zero width must give 1280 too, without a division
    // by it.
    const Case cases[] = {
        {720, 1280, 1280},  // 9:16 itself
        {1080, 1920, 1280}, // 9:16 at another size
        {768, 1024, 1280},  // wider: a tablet keeps the height
        {1280, 720, 1280},  // landscape
        {1080, 2340, 1560}, // taller: 720 across
        {1125, 2436, 1559}, // 1559.04
        {1440, 2561, 1280}, // 1280.5 rounds to even
        {1440, 2563, 1282}, // 1281.5 rounds to even
        {1440, 2565, 1282}, // 1282.5 rounds to even
        {0, 0, 1280},       // no screen yet
        {100, 0, 1280},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledHeight(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST_F(UiTest, ScreenPointsMapIntoTheScaledSpace)
{
    root->SetScreenSize(1080, 2340); // 1560 units tall, 720 across
    EXPECT_FLOAT_EQ(root->GetActiveWidth(), 720.0f);
    // The origin is the centre of the screen, so its top left corner is half of 720 to the left
    // and half of 1560 up.
    const Vector3 topLeft = root->ScreenToWorld({0, 0});
    EXPECT_FLOAT_EQ(topLeft.x, -360.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 780.0f);
    const Vector2 back = root->WorldToScreen(topLeft);
    EXPECT_NEAR(back.x, 0.0f, 1e-3f);
    EXPECT_NEAR(back.y, 0.0f, 1e-3f);
}

TEST_F(UiTest, PivotsPlaceTheRectangle)
{
    struct Case
    {
        Pivot pivot;
        float left, bottom;
    };
    // A 100 x 40 widget at (10, 20).
    const Case cases[] = {
        {Pivot::TopLeft, 10, -20},   {Pivot::Top, -40, -20},   {Pivot::TopRight, -90, -20},
        {Pivot::Left, 10, 0},        {Pivot::Center, -40, 0},  {Pivot::Right, -90, 0},
        {Pivot::BottomLeft, 10, 20}, {Pivot::Bottom, -40, 20}, {Pivot::BottomRight, -90, 20},
    };
    Widget* w = Make("W", {10, 20, 0}, 100, 40);
    for (const Case& c : cases)
    {
        w->SetPivot(c.pivot);
        // Corner 0 is the bottom left and corner 2 the top right. The position stays at (10, 20)
        // and the rectangle moves around it: for Center, left is 10 - 50 = -40 and bottom is 20 -
        // 20 = 0.
        const auto corners = w->GetWorldCorners();
        EXPECT_FLOAT_EQ(corners[0].x, c.left) << static_cast<int>(c.pivot);
        EXPECT_FLOAT_EQ(corners[0].y, c.bottom) << static_cast<int>(c.pivot);
        EXPECT_FLOAT_EQ(corners[2].x, c.left + 100) << static_cast<int>(c.pivot);
        EXPECT_FLOAT_EQ(corners[2].y, c.bottom + 40) << static_cast<int>(c.pivot);
    }
}

TEST_F(UiTest, CornersFollowParentScaleAndRotation)
{
    Object* holder = world.CreateObject("Holder", &panel->GetObject());
    holder->GetTransform().SetLocalScale({2, 2, 1});
    holder->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    Widget* w = Make("W", {10, 0, 0}, 20, 10, 0, holder);
    const Rect b = w->GetWorldBounds();
    // (10,0) scaled to (20,0), turned to (0,20); the 20 x 10 box becomes 20 x 40.
    EXPECT_NEAR(b.x, -10, 1e-3f);
    EXPECT_NEAR(b.y, 0, 1e-3f);
    EXPECT_NEAR(b.width, 20, 1e-3f);
    EXPECT_NEAR(b.height, 40, 1e-3f);
    // This point is inside only once the box is turned; before the turn it spans 0..40 by -10..10.
    EXPECT_TRUE(w->Contains({0, 35, 0}));
    EXPECT_FALSE(w->Contains({15, 20, 0}));
}

TEST_F(UiTest, SizesStayFiniteAndAtLeastTwo)
{
    Widget* w = Make("W", {}, 100, 100);
    // Infinity matters here: raising small values to 2 would let it through, yet it must end as 2
    // as well.
    const float bad[] = {0.0f, -5.0f, NAN, INFINITY};
    for (float v : bad)
    {
        w->SetDimensions(v, v);
        EXPECT_EQ(w->GetWidth(), 2.0f);
        EXPECT_EQ(w->GetHeight(), 2.0f);
    }
}

TEST_F(UiTest, AlphaMultipliesDownTheTree)
{
    panel->SetAlpha(0.5f);
    Widget* parent = Make("Parent", {}, 100, 100);
    parent->SetAlpha(0.5f);
    Widget* child = Make("Child", {}, 10, 10, 0, &parent->GetObject());
    child->SetAlpha(0.8f);
    // 0.5 (panel) * 0.5 (parent) * 0.8 (child) = 0.2.
    EXPECT_FLOAT_EQ(child->GetFinalAlpha(), 0.2f);
    // A nested panel starts a fresh widget chain but keeps the panel's alpha.
    Panel* inner = world.CreateObject("Inner", &child->GetObject())->AddComponent<Panel>();
    Widget* deep = Make("Deep", {}, 10, 10, 0, &inner->GetObject());
    EXPECT_FLOAT_EQ(deep->GetFinalAlpha(), 0.5f);
    EXPECT_EQ(deep->FindPanel(), inner);
    EXPECT_EQ(child->FindPanel(), panel);
}

TEST_F(UiTest, PanelsOrderWidgetsAndGiveTheNextFreeDepth)
{
    Make("C", {}, 10, 10, 5);
    Make("A", {}, 10, 10, 1);
    Make("B", {}, 10, 10, 1);
    Panel* inner = world.CreateObject("Inner", &panel->GetObject())->AddComponent<Panel>();
    Make("Other", {}, 10, 10, 99, &inner->GetObject());
    std::vector<std::string> names;
    for (Widget* w : panel->CollectWidgets())
        names.push_back(w->GetObject().GetName());
    // A and B tie at depth 1 and keep their tree order. Other is missing because it belongs to the
    // nested panel.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    // One above the highest depth among the panel's own widgets: 5 + 1 here, 99 + 1 for the inner
    // panel.
    EXPECT_EQ(panel->NextFreeDepth(), 6);
    EXPECT_EQ(inner->NextFreeDepth(), 100);

    Panel* late = world.CreateObject("Late", rootObject)->AddComponent<Panel>();
    late->SetDepth(-1);
    inner->SetSortingOrder(1);
    const std::vector<Panel*> order = CollectPanels(*rootObject);
    EXPECT_EQ(order, (std::vector<Panel*>{late, panel, inner}));
}

TEST_F(UiTest, ConstrainOffsetMovesABoxInsideTheClip)
{
    panel->SetClipping(Clipping::SoftClip);
    panel->SetClipSize({200, 100}); // x -100..100, y -50..50
    struct Case
    {
        Rect box;
        Vector2 offset;
    };
    // The offset is what must be added to the box. In the third case the left edge goes from -130
    // to -100 (+30) and the top from 70 to 50 (-20).
    const Case cases[] = {
        {{-50, -20, 40, 40}, {0, 0}},    // inside
        {{80, -20, 40, 40}, {-20, 0}},   // past the right edge
        {{-130, 30, 40, 40}, {30, -20}}, // past left and top
        {{-150, -20, 300, 40}, {50, 0}}, // wider than the clip: left edges meet
    };
    for (const Case& c : cases)
    {
        const Vector2 o = panel->CalculateConstrainOffset(c.box);
        EXPECT_FLOAT_EQ(o.x, c.offset.x) << c.box.x;
        EXPECT_FLOAT_EQ(o.y, c.offset.y) << c.box.x;
    }
    panel->SetClipping(Clipping::None);
    EXPECT_EQ(panel->CalculateConstrainOffset(cases[1].box), (Vector2{0, 0}));
}

TEST_F(UiTest, AnchorsFollowTheTarget)
{
    Widget* target = Make("Target", {0, 0, 0}, 200, 100);
    Widget* all = Make("All", {50, 50, 0}, 10, 10);
    all->SetAnchor(target, Widget::AnchorSides::All, 5, 5, -5, -5);
    // SetAnchor takes effect at once: the sides run from -100 + 5 to 100 - 5, which is 190 wide,
    // and the old position (50, 50) gives way to the centre.
    EXPECT_FLOAT_EQ(all->GetWidth(), 190);
    EXPECT_FLOAT_EQ(all->GetHeight(), 90);
    EXPECT_EQ(all->GetTransform().GetLocalPosition(), (Vector3{0, 0, 0}));

    Widget* column = Make("Column", {30, 0, 0}, 40, 10);
    column->SetAnchor(target, Widget::AnchorSides::BottomAndTop);
    target->SetHeight(300);
    Frames(1);                               // anchors follow every frame
    EXPECT_FLOAT_EQ(column->GetWidth(), 40); // width left free
    EXPECT_FLOAT_EQ(column->GetHeight(), 300);
    EXPECT_FLOAT_EQ(column->GetTransform().GetLocalPosition().x, 30);
    EXPECT_FLOAT_EQ(all->GetHeight(), 290);
}

TEST_F(UiTest, SpriteValuesStayInRange)
{
    Sprite* s = Make<Sprite>("S", {}, 10, 10);
    s->SetFillAmount(1.5f);
    EXPECT_EQ(s->GetFillAmount(), 1.0f);
    // NaN compares false with any bound, so an ordinary clamp could pass it on; the setter must
    // turn it into 0.
    s->SetGreyIntensity(NAN);
    EXPECT_EQ(s->GetGreyIntensity(), 0.0f);
    s->SetGreyIntensity(0.25f);
    EXPECT_EQ(s->GetGreyIntensity(), 0.25f);
}
