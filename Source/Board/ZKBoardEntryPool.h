#pragma once

#include "ZKBoardCell.h"

#include <memory>
#include <vector>

// Owner of every cell object of one board; a cell whose usable state is None
// is free, and the first free one in list order is handed out again.
class ZKBoardEntryPool final
{
public:
    static constexpr size_t InitialCapacity = 256;

    ZKBoardEntryPool() { m_cells.reserve(InitialCapacity); }

    ZKBoardCell* Acquire(ZKCellUsable usable);
    void ReleaseAll();
    size_t GetCount() const { return m_cells.size(); }

private:
    std::vector<std::unique_ptr<ZKBoardCell>> m_cells;
};
