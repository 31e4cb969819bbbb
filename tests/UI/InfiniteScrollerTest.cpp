#include "InfiniteScroller.h"
#include "ZKUITestSupport.h"

#include "ZKLogCapture.h"

#include "engine/Transform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Sprite.h"

#include <cmath>
#include <map>

namespace
{
// What the fill callback last wrote into an item.
class ShownEntry final : public engine::Component
{
public:
    int shown = -1;
};
} // namespace

// A vertical list under a 200 x 200 clip, 50-unit rows from the top: four
// rows show, so the pool holds six items.
class InfiniteScrollerTest : public ZKUITest
{
protected:
    InfiniteScrollerTest()
    {
        view = ClippedScrollView({200, 200}, engine::ui::ScrollView::Movement::Vertical);
        engine::Object* o = world.CreateObject("List", &panel->GetObject());
        o->GetTransform().SetLocalPosition({0, 75, 0});
        scroller = o->AddComponent<InfiniteScroller>();
        scroller->ScrollView = view;
        scroller->ItemSize = {100, 50};
        scroller->Instantiator = [this]
        {
            engine::Object* item = world.CreateObject("Item");
            item->AddComponent<engine::ui::Widget>()->SetDimensions(100, 50);
            item->AddComponent<ShownEntry>();
            return item->AddComponent<ScrollerItem>();
        };
    }
    void Begin(int total)
    {
        scroller->Initialize(
            [this](ScrollerItem& item)
            {
                item.GetObject().GetComponent<ShownEntry>()->shown = item.Index;
                ++fills;
            });
        scroller->SetTotalSize(total);
    }
    float Scrolled() const
    {
        return panel->GetTransform().GetLocalPosition().y - scroller->GetStartPosition();
    }
    void ScrollBy(float d)
    {
        view->MoveRelative({0, d, 0});
        Frames(1);
    }
    // Each row the clip shows has one active item on it that shows its entry.
    void ExpectShowsTheRightEntries()
    {
        std::map<long, int> onRow;
        for (const auto& handle : scroller->GetItems())
        {
            ASSERT_TRUE(handle);
            const ScrollerItem& item = *handle;
            if (!item.GetObject().IsActiveSelf())
                continue;
            const long row = std::lround(-item.GetTransform().GetLocalPosition().y / 50);
            EXPECT_EQ(item.Index, row);
            EXPECT_EQ(item.GetObject().GetComponent<ShownEntry>()->shown, item.Index);
            EXPECT_LT(item.Index, scroller->GetTotalCount());
            onRow[row] += 1;
        }
        const float s = Scrolled();
        const long first = static_cast<long>(std::floor(std::max(s, 0.0f) / 50));
        const long last =
            std::min<long>(scroller->GetTotalCount(), static_cast<long>(std::ceil((s + 200) / 50))) - 1;
        for (long r = first; r <= last; ++r)
            EXPECT_EQ(onRow[r], 1) << "row " << r << " scrolled " << s;
    }
    engine::ui::ScrollView* view = nullptr;
    InfiniteScroller* scroller = nullptr;
    int fills = 0;
};

TEST_F(InfiniteScrollerTest, AThousandEntriesEndToEndFromSixItems)
{
    Begin(1000);
    ASSERT_EQ(scroller->GetItems().size(), 6u);
    ExpectShowsTheRightEntries();
    const float end = 1000 * 50 - 200;
    int step = 0;
    while (Scrolled() < end)
    {
        // Now and then several rows in one frame: a row moves per threshold crossed.
        ScrollBy(std::min(++step % 50 == 0 ? 333.0f : 41.0f, end - Scrolled()));
        ExpectShowsTheRightEntries();
        if (HasFailure())
            return;
    }
    EXPECT_EQ(scroller->GetShiftedRows(), 994) << "forward recycling stops at the last entries";
    while (Scrolled() > 0)
    {
        ScrollBy(-std::min(++step % 50 == 0 ? 271.0f : 29.0f, Scrolled()));
        ExpectShowsTheRightEntries();
        if (HasFailure())
            return;
    }
    EXPECT_EQ(scroller->GetShiftedRows(), 0);
    EXPECT_EQ(scroller->GetItems().size(), 6u);
}

TEST_F(InfiniteScrollerTest, AShortListNeverMovesARowAndHidesItsSpareItems)
{
    Begin(4);
    ExpectShowsTheRightEntries();
    EXPECT_EQ(fills, 4) << "hidden items are never filled";
    int active = 0;
    for (const auto& item : scroller->GetItems())
        active += item->GetObject().IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 4);
    ScrollBy(120);
    EXPECT_EQ(scroller->GetShiftedRows(), 0);
}

TEST_F(InfiniteScrollerTest, FocusCentresAnEntryWithinTheEnds)
{
    Begin(100);
    engine::ui::SpringPanel* spring = panel->GetObject().AddComponent<engine::ui::SpringPanel>();
    spring->SetEnabled(false);
    scroller->FocusOnChild(50, true);
    EXPECT_TRUE(std::isnan(Scrolled()) == false);
    EXPECT_EQ(Scrolled(), 0) << "nothing without a spring";

    scroller->Springer = spring;
    struct Case
    {
        int index;
        float scrolled;
    } cases[] = {{50, 50 * 50 + 25 - 100}, {0, 0}, {-7, 0}, {1, 0}, {99, 100 * 50 - 200},
                 {500, 100 * 50 - 200}};
    for (const Case& c : cases)
    {
        scroller->FocusOnChild(c.index, true);
        EXPECT_FLOAT_EQ(Scrolled(), c.scrolled) << c.index;
        EXPECT_FLOAT_EQ(-panel->GetClipOffset().y, panel->GetTransform().GetLocalPosition().y)
            << "the clip stays put";
        ExpectShowsTheRightEntries();
    }
    scroller->FocusOnChild(20, false);
    EXPECT_TRUE(spring->IsEnabled());
    EXPECT_FLOAT_EQ(spring->GetTarget().y - scroller->GetStartPosition(), 20 * 50 + 25 - 100);
}

TEST_F(InfiniteScrollerTest, FocusWithoutEntriesOrOnAShortListStaysAtTheStart)
{
    engine::ui::SpringPanel* spring = panel->GetObject().AddComponent<engine::ui::SpringPanel>();
    spring->SetEnabled(false);
    scroller->Springer = spring;
    Begin(0);
    scroller->FocusOnChild(3, false);
    EXPECT_FALSE(spring->IsEnabled()) << "no entries: nothing to focus";
    scroller->SetTotalSize(3);
    scroller->FocusOnChild(2, true);
    EXPECT_FLOAT_EQ(Scrolled(), 0) << "a list shorter than the view does not scroll";
}

TEST_F(InfiniteScrollerTest, RowsOfSeveralItemsAreCentred)
{
    scroller->groupSize = 3;
    Begin(10);
    const auto& items = scroller->GetItems();
    ASSERT_EQ(items.size(), 18u);
    EXPECT_FLOAT_EQ(items[0]->GetTransform().GetLocalPosition().x, -100);
    EXPECT_FLOAT_EQ(items[1]->GetTransform().GetLocalPosition().x, 0);
    EXPECT_FLOAT_EQ(items[5]->GetTransform().GetLocalPosition().x, 100);
    EXPECT_FLOAT_EQ(items[5]->GetTransform().GetLocalPosition().y, -50);
    EXPECT_FALSE(items[10]->GetObject().IsActiveSelf());
    ZKLogCapture log;
    scroller->SetGroupSize(0);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(scroller->groupSize, 3);
}

TEST_F(InfiniteScrollerTest, AScrollerWithoutAUsableViewRemovesItself)
{
    Frames(1);
    ASSERT_NE(scroller->GetObject().GetComponent<InfiniteScroller>(), nullptr)
        << "the list's own view is vertical";
    for (const auto movement :
         {engine::ui::ScrollView::Movement::Unrestricted, engine::ui::ScrollView::Movement::Custom})
    {
        view->SetMovement(movement);
        engine::Object* o = world.CreateObject("Free", &panel->GetObject());
        o->AddComponent<InfiniteScroller>()->ScrollView = view;
        ZKLogCapture log;
        Frames(1);
        EXPECT_EQ(o->GetComponent<InfiniteScroller>(), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    engine::Object* lone = world.CreateObject("Lone");
    lone->AddComponent<InfiniteScroller>();
    ZKLogCapture log;
    Frames(1);
    EXPECT_EQ(lone->GetComponent<InfiniteScroller>(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(InfiniteScrollbarTest, TheThumbSpansTheVisiblePart)
{
    engine::World world;
    world.MakeCurrent();
    engine::Object* o = world.CreateObject("Bar");
    auto* bar = o->AddComponent<InfiniteScrollbar>();
    bar->Draw(true, 0, -300, -150, 100);
    EXPECT_EQ(bar->drawRegion, (std::array<float, 4>{0, 0, 1, 1})) << "no foreground: nothing drawn";
    bar->Foreground = world.CreateObject("Thumb", o)->AddComponent<engine::ui::Sprite>();
    struct Case
    {
        bool vertical;
        float start, end, current, viewport;
        std::array<float, 4> region;
    } cases[] = {
        {true, 0, 0, 5, 100, {0, 0, 1, 1}},
        {true, 0, 300, 0, 100, {0, 0.75f, 1, 1}},
        {true, 0, 300, 300, 100, {0, 0, 1, 0.25f}},
        {true, 0, 300, 150, 100, {0, 0.375f, 1, 0.625f}},
        {true, 0, 300, 900, 100, {0, 0, 1, 0.25f}},
        {false, 0, -300, 0, 100, {0, 0, 0.25f, 1}},
        {false, 0, -300, -300, 100, {0.75f, 0, 1, 1}},
    };
    for (const Case& c : cases)
    {
        bar->Draw(c.vertical, c.start, c.end, c.current, c.viewport);
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(bar->drawRegion[static_cast<size_t>(k)], c.region[static_cast<size_t>(k)])
                << c.start << ".." << c.end << " at " << c.current << " [" << k << "]";
        // The thumb is drawn where the numbers say.
        const engine::ui::Sprite::Region drawn = bar->Foreground->GetDrawRegion();
        EXPECT_FLOAT_EQ(drawn.left, c.region[0]);
        EXPECT_FLOAT_EQ(drawn.bottom, c.region[1]);
        EXPECT_FLOAT_EQ(drawn.right, c.region[2]);
        EXPECT_FLOAT_EQ(drawn.top, c.region[3]);
    }
}
