#include "ZKKeptTypeCells.h"
#include "ZKBoardTestSupport.h"
#include "ZKIngameUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using C = ZKBlockColor;
using T = ZKBlockType;

namespace
{

struct Hit
{
    int x, y;
    bool operator==(const Hit&) const = default;
};

// The ducks of the window that end their fall, as the duck step finds them.
bool EndsFall(const ZKBoardModel& board, int x, int y)
{
    return ZKIngameUtil::IsFallEnd(board, x, y);
}

std::vector<Hit> Kept(ZKBoardModel& board, ZKKeptTypeCells& cells)
{
    std::vector<Hit> hits;
    cells.ForEachInWindow(
        board, [&](const ZKBlock*, int x, int y) { return EndsFall(board, x, y); },
        [&](ZKBlock* b, int x, int y)
        {
            EXPECT_EQ(b, board.GetBlock(x, y));
            hits.push_back({x, y});
        });
    return hits;
}

std::vector<Hit> Walked(const ZKBoardModel& board)
{
    std::vector<Hit> hits;
    board.ForEachPlayBlockByColumn(
        [&](ZKBlock* b, int x, int y)
        {
            if (b->Type == T::G_Duck1x1 && !b->HasOverlayOrCover() && EndsFall(board, x, y))
                hits.push_back({x, y});
        });
    return hits;
}

// Links every cell to the one below, so that a duck ends its fall on the
// bottom row or above a hole.
void LinkDown(ZKBoardModel& board)
{
    for (int y = 0; y + 1 < board.GetHeight(); ++y)
        for (int x = 0; x < board.GetWidth(); ++x)
            board.GetCell(x, y)->FallTo = {x, y + 1};
}

void Change(ZKBoardModel& board, std::mt19937& rng, int what)
{
    const int w = board.GetWidth(), h = board.GetHeight();
    auto any = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int x = any(w), y = any(h);
    ZKBlock* b = board.GetBlock(x, y);
    static constexpr C Colors[] = {C::Red, C::Sky, C::Green, C::None, C::Unusable};
    switch (what)
    {
    case 0:
    case 1:
        Put(board, x, y, Colors[any(5)], T::G_Duck1x1);
        break;
    case 2:
        Put(board, x, y, Colors[any(5)]);
        break;
    case 3:
        b->Cover = b->Cover == ZKBlockCover::None ? ZKBlockCover::Cement : ZKBlockCover::None;
        break;
    case 4:
        b->Overlay = b->Overlay == ZKBlockOverlay::None ? ZKBlockOverlay::Jelly : ZKBlockOverlay::None;
        break;
    case 5:
        b->Color = Colors[any(5)];
        break;
    case 6:
        board.SwapBlocks(x, y, any(w), any(h));
        break;
    case 7:
        board.ScrollRows(any(2));
        break;
    case 8:
        board.SetBlockedRows(any(2));
        break;
    default:
        b->Type = any(2) ? T::G_Duck1x1 : T::Normal;
        break;
    }
}

} // namespace

// The same changes on two boards: one keeps its duck cells from scan to scan,
// the other's are laid afresh before every scan; both must find the ducks a
// walk of the whole window finds, in its order, round by round.
TEST(ZKKeptTypeCells, TheKeptDucksAreTheWindowWalksAfterEveryChange)
{
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
        ZKBoardModel kept, fresh;
        for (ZKBoardModel* b : {&kept, &fresh})
        {
            SetUpBoard(*b, 6, 9, 7);
            b->ClampBottom();
            LinkDown(*b);
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 6; ++x)
                    Put(*b, x, y, static_cast<C>(5 + (x + y) % 3),
                        (x * 7 + y) % 5 ? T::Normal : T::G_Duck1x1);
        }
        ZKKeptTypeCells keptCells(T::G_Duck1x1, ZKChangeReader::Ducks);
        std::mt19937 rngKept(seed), rngFresh(seed), pick(seed * 31);
        for (int round = 0; round < 400; ++round)
        {
            const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
            const int changes = static_cast<int>(pick() % 4);
            for (int i = 0; i < changes; ++i)
            {
                const int what = static_cast<int>(pick() % 10);
                Change(kept, rngKept, what);
                Change(fresh, rngFresh, what);
            }
            if (pick() % 23 == 0)
            {
                // Another reader took the changes: the kept cells must read every cell.
                ZKCellSet taken;
                kept.TakeChanges(ZKChangeReader::Ducks, taken, &taken);
            }
            ZKKeptTypeCells freshCells(T::G_Duck1x1, ZKChangeReader::Ducks);
            const std::vector<Hit> walked = Walked(kept);
            ASSERT_EQ(Kept(kept, keptCells), walked) << where;
            ASSERT_EQ(Kept(fresh, freshCells), walked) << where;
        }
    }
}
