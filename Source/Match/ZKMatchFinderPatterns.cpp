/*
 * Answers questions about matches by handing each one to a single ZKMatchFinder and shaping what
 * comes back for the caller. Patterns are named by index, and an index for which the finder
 * returns no pattern gets a harmless answer instead of a null dereference. The two collectors of
 * best moves copy what they need out of the finder's results and then clear them, so no result
 * pointer leaves this class.
 */
#include "ZKMatchFinderPatterns.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKMatchFinder.h"
#include "ZKMatchPattern.h"
#include "ZKMatchResult.h"

#include <algorithm>

int ZKMatchFinderPatterns::GetPatternCount() const
{
    return m_finder.GetPatternCount();
}

ZKMatchPatternKind ZKMatchFinderPatterns::GetPatternKind(int pattern) const
{
    // A missing pattern also reads as Line3, so this answer alone does not tell it from a real
    // Line3; keep the index below GetPatternCount.
    const ZKMatchPattern* p = m_finder.GetPattern(pattern);
    return p ? p->GetKind() : ZKMatchPatternKind::Line3;
}

const std::vector<ZKGridPoint>* ZKMatchFinderPatterns::FindShapeAt(int pattern, ZKGridPoint cell,
                                                                   ZKBlockColor color)
{
    const ZKMatchPattern* p = m_finder.GetPattern(pattern);
    // Only the shape patterns match at rest; the pair patterns answer swaps.
    return p && p->IsShapeMatch() ? m_finder.FindRestShapeAt(*p, cell, color) : nullptr;
}

const ZKMatchedBlock* ZKMatchFinderPatterns::MakeBlock(int pattern, const std::vector<ZKGridPoint>& shape,
                                                       ZKGridPoint cell, ZKBlockColor color, int carried)
{
    // The block is written into m_made and its address returned, so the next successful call
    // overwrites what an earlier pointer shows. Null means no such pattern, or a shape that makes
    // no block.
    const ZKMatchPattern* p = m_finder.GetPattern(pattern);
    return p && p->MakeBlock(shape, cell, color, carried, m_made) ? &m_made : nullptr;
}

ZKBlock* ZKMatchFinderPatterns::ChooseSpecialBlock(ZKGridPoint a, ZKGridPoint b,
                                                   const std::vector<ZKBlock*>& blocks)
{
    return m_finder.ChooseSpecialBlock(a, b, &blocks);
}

void ZKMatchFinderPatterns::CollectTestPoints(const ZKPlayArea& area, std::vector<ZKGridPoint>& out)
{
    out.clear();
    m_finder.CollectMatchPoints(area, out);
}

void ZKMatchFinderPatterns::ExtendMatch(const std::vector<ZKGridPoint>& shape, ZKGridPoint origin,
                                        std::vector<ZKBlock*>& blocks, std::vector<ZKBlock*>& scratch,
                                        ZKBlockColor color)
{
    m_finder.CollectMatchLines(shape, origin, blocks, scratch, color);
}

// The board argument is not read here or in the next three methods; the finder alone gives the
// answer.
bool ZKMatchFinderPatterns::HasMatchInArea(ZKBoardModel&, const ZKPlayArea& area)
{
    return m_finder.HasMatchInArea(area);
}

bool ZKMatchFinderPatterns::HasMoveInArea(ZKBoardModel&, const ZKPlayArea& area)
{
    return m_finder.HasMoveInArea(area);
}

bool ZKMatchFinderPatterns::HasLine5MoveOnBoard(ZKBoardModel&)
{
    return m_finder.HasLine5MoveOnBoard();
}

void ZKMatchFinderPatterns::CollectMovedMatchPoints(ZKBoardModel&, const ZKPlayArea& area,
                                                    std::vector<ZKGridPoint>& out)
{
    m_finder.CollectMovedMatchPoints(area, out);
}

void ZKMatchFinderPatterns::CollectMoveBlocks(ZKBoardModel& board, const ZKPlayArea& area,
                                              std::vector<ZKBlock*>& out)
{
    // Keeps each block once, since shapes of different moves can share cells. The list is not
    // cleared first, so blocks already in it count as duplicates too.
    auto add = [&out](ZKBlock* b)
    {
        if (b && std::find(out.begin(), out.end(), b) == out.end())
            out.push_back(b);
    };
    for (const ZKMatchResult* r : m_finder.FindBestMovesInArea(area, false, false))
    {
        // A move that makes no block adds nothing, not even its moving block.
        if (!r || !r->GetMadeBlock())
            continue;
        // In a swap result the first cell is where the moving block stands before the swap. The
        // shape does not list it, so it is added separately.
        add(board.GetBlock(r->GetFirstCell()));
        if (const std::vector<ZKGridPoint>* shape = r->GetShape())
            for (const ZKGridPoint o : *shape)
                add(board.GetBlock(r->GetAnchor().x + o.x, r->GetAnchor().y + o.y));
    }
    // Clear only after the loop, which still reads the results; out holds board blocks, not
    // results.
    m_finder.ClearResults();
}

void ZKMatchFinderPatterns::CollectBestMoves(ZKBoardModel&, const ZKPlayArea& area,
                                             std::vector<ZKPossibleMove>& out)
{
    out.clear();
    for (const ZKMatchResult* r : m_finder.FindBestMovesInArea(area, false, false))
    {
        if (!r)
            continue;
        // The reference stays good for this pass, as out grows only once per result.
        ZKPossibleMove& move = out.emplace_back();
        move.Kind = r->GetKind();
        move.Value = r->GetValue();
        move.First = r->GetFirstCell();
        move.Second = r->GetSecondCell();
        // Offsets become board cells: anchor (4,3) with offset (1,0) gives (5,3). The anchor
        // itself is not listed, and a result without a shape leaves Cells empty.
        if (const std::vector<ZKGridPoint>* shape = r->GetShape())
            for (const ZKGridPoint o : *shape)
                move.Cells.push_back(r->GetAnchor() + o);
    }
    m_finder.ClearResults();
}

void ZKMatchFinderPatterns::CollectSweaterNeighbours(ZKGridPoint cell, std::vector<ZKBlock*>& out,
                                                     const std::vector<ZKBlockRecord*>& hit)
{
    out.clear();
    m_finder.CollectSweaterNeighbours(cell, out, hit);
}
