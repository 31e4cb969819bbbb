/*
 * At a turn's end, charges the acting actor's first skill once for each cannon block collected in
 * the acting area and queues a render record for each.
 */
#include "ZKGimmickProcess_SPCannon.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"
#include "ZKSkillInstance.h"

bool ZKGimmickProcess_SPCannon::OnTurnEnd(bool specialInputMode)
{
    if (specialInputMode)
        return false;
    ZKActor* acting = m_refs.Actors->FindActorById(m_refs.Actors->CurrentActorId);
    ZKSkillInstance* skill = acting ? acting->GetSkillSet().GetSkillAt(0) : nullptr;
    // Without an actor or a first skill there is nothing to charge, yet the answer is true, unlike
    // in special input mode.
    if (!skill)
        return true;
    for (const ZKBlock* b : CollectInActingArea(ZKBlockType::G_SPCannon))
    {
        const bool applied = skill->AddCollected(m_refs.CannonSPPower);
        if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickSPCannon>(0.0f))
        {
            r->Record = ZKBlockRecord::Create(*b, 0.0f);
            // A charge that was not applied still gets its record, with value 0.
            r->Value = applied ? m_refs.CannonSPPower : 0;
            r->ActorId = acting->GetActorId();
        }
    }
    return true;
}
