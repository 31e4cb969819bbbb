#pragma once

#include "ZKCellPathItem.h"
#include "ZKGridPoint.h"

#include <vector>

class ZKBoardModel;

// A moving walk: a conveyor of cells that carries every block on its
// fillable cells one fillable position forward per shift, the last one on
// to the first. Hidden (NotFill) cells are passed without stopping.
class ZKCellPathShifter final
{
public:
    bool Init(ZKBoardModel* board, const std::vector<ZKCellPathItem>& items);
    void SetupCells();
    bool Shift();
    void OpenWhenOutside();
    bool IsAllPlayable() const;
    bool HasFixedBlock() const;
    int FirstFillIndex() const;
    bool Contains(int x, int y) const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    const ZKCellPathItem& ItemAt(int i) const;

private:
    ZKGridPoint PointAt(int i) const;
    void RecordRoute(class ZKBlock* block) const;

    std::vector<ZKGridPoint> m_route;
    ZKBoardModel* m_board = nullptr;
    std::vector<ZKCellPathItem> m_items;
};
