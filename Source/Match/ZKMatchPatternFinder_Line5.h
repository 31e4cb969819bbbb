#pragma once

#include "ZKMatchPattern.h"

// Five in a line; makes a candy rainbow.
class ZKMatchPatternFinder_Line5 final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_Line5();

    bool MakeBlock(const Shape& shape, ZKGridPoint point, ZKBlockColor color, int level,
                   ZKMatchedBlock& out) const override;
};
