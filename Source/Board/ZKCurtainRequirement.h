#pragma once

#include "ZKBoardTypes.h"

// One colour a curtain waits for, and how many of it were collected.
struct ZKCurtainRequirement
{
    int Collected = 0;
    int Required = 0;
    ZKBlockColor Color = ZKBlockColor::Red;

    void Set(ZKBlockColor color, int count)
    {
        Color = color;
        Required = count;
        Collected = 0;
    }
    bool IsDone() const { return Collected >= Required; }
    bool Collect()
    {
        if (Collected >= Required)
            return false;
        ++Collected;
        return true;
    }
    int GetRemaining() const { return Required - Collected; }
};
