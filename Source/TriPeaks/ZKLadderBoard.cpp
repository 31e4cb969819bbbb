/*
 * Builds a random ladder of rungs between neighbouring lanes and traces a walk down it. Configure
 * only stores the sizes and empties the board; cells exist from Generate on, which places rungs
 * through PlaceRung and CanPlaceRung. A rung is a pair of marks, ToRight in the left cell and
 * FromLeft in the right one, and WalkFrom relies on both being set. The visited marks and m_path
 * belong to the last walk, and the next one overwrites them.
 */
#include "ZKLadderBoard.h"

#include <algorithm>
#include <cstddef>
#include <utility>

void ZKLadderBoard::Configure(int32_t lanes, int32_t rows, int32_t fixedPerGap, int32_t randomMin, int32_t randomMax)
{
    m_lanes = lanes;
    m_rows = rows;
    m_fixedPerGap = fixedPerGap;
    m_randomMin = randomMin;
    m_randomMax = randomMax;
    m_cells.clear();
    m_path.clear();
}

ZKLadderCell* ZKLadderBoard::CellAt(int32_t x, int32_t y)
{
    return const_cast<ZKLadderCell*>(GetCell(x, y));
}

const ZKLadderCell* ZKLadderBoard::GetCell(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= m_lanes || y >= m_rows)
        return nullptr;
    // Cells are stored row by row: with 5 lanes, (2, 3) is cell 17. The size check gives null
    // between Configure and Generate, while m_cells is empty.
    const size_t i = static_cast<size_t>(x + y * m_lanes);
    return i < m_cells.size() ? &m_cells[i] : nullptr;
}

bool ZKLadderBoard::CanPlaceRung(int32_t gap, int32_t row) const
{
    const ZKLadderCell* left = GetCell(gap, row);
    const ZKLadderCell* right = GetCell(gap + 1, row);
    if (!left || !right || left->rung != ZKLadderCell::None || right->rung != ZKLadderCell::None)
        return false;
    // Only ToRight matters here: a FromLeft above or below belongs to the gap on the left, which
    // doesn't block this one.
    const ZKLadderCell* above = GetCell(gap, row - 1);
    const ZKLadderCell* below = GetCell(gap, row + 1);
    return (!above || above->rung != ZKLadderCell::ToRight) && (!below || below->rung != ZKLadderCell::ToRight);
}

bool ZKLadderBoard::PlaceRung(int32_t gap, ZKRandom& rng)
{
    std::vector<int32_t> rows;
    for (int32_t y = 2; y <= m_rows - 3; ++y)
        if (CanPlaceRung(gap, y))
            rows.push_back(y);
    if (rows.empty())
        return false;
    const auto n = static_cast<int32_t>(rows.size());
    // Each placed rung calls the generator 200 times, so another count here would change every
    // later rung of the same seed.
    for (int i = 0; i < 100; ++i)
    {
        const int32_t a = rng.Range(0, n);
        const int32_t b = rng.Range(0, n);
        if (a != b)
            std::swap(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);
    }
    CellAt(gap, rows.front())->rung = ZKLadderCell::ToRight;
    CellAt(gap + 1, rows.front())->rung = ZKLadderCell::FromLeft;
    return true;
}

void ZKLadderBoard::Generate(ZKRandom& rng)
{
    m_cells.assign(static_cast<size_t>(std::max(0, m_lanes * m_rows)), ZKLadderCell{});
    m_path.clear();
    // All gaps get their fixed rungs first, so that one gap's random extras can't use up rows a
    // later gap needs.
    for (int32_t gap = 0; gap + 1 < m_lanes; ++gap)
        for (int32_t i = 0; i < m_fixedPerGap && PlaceRung(gap, rng); ++i)
        {
        }
    for (int32_t gap = 0; gap + 1 < m_lanes; ++gap)
    {
        // Both bounds count: [min, max].
        const int32_t count = rng.Range(m_randomMin, m_randomMax + 1);
        for (int32_t i = 0; i < count && PlaceRung(gap, rng); ++i)
        {
        }
    }
}

int32_t ZKLadderBoard::CountRungs(int32_t gap) const
{
    int32_t n = 0;
    for (int32_t y = 0; y < m_rows; ++y)
        if (const ZKLadderCell* c = GetCell(gap, y); c && c->rung == ZKLadderCell::ToRight)
            ++n;
    return n;
}

const std::vector<int32_t>& ZKLadderBoard::WalkFrom(int32_t lane)
{
    m_path.clear();
    for (ZKLadderCell& c : m_cells)
        c.visited = 0;
    int32_t x = lane;
    int32_t y = 0;
    // Every step goes down or across a rung not crossed yet, so the walk ends.
    while (ZKLadderCell* cell = CellAt(x, y))
    {
        m_path.push_back(x + y * m_lanes);
        if (y == m_rows - 1)
            break;
        cell->visited = 1;
        int32_t nx = x;
        int32_t ny = y + 1;
        if (cell->rung == ZKLadderCell::FromLeft)
            nx = x - 1, ny = y;
        else if (cell->rung == ZKLadderCell::ToRight)
            nx = x + 1, ny = y;
        // After crossing from (1, 3) to (2, 3), the FromLeft mark points back to a visited cell,
        // so the walk goes down to (2, 4) instead.
        if (ny == y)
            if (const ZKLadderCell* next = GetCell(nx, ny); !next || next->visited)
                nx = x, ny = y + 1;
        x = nx;
        y = ny;
    }
    return m_path;
}
