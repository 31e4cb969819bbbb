#pragma once

#include "ZKSupplyEntry.h"

#include <vector>

// The supply of the whole board (Global, at (0, 0)) or of one cell (Manual).
class ZKSupplySetting final
{
public:
    ZKSupplySetting() { m_entries.reserve(64); }

    void Set(ZKSupplyKind kind, int x, int y)
    {
        m_kind = kind;
        m_x = x;
        m_y = y;
    }
    // Refuses colour None and weight 0: such an item can never be drawn.
    bool AddEntry(ZKSupplyKind kind, ZKBlockColor color, ZKBlockType type, ZKBlockOverlay overlay,
                  ZKBlockCover cover, ZKSupplyPhase phase, int hp, float weight, int subHp, int thirdHp,
                  int value1, int value2, int value3)
    {
        if (color == ZKBlockColor::None || weight == 0.0f)
            return false;
        m_entries.emplace_back();
        m_entries.back().Set(kind, color, type, overlay, cover, phase, hp, weight, subHp, thirdHp, value1,
                             value2, value3);
        return true;
    }
    ZKSupplyKind GetKind() const { return m_kind; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    const std::vector<ZKSupplyEntry>& GetEntries() const { return m_entries; }

private:
    ZKSupplyKind m_kind = ZKSupplyKind::Global;
    int m_x = 0;
    int m_y = 0;
    std::vector<ZKSupplyEntry> m_entries;
};
