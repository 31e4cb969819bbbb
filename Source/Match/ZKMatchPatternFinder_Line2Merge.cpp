/*
 * Finds bombs that lie next to each other. MatchSpecialPair searches the four neighbours of one
 * point and adds a result for each partner, while IsMergePair judges two given cells; both get
 * their blocks through ZKMatchPairRules.
 */
#include "ZKMatchPatternFinder_Line2Merge.h"

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKMatchPairRules.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_Line2Merge::ZKMatchPatternFinder_Line2Merge()
    : ZKMatchPattern(ZKMatchPatternKind::Line2_Merge)
{
    AddShape({{1, 0}});
    AddShape({{-1, 0}});
    AddShape({{0, -1}});
    AddShape({{0, 1}});
}

bool ZKMatchPatternFinder_Line2Merge::MatchSpecialPair(ZKGridPoint point, const ZKPlayArea& area,
                                                       ZKBlockColor color, ZKBlockType type,
                                                       ResultList& results) const
{
    // The type describes the block at the point, so a block that is no bomb ends the search before
    // any neighbour is read.
    if (!ZKBlock::IsBombType(type))
        return false;
    bool any = false;
    for (const Shape& shape : GetShapes())
    {
        const ZKGridPoint n = point + shape[0];
        const ZKBlock* b = ZKMatchPairRules::PairNeighbour(m_board, m_playArea, point, n, area, color);
        if (!b || !b->IsUncoveredBomb())
            continue;
        AppendResult(results, nullptr, point, n, shape);
        any = true;
    }
    return any;
}

bool ZKMatchPatternFinder_Line2Merge::IsMergePair(ZKGridPoint a, ZKGridPoint b) const
{
    const ZKBlock* ba = nullptr;
    const ZKBlock* bb = nullptr;
    // PairBlocks has to succeed first: it fills both pointers, and the short circuit keeps a null
    // one from being dereferenced.
    return ZKMatchPairRules::PairBlocks(m_board, m_playArea, a, b, ba, bb) &&
           ZKMatchPairRules::IsMergePair(*ba, *bb);
}
