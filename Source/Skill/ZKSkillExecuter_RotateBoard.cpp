#include "ZKSkillExecuter_RotateBoard.h"

#include "ZKBoardModel.h"

void ZKSkillExecuter_RotateBoard::RotateBoard180(ZKBoardModel& board)
{
    const int w = board.GetWidth();
    const int h = board.GetHeight();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h / 2; ++y)
            board.SwapBlocks(x, y, w - 1 - x, h - 1 - y);
}

bool ZKSkillExecuter_RotateBoard::Execute(const ZKSkillInstance&, uint32_t, uint32_t, ZKSkillUseKind)
{
    RotateBoard180(*m_refs.Board);
    return true;
}
