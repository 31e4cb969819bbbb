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

// Within one swap search, whether a pattern of few small shapes (the line of
// three, the square) completes for a block of a real colour moving into a
// cell from one of its four side neighbours, read straight off the search's
// keys: each shape as steps through the keys' memory, only the shapes that
// may fit from that side.
//
// A shape fits a swap of colour c into target t from origin o exactly where
// every cell t + offset is not o and its key is a swap member that is a joker
// or of c (ZKMatchPattern::FitsWith with a real running colour). A shape that
// holds the origin's own cell never fits from there, and no other cell of a
// shape is the origin, so the test reads each shape's keys and nothing else.
class ZKSwapShapeFits final
{
public:
    using Shape = std::vector<ZKGridPoint>;

    // The shapes, and the four directions from a target back to the cell its
    // moving block leaves, in the order the searches number them. Shapes
    // reaching farther than the keys' border are never answered.
    void SetShapes(const std::vector<Shape>& shapes, const std::array<ZKGridPoint, 4>& towardOrigin)
    {
        m_usable = !shapes.empty();
        m_shapes = shapes;
        m_directions.clear();
        for (const Shape& s : shapes)
        {
            for (const ZKGridPoint o : s)
                m_usable = m_usable && std::abs(o.x) <= ZKMatchKeyGrid::Border &&
                           std::abs(o.y) <= ZKMatchKeyGrid::Border;
            uint8_t from = 0;
            for (size_t d = 0; d < towardOrigin.size(); ++d)
                if (std::find(s.begin(), s.end(), towardOrigin[d]) == s.end())
                    from = static_cast<uint8_t>(from | (1u << d));
            m_directions.push_back(from);
        }
        // Room for every shape's steps, so that a search's start allocates nothing.
        size_t room = 0;
        for (const Shape& s : shapes)
            room += 1 + s.size();
        for (std::vector<std::ptrdiff_t>& steps : m_steps)
            steps.reserve(room);
        m_stride = -1;
    }

    void Start(const ZKMatchKeyGrid& keys)
    {
        m_keys = nullptr;
        if (!m_usable || keys.GetWidth() <= 0 || keys.GetHeight() <= 0)
            return;
        m_keys = &keys;
        if (keys.GetStride() == m_stride)
            return;
        m_stride = keys.GetStride();
        for (size_t d = 0; d < m_steps.size(); ++d)
        {
            std::vector<std::ptrdiff_t>& steps = m_steps[d];
            steps.clear();
            for (size_t i = 0; i < m_shapes.size(); ++i)
            {
                if (!((m_directions[i] >> d) & 1u))
                    continue;
                steps.push_back(static_cast<std::ptrdiff_t>(m_shapes[i].size()));
                for (const ZKGridPoint o : m_shapes[i])
                    steps.push_back(o.x + o.y * static_cast<std::ptrdiff_t>(m_stride));
            }
        }
    }
    void Stop() { m_keys = nullptr; }

    // 1 when a shape completes at target for a block of colour moving into it
    // from direction, else 0; -1 when no search is running, the colour is a
    // joker (which takes the running colour from the shape) or target lies
    // outside the keys' window.
    int Fits(ZKGridPoint target, int direction, ZKBlockColor color) const
    {
        if (!m_keys || color == ZKBlockColor::Joker || !m_keys->Covers(target))
            return -1;
        const ZKMatchKey* at = m_keys->Data() + m_keys->IndexNear(target);
        const std::vector<std::ptrdiff_t>& steps = m_steps[static_cast<size_t>(direction)];
        for (size_t i = 0; i < steps.size();)
        {
            const auto count = static_cast<size_t>(steps[i++]);
            bool all = true;
            for (size_t k = 0; k < count && all; ++k)
            {
                const ZKMatchKey key = at[steps[i + k]];
                all = (key.Flags & ZKMatchKey::SwapMember) &&
                      ((key.Flags & ZKMatchKey::JokerBlock) || key.Color == color);
            }
            if (all)
                return 1;
            i += count;
        }
        return 0;
    }

private:
    std::vector<Shape> m_shapes;
    // Per shape, bit d: it may fit from direction d.
    std::vector<uint8_t> m_directions;
    bool m_usable = false;
    const ZKMatchKeyGrid* m_keys = nullptr;
    // Per direction, each shape that may fit from it: its cell count, then
    // its cells as steps from the target through the keys' memory.
    std::array<std::vector<std::ptrdiff_t>, 4> m_steps;
    int m_stride = -1;
};

// Within one swap search, whether a shape larger than a line of three may
// complete for a block of a real colour moving into target from origin: a
// line of four through target, or two lines of three across each other at a
// shared cell, target on one of them. Those are every shape of the patterns
// that hold a line of three (the lines of four and five, the cross, the tree
// and the right angle), each placed with target on any of its cells, so where
// this answers false none of them completes. Cells join as in
// ZKSwapShapeFits; target lies within the keys' window, origin beside it.
struct ZKSwapLargeShapes
{
    static bool MayFit(const ZKMatchKeyGrid& keys, ZKGridPoint target, ZKGridPoint origin, ZKBlockColor color)
    {
        const ZKMatchKey* at = keys.Data() + keys.IndexNear(target);
        const std::ptrdiff_t stride = keys.GetStride();
        const std::ptrdiff_t vacated = (origin.x - target.x) + (origin.y - target.y) * stride;
        const auto joins = [&](std::ptrdiff_t step)
        {
            const ZKMatchKey key = at[step];
            return step != vacated && (key.Flags & ZKMatchKey::SwapMember) &&
                   ((key.Flags & ZKMatchKey::JokerBlock) || key.Color == color);
        };
        // The cells that join one after another from cell along step, at most most.
        const auto run = [&](std::ptrdiff_t cell, std::ptrdiff_t step, int most)
        {
            int n = 0;
            while (n < most && joins(cell + (n + 1) * step))
                ++n;
            return n;
        };
        for (const std::ptrdiff_t along : {std::ptrdiff_t{1}, stride})
        {
            const std::ptrdiff_t across = along == 1 ? stride : 1;
            const int back = run(0, -along, 3);
            const int ahead = run(0, along, 3);
            if (back + ahead >= 3)
                return true;
            if (back + ahead < 2)
                continue;
            // A line of three through target: some cell of it may start a line across.
            for (int k = -back; k <= ahead; ++k)
                if (run(k * along, -across, 2) + run(k * along, across, 2) >= 2)
                    return true;
        }
        return false;
    }
};
