/*
 * Removes the blocks that share the target's match colour within the skill area, one shortly after
 * another. Execute picks the target, reads its colour, gathers the matching blocks column by
 * column and destroys them in that order.
 */
#include "ZKSkillExecuter_BlockDestroyRandomColor.h"

#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"
#include "ZKSkillInstance.h"

namespace
{
// Delay added per block: the first goes at 0, the fifth at 0.08.
constexpr float kStaggerPerBlock = 0.02f;
}

bool ZKSkillExecuter_BlockDestroyRandomColor::CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t)
{
    if (skill.IsSelectRandom())
        return HasRandomTarget(skill);
    const ZKBlock* b = FindBlock(uidA);
    if (b == nullptr || b->IsUsedUp() || !b->IsColorBlock() || b->IsSkillPicked ||
        !ZKBlock::IsMatchColor(b->GetMatchColor()))
        return false;
    // These covers rule a block out as the pick; the gathering loop in Execute does not test for
    // them itself.
    const ZKBlockOverlay o = b->Overlay;
    if (o == ZKBlockOverlay::Jelly || o == ZKBlockOverlay::Freeze || o == ZKBlockOverlay::Bubble ||
        o == ZKBlockOverlay::ColorBox || b->Cover == ZKBlockCover::Cement)
        return false;
    return IsTargetAllowed(&skill, b);
}

bool ZKSkillExecuter_BlockDestroyRandomColor::Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t,
                                                      ZKSkillUseKind useKind)
{
    const ZKBlock* target = PickTarget(skill, uidA);
    if (target == nullptr)
        return false;
    // Copied before anything is destroyed, since the target is normally among the blocks that go.
    const ZKBlockColor color = target->GetMatchColor();
    const ZKSkillArea area = GetSkillArea(skill);
    m_candidates.clear();
    for (int x = area.X0; x < area.X1; ++x)
        for (int y = area.Y0; y < area.Y1; ++y)
            if (ZKBlock* b = m_refs.Board->GetBlock(x, y); b != nullptr && m_refs.Board->IsPlayable(x, y) &&
                                                           !b->IsUsedUp() && b->GetMatchColor() == color &&
                                                           !b->IsSkillPicked)
                m_candidates.push_back(b);
    // Marking the whole group first keeps the later blocks marked while the earlier ones are being
    // destroyed.
    for (ZKBlock* b : m_candidates)
        b->IsMatched = true;
    for (size_t i = 0; i < m_candidates.size(); ++i)
    {
        m_candidates[i]->IsMatched = false;
        DestroyOne(skill, m_candidates[i], useKind, static_cast<float>(i) * kStaggerPerBlock, i != 0);
    }
    m_candidates.clear();
    m_refs.Process->FinishStep();
    return true;
}
