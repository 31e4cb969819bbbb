// The board coordinate mapper: one unit per UI unit, row 0 at the top, the
// grid centred on its node; the top PvP player's board turned by 180 degrees.

#include "ZKBoardCoordinateMapper.h"
#include "ZKUIBoard.h"

#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
// Builds a mapper with square 78-unit cells and no parent node, so its world and local positions
// coincide. Tests below rely on that when they compare the two.
ZKBoardCoordinateMapper Mapper(int columns, int rows, ZKBoardMirrorType mirror = ZKBoardMirrorType::None)
{
    ZKBoardCoordinateMapper m;
    m.SetSize(columns, rows, 78, 78);
    m.SetMirrorType(mirror);
    return m;
}

// A failure is reported at these lines and not at the caller's, so looped cases add a trace to say
// which one broke.
void ExpectPoint(engine::Vector2 got, engine::Vector2 want)
{
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
}
} // namespace

TEST(ViewMapper, TheNineByNineBoardOfSeventyEightUnitCells)
{
    struct Case
    {
        const char* name;
        ZKBoardMirrorType mirror;
        // Chooses which function is asked. Cells run from 0 to 8 and give centres; corners run
        // from 0 to 9 because nine cells have ten grid lines.
        bool corner;
        int x, y;
        engine::Vector2 want;
    };
    // With the grid centred, column 0 lies four cells left of the middle: -4 * 78 = -312. The
    // outer corner is half a cell further out, at -4.5 * 78 = -351. The turned board negates both
    // coordinates.
    const Case cases[] = {
        {"top-left cell", ZKBoardMirrorType::None, false, 0, 0, {-312, 312}},
        {"bottom-right cell", ZKBoardMirrorType::None, false, 8, 8, {312, -312}},
        {"first corner", ZKBoardMirrorType::None, true, 0, 0, {-351, 351}},
        {"last corner", ZKBoardMirrorType::None, true, 9, 9, {351, -351}},
        {"mirrored top-left cell", ZKBoardMirrorType::TopBottom, false, 0, 0, {312, -312}},
        {"mirrored first corner", ZKBoardMirrorType::TopBottom, true, 0, 0, {351, -351}},
        {"mirrored last corner", ZKBoardMirrorType::TopBottom, true, 9, 9, {-351, 351}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ZKBoardCoordinateMapper m = Mapper(9, 9, c.mirror);
        ExpectPoint(c.corner ? m.GridCornerToLocal(c.x, c.y) : m.CellToLocal(c.x, c.y), c.want);
    }
}

TEST(ViewMapper, StepsAndOffsetsTurnWithTheBoard)
{
    const ZKBoardCoordinateMapper flat = Mapper(9, 9);
    const ZKBoardCoordinateMapper turned = Mapper(9, 9, ZKBoardMirrorType::TopBottom);
    ExpectPoint(flat.GetDirectionStep(3, 3, 3, 3), {0, 0});
    // One row down is a step down the screen, and up on the turned board.
    ExpectPoint(flat.GetDirectionStep(3, 5, 3, 4), {0, -78});
    // The target cell comes first and the start second. Row 4 is at height 0 and row 5 at -78, so
    // the step is -78 flat and +78 turned.
    ExpectPoint(turned.GetDirectionStep(3, 5, 3, 4), {0, 78});
    // The step points from the second cell towards the first, as drawn.
    const engine::Vector2 from = turned.CellToLocal(3, 4);
    const engine::Vector2 to = turned.CellToLocal(3, 5);
    ExpectPoint(turned.GetDirectionStep(3, 5, 3, 4), to - from);
    // An offset to the right moves left on the turned board.
    ExpectPoint(turned.CellOffsetToWorld(4, 4, 10, 0) - turned.CellToWorld(4, 4), {-10, 0});
    // Subtracting the cell's own position leaves only the offset, so the check does not depend on
    // where the cell lies.
    ExpectPoint(flat.CellOffsetToWorld(4, 4, 10, 0) - flat.CellToWorld(4, 4), {10, 0});
}

TEST(ViewMapper, AFootprintIsDrawnOverItsOwnCellsOnBothBoards)
{
    struct Case
    {
        ZKBlockType type;
        int w, h;
    };
    const Case cases[] = {{ZKBlockType::G_Light3x3, 3, 3},  {ZKBlockType::G_CookieBox2x2, 2, 2},
                          {ZKBlockType::G_Duck2x2, 2, 2},   {ZKBlockType::G_Ticket2x1, 2, 1},
                          {ZKBlockType::G_Ticket1x2, 1, 2}, {ZKBlockType::Normal, 1, 1}};
    for (const ZKBoardMirrorType mirror : {ZKBoardMirrorType::None, ZKBoardMirrorType::TopBottom})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(::testing::Message()
                         << static_cast<int>(c.type) << " mirror " << static_cast<int>(mirror));
            const ZKBoardCoordinateMapper m = Mapper(9, 9, mirror);
            EXPECT_EQ(GetBlockFootprint(c.type).x, c.w);
            EXPECT_EQ(GetBlockFootprint(c.type).y, c.h);
            // The centre of the cells the block covers, from (2, 3).
            const engine::Vector2 a = m.CellToLocal(2, 3);
            // The far cell is the start plus the size minus one. A 3x3 block from (2, 3) ends at
            // (4, 5); unturned, the centres (-156, 78) and (0, -78) average to (-78, 0), the
            // centre of cell (3, 4).
            const engine::Vector2 b = m.CellToLocal(2 + c.w - 1, 3 + c.h - 1);
            ExpectPoint(m.CellAnchorToWorld(c.type, 2, 3), (a + b) * 0.5f);
        }
    // The unturned anchors as the board's own table gives them.
    const ZKBoardCoordinateMapper m = Mapper(9, 9);
    ExpectPoint(m.CellAnchor3x3ToWorld(0, 0) - m.CellToWorld(0, 0), {78, -78});
    // The corner shared by four cells is also the centre of a 2x2 block: half a cell right and
    // half a cell down.
    ExpectPoint(m.CellCornerToWorld(0, 0) - m.CellToWorld(0, 0), {39, -39});
    ExpectPoint(m.CellAnchor2x1ToWorld(0, 0) - m.CellToWorld(0, 0), {39, 0});
    ExpectPoint(m.CellAnchor1x2ToWorld(0, 0) - m.CellToWorld(0, 0), {0, -39});
}

TEST(ViewMapper, WorldPositionsFollowTheGridNode)
{
    engine::World world;
    engine::Object* node = world.CreateObject("Grid");
    node->GetTransform().SetLocalPosition({5, -100, 0});
    ZKBoardCoordinateMapper m = Mapper(9, 9);
    m.SetParent(node);
    // The node's position is added to the local one: -312 + 5 = -307 and 312 - 100 = 212.
    ExpectPoint(m.CellToWorld(0, 0), {-307, 212});
    // WorldToLocal must take the node's position off again, so the round trip ends where it began.
    ExpectPoint(m.WorldToLocal(m.CellToWorld(3, 7)), m.CellToLocal(3, 7));
    ExpectPoint(m.GetBoardWorldPosition(), {5, -100});
    // The span runs between the centres of the outer cells, not the board's edges: (9 - 1) * 78 /
    // 2 = 312, where the edge is at 351.
    EXPECT_FLOAT_EQ(ZKBoardCoordinateMapper::GetHalfSpan(9, 78), 312);
}

TEST(ViewMapper, CornerMasksTurnAndFallArrowsTakeTheirShape)
{
    struct MaskCase
    {
        ZKCornerMask in, out;
    };
    const MaskCase masks[] = {{ZKCornerMask::LT, ZKCornerMask::RB},
                              {ZKCornerMask::RT, ZKCornerMask::LB},
                              {ZKCornerMask::LTRT, ZKCornerMask::LBRB},
                              {ZKCornerMask::None, ZKCornerMask::None},
                              {ZKCornerMask::LTRTLBRB, ZKCornerMask::LTRTLBRB}};
    for (const MaskCase& c : masks)
    {
        // A half turn swaps left with right and top with bottom, so doing it twice gives back the
        // first mask. That is why each pair is checked both ways.
        EXPECT_EQ(MirrorCornerMask(c.in), c.out);
        EXPECT_EQ(MirrorCornerMask(c.out), c.in);
    }
    struct ArrowCase
    {
        int32_t type;
        // False for a type with no arrow; the shape must then read as no curve, 0 degrees and no
        // flip.
        bool known, curve;
        float degrees;
        bool flip;
    };
    const ArrowCase arrows[] = {{132, true, false, 90, false}, {33, true, false, 0, false},
                                {18, true, false, 180, false}, {20, true, true, 180, false},
                                {24, true, true, 180, true},   {130, true, true, 90, true},
                                {0, false, false, 0, false},   {3, false, false, 0, false}};
    for (const ArrowCase& c : arrows)
    {
        SCOPED_TRACE(c.type);
        // A new shape for each case, so an unknown type cannot pass or fail on values left by the
        // case before it.
        ZKFulldownArrowShape shape;
        EXPECT_EQ(GetFulldownArrowShape(c.type, shape), c.known);
        EXPECT_EQ(shape.Curve, c.curve);
        EXPECT_FLOAT_EQ(shape.Degrees, c.degrees);
        EXPECT_EQ(shape.Flip, c.flip);
    }
    // A cell falling from the top into a cell falling from the top: straight down.
    const ZKBoardDirection top = ZKBoardDirection::Top;
    // 18 is also in the table above, as a straight arrow turned by 180 degrees, which ties the two
    // functions together.
    EXPECT_EQ(static_cast<int>(GetFulldownArrowType(top, &top)), 18);
    // The second direction is a pointer so that it can be left out; null must still give a type
    // from the cell's own direction alone.
    EXPECT_EQ(static_cast<int>(GetFulldownArrowType(ZKBoardDirection::Left, nullptr)), 64);
}
