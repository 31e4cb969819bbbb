#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKRenderBlockServices.h"

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>

enum class ZKBoardMirrorType : int32_t
{
    None = 0,
    TopBottom = 1,
};

// Board cells (column x, row y, row 0 at the top) to positions under the
// board's grid node and back. One UI unit is one world unit; a cell is
// CellWidth x CellHeight units and the grid is centred on the node, y up.
// The top PvP player sees the board turned by 180 degrees (TopBottom).
class ZKBoardCoordinateMapper final : public ZKIRenderBlockMapper
{
public:
    bool SetParent(engine::Object* node);
    void Release() { m_parent.Reset(); }
    bool SetSize(int columns, int rows, int cellWidth, int cellHeight);

    ZKBoardMirrorType GetMirrorType() const { return m_mirror; }
    void SetMirrorType(ZKBoardMirrorType type) { m_mirror = type; }
    int GetCellHeight() const { return m_cellHeight; }

    // ZKIRenderBlockMapper
    int32_t GetColumns() const override { return m_columns; }
    int32_t GetRows() const override { return m_rows; }
    int32_t GetCellWidth() const override { return m_cellWidth; }
    bool IsMirrored() const override { return m_mirror != ZKBoardMirrorType::None; }
    engine::Vector2 CellToLocal(float x, float y) const override;

    engine::Vector2 CellToLocal(int x, int y) const
    {
        return CellToLocal(static_cast<float>(x), static_cast<float>(y));
    }
    // The top-left corner of cell (x, y) as the player sees it.
    engine::Vector2 GridCornerToLocal(int x, int y) const;
    engine::Vector2 LocalToWorld(engine::Vector2 p) const;
    engine::Vector2 WorldToLocal(engine::Vector2 p) const;
    // A local position back to cells (fractions between cells).
    engine::Vector2 LocalToCell(engine::Vector2 p) const;
    engine::Vector2 CellToWorld(int x, int y) const { return LocalToWorld(CellToLocal(x, y)); }
    engine::Vector2 CellOffsetToWorld(int x, int y, float dx, float dy) const;

    // Where a block of several cells is drawn, from its top-left cell. The
    // footprint's own centre is turned with the board, so a multi-cell block
    // covers its own cells on a mirrored board too.
    engine::Vector2 CellAnchor3x3ToWorld(int x, int y) const { return FootprintToWorld(x, y, 3, 3); }
    engine::Vector2 CellCornerToWorld(int x, int y) const { return FootprintToWorld(x, y, 2, 2); }
    engine::Vector2 CellAnchor2x1ToWorld(int x, int y) const { return FootprintToWorld(x, y, 2, 1); }
    engine::Vector2 CellAnchor1x2ToWorld(int x, int y) const { return FootprintToWorld(x, y, 1, 2); }
    engine::Vector2 CellAnchorToWorld(ZKBlockType type, int x, int y) const;
    // The local offset from a block's top-left cell centre to its footprint centre.
    engine::Vector2 FootprintOffset(int width, int height) const;

    // One cell step from (x2, y2) towards (x1, y1), y up on the screen, turned
    // with the board.
    engine::Vector2 GetDirectionStep(int x1, int y1, int x2, int y2) const;
    engine::Vector2 GetBoardWorldPosition() const;
    static float GetHalfSpan(int n, float size) { return (static_cast<float>(n) * size - size) * 0.5f; }

private:
    engine::Vector2 FootprintToWorld(int x, int y, int width, int height) const;

    engine::Handle<engine::Object> m_parent;
    ZKBoardMirrorType m_mirror = ZKBoardMirrorType::None;
    int m_columns = 0;
    int m_rows = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
};

// The footprint of a block type in cells: 3x3, 2x2, 2x1, 1x2 or one cell.
ZKGridPoint GetBlockFootprint(ZKBlockType type);
