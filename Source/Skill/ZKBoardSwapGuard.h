#pragma once

#include "ZKBoardModel.h"
#include "ZKGridPoint.h"

// Exchanges two blocks of the live board for the lifetime of the guard and
// exchanges them back on every way out, early returns included, so that an
// evaluation can never leave the board changed.
class ZKBoardSwapGuard final
{
public:
    ZKBoardSwapGuard(ZKBoardModel& board, ZKGridPoint a, ZKGridPoint b)
        : m_board(board), m_a(a), m_b(b), m_swapped(board.SwapBlocks(a.x, a.y, b.x, b.y))
    {
    }
    ~ZKBoardSwapGuard()
    {
        if (m_swapped)
            m_board.SwapBlocks(m_a.x, m_a.y, m_b.x, m_b.y);
    }
    ZKBoardSwapGuard(const ZKBoardSwapGuard&) = delete;
    ZKBoardSwapGuard& operator=(const ZKBoardSwapGuard&) = delete;

    bool IsSwapped() const { return m_swapped; }

private:
    ZKBoardModel& m_board;
    ZKGridPoint m_a;
    ZKGridPoint m_b;
    bool m_swapped;
};
