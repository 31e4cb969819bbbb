#pragma once

#include "ZKSkillExecuter.h"

#include <vector>

// Sweeps every block of one colour towards the sweep side of the play area
// (right on the normal side, left on the flipped side), one cell per pass.
class ZKSkillExecuter_Broomstick final : public ZKSkillExecuter
{
public:
    const std::vector<ZKBlock*>& CollectSweepTargets(const ZKSkillInstance& skill);

protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;

private:
    bool SweepPass(int pass, ZKBlockColor color);
    bool IsMovableBlock(const ZKBlock* block) const;
    // One record per moved block of the play window, from its move steps.
    void ShowSweep(const ZKSkillInstance& skill, ZKSkillUseKind useKind, ZKBlockColor color);

    std::vector<ZKBlock*> m_targets;
};
