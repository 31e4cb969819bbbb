/*
 * Checks the grid at the base of ZKBoardModel: making and remaking it, bounds, moving blocks, the
 * play window, walls, fall links, marks kept for a turn, and the checksum. Slots are numbered row
 * by row, and a set-up gives the block in slot i the Uid i + 1; after that a block keeps its Uid
 * wherever it moves, while its Position follows the slot. The checksum tests share BuildKnownBoard
 * and lay out the expected bytes with BytesOf, so both helpers must stay in step with
 * ComputeChecksum.
 */
#include "ZKBoardModel.h"
#include "ZKBoardTestSupport.h"
#include "ZKCrc32Stream.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

using C = ZKBlockColor;
using T = ZKBlockType;

TEST(ZKBoardModel, InitMakesTheDefaultGridButNoSize)
{
    ZKBoardModel board;
    EXPECT_TRUE(board.Init());
    EXPECT_EQ(board.GetBlockCount(), 180);
    EXPECT_EQ(board.GetCellCount(), 180);
    EXPECT_EQ(board.GetWidth(), 0);
    // Bounds are checked against the width and height, not the number of blocks. With a width of 0
    // no point is on the grid, although 180 blocks exist.
    EXPECT_EQ(board.GetBlock(0, 0), nullptr);
}

TEST(ZKBoardModel, InitAfterALargerBoardForgetsItsSizeAndReusesThePool)
{
    ZKBoardModel board;
    board.Init();
    ZKBoardSettings s;
    s.Width = 9;
    s.Height = 40;
    s.VisibleRows = 9;
    ASSERT_TRUE(board.Setup(s).ok());
    const ZKBlock* first = board.GetBlockAt(0);
    EXPECT_TRUE(board.Init());
    EXPECT_EQ(board.GetBlockCount(), 180);
    EXPECT_EQ(board.GetWidth(), 0);
    EXPECT_EQ(board.GetHeight(), 0);
    // With the old width of 9 this would be slot 30 * 9 = 270 of a grid that now has 180.
    EXPECT_EQ(board.GetBlock(0, 30), nullptr) << "the old size must not reach past the new grid";
    EXPECT_EQ(board.GetCell(8, 25), nullptr);
    EXPECT_EQ(board.GetBlockAt(0), first) << "the pool hands out the same objects again";
}

TEST(ZKBoardModel, SetupGivesUidsAndPositionsAndReusesThePool)
{
    ZKBoardModel board;
    board.Init();
    ZKBoardSettings s;
    s.Width = 9;
    s.Height = 20;
    s.VisibleRows = 9;
    ASSERT_TRUE(board.Setup(s).ok());
    // Keeps the first 63 pointers, as many as the 7 x 9 board below will use.
    std::vector<const ZKBlock*> before(board.GetBlocks().begin(), board.GetBlocks().begin() + 63);

    s.Width = 7;
    s.Height = 9;
    ASSERT_TRUE(board.Setup(s).ok());
    ASSERT_EQ(board.GetBlockCount(), 63);
    for (int i = 0; i < 63; ++i)
    {
        const ZKBlock* b = board.GetBlockAt(i);
        EXPECT_EQ(b->Uid, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(b->Position, ZKGridPoint(i % 7, i / 7));
        EXPECT_EQ(b->Color, C::Empty);
        EXPECT_EQ(b->Type, T::Normal);
        // Setup leaves every cell Unusable, so a board is not ready for play until its cells have
        // been filled in.
        EXPECT_EQ(board.GetCellAt(i)->Usable, ZKCellUsable::Unusable);
        EXPECT_EQ(b, before[static_cast<size_t>(i)]) << "the pool hands out the same objects again";
    }
    // Slot 1 * 7 + 0 = 7, and Uids start at 1, which leaves 0 free to mean no block.
    EXPECT_EQ(board.GetBlock(0, 1)->Uid, 8u);
}

TEST(ZKBoardModel, SetupRefusesAbsurdSizesAndKeepsTheBoard)
{
    ZKBoardModel board;
    SetUpBoard(board, 4, 4);
    // Each pair fails in its own way: an empty side, a negative side, one side too long, too many
    // cells in all (10000), and two negative sides whose product, 9, would look fine.
    for (auto [w, h] : {std::pair{0, 5}, {5, -1}, {5000, 1}, {100, 100}, {-3, -3}})
    {
        ZKBoardSettings s;
        s.Width = w;
        s.Height = h;
        const engine::Status st = board.Setup(s);
        EXPECT_FALSE(st.ok()) << w << " x " << h;
        EXPECT_EQ(board.GetWidth(), 4);
        EXPECT_EQ(board.GetBlockCount(), 16);
    }
}

TEST(ZKBoardModel, PointsOutsideTheGridAreRejectedNeverWrapped)
{
    ZKBoardModel board;
    SetUpBoard(board, 5, 4);
    Put(board, 0, 1, C::Red);
    struct Case
    {
        // Several of these would land on a real slot if only x + y * 5 were checked: (-1, 1) gives
        // 4, which is (4, 0), and (6, -1) gives 1, which is (1, 0).
        int x, y;
    } const outside[] = {{5, 0}, {0, -1}, {-1, 1}, {0, 4}, {-1, -1}, {6, -1}};
    for (const Case& p : outside)
    {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(board.GetBlock(p.x, p.y), nullptr);
        EXPECT_EQ(board.GetCell(p.x, p.y), nullptr);
        EXPECT_FALSE(board.SwapBlocks(p.x, p.y, 0, 1));
        // The result is the other way round from SwapBlocks: true means that the swap did not
        // happen.
        EXPECT_TRUE(board.SwapBlocksReportMiss(0, 1, p.x, p.y));
        EXPECT_FALSE(board.MoveToEmpty(0, 1, p.x, p.y));
        EXPECT_FALSE(board.SetBlock(p.x, p.y, board.GetBlock(0, 0)));
        // Outside the grid even a question about None is answered with false, so false does not
        // mean that a wall stands there.
        EXPECT_FALSE(board.HasWall(p.x, p.y, ZKCellWall::None));
        board.SetWall(p.x, p.y, ZKCellWall::Both);
        EXPECT_EQ(board.GetGeneratorKind(p.x, p.y), ZKCellGeneratorKind::None);
    }
    // (5, 0) would be slot 5, which is (0, 1): that block must not move.
    EXPECT_EQ(board.GetBlock(0, 1)->Color, C::Red);
    EXPECT_EQ(board.GetBlock(0, 1)->Position, ZKGridPoint(0, 1));
    // The grid has 5 * 4 = 20 blocks, so 19 is the last valid index.
    EXPECT_EQ(board.GetBlockAt(20), nullptr);
    EXPECT_EQ(board.GetBlockAt(-1), nullptr);
    // The SetWall calls above return nothing to check, so the cells are searched for a wall that
    // landed in the wrong place.
    for (const ZKBoardCell* c : board.GetCells())
        EXPECT_EQ(c->Walls, ZKCellWall::None);
}

TEST(ZKBoardModel, SwapsAndMovesKeepUidsAndSetPositions)
{
    ZKBoardModel board;
    SetUpBoard(board, 3, 3);
    ZKBlock* red = Put(board, 0, 0, C::Red);
    ZKBlock* green = Put(board, 2, 1, C::Green);
    ASSERT_TRUE(board.SwapBlocks(0, 0, 2, 1));
    EXPECT_EQ(board.GetBlock(2, 1), red);
    EXPECT_EQ(red->Position, ZKGridPoint(2, 1));
    EXPECT_EQ(green->Position, ZKGridPoint(0, 0));
    // False means that the swap was made; it puts red back at (0, 0).
    EXPECT_FALSE(board.SwapBlocksReportMiss(0, 0, 2, 1));
    EXPECT_EQ(board.GetBlock(0, 0), red);

    EXPECT_FALSE(board.MoveToEmpty(1, 1, 1, 2)) << "from an Empty block";
    EXPECT_FALSE(board.MoveToEmpty(0, 0, 2, 1)) << "onto a block that is not Empty";
    ASSERT_TRUE(board.MoveToEmpty(0, 0, 1, 2));
    EXPECT_EQ(board.GetBlock(1, 2), red);
    // The move is an exchange: the Empty block from (1, 2) now fills the slot that red left, so no
    // slot is ever without a block.
    EXPECT_EQ(board.GetBlock(0, 0)->Color, C::Empty);
    EXPECT_EQ(board.FindBlockById(red->Uid), red);
    EXPECT_EQ(board.GetBlockPosition(red->Uid), ZKGridPoint(1, 2));
    EXPECT_EQ(board.FindBlockById(0), nullptr);
    // A 3 x 3 board uses Uids 1 to 9, so 99 belongs to no block.
    EXPECT_EQ(board.FindBlockById(99), nullptr);
    EXPECT_EQ(board.GetBlockPosition(99), ZKGridPoint::None());
    // Returns false because the block is Empty already; a true result tells the caller that
    // something was cleared.
    EXPECT_FALSE(board.ResetBlock(board.GetBlock(0, 0)));
    EXPECT_TRUE(board.ResetBlock(red));
    EXPECT_EQ(red->Color, C::Empty);
}

TEST(ZKBoardModel, SavedOrderComesBackWithPositions)
{
    ZKBoardModel board;
    SetUpBoard(board, 3, 2);
    ZKBlock* red = Put(board, 0, 0, C::Red);
    board.RestoreBlockOrder(); // nothing saved: the grid must stay whole
    EXPECT_EQ(board.GetBlockCount(), 6);
    board.SaveBlockOrder();
    board.SwapBlocks(0, 0, 2, 1);
    board.RestoreBlockOrder();
    EXPECT_EQ(board.GetBlock(0, 0), red);
    EXPECT_EQ(red->Position, ZKGridPoint(0, 0));
    // The block that went the other way must get its Position back too, not just the slot order.
    EXPECT_EQ(board.GetBlock(2, 1)->Position, ZKGridPoint(2, 1));
}

TEST(ZKBoardModel, PlayWindowScrollsOnlyAsFarAsTheBoard)
{
    ZKBoardModel board;
    SetUpBoard(board, 9, 20, 9);
    board.ClampBottom();
    EXPECT_EQ(board.GetTop(), 0);
    // The bottom is exclusive: rows 0 to 8 are in the window and row 9 is the first below it.
    EXPECT_EQ(board.GetBottom(), 9);
    EXPECT_TRUE(board.IsScrollable());
    EXPECT_TRUE(board.IsInPlayWindow(8, 8));
    EXPECT_FALSE(board.IsInPlayWindow(0, 9));
    board.ScrollRows(0);
    EXPECT_EQ(board.GetTop(), 0);
    board.ScrollPage();
    EXPECT_EQ(board.GetTop(), 9);
    EXPECT_EQ(board.GetBottom(), 18);
    // Asks for 5 rows, but bottom is at 18 of 20, so the window moves by 2 and keeps its height of
    // 9.
    board.ScrollRows(5); // bottom = height - 2
    EXPECT_EQ(board.GetTop(), 11);
    EXPECT_EQ(board.GetBottom(), 20);
    EXPECT_EQ(board.GetWindowHeight(), 9);
    board.SetBlockedRows(2);
    // Blocked rows are taken off the end of the window: 20 - 2 = 18. The window's own bottom is a
    // separate value.
    EXPECT_EQ(board.GetPlayBottom(), 18);
    EXPECT_TRUE(board.IsBelowPlayWindow({0, 20}));
}

TEST(ZKBoardModel, WallsBetweenNeighbours)
{
    ZKBoardModel board;
    SetUpBoard(board, 5, 5);
    // A cell's LeftRight wall stands on its right side and its TopBottom wall below it. So (2, 3)
    // is closed towards (3, 3) but open towards (1, 3), and the wall of (2, 2) closes the edge to
    // (2, 3).
    board.SetWall(2, 3, ZKCellWall::LeftRight);
    board.SetWall(2, 2, ZKCellWall::TopBottom);
    EXPECT_TRUE(board.HasWallBetween({2, 3}, {3, 3}));
    EXPECT_TRUE(board.HasWallBetween({3, 3}, {2, 3}));
    EXPECT_TRUE(board.HasWallBetween({2, 3}, {2, 2}));
    EXPECT_FALSE(board.HasWallBetween({2, 3}, {3, 4})) << "diagonal";
    EXPECT_FALSE(board.HasWallBetween({2, 3}, {2, 3})) << "same point";
    EXPECT_FALSE(board.HasWallBetween({1, 3}, {2, 3}));
    EXPECT_FALSE(board.HasWallBetween({4, 0}, {5, 0})) << "outside";
    EXPECT_TRUE(board.HasWall(2, 3, ZKCellWall::LeftRight));
    // The wall value is compared as a whole: a cell with LeftRight alone does not answer to Both.
    EXPECT_FALSE(board.HasWall(2, 3, ZKCellWall::Both));
}

TEST(ZKBoardModel, FallLinksThatNameTheirOwnCellLeadNowhere)
{
    ZKBoardModel board;
    SetUpBoard(board, 2, 2);
    ZKBoardCell* a = board.GetCell(0, 0);
    a->FallTo = {0, 1};
    // A link to the cell itself counts as no link; followed as it stands, it would keep a walk on
    // the same cell.
    a->FallFrom = {0, 0};
    EXPECT_EQ(board.GetFallToCell(a), board.GetCell(0, 1));
    EXPECT_EQ(board.GetFallFromCell(a), nullptr);
    a->FallTo = {0, 5};
    EXPECT_EQ(board.GetFallToCell(a), nullptr);
}

TEST(ZKBoardModel, PerTurnResetsAndTurnMarkers)
{
    ZKBoardModel board;
    // Two of the four rows are in the window. The clearing calls must reach all blocks, while the
    // turn markers go only to rows 0 and 1.
    SetUpBoard(board, 2, 4, 2);
    board.ClampBottom();
    for (ZKBlock* b : board.GetBlocks())
    {
        b->IsMatched = b->IsSwapped = b->IsSkillPicked = b->IsHandled = true;
        b->AddHitter(3);
    }
    board.ClearHitFlags();
    board.ClearSwapMarks();
    board.ClearSkillPicks();
    board.ClearHandledMarks();
    board.SetTurnMarkers(true);
    for (const ZKBlock* b : board.GetBlocks())
    {
        EXPECT_FALSE(b->IsMatched || b->IsSwapped || b->IsSkillPicked || b->IsHandled);
        EXPECT_TRUE(b->Hitters.empty());
        EXPECT_EQ(b->TurnMarker, b->Position.y < 2) << "only playable blocks are marked";
    }
    board.ResetMoveStates();
    for (const ZKBlock* b : board.GetBlocks())
        EXPECT_FALSE(b->TurnMarker);
}

namespace
{

// A small known board: a few coloured blocks, a gimmick with values, a merge
// block and a two-by-two part, each checksummed field different.
void BuildKnownBoard(ZKBoardModel& board)
{
    SetUpBoard(board, 4, 3);
    Put(board, 0, 0, C::Red);
    Put(board, 1, 0, C::Green, T::StripeX);
    ZKBlock* dryer = board.GetBlock(2, 0);
    // The values are mostly different from each other, so that two fields swapped in the checksum
    // would change the result.
    dryer->Setup(C::Gimmick, T::G_Dryer, ZKBlockOverlay::Jelly, ZKBlockCover::Cement, 3, 2, 0, 4, 5, 6);
    dryer->SetProgress(1);
    dryer->SetValueB(2);
    ZKBlock* merge = board.GetBlock(3, 0);
    merge->Setup(C::Gimmick, T::G_MergeMatch, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 3, 0, 0);
    ZKBlock* head = board.GetBlock(0, 1);
    // 300 HP does not fit in a byte, so this board has no checksum as built. Tests that need one
    // first set this block to 50 HP.
    head->Setup(C::Gimmick, T::G_CookieBox2x2, ZKBlockOverlay::None, ZKBlockCover::None, 300, 0, 0, 0, 0, 0);
    board.GetBlock(1, 1)->Setup(C::Gimmick, T::G_CookieBox2x2, ZKBlockOverlay::None, ZKBlockCover::None, 100,
                                0, 0, 0, 0, 0);
    // Makes (1, 1) part of the block headed at (0, 1), whose Uid is 5: slot 4 on a board 4 wide,
    // plus 1.
    board.GetBlock(1, 1)->OwnerUid = head->Uid;
    board.GetBlock(3, 2)->Color = C::Unusable;
}

// The sixteen bytes of one block in checksum order. The casts keep the low 8 bits without
// complaint (300 would become 44), so use it only for boards whose values all fit in a byte.
std::array<uint8_t, 16> BytesOf(const ZKBlock& b)
{
    return {static_cast<uint8_t>(b.Uid),
            static_cast<uint8_t>(ZKToInt(b.GetMatchColor())),
            static_cast<uint8_t>(ZKToInt(b.Type)),
            static_cast<uint8_t>(ZKToInt(b.Overlay)),
            static_cast<uint8_t>(ZKToInt(b.Cover)),
            static_cast<uint8_t>(b.ShownHp),
            static_cast<uint8_t>(b.Hp),
            static_cast<uint8_t>(b.CarriedValue),
            static_cast<uint8_t>(b.ValueBInitial),
            static_cast<uint8_t>(b.ValueCInitial),
            static_cast<uint8_t>(b.Progress),
            static_cast<uint8_t>(b.ValueB),
            static_cast<uint8_t>(b.ValueC),
            static_cast<uint8_t>(b.ShownSubHp),
            static_cast<uint8_t>(b.SubHp),
            static_cast<uint8_t>(b.OwnerUid)};
}

} // namespace

TEST(ZKBoardChecksum, KnownBoardHasItsRecordedValue)
{
    ZKBoardModel board;
    BuildKnownBoard(board);
    board.GetBlock(0, 1)->SetHp(50); // keep HP within a byte
    const auto crc = board.ComputeChecksum();
    ASSERT_TRUE(crc.ok()) << crc.error().ToString();

    // The same bytes laid out by hand, block by block in grid order.
    ZKCrc32Stream expected;
    for (const ZKBlock* b : board.GetBlocks())
    {
        const auto bytes = BytesOf(*b);
        expected.Update(bytes);
    }
    // This compares the layout, but would still hold if BytesOf and ComputeChecksum were changed
    // alike. The fixed number below catches that.
    EXPECT_EQ(*crc, expected.GetValue());
    // zlib's crc32 of those 192 bytes, worked out apart from this code.
    EXPECT_EQ(*crc, 0x3A2ED1BEu) << std::hex << *crc << ": the checksum both PvP devices compare has changed";
}

TEST(ZKBoardChecksum, ChangesWhenAnyOfTheSixteenFieldsChanges)
{
    // One write per checksummed field, in the order of BytesOf. Each new value must fit in a byte
    // and differ from what the dryer has, or the checksum would fail or stay the same; 9 does both
    // for the number fields.
    const std::function<void(ZKBlock&)> changes[16] = {
        [](ZKBlock& b) { b.Uid = 200; },
        [](ZKBlock& b) { b.Color = C::Purple; },
        [](ZKBlock& b) { b.Type = T::Fish; },
        [](ZKBlock& b) { b.Overlay = ZKBlockOverlay::Freeze; },
        [](ZKBlock& b) { b.Cover = ZKBlockCover::None; },
        [](ZKBlock& b) { b.ShownHp = 9; },
        [](ZKBlock& b) { b.Hp = 9; },
        [](ZKBlock& b) { b.CarriedValue = 9; },
        [](ZKBlock& b) { b.ValueBInitial = 9; },
        [](ZKBlock& b) { b.ValueCInitial = 9; },
        [](ZKBlock& b) { b.Progress = 9; },
        [](ZKBlock& b) { b.ValueB = 9; },
        [](ZKBlock& b) { b.ValueC = 9; },
        [](ZKBlock& b) { b.ShownSubHp = 9; },
        [](ZKBlock& b) { b.SubHp = 9; },
        [](ZKBlock& b) { b.OwnerUid = 9; },
    };
    ZKBoardModel reference;
    BuildKnownBoard(reference);
    reference.GetBlock(0, 1)->SetHp(50);
    const uint32_t base = *reference.ComputeChecksum();
    std::set<uint32_t> seen{base};
    for (int field = 0; field < 16; ++field)
    {
        // A fresh board for each field, so that each checksum differs from the base by one write
        // alone.
        ZKBoardModel board;
        BuildKnownBoard(board);
        board.GetBlock(0, 1)->SetHp(50);
        changes[field](*board.GetBlock(2, 0)); // the dryer sets every field
        const auto crc = board.ComputeChecksum();
        ASSERT_TRUE(crc.ok()) << field;
        EXPECT_NE(*crc, base) << "field " << field;
        seen.insert(*crc);
    }
    // Sixteen changed checksums and the base: no two fields may lead to the same value, as could
    // happen if one were read in place of another.
    EXPECT_EQ(seen.size(), 17u);
}

TEST(ZKBoardChecksum, AValueOutsideAByteIsANamedError)
{
    struct Case
    {
        const char* field;
        std::function<void(ZKBlock&)> change;
    } const cases[] = {
        {"Hp", [](ZKBlock& b) { b.SetHp(256); }},
        {"Hp", [](ZKBlock& b) { b.Hp = -1; }},
        {"CarriedValue", [](ZKBlock& b) { b.CarriedValue = 1000; }},
        {"ValueB", [](ZKBlock& b) { b.ValueB = 300; }},
        {"SubHp", [](ZKBlock& b) { b.SubHp = 4096; }},
    };
    for (const Case& c : cases)
    {
        ZKBoardModel board;
        SetUpBoard(board, 3, 3);
        c.change(*board.GetBlock(1, 1));
        const auto crc = board.ComputeChecksum();
        ASSERT_FALSE(crc.ok()) << c.field;
        EXPECT_EQ(crc.error().field, c.field);
        // (1, 1) on a 3 x 3 board is slot 4, so its Uid is 5; the message names the block by Uid.
        EXPECT_NE(crc.error().message.find("block 5"), std::string::npos) << crc.error().message;
    }
    // The known board's 300 HP cookie box is such a board.
    ZKBoardModel board;
    BuildKnownBoard(board);
    EXPECT_FALSE(board.ComputeChecksum().ok());
}

TEST(ZKBoardChecksum, BoardsWithMoreThan255CellsCannotBeChecksummed)
{
    // 15 * 17 = 255 cells need Uids up to 255, the most a byte holds. 16 * 16 = 256 is one too
    // many, and Uid is the field named in the error.
    EXPECT_TRUE(ZKBoardModel::FitsChecksum(15, 17));
    EXPECT_FALSE(ZKBoardModel::FitsChecksum(16, 16));
    ZKBoardModel board;
    SetUpBoard(board, 16, 16);
    const auto crc = board.ComputeChecksum();
    ASSERT_FALSE(crc.ok());
    EXPECT_EQ(crc.error().field, "Uid");
    // The same board works again at the smaller size, because a new set-up numbers the blocks from
    // 1.
    SetUpBoard(board, 15, 17);
    EXPECT_TRUE(board.ComputeChecksum().ok());
}
