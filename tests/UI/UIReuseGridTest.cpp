/*
 * Checks a scrolling grid that shows a long list through a small pool of reused cells. InitData
 * builds the pool, AddItem only extends the data, UpdateAllCellData fills the cells, and from then
 * on each scroll and frame moves cells that left the view to the rows that came in. Every entry's
 * value is 1000 plus its index, so a cell's position can be compared with what it shows. A fill
 * counter shared by the cells shows how much work a scroll caused.
 */
#include "UIReuseGrid.h"
#include "ZKUITestSupport.h"

#include "ZKLogCapture.h"

#include "engine/Transform.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace
{
struct Entry final : UIReuseCellData
{
    explicit Entry(int v) : value(v) {}
    int value;
};

// Shows its item's value, and counts how often it was filled.
class EntryCell final : public UIReuseScrollViewCell
{
public:
    // The cast relies on the tests adding nothing but Entry items. fills must already be set,
    // which the factory in Init does before the grid gets the cell.
    void UpdateData(UIReuseCellData& data) override
    {
        shown = static_cast<Entry&>(data).value;
        index = data.DataIndex;
        ++(*fills);
    }
    int shown = -1;
    int index = -1;
    int* fills = nullptr;
};

// A component that is no UIReuseScrollViewCell, for an object the grid has to refuse as a cell.
class NoCell final : public engine::Component
{
};
} // namespace

// A 200 x 200 clip at the origin, rows 50 high and 80 wide from its top-left
// corner: four rows show, so the grid keeps five.
class UIReuseGridTest : public ZKUITest
{
protected:
    UIReuseGridTest()
    {
        view = ClippedScrollView({200, 200}, engine::ui::ScrollView::Movement::Vertical);
        engine::Object* o = world.CreateObject("Grid", &panel->GetObject());
        // The clip is centred on the origin, so half its size to the left and up is its top-left
        // corner.
        o->GetTransform().SetLocalPosition({-100, 100, 0});
        grid = o->AddComponent<UIReuseGrid>();
        grid->m_cellWidth = 80;
        grid->m_cellHeight = 50;
    }
    // Call it once per test: values start at 1000 on each call and would no longer match the
    // indices. The grid gets raw pointers, and the unique_ptrs keep the entries in place while the
    // vector grows.
    void Items(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            entries.push_back(std::make_unique<Entry>(1000 + i));
            grid->AddItem(entries.back().get(), false);
        }
    }
    // The factory makes a cell without a parent; the grid places it under itself. The cells all
    // count into the same fills.
    bool Init()
    {
        return grid->InitData(
            [this]
            {
                engine::Object* o = world.CreateObject("Cell");
                o->AddComponent<EntryCell>()->fills = &fills;
                return o;
            });
    }
    // Null for a slot outside the pool.
    EntryCell* Cell(int slot) const
    {
        engine::Object* o = grid->GetCell(slot);
        return o ? o->GetComponent<EntryCell>() : nullptr;
    }
    float Pitch(bool vertical) const
    {
        return static_cast<float>(vertical ? grid->m_cellHeight : grid->m_cellWidth);
    }
    // Every row or column the clip shows has exactly one active cell on it, and
    // that cell shows the entry of its place.
    void ExpectShowsTheRightEntries(bool vertical = true)
    {
        // Scrolling down moves the panel up and scrolling right moves it left, hence the sign
        // change for x. In both directions scrolled grows towards the end of the list.
        const engine::Vector3 p = panel->GetTransform().GetLocalPosition();
        const float scrolled = vertical ? p.y : -p.x;
        const float extent = vertical ? panel->GetClipSize().y : panel->GetClipSize().x;
        const int columns = std::max(grid->m_Column, 1);
        std::map<std::pair<long, long>, int> onPlace;
        for (int s = 0; s < grid->GetCellCount(); ++s)
        {
            EntryCell* c = Cell(s);
            ASSERT_NE(c, nullptr);
            // Spare cells beyond the data are inactive and may hold old contents, so they are left
            // out.
            if (!c->GetObject().IsActiveSelf())
                continue;
            const engine::Vector3 at = c->GetTransform().GetLocalPosition();
            // Turns a cell's position back into its place in the list. With two columns, a cell at
            // (80, -150) is at row 3, column 1, so it must show entry 3 * 2 + 1 = 7, with the
            // value 1007. Rounding absorbs small float errors.
            const long row = std::lround((vertical ? -at.y : at.x) / Pitch(vertical));
            const long column = vertical ? std::lround(at.x / Pitch(false)) : 0;
            onPlace[{row, column}] += 1;
            const long index = row * columns + column;
            ASSERT_LT(index, static_cast<long>(entries.size()));
            EXPECT_EQ(c->shown, 1000 + index)
                << "cell " << s << " at row " << row << ", scrolled " << scrolled;
            EXPECT_EQ(c->index, index);
        }
        // Rounded up, so a part-filled last row counts: 41 entries in two columns make 21 rows.
        const long rows = (static_cast<long>(entries.size()) + columns - 1) / columns;
        // Pulled past the top, scrolled is negative and the first row stays 0. Scrolled by 120 in
        // a 200 high clip, the rows run from floor(2.4) = 2 to ceil(6.4) - 1 = 6, counting the
        // ones cut at either edge.
        const long firstShown = static_cast<long>(std::floor(std::max(scrolled, 0.0f) / Pitch(vertical)));
        const long lastShown =
            std::min(rows, static_cast<long>(std::ceil((scrolled + extent) / Pitch(vertical)))) - 1;
        // A place without a cell reads as 0 from the map and fails just as a doubled one does. The
        // second condition ends a part-filled last row early.
        for (long r = firstShown; r <= lastShown; ++r)
            for (long j = 0; j < columns && r * columns + j < static_cast<long>(entries.size()); ++j)
                EXPECT_EQ(onPlace[std::make_pair(r, j)], 1)
                    << "row " << r << " column " << j << ", scrolled " << scrolled;
    }
    // A positive distance goes towards the end in both directions. The frame is needed because the
    // grid follows the view when it is updated.
    void ScrollBy(float along, bool vertical = true)
    {
        view->MoveRelative(vertical ? engine::Vector3{0, along, 0} : engine::Vector3{-along, 0, 0});
        Frames(1);
    }
    std::vector<std::unique_ptr<Entry>> entries;
    engine::ui::ScrollView* view = nullptr;
    UIReuseGrid* grid = nullptr;
    int fills = 0;
};

TEST_F(UIReuseGridTest, TenThousandEntriesEndToEndFromVisibleRowsPlusOneCells)
{
    ASSERT_TRUE(Init());
    Items(10000);
    grid->UpdateAllCellData();
    Frames(1);
    EXPECT_EQ(grid->GetCellCount(), 5);
    EXPECT_EQ(grid->GetObject().GetTransform().GetChildCount(), 5u);
    ExpectShowsTheRightEntries();

    // Down in steps below a row (each wraps at most one cell), with a far jump
    // now and then; then back up the same way.
    const float end = 10000 * 50 - 200;
    int step = 0;
    while (panel->GetTransform().GetLocalPosition().y < end)
    {
        const float y = panel->GetTransform().GetLocalPosition().y;
        // The minimum makes the last step land exactly on the end, so the loop finishes and the
        // view never passes the last row.
        ScrollBy(std::min(++step % 500 == 0 ? 7919.0f : 47.0f, end - y));
        ExpectShowsTheRightEntries();
        // One wrong cell would fail again at thousands of later steps, so the first failure ends
        // the test.
        if (HasFailure())
            return;
    }
    EXPECT_EQ(Cell(0)->GetObject().GetTransform().GetParent(), &grid->GetObject().GetTransform());
    std::set<int> atEnd;
    for (int s = 0; s < 5; ++s)
        atEnd.insert(Cell(s)->shown);
    // At 499800 the rows 9996 to 9999 are in view. The fifth cell has no row 10000 to go to and
    // stays on 9995.
    EXPECT_EQ(atEnd, (std::set<int>{10995, 10996, 10997, 10998, 10999})) << "the pool holds the last five";
    while (panel->GetTransform().GetLocalPosition().y > 0)
    {
        const float y = panel->GetTransform().GetLocalPosition().y;
        ScrollBy(-std::min(++step % 500 == 0 ? 6007.0f : 31.0f, y));
        ExpectShowsTheRightEntries();
        if (HasFailure())
            return;
    }
    EXPECT_EQ(grid->GetCellCount(), 5);
    EXPECT_EQ(grid->GetObject().GetTransform().GetChildCount(), 5u);
}

TEST_F(UIReuseGridTest, AScrollOfOneRowRefillsOnlyTheCellThatWrapped)
{
    ASSERT_TRUE(Init());
    Items(40);
    grid->UpdateAllCellData();
    Frames(1);
    EXPECT_EQ(fills, 5) << "the refresh fills every cell once";
    fills = 0;
    ScrollBy(30);
    EXPECT_EQ(fills, 0) << "still the same rows";
    // Now scrolled by 60: row 0 has left, and its cell moves to row 5.
    ScrollBy(30);
    EXPECT_EQ(fills, 1);
    // Back at 10, row 0 is needed again and the same cell returns to it.
    ScrollBy(-50);
    EXPECT_EQ(fills, 2);
    // At 410 the pool covers rows 8 to 12, none of which it held before, so five fills join the
    // two.
    ScrollBy(400);
    EXPECT_EQ(fills, 7) << "a far jump refills all";
    ExpectShowsTheRightEntries();
}

TEST_F(UIReuseGridTest, TheListChangesWithoutRefreshLeaveTheCellsAlone)
{
    ASSERT_TRUE(Init());
    Items(3);
    Frames(1);
    EXPECT_EQ(fills, 0) << "nothing shows before the first refresh";
    for (int s = 0; s < grid->GetCellCount(); ++s)
        EXPECT_FALSE(Cell(s)->GetObject().IsActiveSelf());
    grid->UpdateAllCellData();
    ExpectShowsTheRightEntries();
    EXPECT_EQ(fills, 3) << "spare cells are left alone";
    EXPECT_FALSE(Cell(3)->GetObject().IsActiveSelf());

    // The second argument false skips the refresh: the data changes at once, the cells do not.
    grid->RemoveItem(entries[0].get(), false);
    EXPECT_EQ(grid->MaxCellData(), 2);
    EXPECT_EQ(Cell(0)->shown, 1000) << "nothing moves until a refresh";
    EXPECT_EQ(grid->GetCellData(0), entries[1].get());
    // Two items remain, so index 2 is just past the end. The pool has five cells, so slot 5 below
    // is too.
    EXPECT_EQ(grid->GetCellData(2), nullptr);
    EXPECT_EQ(grid->GetCell(5), nullptr);

    const engine::Rect bounds = view->GetBounds();
    // Unlike RemoveItem, clearing hides the cells even without a refresh, since none of them has
    // an entry left to show.
    grid->ClearItem(false, false);
    EXPECT_EQ(grid->MaxCellData(), 0);
    for (int s = 0; s < grid->GetCellCount(); ++s)
        EXPECT_FALSE(Cell(s)->GetObject().IsActiveSelf());
    EXPECT_EQ(view->GetBounds(), bounds) << "the content keeps its size without a refresh";
}

// The view grows after set-up: the pool grows with it rather than the
// refresh reaching past its end.
TEST_F(UIReuseGridTest, AViewThatGrowsGetsMoreCells)
{
    ASSERT_TRUE(Init());
    Items(100);
    grid->UpdateAllCellData();
    ScrollBy(120);
    panel->SetClipSize({200, 420});
    grid->UpdateAllCellData();
    // 420 / 50 is 8.4, so nine rows plus the spare one.
    EXPECT_EQ(grid->GetVisibleRows(), 10);
    EXPECT_EQ(grid->GetCellCount(), 10);
    ExpectShowsTheRightEntries();
    for (int i = 0; i < 60; ++i)
        ScrollBy(45);
    ExpectShowsTheRightEntries();
}

TEST_F(UIReuseGridTest, AGridOfColumnsFillsRowByRow)
{
    grid->m_Column = 2;
    ASSERT_TRUE(Init());
    EXPECT_EQ(grid->GetCellCount(), 10);
    // Slots run row by row: slot 3 is 1 * 2 + 1, row 1 and column 1.
    EXPECT_EQ(grid->GetCell(3)->GetName(), "Cell: 1x1");
    // An odd count leaves one entry alone in row 20, the last.
    Items(41);
    grid->UpdateAllCellData();
    ExpectShowsTheRightEntries();
    for (int i = 0; i < 40; ++i)
    {
        ScrollBy(i % 10 == 9 ? 260.0f : 33.0f);
        // MoveRelative does not stop at the end of the content, so the test stops once the view
        // has passed the last row.
        if (panel->GetTransform().GetLocalPosition().y > 21 * 50 - 200)
            break;
        ExpectShowsTheRightEntries();
    }
}

TEST_F(UIReuseGridTest, AHorizontalListKeepsItsFirstVisibleIndex)
{
    // The direction is set before InitData, which then sizes and names the cells for a single row:
    // 200 / 50 + 1 of them, named by one number.
    view->SetMovement(engine::ui::ScrollView::Movement::Horizontal);
    grid->m_cellWidth = 50;
    ASSERT_TRUE(Init());
    Items(30);
    grid->UpdateAllCellData();
    EXPECT_EQ(grid->GetCell(1)->GetName(), "Cell: 1");
    ExpectShowsTheRightEntries(false);
    for (int i = 0; i < 30; ++i)
    {
        ScrollBy(i % 7 == 6 ? 180.0f : 40.0f, false);
        if (-panel->GetTransform().GetLocalPosition().x > 30 * 50 - 200)
            break;
        ExpectShowsTheRightEntries(false);
    }
}

// A refused grid must stay empty and harmless: no cells, no child objects and one line in the log,
// while it still accepts items, scrolling and frames.
TEST_F(UIReuseGridTest, AGridThatCannotBeBuiltIsRefused)
{
    struct Case
    {
        const char* what;
        int width, height;
        engine::ui::ScrollView::Movement movement;
        bool cellComponent;
    } cases[] = {
        {"a vertical cell height of 0", 80, 0, engine::ui::ScrollView::Movement::Vertical, true},
        {"a horizontal cell width of 0", 0, 50, engine::ui::ScrollView::Movement::Horizontal, true},
        {"a cell without its component", 80, 50, engine::ui::ScrollView::Movement::Vertical, false},
    };
    for (const Case& c : cases)
    {
        engine::Object* o = world.CreateObject("Refused", &panel->GetObject());
        auto* g = o->AddComponent<UIReuseGrid>();
        g->m_cellWidth = c.width;
        g->m_cellHeight = c.height;
        // The direction decides which size matters: the height for a vertical grid, the width for
        // a horizontal one.
        view->SetMovement(c.movement);
        ZKLogCapture log;
        const bool made = g->InitData(
            [&]
            {
                engine::Object* cell = world.CreateObject("Cell");
                if (c.cellComponent)
                    cell->AddComponent<EntryCell>()->fills = &fills;
                else
                    cell->AddComponent<NoCell>();
                return cell;
            });
        EXPECT_FALSE(made) << c.what;
        EXPECT_FALSE(g->IsInit()) << c.what;
        EXPECT_EQ(g->GetCellCount(), 0) << c.what;
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
        Entry e(1);
        // Asks for a refresh on purpose: the item is stored, but no cell may be built or filled
        // for it.
        g->AddItem(&e, true);
        ScrollBy(20);
        EXPECT_EQ(g->MaxCellData(), 1) << c.what;
        EXPECT_EQ(o->GetTransform().GetChildCount(), 0u) << c.what;
        // The cases share one view and panel, so the scroll and direction are put back before the
        // next one.
        view->SetMovement(engine::ui::ScrollView::Movement::Vertical);
        panel->GetTransform().SetLocalPosition({});
        panel->SetClipOffset({});
    }
    EXPECT_EQ(fills, 0);
}

// Pulled past the top and flung as far the other way in one frame: the view
// moved ten rows although its distance from the top is the same.
TEST_F(UIReuseGridTest, AFlingAcrossTheTopRefillsEveryCell)
{
    ASSERT_TRUE(Init());
    Items(40);
    grid->UpdateAllCellData();
    // The first row is now -5, so the check demands no row, but an active cell must still show the
    // entry of its place.
    ScrollBy(-250);
    ExpectShowsTheRightEntries();
    // From -250 to 250: the first row goes from -5 to 5, and rows 5 to 8 must show.
    ScrollBy(500);
    ExpectShowsTheRightEntries();
}
