#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKMatchKeyGrid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of offsets from a shape's origin, up to Reach cells along each axis,
// one bit each.
struct ZKOffsetBits
{
    static constexpr int Reach = 4;
    static constexpr int Side = 2 * Reach + 1;

    uint64_t Lo = 0;
    uint64_t Hi = 0;

    static bool Holds(ZKGridPoint o) { return o.x >= -Reach && o.x <= Reach && o.y >= -Reach && o.y <= Reach; }
    // o within Reach.
    void Set(ZKGridPoint o) { WordOf(o) |= BitOf(o); }
    void Clear(ZKGridPoint o) { WordOf(o) &= ~BitOf(o); }
    // Every offset of this set is in all.
    bool Within(const ZKOffsetBits& all) const { return !(Lo & ~all.Lo) && !(Hi & ~all.Hi); }

private:
    static int IndexOf(ZKGridPoint o) { return (o.y + Reach) * Side + o.x + Reach; }
    uint64_t& WordOf(ZKGridPoint o) { return IndexOf(o) < 64 ? Lo : Hi; }
    static uint64_t BitOf(ZKGridPoint o) { return uint64_t{1} << (IndexOf(o) & 63); }
};

// Within one swap search, which cells about a swap's target join the moving
// colour: bit o holds where the key of target + o is a swap member that is
// a joker or of the colour, and target + o is not the cell the moving block
// leaves. Kept per origin cell and direction, as the move searches ask the
// same swap for every pattern; read only over the offsets some shape uses.
class ZKSwapJoinMask final
{
public:
    // The offsets any shape may read, each within ZKOffsetBits::Reach.
    void SetFootprint(std::vector<ZKGridPoint> offsets) { m_footprint = std::move(offsets); }

    void Start(const ZKMatchKeyGrid& keys)
    {
        m_keys = &keys;
        m_steps.clear();
        for (const ZKGridPoint o : m_footprint)
            m_steps.push_back(o.x + o.y * keys.GetStride());
        m_entries.resize(static_cast<size_t>(keys.GetWidth() * keys.GetHeight() * 4));
        if (++m_round == 0)
        {
            for (Entry& e : m_entries)
                e.Round = 0;
            m_round = 1;
        }
    }
    void Stop() { m_keys = nullptr; }

    // Null where it keeps none: no search running, origin and target not
    // side neighbours the keys cover, or a joker colour (which takes the
    // running colour from the shape).
    const ZKOffsetBits* Find(ZKGridPoint target, ZKGridPoint origin, ZKBlockColor color)
    {
        if (!m_keys || color == ZKBlockColor::Joker || !m_keys->Covers(target) || !m_keys->Covers(origin))
            return nullptr;
        const ZKGridPoint d = target - origin;
        const int direction = d.x == 1 && d.y == 0 ? 0 : d.x == -1 && d.y == 0 ? 1 : d.x == 0 && d.y == 1 ? 2
                              : d.x == 0 && d.y == -1                           ? 3
                                                                                : -1;
        if (direction < 0)
            return nullptr;
        const int cell = (origin.x - m_keys->GetLeft()) + (origin.y - m_keys->GetTop()) * m_keys->GetWidth();
        Entry& e = m_entries[static_cast<size_t>(cell * 4 + direction)];
        if (e.Round == m_round && e.Color == color)
            return &e.Joins;
        e.Round = m_round;
        e.Color = color;
        e.Joins = {};
        const ZKMatchKey* at = m_keys->Data() + m_keys->IndexNear(target);
        for (size_t i = 0; i < m_footprint.size(); ++i)
        {
            const ZKMatchKey k = at[m_steps[i]];
            if ((k.Flags & ZKMatchKey::SwapMember) && ((k.Flags & ZKMatchKey::JokerBlock) || k.Color == color))
                e.Joins.Set(m_footprint[i]);
        }
        // The moving block leaves its cell.
        e.Joins.Clear(origin - target);
        return &e.Joins;
    }

private:
    struct Entry
    {
        uint32_t Round = 0;
        ZKBlockColor Color = ZKBlockColor::None;
        ZKOffsetBits Joins;
    };

    const ZKMatchKeyGrid* m_keys = nullptr;
    std::vector<ZKGridPoint> m_footprint;
    // The footprint as steps through the keys' memory.
    std::vector<std::ptrdiff_t> m_steps;
    std::vector<Entry> m_entries;
    uint32_t m_round = 0;
};
