/*
 * Gives the neighbour lying against the fall the state of the picked block, while the picked block
 * stays as it is. CanUse and Execute both go through FindUpper, so they agree on which pairs
 * qualify.
 */
#include "ZKSkillExecuter_AutoSwapUpward.h"

#include "ZKBoardModel.h"
#include "ZKIngameUtil.h"

ZKBlock* ZKSkillExecuter_AutoSwapUpward::FindUpper(const ZKBlock* picked) const
{
    if (picked == nullptr || !picked->IsMatchableOrFreeBomb())
        return nullptr;
    const ZKGridPoint p = picked->Position;
    // On the normal side a pick at (3, 5) looks at (3, 4), on the flipped side at (3, 6).
    ZKBlock* upper = m_refs.Board->GetBlock(p.x, IsNormalSide() ? p.y - 1 : p.y + 1);
    return upper != nullptr && upper->IsMatchableOrFreeBomb() ? upper : nullptr;
}

bool ZKSkillExecuter_AutoSwapUpward::CanUse(const ZKSkillInstance&, uint32_t uidA, uint32_t)
{
    return FindUpper(FindBlock(uidA)) != nullptr;
}

bool ZKSkillExecuter_AutoSwapUpward::Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t,
                                             ZKSkillUseKind useKind)
{
    const ZKBlock* picked = FindBlock(uidA);
    ZKBlock* upper = FindUpper(picked);
    if (upper == nullptr)
        return false;
    ZKIngameUtil::CopyBlockState(picked, upper);
    // The snapshots come after the copy, so those of upper carry its new state.
    if (ZKRenderFields_Skill* r = MakeSkillRecord(ZKRenderKind::SkillAutoSwapUpward, skill, useKind, 0.0f,
                                                  Snapshot(picked), Snapshot(upper)))
    {
        r->Neighbour = Snapshot(upper);
        EnqueueSkillRecord(r);
    }
    return true;
}
