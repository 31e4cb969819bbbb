#pragma once

#include "ZKSkillExecuter.h"

// Only shows the fish upgrade when the boosts are used: the upgrade itself
// is switched on in the in-game info when the actor is built.
class ZKSkillExecuter_FishUpgrade final : public ZKSkillExecuter
{
protected:
    bool Execute(const ZKSkillInstance& skill, uint32_t, uint32_t, ZKSkillUseKind useKind) override
    {
        if (ZKRenderFields_Skill* r =
                MakeSkillRecord(ZKRenderKind::SkillFishUpgrade, skill, useKind, 0.0f, nullptr))
        {
            r->Direct = nullptr; // the boost's own icon shows it, not a skill presentation
            r->Flag = true;
            EnqueueSkillRecord(r);
        }
        return true;
    }
};
