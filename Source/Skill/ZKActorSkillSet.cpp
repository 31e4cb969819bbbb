/*
 * Keeps an actor's hit points between 0 and the maximum and owns its skills, boost skills, item
 * skills and consume items. Each list refuses a uid it already holds and only grows at the end, so
 * indices and the raw pointers handed out stay valid until Release. Collected blocks reach the
 * skills through CreditCollectedBlock, which matches them by colour.
 */
#include "ZKActorSkillSet.h"

#include "ZKBlock.h"

#include <algorithm>

bool ZKActorSkillSet::Setup(ZKActorSide side, int32_t actorId)
{
    m_side = side;
    m_actorId = actorId;
    return true;
}

void ZKActorSkillSet::SetupPlay(int32_t maxHp, bool normalSide, int32_t xMin, int32_t xMax, int32_t yMin,
                                int32_t yMax)
{
    m_maxHp = std::max(0, maxHp);
    m_normalSide = normalSide;
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    // Has to follow the assignment of m_maxHp, because SetHp clamps to it. The play starts at full
    // hit points.
    SetHp(m_maxHp);
}

void ZKActorSkillSet::SetHp(int32_t value)
{
    // With a maximum of 100, a value of 130 becomes 100 and -5 becomes 0.
    m_hp = std::max(std::min(value, m_maxHp), 0);
}

int32_t ZKActorSkillSet::IncreaseHp(int32_t amount)
{
    if (m_hp < 1)
        return 0;
    const int32_t before = m_hp;
    SetHp(m_hp + amount);
    // The difference is taken after clamping: healing 10 at 95 of 100 returns 5.
    return m_hp - before;
}

int32_t ZKActorSkillSet::DecreaseHp(int32_t amount)
{
    if (m_hp < 1)
        return 0;
    const int32_t before = m_hp;
    SetHp(m_hp - amount);
    // Positive for a loss, and limited to what was left: 10 damage at 3 hit points returns 3.
    return before - m_hp;
}

namespace
{
// Takes ownership even when it refuses: a repeated skill is destroyed on return, so the caller
// must not keep a pointer to it. Uids are compared within the given list only, so the same uid may
// stand in two different lists.
bool AddUnique(std::vector<std::unique_ptr<ZKSkillInstance>>& list, std::unique_ptr<ZKSkillInstance> skill)
{
    if (!skill)
        return false;
    for (const auto& s : list)
        if (s->GetSkillUid() == skill->GetSkillUid())
            return false;
    list.push_back(std::move(skill));
    return true;
}
} // namespace

bool ZKActorSkillSet::AddSkill(std::unique_ptr<ZKSkillInstance> skill)
{
    return AddUnique(m_skills, std::move(skill));
}

bool ZKActorSkillSet::AddBoostSkill(std::unique_ptr<ZKSkillInstance> skill)
{
    return AddUnique(m_boostSkills, std::move(skill));
}

ZKSkillInstance* ZKActorSkillSet::GetBoostSkillAt(int index) const
{
    return index < 0 || index >= GetBoostSkillCount() ? nullptr
                                                      : m_boostSkills[static_cast<size_t>(index)].get();
}

int ZKActorSkillSet::GetBoostSkillIndex(uint32_t skillUid) const
{
    for (int i = 0; i < GetBoostSkillCount(); ++i)
        if (m_boostSkills[static_cast<size_t>(i)]->GetSkillUid() == skillUid)
            return i;
    // An unlisted skill gets the same answer as the first one, so this cannot tell whether a skill
    // is listed; FindSkillIndex, with its -1, can do that for active skills.
    return 0;
}

ZKSkillInstance* ZKActorSkillSet::GetSkillAt(int index) const
{
    return index < 0 || index >= GetSkillCount() ? nullptr : m_skills[static_cast<size_t>(index)].get();
}

int ZKActorSkillSet::FindSkillIndex(uint32_t skillUid) const
{
    for (int i = 0; i < GetSkillCount(); ++i)
        if (m_skills[static_cast<size_t>(i)]->GetSkillUid() == skillUid)
            return i;
    return -1;
}

bool ZKActorSkillSet::IsAnySkillCharged() const
{
    return std::any_of(m_skills.begin(), m_skills.end(), [](const auto& s) { return s->IsCharged(); });
}

bool ZKActorSkillSet::CreditCollectedBlock(const ZKBlock* block, int32_t amount)
{
    if (!block)
        return false;
    bool taken = false;
    // There is no early exit: two skills that collect the same colour are each offered the full
    // amount. The result is true when at least one of them took it.
    for (const auto& s : m_skills)
        if (s->GetCollectColor() == block->Color && s->AddCollected(amount))
            taken = true;
    return taken;
}

void ZKActorSkillSet::ResetCollectedCounts()
{
    for (const auto& s : m_skills)
        s->ResetCollected();
}

bool ZKActorSkillSet::AddConsumeItem(std::unique_ptr<ZKIngameConsumeItem> item)
{
    if (!item || FindConsumeItem(item->GetItemUid()) != nullptr)
        return false;
    m_consumeItems.push_back(std::move(item));
    return true;
}

ZKIngameConsumeItem* ZKActorSkillSet::GetConsumeItemAt(int index) const
{
    return index < 0 || index >= GetConsumeItemCount() ? nullptr
                                                       : m_consumeItems[static_cast<size_t>(index)].get();
}

ZKIngameConsumeItem* ZKActorSkillSet::FindConsumeItem(uint32_t itemUid) const
{
    // An unknown uid gives index -1, which GetConsumeItemAt turns into null.
    return GetConsumeItemAt(FindConsumeItemIndex(itemUid));
}

int ZKActorSkillSet::FindConsumeItemIndex(uint32_t itemUid) const
{
    for (int i = 0; i < GetConsumeItemCount(); ++i)
        if (m_consumeItems[static_cast<size_t>(i)]->GetItemUid() == itemUid)
            return i;
    return -1;
}

bool ZKActorSkillSet::AddItemSkill(std::unique_ptr<ZKSkillInstance> skill)
{
    // When a second item brings the same skill, the new instance is refused and FindItemSkill
    // keeps returning the first, with its state intact.
    return AddUnique(m_itemSkills, std::move(skill));
}

ZKSkillInstance* ZKActorSkillSet::FindItemSkill(uint32_t skillUid) const
{
    for (const auto& s : m_itemSkills)
        if (s->GetSkillUid() == skillUid)
            return s.get();
    return nullptr;
}

// Side, id, hit points and area keep their values; only the lists are emptied. Pointers obtained
// from the getters dangle afterwards.
void ZKActorSkillSet::Release()
{
    m_skills.clear();
    m_boostSkills.clear();
    m_itemSkills.clear();
    // Consume items get their own Release call while they still exist, before clear destroys them.
    for (const auto& item : m_consumeItems)
        item->Release();
    m_consumeItems.clear();
}
