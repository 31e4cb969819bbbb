#pragma once

#include "ZKSkillExecuter.h"

// Fills the charge of the current actor's first active skill.
class ZKSkillExecuter_FillSkillCollectCount final : public ZKSkillExecuter
{
protected:
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
