#include "ZKBoardTextFixture.h"
#include "ZKRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

// The board clears the turn marks of the blocks that list themselves when
// they gain one, not of every block. These tests play the same marks and
// moves on two boards, clear one with the board's clear and the other by
// clearing every block of its grid, and ask for the same marks everywhere.
namespace
{

using Marks = std::tuple<bool, bool, bool, bool, bool, bool, bool, std::vector<uint32_t>>;

Marks MarksOf(const ZKBlock& b)
{
    return {b.IsMatched.Get(), b.IsTargeted,       b.IsTargetDone,       b.IsHeld.Get(),
            b.IsHpHit,         b.IsSubHpHit.Get(), b.IsThirdHpHit.Get(), b.Hitters};
}

struct Side
{
    ZKBoardModel board;
    // Blocks put off the grid by a placement over them, kept with their marks.
    std::vector<ZKBlock*> offGrid;
};

// One round of what a block step does to the marks: marks set by every
// writer, blocks swapped, placed over others or on two cells, reset, retyped.
void MarkAndMove(Side& side, ZKRandom& rng)
{
    ZKBoardModel& board = side.board;
    const int w = board.GetWidth();
    const int h = board.GetHeight();
    const int n = rng.Range(1, 9);
    for (int i = 0; i < n; ++i)
    {
        const int x = rng.Range(0, w);
        const int y = rng.Range(0, h);
        const int x2 = rng.Range(0, w);
        const int y2 = rng.Range(0, h);
        ZKBlock* b = board.GetBlock(x, y);
        switch (rng.Range(0, 14))
        {
        case 0:
            b->IsMatched = true;
            break;
        case 1:
            b->IsHeld = true;
            break;
        case 2:
            b->IsTargeted = true;
            b->NoteTurnMark();
            break;
        case 3:
            b->IsTargetDone = true;
            b->NoteTurnMark();
            break;
        case 4:
            b->AddHp(-1);
            break;
        case 5:
            b->AddSubHp(-1);
            break;
        case 6:
            b->AddThirdHp(-1);
            break;
        case 7:
            b->AddHitter(static_cast<uint32_t>(rng.Range(1, 100)));
            break;
        case 8:
            board.SwapBlocks(x, y, x2, y2);
            break;
        case 9:
        {
            // A swap by placements, as the turn end's balloons and the shuffle do.
            ZKBlock* other = board.GetBlock(x2, y2);
            board.SetBlock(x2, y2, b);
            board.SetBlock(x, y, other);
            break;
        }
        case 10:
            // The block stands on two cells; the one it covered leaves the grid.
            if (board.GetBlock(x2, y2) != b)
                side.offGrid.push_back(board.GetBlock(x2, y2));
            board.SetBlock(x2, y2, b);
            break;
        case 11:
            b->ClearTurnFlags();
            break;
        case 12:
            b->Reset();
            break;
        default:
            b->Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0,
                     0, 0, 0, 0);
            break;
        }
    }
}

void ExpectSameMarks(const Side& kept, const Side& full, const std::string& what)
{
    for (int i = 0; i < kept.board.GetBlockCount(); ++i)
        ASSERT_EQ(MarksOf(*kept.board.GetBlockAt(i)), MarksOf(*full.board.GetBlockAt(i)))
            << what << ", cell " << i;
    ASSERT_EQ(kept.offGrid.size(), full.offGrid.size()) << what;
    for (size_t i = 0; i < kept.offGrid.size(); ++i)
        ASSERT_EQ(MarksOf(*kept.offGrid[i]), MarksOf(*full.offGrid[i])) << what << ", off-grid block " << i;
}

TEST(ZKTurnMarks, TheBoardsClearOfTheListedBlocksIsAClearOfEveryBlockRoundByRound)
{
    int marked = 0;
    for (int seed = 1; seed <= 40; ++seed)
    {
        Side kept;
        Side full;
        for (Side* s : {&kept, &full})
        {
            ZKRandom fill;
            fill.SetSeed(seed);
            DrawBoard(s->board, std::vector<std::string>(9, std::string(9, '.')));
            DrawSeededBlocks(s->board, fill);
        }
        ZKRandom rngKept;
        ZKRandom rngFull;
        rngKept.SetSeed(seed * 7 + 1);
        rngFull.SetSeed(seed * 7 + 1);
        for (int round = 0; round < 60; ++round)
        {
            const std::string what = "seed " + std::to_string(seed) + ", round " + std::to_string(round);
            MarkAndMove(kept, rngKept);
            MarkAndMove(full, rngFull);
            ASSERT_NO_FATAL_FAILURE(ExpectSameMarks(kept, full, what + ", before the clear"));
            for (int i = 0; i < full.board.GetBlockCount(); ++i)
                marked += full.board.GetBlockAt(i)->HasTurnFlags() ? 1 : 0;
            kept.board.ClearHitFlags();
            for (int i = 0; i < full.board.GetBlockCount(); ++i)
                full.board.GetBlockAt(i)->ClearTurnFlags();
            ASSERT_NO_FATAL_FAILURE(ExpectSameMarks(kept, full, what + ", after the clear"));
        }
    }
    EXPECT_GT(marked, 1000) << "the rounds should leave marks to clear";
}

TEST(ZKTurnMarks, ABlockPlacedWithItsMarksIsClearedByTheBoardItJoins)
{
    Side from;
    Side to;
    DrawBoard(from.board, {"RGP", "GPR"});
    DrawBoard(to.board, {"PRG", "RGP"});
    ZKBlock* b = from.board.GetBlock(1, 0);
    b->IsMatched = true;
    b->AddHitter(7);
    to.board.SetBlock(2, 1, b);
    to.board.ClearHitFlags();
    EXPECT_FALSE(b->HasTurnFlags()) << "the block was listed on the board it came from only";
}

} // namespace
