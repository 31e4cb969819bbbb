/*
 * Offers the shuffle only where enough blocks can change places, then hands the actor's play area
 * to the block process, which does the shuffling itself.
 */
#include "ZKSkillExecuter_ShuffleBoard.h"

#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"

namespace
{
// The shuffle swaps blocks in pairs and needs three to find a new order.
constexpr int MinShuffledBlocks = 3;
} // namespace

bool ZKSkillExecuter_ShuffleBoard::CanUse(const ZKSkillInstance&, uint32_t, uint32_t)
{
    const ZKPlayArea area = m_refs.Process->GetPlayArea(true);
    int movable = 0;
    // The increment stands last in the condition, so only a matchable, movable block on a playable
    // cell counts, and the third one ends the scan.
    for (const ZKBlock* b : m_refs.Board->GetBlocks())
        if (area.Contains(b->Position.x, b->Position.y) && m_refs.Board->IsPlayable(b->Position) &&
            b->IsMatchable() && b->IsMovable() && ++movable >= MinShuffledBlocks)
            return true;
    return false;
}

bool ZKSkillExecuter_ShuffleBoard::Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t uidB,
                                           ZKSkillUseKind)
{
    if (!CanUse(skill, uidA, uidB))
        return false;
    const ZKPlayArea area = m_refs.Process->GetPlayArea(true);
    m_refs.Process->ShuffleUntilMovable(area.MinX, area.MaxX, area.MinY, area.MaxY, false);
    return true;
}
