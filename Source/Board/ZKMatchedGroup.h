#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"

#include <vector>

// The cells of one shape found at rest: the origin, then origin + offset for
// every offset. Reused: the block process resets and refills it.
class ZKMatchedGroup final
{
public:
    void Reset()
    {
        m_cells.clear();
        m_kind = ZKMatchPatternKind::MaxCount;
    }
    void SetKind(ZKMatchPatternKind kind) { m_kind = kind; }
    ZKMatchPatternKind GetKind() const { return m_kind; }
    void AddCell(ZKGridPoint cell) { m_cells.push_back(cell); }
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    // (0, 0) for an index outside the cells.
    ZKGridPoint GetCellAt(int index) const
    {
        return (index < 0 || index >= GetCellCount()) ? ZKGridPoint() : m_cells[static_cast<size_t>(index)];
    }

private:
    ZKMatchPatternKind m_kind = ZKMatchPatternKind::MaxCount;
    std::vector<ZKGridPoint> m_cells;
};
