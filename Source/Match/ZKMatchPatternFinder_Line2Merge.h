/*
 * Declares the merge pattern, which offers a search around a point and a test of two known cells.
 */
#pragma once

#include "ZKMatchPattern.h"

// Two special blocks side by side: swapping them merges them.
class ZKMatchPatternFinder_Line2Merge final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_Line2Merge();

    const Shape* FindShapeAt(ZKGridPoint, ZKBlockColor) const override { return nullptr; }
    bool MatchSpecialPair(ZKGridPoint point, const ZKPlayArea& area, ZKBlockColor color, ZKBlockType type,
                          ResultList& results) const override;
    bool IsMergePair(ZKGridPoint a, ZKGridPoint b) const override;
    // Always false, even for two bombs: this pattern answers for a pair through IsMergePair
    // instead.
    bool MatchBySwap(ZKGridPoint, ZKGridPoint, const ZKBlock*, const ZKBlock*, ResultList&) const override
    {
        return false;
    }
};
