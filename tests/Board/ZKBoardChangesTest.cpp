/*
 * Checks the record of changed cells that ZKBoardModel keeps for its scans. Two readers appear,
 * RestScan and Ducks, each with a set of its own: PeekChanges shows a set and leaves it as it is,
 * TakeChanges hands it over and empties it. The tests therefore settle a board by taking, make one
 * change, and peek at the cells it marked. The last test covers a second record, MayHoldType,
 * which notes the block types that have come onto the grid.
 */
#include "ZKBoardModel.h"
#include "ZKBoardTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using C = ZKBlockColor;
using T = ZKBlockType;
using R = ZKChangeReader;

namespace
{

// Peeks rather than takes, so a test can call it again and again, or for both readers, without
// using up the marks.
std::set<int> Changed(const ZKBoardModel& board, R reader = R::RestScan)
{
    std::set<int> cells;
    board.PeekChanges(reader).ForEach([&](int i) { cells.insert(i); });
    return cells;
}

// A 5 x 6 board of plain blocks, a covered one at (3, 3), with nothing changed yet.
void SetUpSettled(ZKBoardModel& board)
{
    SetUpBoard(board, 5, 6);
    // Colour values run from 5 to 8. Neighbours in a row differ by 1 and in a column by 2 (mod 4),
    // so no two touching blocks match: (3, 3) gets 5 + 9 % 4 = 6.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x)
            Put(board, x, y, static_cast<C>(5 + (x + 2 * y) % 4));
    board.GetBlock(3, 3)->Cover = ZKBlockCover::Cement;
    // Setting up the board marked its cells for both readers, so both must take before the board
    // counts as settled; a reader left out would still report all 30 cells.
    ZKCellSet taken;
    for (R r : {R::RestScan, R::Ducks})
        board.TakeChanges(r, taken);
}

} // namespace

TEST(ZKBoardChanges, EveryWriteOfWhatTheScanAndTheFallReadMarksItsCell)
{
    struct Case
    {
        std::string what;
        std::function<void(ZKBoardModel&)> change;
        // The exact set expected, so a cell too many fails as well as a cell too few. Empty means
        // the write must mark nothing.
        std::set<int> cells;
    };
    // Cell index in row order on the board of width 5: (1, 2) is 1 + 2 * 5 = 11.
    auto at = [](int x, int y) { return x + y * 5; };
    const std::vector<Case> cases{
        {"colour", [](ZKBoardModel& b) { b.GetBlock(1, 2)->Color = C::Empty; }, {at(1, 2)}},
        {"type", [](ZKBoardModel& b) { b.GetBlock(4, 0)->Type = T::StripeX; }, {at(4, 0)}},
        {"overlay", [](ZKBoardModel& b) { b.GetBlock(0, 5)->Overlay = ZKBlockOverlay::Jelly; }, {at(0, 5)}},
        {"cover taken off",
         [](ZKBoardModel& b) { b.GetBlock(3, 3)->Cover = ZKBlockCover::None; },
         {at(3, 3)}},
        {"matched mark", [](ZKBoardModel& b) { b.GetBlock(2, 2)->IsMatched = true; }, {at(2, 2)}},
        {"held mark", [](ZKBoardModel& b) { b.GetBlock(2, 1)->IsHeld = true; }, {at(2, 1)}},
        {"removing mark", [](ZKBoardModel& b) { b.GetBlock(0, 0)->IsRemoving = true; }, {at(0, 0)}},
        {"second layer hit", [](ZKBoardModel& b) { b.GetBlock(1, 1)->AddSubHp(-1); }, {at(1, 1)}},
        {"third layer hit", [](ZKBoardModel& b) { b.GetBlock(1, 3)->AddThirdHp(-1); }, {at(1, 3)}},
        {"carried value", [](ZKBoardModel& b) { b.GetBlock(4, 4)->SetCarriedValue(7); }, {at(4, 4)}},
        {"set up again",
         [](ZKBoardModel& b)
         {
             b.GetBlock(2, 4)->Setup(C::Gimmick, T::G_Brick, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
                                     0, 0, 0, 0);
         },
         {at(2, 4)}},
        {"reset", [](ZKBoardModel& b) { b.ResetBlock(b.GetBlock(3, 5)); }, {at(3, 5)}},
        {"turn flags cleared",
         [](ZKBoardModel& b)
         {
             // Setting the flag marks the cell too. Both readers take that mark first, so what is
             // seen at the end comes from ClearHitFlags alone.
             b.GetBlock(0, 2)->IsMatched = true;
             ZKCellSet taken;
             b.TakeChanges(R::RestScan, taken);
             b.TakeChanges(R::Ducks, taken);
             b.ClearHitFlags();
         },
         {at(0, 2)}},
        {"swap", [](ZKBoardModel& b) { b.SwapBlocks(1, 0, 1, 1); }, {at(1, 0), at(1, 1)}},
        {"move to an empty slot",
         [](ZKBoardModel& b)
         {
             // MoveToEmpty refuses a target that is not Empty, so the slot is emptied first. That
             // write already marks (4, 5); the move must add (4, 4).
             b.GetBlock(4, 5)->Color = C::Empty;
             b.MoveToEmpty(4, 4, 4, 5);
         },
         {at(4, 4), at(4, 5)}},
        {"block placed", [](ZKBoardModel& b) { b.SetBlock(0, 4, b.GetBlock(0, 4)); }, {at(0, 4)}},
        {"wall", [](ZKBoardModel& b) { b.SetWall(2, 3, ZKCellWall::TopBottom); }, {at(2, 3)}},
        {"generator",
         [](ZKBoardModel& b) { b.SetGenerator(3, 0, ZKCellGeneratorKind::None, ZKGeneratorItem{}); },
         {at(3, 0)}},
        // Writes that leave a field as it was change nothing.
        {"same colour again",
         [](ZKBoardModel& b) { b.GetBlock(1, 2)->Color = b.GetBlock(1, 2)->Color.Get(); },
         {}},
        {"flags already clear", [](ZKBoardModel& b) { b.ClearHitFlags(); }, {}},
        {"marks the scan does not read", [](ZKBoardModel& b) { b.GetBlock(2, 2)->IsHandled = true; }, {}},
    };
    for (const Case& c : cases)
    {
        // A new board for each case, as peeking never empties the sets and marks would pile up
        // from case to case.
        ZKBoardModel board;
        SetUpSettled(board);
        ASSERT_TRUE(Changed(board).empty());
        c.change(board);
        EXPECT_EQ(Changed(board, R::RestScan), c.cells) << c.what;
        EXPECT_EQ(Changed(board, R::Ducks), c.cells) << c.what;
    }
}

// The starting board is 4 x 6 with 4 rows shown, so it can scroll by at most 2 rows. The expected
// 24 is the whole grid, including the rows outside the window.
TEST(ZKBoardChanges, ChangesOfTheWholeBoardMarkEveryCell)
{
    const std::vector<std::pair<std::string, std::function<void(ZKBoardModel&)>>> cases{
        {"scroll", [](ZKBoardModel& b) { b.ScrollRows(1); }},
        {"scroll back up",
         [](ZKBoardModel& b)
         {
             // Scrolls down first to have room to go back up, then takes those marks so that just
             // the upward scroll is counted.
             b.ScrollRows(2);
             ZKCellSet taken;
             b.TakeChanges(R::RestScan, taken);
             b.ScrollRows(-2);
         }},
        {"block order restored",
         [](ZKBoardModel& b)
         {
             // No block moves between saving and restoring: the restore marks every cell without
             // comparing the orders.
             b.SaveBlockOrder();
             b.RestoreBlockOrder();
         }},
        {"curtain", [](ZKBoardModel& b) { b.AddCurtain(std::make_unique<ZKCurtainMissionInfo>()); }},
        {"portals reversed", [](ZKBoardModel& b) { b.SetPortalsReversed(true); }},
    };
    for (const auto& [what, change] : cases)
    {
        ZKBoardModel board;
        SetUpBoard(board, 4, 6, 4);
        board.ClampBottom();
        ZKCellSet taken;
        board.TakeChanges(R::RestScan, taken);
        change(board);
        EXPECT_EQ(board.PeekChanges(R::RestScan).Count(), 24) << what;
    }
}

TEST(ZKBoardChanges, EachReaderTakesItsOwnChangesAndANewBoardIsAllChanged)
{
    ZKBoardModel board;
    // Nothing is taken after the set-up here, so all 9 cells are still marked for both readers.
    SetUpBoard(board, 3, 3);
    EXPECT_EQ(board.PeekChanges(R::RestScan).Count(), 9) << "a new board was never scanned";

    ZKCellSet taken;
    board.TakeChanges(R::RestScan, taken);
    EXPECT_EQ(taken.Count(), 9);
    EXPECT_FALSE(board.PeekChanges(R::RestScan).Any());
    EXPECT_EQ(board.PeekChanges(R::Ducks).Count(), 9) << "the duck scan has not taken its own yet";

    // On a board of width 3, (2, 1) is cell 2 + 1 * 3 = 5.
    board.GetBlock(2, 1)->Color = C::Red;
    EXPECT_EQ(Changed(board, R::RestScan), std::set<int>{5});

    // A block of no board, or a field copied out of a block, marks nothing anywhere.
    ZKBlock loose;
    loose.Color = C::Green;
    loose.IsMatched = true;
    // The copy holds the colour but has no tie to the board. Writing Purple to it leaves block (0,
    // 0) Empty and cell 0 unmarked, so the set is still {5}.
    auto copied = board.GetBlock(0, 0)->Color;
    copied = C::Purple;
    EXPECT_EQ(copied, C::Purple);
    EXPECT_EQ(board.GetBlock(0, 0)->Color, C::Empty);
    EXPECT_EQ(Changed(board, R::RestScan), std::set<int>{5});
}

// The steps that look for one gimmick type skip their scan on a board that
// never held it, so every way a type comes onto the board must be noted:
// a block's type written, set up anew, or a block placed from elsewhere.
TEST(ZKBoardChanges, TheBoardMayHoldEveryTypeItsBlocksHoldAndNoOther)
{
    // Checks one direction: a type held by a block must be noted. That types not held are absent
    // is checked by the EXPECT_FALSE lines below.
    const auto expectTypesHeldAreNoted = [](const ZKBoardModel& board, const std::string& what)
    {
        for (const ZKBlock* b : board.GetBlocks())
            EXPECT_TRUE(board.MayHoldType(b->Type)) << what << ": type " << ZKToInt(b->Type);
    };
    const std::vector<std::pair<std::string, std::function<void(ZKBoardModel&, ZKBoardModel&)>>> cases{
        {"type written", [](ZKBoardModel& b, ZKBoardModel&) { b.GetBlock(1, 1)->Type = T::G_Duck1x1; }},
        {"set up as a gimmick",
         [](ZKBoardModel& b, ZKBoardModel&)
         {
             b.GetBlock(2, 0)->Setup(C::Gimmick, T::G_Chocolate, ZKBlockOverlay::None, ZKBlockCover::None, 1,
                                     0, 0, 0, 0, 0);
         }},
        {"placed from another board, then retyped",
         [](ZKBoardModel& b, ZKBoardModel& other)
         {
             ZKBlock* moved = other.GetBlock(0, 0);
             moved->Type = T::G_Phone;
             // The placed block must report to its new board from now on: Phone is noted by the
             // placing, Butterfly by the later write. A failed ASSERT leaves just this lambda, and
             // the loop goes on.
             ASSERT_TRUE(b.SetBlock(0, 2, moved));
             EXPECT_TRUE(b.MayHoldType(T::G_Phone));
             moved->Type = T::G_Butterfly;
         }},
        {"swapped in", [](ZKBoardModel& b, ZKBoardModel&) { b.SwapBlocks(0, 0, 1, 0); }},
    };
    for (const auto& [what, change] : cases)
    {
        ZKBoardModel board;
        ZKBoardModel other;
        SetUpBoard(board, 3, 3);
        SetUpBoard(other, 3, 3);
        // Shows that the record starts without these types; if it answered true for everything,
        // the check after the change would prove nothing.
        EXPECT_FALSE(board.MayHoldType(T::G_Duck1x1)) << what << ": a new board holds plain blocks";
        EXPECT_FALSE(board.MayHoldType(T::G_Phone)) << what;
        change(board, other);
        expectTypesHeldAreNoted(board, what);
    }
    // A grid made again starts from what its new blocks hold.
    ZKBoardModel board;
    SetUpBoard(board, 3, 3);
    board.GetBlock(0, 0)->Type = T::G_Duck2x2;
    EXPECT_TRUE(board.MayHoldType(T::G_Duck2x2));
    // The second set-up must drop the note of the 2 x 2 duck, or steps would go on scanning for a
    // type the new grid lacks.
    SetUpBoard(board, 3, 3);
    EXPECT_FALSE(board.MayHoldType(T::G_Duck2x2));
    expectTypesHeldAreNoted(board, "a grid made again");
}
