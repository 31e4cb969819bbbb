#include "ZKIMatchPatterns.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"

ZKBlock* ZKIMatchPatterns::ChooseSpecialBlock(ZKGridPoint a, ZKGridPoint b,
                                              const std::vector<ZKBlock*>& blocks)
{
    for (ZKGridPoint p : {a, b})
        for (ZKBlock* block : blocks)
            if (!p.IsNone() && block && block->Position == p)
                return block;
    return blocks.empty() ? nullptr : blocks.front();
}

void ZKIMatchPatterns::CollectTestPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& out)
{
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

bool ZKIMatchPatterns::HasSwapMove(ZKBoardModel& board, const ZKPlayArea& area, bool line5Only)
{
    for (int y = area.MinY; y < area.MaxY; ++y)
        for (int x = area.MinX; x < area.MaxX; ++x)
            for (const ZKGridPoint q : {ZKGridPoint{x + 1, y}, ZKGridPoint{x, y + 1}})
            {
                const ZKBlock* a = board.GetBlock(x, y);
                const ZKBlock* b = board.GetBlock(q);
                if (!area.Contains(q.x, q.y) || !a || !b || !board.IsPlayable(x, y) || !board.IsPlayable(q) ||
                    !a->IsSwappable() || !b->IsSwappable())
                    continue;
                // Two specials side by side always make a merge.
                if (!line5Only && a->IsFreeBomb() && b->IsFreeBomb())
                    return true;
                if (!board.SwapBlocks(x, y, q.x, q.y))
                    continue;
                const bool found = HasShapeAt(board, {x, y}, line5Only) || HasShapeAt(board, q, line5Only);
                board.SwapBlocks(x, y, q.x, q.y);
                if (found)
                    return true;
            }
    return false;
}

bool ZKIMatchPatterns::HasMoveInArea(ZKBoardModel& board, const ZKPlayArea& area)
{
    return HasSwapMove(board, area, false);
}

bool ZKIMatchPatterns::HasLine5MoveOnBoard(ZKBoardModel& board)
{
    return HasSwapMove(board, {0, board.GetWidth(), 0, board.GetHeight()}, true);
}
