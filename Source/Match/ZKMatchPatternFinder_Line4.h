#pragma once

#include "ZKMatchPattern.h"

// Four in a line; makes a stripe bomb across the line.
class ZKMatchPatternFinder_Line4 final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_Line4();

    bool MakeBlock(const Shape& shape, ZKGridPoint point, ZKBlockColor color, int level,
                   ZKMatchedBlock& out) const override;
};
