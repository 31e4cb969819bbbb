/*
 * Reports one match for each of the four neighbours that a colourless bomb can be swapped with.
 */
#include "ZKMatchPatternFinder_ActiveSwap.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_ActiveSwap::ZKMatchPatternFinder_ActiveSwap()
    : ZKMatchPattern(ZKMatchPatternKind::Active_Swap)
{
    AddShape({{1, 0}});
    AddShape({{-1, 0}});
    AddShape({{0, -1}});
    AddShape({{0, 1}});
}

bool ZKMatchPatternFinder_ActiveSwap::MatchColorlessBomb(ZKGridPoint point, const ZKPlayArea& area,
                                                         ZKBlockColor, ZKBlockType, ResultList& results) const
{
    const ZKBlock* bomb = m_board ? m_board->GetBlock(point) : nullptr;
    // Past this test the board is known to exist, so the loop uses it unchecked.
    if (!InPlayArea(point) || !bomb || !bomb->IsColorlessBomb())
        return false;
    bool any = false;
    for (const Shape& shape : GetShapes())
    {
        // Each shape holds a single offset: for a bomb at (3, 4), {1, 0} gives the neighbour (4,
        // 4).
        const ZKGridPoint n = point + shape[0];
        // The cell tests come first, so CanSwapTo is asked only about cells inside both areas.
        if (!area.Contains(n.x, n.y) || !InPlayArea(n) || !m_board->CanSwapTo(*bomb, n.x, n.y))
            continue;
        AppendResult(results, nullptr, point, n, shape);
        any = true;
    }
    return any;
}
