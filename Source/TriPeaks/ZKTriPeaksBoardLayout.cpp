/*
 * Turns column and row numbers into cell centres, with the whole stage centred on 0.
 */
#include "ZKTriPeaksBoardLayout.h"

bool ZKTriPeaksBoardLayout::Init(int32_t columns, int32_t rows, int32_t cellWidth, int32_t cellHeight,
                                 int32_t cardWidth, int32_t cardHeight)
{
    m_columns = columns;
    m_rows = rows;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_cardWidth = cardWidth;
    m_cardHeight = cardHeight;
    return true;
}

float ZKTriPeaksBoardLayout::GetX(int32_t column, float offset) const
{
    const float w = static_cast<float>(m_cellWidth);
    // With 4 columns 100 wide, column 0 gives 0 + 50 - 200 = -150 and column 3 gives 300 + 50 -
    // 200 = 150.
    return w * (static_cast<float>(column) + offset) + w / 2.0f - w * static_cast<float>(m_columns) / 2.0f;
}

float ZKTriPeaksBoardLayout::GetY(int32_t row, float offset) const
{
    const float h = static_cast<float>(m_cellHeight);
    // The offset counts in cells: 0.5 lowers the card by half a cell.
    return h * static_cast<float>(m_rows) / 2.0f - h / 2.0f - h * (static_cast<float>(row) + offset);
}
