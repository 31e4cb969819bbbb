#include "UiTestSupport.h"

#include "engine/Transform.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/WrapContent.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::ui;

using Kind = InputEvent::Kind;

// A vertical scroll view with a 200 x 200 clip (no soft edge) at the origin.
class ScrollViewTest : public UiTest
{
protected:
    ScrollViewTest() : input(*rootObject, *root)
    {
        panel->SetClipping(Clipping::SoftClip);
        panel->SetClipSize({200, 200});
        panel->SetClipSoftness({0, 0});
        view = panel->GetObject().AddComponent<ScrollView>();
        view->SetMovement(ScrollView::Movement::Vertical);
        view->OnDragStarted().Add([this] { notes.push_back("started"); });
        view->OnDragFinished().Add([this] { notes.push_back("finished"); });
        view->OnStoppedMoving().Add([this] { notes.push_back("stopped"); });
        view->OnMomentumMove().Add([this] { ++momentumMoves; });
    }
    Vector3 Pos() const { return panel->GetTransform().GetLocalPosition(); }
    float Y() const { return Pos().y; }
    void Home()
    {
        panel->GetTransform().SetLocalPosition({});
        panel->SetClipOffset({});
    }
    void Send(Kind kind, float x, float y)
    {
        InputEvent e;
        e.kind = kind;
        e.position = Screen(x, y);
        e.pointer = 1;
        input.Process(e, 0);
    }
    // Press, drag by (dx, dy) in one move, release.
    void DragBy(float dx, float dy)
    {
        Send(Kind::PointerDown, 0, 10);
        Send(Kind::PointerMove, dx, 10 + dy);
        Send(Kind::PointerUp, dx, 10 + dy);
    }

    UIInput input;
    ScrollView* view = nullptr;
    std::vector<std::string> notes;
    int momentumMoves = 0;
};

// Ten 50-unit rows: the content runs from y 100 down to -400, so it scrolls 300 units.
class ScrollTest : public ScrollViewTest
{
protected:
    ScrollTest()
    {
        for (int i = 0; i < 10; ++i)
        {
            Widget* row =
                Make("Row" + std::to_string(i), {0, 75.0f - 50.0f * static_cast<float>(i), 0}, 200, 50);
            row->SetHitTarget(true);
            row->GetObject().AddComponent<DragScrollView>();
        }
    }
};

TEST_F(ScrollTest, TheContentSlidesUnderAClipThatStaysPut)
{
    const Rect before = view->GetBounds();
    EXPECT_EQ(before, (Rect{-100, -400, 200, 500}));
    std::array<Vector3, 4> clipBefore, clipAfter;
    ASSERT_TRUE(panel->GetWorldCorners(clipBefore));
    view->MoveRelative({0, 120, 0});
    ASSERT_TRUE(panel->GetWorldCorners(clipAfter));
    EXPECT_EQ(clipAfter, clipBefore);
    EXPECT_EQ(panel->GetClipOffset(), (Vector2{0, -120}));
    // The content's own box does not change: it is the view that moved over it.
    EXPECT_EQ(view->GetBounds(), before);
    EXPECT_EQ(view->GetClipRect(), (Rect{-100, -220, 200, 200}));
    // A broken delta from the back end moves nothing.
    view->Press(true);
    view->Drag({NAN, 10});
    view->Press(false);
    EXPECT_EQ(Pos(), (Vector3{0, 120, 0}));
}

TEST_F(ScrollTest, ADragThroughTheInputMovesAlongTheViewsAxes)
{
    view->SetRestrictWithinPanel(false);
    struct Case
    {
        ScrollView::Movement movement;
        Vector2 custom;
        Vector3 expected;
    };
    const Case cases[] = {
        {ScrollView::Movement::Horizontal, {}, {30, 0, 0}},
        {ScrollView::Movement::Vertical, {}, {0, 40, 0}},
        {ScrollView::Movement::Unrestricted, {}, {30, 40, 0}},
        {ScrollView::Movement::Custom, {0.5f, 0}, {15, 0, 0}},
    };
    for (const Case& c : cases)
    {
        Home();
        view->SetMovement(c.movement);
        view->SetCustomMovement(c.custom);
        DragBy(30, 40);
        EXPECT_EQ(Pos(), c.expected) << static_cast<int>(c.movement);
    }
}

TEST_F(ScrollTest, DragCallbacksComeWithADragOnly)
{
    Send(Kind::PointerDown, 0, 10);
    Send(Kind::PointerUp, 0, 10);
    Frames(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"stopped"})); // a tap stops what glided
    notes.clear();
    DragBy(0, 100);
    EXPECT_EQ(notes, (std::vector<std::string>{"started", "finished"}));
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_FALSE(view->IsDragging());
    Frames(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"started", "finished", "stopped"}));
}

TEST_F(ScrollTest, PastAnEdgeTheDragIsHeldBackAndSpringsHome)
{
    view->Press(true);
    view->Drag({0, -60}); // still inside: the full way
    view->Drag({0, -60}); // past the top: half
    EXPECT_FLOAT_EQ(Y(), -90);
    view->Press(false);
    Frames(40);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(panel->GetClipOffset(), (Vector2{0, 0}));
    EXPECT_EQ(notes, (std::vector<std::string>{"started", "finished", "stopped"}));

    // Without the spring the edge is hard: the content never leaves it.
    view->SetDragEffect(ScrollView::DragEffect::Momentum);
    view->Press(true);
    view->Drag({0, -60});
    EXPECT_FLOAT_EQ(Y(), 0);
    view->Drag({0, 500});
    EXPECT_FLOAT_EQ(Y(), 300);
    view->Press(false);
}

TEST_F(ScrollTest, MomentumCarriesTheDragOnAndComesToRest)
{
    struct Case
    {
        ScrollView::DragEffect effect;
        float lo, hi;
    };
    // 50 units in a 0.1 s frame: 500 units/s, half of it kept as momentum,
    // which glides 250 / 8 = 31.25 units as it dies away.
    const Case cases[] = {
        {ScrollView::DragEffect::MomentumAndSpring, 81.0f, 81.25f},
        {ScrollView::DragEffect::None, 50.0f, 50.0f},
    };
    for (const Case& c : cases)
    {
        Home();
        momentumMoves = 0;
        view->SetDragEffect(c.effect);
        view->Press(true);
        view->Drag({0, 50});
        view->Advance(0.1f);
        view->Press(false);
        for (int i = 0; i < 100; ++i)
            view->Advance(0.1f);
        EXPECT_GE(Y(), c.lo) << static_cast<int>(c.effect);
        EXPECT_LE(Y(), c.hi) << static_cast<int>(c.effect);
        EXPECT_EQ(view->GetCurrentMomentum(), (Vector2{0, 0}));
        EXPECT_EQ(momentumMoves > 0, c.effect != ScrollView::DragEffect::None);
    }
    // A press holds the glide.
    view->SetDragEffect(ScrollView::DragEffect::MomentumAndSpring);
    view->Press(true);
    view->Drag({0, 50});
    view->Advance(0.1f);
    view->Press(false);
    view->Press(true);
    const float held = Y();
    view->Advance(0.1f);
    EXPECT_EQ(Y(), held);
}

TEST_F(ScrollTest, TheWheelScrollsAndStopsAtTheEnds)
{
    struct Case
    {
        float factor, wheel, expected;
    };
    const Case cases[] = {
        {0.25f, -1, 25},    // wheel down: the rows below come up
        {0.25f, 1, 0},      // at the top already
        {0.25f, -100, 300}, // no further than the last row
        {0.0f, -1, 0},      // the wheel is off
    };
    for (const Case& c : cases)
    {
        Home();
        view->SetScrollWheelFactor(c.factor);
        InputEvent e;
        e.kind = Kind::Wheel;
        e.position = Screen(0, 10);
        e.wheel = c.wheel;
        input.Process(e, 0);
        EXPECT_FLOAT_EQ(Y(), c.expected) << c.factor << " " << c.wheel;
    }
}

TEST_F(ScrollTest, StoredBoundsStandForTheWholeList)
{
    view->SetDragAmount(0, 1);
    EXPECT_FLOAT_EQ(Y(), 300); // measured: ten rows
    Home();
    // A recycling list keeps ten rows alive for a list of forty.
    view->SetStoredBounds({-100, -1900, 200, 2000});
    Make("Far", {0, -5000, 0}, 10, 10);
    EXPECT_EQ(view->GetBounds(), (Rect{-100, -1900, 200, 2000}));
    view->SetDragAmount(0, 1);
    EXPECT_FLOAT_EQ(Y(), 1800);
    view->MoveRelative({0, 300, 0});
    EXPECT_TRUE(view->RestrictWithinBounds(true));
    EXPECT_FLOAT_EQ(Y(), 1800);
    EXPECT_FALSE(view->RestrictWithinBounds(true));
    view->SetRelativePositionOnReset({0, 0});
    view->ResetPosition();
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollTest, ScrollBarsFollowAndDriveTheContent)
{
    // Beside the clip, outside the scrolled panel.
    Object* barObject = world.CreateObject("Bar", rootObject);
    barObject->GetTransform().SetLocalPosition({150, 0, 0});
    Widget* track = barObject->AddComponent<Widget>();
    track->SetDimensions(20, 200);
    Object* thumbObject = world.CreateObject("Thumb", barObject);
    Widget* thumb = thumbObject->AddComponent<Widget>();
    thumb->SetDimensions(20, 200);
    auto* bar = barObject->AddComponent<ScrollBar>();
    bar->SetFillDirection(ProgressBar::FillDirection::TopToBottom);
    bar->SetBackground(track);
    bar->SetForeground(thumb);
    view->SetVerticalScrollBar(bar);

    EXPECT_FLOAT_EQ(bar->GetBarSize(), 0.4f); // 200 of 500 shows
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(thumb->GetHeight(), 80);
    EXPECT_FLOAT_EQ(thumb->GetWorldBounds().yMax(), 100); // at the top
    view->SetDragAmount(0, 0.5f);
    EXPECT_FLOAT_EQ(Y(), 150);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    EXPECT_FLOAT_EQ(thumb->GetWorldBounds().y, -40);

    bar->SetValue(1); // the player drags the thumb to the bottom
    EXPECT_FLOAT_EQ(Y(), 300);

    Home();
    view->MoveRelative({0, -100, 0}); // pulled 100 past the top: the thumb shrinks
    EXPECT_FLOAT_EQ(bar->GetBarSize(), 200.0f / 600.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);

    // While dragging: shown from the press until the content comes to rest.
    view->SetShowScrollBars(ScrollView::ShowCondition::WhenDragging);
    view->UpdateScrollbars();
    EXPECT_EQ(thumb->GetAlpha(), 0.0f);
    view->Press(true);
    EXPECT_EQ(thumb->GetAlpha(), 1.0f);
    view->Press(false); // springs back from past the top
    Frames(1);
    EXPECT_EQ(thumb->GetAlpha(), 1.0f);
    Frames(40);
    EXPECT_EQ(thumb->GetAlpha(), 0.0f);

    // Only when needed: a list that fits shows no bar.
    view->SetShowScrollBars(ScrollView::ShowCondition::OnlyIfNeeded);
    view->UpdateScrollbars();
    EXPECT_EQ(track->GetAlpha(), 1.0f);
    Home();
    view->SetStoredBounds({-100, -50, 200, 100});
    view->UpdateScrollbars();
    EXPECT_EQ(bar->GetBarSize(), 1.0f);
    EXPECT_EQ(track->GetAlpha(), 0.0f);
    EXPECT_EQ(thumb->GetAlpha(), 0.0f);
}

TEST_F(ScrollTest, ContentThatFitsCanBeLeftStill)
{
    view->SetStoredBounds({-100, -50, 200, 100});
    EXPECT_FALSE(view->ShouldMove());
    view->SetDisableDragIfFits(true);
    DragBy(0, 80);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_TRUE(notes.empty());
    // Allowed to move, content that fits is off its place from the start, so
    // it follows half the drag, and springs back with its top at the clip's top.
    view->SetDisableDragIfFits(false);
    DragBy(0, 80);
    EXPECT_FLOAT_EQ(Y(), 40);
    Frames(40);
    EXPECT_FLOAT_EQ(Y(), 50);
}

TEST_F(UiTest, ThePanelSpringGlidesOnUnscaledTimeAndStops)
{
    world.GetClock().SetTimeScale(0); // a paused game still scrolls its menus
    int finished = 0;
    SpringPanel* spring = SpringPanel::Begin(*panel, {0, 100, 0}, 10);
    spring->SetOnFinished([&] { ++finished; });
    Frames(1, 0.1);
    const float y = panel->GetTransform().GetLocalPosition().y;
    EXPECT_NEAR(y, 100 * (1 - std::exp(-1.0f)), 1e-3f);
    EXPECT_FLOAT_EQ(panel->GetClipOffset().y, -y);
    Frames(30, 0.1);
    EXPECT_EQ(panel->GetTransform().GetLocalPosition(), (Vector3{0, 100, 0}));
    EXPECT_FLOAT_EQ(panel->GetClipOffset().y, -100);
    EXPECT_FALSE(spring->IsEnabled());
    EXPECT_EQ(finished, 1);

    SpringPanel::Begin(*panel, {0, 0, 0}, CenterOnChild::FastStrength);
    Frames(1, 1.0 / 60);
    EXPECT_EQ(panel->GetTransform().GetLocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(finished, 1); // Begin forgets the old callback
}

// A horizontal strip: five 100-unit cards named "0".."4", card 0 filling a
// 100-unit clip.
class CenterTest : public ScrollViewTest
{
protected:
    CenterTest()
    {
        view->SetMovement(ScrollView::Movement::Horizontal);
        panel->SetClipSize({100, 100});
        content = world.CreateObject("Content", &panel->GetObject());
        for (int i = 0; i < 5; ++i)
            Make(std::to_string(i), {100.0f * static_cast<float>(i), 0, 0}, 100, 100, 0, content);
        center = content->AddComponent<CenterOnChild>();
        center->AddOnCenter([this](Object* o) { centred.push_back(o ? o->GetName() : "none"); });
        Frames(1);
        centred.clear();
    }
    float X() const { return Pos().x; }
    Object* content = nullptr;
    CenterOnChild* center = nullptr;
    std::vector<std::string> centred;
};

TEST_F(CenterTest, AfterADragTheNearestCardGlidesToTheMiddle)
{
    int finished = 0;
    center->SetOnFinished([&] { ++finished; });
    view->Press(true);
    view->Drag({-180, 0}); // card 2 is 20 from the middle, card 1 80
    view->Press(false);
    EXPECT_EQ(centred, (std::vector<std::string>{"2"}));
    Frames(60);
    EXPECT_FLOAT_EQ(X(), -200);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(center->GetCenteredObject()->GetName(), "2");

    // An inactive card is passed over even when it is nearest.
    content->GetChild(3)->SetActive(false);
    view->Press(true);
    view->Drag({-90, 0}); // card 3 would be 10 away, card 2 is 90, card 4 110
    view->Press(false);
    EXPECT_EQ(centred.back(), "2");
}

TEST_F(CenterTest, AShortFlickTurnsThePage)
{
    center->SetNextPageThreshold(20);
    content->GetChild(2)->SetActive(false);
    struct Case
    {
        float drag;
        const char* centred;
        float x;
    };
    const Case cases[] = {
        {-30, "1", -100},               // card 0 is still nearest, but the flick goes on
        {-30, "3", -300},               // past the inactive card
        {30, "1", -100},                // and back
        {-10, "1", -100},               // too short: back where it was
        {30, "0", 0},     {30, "0", 0}, // nothing before the first
    };
    for (const Case& c : cases)
    {
        view->Press(true);
        view->Drag({c.drag, 0});
        view->Press(false);
        Frames(60);
        EXPECT_EQ(centred.back(), c.centred) << c.drag;
        EXPECT_FLOAT_EQ(X(), c.x) << c.centred;
    }
    // A recentre with no drag to go by stays with the nearest.
    center->Recenter();
    EXPECT_EQ(centred.back(), "0");
}

TEST_F(CenterTest, FastModeJumpsAndRecordingMovesNothing)
{
    center->SetFastMode(true);
    center->CenterOn(*content->GetChild(4));
    EXPECT_FLOAT_EQ(X(), -400); // before any frame, so a restrict can follow at once
    EXPECT_TRUE(view->RestrictWithinBounds(true) == false);
    center->SetCenterObject(content->GetChild(1));
    EXPECT_FLOAT_EQ(X(), -400);
    EXPECT_EQ(centred, (std::vector<std::string>{"4", "1"}));
}

// Four recycled rows 100 apart in a 200-unit view, made out of name order;
// row 0 starts at the clip's top edge.
class WrapTest : public ScrollViewTest
{
protected:
    WrapTest()
    {
        content = world.CreateObject("Content", &panel->GetObject());
        content->GetTransform().SetLocalPosition({0, 100, 0});
        for (const char* name : {"2", "0", "3", "1"})
            Make(name, {}, 200, 100, 0, content);
        wrap = content->AddComponent<WrapContent>();
        wrap->SetItemSize(100);
        wrap->SetOnInitializeItem([this](Object& o, int, int index)
                                  { filled.push_back(o.GetName() + "=" + std::to_string(index)); });
    }
    Object& Row(const std::string& name) const
    {
        for (size_t i = 0; i < content->GetChildCount(); ++i)
            if (content->GetChild(i)->GetName() == name)
                return *content->GetChild(i);
        throw std::runtime_error("no row " + name);
    }
    std::vector<int> Indices() const
    {
        std::vector<int> out;
        for (const char* name : {"0", "1", "2", "3"})
            out.push_back(wrap->IndexOf(Row(name)));
        return out;
    }
    std::vector<bool> Shown() const
    {
        std::vector<bool> out;
        for (const char* name : {"0", "1", "2", "3"})
            out.push_back(Row(name).IsActiveSelf());
        return out;
    }
    Object* content = nullptr;
    WrapContent* wrap = nullptr;
    std::vector<std::string> filled;
};

TEST_F(WrapTest, RowsThatLeaveTheViewComeBackAtTheOtherEnd)
{
    Frames(1);
    EXPECT_EQ(filled, (std::vector<std::string>{"0=0", "1=1", "2=2", "3=3"}));
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false})); // row 3 lies wholly below
    EXPECT_FALSE(view->GetRestrictWithinPanel());                     // no ends: the list never stops

    filled.clear();
    view->MoveRelative({0, 250, 0}); // two and a half rows on, in one frame
    Frames(1);
    EXPECT_EQ(Indices(), (std::vector<int>{4, 5, 2, 3}));
    EXPECT_EQ(filled, (std::vector<std::string>{"0=4", "1=5"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(WrapTest, AFlingAcrossManyTurnsLandsInOneFrame)
{
    struct Case
    {
        int minIndex, maxIndex;
        float move;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 0, 4250, {44, 45, 42, 43}},  // ten and a half turns
        {0, 42, 4250, {40, 41, 42, 39}}, // each row stops at the last index it may take
        {0, 0, 1e12f, {}},               // absurdly far: it still ends
    };
    for (const Case& c : cases)
    {
        wrap->SetRange(c.minIndex, c.maxIndex);
        Frames(1);
        view->MoveRelative({0, c.move, 0});
        EXPECT_EQ(wrap->WrapNow(), c.maxIndex == 0) << c.move; // returns at all, however far
        if (!c.expected.empty())
        {
            EXPECT_EQ(Indices(), c.expected) << c.move;
        }
        view->MoveRelative({0, -c.move, 0});
        wrap->SortAlphabetically();
    }
}

TEST_F(WrapTest, ARangeStopsTheWrapAndHoldsTheViewToIt)
{
    wrap->SetRange(0, 4);
    Frames(1);
    EXPECT_TRUE(view->GetRestrictWithinPanel());
    // Five rows' worth of content though only four rows exist.
    EXPECT_EQ(view->GetBounds(), (Rect{-100, -350, 200, 500}));
    view->MoveRelative({0, 250, 0});
    Frames(1);
    EXPECT_EQ(Indices(), (std::vector<int>{4, 1, 2, 3})); // index 5 does not exist
    EXPECT_FALSE(wrap->WrapNow());
}
