#pragma once

#include "ZKMatchPattern.h"

// Three in a line; makes nothing outside Merge Match.
class ZKMatchPatternFinder_Line3 final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_Line3();

    bool MakeBlock(const Shape& shape, ZKGridPoint point, ZKBlockColor color, int level,
                   ZKMatchedBlock& out) const override;
};
