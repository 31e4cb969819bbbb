#pragma once

#include "ZKMatchPattern.h"

// A colourless bomb on its own: tapping it is a move.
class ZKMatchPatternFinder_ActiveSelf final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_ActiveSelf();

    const Shape* FindShapeAt(ZKGridPoint, ZKBlockColor) const override { return nullptr; }
    bool MatchColorlessBomb(ZKGridPoint point, const ZKPlayArea& area, ZKBlockColor color, ZKBlockType type,
                            ResultList& results) const override;
    bool MatchBySwap(ZKGridPoint, ZKGridPoint, const ZKBlock*, const ZKBlock*, ResultList&) const override
    {
        return false;
    }
};
