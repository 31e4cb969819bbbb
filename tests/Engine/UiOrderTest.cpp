#include "UiTestSupport.h"

#include "engine/Renderer.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layers.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Counts this program's allocations, so a warm frame can show it makes none.
#include "ZKCountingAllocator.h"

using namespace engine;
using namespace engine::ui;

namespace
{
// Every sprite is found: a 40 x 40 nine-slice frame on texture 1.
class AnySprite final : public SpriteSource
{
public:
    bool FindSprite(std::string_view, std::string_view, SpriteFrame& out) override
    {
        out = SpriteFrame{1, {0, 0, 1, 1}, 2, {40, 40}, {10, 10, 10, 10}};
        return true;
    }
    TextureId FindTexture(std::string_view) override { return 3; }
};

std::string NameOf(const HitResult& hit)
{
    return hit.widget ? hit.widget->GetObject().GetName() : "(none)";
}
} // namespace

// Hit tests and drawing keep what a tree holds between calls; every change to
// it must reach the next call, with no frame run in between.
class UiOrderTest : public UiTest
{
protected:
    UiOrderTest() { Build(); }
    // At the origin, topmost first: High and Low on the panel, Behind on a
    // panel below it; Far sits where a second, lower camera looks.
    void Build()
    {
        if (low)
        {
            world.DestroyImmediate(rootObject);
            rootObject = world.CreateObject("UI Root");
            root = rootObject->AddComponent<UIRoot>();
            camera = world.CreateObject("Camera", rootObject)->AddComponent<UICamera>();
            panel = world.CreateObject("Panel", rootObject)->AddComponent<Panel>();
        }
        low = Target("Low", {}, 100, 100, 1);
        high = Target("High", {}, 100, 100, 2);
        back = world.CreateObject("Back", rootObject)->AddComponent<Panel>();
        back->SetDepth(-1);
        Target("Behind", {}, 100, 100, 9, &back->GetObject());
        farCamera = world.CreateObject("FarCamera", rootObject)->AddComponent<UICamera>();
        farCamera->SetDepth(-1);
        farCamera->GetTransform().SetLocalPosition({1000, 0, 0});
        Target("Far", {1000, 0, 0}, 100, 100, 0, &back->GetObject());
    }
    std::string Hit() { return NameOf(HitTest(*rootObject, *root, Screen(10, 10))); }

    Widget* low = nullptr;
    Widget* high = nullptr;
    Panel* back = nullptr;
    UICamera* farCamera = nullptr;
};

TEST_F(UiOrderTest, AHitTestSeesEveryChangeSinceTheLastOne)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
        const char* expected;
    };
    const Case cases[] = {
        {"widget depth", [&] { high->SetDepth(0); }, "Low"},
        {"no longer a hit target", [&] { high->SetHitTarget(false); }, "Low"},
        {"object made inactive", [&] { high->GetObject().SetActive(false); }, "Low"},
        {"parent made inactive", [&] { panel->GetObject().SetActive(false); }, "Behind"},
        {"widget disabled", [&] { high->SetEnabled(false); }, "Low"},
        {"object destroyed", [&] { world.DestroyImmediate(&high->GetObject()); }, "Low"},
        {"widget destroyed", [&] { world.DestroyImmediate(high); }, "Low"},
        {"deferred destroy, after its frame",
         [&]
         {
             high->GetObject().Destroy();
             EXPECT_EQ(Hit(), "High"); // still there until the frame's end
             Frames(1);
         },
         "Low"},
        {"new widget on top", [&] { Target("New", {}, 100, 100, 3); }, "New"},
        {"same depth, moved before its sibling",
         [&]
         {
             low->SetDepth(2);
             EXPECT_EQ(Hit(), "High"); // a tie goes to the later in the tree
             high->GetTransform().SetSiblingIndex(0);
         },
         "Low"},
        {"moved to the panel below", [&] { high->GetTransform().SetParent(&back->GetTransform()); }, "Low"},
        {"a panel of its own, below", [&] { high->GetObject().AddComponent<Panel>()->SetDepth(-2); }, "Low"},
        {"panel disabled", [&] { panel->SetEnabled(false); }, "Behind"},
        {"panel depth", [&] { back->SetDepth(1); }, "Behind"},
        {"panel sorting order", [&] { back->SetSortingOrder(1); }, "Behind"},
        {"layer order",
         [&]
         {
             Object& layer = EnsureLayer(*rootObject, "Popup", -1);
             back->GetTransform().SetParent(&layer.GetTransform());
             EXPECT_EQ(Hit(), "High");
             layer.GetComponent<LayerParent>()->SetOrder(1);
         },
         "Behind"},
        {"camera depth", [&] { farCamera->SetDepth(1); }, "Far"},
        {"camera disabled", [&] { camera->SetEnabled(false); }, "Far"},
        {"new camera",
         [&]
         {
             UICamera* c = world.CreateObject("Camera3", rootObject)->AddComponent<UICamera>();
             c->SetDepth(5);
             c->GetTransform().SetLocalPosition({1000, 0, 0});
         },
         "Far"},
    };
    for (const Case& c : cases)
    {
        Build();
        ASSERT_EQ(Hit(), "High") << c.name;
        c.change();
        EXPECT_EQ(Hit(), c.expected) << c.name;
    }
}

TEST_F(UiOrderTest, OneRootKeepsTheTreesOfTwo)
{
    // A second tree with its own camera, asked through the same UI root.
    Object* other = world.CreateObject("Other Root");
    world.CreateObject("Camera", other)->AddComponent<UICamera>();
    Object* otherPanel = world.CreateObject("Panel", other);
    otherPanel->AddComponent<Panel>();
    Target("Elsewhere", {}, 100, 100, 0, otherPanel);
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ(NameOf(HitTest(*rootObject, *root, Screen(10, 10))), "High") << round;
        EXPECT_EQ(NameOf(HitTest(*other, *root, Screen(10, 10))), "Elsewhere") << round;
    }
}

namespace
{
// Everything a kept order holds, written out so two orders compare as text.
std::vector<std::string> Contents(const UIOrder& order)
{
    std::vector<std::string> out;
    for (size_t p = 0; p < order.GetPanelCount(); ++p)
    {
        out.push_back("panel " + order.GetPanel(p).GetObject().GetName());
        const auto widgets = order.GetWidgets(p);
        const auto kinds = order.GetWidgetKinds(p);
        EXPECT_EQ(widgets.size(), kinds.size());
        for (size_t i = 0; i < widgets.size() && i < kinds.size(); ++i)
            out.push_back(" widget " + widgets[i]->GetObject().GetName() + " kind " +
                          std::to_string(static_cast<int>(kinds[i])));
        for (const Widget* w : order.GetHitTargets(p))
            out.push_back(" target " + w->GetObject().GetName());
    }
    for (const UICamera* c : order.GetCameras())
        out.push_back("camera " + c->GetObject().GetName());
    for (const Renderer* r : order.GetRenderers())
        out.push_back("renderer " + r->GetObject().GetName());
    return out;
}
} // namespace

// Two trees asked by turns through one UI root, as a frame draws the screen,
// its popups and the character's room: after each change, round by round, the
// order each keeps is the one a fresh walk of its tree builds.
TEST_F(UiOrderTest, TheKeptOrdersOfTwoTreesMatchAFreshWalkAfterEveryChange)
{
    Object* other = world.CreateObject("Other Root");
    world.CreateObject("OtherCamera", other)->AddComponent<UICamera>();
    Panel* otherPanel = world.CreateObject("OtherPanel", other)->AddComponent<Panel>();
    Make<Sprite>("Picture", {}, 50, 50, 1, &otherPanel->GetObject());
    Make<Label>("Caption", {}, 50, 50, 2, &otherPanel->GetObject());
    Make<TextureWidget>("Shot", {}, 50, 50, 3, &otherPanel->GetObject());
    world.CreateObject("Glow", &otherPanel->GetObject())->AddComponent<Renderer>();
    Renderer* spark = world.CreateObject("Spark", &panel->GetObject())->AddComponent<Renderer>();
    Sprite* picture = otherPanel->GetObject().GetChild(0)->GetComponent<Sprite>();

    const std::function<void()> changes[] = {
        [&] { Make<Sprite>("Added", {}, 10, 10, 4); },
        [&] { world.DestroyImmediate(&high->GetObject()); },
        [&] { low->GetTransform().SetParent(&otherPanel->GetTransform()); },
        [&] { picture->GetTransform().SetParent(&back->GetTransform()); },
        [&] { low->SetEnabled(false); },
        [&] { low->SetEnabled(true); },
        [&] { otherPanel->GetObject().SetActive(false); },
        [&] { otherPanel->GetObject().SetActive(true); },
        [&] { otherPanel->SetEnabled(false); },
        [&] { otherPanel->SetEnabled(true); },
        [&] { picture->SetDepth(-5); },
        [&] { back->SetSortingOrder(3); },
        [&] { picture->SetHitTarget(true); },
        [&] { picture->GetTransform().SetSiblingIndex(0); },
        [&] { spark->GetObject().SetActive(false); },
        [&] { spark->GetTransform().SetParent(&other->GetTransform()); },
        [&] { spark->GetObject().SetActive(true); },
        [&] { world.DestroyImmediate(spark); },
        [&] { otherPanel->GetObject().AddComponent<Renderer>(); },
        [&] { farCamera->SetDepth(2); },
        [&] { farCamera->GetTransform().SetParent(&other->GetTransform()); },
        [&] { world.CreateObject("NewPanel", other)->AddComponent<Panel>()->SetDepth(-1); },
        [&] { world.DestroyImmediate(&otherPanel->GetObject()); },
    };
    auto check = [&](size_t round)
    {
        for (Object* tree : {rootObject, other})
        {
            UIOrder fresh;
            fresh.Refresh(*tree);
            EXPECT_EQ(Contents(root->GetOrder(*tree)), Contents(fresh))
                << tree->GetName() << " round " << round;
        }
    };
    check(0);
    for (size_t round = 0; round < std::size(changes); ++round)
    {
        changes[round]();
        check(round + 1);
    }
    // A destroyed tree's lists go to the next tree asked, which is seen whole.
    world.DestroyImmediate(other);
    Object* third = world.CreateObject("Third Root");
    world.CreateObject("ThirdPanel", third)->AddComponent<Panel>();
    UIOrder fresh;
    fresh.Refresh(*third);
    EXPECT_EQ(Contents(root->GetOrder(*third)), Contents(fresh));
    EXPECT_EQ(Contents(fresh).front(), "panel ThirdPanel");
}

TEST_F(UiOrderTest, TheDrawPassFollowsTheTreeBetweenFrames)
{
    Object* textPanel = world.CreateObject("Texts", rootObject);
    textPanel->AddComponent<Panel>()->SetDepth(5);
    // Texts longer than a string holds inline, so reused text storage shows too.
    auto text = [&](const char* name, int depth)
    {
        Label* l = Make<Label>(name, {}, 600, 40, depth, textPanel);
        l->SetText(std::string(name) + " is a caption long enough");
        return l;
    };
    Label* first = text("First", 1);
    Label* second = text("Second", 2);
    DrawList list;
    AnySprite sprites;
    FakeMetrics metrics;
    auto texts = [&]
    {
        list.Clear();
        DrawUI(*rootObject, *root, {}, list, sprites, metrics);
        return list.GetTexts();
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(texts(), (Texts{"First is a caption long enough", "Second is a caption long enough"}));
    first->SetDepth(3);
    EXPECT_EQ(texts(), (Texts{"Second is a caption long enough", "First is a caption long enough"}));
    second->GetObject().SetActive(false);
    text("Third", 0);
    EXPECT_EQ(texts(), (Texts{"Third is a caption long enough", "First is a caption long enough"}));
    // Through a camera: the same tree, seen from its place.
    list.Clear();
    DrawUIThrough(*rootObject, *root, *camera, list, sprites, metrics);
    EXPECT_EQ(list.GetTexts(), (Texts{"Third is a caption long enough", "First is a caption long enough"}));
}

TEST_F(UiTest, AWarmFrameOfPointerEventsAndDrawingAllocatesNothing)
{
    auto place = [](int i) {
        return Vector3{static_cast<float>(i % 6) * 100 - 300, static_cast<float>(i / 6) * 100 - 200, 0};
    };
    constexpr int Count = 30;
    // Every kind of widget the draw pass knows, buttons among them.
    for (int i = 0; i < Count; ++i)
    {
        const Vector3 at = place(i);
        const std::string name = "W" + std::to_string(i);
        switch (i % 5)
        {
        case 0:
            Make<Sprite>(name, at, 60, 60, i)->SetType(Sprite::Type::Sliced);
            break;
        case 1:
            Make<Sprite>(name, at, 60, 60, i)->GetObject().AddComponent<Button>();
            break;
        case 2:
            Make<Label>(name, at, 600, 60, i)->SetText("[FFCC00]Reward[-] for the stage " + name);
            break;
        case 3:
            Make<TextureWidget>(name, at, 60, 60, i)->SetTexturePath("Pic");
            break;
        default:
            Make(name, at, 60, 60, i)->SetHitTarget(true);
            break;
        }
    }
    UIInput input(*rootObject, *root);
    DrawList list;
    AnySprite sprites;
    FakeMetrics metrics;
    // A tap on every widget (a hit or not), and the mouse passing over each.
    auto frame = [&](double time)
    {
        for (int i = 0; i < Count; ++i)
            for (const auto& [kind, pointer] :
                 {std::pair{InputEvent::Kind::PointerMove, 0}, std::pair{InputEvent::Kind::PointerDown, 1},
                  std::pair{InputEvent::Kind::PointerUp, 1}})
            {
                InputEvent e;
                e.kind = kind;
                e.pointer = pointer;
                e.position = Screen(place(i).x, place(i).y);
                input.Process(e, time);
            }
        list.Clear();
        DrawUI(*rootObject, *root, {}, list, sprites, metrics);
    };
    frame(0);
    frame(1);
    ASSERT_NE(input.GetSelected(), nullptr); // the taps land
    ASSERT_GT(list.GetTexts().size(), 0u);
    const size_t before = ZKCountingAllocator::Count();
    frame(2);
    EXPECT_EQ(ZKCountingAllocator::Count() - before, 0u) << "warm frame";
    // A change to the order builds the lists again, into the storage they had.
    panel->GetObject().GetChild(4)->GetComponent<Widget>()->SetDepth(-3);
    const size_t beforeChange = ZKCountingAllocator::Count();
    frame(3);
    EXPECT_EQ(ZKCountingAllocator::Count() - beforeChange, 0u) << "frame after a depth change";
}

TEST_F(UiTest, EveryHandlerOnAnObjectHearsAPress)
{
    // Past the few an object usually has, too.
    for (const int handlers : {1, 8, 9, 20})
    {
        Widget* w = Target("Many" + std::to_string(handlers), {}, 100, 100, handlers);
        for (int i = 1; i < handlers; ++i)
            w->GetObject().AddComponent<EventJournal>(&events);
        UIInput input(*rootObject, *root);
        InputEvent e;
        e.kind = InputEvent::Kind::PointerDown;
        e.position = Screen(0, 0);
        events.clear();
        EXPECT_TRUE(input.Process(e, 0));
        const std::string press = w->GetObject().GetName() + ".press";
        EXPECT_EQ(std::count(events.begin(), events.end(), press), handlers) << handlers;
        input.ClearTouches();
    }
}

namespace
{
// Counts its enables; one given something to wake switches it on as it is
// enabled (once), as a screen that brings up a neighbour when it shows.
class EnableCounter final : public Component
{
public:
    int enables = 0;
    Object* wake = nullptr;
    void OnEnable() override
    {
        ++enables;
        if (Object* o = wake)
        {
            wake = nullptr;
            o->SetActive(true);
        }
    }
};
} // namespace

// A tree switched off and on again, once warm, allocates nothing, and a hook
// that switches on more of the tree on its way still reaches every object once.
TEST(WorldActivation, SwitchingAWarmTreeOffAndOnAllocatesNothingAndReachesEveryObject)
{
    World world;
    Object* root = world.CreateObject("Root");
    std::vector<EnableCounter*> counters;
    const auto branch = [&](const std::string& name, bool active)
    {
        Object* b = world.CreateObject(name);
        b->GetTransform().SetParent(&root->GetTransform(), false);
        b->SetActive(active);
        for (int j = 0; j < 3; ++j)
        {
            Object* leaf = world.CreateObject("Leaf");
            leaf->GetTransform().SetParent(&b->GetTransform(), false);
            counters.push_back(leaf->AddComponent<EnableCounter>());
        }
        return b;
    };
    for (int i = 0; i < 4; ++i)
        branch("Branch" + std::to_string(i), true);
    // The first leaf wakes a hidden branch of its own leaves, in the middle of the walk.
    Object* hidden = branch("Hidden", false);
    counters.front()->wake = hidden;
    root->SetActive(false);
    root->SetActive(true);
    for (size_t i = 0; i < counters.size(); ++i)
        EXPECT_EQ(counters[i]->enables, i < 12 ? 2 : 1) << i;
    const size_t before = ZKCountingAllocator::Count();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(ZKCountingAllocator::Count() - before, 0u);
    EXPECT_TRUE(hidden->IsActiveInHierarchy());
    for (size_t i = 0; i < counters.size(); ++i)
        EXPECT_EQ(counters[i]->enables, i < 12 ? 3 : 2) << i;
}

// The back end keeps a copy of the frame shown each frame: once warm, filling
// a list with long texts and copying it over the kept one allocates nothing,
// and the copy draws what the list draws.
TEST(DrawListCopy, AFrameKeptByCopyEveryFrameAllocatesNothingOnceWarm)
{
    // What frame `f` holds: quads, then long texts, then short ones.
    struct Shape
    {
        int quads, longTexts, shortTexts;
    };
    const struct
    {
        const char* what;
        int warm, measured;
        Shape (*frame)(int f);
    } patterns[] = {
        {"fewer long texts on odd frames: their storage is left over then", 4, 4,
         [](int f) {
             return Shape{1, f % 2 ? 3 : 6, 0};
         }},
        {"the last place cycles through a long text, no command and a short text", 6, 300,
         [](int f) {
             return Shape{1, f % 3 == 0 ? 1 : 0, f % 3 == 2 ? 1 : 0};
         }},
        {"a short frame between frames of long texts keeps their storage", 4, 100,
         [](int f) {
             return Shape{2, f % 2 ? 0 : 6, 0};
         }},
    };
    DrawList list, shown;
    std::string text;
    text.reserve(64);
    const auto copyFrame = [&](Shape shape)
    {
        list.Clear();
        list.SetClearColor({1, 2, 3, 255});
        for (int i = 0; i < shape.quads; ++i)
            list.Quad({0, 0, 10.0f + 10.0f * static_cast<float>(i), 10}, {255, 0, 0, 255});
        for (int i = 0; i < shape.longTexts + shape.shortTexts; ++i)
        {
            text.assign(i < shape.longTexts ? "a text far longer than a short string holds " : "short");
            text.push_back(static_cast<char>('0' + i));
            list.Text(text, {0, 0, 100, 20}, 20, {255, 255, 255, 255});
        }
        shown = list;
    };
    for (const auto& p : patterns)
    {
        SCOPED_TRACE(p.what);
        for (int f = 0; f < p.warm; ++f)
            copyFrame(p.frame(f));
        const size_t before = ZKCountingAllocator::Count();
        for (int f = p.warm; f < p.warm + p.measured; ++f)
        {
            copyFrame(p.frame(f));
            ASSERT_TRUE(shown.DrawsTheSameAs(list)) << "frame " << f;
            ASSERT_EQ(shown.GetClearColor(), list.GetClearColor());
        }
        EXPECT_EQ(ZKCountingAllocator::Count() - before, 0u);
    }
}
