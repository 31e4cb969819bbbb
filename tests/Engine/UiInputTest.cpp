/*
 * Feeds synthetic pointer and back-key events to a UIInput and compares the ordered list of
 * handler calls they cause, or asks HitTest directly which widget a point reaches. Each Send is
 * processed at once; journals on the target widgets append strings such as "A.press" to the shared
 * events list, and Take empties it for the next expectation. Presses, selection and click timing
 * live in input across events, so the loops that send events reset it between cases.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

using Kind = InputEvent::Kind;
using Events = std::vector<std::string>;

class UiInputTest : public UiTest
{
protected:
    // UiTest is constructed before the member input, so rootObject and root can already be
    // dereferenced here.
    UiInputTest() : input(*rootObject, *root) {}
    // One synthetic pointer event at a UI point.
    bool Send(Kind kind, float x, float y, int pointer = 0, double time = 0)
    {
        InputEvent e;
        e.kind = kind;
        e.position = Screen(x, y);
        // Pointer 0 behaves as the mouse, which hovers; the tests use 1 and up for fingers, which
        // do not.
        e.pointer = pointer;
        return input.Process(e, time);
    }
    void Tap(float x, float y, double time = 0)
    {
        Send(Kind::PointerDown, x, y, 1, time);
        Send(Kind::PointerUp, x, y, 1, time);
    }
    Events Take()
    {
        Events out;
        out.swap(events);
        return out;
    }
    UIInput input;
};

TEST_F(UiInputTest, TheTopmostWidgetTakesThePress)
{
    // Overlapping at the origin: depth decides inside a panel, panel order across panels.
    Target("Low", {}, 100, 100, 1);
    Target("High", {}, 100, 100, 2);
    Make("Picture", {}, 400, 400, 9); // not a hit target: never takes events
    struct Case
    {
        int panelDepth;
        const char* expected;
    };
    Panel* top = world.CreateObject("Top", rootObject)->AddComponent<Panel>();
    // Depth -5 is far below High's 2, so Other can win only through its panel's order.
    Target("Other", {}, 100, 100, -5, &top->GetObject());
    // At -1 the new panel lies below and High (2) beats Low (1); at 0 the panels tie; at 1 the new
    // panel is plainly above.
    const Case cases[] = {{-1, "High"}, {0, "Other"}, {1, "Other"}};
    for (const Case& c : cases)
    {
        top->SetDepth(c.panelDepth); // ties go to the panel made later
        const HitResult hit = HitTest(*rootObject, *root, Screen(10, 10));
        ASSERT_NE(hit.widget, nullptr);
        EXPECT_EQ(hit.widget->GetObject().GetName(), c.expected) << c.panelDepth;
    }
    EXPECT_EQ(HitTest(*rootObject, *root, Screen(300, 300)).widget, nullptr);
}

TEST_F(UiInputTest, ClipsAlphaLayersAndCamerasDecideWhatCanBeHit)
{
    Widget* w = Target("W", {100, 0, 0}, 100, 100); // 50..150 across
    EXPECT_NE(HitTest(*rootObject, *root, Screen(120, 0)).widget, nullptr);

    panel->SetClipping(Clipping::SoftClip);
    panel->SetClipSize({200, 200}); // -100..100: the widget's right part is cut off
    EXPECT_EQ(HitTest(*rootObject, *root, Screen(120, 0)).widget, nullptr);
    EXPECT_EQ(HitTest(*rootObject, *root, Screen(80, 0)).widget, w);
    // Each setting is put back before the next one is tried, so a later miss has a single cause.
    panel->SetClipping(Clipping::None);

    panel->SetAlpha(0); // an invisible panel takes nothing
    EXPECT_EQ(HitTest(*rootObject, *root, Screen(120, 0)).widget, nullptr);
    panel->SetAlpha(1);

    w->GetObject().SetLayer(5);
    // The mask holds one bit for each layer; this one keeps all but bit 5, so the camera skips the
    // widget just moved there.
    camera->SetEventMask(~(1u << 5));
    EXPECT_EQ(HitTest(*rootObject, *root, Screen(120, 0)).widget, nullptr);

    // A second camera that sees layer 5, looking from elsewhere: it is asked first.
    UICamera* second = world.CreateObject("Camera2", rootObject)->AddComponent<UICamera>();
    second->SetDepth(1);
    second->SetEventMask(1u << 5);
    second->GetTransform().SetLocalPosition({1000, 0, 0});
    // The second camera sits 1000 to the right, so a screen point at -880 shows it x = 120, inside
    // the widget's 50..150.
    const HitResult hit = HitTest(*rootObject, *root, Screen(120 - 1000, 0));
    EXPECT_EQ(hit.widget, w);
    EXPECT_EQ(hit.camera, second);

    w->GetObject().SetActive(false);
    EXPECT_EQ(HitTest(*rootObject, *root, Screen(120 - 1000, 0)).widget, nullptr);
}

TEST_F(UiInputTest, PressAndReleaseDeliverInOrder)
{
    Target("A", {-100, 0, 0}, 100, 100);
    Target("B", {100, 0, 0}, 100, 100);
    struct Case
    {
        const char* name;
        std::vector<std::pair<Kind, float>> steps; // x along y = 0
        Events expected;
    };
    // A slip of 5 units still clicks, while 30 starts a drag and rules the click out. The first
    // drag step covers the whole way from the press (-100 to -70 is 30), the next only the move
    // since then (-70 to 100 is 170). Selection comes with the press, so it takes another press,
    // on empty space, to lose it.
    const Case cases[] = {
        {"tap",
         {{Kind::PointerDown, -100}, {Kind::PointerUp, -100}},
         {"A.press", "A.select", "A.release", "A.click"}},
        {"small slip still clicks",
         {{Kind::PointerDown, -100}, {Kind::PointerMove, -95}, {Kind::PointerUp, -95}},
         {"A.press", "A.select", "A.release", "A.click"}},
        {"released elsewhere",
         {{Kind::PointerDown, -100}, {Kind::PointerUp, 300}},
         {"A.press", "A.select", "A.release"}},
        {"dragged onto B",
         {{Kind::PointerDown, -100},
          {Kind::PointerMove, -70},
          {Kind::PointerMove, 100},
          {Kind::PointerUp, 100}},
         {"A.press", "A.select", "A.dragstart", "A.drag(30,0)", "A.drag(170,0)", "B.over<A", "A.release",
          "A.dragend"}},
        {"a press on nothing deselects",
         {{Kind::PointerDown, -100},
          {Kind::PointerUp, -100},
          {Kind::PointerDown, 300},
          {Kind::PointerUp, 300}},
         {"A.press", "A.select", "A.release", "A.click", "A.deselect"}},
    };
    for (const Case& c : cases)
    {
        events.clear();
        for (const auto& [kind, x] : c.steps)
            Send(kind, x, 0, 1);
        EXPECT_EQ(Take(), c.expected) << c.name;
        // Cancel drops the selection this case left behind; otherwise the next case would lack its
        // A.select. Whatever Cancel itself makes the widgets hear is then thrown away.
        input.Cancel();
        Take();
    }
}

// The observers hear each click and each drag's start, with the pressed
// object, before its own handlers; one removed hears nothing more.
TEST_F(UiInputTest, ObserversHearClicksAndDragStartsFirst)
{
    Target("A", {-100, 0, 0}, 100, 100);
    // Observers are registered on the class, not on input, and this one writes to the fixture's
    // events, so its id must be used to remove it before the test ends.
    const int click =
        UIInput::AddClickObserver([&](Object& o) { events.push_back("seen click " + o.GetName()); });
    const int drag =
        UIInput::AddDragStartObserver([&](Object& o) { events.push_back("seen dragstart " + o.GetName()); });
    Send(Kind::PointerDown, -100, 0, 1);
    Send(Kind::PointerMove, -70, 0, 1);
    Send(Kind::PointerMove, -40, 0, 1);
    Send(Kind::PointerUp, -40, 0, 1);
    EXPECT_EQ(Take(), (Events{"A.press", "A.select", "seen dragstart A", "A.dragstart", "A.drag(30,0)",
                              "A.drag(30,0)", "A.release", "A.dragend"}));
    // A is still selected from the drag, so this press brings no second A.select.
    Tap(-100, 0);
    EXPECT_EQ(Take(), (Events{"A.press", "A.release", "seen click A", "A.click"}));
    UIInput::RemoveClickObserver(click);
    UIInput::RemoveDragStartObserver(drag);
    Tap(-100, 0, 10);
    Send(Kind::PointerDown, -100, 0, 1, 20);
    Send(Kind::PointerMove, -60, 0, 1, 20);
    Send(Kind::PointerUp, -60, 0, 1, 20);
    for (const std::string& e : Take())
        EXPECT_EQ(e.rfind("seen", 0), std::string::npos) << e;
}

TEST_F(UiInputTest, DoubleClicksComeFromTwoQuickClicks)
{
    Target("A", {}, 100, 100);
    struct Case
    {
        double second;
        bool isDouble;
    };
    const Case cases[] = {{0.1, true}, {0.25, true}, {0.4, false}};
    for (const Case& c : cases)
    {
        // Every case starts again at time 10.0, so a click left from the case before must not pair
        // with its first tap.
        input.ClearTouches();
        Tap(0, 0, 10.0);
        Tap(0, 0, 10.0 + c.second);
        const Events got = Take();
        const bool sawDouble = std::find(got.begin(), got.end(), "A.double") != got.end();
        EXPECT_EQ(sawDouble, c.isDouble) << c.second;
    }
    // A third quick click starts a new pair instead of a second double.
    input.ClearTouches();
    Tap(0, 0, 20.0);
    Tap(0, 0, 20.1);
    Tap(0, 0, 20.2);
    const Events got = Take();
    // The click at 20.2 comes only 0.1 after the one at 20.1, but that one was already used up by
    // the double.
    EXPECT_EQ(std::count(got.begin(), got.end(), "A.double"), 1);
}

TEST_F(UiInputTest, TheMouseHoversAndTheBackKeyCancels)
{
    Target("A", {-100, 0, 0}, 100, 100);
    Target("B", {100, 0, 0}, 100, 100);
    Send(Kind::PointerMove, -100, 0);
    Send(Kind::PointerMove, -90, 0); // still over A: no new event
    Send(Kind::PointerMove, 100, 0);
    Send(Kind::PointerMove, 300, 0);
    EXPECT_EQ(Take(), (Events{"A.hover", "A.unhover", "B.hover", "B.unhover"}));

    // Fingers never hover.
    Send(Kind::PointerMove, -100, 0, 1);
    EXPECT_TRUE(Take().empty());

    Send(Kind::PointerDown, -100, 0, 1);
    Take();
    InputEvent back;
    back.kind = Kind::Back;
    // Process returns true when the key had something to cancel; the same key gives false at the
    // end of the test, once press and selection are both gone.
    EXPECT_TRUE(input.Process(back, 0));
    EXPECT_EQ(Take(), (Events{"A.release", "A.deselect"}));
    Send(Kind::PointerUp, -100, 0, 1); // the cancelled press never clicks
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(input.Process(back, 0)); // nothing left to cancel
}

TEST_F(UiInputTest, TwoFingersPressTwoWidgets)
{
    Target("A", {-100, 0, 0}, 100, 100);
    Target("B", {100, 0, 0}, 100, 100);
    Send(Kind::PointerDown, -100, 0, 1);
    Send(Kind::PointerDown, 100, 0, 2);
    EXPECT_EQ(input.GetPressed(1)->GetName(), "A");
    EXPECT_EQ(input.GetPressed(2)->GetName(), "B");
    Take();
    input.ClearTouches();
    // Unlike the back key, ClearTouches ends the presses without a deselect.
    EXPECT_EQ(Take(), (Events{"A.release", "B.release"}));
    EXPECT_FALSE(input.IsAnyPressed());
}

TEST_F(UiInputTest, ButtonsTintByStateAndClickOnce)
{
    Widget* w = Make("Ok", {}, 100, 60);
    Button* button = w->GetObject().AddComponent<Button>();
    EXPECT_TRUE(w->IsHitTarget());
    int clicks = 0, sounds = 0;
    button->AddOnClick([&] { ++clicks; });
    // The click sound is shared by all buttons and this one captures a local counter, so it must
    // be cleared before the test returns.
    Button::SetClickSound([&] { ++sounds; });
    const Color pressed{0.5f, 0.5f, 0.5f, 1};
    button->SetStateColor(Button::State::Pressed, pressed);
    w->SetAlpha(0.5f);

    Send(Kind::PointerDown, 0, 0, 1);
    EXPECT_EQ(button->GetState(), Button::State::Pressed);
    // Only the red, green and blue of the state colour are applied; its alpha of 1 does not
    // replace the widget's own 0.5.
    EXPECT_EQ(w->GetColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f})); // alpha kept
    Send(Kind::PointerUp, 0, 0, 1);
    EXPECT_EQ(button->GetState(), Button::State::Normal);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);

    button->SetInteractable(false);
    EXPECT_EQ(button->GetState(), Button::State::Disabled);
    Tap(0, 0, 5);
    EXPECT_EQ(button->GetState(), Button::State::Disabled);
    EXPECT_EQ(clicks, 1);
    Button::SetClickSound(nullptr);
}

namespace
{
// Destroys its own object, at once, when it hears `when`.
class SelfDestroyer final : public Component, public PointerHandler
{
public:
    explicit SelfDestroyer(std::string when) : m_when(std::move(when)) {}
    void OnPress(bool p) override { Hear(p ? "press" : "release"); }
    void OnClick() override { Hear("click"); }
    void OnHover(bool o) override { Hear(o ? "hover" : "unhover"); }
    void OnDragStart() override { Hear("dragstart"); }
    void OnSelect(bool s) override { Hear(s ? "select" : "deselect"); }

private:
    void Hear(const char* what)
    {
        // The component goes with its object, so nothing here may touch a member after the destroy
        // call.
        if (m_when == what)
            GetWorld().DestroyImmediate(&GetObject());
    }
    std::string m_when;
};
} // namespace

TEST_F(UiInputTest, AHandlerThatDestroysItsObjectEndsWhatTheObjectHears)
{
    struct Step
    {
        Kind kind;
        float x; // along y = 0
        int pointer = 1;
    };
    struct Case
    {
        const char* when;
        std::vector<Step> steps;
        Events expected;
    };
    // Each expected list stops just before the fatal event: for "click" the journal holds press,
    // select and release, and then the object is gone. Moves and releases sent after that must
    // reach nobody.
    const Case cases[] = {
        {"press", {{Kind::PointerDown, 0}, {Kind::PointerUp, 0}}, {}},
        {"select", {{Kind::PointerDown, 0}, {Kind::PointerUp, 0}}, {"A.press"}},
        {"release", {{Kind::PointerDown, 0}, {Kind::PointerUp, 0}}, {"A.press", "A.select"}},
        {"click", {{Kind::PointerDown, 0}, {Kind::PointerUp, 0}}, {"A.press", "A.select", "A.release"}},
        {"dragstart",
         {{Kind::PointerDown, 0}, {Kind::PointerMove, 40}, {Kind::PointerMove, 45}, {Kind::PointerUp, 45}},
         {"A.press", "A.select"}},
        {"hover", {{Kind::PointerMove, 0, 0}, {Kind::PointerMove, 300, 0}}, {}},
    };
    for (const Case& c : cases)
    {
        // The journal comes after the destroyer, so it never hears the fatal event.
        Widget* w = Make("A", {}, 100, 100);
        // Make adds no journal and no hit target. Target does both, but would put its journal
        // ahead of the destroyer.
        w->SetHitTarget(true);
        w->GetObject().AddComponent<SelfDestroyer>(c.when);
        w->GetObject().AddComponent<EventJournal>(&events);
        for (const Step& s : c.steps)
            Send(s.kind, s.x, 0, s.pointer);
        EXPECT_EQ(Take(), c.expected) << c.when;
        // Shows that the handler really fired, and leaves the name "A" free for the next case.
        EXPECT_EQ(world.Find("A"), nullptr) << c.when;
        input.Cancel();
        Take();
    }
}
