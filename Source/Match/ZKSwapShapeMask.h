#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKMatchKeyGrid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Within one swap search, where a pattern of few small shapes (the line of
// three, the square) completes for a block of a real colour moving into a
// cell from one of its four side neighbours, worked out for the whole key
// window at once on row bit masks instead of shape by shape and cell by cell.
//
// A shape fits a swap of colour c into target t from origin o exactly where
// every cell t + offset is not o and its key is a swap member that is a joker
// or of c (ZKMatchPattern::FitsWith with a real running colour). With J the
// mask of such members, the cells where shape S fits from direction d are the
// AND of J shifted by each offset of S, for the shapes that hold no offset -d
// (the origin's own cell). The masks are read of the keys as the search
// starts; a swap search changes no swap member, so they hold for it.
class ZKSwapShapeMask final
{
public:
    using Shape = std::vector<ZKGridPoint>;
    static constexpr int Reach = ZKMatchKeyGrid::Border;
    // A row's bits hold the window and Reach cells of border on each side.
    static constexpr int MaxWidth = 64 - 2 * Reach;

    // The shapes, and the four directions from a target back to the cell its
    // moving block leaves, in the order the searches number them.
    void SetShapes(const std::vector<Shape>& shapes, const std::array<ZKGridPoint, 4>& towardOrigin)
    {
        m_usable = !shapes.empty();
        m_shapes = shapes;
        m_directions.clear();
        for (const Shape& s : shapes)
        {
            for (const ZKGridPoint o : s)
                m_usable = m_usable && std::abs(o.x) <= Reach && std::abs(o.y) <= Reach;
            // A shape holding the cell the moving block leaves never fits from there.
            uint8_t from = 0;
            for (size_t d = 0; d < towardOrigin.size(); ++d)
                if (std::find(s.begin(), s.end(), towardOrigin[d]) == s.end())
                    from = static_cast<uint8_t>(from | (1u << d));
            m_directions.push_back(from);
        }
    }

    void Start(const ZKMatchKeyGrid& keys)
    {
        m_keys = nullptr;
        m_colors.clear();
        if (!m_usable || keys.GetWidth() <= 0 || keys.GetWidth() > MaxWidth || keys.GetHeight() <= 0)
            return;
        m_keys = &keys;
        m_rows = keys.GetHeight() + 2 * Reach;
        m_fits.clear();
    }
    void Stop() { m_keys = nullptr; }

    // 1 when a shape completes at target for a block of colour moving into it
    // from direction, else 0; -1 when no masks are kept (no search, a window
    // too wide, a joker colour) or target lies outside the window.
    int Fits(ZKGridPoint target, int direction, ZKBlockColor color)
    {
        if (!m_keys || color == ZKBlockColor::Joker || !m_keys->Covers(target))
            return -1;
        const uint64_t* fits = FitsOf(color);
        const int row = target.y - m_keys->GetTop() + Reach;
        const int bit = target.x - m_keys->GetLeft() + Reach;
        return static_cast<int>((fits[static_cast<size_t>(direction * m_rows + row)] >> bit) & 1u);
    }

private:
    const uint64_t* FitsOf(ZKBlockColor color)
    {
        for (size_t i = 0; i < m_colors.size(); ++i)
            if (m_colors[i] == color)
                return &m_fits[i * 4 * static_cast<size_t>(m_rows)];
        const size_t base = m_fits.size();
        m_colors.push_back(color);
        m_fits.resize(base + 4 * static_cast<size_t>(m_rows), 0);
        // J: bit x + Reach of row y + Reach, the border rows and bits empty.
        m_joins.assign(static_cast<size_t>(m_rows), 0);
        for (int y = 0; y < m_keys->GetHeight(); ++y)
        {
            const ZKMatchKey* row = m_keys->RowOf(y);
            uint64_t bits = 0;
            for (int x = 0; x < m_keys->GetWidth(); ++x)
                if ((row[x].Flags & ZKMatchKey::SwapMember) &&
                    ((row[x].Flags & ZKMatchKey::JokerBlock) || row[x].Color == color))
                    bits |= uint64_t{1} << (x + Reach);
            m_joins[static_cast<size_t>(y + Reach)] = bits;
        }
        uint64_t* fits = &m_fits[base];
        const uint64_t* joins = m_joins.data();
        const auto rows = static_cast<size_t>(m_rows);
        for (size_t i = 0; i < m_shapes.size(); ++i)
            // Only targets of the window: the border rows answer nothing.
            for (int r = Reach; r < m_rows - Reach; ++r)
            {
                uint64_t all = ~uint64_t{0};
                for (const ZKGridPoint o : m_shapes[i])
                {
                    const uint64_t j = joins[r + o.y];
                    all &= o.x >= 0 ? j >> o.x : j << -o.x;
                }
                if (!all)
                    continue;
                for (size_t d = 0; d < 4; ++d)
                    if ((m_directions[i] >> d) & 1u)
                        fits[d * rows + static_cast<size_t>(r)] |= all;
            }
        return fits;
    }

    std::vector<Shape> m_shapes;
    // Per shape, bit d: it may fit from direction d.
    std::vector<uint8_t> m_directions;
    bool m_usable = false;
    const ZKMatchKeyGrid* m_keys = nullptr;
    int m_rows = 0;
    std::vector<ZKBlockColor> m_colors;
    // Per colour asked, four directions of m_rows row masks.
    std::vector<uint64_t> m_fits;
    std::vector<uint64_t> m_joins;
};
