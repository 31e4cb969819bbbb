#pragma once

#include <cstdint>
#include <span>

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
    // IsInPlayArea of the cells of row y from minX on, one a byte (1 or 0):
    // a search that reads a row at once asks once. A provider that answers
    // it itself must answer as IsInPlayArea does on every cell.
    virtual void ReadPlayAreaRow(int y, int minX, std::span<uint8_t> out, bool usePvpArea) const
    {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = IsInPlayArea(minX + static_cast<int>(i), y, usePvpArea) ? 1 : 0;
    }
};
