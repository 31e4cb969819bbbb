/*
 * Builds boards from a stage description and reads the result back cell by cell, then spoils the
 * same description in one place at a time. Both tests start from SampleStage, so a change to it
 * shifts the coordinates in their checks and in the spoiled cases. A refused build has to name the
 * list at fault and leave the board it was given untouched, which the tests measure by checksum.
 * The colour source answers yellow and counts its calls, which shows whether the builder asked for
 * a random colour.
 */
#include "ZKBoardBuilder.h"
#include "ZKBoardModel.h"
#include "ZKBoardSetup.h"
#include "ZKBoardTestSupport.h"
#include "ZKCurtainMissionInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using C = ZKBlockColor;
using T = ZKBlockType;

namespace
{

// The arguments a and b go to Value01 and Value02. Fields not named here keep their defaults.
ZKBlockPlacementData Block(int x, int y, C color, T type, int hp = 0, int a = 0, int b = 0)
{
    ZKBlockPlacementData p;
    p.X = x;
    p.Y = y;
    p.Color = color;
    p.Type = type;
    p.Hp = hp;
    p.Value01 = a;
    p.Value02 = b;
    return p;
}

// A small stage in the shape the stage layers take: a scrolling 6 x 8 board
// with generators, a wall, a portal, floors, a pipe, a plate, a 2 x 2 cookie
// box, an oven, a curtain and a blackout.
ZKBoardSetup SampleStage()
{
    ZKBoardSetup s;
    s.Settings.Width = 6;
    s.Settings.Height = 8;
    s.Settings.VisibleRows = 5;
    s.Settings.HasPortals = true;
    for (int x = 0; x < 6; ++x)
        s.Generators.push_back(
            {x, 0, ZKCellGeneratorKind::Normal, x == 2 ? ZKGeneratorItem::Duck : ZKGeneratorItem::None});
    // An item without a generator: the builder has to drop the Bubble.
    s.Generators.push_back({5, 5, ZKCellGeneratorKind::None, ZKGeneratorItem::Bubble});
    s.Walls.push_back({1, 1, static_cast<int32_t>(ZKWallKind::TopBottom)});
    // A wall record with value 0 must leave the cell without walls.
    s.Walls.push_back({2, 1, 0});
    s.Portals.push_back({{0, 3}, {0, 6}});
    // Both floors are given a count of 0. Ice is raised to 1, jam stays at 0.
    s.Floors.push_back({3, 4, ZKCellFloor::Ice, 0});
    s.Floors.push_back({4, 4, ZKCellFloor::Jam, 0});
    s.Floors.push_back({5, 7, ZKCellFloor::Pipe, 0});
    // The plate lies under the red block placed next at (0, 2), which turns green in the build.
    s.Plates.push_back({0, 2, ZKPlateColor::Green});
    s.Blocks.push_back(Block(0, 2, C::Red, T::Normal));
    s.Blocks.push_back(Block(1, 2, C::Gimmick, T::G_CookieBox2x2, 3));
    s.Blocks.push_back(Block(4, 1, C::Gimmick, T::G_Oven, 2));
    // Stands on the pipe cell on purpose; the build replaces it with Unusable.
    s.Blocks.push_back(Block(5, 7, C::Red, T::Normal));
    // Covers x 3 to 4 and y 0 to 1, and so hides the oven at (4, 1).
    s.Curtains.push_back({3, 0, 2, 2, {{C::Sky, 4}}});
    s.Blackouts.push_back({true, 0, 6, 3, 2});
    return s;
}

} // namespace

TEST(ZKBoardBuilder, ASampleStageBuildsInStageOrder)
{
    ZKBoardModel board;
    board.Init();
    ZKFixedColorSource colors(C::Yellow);
    ASSERT_TRUE(ZKBoardBuilder::Build(board, SampleStage(), colors).ok());

    EXPECT_EQ(board.GetWidth(), 6);
    EXPECT_EQ(board.GetBottom(), 5) << "the first window is clamped to the visible rows";
    EXPECT_EQ(board.GetCell(2, 0)->GeneratorItem, ZKGeneratorItem::Duck);
    EXPECT_EQ(board.GetCell(5, 5)->GeneratorItem, ZKGeneratorItem::None) << "no generator, no item";
    EXPECT_TRUE(board.HasWallBetween({1, 1}, {1, 2}));
    EXPECT_EQ(board.GetCell(2, 1)->Walls, ZKCellWall::None);
    EXPECT_EQ(board.GetCell(0, 3)->PortalRole, ZKPortalRole::Dest);
    // The first point of a portal record becomes the destination and the second the source, each
    // cell linking to its partner.
    EXPECT_EQ(board.GetCell(0, 3)->PortalLink, ZKGridPoint(0, 6));
    EXPECT_EQ(board.GetCell(0, 6)->PortalRole, ZKPortalRole::Src);
    EXPECT_EQ(board.GetCell(3, 4)->RemainCount, 1) << "an ice floor has at least one layer";
    EXPECT_EQ(board.GetCell(4, 4)->RemainCount, 0);

    const ZKBlock* plated = board.GetBlock(0, 2);
    EXPECT_EQ(plated->Color, C::Green);
    EXPECT_EQ(plated->ChangeReason, ZKBlockChangeReason::ChangeByColorPlate);
    EXPECT_EQ(board.GetBlock(5, 7)->Color, C::Unusable) << "nothing stands in a pipe";
    EXPECT_EQ(board.GetCell(5, 7)->Usable, ZKCellUsable::Unusable);
    EXPECT_EQ(board.GetCell(3, 3)->Usable, ZKCellUsable::Usable);

    const ZKBlock* head = board.GetBlock(1, 2);
    // A 2 x 2 block covers four cells: the head and three linked parts. This must hold before
    // GetLinkedId(0) is read below.
    ASSERT_EQ(head->GetLinkedIdCount(), 3);
    for (ZKGridPoint p : {ZKGridPoint{2, 2}, ZKGridPoint{1, 3}, ZKGridPoint{2, 3}})
    {
        EXPECT_EQ(board.GetBlock(p)->OwnerUid, head->Uid) << p.ToString();
        EXPECT_EQ(board.GetBlock(p)->Type, T::G_CookieBox2x2);
    }
    EXPECT_EQ(head->GetLinkedId(0), board.GetBlock(2, 2)->Uid) << "parts are linked row by row";

    ASSERT_EQ(board.GetCurtainCount(), 1);
    EXPECT_TRUE(board.IsInCurtain(4, 1));
    EXPECT_FALSE(board.IsPlayable(4, 1));
    EXPECT_TRUE(board.IsInBlackout(1, 7));
    EXPECT_EQ(board.GetOvenCount(), 0) << "the oven stands under the curtain";
    // No block in the sample leaves its colour open, so the source is never asked.
    EXPECT_EQ(colors.calls, 0);
}

TEST(ZKBoardBuilder, BadLayoutsAreRefusedAndLeaveTheBoardAsItWas)
{
    struct Case
    {
        const char* what;
        std::function<void(ZKBoardSetup&)> spoil;
        // Compared as a prefix, because the reported field may go on after the list name.
        const char* field;
    } const cases[] = {
        {"a wall past the right edge",
         [](ZKBoardSetup& s) {
             // The board is 6 wide, so the last valid x is 5.
             s.Walls.push_back({6, 0, 1});
         },
         "WallList"},
        {"a floor below the board",
         [](ZKBoardSetup& s) {
             // Rows run from 0 to 7, so 8 is the first one below.
             s.Floors.push_back({0, 8, ZKCellFloor::Ice, 1});
         },
         "CellList"},
        {"a negative portal end",
         [](ZKBoardSetup& s) {
             s.Portals.push_back({{0, 0}, {-1, 2}});
         },
         "PortalList"},
        {"a block off the board",
         [](ZKBoardSetup& s) { s.Blocks.push_back(Block(2, -1, C::Red, T::Normal)); }, "BlockList"},
        {"a 2 x 2 block over the edge",
         [](ZKBoardSetup& s) { s.Blocks.push_back(Block(5, 4, C::Gimmick, T::G_CookieBox2x2, 1)); },
         "BlockList"},
        {"two 2 x 2 blocks overlapping",
         [](ZKBoardSetup& s) { s.Blocks.push_back(Block(2, 3, C::Gimmick, T::G_CookieBox2x2, 1)); },
         "BlockList"},
        {"a curtain past the bottom",
         [](ZKBoardSetup& s) {
             // The top row of this curtain fits, but with a height of 2 it would also need row 8.
             s.Curtains.push_back({0, 7, 2, 2, {{C::Red, 1}}});
         },
         "LayerCarpetInfoList"},
        {"a PvP board too big for its checksum",
         [](ZKBoardSetup& s)
         {
             // The sample's contents still fit on the larger board, so the 256 cells are the only
             // ground for refusal.
             s.IsPvp = true;
             s.Settings.Width = 16;
             s.Settings.Height = 16;
         },
         "SizeX/SizeY"},
    };
    ZKFixedColorSource colors(C::Yellow);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ZKBoardModel board;
        board.Init();
        ASSERT_TRUE(ZKBoardBuilder::Build(board, SampleStage(), colors).ok());
        // Taken after a good build, so the comparison below is against a filled board and not an
        // empty one.
        const uint32_t before = *board.ComputeChecksum();
        ZKBoardSetup bad = SampleStage();
        c.spoil(bad);
        const engine::Status st = ZKBoardBuilder::Build(board, bad, colors);
        ASSERT_FALSE(st.ok());
        // If the reported field is shorter than the name, substr returns what there is and the
        // comparison fails cleanly instead of throwing.
        EXPECT_EQ(st.error().field.substr(0, std::string(c.field).size()), c.field) << st.error().ToString();
        EXPECT_EQ(*board.ComputeChecksum(), before);
        // Curtains are checked separately, so a failed build may not add to or drop them either.
        EXPECT_EQ(board.GetCurtainCount(), 1);
    }
    // The same stage with the PvP flag has 6 * 8 = 48 cells and is accepted, so the flag alone is
    // no ground for refusal.
    ZKBoardSetup pvp = SampleStage();
    pvp.IsPvp = true;
    ZKBoardModel board;
    board.Init();
    EXPECT_TRUE(ZKBoardBuilder::Build(board, pvp, colors).ok()) << "48 cells fit the checksum";
}
