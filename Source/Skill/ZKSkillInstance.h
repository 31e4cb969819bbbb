#pragma once

#include "ZKBoardTypes.h"
#include "ZKSkillCategory.h"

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

    // The skill's table row, which its executer reads; none until set.
    void SetSkillData(const ZKSkillData* data) { m_data = data; }
    const ZKSkillData* GetSkillData() const { return m_data; }
    ZKSkillBehaviourKind GetBehaviourType() const
    {
        return m_data != nullptr ? m_data->BehaviourType : ZKSkillBehaviourKind::BlockDestroyOnce;
    }
    ZKSkillBoardKind GetUseBoardType() const
    {
        return m_data != nullptr ? m_data->UseBoardType : ZKSkillBoardKind::All;
    }
    ZKSkillApplyKind GetApplyType() const
    {
        return m_data != nullptr ? m_data->ApplyType : ZKSkillApplyKind::SelectRandom;
    }
    ZKSkillActivateKind GetActivateType() const
    {
        return m_data != nullptr ? m_data->ActivateType : ZKSkillActivateKind::Active;
    }
    bool IsSelectRandom() const { return GetApplyType() == ZKSkillApplyKind::SelectRandom; }
    bool IsSelectTwice() const { return GetApplyType() == ZKSkillApplyKind::SelectTwice; }
    ZKSkillDirectKind GetSkillDirectType() const
    {
        return m_data != nullptr ? m_data->SkillDirectType : ZKSkillDirectKind::None;
    }
    float GetValue01() const { return m_data != nullptr ? m_data->Value01 : 0.0f; }
    int32_t GetValue03() const { return m_data != nullptr ? m_data->Value03 : 0; }
    int32_t GetValue04() const { return m_data != nullptr ? m_data->Value04 : 0; }
    int32_t GetValue05() const { return m_data != nullptr ? m_data->Value05 : 0; }
    int32_t GetValue06() const { return m_data != nullptr ? m_data->Value06 : 0; }

private:
    uint32_t m_skillUid = 0;
    ZKBlockColor m_collectColor = ZKBlockColor::None;
    int32_t m_requirement = 0;
    int32_t m_collected = 0;
    int32_t m_total = 0;
    bool m_justCharged = false;
    const ZKSkillData* m_data = nullptr;
};
