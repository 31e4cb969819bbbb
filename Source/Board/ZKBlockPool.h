#pragma once

#include "ZKBlock.h"

#include <memory>
#include <vector>

// Owner of every block object of one board. A block whose colour is None is
// free; the first free block in list order is handed out again, so a board
// reuses the same objects from stage to stage.
class ZKBlockPool final
{
public:
    static constexpr size_t InitialCapacity = 256;

    ZKBlockPool() { m_blocks.reserve(InitialCapacity); }

    // A new block starts Empty whatever colour is asked; a reused one gets it.
    ZKBlock* Acquire(ZKBlockColor color);
    void ReleaseAll();
    size_t GetCount() const { return m_blocks.size(); }

private:
    std::vector<std::unique_ptr<ZKBlock>> m_blocks;
};
