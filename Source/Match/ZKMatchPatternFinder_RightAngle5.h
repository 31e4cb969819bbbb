#pragma once

#include "ZKMatchPattern.h"

// An L of five; makes a diamond bomb.
class ZKMatchPatternFinder_RightAngle5 final : public ZKMatchPattern
{
public:
    ZKMatchPatternFinder_RightAngle5();

    bool MakeBlock(const Shape& shape, ZKGridPoint point, ZKBlockColor color, int level,
                   ZKMatchedBlock& out) const override;
};
