#pragma once

#include "ZKTriPeaksTypes.h"

// Told of every command the board records and every one it takes back; the
// render system listens.
class ZKTriPeaksBoardListener
{
public:
    virtual ~ZKTriPeaksBoardListener() = default;
    virtual void OnCommandDone(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt) = 0;
    virtual void OnCommandUndone(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt) = 0;
};
