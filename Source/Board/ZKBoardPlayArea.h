#pragma once

#include "ZKBoardModel.h"
#include "ZKIPlayAreaProvider.h"

// The play window of a board as the play area: what matching uses before a
// block process exists (the first fill) and on boards without sides.
class ZKBoardPlayArea final : public ZKIPlayAreaProvider
{
public:
    explicit ZKBoardPlayArea(const ZKBoardModel& board) : m_board(board) {}

    bool IsInPlayArea(int x, int y, bool) const override { return m_board.IsPlayable(x, y); }
    void ReadPlayAreaRow(int y, int minX, std::span<uint8_t> out, bool) const override
    {
        m_board.ReadPlayableRow(y, minX, out);
    }
    ZKPlayArea GetPlayArea(bool) const override
    {
        return {m_board.GetLeft(), m_board.GetRight(), m_board.GetTop(), m_board.GetBottom()};
    }

private:
    const ZKBoardModel& m_board;
};
