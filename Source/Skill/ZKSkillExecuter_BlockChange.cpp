/*
 * Rewrites blocks where they stand, with one helper for each behaviour type apart from the jelly
 * cover, which Execute applies itself. For random selection CanUse only probes for candidates and
 * drops them; the helpers collect again when the skill runs. They share m_candidates: a helper
 * fills it, then walks it or draws from it, and Execute empties it at the end. Each change is made
 * first and then queued as a record that holds a snapshot of the result.
 */
#include "ZKSkillExecuter_BlockChange.h"

#include "ZKActorManager.h"
#include "ZKBlockGenerator.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKRandom.h"
#include "ZKSkillInstance.h"

namespace
{
using B = ZKSkillBehaviourKind;
using T = ZKBlockType;
constexpr size_t kRandomColorCount = 5;

// Replaces the colour as well as the type, unlike MakeStripes and MakeRandomSpecials, which leave
// the colour alone.
void MakeSpecial(ZKBlock& block, ZKBlockColor color, T type)
{
    block.Color = color;
    block.Type = type;
    block.SetHp(1);
}
} // namespace

// Place of this skill among the actor's boosts, used to space out their delays; without a current
// actor it is 0, which means no delay.
int ZKSkillExecuter_BlockChange::GetBoostIndex(const ZKSkillInstance& skill) const
{
    const ZKActor* actor = GetCurrentActor();
    return actor != nullptr ? actor->GetSkillSet().GetBoostSkillIndex(skill.GetSkillUid()) : 0;
}

void ZKSkillExecuter_BlockChange::ShowChange(const ZKSkillInstance& skill, ZKSkillUseKind useKind,
                                             const ZKBlock* block, float delay)
{
    // The snapshot is taken here, so callers must finish changing the block before they call.
    EnqueueSkillRecord(
        MakeSkillRecord(ZKRenderKind::SkillBlockTypeChange, skill, useKind, delay, Snapshot(block)));
}

void ZKSkillExecuter_BlockChange::CollectPreferringPlain(const ZKSkillInstance& skill)
{
    CollectCandidates(skill, ZKBlockColor::None, ZKBlockColor::None, ZKBlockColor::None, true);
    // One plain block is enough to keep the others out: a caller that wants three blocks and finds
    // one plain candidate gets just that one.
    if (!HasCandidates())
        CollectCandidates(skill, ZKBlockColor::None, ZKBlockColor::None, ZKBlockColor::None, false);
}

ZKBlock* ZKSkillExecuter_BlockChange::TakeRandomCandidate()
{
    if (m_candidates.empty() || m_refs.Random == nullptr)
        return nullptr;
    // Range has to leave out its upper bound here: with 4 candidates the index must lie between 0
    // and 3.
    const auto index =
        static_cast<size_t>(m_refs.Random->Range(0, static_cast<int32_t>(m_candidates.size())));
    ZKBlock* block = m_candidates[index];
    // Removing the drawn block keeps it from being drawn twice from the same collection.
    m_candidates.erase(m_candidates.begin() + static_cast<std::ptrdiff_t>(index));
    return block;
}

bool ZKSkillExecuter_BlockChange::CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t)
{
    if (skill.IsSelectRandom())
    {
        switch (skill.GetBehaviourType())
        {
        case B::BlockChangeRedBlock:
            CollectCandidates(skill, ZKBlockColor::Red, ZKBlockColor::HpPotion, ZKBlockColor::None, false);
            break;
        case B::BlockChangeRandomSpecialBlock:
            CollectPreferringPlain(skill);
            break;
        default:
            CollectCandidates(skill, ZKBlockColor::None, ZKBlockColor::None, ZKBlockColor::None, false);
            break;
        }
        const bool found = HasCandidates();
        // No block pointers are kept between the check and the use; the board may differ by then.
        m_candidates.clear();
        return found;
    }
    const ZKBlock* b = FindBlock(uidA);
    if (b == nullptr || !b->IsMovable() || b->IsUsedUp() || !IsTargetAllowed(&skill, b))
        return false;
    // Jelly asks for more than the other types: the block must also be matchable or a free bomb.
    return skill.GetBehaviourType() != B::BlockChangeGimmickJelly || b->IsMatchableOrFreeBomb();
}

bool ZKSkillExecuter_BlockChange::Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t,
                                          ZKSkillUseKind useKind)
{
    switch (skill.GetBehaviourType())
    {
    case B::BlockChangeGimmickJelly:
    {
        // Only the lookup is repeated here; the other conditions on the picked block rest on
        // CanUse having passed.
        ZKBlock* b = FindBlock(uidA);
        if (b == nullptr)
            return false;
        // Only the overlay and its sub HP change, so the colour and type of the block stay as they
        // were.
        b->Overlay = ZKBlockOverlay::Jelly;
        b->SetSubHp(5);
        ShowChange(skill, useKind, b, 0.0f);
        break;
    }
    case B::BlockChangeRedBlock:
        ChangeRedBlocks(skill, useKind);
        break;
    case B::BlockChangeRandomColor:
        ChangeRandomColor(skill, useKind);
        break;
    case B::BlockChangeStripeXY:
        MakeStripes(skill, useKind);
        break;
    case B::BlockChangeRainbow:
        MakeRainbows(skill, useKind);
        break;
    case B::BlockChangeStripeAndCandyBomb:
        MakeStripeAndCandyBomb(skill, useKind);
        break;
    case B::BlockChangeRandomSpecialBlock:
        MakeRandomSpecials(skill, useKind);
        break;
    default:
        break;
    }
    // Helpers may stop with candidates left over, so the list is emptied for the next use.
    m_candidates.clear();
    return true;
}

// Candidates keep their place and pass their colour on to the cells left and right of them: one at
// (3, 5) can recolour (2, 5) and (4, 5).
void ZKSkillExecuter_BlockChange::ChangeRedBlocks(const ZKSkillInstance& skill, ZKSkillUseKind useKind)
{
    CollectCandidates(skill, ZKBlockColor::Red, ZKBlockColor::HpPotion, ZKBlockColor::None, false);
    for (const ZKBlock* candidate : m_candidates)
    {
        // Read when the candidate's turn comes, not at collection: a candidate recoloured by an
        // earlier one spreads its new colour.
        const ZKBlockColor color = candidate->Color;
        const ZKGridPoint p = candidate->Position;
        // Slot 0 is the left side and slot 1 the right. A slot stays null when that side has no
        // block, is not matchable, is a free bomb or already has the colour.
        ZKBlockRecord* changed[2] = {};
        for (int i = 0; i < 2; ++i)
            if (ZKBlock* side = m_refs.Board->GetBlock(i == 0 ? p.x - 1 : p.x + 1, p.y);
                side != nullptr && side->IsMatchable() && !side->IsFreeBomb() && side->Color != color)
            {
                side->Color = color;
                changed[i] = Snapshot(side);
            }
        EnqueueSkillRecord(MakeSkillRecord(ZKRenderKind::SkillBlockTypeChange, skill, useKind, 0.0f,
                                           Snapshot(candidate), changed[0], changed[1]));
    }
}

void ZKSkillExecuter_BlockChange::ChangeRandomColor(const ZKSkillInstance& skill, ZKSkillUseKind useKind)
{
    if (m_refs.Generator == nullptr)
        return;
    // The colour must be drawn before the collection, which takes it as one of its filters.
    const ZKBlockColor color = m_refs.Generator->GetRandomColor();
    CollectCandidates(skill, ZKBlockColor::None, ZKBlockColor::None, color, false);
    ShuffleCandidates();
    // After the shuffle the first entries are a random choice: 12 candidates give 5 changes, 3
    // candidates give 3.
    for (size_t i = 0; i < std::min(kRandomColorCount, m_candidates.size()); ++i)
    {
        m_candidates[i]->Color = color;
        ShowChange(skill, useKind, m_candidates[i], 0.0f);
    }
}

void ZKSkillExecuter_BlockChange::MakeStripes(const ZKSkillInstance& skill, ZKSkillUseKind useKind)
{
    const int count = static_cast<int>(skill.GetValue01());
    CollectCandidates(skill, ZKBlockColor::None, ZKBlockColor::None, ZKBlockColor::None, false);
    T type = T::G_StripeBomb_X;
    bool recollected = false;
    for (int made = 0; made < count; ++made)
    {
        // With 3 candidates in each collection, a count of 5 takes three from the first and two
        // from the second, while a count of 7 stops at 6.
        if (m_candidates.empty())
        {
            // One more collection: blocks already turned into stripes are eligible again.
            if (recollected)
                return;
            recollected = true;
            CollectCandidates(skill, ZKBlockColor::None, ZKBlockColor::None, ZKBlockColor::None, false);
            if (m_candidates.empty())
                return;
        }
        ZKBlock* stripe = TakeRandomCandidate();
        stripe->Type = type;
        ShowChange(skill, useKind, stripe, 0.0f);
        // The directions alternate, starting with X: a count of 3 makes X, Y, X.
        type = type == T::G_StripeBomb_X ? T::G_StripeBomb_Y : T::G_StripeBomb_X;
    }
}

void ZKSkillExecuter_BlockChange::MakeRainbows(const ZKSkillInstance& skill, ZKSkillUseKind useKind)
{
    const int count = static_cast<int>(skill.GetValue01());
    CollectCandidates(skill, ZKBlockColor::None, ZKBlockColor::None, ZKBlockColor::None, false);
    // Every rainbow of one use shows at once, after the boosts before it.
    const float delay = m_refs.BoosterMakeInterval * static_cast<float>(GetBoostIndex(skill));
    // There is no second collection here, so a count of 4 with 2 candidates makes 2 rainbows, each
    // on a different block.
    for (int made = 0; made < count && !m_candidates.empty(); ++made)
    {
        ZKBlock* b = TakeRandomCandidate();
        MakeSpecial(*b, ZKBlockColor::Gimmick, T::G_CandyRainbow);
        ShowChange(skill, useKind, b, delay);
    }
}

void ZKSkillExecuter_BlockChange::MakeStripeAndCandyBomb(const ZKSkillInstance& skill, ZKSkillUseKind useKind)
{
    CollectChangeTargets({m_refs.Board->GetLeft(), m_refs.Board->GetRight(), m_refs.Board->GetTop(),
                          m_refs.Board->GetPlayBottom()});
    if (m_candidates.empty())
        return;
    // The diamond waits for the boosts before it and the stripe one interval longer: at boost
    // index 2 they show after 2 and 3 intervals.
    float delay = m_refs.BoosterMakeInterval * static_cast<float>(GetBoostIndex(skill));
    ZKBlock* diamond = TakeRandomCandidate();
    MakeSpecial(*diamond, ZKBlockColor::Gimmick, T::G_DiamondBomb);
    // The mark lets other skills pass over the block, as ZKSkillExecuter_BlockDestroyRandomColor
    // does.
    diamond->IsSkillPicked = true;
    ShowChange(skill, useKind, diamond, delay);
    delay += m_refs.BoosterMakeInterval;
    // With a single candidate only the diamond is made.
    if (m_candidates.empty())
        return;
    // Drawn before the block of the stripe is chosen; swapping the two draws would change what a
    // given random sequence produces.
    const float r = m_refs.Random->NextFloat(1.0f);
    ZKBlock* stripe = TakeRandomCandidate();
    MakeSpecial(*stripe, ZKBlockColor::Gimmick, r > 0.5f ? T::G_StripeBomb_X : T::G_StripeBomb_Y);
    stripe->IsSkillPicked = true;
    ShowChange(skill, useKind, stripe, delay);
}

void ZKSkillExecuter_BlockChange::MakeRandomSpecials(const ZKSkillInstance& skill, ZKSkillUseKind useKind)
{
    const std::pair<T, int32_t> batches[] = {{T::G_WingBomb, skill.GetValue03()},
                                             {T::G_StripeBomb_X, skill.GetValue04()},
                                             {T::G_StripeBomb_Y, skill.GetValue05()},
                                             {T::G_DiamondBomb, skill.GetValue06()}};
    for (const auto& [type, count] : batches)
    {
        // Each batch collects afresh, because the one before it has changed block types. A batch
        // with a count of 0 changes nothing.
        CollectPreferringPlain(skill);
        for (int made = 0; made < count && !m_candidates.empty(); ++made)
        {
            ZKBlock* b = TakeRandomCandidate();
            b->Type = type; // its colour stays: a coloured bomb
            b->SetHp(1);
            ShowChange(skill, useKind, b, 0.0f);
        }
    }
}
