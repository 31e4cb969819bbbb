/*
 * Clears the floor row by firing a horizontal stripe from a corner of the current actor's area.
 * PickEdgeBlock finds the corner block for both CanUse and Execute, and each empties m_candidates
 * afterwards. Execute then hands the row to the hit processor, queues the record and finishes the
 * step.
 */
#include "ZKSkillExecuter_BlockDestroyFloorXLine.h"

#include "ZKActor.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"

ZKBlock* ZKSkillExecuter_BlockDestroyFloorXLine::PickEdgeBlock()
{
    m_candidates.clear();
    const ZKActor* actor = GetCurrentActor();
    if (actor == nullptr)
        return nullptr;
    const ZKActorSkillSet& set = actor->GetSkillSet();
    // The maximum bounds are exclusive: with x from 0 to 7 and y from 0 to 9, the normal side
    // starts at (0, 8) and the flipped side at (6, 0).
    ZKBlock* b = IsNormalSide() ? m_refs.Board->GetBlock(set.GetAreaXMin(), set.GetAreaYMax() - 1)
                                : m_refs.Board->GetBlock(set.GetAreaXMax() - 1, set.GetAreaYMin());
    // An edge cell that holds nothing cannot start the line.
    if (b != nullptr && (b->Color == ZKBlockColor::Empty || b->Color == ZKBlockColor::Unusable))
        b = nullptr;
    if (b != nullptr)
        m_candidates.push_back(b);
    return b;
}

bool ZKSkillExecuter_BlockDestroyFloorXLine::CanUse(const ZKSkillInstance&, uint32_t, uint32_t)
{
    const bool found = PickEdgeBlock() != nullptr;
    m_candidates.clear();
    return found;
}

bool ZKSkillExecuter_BlockDestroyFloorXLine::Execute(const ZKSkillInstance& skill, uint32_t, uint32_t,
                                                     ZKSkillUseKind useKind)
{
    ZKBlock* b = PickEdgeBlock();
    m_candidates.clear();
    if (b == nullptr)
        return false;
    ZKBlockHitProcessor& process = *m_refs.Process;
    // Must come before the hits, which can change the block.
    ZKBlockRecord* shown = Snapshot(b);
    const ZKGridPoint c = b->Position;
    // The range is one row high but spans the whole board width, not just the actor's area.
    process.HitStripeLines(b->Uid, c, m_refs.Board->GetLeft(), m_refs.Board->GetRight(), c.y, c.y + 1,
                           ZKBlockType::G_StripeBomb_X, GetStartDelay(skill, useKind),
                           process.GetSettings().StripeDestroyIntervalPerBlock, process.IsOnJam(c));
    if (ZKRenderFields_Skill* r =
            MakeSkillRecord(ZKRenderKind::SkillBlockDestroy, skill, useKind, 0.0f, shown))
    {
        r->Flag = true; // the whole floor row goes
        EnqueueSkillRecord(r);
    }
    process.FinishStep();
    return true;
}
