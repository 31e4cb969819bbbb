/*
 * Declares the swap pattern, which offers a search around a point and a test of two known cells.
 */
#pragma once

#include "ZKMatchPattern.h"

// A candy rainbow next to a colour partner.
class ZKMatchPatternFinder_Line2Swap final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_Line2Swap();

    const Shape* FindShapeAt(ZKGridPoint, ZKBlockColor) const override { return nullptr; }
    bool MatchSpecialPair(ZKGridPoint point, const ZKPlayArea& area, ZKBlockColor color, ZKBlockType type,
                          ResultList& results) const override;
    bool IsSwapPair(ZKGridPoint a, ZKGridPoint b) const override;
    // Always false, even for a valid rainbow pair: IsSwapPair is the test for two given cells.
    bool MatchBySwap(ZKGridPoint, ZKGridPoint, const ZKBlock*, const ZKBlock*, ResultList&) const override
    {
        return false;
    }
};
