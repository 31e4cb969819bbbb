// Every TriPeaks stage the game ships deals its real deal and can be
// cleared: a search over the player's choices finds a way.

#include "ZKSampleTableReader.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksData.h"
#include "ZKTriPeaksSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

TEST(TriPeaksSampleStages, EachShippedStageDealsItsSeedAndCanBeCleared)
{
    auto stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
    ASSERT_TRUE(stages);
    ASSERT_FALSE(stages->Datas.Empty());
    const ZKTriPeaksBoardValues values = ZKTriPeaksBoardValues::From(*stages);
    for (const auto& [uid, stage] : stages->Datas)
    {
        ZKTriPeaksComboBoard board;
        ASSERT_TRUE(board.SetUp(1.0f, *stage, values, false)) << uid;
        EXPECT_NE(stage->RandomSeed, 0) << uid << ": a shipped stage deals the same every time";
        EXPECT_EQ(board.GetSeed(), stage->RandomSeed) << uid;
        ASSERT_TRUE(board.PopSlotCard()) << uid;
        const auto r = ZKTriPeaksSolver::Solve(board);
        EXPECT_TRUE(r.cleared) << "stage " << uid << " cannot be cleared with its deal (" << r.nodes
                               << " states searched" << (r.budgetSpent ? ", budget spent" : "") << ")";
        EXPECT_TRUE(board.IsCleared()) << uid;
    }
}

namespace
{
// Where the table draws a cell, in card sizes: a column is a card wide, a
// row half a card high, the stage's offsets in cells.
struct CardPlace
{
    float x = 0;
    float y = 0;
};

CardPlace PlaceOf(const ZKTriPeaksBoardGrid& grid, int32_t index)
{
    const ZKTriPeaksBoardCard* c = grid.GetCard(index);
    return {static_cast<float>(index % grid.Width) + c->offsetX,
            (static_cast<float>(index / grid.Width) + c->offsetY) * 0.5f};
}

bool Overlap(const CardPlace& a, const CardPlace& b)
{
    constexpr float eps = 1e-3f;
    return std::fabs(a.x - b.x) < 1 - eps && std::fabs(a.y - b.y) < 1 - eps;
}

std::set<int32_t> LinkedUsedBelow(const ZKTriPeaksBoardCard& c)
{
    std::set<int32_t> out;
    for (const ZKTriPeaksBoardCard* l : c.links)
        if (!l->HasNoCard() && l->depth > c.depth)
            out.insert(l->index);
    return out;
}
} // namespace

// The shipped boards are three peaks: rows of 3, 6, 9 and 10 cards over a
// grid whose other cells hold nothing, and every card lies under exactly the
// cards it links to (so what the player sees covering a card is what keeps it
// closed).
TEST(TriPeaksSampleStages, EachShippedBoardIsThreePeaksWhoseDrawnCoversAreItsLinks)
{
    auto stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
    ASSERT_TRUE(stages);
    const ZKTriPeaksBoardValues values = ZKTriPeaksBoardValues::From(*stages);
    const std::vector<int32_t> rowCounts = {3, 6, 9, 10};
    for (const auto& [uid, stage] : stages->Datas)
    {
        SCOPED_TRACE("stage " + std::to_string(uid));
        const ZKTriPeaksBoardData& data = *stage->BoardData;
        ASSERT_EQ(data.SizeY, static_cast<int32_t>(rowCounts.size()));
        std::vector<int32_t> used(rowCounts.size(), 0);
        for (int32_t i = 0; i < data.GetCardCount(); ++i)
        {
            const ZKTriPeaksCardData* d = data.GetCard(i);
            ASSERT_NE(d, nullptr) << i;
            const int32_t y = i / data.SizeX;
            if (d->CardNum == ZKTriPeaksCardNum::None)
            {
                EXPECT_EQ(d->Depth, -1) << "cell " << i << " holds no card yet has a depth";
            }
            else
            {
                EXPECT_EQ(d->Depth, y) << "cell " << i << ": lower rows lie on top";
                ++used[static_cast<size_t>(y)];
            }
        }
        EXPECT_EQ(used, rowCounts);

        ZKTriPeaksComboBoard board;
        ASSERT_TRUE(board.SetUp(1.0f, *stage, values, false));
        const ZKTriPeaksBoardGrid& grid = board.GetGrid();
        std::set<std::pair<int32_t, int32_t>> dealt;
        int32_t cards = 0;
        for (int32_t i = 0; i < grid.GetCardCount(); ++i)
        {
            const ZKTriPeaksBoardCard* c = grid.GetCard(i);
            if (c->HasNoCard())
            {
                EXPECT_TRUE(c->IsEmpty()) << "the deal put a card on empty cell " << i;
                continue;
            }
            ++cards;
            const int32_t n = static_cast<int32_t>(c->GetNumber());
            EXPECT_TRUE(n >= 1 && n <= 13) << "cell " << i << " was dealt no number";
            EXPECT_TRUE(dealt.insert({n, static_cast<int32_t>(c->GetSuit())}).second) << "cell " << i << " repeats a card";
            const int32_t y = i / grid.Width;
            const std::set<int32_t> below = LinkedUsedBelow(*c);
            // What covers the card on screen: deeper cards drawn over it.
            std::set<int32_t> drawnOver;
            for (int32_t j = 0; j < grid.GetCardCount(); ++j)
                if (j != i && !grid.GetCard(j)->HasNoCard() && grid.GetCard(j)->depth > c->depth &&
                    Overlap(PlaceOf(grid, i), PlaceOf(grid, j)))
                    drawnOver.insert(j);
            EXPECT_EQ(drawnOver, below) << "cell " << i << " is drawn under other cards than those that close it";
            if (y + 1 < grid.Height)
            {
                EXPECT_EQ(below.size(), 2u) << "cell " << i << " is not covered by two cards of the next row";
                for (int32_t j : below)
                    EXPECT_EQ(j / grid.Width, y + 1) << "cell " << i << " is covered from row " << j / grid.Width;
            }
            else
            {
                EXPECT_TRUE(below.empty());
            }
            EXPECT_EQ(c->open, y + 1 == grid.Height) << "cell " << i << ": only the bottom row starts open";
            // Cards of one row never cover each other.
            for (int32_t j = 0; j < grid.GetCardCount(); ++j)
            {
                if (j != i && j / grid.Width == y && !grid.GetCard(j)->HasNoCard())
                {
                    EXPECT_FALSE(Overlap(PlaceOf(grid, i), PlaceOf(grid, j))) << "cells " << i << " and " << j;
                }
            }
        }
        EXPECT_EQ(cards, 28);

        // Three peaks: the cards above the bottom row fall apart into three
        // heaps joined by their covers, each with one top card.
        std::vector<int32_t> heap(static_cast<size_t>(grid.GetCardCount()), -1);
        int32_t heaps = 0;
        for (int32_t i = 0; i < grid.Width * (grid.Height - 1); ++i)
        {
            if (grid.GetCard(i)->HasNoCard() || heap[static_cast<size_t>(i)] >= 0)
                continue;
            std::vector<int32_t> todo = {i};
            heap[static_cast<size_t>(i)] = heaps;
            while (!todo.empty())
            {
                const ZKTriPeaksBoardCard* c = grid.GetCard(todo.back());
                todo.pop_back();
                for (const ZKTriPeaksBoardCard* l : c->links)
                    if (!l->HasNoCard() && l->index < grid.Width * (grid.Height - 1) && heap[static_cast<size_t>(l->index)] < 0)
                    {
                        heap[static_cast<size_t>(l->index)] = heaps;
                        todo.push_back(l->index);
                    }
            }
            ++heaps;
        }
        EXPECT_EQ(heaps, 3);
        std::set<int32_t> topHeaps;
        for (int32_t x = 0; x < grid.Width; ++x)
            if (!grid.GetCard(x)->HasNoCard())
                topHeaps.insert(heap[static_cast<size_t>(x)]);
        EXPECT_EQ(topHeaps.size(), 3u) << "each peak has its own top card";
    }
}
