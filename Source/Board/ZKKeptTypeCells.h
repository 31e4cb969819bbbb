#pragma once

#include "ZKBoardModel.h"

#include <algorithm>
#include <vector>

// The cells whose block is an uncovered block of one type, kept between scans
// from the board's changes: a cell joins or leaves only when its block, type,
// overlay or cover changes, and each of those marks it. A scan for the type
// then reads those cells instead of every block of the window.
class ZKKeptTypeCells final
{
public:
    ZKKeptTypeCells(ZKBlockType type, ZKChangeReader reader) : m_type(type), m_reader(reader) {}

    // Calls fn(block, x, y) for the kept cells of the play window above the
    // blocked rows that pass test(block, x, y), in the window scan's order
    // (column by column from the left, each from the top).
    template <class Test, class Fn> void ForEachInWindow(ZKBoardModel& board, Test&& test, Fn&& fn)
    {
        Follow(board);
        const int width = board.GetWidth();
        const int left = board.GetLeft(), right = board.GetRight();
        const int top = board.GetTop(), bottom = board.GetPlayBottom();
        m_hits.clear();
        m_cells.ForEach(
            [&](int i)
            {
                const int x = i % width, y = i / width;
                if (x < left || x >= right || y < top || y >= bottom)
                    return;
                ZKBlock* b = board.GetBlock(x, y);
                if (test(b, x, y))
                    m_hits.push_back(i);
            });
        // The set walks row by row; the scan's order is column by column.
        std::sort(m_hits.begin(), m_hits.end(),
                  [width](int a, int b) { return a % width != b % width ? a % width < b % width : a < b; });
        for (int i : m_hits)
            fn(board.GetBlock(i % width, i / width), i % width, i / width);
    }

private:
    void Follow(ZKBoardModel& board)
    {
        const int cells = board.GetWidth() * board.GetHeight();
        if (m_cells.GetCellCount() != cells)
            m_cells.Resize(cells);
        board.TakeChanges(m_reader, m_changed, this);
        // A new keeper, or one that kept another board's cells, reads them all:
        // the board may name as its last taker one that stood at this address.
        if (m_board != &board)
            m_changed.SetAll();
        m_board = &board;
        const int width = board.GetWidth();
        m_changed.ForEach(
            [&](int i)
            {
                const ZKBlock* b = board.GetBlock(i % width, i / width);
                if (b && b->Type == m_type && !b->HasOverlayOrCover())
                    m_cells.Set(i);
                else
                    m_cells.Reset(i);
            });
    }

    ZKBlockType m_type;
    ZKChangeReader m_reader;
    const ZKBoardModel* m_board = nullptr;
    ZKCellSet m_cells;
    ZKCellSet m_changed;
    std::vector<int> m_hits;
};
