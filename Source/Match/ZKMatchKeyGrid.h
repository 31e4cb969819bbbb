#pragma once

#include "ZKBlock.h"
#include "ZKBoardModel.h"

#include <cstdint>
#include <vector>

// What the at-rest shape test reads of one cell, folded into two bytes so that
// a search over the board reads each block once instead of once per shape.
struct ZKMatchKey
{
    // May start a shape: a playable cell holding a recolourable colour block.
    static constexpr uint8_t Origin = 1;
    // May join a shape: as Origin, with no layer broken in this step.
    static constexpr uint8_t Member = 2;
    static constexpr uint8_t JokerBlock = 4;

    uint8_t Flags = 0;
    // The block's match colour where Flags holds Origin.
    ZKBlockColor Color = ZKBlockColor::None;

    static ZKMatchKey Of(const ZKBoardModel& board, int x, int y)
    {
        ZKMatchKey k;
        if (!board.IsPlayable(x, y))
            return k;
        const ZKBlock* b = board.GetBlock(x, y);
        if (!b || !b->IsColorBlock() || !b->IsRecolorable())
            return k;
        k.Flags = Origin;
        k.Color = b->GetMatchColor();
        if (!b->IsSubHpHit && !b->IsThirdHpHit)
            k.Flags |= Member;
        if (b->Color == ZKBlockColor::Joker)
            k.Flags |= JokerBlock;
        return k;
    }

    // Joins the shape under the running colour: a joker block fits any
    // colour, a joker running colour takes the first real one.
    bool Joins(ZKBlockColor& running) const
    {
        if (!(Flags & Member))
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
// that marks a block refreshes that cell. Holds no pointer into the board.
class ZKMatchKeyGrid final
{
public:
    void Build(const ZKBoardModel& board)
    {
        m_left = board.GetLeft();
        m_top = board.GetTop();
        m_width = board.GetRight() - m_left;
        m_height = board.GetBottom() - m_top;
        if (m_width <= 0 || m_height <= 0)
        {
            m_width = m_height = 0;
            return;
        }
        m_keys.resize(static_cast<size_t>(m_width * m_height));
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                m_keys[Index(x, y)] = ZKMatchKey::Of(board, m_left + x, m_top + y);
    }

    void Refresh(const ZKBoardModel& board, int x, int y)
    {
        if (Contains(x, y))
            m_keys[Index(x - m_left, y - m_top)] = ZKMatchKey::Of(board, x, y);
    }

    ZKMatchKey At(ZKGridPoint p) const
    {
        return Contains(p.x, p.y) ? m_keys[Index(p.x - m_left, p.y - m_top)] : ZKMatchKey{};
    }

private:
    bool Contains(int x, int y) const
    {
        return x >= m_left && y >= m_top && x - m_left < m_width && y - m_top < m_height;
    }
    size_t Index(int x, int y) const { return static_cast<size_t>(x + y * m_width); }

    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<ZKMatchKey> m_keys;
};
