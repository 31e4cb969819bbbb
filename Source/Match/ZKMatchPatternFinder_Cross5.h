#pragma once

#include "ZKMatchPattern.h"

// A plus of five; makes a diamond bomb.
class ZKMatchPatternFinder_Cross5 final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_Cross5();

    bool MakeBlock(const Shape& shape, ZKGridPoint point, ZKBlockColor color, int level,
                   ZKMatchedBlock& out) const override;
};
