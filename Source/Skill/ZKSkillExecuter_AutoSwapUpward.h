#pragma once

#include "ZKSkillExecuter.h"

// Copies the picked block onto its neighbour against the fall direction.
class ZKSkillExecuter_AutoSwapUpward final : public ZKSkillExecuter
{
public:
    // The neighbour the picked block is copied onto; none when either of
    // the two is not matchable or a free bomb.
    ZKBlock* FindUpper(const ZKBlock* picked) const;

protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
