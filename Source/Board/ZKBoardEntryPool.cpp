/*
 * Hands out the first free cell found by a linear scan, or adds one. The list holds owning
 * pointers, so its growth leaves handed-out pointers valid.
 */
#include "ZKBoardEntryPool.h"

ZKBoardCell* ZKBoardEntryPool::Acquire(ZKCellUsable usable)
{
    for (size_t i = 0; i < m_cells.size(); ++i)
    {
        ZKBoardCell* c = m_cells[i].get();
        if (c->Usable == ZKCellUsable::None)
        {
            c->Usable = usable;
            return c;
        }
    }
    m_cells.push_back(std::make_unique<ZKBoardCell>());
    m_cells.back()->Usable = usable;
    return m_cells.back().get();
}

void ZKBoardEntryPool::ReleaseAll()
{
    for (auto& c : m_cells)
        c->Usable = ZKCellUsable::None;
}
