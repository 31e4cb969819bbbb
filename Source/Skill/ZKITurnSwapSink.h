#pragma once

#include "ZKGridPoint.h"

// Where the auto-matching skill hands its move: the in-game flow records the
// two cells as the turn's swap, and its block loop then plays them as it
// plays a player's swap (special pairs merge, a bomb goes off, a line makes
// its special on the swapped cells).
class ZKITurnSwapSink
{
public:
    virtual ~ZKITurnSwapSink() = default;
    virtual void SetTurnSwap(ZKGridPoint from, ZKGridPoint to) = 0;
};
