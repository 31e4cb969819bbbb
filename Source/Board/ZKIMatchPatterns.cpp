/*
 * Default answers for the match patterns, built on a search that really swaps neighbouring blocks
 * on the board, looks for shapes and swaps back. HasShapeAt is the yes-or-no test for one cell as
 * the board stands. ForEachSwap is the shared walk: HasSwapMove stops it at the first hit, while
 * CollectMoveBlocks lets it run through every pair. Between the two swaps the board is in a trial
 * state, so a callback must finish its board reads before it returns.
 */
#include "ZKIMatchPatterns.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"

#include <algorithm>

ZKBlock* ZKIMatchPatterns::ChooseSpecialBlock(ZKGridPoint a, ZKGridPoint b,
                                              const std::vector<ZKBlock*>& blocks)
{
    // The whole list is searched for a before b is tried, so a wins when both cells are in the
    // match. A none point is skipped and leads on to the fallback.
    for (ZKGridPoint p : {a, b})
        for (ZKBlock* block : blocks)
            if (!p.IsNone() && block && block->Position == p)
                return block;
    return blocks.empty() ? nullptr : blocks.front();
}

void ZKIMatchPatterns::CollectTestPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& out)
{
    // Replaces what the list held, whereas CollectMovedMatchPoints and CollectMoveBlocks append to
    // theirs.
    out.clear();
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            out.push_back({x, y});
}

void ZKIMatchPatterns::ExtendMatch(const std::vector<ZKGridPoint>&, ZKGridPoint, std::vector<ZKBlock*>&,
                                   std::vector<ZKBlock*>&, ZKBlockColor)
{
}

void ZKIMatchPatterns::CollectSweaterNeighbours(ZKGridPoint, std::vector<ZKBlock*>& out,
                                                const std::vector<ZKBlockRecord*>&)
{
    out.clear();
}

bool ZKIMatchPatterns::HasShapeAt(ZKBoardModel& board, ZKGridPoint cell, bool line5Only)
{
    const ZKBlock* b = board.GetBlock(cell);
    if (!b || !board.IsPlayable(cell) || !b->IsMatchable())
        return false;
    // With line5Only the kind is tested first, so no shape search is spent on other patterns.
    for (int p = 0; p < GetPatternCount(); ++p)
        if ((!line5Only || GetPatternKind(p) == ZKMatchPatternKind::Line5) &&
            FindShapeAt(p, cell, b->GetMatchColor()))
            return true;
    return false;
}

bool ZKIMatchPatterns::HasMatchInArea(ZKBoardModel& board, const ZKPlayArea& area)
{
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            if (HasShapeAt(board, {x, y}, false))
                return true;
    return false;
}

template <class Before, class After>
bool ZKIMatchPatterns::ForEachSwap(ZKBoardModel& board, const ZKPlayArea& area, Before&& before,
                                   After&& after)
{
    // Looking only right and down visits each pair once: (2,3) with (3,3) is tried from (2,3) and
    // not again from (3,3).
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            for (const ZKGridPoint q : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}})
            {
                const ZKBlock* a = board.GetBlock(x, y);
                const ZKBlock* b = board.GetBlock(q);
                // In the last column or row q falls outside: with MaxX = 9, x = 8 gives q.x = 9,
                // which Contains refuses.
                if (!area.Contains(q.x, q.y) || !a || !b || !board.IsPlayable(x, y) || !board.IsPlayable(q) ||
                    !a->IsSwappable() || !b->IsSwappable())
                    continue;
                // Nothing has been swapped yet, so this exit has nothing to put back.
                if (!before(*a, *b))
                    return true;
                if (!board.SwapBlocks(x, y, q.x, q.y))
                    continue;
                const bool stop = after(ZKGridPoint{x, y}, q);
                // The swap back comes before stop is read, so an early end also restores the pair.
                board.SwapBlocks(x, y, q.x, q.y);
                if (stop)
                    return true;
            }
    return false;
}

// Outside line5Only, a pair of free bombs makes the first callback answer false, which ends the
// walk with true before any swap. With line5Only such a pair is swapped and judged by its shapes
// like the rest. Both cells are tested afterwards, since either moved block may complete a shape.
bool ZKIMatchPatterns::HasSwapMove(ZKBoardModel& board, const ZKPlayArea& area, bool line5Only)
{
    // Two specials side by side always make a merge.
    return ForEachSwap(
        board, area,
        [&](const ZKBlock& a, const ZKBlock& b) { return line5Only || !a.IsFreeBomb() || !b.IsFreeBomb(); },
        [&](ZKGridPoint p, ZKGridPoint q)
        { return HasShapeAt(board, p, line5Only) || HasShapeAt(board, q, line5Only); });
}

bool ZKIMatchPatterns::HasMoveInArea(ZKBoardModel& board, const ZKPlayArea& area)
{
    return HasSwapMove(board, area, false);
}

bool ZKIMatchPatterns::HasLine5MoveOnBoard(ZKBoardModel& board)
{
    // The area's fields run MinX, MaxX, MinY, MaxY, so the width comes before the height.
    return HasSwapMove(board, {0, board.GetWidth(), 0, board.GetHeight()}, true);
}

void ZKIMatchPatterns::CollectMoveBlocks(ZKBoardModel& board, const ZKPlayArea& area,
                                         std::vector<ZKBlock*>& out)
{
    auto add = [&out](ZKBlock* b)
    {
        // Neighbouring swaps often find the same block again; the search keeps it listed once,
        // counting entries the caller already had in out.
        if (b && std::find(out.begin(), out.end(), b) == out.end())
            out.push_back(b);
    };
    auto collectAt = [&](ZKGridPoint cell)
    {
        ZKBlock* b = board.GetBlock(cell);
        if (!b || !board.IsPlayable(cell) || !b->IsMatchable())
            return;
        const ZKBlockColor color = b->GetMatchColor();
        for (int p = 0; p < GetPatternCount(); ++p)
        {
            const std::vector<ZKGridPoint>* shape = FindShapeAt(p, cell, color);
            // A shape that makes no special is passed over and the next pattern is tried. The
            // shape is used up before the next FindShapeAt call, which may invalidate it.
            if (!shape || !MakeBlock(p, *shape, cell, color, b->CarriedValue))
                continue;
            add(b);
            // The shape holds offsets: for cell (4,2), offset (-1,0) adds the block at (3,2).
            for (const ZKGridPoint o : *shape)
                add(board.GetBlock(cell.x + o.x, cell.y + o.y));
            return;
        }
    };
    ForEachSwap(
        board, area, [](const ZKBlock&, const ZKBlock&) { return true; },
        [&](ZKGridPoint p, ZKGridPoint q)
        {
            collectAt(p);
            collectAt(q);
            // False keeps the walk going, so every swap contributes its blocks.
            return false;
        });
}

void ZKIMatchPatterns::CollectMovedMatchPoints(ZKBoardModel& board, const ZKPlayArea& area,
                                               std::vector<ZKGridPoint>& out)
{
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            if (const ZKBlock* b = board.GetBlock(x, y);
                b && b->NeedsMatchCheck && HasShapeAt(board, {x, y}, false))
                out.push_back({x, y});
}

void ZKIMatchPatterns::CollectBestMoves(ZKBoardModel&, const ZKPlayArea&, std::vector<ZKPossibleMove>& out)
{
    out.clear();
}
