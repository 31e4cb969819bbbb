#pragma once

#include "ZKSkillExecuter.h"

// Changes blocks in place: a colour, a special type or a jelly cover. The
// changed blocks wait for the turn's block loop; nothing is destroyed here.
class ZKSkillExecuter_BlockChange final : public ZKSkillExecuter
{
protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;

private:
    void ChangeRedBlocks(const ZKSkillInstance& skill, ZKSkillUseKind useKind);
    void ChangeRandomColor(const ZKSkillInstance& skill, ZKSkillUseKind useKind);
    void MakeStripes(const ZKSkillInstance& skill, ZKSkillUseKind useKind);
    void MakeRainbows(const ZKSkillInstance& skill, ZKSkillUseKind useKind);
    void MakeStripeAndCandyBomb(const ZKSkillInstance& skill, ZKSkillUseKind useKind);
    void MakeRandomSpecials(const ZKSkillInstance& skill, ZKSkillUseKind useKind);
    // Blocks whose power-up level is 0 first; all of them when there are none.
    void CollectPreferringPlain(const ZKSkillInstance& skill);
    // Removes and answers the candidate at a drawn index.
    ZKBlock* TakeRandomCandidate();
    int GetBoostIndex(const ZKSkillInstance& skill) const;
    // The type-change record of a block just changed, shown after the delay.
    void ShowChange(const ZKSkillInstance& skill, ZKSkillUseKind useKind, const ZKBlock* block, float delay);
};
