/*
 * Hands out scratch lists from two arenas, each with a cursor to its next unused list, and reuses
 * them after Rewind sets the cursors back to 0.
 */
#include "ZKBlockListPool.h"

namespace
{

template <class L>
std::unique_ptr<L> MakeList()
{
    auto list = std::make_unique<L>();
    list->reserve(ZKBlockListPool::ListCapacity);
    return list;
}

} // namespace

bool ZKBlockListPool::Prepare()
{
    m_recordLists.reserve(PreparedLists);
    m_blockLists.reserve(PreparedLists);
    while (m_recordLists.size() < PreparedLists)
        m_recordLists.push_back(MakeList<RecordList>());
    while (m_blockLists.size() < PreparedLists)
        m_blockLists.push_back(MakeList<BlockList>());
    return true;
}

template <class L>
L& ZKBlockListPool::Take(std::vector<std::unique_ptr<L>>& arena, size_t& cursor)
{
    // A step that needs more lists than were prepared grows the arena by one
    // and keeps the new list for later steps.
    if (cursor == arena.size())
        arena.push_back(MakeList<L>());
    // The arena holds pointers, so a list handed out earlier stays where it is when the arena
    // grows.
    L& list = *arena[cursor++];
    list.clear();
    return list;
}

ZKBlockListPool::BlockList& ZKBlockListPool::AcquireBlockList()
{
    return Take(m_blockLists, m_blockCursor);
}

ZKBlockListPool::RecordList& ZKBlockListPool::AcquireRecordList()
{
    return Take(m_recordLists, m_recordCursor);
}

// References taken before this call must not be used after it, since the same lists are handed out
// again.
void ZKBlockListPool::Rewind()
{
    m_blockCursor = 0;
    m_recordCursor = 0;
}

void ZKBlockListPool::Release()
{
    m_blockLists.clear();
    m_recordLists.clear();
    m_blockCursor = 0;
    m_recordCursor = 0;
}
