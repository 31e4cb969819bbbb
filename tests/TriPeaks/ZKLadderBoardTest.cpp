// The ladder game's ladder: where rungs may lie, how many a gap gets, and
// the walk down from every lane over many generated ladders.

#include "ZKLadderBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A ladder of five lanes and seven rows from the seed.
ZKLadderBoard Generated(int32_t seed, int32_t fixed = 1, int32_t min = 0, int32_t max = 2)
{
    // The generator is seeded before the ladder is drawn, so a seed named in a failure message
    // gives the same ladder again.
    ZKRandom random;
    random.SetSeed(seed);
    ZKLadderBoard board;
    // Five lanes and seven rows; each gap gets `fixed` rungs first and then a drawn number from
    // `min` to `max`, as far as they fit.
    board.Configure(5, 7, fixed, min, max);
    board.Generate(random);
    return board;
}
} // namespace

TEST(LadderBoard, RungsLieOnlyOnTheMiddleRowsNeverAdjacentInAGapNorSharingALane)
{
    for (int32_t seed = 1; seed <= 300; ++seed)
    {
        const ZKLadderBoard board = Generated(seed);
        for (int32_t y = 0; y < board.GetRows(); ++y)
            for (int32_t x = 0; x < board.GetLanes(); ++x)
            {
                const ZKLadderCell* c = board.GetCell(x, y);
                ASSERT_NE(c, nullptr);
                // Of rows 0 to 6 only 2, 3 and 4 may hold rungs, so a walk starts and ends on rows
                // without any.
                if (y < 2 || y > 4)
                {
                    EXPECT_EQ(c->rung, ZKLadderCell::None) << "seed " << seed << " row " << y;
                }
                // A rung is stored at both ends, ToRight in the left cell and FromLeft in the
                // right one. Looking only at left ends checks each rung once.
                if (c->rung == ZKLadderCell::ToRight)
                {
                    // Must stop the test here, because the next check dereferences the cell to the
                    // right.
                    ASSERT_LT(x + 1, board.GetLanes());
                    // A cell holds a single rung value. Two rungs meeting at one lane on the same
                    // row would need that cell to be both FromLeft and ToRight, so this check
                    // rules that out too.
                    EXPECT_EQ(board.GetCell(x + 1, y)->rung, ZKLadderCell::FromLeft) << "both ends";
                    const ZKLadderCell* below = board.GetCell(x, y + 1);
                    EXPECT_FALSE(below && below->rung == ZKLadderCell::ToRight) << "seed " << seed;
                }
            }
    }
}

TEST(LadderBoard, EveryGapGetsItsFixedRungAndNoMoreThanItsRowsAllow)
{
    // No single seed has to show these cases, so they are collected over all ladders and checked
    // once at the end.
    bool onlyFixedSeen = false;
    bool cappedSeen = false;
    for (int32_t seed = 1; seed <= 300; ++seed)
    {
        const ZKLadderBoard board = Generated(seed);
        // Gap g lies between lanes g and g + 1, so five lanes have four gaps.
        for (int32_t gap = 0; gap < 4; ++gap)
        {
            const int32_t n = board.CountRungs(gap);
            EXPECT_GE(n, 1) << "the fixed pass";
            // Rows 2 .. 4 hold two rungs of a gap at most (2 and 4).
            EXPECT_LE(n, 2) << "seed " << seed;
            onlyFixedSeen |= n == 1;
        }
        // Three drawn per gap never all fit: the gap stops short.
        const ZKLadderBoard packed = Generated(seed, 1, 2, 2);
        // One fixed rung and two drawn ones ask for three, but rungs of a gap may not be on
        // neighbouring rows, so three rows hold two at most.
        for (int32_t gap = 0; gap < 4; ++gap)
            cappedSeen |= packed.CountRungs(gap) < 3;
    }
    EXPECT_TRUE(onlyFixedSeen) << "a minimum of 0 leaves some gaps with their fixed rung alone";
    EXPECT_TRUE(cappedSeen);
    // Lanes run from 0 to 4 and rows from 0 to 6; one step outside gives null instead of a
    // neighbouring cell.
    EXPECT_EQ(Generated(1).GetCell(5, 0), nullptr);
    EXPECT_EQ(Generated(1).GetCell(-1, 0), nullptr);
    EXPECT_EQ(Generated(1).GetCell(0, 7), nullptr);
}

TEST(LadderBoard, TheWalkFromEveryLaneCrossesEachRungItMeetsAndEndsOnTheLastRow)
{
    for (int32_t seed = 1; seed <= 300; ++seed)
    {
        ZKLadderBoard board = Generated(seed);
        std::vector<int32_t> ends;
        for (int32_t lane = 0; lane < board.GetLanes(); ++lane)
        {
            // The path lists cell numbers, row * 5 + lane: cell 17 is lane 2 on row 3, and the
            // last row is cells 30 to 34.
            const std::vector<int32_t> path = board.WalkFrom(lane);
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.front(), lane);
            EXPECT_EQ(path.back() / board.GetLanes(), board.GetRows() - 1) << "seed " << seed;
            for (size_t i = 1; i < path.size(); ++i)
            {
                const int32_t ax = path[i - 1] % 5, ay = path[i - 1] / 5;
                const int32_t bx = path[i] % 5, by = path[i] / 5;
                const ZKLadderCell* a = board.GetCell(ax, ay);
                if (ay == by)
                {
                    // With a ToRight rung in cell 12 the walk goes to 13, on the same row; from
                    // there it must go down to 18.
                    EXPECT_EQ(bx - ax, a->rung == ZKLadderCell::ToRight ? 1 : -1) << "across its rung";
                }
                else
                {
                    EXPECT_EQ(bx, ax);
                    EXPECT_EQ(by, ay + 1);
                    // Down only with no rung, or having just come across it.
                    const bool cameAcross = i >= 2 && path[i - 2] / 5 == ay;
                    // The cell reached across a rung holds the other end of that rung. Were it
                    // crossed again, the walk would go back and forth on one row without end, so a
                    // step down from such a cell is right.
                    EXPECT_TRUE(a->rung == ZKLadderCell::None || cameAcross) << "seed " << seed;
                }
            }
            ends.push_back(path.back() % 5);
        }
        // A ladder joins lanes one to one.
        std::sort(ends.begin(), ends.end());
        // Five different ends mean that no two walks finish in the same lane.
        EXPECT_EQ(ends, (std::vector<int32_t>{0, 1, 2, 3, 4})) << "seed " << seed;
    }
}
