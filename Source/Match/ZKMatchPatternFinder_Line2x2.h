#pragma once

#include "ZKMatchPattern.h"

// A square of four; makes a wing bomb.
class ZKMatchPatternFinder_Line2x2 final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_Line2x2();

    bool MakeBlock(const Shape& shape, ZKGridPoint point, ZKBlockColor color, int level,
                   ZKMatchedBlock& out) const override;
};
