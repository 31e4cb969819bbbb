#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKMatchKeyGrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Which cells of the key window may start a shape of a pattern at rest,
// worked out a row at a time on bit masks of the links between side
// neighbours: bit x of a row says the cell there and the one to its right
// (or below) may stand in one shape, both holding Origin or Member and either
// one a joker or both of one colour.
//
// Why a search may test these cells alone: where a shape fits an origin of a
// real colour c (ZKMatchKey::Joins: every shape cell a Member that is a joker
// or of c, the origin of c), every two side neighbours of its figure are so
// linked; so a cell is a candidate wherever some shape fits the keys as they
// stand at the search's start. An origin whose colour is a joker takes the
// running colour from its shape and is always a candidate. A search changes
// keys only by marking an origin it found, which leaves that cell no Origin
// and no Member: marks only take fits away, so a cell that fits nothing at the
// start fits nothing later in the search.
class ZKRestShapeMask final
{
public:
    using Shape = std::vector<ZKGridPoint>;

    // Learns the figures of the pattern asked for by index in Find.
    void SetShapes(int index, const std::vector<Shape>& shapes)
    {
        Pattern& p = m_patterns[static_cast<size_t>(index)];
        p = Pattern{};
        for (const Shape& shape : shapes)
        {
            Figure f;
            f.Begin = static_cast<int>(p.Links.size());
            std::vector<ZKGridPoint> cells(shape.begin(), shape.end());
            cells.push_back({0, 0});
            for (const ZKGridPoint c : cells)
            {
                p.Usable = p.Usable && std::abs(c.x) <= Reach;
                f.MinDy = std::min(f.MinDy, c.y);
                f.MaxDy = std::max(f.MaxDy, c.y);
                for (const int down : {0, 1})
                {
                    const ZKGridPoint next{c.x + 1 - down, c.y + down};
                    if (std::find(cells.begin(), cells.end(), next) != cells.end())
                        p.Links.push_back({c.x + Reach, c.y, down != 0});
                }
            }
            f.End = static_cast<int>(p.Links.size());
            p.MinDy = std::min(p.MinDy, f.MinDy);
            p.MaxDy = std::max(p.MaxDy, f.MaxDy);
            p.Figures.push_back(f);
        }
    }

    // Takes the room of a window this many rows high at once.
    void Reserve(int rows)
    {
        const size_t h = static_cast<size_t>(std::max(0, rows));
        for (std::vector<uint64_t>* v : {&m_right, &m_down, &m_origins, &m_jokerOrigins})
            v->reserve(h);
        for (Pattern& p : m_patterns)
            p.Candidates.reserve(h);
    }

    // Reads the links of the keys; false (every cell a candidate) where a
    // row does not fit one word with the reach on both sides.
    bool Read(const ZKMatchKeyGrid& keys)
    {
        m_on = false;
        m_left = keys.GetLeft();
        m_top = keys.GetTop();
        m_width = keys.GetWidth();
        m_height = keys.GetHeight();
        if (m_width <= 0 || m_height <= 0 || m_width + 2 * Reach > 64)
            return false;
        const size_t h = static_cast<size_t>(m_height);
        for (std::vector<uint64_t>* v : {&m_right, &m_down, &m_origins, &m_jokerOrigins})
            v->resize(h);
        m_on = true;
        ReadRows(keys, 0, m_height - 1);
        return true;
    }

    // Reads again the links of window rows first to last (0 on top) of keys
    // laid as at the last Read, after their keys or those of the row below
    // last changed.
    void ReadRows(const ZKMatchKeyGrid& keys, int first, int last)
    {
        if (!m_on)
            return;
        for (int y = std::max(first, 0); y <= std::min(last, m_height - 1); ++y)
        {
            const size_t r = static_cast<size_t>(y);
            m_right[r] = m_down[r] = m_origins[r] = m_jokerOrigins[r] = 0;
            const ZKMatchKey* row = keys.RowOf(y);
            const ZKMatchKey* below = y + 1 < m_height ? keys.RowOf(y + 1) : nullptr;
            for (int x = 0; x < m_width; ++x)
            {
                const ZKMatchKey k = row[x];
                if (!(k.Flags & ZKMatchKey::Rest))
                    continue;
                const uint64_t bit = uint64_t{1} << (x + Reach);
                if (k.Flags & ZKMatchKey::Origin)
                    (k.Color == ZKBlockColor::Joker ? m_jokerOrigins : m_origins)[r] |= bit;
                if (x + 1 < m_width && Linked(k, row[x + 1]))
                    m_right[r] |= bit;
                if (below && Linked(k, below[x]))
                    m_down[r] |= bit;
            }
        }
    }

    // Works out the candidates of the pattern learnt under index.
    void Find(int index)
    {
        Pattern& p = m_patterns[static_cast<size_t>(index)];
        p.Found = m_on && p.Usable;
        if (p.Found)
        {
            p.Candidates.resize(static_cast<size_t>(m_height));
            FindRows(index, 0, m_height - 1);
        }
    }

    // Works out again the candidates of window rows first to last, after
    // ReadRows of the rows their figures reach (MinDy to MaxDy about them).
    void FindRows(int index, int first, int last)
    {
        Pattern& p = m_patterns[static_cast<size_t>(index)];
        if (!p.Found)
            return;
        for (int y = std::max(first, 0); y <= std::min(last, m_height - 1); ++y)
        {
            const uint64_t starts = m_origins[static_cast<size_t>(y)];
            uint64_t fit = m_jokerOrigins[static_cast<size_t>(y)];
            for (size_t f = 0; f < p.Figures.size() && (starts & ~fit); ++f)
            {
                const Figure& figure = p.Figures[f];
                if (y + figure.MinDy < 0 || y + figure.MaxDy >= m_height)
                    continue;
                // Origins found by an earlier figure need no other.
                uint64_t all = starts & ~fit;
                for (int i = figure.Begin; i < figure.End && all; ++i)
                {
                    const Link& l = p.Links[static_cast<size_t>(i)];
                    const uint64_t row = (l.Down ? m_down : m_right)[static_cast<size_t>(y + l.Dy)];
                    // A row's bits lie Reach clear of either end of the word, so
                    // a shift left by Reach loses none.
                    all &= (row << Reach) >> l.Shift;
                }
                fit |= all;
            }
            p.Candidates[static_cast<size_t>(y)] = fit;
        }
    }

    // The rows a figure of the pattern learnt under index reaches about its
    // origin's row (MinDy is 0 or less, MaxDy 0 or more).
    int GetMinDy(int index) const { return m_patterns[static_cast<size_t>(index)].MinDy; }
    int GetMaxDy(int index) const { return m_patterns[static_cast<size_t>(index)].MaxDy; }

    // Calls onCell(x, y) for the cells of area, in rows, where the pattern
    // learnt under index may fit as its last Find worked out (every cell of
    // area when off) until it answers true; a cell outside the window holds
    // no key and is never one.
    template <class OnCell> bool ForEachCandidate(int index, const ZKPlayArea& area, OnCell onCell) const
    {
        const Pattern& p = m_patterns[static_cast<size_t>(index)];
        if (!p.Found)
        {
            for (int y = area.MinY; y < area.MaxY; ++y)
                for (int x = area.MinX; x < area.MaxX; ++x)
                    if (onCell(x, y))
                        return true;
            return false;
        }
        const int minX = std::max(area.MinX, m_left);
        const int maxX = std::min(area.MaxX, m_left + m_width);
        if (minX >= maxX)
            return false;
        // The area's columns; a row is at most 64 - 2 Reach cells wide.
        const uint64_t columns = ((uint64_t{1} << (maxX - minX)) - 1) << (minX - m_left + Reach);
        for (int y = std::max(area.MinY, m_top); y < std::min(area.MaxY, m_top + m_height); ++y)
            for (uint64_t bits = p.Candidates[static_cast<size_t>(y - m_top)] & columns; bits;
                 bits &= bits - 1)
                if (onCell(m_left + std::countr_zero(bits) - Reach, y))
                    return true;
        return false;
    }

private:
    // The farthest a shape may reach sideways for its pattern to be masked.
    static constexpr int Reach = 4;

    // Two side neighbours that may stand in one shape of a real colour.
    static bool Linked(ZKMatchKey a, ZKMatchKey b)
    {
        return (b.Flags & ZKMatchKey::Rest) &&
               ((a.Flags | b.Flags) & ZKMatchKey::JokerBlock || a.Color == b.Color);
    }

    // The link from the figure cell at (Shift - Reach, Dy) to its right or
    // lower neighbour.
    struct Link
    {
        int Shift = 0;
        int Dy = 0;
        bool Down = false;
    };
    struct Figure
    {
        int Begin = 0;
        int End = 0;
        int MinDy = 0;
        int MaxDy = 0;
    };
    struct Pattern
    {
        bool Usable = true;
        bool Found = false;
        int MinDy = 0;
        int MaxDy = 0;
        std::vector<Link> Links;
        std::vector<Figure> Figures;
        // Height rows; bit x + Reach of a row is cell x of the window.
        std::vector<uint64_t> Candidates;
    };

    std::array<Pattern, 2> m_patterns;
    bool m_on = false;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    // Height rows each; bit x + Reach of a row is cell x of the window.
    std::vector<uint64_t> m_right;
    std::vector<uint64_t> m_down;
    std::vector<uint64_t> m_origins;
    std::vector<uint64_t> m_jokerOrigins;
};
