/*
 * Reports a colourless bomb as a match of its own, with the bomb's cell given for both cells of
 * the result.
 */
#include "ZKMatchPatternFinder_ActiveSelf.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_ActiveSelf::ZKMatchPatternFinder_ActiveSelf()
    : ZKMatchPattern(ZKMatchPatternKind::Active_Self)
{
    // The zero offset is the point itself; MatchColorlessBomb reads this shape by index 0.
    AddShape({{0, 0}});
}

bool ZKMatchPatternFinder_ActiveSelf::MatchColorlessBomb(ZKGridPoint point, const ZKPlayArea&, ZKBlockColor,
                                                         ZKBlockType, ResultList& results) const
{
    // Without a board the block stays null, so the test below covers both cases.
    const ZKBlock* b = m_board ? m_board->GetBlock(point) : nullptr;
    if (!InPlayArea(point) || !b || !b->IsColorlessBomb())
        return false;
    AppendResult(results, nullptr, point, point, GetShapes()[0]);
    return true;
}
