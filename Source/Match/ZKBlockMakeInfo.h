#pragma once

#include "ZKBlockRecord.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKMatchedBlock.h"

#include <vector>

// One block a match makes, for the presentation: the pattern, the snapshot of
// the block on whose cell it is made (owned by the render record that holds
// this), the made block, the matched cells and the swap cells ((-1, -1) after
// a cascade).
class ZKBlockMakeInfo final
{
public:
    void Setup(ZKMatchPatternKind kind, ZKBlockRecord* record, const ZKMatchedBlock& madeBlock,
               const std::vector<ZKGridPoint>& cells, ZKGridPoint firstCell, ZKGridPoint secondCell)
    {
        m_kind = kind;
        m_record = record;
        m_madeBlock = madeBlock;
        m_cells = cells;
        m_firstCell = firstCell;
        m_secondCell = secondCell;
    }
    ZKMatchPatternKind GetKind() const { return m_kind; }
    const ZKBlockRecord* GetRecord() const { return m_record; }
    // Hands the snapshot to the caller, which returns it to its pool.
    ZKBlockRecord* TakeRecord()
    {
        ZKBlockRecord* record = m_record;
        m_record = nullptr;
        return record;
    }
    const ZKMatchedBlock& GetMadeBlock() const { return m_madeBlock; }
    const std::vector<ZKGridPoint>& GetCells() const { return m_cells; }
    ZKGridPoint GetFirstCell() const { return m_firstCell; }
    ZKGridPoint GetSecondCell() const { return m_secondCell; }
    // The swap cell that is not the special block's own.
    ZKGridPoint GetOtherCell() const
    {
        if (m_firstCell.x == -1 || m_secondCell.x == -1)
            return ZKGridPoint::None();
        const ZKGridPoint own = m_record ? m_record->Position : ZKGridPoint::None();
        return m_firstCell == own ? m_secondCell : m_firstCell;
    }

private:
    ZKMatchPatternKind m_kind = ZKMatchPatternKind::MaxCount;
    ZKBlockRecord* m_record = nullptr;
    ZKMatchedBlock m_madeBlock;
    std::vector<ZKGridPoint> m_cells;
    ZKGridPoint m_firstCell = ZKGridPoint::None();
    ZKGridPoint m_secondCell = ZKGridPoint::None();
};
