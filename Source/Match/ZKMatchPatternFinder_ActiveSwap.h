/*
 * Declares a pattern whose results come from MatchColorlessBomb, which looks at the cells around a
 * bomb.
 */
#pragma once

#include "ZKMatchPattern.h"

// A colourless bomb swapped with any neighbour it may swap with.
class ZKMatchPatternFinder_ActiveSwap final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_ActiveSwap();

    // No shape is ever found by colour, since the neighbour's colour plays no part in this match.
    const Shape* FindShapeAt(ZKGridPoint, ZKBlockColor) const override { return nullptr; }
    bool MatchColorlessBomb(ZKGridPoint point, const ZKPlayArea& area, ZKBlockColor color, ZKBlockType type,
                            ResultList& results) const override;
    bool MatchBySwap(ZKGridPoint, ZKGridPoint, const ZKBlock*, const ZKBlock*, ResultList&) const override
    {
        return false;
    }
};
