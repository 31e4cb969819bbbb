#pragma once

#include "ZKBoardModel.h"
#include "ZKIBlockColorSource.h"

#include <gtest/gtest.h>

// A board of the given size with every cell Usable and every block Empty;
// the stage limits and switches come from base.
inline void SetUpBoard(ZKBoardModel& board, int width, int height, int visibleRows = 0,
                       ZKBoardSettings base = {})
{
    base.Width = width;
    base.Height = height;
    base.VisibleRows = visibleRows > 0 ? visibleRows : height;
    board.Init();
    ASSERT_TRUE(board.Setup(base).ok());
    for (ZKBoardCell* c : board.GetCells())
        c->Usable = ZKCellUsable::Usable;
}

inline ZKBlock* Put(ZKBoardModel& board, int x, int y, ZKBlockColor color,
                    ZKBlockType type = ZKBlockType::Normal, int hp = 0)
{
    ZKBlock* b = board.GetBlock(x, y);
    b->Setup(color, type, ZKBlockOverlay::None, ZKBlockCover::None, hp, 0, 0, 0, 0, 0);
    return b;
}

class ZKFixedColorSource final : public ZKIBlockColorSource
{
public:
    explicit ZKFixedColorSource(ZKBlockColor c) : m_color(c) {}
    ZKBlockColor GetRandomColor() override
    {
        ++calls;
        return m_color;
    }
    int calls = 0;

private:
    ZKBlockColor m_color;
};
