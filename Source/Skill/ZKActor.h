/*
 * Presents one actor to the play through the ZKIPlayActor interface while its whole state lives in
 * the ZKActorSkillSet it owns. Setup gives the side and id, SetupPlay the hit points and the area,
 * and the remaining calls forward to that set.
 */
#pragma once

#include "ZKActorSkillSet.h"
#include "ZKIPlayActors.h"

// One player of a play (the player, or in PvP the other player or the bot).
class ZKActor final : public ZKIPlayActor
{
public:
    bool Setup(ZKActorSide side, int32_t actorId) { return m_skillSet.Setup(side, actorId); }
    void SetupPlay(int32_t maxHp, bool normalSide, int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax)
    {
        m_skillSet.SetupPlay(maxHp, normalSide, xMin, xMax, yMin, yMax);
    }
    ZKActorSkillSet& GetSkillSet() { return m_skillSet; }
    const ZKActorSkillSet& GetSkillSet() const { return m_skillSet; }
    int32_t GetActorId() const override { return m_skillSet.GetActorId(); }
    bool IsMySide() const override { return m_skillSet.GetSide() == ZKActorSide::Me; }
    // The values are filled in by position, so their order must follow the fields of ZKPlayArea;
    // both maxima are exclusive.
    ZKPlayArea GetOwnArea() const override
    {
        return {m_skillSet.GetAreaXMin(), m_skillSet.GetAreaXMax(), m_skillSet.GetAreaYMin(),
                m_skillSet.GetAreaYMax()};
    }
    int32_t IncreaseHp(int32_t amount) override { return m_skillSet.IncreaseHp(amount); }
    int32_t DecreaseHp(int32_t amount) override { return m_skillSet.DecreaseHp(amount); }
    bool CreditCollectedBlock(const ZKBlock* block, int32_t amount) override
    {
        return m_skillSet.CreditCollectedBlock(block, amount);
    }
    bool HasFirstSkill() const override { return m_skillSet.GetSkillAt(0) != nullptr; }
    // Charges the skill at index 0 whatever colour it collects, unlike CreditCollectedBlock, which
    // matches colours. False when there is no skill or the skill takes nothing.
    bool AddToFirstSkill(int32_t amount) override
    {
        ZKSkillInstance* skill = m_skillSet.GetSkillAt(0);
        return skill && skill->AddCollected(amount);
    }
    ZKActorSide GetSide() const { return m_skillSet.GetSide(); }

private:
    ZKActorSkillSet m_skillSet;
};
