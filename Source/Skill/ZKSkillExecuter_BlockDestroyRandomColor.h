#pragma once

#include "ZKSkillExecuter.h"

// Destroys every block of the target's colour in the skill's area.
class ZKSkillExecuter_BlockDestroyRandomColor final : public ZKSkillExecuter
{
protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
