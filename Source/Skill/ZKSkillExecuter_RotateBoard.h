#pragma once

#include "ZKSkillExecuter.h"

// Turns the board's blocks by half a turn (the block process's own half
// turn); the cells stay where they are.
class ZKSkillExecuter_RotateBoard final : public ZKSkillExecuter
{
protected:
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
