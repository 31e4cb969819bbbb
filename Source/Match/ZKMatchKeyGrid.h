#pragma once

#include "ZKAssert.h"
#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKIPlayAreaProvider.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// What the shape tests read of one cell, folded into a flags byte and the
// block's 32-bit match colour (eight bytes with the padding) so that a
// search over the board reads each block once instead of once per shape.
struct ZKMatchKey
{
    // May start a shape at rest: a playable cell holding a recolourable colour block.
    static constexpr uint8_t Origin = 1;
    // May join a shape at rest: as Origin, with no layer broken in this step.
    static constexpr uint8_t Member = 2;
    static constexpr uint8_t JokerBlock = 4;
    // May join the shape a swap completes: a playable, uncemented, unsealed
    // colour block of a match colour, with no layer broken in this step.
    // Unlike Member it does not ask for recolourability, so marking a block
    // matched leaves it as it was.
    static constexpr uint8_t SwapMember = 8;
    // May take part in a swap: in the play area, on a cell that a moving walk
    // does not leave unfilled. Read of the cell alone, by the grid.
    static constexpr uint8_t SwapSite = 16;
    // Read with SwapSite: a wall stands between the cell and its right
    // neighbour, or the one below.
    static constexpr uint8_t WallRight = 32;
    static constexpr uint8_t WallBelow = 64;

    uint8_t Flags = 0;
    // The block's match colour where Flags holds Origin or SwapMember.
    ZKBlockColor Color = ZKBlockColor::None;

    // The at-rest flags, Origin and Member.
    static constexpr uint8_t Rest = Origin | Member;

    // Only the flags asked for (Rest, SwapMember or both) are worked out.
    static ZKMatchKey Of(const ZKBoardModel& board, int x, int y, uint8_t need)
    {
        ZKMatchKey k;
        if (!board.IsPlayable(x, y))
            return k;
        const ZKBlock* b = board.GetBlock(x, y);
        if (!b || !b->IsColorBlock())
            return k;
        k.Color = b->GetMatchColor();
        const bool layersWhole = !b->IsSubHpHit && !b->IsThirdHpHit;
        if ((need & Rest) && b->IsRecolorable())
            k.Flags = layersWhole ? Origin | Member : Origin;
        if ((need & SwapMember) && layersWhole && !b->HasCement() &&
            !ZKBlockRules::IsSealOverlayForHits(b->Overlay) && ZKBlock::IsMatchOrMergeColor(k.Color))
            k.Flags |= SwapMember;
        if (b->Color == ZKBlockColor::Joker)
            k.Flags |= JokerBlock;
        return k;
    }

    // Joins the shape under the running colour where Flags holds need: a
    // joker block fits any colour, a joker running colour takes the first
    // real one.
    bool Joins(ZKBlockColor& running, uint8_t need) const
    {
        if (!(Flags & need))
            return false;
        if (Flags & JokerBlock)
            return true;
        if (running != ZKBlockColor::Joker)
            return Color == running;
        running = Color;
        return true;
    }
};

// The keys of the play window, read once at the start of a search; a search
// that marks a block and reads Member refreshes that cell. A border of Border
// empty keys lies around the window, so that a shape test about a cell of
// the window reads AtNear, without a bounds test, as far as Border cells out.
// Holds no pointer into the board.
class ZKMatchKeyGrid final
{
public:
    static constexpr int Border = 4;

    // With SwapSite in need, area says which cells are in the play area.
    void Build(const ZKBoardModel& board, uint8_t need, const ZKIPlayAreaProvider* area = nullptr)
    {
        Lay(board, need, area);
        ReadRows(board, m_height);
    }

    // As Build, with every key left empty until ReadRows reads its row: a
    // search that stops early reads only the rows about the cells it visits.
    void Lay(const ZKBoardModel& board, uint8_t need, const ZKIPlayAreaProvider* area = nullptr)
    {
        ++m_writes;
        m_need = need;
        m_area = area;
        m_left = board.GetLeft();
        m_top = board.GetTop();
        m_width = board.GetRight() - m_left;
        m_height = board.GetBottom() - m_top;
        if (m_width <= 0 || m_height <= 0)
        {
            m_width = m_height = m_stride = m_rowsRead = 0;
            m_keys.clear();
            return;
        }
        const int stride = m_width + 2 * Border;
        const auto size = static_cast<size_t>(stride * (m_height + 2 * Border));
        if (stride == m_stride && size == m_keys.size())
        {
            // Only the window's keys are ever written: the border is still empty.
            for (int y = 0; y < m_height; ++y)
                std::fill_n(m_keys.begin() + static_cast<std::ptrdiff_t>(Index(0, y)), m_width, ZKMatchKey{});
        }
        else
        {
            m_stride = stride;
            m_keys.assign(size, ZKMatchKey{});
        }
        m_rowsRead = 0;
        if (m_area && (need & ZKMatchKey::SwapSite))
            m_rowInArea.resize(static_cast<size_t>(m_width));
    }

    // Reads the keys of the window's top rows (0 on top) not read yet since Lay.
    void ReadRows(const ZKBoardModel& board, int rows)
    {
        ++m_writes;
        for (rows = rows < m_height ? rows : m_height; m_rowsRead < rows; ++m_rowsRead)
        {
            const int y = m_top + m_rowsRead;
            ZKMatchKey* row = &m_keys[Index(0, m_rowsRead)];
            const bool sites = m_area && (m_need & ZKMatchKey::SwapSite);
            if (sites)
                m_area->ReadPlayAreaRow(y, m_left, m_rowInArea, true);
            for (int x = 0; x < m_width; ++x)
                row[x] = KeyOf(board, m_left + x, y, sites && m_rowInArea[static_cast<size_t>(x)]);
        }
    }

    void Refresh(const ZKBoardModel& board, int x, int y)
    {
        if (Contains(x, y))
        {
            m_keys[Index(x - m_left, y - m_top)] = KeyOf(
                board, x, y, m_area && (m_need & ZKMatchKey::SwapSite) && m_area->IsInPlayArea(x, y, true));
            ++m_writes;
        }
    }

    ZKMatchKey At(ZKGridPoint p) const
    {
        return Contains(p.x, p.y) ? m_keys[Index(p.x - m_left, p.y - m_top)] : ZKMatchKey{};
    }
    // As At, for a point at most Border cells outside the window.
    ZKMatchKey AtNear(ZKGridPoint p) const
    {
        ZK_ASSERT(p.x >= m_left - Border && p.x < m_left + m_width + Border && p.y >= m_top - Border &&
                  p.y < m_top + m_height + Border);
        return m_keys[Index(p.x - m_left, p.y - m_top)];
    }

    bool Covers(ZKGridPoint p) const { return Contains(p.x, p.y); }
    // For keys read with SwapSite and two cells the grid covers: both are
    // swap sites and no wall stands between them (ZKBoardModel::HasWallBetween).
    bool MaySwap(ZKGridPoint a, ZKGridPoint b) const
    {
        const ZKMatchKey ka = AtNear(a);
        const ZKMatchKey kb = AtNear(b);
        if (!(ka.Flags & kb.Flags & ZKMatchKey::SwapSite))
            return false;
        const int dx = b.x - a.x;
        const int dy = b.y - a.y;
        if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) != 1)
            return true;
        if (dy == 0)
            return !((dx > 0 ? ka : kb).Flags & ZKMatchKey::WallRight);
        return !((dy > 0 ? ka : kb).Flags & ZKMatchKey::WallBelow);
    }
    // How many times a key may have changed: what is worked out of the keys
    // stays true while this stays.
    uint64_t GetWrites() const { return m_writes; }
    int GetLeft() const { return m_left; }
    int GetTop() const { return m_top; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The keys one row apart in memory, border included, and where p's key
    // lies for a point at most Border cells outside the window.
    int GetStride() const { return m_stride; }
    const ZKMatchKey* Data() const { return m_keys.data(); }
    size_t IndexNear(ZKGridPoint p) const { return Index(p.x - m_left, p.y - m_top); }
    // The keys of window row y (0 on top), GetWidth() of them.
    const ZKMatchKey* RowOf(int y) const { return &m_keys[Index(0, y)]; }

private:
    // inArea: the play area holds the cell (asked only with SwapSite in need).
    ZKMatchKey KeyOf(const ZKBoardModel& board, int x, int y, bool inArea) const
    {
        ZKMatchKey k = ZKMatchKey::Of(board, x, y, m_need);
        if (m_need & ZKMatchKey::SwapSite)
        {
            const ZKBoardCell* cell = board.GetCell(x, y);
            if (inArea && cell && cell->PathFill != ZKMovingWalkType::NotFill)
                k.Flags |= ZKMatchKey::SwapSite;
            // ZKBoardModel::HasWall of the same cell.
            if (cell && ZKHasWallFlags(cell->Walls, ZKCellWall::LeftRight))
                k.Flags |= ZKMatchKey::WallRight;
            if (cell && ZKHasWallFlags(cell->Walls, ZKCellWall::TopBottom))
                k.Flags |= ZKMatchKey::WallBelow;
        }
        return k;
    }
    bool Contains(int x, int y) const
    {
        return static_cast<unsigned>(x - m_left) < static_cast<unsigned>(m_width) &&
               static_cast<unsigned>(y - m_top) < static_cast<unsigned>(m_height);
    }
    // Of window-relative x and y; the border lies on every side.
    size_t Index(int x, int y) const { return static_cast<size_t>(x + Border + (y + Border) * m_stride); }

    uint8_t m_need = 0;
    const ZKIPlayAreaProvider* m_area = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    int m_rowsRead = 0;
    uint64_t m_writes = 0;
    std::vector<ZKMatchKey> m_keys;
    // The play area of the row ReadRows reads, one a cell.
    std::vector<uint8_t> m_rowInArea;
};
