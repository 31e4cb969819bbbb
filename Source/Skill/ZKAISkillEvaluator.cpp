/*
 * Creates the evaluator for a skill's apply kind and holds the steps the concrete evaluators
 * share. Init stores the references and the skill, TryEvaluate checks them and hands the choice to
 * the derived Evaluate, and a positive decision leaves through PushSkill. The pointers are
 * borrowed: Release only forgets them, and TryEvaluate then answers false until the next Init.
 */
#include "ZKAISkillEvaluator.h"

#include "ZKAISkillEvaluator_SelectOnce.h"
#include "ZKAISkillEvaluator_SelectRandom.h"
#include "ZKActor.h"
#include "ZKBlockAIMoveSimulator.h"
#include "ZKIAICommandSink.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKMatchFinder.h"
#include "ZKSkillInstance.h"

std::unique_ptr<ZKAISkillEvaluator> ZKAISkillEvaluator::Create(ZKSkillApplyKind kind)
{
    switch (kind)
    {
    case ZKSkillApplyKind::SelectRandom:
        return std::make_unique<ZKAISkillEvaluator_SelectRandom>();
    case ZKSkillApplyKind::SelectOnce:
        return std::make_unique<ZKAISkillEvaluator_SelectOnce>();
    case ZKSkillApplyKind::SelectTwice:
        break;
    }
    return nullptr;
}

bool ZKAISkillEvaluator::Init(const References& refs, const ZKSkillInstance* skill)
{
    m_refs = refs;
    m_skill = skill;
    m_candidates.reserve(16);
    return true;
}

void ZKAISkillEvaluator::Release()
{
    m_refs = {};
    m_skill = nullptr;
    m_candidates.clear();
}

bool ZKAISkillEvaluator::TryEvaluate()
{
    // The order matters: the null test guards IsCharged, and Evaluate comes last because the
    // evaluators use Executers without testing it again.
    return m_skill != nullptr && m_skill->IsCharged() && m_refs.Executers != nullptr && Evaluate();
}

void ZKAISkillEvaluator::PushSkill(uint32_t targetUid)
{
    if (m_refs.Commands != nullptr && m_refs.Actor != nullptr)
        m_refs.Commands->PushCommand(ZKAICommandKind::ExecuteSkillForAI, m_refs.Actor->GetActorId(),
                                     m_skill->GetSkillUid(), targetUid, 0);
}

int32_t ZKAISkillEvaluator::BestMoveTotal()
{
    if (m_refs.Finder == nullptr || m_refs.PlayArea == nullptr || m_refs.Simulator == nullptr)
        return 0;
    const auto& moves = m_refs.Finder->FindMatchesInArea(m_refs.PlayArea->GetPlayArea(true), true, false);
    int32_t total = 0;
    if (!moves.empty())
    {
        m_refs.Simulator->ScoreMoves(moves);
        if (const auto best = m_refs.Simulator->PickBest(ZKAICandidateKind::Block, false))
            total = best->GetTotal();
    }
    // Cleared only after the total has been read, because the scores hold match results lent by
    // the finder.
    m_refs.Finder->ClearResults();
    return total;
}
