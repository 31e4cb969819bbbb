/*
 * Counts collected blocks towards a charge that is capped at the requirement, beside an uncapped
 * total.
 */
#include "ZKSkillInstance.h"

#include <algorithm>

void ZKSkillInstance::Setup(uint32_t skillUid, ZKBlockColor collectColor, int32_t requirement)
{
    m_skillUid = skillUid;
    m_collectColor = collectColor;
    m_requirement = std::max(0, requirement);
    m_collected = 0;
    m_total = 0;
    m_justCharged = false;
}

// With a valid colour, a requirement of 0 is charged from the start.
bool ZKSkillInstance::IsCharged() const
{
    const int32_t c = ZKToInt(m_collectColor);
    return c >= ZKToInt(ZKBlockColor::HpHeart) && c <= ZKToInt(ZKBlockColor::MatchMerge12) &&
           m_collected >= m_requirement;
}

bool ZKSkillInstance::AddCollected(int32_t amount)
{
    m_total += amount;
    if (IsCharged())
        return false;
    // With 4 of 5 collected, adding 3 gives 5, while the total grows by 3.
    m_collected = std::min(m_collected + amount, m_requirement);
    if (IsCharged())
        m_justCharged = true;
    return true;
}

void ZKSkillInstance::ResetCollected()
{
    m_collected = 0;
    m_justCharged = false;
}
