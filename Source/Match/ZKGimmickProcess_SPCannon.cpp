/*
 * At the turn end, adds charge to the acting actor's first skill once for each special cannon in
 * the acting area.
 */
#include "ZKGimmickProcess_SPCannon.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIPlayActors.h"
#include "ZKIRenderSink.h"

bool ZKGimmickProcess_SPCannon::OnTurnEnd(bool specialInputMode)
{
    if (specialInputMode)
        return false;
    ZKIPlayActor* acting = m_refs.Actors->GetCurrentActor();
    if (!acting || !acting->HasFirstSkill())
        return true;
    for (const ZKBlock* b : CollectInActingArea(ZKBlockType::G_SPCannon))
    {
        // A record is queued even when the skill took nothing; its value is then 0, otherwise the
        // full power.
        const bool applied = acting->AddToFirstSkill(m_refs.CannonSPPower);
        if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickSPCannon>(0.0f))
        {
            r->Record = ZKBlockRecord::Create(*b, 0.0f);
            r->Value = applied ? m_refs.CannonSPPower : 0;
            r->ActorId = acting->GetActorId();
        }
    }
    return true;
}
