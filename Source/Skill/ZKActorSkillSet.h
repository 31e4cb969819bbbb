#pragma once

#include "ZKIngameConsumeItem.h"
#include "ZKSkillInstance.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZKBlock;

enum class ZKActorSide : int32_t
{
    Me = 0,
    Enemy = 1,
};

// The play state of one actor: side and id, hit points, its own half-open
// area of the board, the active skills its blocks charge, the consume items
// it brought and the skills those items run.
class ZKActorSkillSet final
{
public:
    bool Setup(ZKActorSide side, int32_t actorId);
    void SetupPlay(int32_t maxHp, bool normalSide, int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax);

    void SetHp(int32_t value);
    // An actor at 0 HP is neither healed nor hurt any further; both answer
    // the actual change.
    int32_t IncreaseHp(int32_t amount);
    int32_t DecreaseHp(int32_t amount);
    bool IsOutOfHp() const { return m_hp < 1; }

    // False for none or a skill uid already listed.
    bool AddSkill(std::unique_ptr<ZKSkillInstance> skill);
    int GetSkillCount() const { return static_cast<int>(m_skills.size()); }
    ZKSkillInstance* GetSkillAt(int index) const;
    // The skill's place in the list, -1 for a skill uid not listed.
    int FindSkillIndex(uint32_t skillUid) const;
    bool IsAnySkillCharged() const;
    // Boost skills run once at the start of the play; the index staggers
    // their presentation (0 for a skill that is not listed).
    bool AddBoostSkill(std::unique_ptr<ZKSkillInstance> skill);
    int GetBoostSkillCount() const { return static_cast<int>(m_boostSkills.size()); }
    ZKSkillInstance* GetBoostSkillAt(int index) const;
    int GetBoostSkillIndex(uint32_t skillUid) const;
    // Every active skill of the block's colour takes the credit.
    bool CreditCollectedBlock(const ZKBlock* block, int32_t amount);
    void ResetCollectedCounts();

    // False for none or an item uid already listed; the list's order is the
    // item's slot, which the play record keeps.
    bool AddConsumeItem(std::unique_ptr<ZKIngameConsumeItem> item);
    int GetConsumeItemCount() const { return static_cast<int>(m_consumeItems.size()); }
    ZKIngameConsumeItem* GetConsumeItemAt(int index) const;
    ZKIngameConsumeItem* FindConsumeItem(uint32_t itemUid) const;
    int FindConsumeItemIndex(uint32_t itemUid) const;
    // The skills the items run, found by the item's skill uid; items that
    // share a skill share its instance.
    bool AddItemSkill(std::unique_ptr<ZKSkillInstance> skill);
    ZKSkillInstance* FindItemSkill(uint32_t skillUid) const;
    // The skill a consume item runs; none when the item names none listed.
    ZKSkillInstance* FindItemSkillOf(const ZKIngameConsumeItem& item) const
    {
        return FindItemSkill(item.GetSkillRefUid());
    }
    // Empties every list at the end of the play.
    void Release();

    ZKActorSide GetSide() const { return m_side; }
    int32_t GetActorId() const { return m_actorId; }
    bool IsNormalSide() const { return m_normalSide; }
    int32_t GetHp() const { return m_hp; }
    int32_t GetMaxHp() const { return m_maxHp; }
    int32_t GetAreaXMin() const { return m_xMin; }
    int32_t GetAreaXMax() const { return m_xMax; }
    int32_t GetAreaYMin() const { return m_yMin; }
    int32_t GetAreaYMax() const { return m_yMax; }

private:
    ZKActorSide m_side = ZKActorSide::Me;
    int32_t m_actorId = 0;
    bool m_normalSide = true;
    int32_t m_maxHp = 0;
    int32_t m_hp = 0;
    int32_t m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0;
    std::vector<std::unique_ptr<ZKSkillInstance>> m_skills;
    std::vector<std::unique_ptr<ZKSkillInstance>> m_boostSkills;
    std::vector<std::unique_ptr<ZKIngameConsumeItem>> m_consumeItems;
    std::vector<std::unique_ptr<ZKSkillInstance>> m_itemSkills;
};
