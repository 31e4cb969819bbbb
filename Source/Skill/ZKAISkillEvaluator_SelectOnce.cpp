/*
 * Chooses one target block by filtering the targets the executers call usable and letting the
 * simulator score those that remain. Evaluate takes the block from ChooseTarget, confirms it with
 * CanUse and only then pushes the command. The target lists are members used as scratch space, so
 * each choice starts by emptying them.
 */
#include "ZKAISkillEvaluator_SelectOnce.h"

#include "ZKActor.h"
#include "ZKBlockAIMoveSimulator.h"
#include "ZKBoardModel.h"
#include "ZKSkillExecuterManager.h"
#include "ZKSkillInstance.h"

bool ZKAISkillEvaluator_SelectOnce::IsFilteredOut(const ZKBlock& b) const
{
    const ZKGridPoint p = b.Position;
    switch (m_skill->GetBehaviourType())
    {
    case ZKSkillBehaviourKind::BlockDestroyOnce:
        return b.IsMatchable(); // plain coloured blocks are left to the moves
    case ZKSkillBehaviourKind::BlockDestroyYLine3:
        // Blocks on the first and last rows are dropped as well: on a board of height 9 these are
        // y 0 and y 8.
        return b.Type == ZKBlockType::G_StripeBomb_Y || p.y == 0 || p.y + 1 == m_refs.Board->GetHeight();
    case ZKSkillBehaviourKind::BlockDestroyXLine3:
        return b.Type == ZKBlockType::G_StripeBomb_X;
    case ZKSkillBehaviourKind::BlockDestroyYLine:
        return b.Type == ZKBlockType::G_StripeBomb_Y;
    case ZKSkillBehaviourKind::AutoSwapUpward:
    {
        if (b.IsMatchable() || m_refs.Actor == nullptr)
            return true;
        const ZKActorSkillSet& set = m_refs.Actor->GetSkillSet();
        // The neighbour is at y - 1 on the normal side and y + 1 on the other, so a block at y 4
        // looks at 3 or 5. The maximum is exclusive, so a neighbour at y equal to it is already
        // outside the actor's area.
        const int upperY = set.IsNormalSide() ? p.y - 1 : p.y + 1;
        if (upperY < set.GetAreaYMin() || upperY >= set.GetAreaYMax())
            return true;
        const ZKBlock* upper = m_refs.Board->GetBlock(p.x, upperY);
        return upper == nullptr || !upper->IsMatchable();
    }
    default:
        return false;
    }
}

ZKBlock* ZKAISkillEvaluator_SelectOnce::ChooseTarget()
{
    m_candidates.clear();
    m_usable.clear();
    m_unusable.clear();
    m_refs.Executers->SplitTargets(m_skill, m_usable, m_unusable);
    // Runs from the back so that an erase moves only entries that were already tested.
    for (size_t i = m_usable.size(); i-- > 0;)
        if (IsFilteredOut(*m_usable[i]))
            m_usable.erase(m_usable.begin() + static_cast<std::ptrdiff_t>(i));
    m_unusable.clear();
    if (m_usable.empty() || m_refs.Simulator == nullptr)
        return nullptr;
    m_refs.Simulator->ScoreSkillTargets(m_skill->GetBehaviourType(), m_usable);
    m_usable.clear();
    const auto best = m_refs.Simulator->PickBest(ZKAICandidateKind::Skill, true);
    return best != nullptr ? m_refs.Board->GetBlock(best->TargetCell) : nullptr;
}

bool ZKAISkillEvaluator_SelectOnce::Evaluate()
{
    ZKBlock* pick = ChooseTarget();
    if (pick == nullptr || !m_refs.Executers->CanUse(m_skill, pick->Uid, 0))
        return false;
    PushSkill(pick->Uid);
    return true;
}
