#include "ZKSkillExecuter_RotateBoard.h"

#include "ZKBlockHitProcessor.h"

bool ZKSkillExecuter_RotateBoard::Execute(const ZKSkillInstance& skill, uint32_t, uint32_t,
                                          ZKSkillUseKind useKind)
{
    m_refs.Process->RotateBoard180();
    // Queued even when nothing turned: the presentation still plays the turn.
    if (ZKRenderFields_Skill* r =
            MakeSkillRecord(ZKRenderKind::SkillRotateBoard, skill, useKind, 0.0f, nullptr))
    {
        r->Flag = true;
        EnqueueSkillRecord(r);
    }
    return true;
}
