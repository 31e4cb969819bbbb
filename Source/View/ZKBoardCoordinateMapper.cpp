/*
 * Converts between board cells, positions local to the grid node and world positions. Cell
 * arithmetic happens in local space, where mirroring is applied, and the parent node's transform
 * is applied last on the way to the world. SetSize must come before any conversion, since the
 * sizes start at zero. Without a parent node, local and world positions are treated as the same.
 */
#include "ZKBoardCoordinateMapper.h"

#include "ZKBlock.h"

#include <cmath>

bool ZKBoardCoordinateMapper::SetParent(engine::Object* node)
{
    m_parent = node;
    return true;
}

bool ZKBoardCoordinateMapper::SetSize(int columns, int rows, int cellWidth, int cellHeight)
{
    m_columns = columns;
    m_rows = rows;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    return true;
}

engine::Vector2 ZKBoardCoordinateMapper::CellToLocal(float x, float y) const
{
    const bool m = IsMirrored();
    const auto w = static_cast<float>(m_cellWidth);
    const auto h = static_cast<float>(m_cellHeight);
    const auto columns = static_cast<float>(m_columns);
    const auto rows = static_cast<float>(m_rows);
    // With 9 columns of 80 units, column 0 has its centre at -320; mirrored it counts as column 8,
    // at 320. Rows turn the same way, which together makes a half turn.
    const float cx = m ? columns - x - 1.0f : x;
    const float cy = m ? rows - y - 1.0f : y;
    return {cx * w + (w * 0.5f - columns * w * 0.5f), rows * h * 0.5f - h * 0.5f - cy * h};
}

engine::Vector2 ZKBoardCoordinateMapper::LocalToCell(engine::Vector2 p) const
{
    // Guards the divisions below; the result then looks the same as cell (0, 0).
    if (m_cellWidth <= 0 || m_cellHeight <= 0)
        return {};
    const auto w = static_cast<float>(m_cellWidth);
    const auto h = static_cast<float>(m_cellHeight);
    const auto columns = static_cast<float>(m_columns);
    const auto rows = static_cast<float>(m_rows);
    // Whole numbers are cell centres, so a cell reaches half a cell to each side and rounding, not
    // truncating, finds it: -300 in the 9 x 80 grid gives 0.25. Points off the board are not
    // clamped.
    const float cx = (p.x - (w * 0.5f - columns * w * 0.5f)) / w;
    const float cy = (rows * h * 0.5f - h * 0.5f - p.y) / h;
    return IsMirrored() ? engine::Vector2{columns - cx - 1.0f, rows - cy - 1.0f} : engine::Vector2{cx, cy};
}

engine::Vector2 ZKBoardCoordinateMapper::GridCornerToLocal(int x, int y) const
{
    const engine::Vector2 c = CellToLocal(x, y);
    const float hw = static_cast<float>(m_cellWidth) * 0.5f;
    const float hh = static_cast<float>(m_cellHeight) * 0.5f;
    // The corner turns with the board: for cell (0, 0) of a 9 x 9 grid of 80 units it is (-360,
    // 360), and (360, -360) when mirrored.
    return IsMirrored() ? engine::Vector2{c.x + hw, c.y - hh} : engine::Vector2{c.x - hw, c.y + hh};
}

engine::Vector2 ZKBoardCoordinateMapper::LocalToWorld(engine::Vector2 p) const
{
    const engine::Object* node = m_parent.Get();
    if (!node)
        return p;
    const engine::Vector3 w = node->GetTransform().TransformPoint({p.x, p.y, 0});
    return {w.x, w.y};
}

engine::Vector2 ZKBoardCoordinateMapper::WorldToLocal(engine::Vector2 p) const
{
    const engine::Object* node = m_parent.Get();
    if (!node)
        return p;
    const engine::Vector3 l = node->GetTransform().InverseTransformPoint({p.x, p.y, 0});
    return {l.x, l.y};
}

engine::Vector2 ZKBoardCoordinateMapper::CellOffsetToWorld(int x, int y, float dx, float dy) const
{
    // The offset is in local units with y up and is added before the node's transform, so the
    // node's scale and rotation affect it too.
    const engine::Vector2 offset = IsMirrored() ? engine::Vector2{-dx, -dy} : engine::Vector2{dx, dy};
    return LocalToWorld(CellToLocal(x, y) + offset);
}

engine::Vector2 ZKBoardCoordinateMapper::FootprintOffset(int width, int height) const
{
    // Half the distance between the first and last cell centres, with y negative because rows run
    // downwards. A 2 x 2 block of 80-unit cells gives (40, -40), mirrored (-40, 40), and a single
    // cell gives zero.
    const engine::Vector2 offset{(static_cast<float>(width) - 1.0f) * static_cast<float>(m_cellWidth) * 0.5f,
                                 -(static_cast<float>(height) - 1.0f) * static_cast<float>(m_cellHeight) *
                                     0.5f};
    return IsMirrored() ? -offset : offset;
}

engine::Vector2 ZKBoardCoordinateMapper::FootprintToWorld(int x, int y, int width, int height) const
{
    return LocalToWorld(CellToLocal(x, y) + FootprintOffset(width, height));
}

ZKGridPoint GetBlockFootprint(ZKBlockType type)
{
    if (ZKBlock::IsLight3x3Type(type))
        return {3, 3};
    if (ZKBlock::IsTwoByTwoType(type))
        return {2, 2};
    if (ZKBlock::IsTicket2x1Type(type))
        return {2, 1};
    if (ZKBlock::IsTicket1x2Type(type))
        return {1, 2};
    // Other types take one cell, so their anchor is the plain cell centre.
    return {1, 1};
}

engine::Vector2 ZKBoardCoordinateMapper::CellAnchorToWorld(ZKBlockType type, int x, int y) const
{
    const ZKGridPoint size = GetBlockFootprint(type);
    return FootprintToWorld(x, y, size.x, size.y);
}

engine::Vector2 ZKBoardCoordinateMapper::GetDirectionStep(int x1, int y1, int x2, int y2) const
{
    engine::Vector2 d{static_cast<float>(x1 - x2), static_cast<float>(y1 - y2)};
    const float length = d.Length();
    // Equal cells give a zero step instead of a division by zero. A diagonal is normalised first,
    // so with 80-unit cells it moves about 56.6 units on each axis.
    d = length > 1e-5f ? d / length : engine::Vector2{};
    const engine::Vector2 step{d.x * static_cast<float>(m_cellWidth),
                               -d.y * static_cast<float>(m_cellHeight)};
    return IsMirrored() ? -step : step;
}

engine::Vector2 ZKBoardCoordinateMapper::GetBoardWorldPosition() const
{
    const engine::Object* node = m_parent.Get();
    // Without a node the result is the origin, which a caller cannot tell from a board placed
    // there.
    if (!node)
        return {};
    const engine::Vector3 p = node->GetTransform().GetPosition();
    return {p.x, p.y};
}
