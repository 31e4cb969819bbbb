/*
 * Hands out the first block coloured None and creates a new one only when none is free.
 */
#include "ZKBlockPool.h"

ZKBlock* ZKBlockPool::Acquire(ZKBlockColor color)
{
    for (size_t i = 0; i < m_blocks.size(); ++i)
    {
        ZKBlock* b = m_blocks[i].get();
        if (b->Color == ZKBlockColor::None)
        {
            b->Color = color;
            return b;
        }
    }
    m_blocks.push_back(std::make_unique<ZKBlock>(color));
    return m_blocks.back().get();
}

void ZKBlockPool::ReleaseAll()
{
    for (auto& b : m_blocks)
    {
        // Reset comes first, so the colour ends as None whatever it leaves.
        b->Reset();
        b->Color = ZKBlockColor::None;
    }
}
