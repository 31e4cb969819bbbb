#pragma once

#include "ZKSkillExecuter.h"

// Turns the board's blocks by half a turn; the cells stay where they are.
class ZKSkillExecuter_RotateBoard final : public ZKSkillExecuter
{
public:
    // With an odd height the middle row keeps its blocks in place.
    static void RotateBoard180(ZKBoardModel& board);

protected:
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
