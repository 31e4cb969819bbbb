#include "ZKMatchPatternFinder_Line2Swap.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKMatchPairRules.h"
#include "ZKMatchedBlock.h"

ZKMatchPatternFinder_Line2Swap::ZKMatchPatternFinder_Line2Swap()
    : ZKMatchPattern(ZKMatchPatternKind::Line2_Swap)
{
    AddShape({{1, 0}});
    AddShape({{-1, 0}});
    AddShape({{0, -1}});
    AddShape({{0, 1}});
}

bool ZKMatchPatternFinder_Line2Swap::MatchSpecialPair(ZKGridPoint point, const ZKPlayArea& area,
                                                      ZKBlockColor color, ZKBlockType /*type*/,
                                                      ResultList& results) const
{
    // The finder passes the colour and type of the block at the point; the
    // pair rule reads that block itself.
    const ZKBlock* self = m_board ? m_board->GetBlock(point) : nullptr;
    if (!self)
        return false;
    // Every swap pair holds a candy rainbow: with none here, only a
    // neighbour that is one can make a pair, which spares the others the
    // neighbour tests.
    const bool selfRainbow = self->Type == ZKBlockType::G_CandyRainbow;
    bool any = false;
    for (const Shape& shape : GetShapes())
    {
        const ZKGridPoint n = point + shape[0];
        if (!selfRainbow)
        {
            const ZKBlock* other = m_board->GetBlock(n);
            if (!other || other->Type != ZKBlockType::G_CandyRainbow)
                continue;
        }
        const ZKBlock* b = ZKMatchPairRules::PairNeighbour(m_board, m_playArea, point, n, area, color);
        if (!b || !(b->IsUncoveredBomb() || b->IsRecolorable()) || !ZKMatchPairRules::IsSwapPair(*self, *b))
            continue;
        AppendResult(results, nullptr, point, n, shape);
        any = true;
    }
    return any;
}

bool ZKMatchPatternFinder_Line2Swap::IsSwapPair(ZKGridPoint a, ZKGridPoint b) const
{
    const ZKBlock* ba = nullptr;
    const ZKBlock* bb = nullptr;
    return ZKMatchPairRules::PairBlocks(m_board, m_playArea, a, b, ba, bb) &&
           ZKMatchPairRules::IsSwapPair(*ba, *bb);
}
