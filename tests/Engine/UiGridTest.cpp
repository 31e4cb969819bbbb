/*
 * Lays out children with Grid and Table and compares their local positions with values worked out
 * by hand. Tests set the layout options, call Reposition for an immediate layout or
 * RepositionLater for one at the next update, and then read the positions back, mostly through
 * Places. Y grows upwards, so later rows have lower y values unless the table runs up.
 */
#include "UiTestSupport.h"

#include "engine/Transform.h"
#include "engine/ui/Grid.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace
{
// Each child's name and local position, in name order.
std::vector<std::pair<std::string, Vector3>> Places(const Object& parent)
{
    // The false keeps inactive children in the list, so a test can also see that a hidden child
    // was left alone. The result is in name order whatever sorting the layout itself used.
    std::vector<std::pair<std::string, Vector3>> out;
    for (Object* c : OrderedChildren(parent, false, ChildSorting::Alphabetic))
        out.emplace_back(c->GetName(), c->GetTransform().GetLocalPosition());
    return out;
}
} // namespace

// Four cells made out of name order, with a hidden fifth between them.
class GridTest : public UiTest
{
protected:
    // Every child starts at (7, 7, 3): a child that was skipped still shows 7, 7, and the z of 3
    // must survive a layout. Cells of 100 x 50 are larger than the 40 x 20 widgets, so steps taken
    // from the widget size would show up.
    GridTest()
    {
        holder = world.CreateObject("Grid", &panel->GetObject());
        for (const char* name : {"c", "a", "aa", "d", "b"})
            Make(name, {7, 7, 3}, 40, 20, 0, holder);
        holder->GetTransform().Find("aa")->GetObject().SetActive(false);
        grid = holder->AddComponent<Grid>();
        grid->SetCellSize(100, 50);
        grid->SetSorting(ChildSorting::Alphabetic);
    }
    Object* holder = nullptr;
    Grid* grid = nullptr;
};

// The pivot moves the whole block. Two by two cells span 100 x 50 from first to last place, so
// Center shifts them by -50 and +25; four in one line span 300, so BottomRight puts the first at
// -300. From right to left, a short last row still starts at the right end, which is why "d" is at
// 200 in the last case.
TEST_F(GridTest, CellsFollowNameOrderArrangementAndPivot)
{
    using P = std::vector<std::pair<std::string, Vector3>>;
    const Vector3 hidden{7, 7, 3};
    struct Case
    {
        Grid::Arrangement arrangement;
        int perLine;
        Pivot pivot;
        P expected;
        bool rightToLeft = false;
    };
    const Case cases[] = {
        {Grid::Arrangement::Horizontal,
         2,
         Pivot::TopLeft,
         {{"a", {0, 0, 3}}, {"aa", hidden}, {"b", {100, 0, 3}}, {"c", {0, -50, 3}}, {"d", {100, -50, 3}}}},
        {Grid::Arrangement::Vertical,
         2,
         Pivot::TopLeft,
         {{"a", {0, 0, 3}}, {"aa", hidden}, {"b", {0, -50, 3}}, {"c", {100, 0, 3}}, {"d", {100, -50, 3}}}},
        {Grid::Arrangement::Horizontal,
         2,
         Pivot::Center, // the block of cells centred on the grid
         {{"a", {-50, 25, 3}},
          {"aa", hidden},
          {"b", {50, 25, 3}},
          {"c", {-50, -25, 3}},
          {"d", {50, -25, 3}}}},
        {Grid::Arrangement::Horizontal,
         0, // one line
         Pivot::BottomRight,
         {{"a", {-300, 0, 3}}, {"aa", hidden}, {"b", {-200, 0, 3}}, {"c", {-100, 0, 3}}, {"d", {0, 0, 3}}}},
        {Grid::Arrangement::Vertical,
         3,
         Pivot::TopRight, // the first column at the right edge, a short one inwards
         {{"a", {0, 0, 3}}, {"aa", hidden}, {"b", {0, -50, 3}}, {"c", {0, -100, 3}}, {"d", {-100, 0, 3}}},
         true},
        {Grid::Arrangement::Horizontal,
         3,
         Pivot::TopLeft, // each row from its right end
         {{"a", {200, 0, 3}}, {"aa", hidden}, {"b", {100, 0, 3}}, {"c", {0, 0, 3}}, {"d", {200, -50, 3}}},
         true},
    };
    for (const Case& c : cases)
    {
        // All four options are set in each round because the grid is reused and would otherwise
        // keep those of the case before.
        grid->SetArrangement(c.arrangement);
        grid->SetMaxPerLine(c.perLine);
        grid->SetPivot(c.pivot);
        grid->SetRightToLeft(c.rightToLeft);
        grid->Reposition();
        EXPECT_EQ(Places(*holder), c.expected) << static_cast<int>(c.arrangement) << " " << c.perLine;
    }
}

TEST_F(GridTest, HiddenChildrenTakeACellOnlyWhenAskedAndOrderCanBeTheTrees)
{
    grid->SetMaxPerLine(0);
    // Now "aa" counts as the second name and takes the cell at x 100.
    grid->SetHideInactive(false);
    grid->Reposition();
    EXPECT_EQ(holder->GetTransform().Find("aa")->GetLocalPosition(), (Vector3{100, 0, 3}));
    // Without sorting the children keep the order they were created in: c, a, d, b, with the
    // hidden "aa" skipped again.
    grid->SetSorting(ChildSorting::None);
    grid->SetHideInactive(true);
    Frames(1); // the first layout, at start
    int told = 0;
    // Set only after the first frame, so the layout done at start is not counted.
    grid->SetOnReposition([&] { ++told; });
    grid->RepositionLater(); // one layout at the next update, however many asks
    grid->RepositionLater();
    EXPECT_EQ(told, 0);
    Frames(1);
    EXPECT_EQ(told, 1);
    // A frame with no new request must not lay out again, so the count stays at 1.
    Frames(1);
    EXPECT_EQ(told, 1);
    std::vector<std::string> order;
    for (Object* o : grid->GetChildList())
        order.push_back(o->GetName() + "@" + std::to_string(int(o->GetTransform().GetLocalPosition().x)));
    EXPECT_EQ(order, (std::vector<std::string>{"c@0", "a@100", "d@200", "b@300"}));
}

// Positions are the centres of the widgets. With 5 of padding on each side the columns are 50 and
// 70 wide and the rows 30 and 40 high, so "b" has x = 50 + 5 + 30 = 85 and "c" has y = -(30 + 5 +
// 15) = -50. Two columns put "c" alone in the second row.
TEST_F(UiTest, TableColumnsAndRowsTakeTheirWidestAndTallest)
{
    Object* holder = world.CreateObject("Table", &panel->GetObject());
    // Names give the order; sizes differ per child.
    Make("c", {}, 30, 30, 0, holder);
    Make("a", {}, 40, 20, 0, holder);
    Make("b", {}, 60, 10, 0, holder);
    auto* table = holder->AddComponent<Table>();
    table->SetSorting(ChildSorting::Alphabetic);
    table->SetColumns(2);
    table->SetPadding({5, 5});
    using P = std::vector<std::pair<std::string, Vector3>>;
    struct Case
    {
        Table::Direction direction;
        // Places a widget inside a cell larger than itself: "b" is 10 high in a row of 20, so its
        // y is -10 at the top and -15 in the centre.
        Pivot cellAlignment;
        // Moves the whole 120 x 70 block: Center adds (-60, 35) to the TopLeft places, which takes
        // "a" from (25, -15) to (-35, 20).
        Pivot pivot;
        P expected;
    };
    // Column widths 40 and 60, row heights 20 and 30, 5 of padding on every side.
    const Case cases[] = {
        {Table::Direction::Down,
         Pivot::TopLeft,
         Pivot::TopLeft,
         {{"a", {25, -15, 0}}, {"b", {85, -10, 0}}, {"c", {20, -50, 0}}}},
        {Table::Direction::Down,
         Pivot::Center,
         Pivot::TopLeft,
         {{"a", {25, -15, 0}}, {"b", {85, -15, 0}}, {"c", {25, -50, 0}}}},
        {Table::Direction::Up,
         Pivot::BottomLeft,
         Pivot::TopLeft, // the block of 120 x 70 hangs below the origin
         {{"a", {25, -55, 0}}, {"b", {85, -60, 0}}, {"c", {20, -20, 0}}}},
        {Table::Direction::Down,
         Pivot::TopLeft,
         Pivot::Center,
         {{"a", {-35, 20, 0}}, {"b", {25, 25, 0}}, {"c", {-40, -15, 0}}}},
    };
    for (const Case& c : cases)
    {
        table->SetDirection(c.direction);
        table->SetCellAlignment(c.cellAlignment);
        table->SetPivot(c.pivot);
        table->Reposition();
        EXPECT_EQ(Places(*holder), c.expected) << static_cast<int>(c.direction);
    }
}
