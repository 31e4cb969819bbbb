#pragma once

#include "ZKRandom.h"

#include <cstdint>
#include <vector>

// One cell of the ladder: its rung and whether the last walk passed it.
struct ZKLadderCell
{
    enum Rung : int32_t
    {
        None = 0,
        ToRight = 1, // a rung from this lane to the lane on its right
        FromLeft = 2, // a rung from the lane on its left to this lane
    };
    int32_t rung = None;
    int32_t visited = 0;
};

// The ladder game's ladder: lanes side by side, rows top down, rungs between
// neighbouring lanes placed at random (never two of one gap on adjacent rows,
// never on the first two or last two rows), and the walk from a top lane
// down to the bottom that crosses every rung it meets.
class ZKLadderBoard final
{
public:
    void Configure(int32_t lanes, int32_t rows, int32_t fixedPerGap, int32_t randomMin, int32_t randomMax);
    // A new ladder from the generator.
    void Generate(ZKRandom& rng);
    // The path (cell indices, x + y * lanes) from the lane's top to the last row.
    const std::vector<int32_t>& WalkFrom(int32_t lane);
    // None when (x, y) lies outside the board.
    const ZKLadderCell* GetCell(int32_t x, int32_t y) const;
    bool CanPlaceRung(int32_t gap, int32_t row) const;
    // Rungs a gap received in the last generation.
    int32_t CountRungs(int32_t gap) const;

    int32_t GetLanes() const { return m_lanes; }
    int32_t GetRows() const { return m_rows; }
    const std::vector<int32_t>& GetPath() const { return m_path; }

private:
    ZKLadderCell* CellAt(int32_t x, int32_t y);
    // False when no row of the gap can take one more rung.
    bool PlaceRung(int32_t gap, ZKRandom& rng);

    int32_t m_lanes = 5;
    int32_t m_rows = 7;
    int32_t m_fixedPerGap = 1;
    int32_t m_randomMin = 0;
    int32_t m_randomMax = 2;
    std::vector<ZKLadderCell> m_cells;
    std::vector<int32_t> m_path;
};
