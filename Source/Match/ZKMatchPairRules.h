#pragma once

#include "ZKBlock.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardModel.h"
#include "ZKIPlayAreaProvider.h"

namespace ZKMatchPairRules
{

// The neighbour tests both pair patterns share: in play, inside the area, no
// wall, free to swap, no joker and no layer on it.
inline const ZKBlock* PairNeighbour(const ZKBoardModel* board, const ZKIPlayAreaProvider* playArea,
                                    ZKGridPoint point, ZKGridPoint n, const ZKPlayArea& area,
                                    ZKBlockColor color)
{
    if (!board || !playArea || !playArea->IsInPlayArea(point.x, point.y, true) ||
        !playArea->IsInPlayArea(n.x, n.y, true) || !area.Contains(n.x, n.y) ||
        board->HasWallBetween(point, n))
        return nullptr;
    const ZKBlock* b = board->GetBlock(n);
    if (!b || !b->IsEmptyOrMovable() || color == ZKBlockColor::Joker || b->Color == ZKBlockColor::Joker ||
        b->HasOverlayOrCover())
        return nullptr;
    return b;
}

// Both cells in play, both blocks there, no joker, no layer.
inline bool PairBlocks(const ZKBoardModel* board, const ZKIPlayAreaProvider* playArea, ZKGridPoint a,
                       ZKGridPoint b, const ZKBlock*& ba, const ZKBlock*& bb)
{
    if (!board || !playArea || !playArea->IsInPlayArea(a.x, a.y, true) ||
        !playArea->IsInPlayArea(b.x, b.y, true))
        return false;
    ba = board->GetBlock(a);
    bb = board->GetBlock(b);
    return ba && bb && ba->Color != ZKBlockColor::Joker && bb->Color != ZKBlockColor::Joker &&
           !ba->HasOverlayOrCover() && !bb->HasOverlayOrCover();
}

// Two special blocks side by side: they merge.
inline bool IsMergePair(const ZKBlock& a, const ZKBlock& b)
{
    return a.IsUncoveredBomb() && b.IsUncoveredBomb();
}

// The colours a rainbow can spread over.
inline bool IsRainbowMergeColor(ZKBlockColor c)
{
    return ZKToInt(c) >= ZKToInt(ZKBlockColor::HpHeart) && ZKToInt(c) <= ZKToInt(ZKBlockColor::Temp05);
}

// A candy rainbow with a partner that lends it a colour. A partner carrying
// none (an empty balloon) is no pair: the swap would use the turn and do
// nothing, so the finder, the input and the bot must not offer it.
inline bool IsSwapPair(const ZKBlock& a, const ZKBlock& b)
{
    return ZKBlockTypeRule::IsCandyRainbowCombo(a.Color, b.Color, a.Type, b.Type) &&
           IsRainbowMergeColor((a.Type == ZKBlockType::G_CandyRainbow ? b : a).GetMatchColor());
}

} // namespace ZKMatchPairRules
