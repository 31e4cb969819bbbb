#pragma once

#include "ZKSkillExecuter.h"

// Shuffles the blocks of the actor's play area as a board without moves is
// shuffled: every block stays on the board, only the places change, and
// the shuffle repeats until no match stands and a move is left.
class ZKSkillExecuter_ShuffleBoard final : public ZKSkillExecuter
{
protected:
    bool CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB) override;
    bool Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB, ZKSkillUseKind useKind) override;
};
