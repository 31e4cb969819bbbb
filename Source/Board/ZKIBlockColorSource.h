#pragma once

#include "ZKBoardTypes.h"

// What the board set-up asks of the block generator: a colour drawn from the
// stage's supply (for a placed web or ice brick without a colour of its own).
// The generator implements it; the board owns the interface.
class ZKIBlockColorSource
{
public:
    virtual ~ZKIBlockColorSource() = default;
    virtual ZKBlockColor GetRandomColor() = 0;
};
