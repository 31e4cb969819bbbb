/*
 * Fills, compares and recycles match results. A result taken with Acquire needs Setup before it is
 * read, and goes back through Release.
 */
#include "ZKMatchResult.h"

#include "ZKPooledQueue.h"

namespace
{

// Start-up puts 128 results in; 256 is room, not a limit. One pool per
// thread, as for block records.
ZKPooledQueue<ZKMatchResult>& Pool()
{
    static thread_local ZKPooledQueue<ZKMatchResult> pool("ZKMatchResult", 256);
    return pool;
}

} // namespace

void ZKMatchResult::Setup(ZKMatchPatternKind kind, const ZKMatchedBlock* madeBlock, int64_t value,
                          ZKGridPoint firstCell, ZKGridPoint secondCell,
                          const std::vector<ZKGridPoint>* shape)
{
    m_kind = kind;
    SetMadeBlock(madeBlock);
    m_value = value;
    m_firstCell = firstCell;
    m_secondCell = secondCell;
    // The anchor keeps this cell: after a later SetSecondCell from (4, 4) to (5, 4) it is still
    // (4, 4).
    m_anchor = secondCell;
    // Only the pointer is kept, so the shape must outlive its use through this result.
    m_shape = shape;
    m_removed = false;
}

void ZKMatchResult::SetMadeBlock(const ZKMatchedBlock* block)
{
    m_hasMadeBlock = block != nullptr;
    // With no block the copy is reset to defaults, so nothing of an earlier match stays behind.
    m_madeBlock = block ? *block : ZKMatchedBlock();
}

bool ZKMatchResult::Equals(const ZKMatchResult& other) const
{
    // The removed mark is left out as well.
    return m_kind == other.m_kind && m_value == other.m_value && m_firstCell == other.m_firstCell &&
           m_secondCell == other.m_secondCell && m_anchor == other.m_anchor;
}

ZKMatchResult* ZKMatchResult::Acquire()
{
    return Pool().Acquire();
}

bool ZKMatchResult::Release(ZKMatchResult* result)
{
    return Pool().Release(result);
}

void ZKMatchResult::ClearPool()
{
    // Reaches only the calling thread's pool.
    Pool().Clear();
}

int32_t ZKMatchResult::PoolCount()
{
    return Pool().GetCount();
}
