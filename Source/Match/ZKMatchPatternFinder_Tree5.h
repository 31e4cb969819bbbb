#pragma once

#include "ZKMatchPattern.h"

// A T of five; makes a diamond bomb.
class ZKMatchPatternFinder_Tree5 final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_Tree5();

    bool MakeBlock(const Shape& shape, ZKGridPoint point, ZKBlockColor color, int level,
                   ZKMatchedBlock& out) const override;
};
