#pragma once

#include "ZKBoardTypes.h"

#include <cstdint>

// One skill of one actor as far as the board charges it: the colour that
// charges it, the blocks a charge needs and those collected so far.
class ZKSkillInstance final
{
public:
    void Setup(uint32_t skillUid, ZKBlockColor collectColor, int32_t requirement);

    // A skill without a collect colour is never charged.
    bool IsCharged() const;
    // True when the credit was taken (the skill was not charged before); the
    // total grows either way.
    bool AddCollected(int32_t amount);
    void ResetCollected();
    void FillCollected() { m_collected = m_requirement; }
    void ClearJustCharged() { m_justCharged = false; }

    uint32_t GetSkillUid() const { return m_skillUid; }
    ZKBlockColor GetCollectColor() const { return m_collectColor; }
    int32_t GetCollected() const { return m_collected; }
    int32_t GetRequirement() const { return m_requirement; }
    int32_t GetTotalCollected() const { return m_total; }
    bool IsJustCharged() const { return m_justCharged; }

private:
    uint32_t m_skillUid = 0;
    ZKBlockColor m_collectColor = ZKBlockColor::None;
    int32_t m_requirement = 0;
    int32_t m_collected = 0;
    int32_t m_total = 0;
    bool m_justCharged = false;
};
