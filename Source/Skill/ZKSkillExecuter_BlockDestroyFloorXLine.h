#pragma once

#include "ZKSkillExecuter.h"

// Fires a row from the first cell of the current actor's floor row, the row
// its blocks fall towards.
class ZKSkillExecuter_BlockDestroyFloorXLine final : public ZKSkillExecuter
{
public:
    ZKBlock* PickEdgeBlock();

protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
