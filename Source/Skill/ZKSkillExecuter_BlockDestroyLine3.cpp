/*
 * Destroys the target and its two neighbours in a row or column, with a growing delay. Execute
 * turns the target into three ordered cells, keeps the blocks that can still be hit, and destroys
 * them in that order before finishing the step.
 */
#include "ZKSkillExecuter_BlockDestroyLine3.h"

#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"
#include "ZKSkillInstance.h"

bool ZKSkillExecuter_BlockDestroyLine3::CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t)
{
    if (skill.IsSelectRandom())
        return HasRandomTarget(skill);
    return IsLivePick(skill, FindBlock(uidA));
}

bool ZKSkillExecuter_BlockDestroyLine3::Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t,
                                                ZKSkillUseKind useKind)
{
    const ZKBlock* target = PickTarget(skill, uidA);
    if (target == nullptr)
        return false;
    const ZKGridPoint c = target->Position;
    ZKGridPoint cells[3];
    switch (skill.GetBehaviourType())
    {
    case ZKSkillBehaviourKind::BlockDestroyYLine3:
        // From the floor side up: the block nearest the floor goes first.
        if (IsNormalSide())
            cells[0] = {c.x, c.y + 1}, cells[1] = c, cells[2] = {c.x, c.y - 1};
        else
            cells[0] = {c.x, c.y - 1}, cells[1] = c, cells[2] = {c.x, c.y + 1};
        break;
    case ZKSkillBehaviourKind::BlockDestroyXLine3:
        // Left to right on both sides; only the vertical line depends on the fall direction.
        cells[0] = {c.x - 1, c.y}, cells[1] = c, cells[2] = {c.x + 1, c.y};
        break;
    default:
        return false;
    }
    m_candidates.clear();
    // Cells without a block drop out, as do used-up blocks other than the two listed types, so the
    // line may hold fewer than three.
    for (const ZKGridPoint cell : cells)
        if (ZKBlock* b = m_refs.Board->GetBlock(cell);
            b != nullptr && (!b->IsUsedUp() || b->Type == ZKBlockType::G_HeartRingBox ||
                             b->Type == ZKBlockType::G_Tambourine))
            m_candidates.push_back(b);
    // All are marked before the first is destroyed and each loses its mark just before its own
    // turn, so the blocks still waiting stay marked meanwhile.
    for (ZKBlock* b : m_candidates)
        b->IsMatched = true;
    for (size_t i = 0; i < m_candidates.size(); ++i)
    {
        m_candidates[i]->IsMatched = false;
        DestroyOne(skill, m_candidates[i], useKind, static_cast<float>(i) * m_refs.Line3Interval, false);
    }
    m_candidates.clear();
    m_refs.Process->FinishStep();
    return true;
}
