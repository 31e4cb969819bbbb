#pragma once

#include <cstdint>

// Where the cells of one stage lie, centred on the board's parent; row 0 is
// the top row. The views place the card of cell i at
// (GetX(i % columns, offsetX), GetY(i / columns, offsetY)).
class ZKTriPeaksBoardLayout final
{
public:
    struct Point
    {
        float x = 0.0f;
        float y = 0.0f;
        bool operator==(const Point&) const = default;
    };
    // The parent's placement in the space the views share (a translation and
    // a uniform scale: the board panel never turns).
    struct Parent
    {
        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
    };

    bool Init(int32_t columns, int32_t rows, int32_t cellWidth, int32_t cellHeight, int32_t cardWidth,
              int32_t cardHeight);
    bool SetParent(const Parent& parent)
    {
        m_parent = parent;
        return true;
    }

    float GetX(int32_t column, float offset) const;
    float GetY(int32_t row, float offset) const;
    Point GetCellPosition(int32_t x, int32_t y) const { return {GetX(x, 0.0f), GetY(y, 0.0f)}; }
    Point ToParentSpace(Point p) const
    {
        return {m_parent.x + p.x * m_parent.scale, m_parent.y + p.y * m_parent.scale};
    }

    int32_t GetColumns() const { return m_columns; }
    int32_t GetRows() const { return m_rows; }
    int32_t GetCellWidth() const { return m_cellWidth; }
    int32_t GetCellHeight() const { return m_cellHeight; }
    int32_t GetCardWidth() const { return m_cardWidth; }
    int32_t GetCardHeight() const { return m_cardHeight; }

private:
    Parent m_parent;
    int32_t m_columns = 0;
    int32_t m_rows = 0;
    int32_t m_cellWidth = 0;
    int32_t m_cellHeight = 0;
    int32_t m_cardWidth = 0;
    int32_t m_cardHeight = 0;
};
