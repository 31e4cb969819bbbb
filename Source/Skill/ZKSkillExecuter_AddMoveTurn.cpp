/*
 * Adds the skill's value to the remaining moves in move-turn mode; the picked blocks play no part.
 */
#include "ZKSkillExecuter_AddMoveTurn.h"

#include "ZKIngameInfoData.h"
#include "ZKSkillInstance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

bool ZKSkillExecuter_AddMoveTurn::CanUse(const ZKSkillInstance& skill, uint32_t, uint32_t)
{
    return m_refs.Info != nullptr && m_refs.Info->IsMoveTurnMode() && skill.GetValue03() > 0;
}

bool ZKSkillExecuter_AddMoveTurn::Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB,
                                          ZKSkillUseKind)
{
    if (!CanUse(skill, uidA, uidB))
        return false;
    int32_t& moves = m_refs.Info->RemainMoveTurn;
    // The sum is made in 64 bits and then capped: 2147483640 plus 10 gives 2147483647 instead of
    // overflowing.
    moves = static_cast<int32_t>(
        std::min<int64_t>(int64_t{moves} + skill.GetValue03(), std::numeric_limits<int32_t>::max()));
    return true;
}
