#pragma once

#include "ZKSkillExecuter.h"

// Destroys three blocks in a short line through the target, one after the
// other.
class ZKSkillExecuter_BlockDestroyLine3 final : public ZKSkillExecuter
{
protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
