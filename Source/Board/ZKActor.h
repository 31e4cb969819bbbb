#pragma once

#include "ZKActorSkillSet.h"

// One player of a play (the player, or in PvP the other player or the bot).
class ZKActor final
{
public:
    bool Setup(ZKActorSide side, int32_t actorId) { return m_skillSet.Setup(side, actorId); }
    void SetupPlay(int32_t maxHp, bool normalSide, int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax)
    {
        m_skillSet.SetupPlay(maxHp, normalSide, xMin, xMax, yMin, yMax);
    }
    ZKActorSkillSet& GetSkillSet() { return m_skillSet; }
    const ZKActorSkillSet& GetSkillSet() const { return m_skillSet; }
    int32_t GetActorId() const { return m_skillSet.GetActorId(); }
    ZKActorSide GetSide() const { return m_skillSet.GetSide(); }

private:
    ZKActorSkillSet m_skillSet;
};
