#pragma once

#include "ZKAssert.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKMatchKeyGrid.h"
#include "ZKSwapJoinMask.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Which cells about an origin join its colour at rest: bit o holds where the
// key of origin + o is a Member that is a joker or of the colour. A shape of
// a real colour fits wherever the origin may start one and every offset of
// the shape is in the bits, so one read of the cells serves every shape of
// every pattern asked at that origin. Kept per cell while the keys it read
// stay as they were (the grid's write count tells); read only over the
// offsets some shape uses.
class ZKRestJoinMask final
{
public:
    static_assert(ZKOffsetBits::Reach <= ZKMatchKeyGrid::Border,
                  "a footprint offset must lie within the border");

    // The offsets any shape may read, each within ZKOffsetBits::Reach.
    void SetFootprint(const std::vector<ZKGridPoint>& offsets)
    {
        m_footprint.clear();
        for (const ZKGridPoint o : offsets)
            if (ZKOffsetBits::Holds(o))
            {
                Step s;
                s.Offset = o;
                s.Bit.Set(o);
                m_footprint.push_back(s);
            }
        m_keys = nullptr;
    }

    // The joins of color about origin, which the keys cover; color is no joker
    // (a joker origin takes the running colour from its shape).
    const ZKOffsetBits& Find(const ZKMatchKeyGrid& keys, ZKGridPoint origin, ZKBlockColor color)
    {
        ZK_ASSERT(keys.Covers(origin));
        if (&keys != m_keys || keys.GetWrites() != m_writes)
            Start(keys);
        const int cell = (origin.x - keys.GetLeft()) + (origin.y - keys.GetTop()) * keys.GetWidth();
        Entry& e = m_entries[static_cast<size_t>(cell)];
        if (e.Round == m_round && e.Color == color)
            return e.Joins;
        e.Round = m_round;
        e.Color = color;
        uint64_t lo = 0;
        uint64_t hi = 0;
        const ZKMatchKey* at = keys.Data() + keys.IndexNear(origin);
        for (const Step& s : m_footprint)
        {
            const ZKMatchKey k = at[s.Memory];
            const bool joins =
                (k.Flags & ZKMatchKey::Member) && ((k.Flags & ZKMatchKey::JokerBlock) || k.Color == color);
            const uint64_t all = joins ? ~uint64_t{0} : 0;
            lo |= s.Bit.Lo & all;
            hi |= s.Bit.Hi & all;
        }
        e.Joins.Lo = lo;
        e.Joins.Hi = hi;
        return e.Joins;
    }

private:
    // Forgets every kept cell and lays the steps out for the keys' memory.
    void Start(const ZKMatchKeyGrid& keys)
    {
        m_keys = &keys;
        m_writes = keys.GetWrites();
        if (keys.GetStride() != m_stride)
        {
            m_stride = keys.GetStride();
            for (Step& s : m_footprint)
                s.Memory = s.Offset.x + s.Offset.y * static_cast<std::ptrdiff_t>(m_stride);
        }
        const size_t cells = static_cast<size_t>(keys.GetWidth() * keys.GetHeight());
        if (m_entries.size() < cells)
            m_entries.resize(cells);
        if (++m_round == 0)
        {
            for (Entry& e : m_entries)
                e.Round = 0;
            m_round = 1;
        }
    }

    struct Step
    {
        ZKGridPoint Offset;
        std::ptrdiff_t Memory = 0;
        ZKOffsetBits Bit;
    };
    struct Entry
    {
        uint32_t Round = 0;
        ZKBlockColor Color = ZKBlockColor::None;
        ZKOffsetBits Joins;
    };

    std::vector<Step> m_footprint;
    std::vector<Entry> m_entries;
    const ZKMatchKeyGrid* m_keys = nullptr;
    uint64_t m_writes = 0;
    int m_stride = -1;
    uint32_t m_round = 0;
};
