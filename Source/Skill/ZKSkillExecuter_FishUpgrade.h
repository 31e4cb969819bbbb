#pragma once

#include "ZKSkillExecuter.h"

// Only shows the fish upgrade when the boosts are used: the upgrade itself
// is switched on in the in-game info when the actor is built.
class ZKSkillExecuter_FishUpgrade final : public ZKSkillExecuter
{
protected:
    bool Execute(const ZKSkillInstance&, uint32_t, uint32_t, ZKSkillUseKind) override { return true; }
};
