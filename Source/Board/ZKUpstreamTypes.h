#pragma once

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKBoardTypes.h"

#include <cstdint>

// The block types a cell pulls down from upstream: the walk up the fall
// links and portals (ZKBoardModel::CanReachTypeUpstream) asked once for
// every type, where a caller asks about several.
class ZKUpstreamTypes final
{
public:
    // Walks up from (x, y) and calls onBlock(block) for every block that a
    // type test would look at, in order, until it answers true; true then.
    // The walk ends where CanReachTypeUpstream stops looking.
    template <class OnBlock> static bool Walk(const ZKBoardModel& board, int x, int y, OnBlock onBlock)
    {
        const ZKBoardCell* start = board.GetCell(x, y);
        if (!start || start->Usable == ZKCellUsable::Unusable)
            return false;
        auto upward = [](const ZKBoardCell* c)
        { return c->CurrentPortalRole == ZKPortalRole::Dest ? c->PortalLink : c->FallFrom; };
        ZKGridPoint p = upward(start);
        if (board.HasWallBetween(start->Position, p))
            return false;
        for (int steps = 0; steps < board.GetWidth() * board.GetHeight(); ++steps)
        {
            const ZKBoardCell* c = board.GetCell(p);
            const ZKBlock* b = board.GetBlock(p);
            if (!c || c == start || !b || b->IsImmovable())
                return false;
            const ZKGridPoint next = upward(c);
            if ((!c->IsPipe() && b->Color == ZKBlockColor::Unusable) || board.HasWallBetween(p, next))
                return false;
            if (onBlock(*b))
                return true;
            if (c->IsGenerator() || !board.IsInPlayWindow(next))
                return false;
            p = next;
        }
        return false;
    }

    // Every type below 128 that CanReachTypeUpstream(x, y, type) finds.
    static ZKUpstreamTypes Of(const ZKBoardModel& board, int x, int y)
    {
        ZKUpstreamTypes out;
        Walk(board, x, y,
             [&out](const ZKBlock& b)
             {
                 out.Add(b);
                 return false;
             });
        return out;
    }

    // The types of every block on the board as Of would take them: Of of any
    // cell of this board holds no other type, so a caller may skip the walk
    // where none of its types is here.
    static ZKUpstreamTypes OnBoard(const ZKBoardModel& board)
    {
        ZKUpstreamTypes out;
        for (const ZKBlock* b : board.GetBlocks())
            out.Add(*b);
        return out;
    }

    bool Contains(ZKBlockType t) const
    {
        const auto v = static_cast<uint32_t>(ZKToInt(t));
        return v < 128 && (m_words[v / 64] >> (v % 64)) & 1u;
    }

private:
    void Add(const ZKBlock& b)
    {
        const auto v = static_cast<uint32_t>(ZKToInt(b.Type));
        if (v < 128 && b.Overlay != ZKBlockOverlay::SpiderWeb)
            m_words[v / 64] |= uint64_t{1} << (v % 64);
    }

    uint64_t m_words[2] = {0, 0};
};
