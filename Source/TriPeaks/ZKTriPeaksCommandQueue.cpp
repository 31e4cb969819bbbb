/*
 * Stores board changes as a stack on a vector: Push adds at the back, and Peek and Pop work on
 * that same end.
 */
#include "ZKTriPeaksCommandQueue.h"

bool ZKTriPeaksCommandQueue::Push(ZKTriPeaksCommandType type, int32_t value, int32_t valueExt)
{
    m_CommandList.push_back({type, value, valueExt});
    return true;
}

const ZKTriPeaksCommand* ZKTriPeaksCommandQueue::Peek() const
{
    // The pointer is into the vector, so it holds only until the next Push, Pop or Clear.
    return m_CommandList.empty() ? nullptr : &m_CommandList.back();
}

bool ZKTriPeaksCommandQueue::Pop(ZKTriPeaksCommand& out)
{
    if (m_CommandList.empty())
        return false;
    out = m_CommandList.back();
    m_CommandList.pop_back();
    return true;
}

const ZKTriPeaksCommand* ZKTriPeaksCommandQueue::Get(int32_t i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return &m_CommandList[static_cast<size_t>(i)];
}

bool ZKTriPeaksCommandQueue::Clear()
{
    m_CommandList.clear();
    return true;
}
