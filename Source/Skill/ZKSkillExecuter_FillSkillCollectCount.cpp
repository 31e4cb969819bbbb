/*
 * Fills up the skill at index 0 of the current actor, and still answers true when there is no
 * actor or no such skill.
 */
#include "ZKSkillExecuter_FillSkillCollectCount.h"

#include "ZKActorManager.h"

bool ZKSkillExecuter_FillSkillCollectCount::Execute(const ZKSkillInstance&, uint32_t, uint32_t,
                                                    ZKSkillUseKind)
{
    ZKActor* actor = m_refs.Actors != nullptr ? m_refs.Actors->GetCurrentActor() : nullptr;
    if (actor != nullptr)
        if (ZKSkillInstance* first = actor->GetSkillSet().GetSkillAt(0))
            first->FillCollected();
    return true;
}
