#include "ZKAISkillEvaluator_SelectRandom.h"

#include "ZKActorManager.h"
#include "ZKBoardModel.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKSkillExecuterManager.h"
#include "ZKSkillInstance.h"

namespace
{
// Fewer red and potion blocks than this are not worth spreading.
constexpr size_t kRedSpreadMinimum = 5;
} // namespace

bool ZKAISkillEvaluator_SelectRandom::Evaluate()
{
    switch (m_skill->GetBehaviourType())
    {
    case ZKSkillBehaviourKind::RotateBoard:
    {
        // Turn the board only when the other half offers the better move.
        if (m_refs.Actors == nullptr)
            return false;
        const int32_t own = BestMoveTotal();
        const ZKActor* opponent = m_refs.Actors->GetOpponentActor();
        if (opponent == nullptr)
            return false;
        const int32_t current = m_refs.Actors->CurrentActorId;
        m_refs.Actors->CurrentActorId = opponent->GetActorId();
        const int32_t other = BestMoveTotal();
        m_refs.Actors->CurrentActorId = current;
        if (own >= other)
            return false;
        break;
    }
    case ZKSkillBehaviourKind::BlockChangeRedBlock:
    {
        m_candidates.clear();
        // Only the blocks the spread can turn count.
        const ZKPlayArea area = m_refs.PlayArea->GetPlayArea(true);
        m_refs.Board->CollectBlocksOfColors(area.MinX, area.MaxX, area.MinY, area.MaxY, ZKBlockColor::Red,
                                            ZKBlockColor::HpPotion, m_candidates);
        const size_t found = m_candidates.size();
        m_candidates.clear();
        if (found < kRedSpreadMinimum)
            return false;
        break;
    }
    default:
        break;
    }
    if (!m_refs.Executers->CanUse(m_skill, 0, 0))
        return false;
    PushSkill(0);
    return true;
}
