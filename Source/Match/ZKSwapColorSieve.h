#pragma once

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKGridPoint.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

// A first look at a swap that reads only the blocks' colours. A cell joins a
// shape a swap completes only where its block is a joker or matches in the
// moving colour, so where no shape has all its cells so, none fits: most
// pairs asked are settled here without reading a match key. Only for a
// moving block of a real colour, where a joker running colour never starts.
class ZKSwapColorSieve final
{
public:
    static constexpr size_t MaxOffsets = 32;
    static constexpr size_t MaxShapes = 32;

    // The shapes a swap of a real colour may complete, as offsets from the
    // target. Off (every swap may fit) for an empty shape, or for more than
    // MaxShapes shapes or MaxOffsets cells.
    template <class Shapes> void SetShapes(const Shapes& shapes)
    {
        m_offsetCount = 0;
        m_shapeCount = 0;
        m_on = false;
        const auto offsetsEnd = [this]
        { return m_offsets.begin() + static_cast<std::ptrdiff_t>(m_offsetCount); };
        for (const auto& shape : shapes)
            for (const ZKGridPoint o : shape)
                if (std::find(m_offsets.begin(), offsetsEnd(), o) == offsetsEnd())
                {
                    if (m_offsetCount == MaxOffsets)
                        return;
                    m_offsets[m_offsetCount++] = o;
                }
        // The cells nearest the target first: most swaps fail there.
        std::stable_sort(m_offsets.begin(), offsetsEnd(),
                         [](ZKGridPoint l, ZKGridPoint r) { return Distance(l) < Distance(r); });
        m_nearCount = static_cast<size_t>(
            std::count_if(m_offsets.begin(), offsetsEnd(), [](ZKGridPoint o) { return Distance(o) <= 1; }));
        const uint32_t near = (uint32_t{1} << m_nearCount) - 1;
        m_nearGate = true;
        for (const auto& shape : shapes)
        {
            uint32_t mask = 0;
            for (const ZKGridPoint o : shape)
                mask |= uint32_t{1} << (std::find(m_offsets.begin(), offsetsEnd(), o) - m_offsets.begin());
            // An empty shape fits wherever the block moves.
            if (mask == 0 || m_shapeCount == MaxShapes)
                return;
            m_masks[m_shapeCount++] = mask;
            m_nearGate = m_nearGate && (mask & near) != 0;
        }
        m_reach = 0;
        for (auto o = m_offsets.begin(); o != offsetsEnd(); ++o)
            m_reach = std::max({m_reach, std::abs(o->x), std::abs(o->y)});
        m_stepWidth = -1;
        m_on = true;
    }

    // False when no shape about target fits once the block of the colour
    // moves there from origin; true when one may. Reads a cell only when a
    // shape not yet failed holds it, the cells beside the target first.
    bool MayFit(const ZKBoardModel& board, ZKGridPoint target, ZKGridPoint origin, ZKBlockColor color) const
    {
        if (!m_on)
            return true;
        const int width = board.GetWidth();
        if (width != m_stepWidth)
        {
            for (size_t i = 0; i < m_offsetCount; ++i)
                m_steps[i] = m_offsets[i].x + m_offsets[i].y * width;
            m_stepWidth = width;
        }
        // Where every cell a shape reads lies in the grid, its block is a
        // step from the target's slot.
        const bool inside = target.x >= m_reach && target.x < width - m_reach && target.y >= m_reach &&
                            target.y < board.GetHeight() - m_reach;
        ZKBlock* const* const at = board.GetBlocks().data() + (inside ? target.x + target.y * width : 0);
        const ZKGridPoint away = origin - target;
        auto joins = [&](size_t i)
        {
            if (m_offsets[i] == away)
                return false;
            const ZKBlock* b = inside ? at[m_steps[i]] : board.GetBlock(target + m_offsets[i]);
            return b && (b->Color == ZKBlockColor::Joker || b->GetMatchColor() == color);
        };
        uint32_t read = 0;
        uint32_t joined = 0;
        if (m_nearGate)
        {
            for (size_t i = 0; i < m_nearCount; ++i)
                joined |= joins(i) ? uint32_t{1} << i : 0;
            if (!joined)
                return false;
            read = (uint32_t{1} << m_nearCount) - 1;
        }
        for (size_t s = 0; s < m_shapeCount; ++s)
        {
            const uint32_t mask = m_masks[s];
            if (mask & read & ~joined)
                continue;
            uint32_t todo = mask & ~read;
            bool fits = true;
            while (todo && fits)
            {
                const int i = std::countr_zero(todo);
                todo &= todo - 1;
                fits = joins(static_cast<size_t>(i));
                read |= uint32_t{1} << i;
                joined |= fits ? uint32_t{1} << i : 0;
            }
            if (fits)
                return true;
        }
        return false;
    }

private:
    static int Distance(ZKGridPoint o) { return std::abs(o.x) + std::abs(o.y); }

    std::array<ZKGridPoint, MaxOffsets> m_offsets{};
    std::array<uint32_t, MaxShapes> m_masks{};
    // Each offset as a step between block slots of a grid this wide.
    mutable std::array<int, MaxOffsets> m_steps{};
    mutable int m_stepWidth = -1;
    int m_reach = 0;
    // The offsets at most a step from the target come first; where every
    // shape holds one (every connected shape does), a swap none of them
    // joins fits nothing.
    size_t m_nearCount = 0;
    bool m_nearGate = false;
    size_t m_offsetCount = 0;
    size_t m_shapeCount = 0;
    bool m_on = false;
};
