/*
 * At the turn end, takes hit points from the opponent once for each cannon in the acting area and
 * queues a record of each shot.
 */
#include "ZKGimmickProcess_Cannon.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIPlayActors.h"
#include "ZKIRenderSink.h"

bool ZKGimmickProcess_Cannon::OnTurnEnd(bool specialInputMode)
{
    if (specialInputMode)
        return false;
    ZKIPlayActor* opponent = m_refs.Actors->GetOpponentActor();
    if (!opponent)
        return true; // outside PvP a cannon has nobody to hit
    for (const ZKBlock* b : CollectInActingArea(ZKBlockType::G_Cannon))
    {
        // The hit lands whether or not a record is queued; the record carries the change
        // DecreaseHp answered, not the attack power.
        const int32_t taken = opponent->DecreaseHp(m_refs.CannonAttackPower);
        if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickCannon>(0.0f))
        {
            r->Record = ZKBlockRecord::Create(*b, 0.0f);
            r->Value = taken;
            r->ActorId = opponent->GetActorId();
        }
    }
    return true;
}
