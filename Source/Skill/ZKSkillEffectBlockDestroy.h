#pragma once

#include "ZKSkillExecuter.h"

// Destroys one block, or fires a line, a cross or an area from it, through
// the block process's own hits and explosions.
class ZKSkillEffectBlockDestroy final : public ZKSkillExecuter
{
public:
    bool DestroyAt(const ZKSkillInstance& skill, ZKBlock* block, ZKSkillUseKind useKind);

protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
