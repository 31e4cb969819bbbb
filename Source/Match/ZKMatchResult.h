#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKMatchedBlock.h"

#include <cstdint>
#include <vector>

template <class T> class ZKPooledQueue;

// One possible or found match: its pattern, cells, value and made block.
// Results come from one process-wide pool; the finder's list owns a result
// until it releases it.
class ZKMatchResult final
{
public:
    ZKMatchResult(const ZKMatchResult&) = delete;
    ZKMatchResult& operator=(const ZKMatchResult&) = delete;

    // Overwrites every field, so a pooled result needs no reset. The made
    // block is copied in: a search makes results by the hundred and must not
    // allocate one block description for each.
    void Setup(ZKMatchPatternKind kind, const ZKMatchedBlock* madeBlock, int64_t value, ZKGridPoint firstCell,
               ZKGridPoint secondCell, const std::vector<ZKGridPoint>* shape);

    ZKMatchPatternKind GetKind() const { return m_kind; }
    void SetKind(ZKMatchPatternKind kind) { m_kind = kind; }
    const ZKMatchedBlock* GetMadeBlock() const { return m_hasMadeBlock ? &m_madeBlock : nullptr; }
    ZKMatchedBlock* GetMadeBlock() { return m_hasMadeBlock ? &m_madeBlock : nullptr; }
    void SetMadeBlock(const ZKMatchedBlock* block);
    int64_t GetValue() const { return m_value; }
    void SetValue(int64_t value) { m_value = value; }
    void AddValue(int64_t delta) { m_value += delta; }
    ZKGridPoint GetFirstCell() const { return m_firstCell; }
    ZKGridPoint GetSecondCell() const { return m_secondCell; }
    void SetSecondCell(ZKGridPoint cell) { m_secondCell = cell; }
    ZKGridPoint GetAnchor() const { return m_anchor; }
    // The pattern's own offset list, shared and never changed.
    const std::vector<ZKGridPoint>* GetShape() const { return m_shape; }
    void SetShape(const std::vector<ZKGridPoint>* shape) { m_shape = shape; }
    bool IsRemoved() const { return m_removed; }
    void SetRemoved(bool removed) { m_removed = removed; }

    // Shape and made block are not compared.
    bool Equals(const ZKMatchResult& other) const;
    bool Contains(ZKGridPoint cell) const { return cell == m_firstCell || cell == m_secondCell; }

    static ZKMatchResult* Acquire();
    // False for none and for a result already waiting in the pool.
    static bool Release(ZKMatchResult* result);
    static void ClearPool();
    static int32_t PoolCount();
    bool IsInPool() const { return m_inPool; }

private:
    friend class ZKPooledQueue<ZKMatchResult>;
    ZKMatchResult() = default;

    ZKMatchPatternKind m_kind = ZKMatchPatternKind::Active_Self;
    ZKMatchedBlock m_madeBlock;
    bool m_hasMadeBlock = false;
    int64_t m_value = 0;
    ZKGridPoint m_firstCell;
    ZKGridPoint m_secondCell;
    ZKGridPoint m_anchor;
    const std::vector<ZKGridPoint>* m_shape = nullptr;
    bool m_removed = false;
    bool m_inPool = false;
};
