#pragma once

// A rectangle of cells, maxima exclusive, scanned row by row from the top.
struct ZKPlayArea
{
    int MinX = 0;
    int MaxX = 0;
    int MinY = 0;
    int MaxY = 0;

    constexpr bool Contains(int x, int y) const { return MinX <= x && x < MaxX && MinY <= y && y < MaxY; }
};

// What matching asks of the block process: which cells the current actor may
// play (in PvP only its own half).
class ZKIPlayAreaProvider
{
public:
    virtual ~ZKIPlayAreaProvider() = default;
    virtual bool IsInPlayArea(int x, int y, bool usePvpArea) const = 0;
    virtual ZKPlayArea GetPlayArea(bool usePvpArea) const = 0;
};
