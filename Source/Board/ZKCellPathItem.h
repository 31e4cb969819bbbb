/*
 * Plain value for one belt cell, its position and fill kind. ZKCellPathShifter copies these into
 * its ordered list, where the index and not the item gives the place on the belt.
 */
#pragma once

#include "ZKBoardTypes.h"

// One cell of a moving walk, in belt order.
class ZKCellPathItem final
{
public:
    void Set(ZKMovingWalkType fill, int x, int y)
    {
        m_fill = fill;
        m_x = x;
        m_y = y;
    }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    void SetY(int y) { m_y = y; }
    ZKMovingWalkType GetFill() const { return m_fill; }
    void SetFill(ZKMovingWalkType fill) { m_fill = fill; }

private:
    ZKMovingWalkType m_fill = ZKMovingWalkType::None;
    int m_x = 0;
    int m_y = 0;
};
