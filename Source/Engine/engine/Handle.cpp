/*
 * Hands out table slots, taking the last freed one before growing the table.
 */
#include "engine/Handle.h"

namespace engine
{

uint32_t SlotTable::Acquire(Tracked* target)
{
    if (!m_free.empty())
    {
        const uint32_t index = m_free.back();
        m_free.pop_back();
        m_slots[index].target = target;
        return index;
    }
    m_slots.push_back(Slot{target, 1});
    return static_cast<uint32_t>(m_slots.size() - 1);
}

void SlotTable::Release(uint32_t index)
{
    Slot& s = m_slots[index];
    s.target = nullptr;
    // A handle that holds generation 1 stops matching once this becomes 2, even after the slot is
    // reused.
    ++s.generation;
    m_free.push_back(index);
}

} // namespace engine
