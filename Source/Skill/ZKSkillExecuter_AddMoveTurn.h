#pragma once

#include "ZKSkillExecuter.h"

// Gives the play more moves: Value03 of the skill. Only a stage that counts
// moves gains anything, so elsewhere it cannot be used.
class ZKSkillExecuter_AddMoveTurn final : public ZKSkillExecuter
{
protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
