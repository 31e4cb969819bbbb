/*
 * Checks how long the presentation of a skill lasts. GetTotalDuration adds up the sequences of a
 * skill, and a caller may pass a function that works out the time of a move from its two ends. The
 * tests cover the plain sum, the headless case and the function's answer, both when it knows the
 * time and when it does not.
 */
#include "ZKSkillDirectTime.h"

#include <gtest/gtest.h>

namespace
{
ZKSkillDirectSequenceData Sequence(float start, float duration, ZKSkillDirectAction action,
                                   ZKDirectTarget to = ZKDirectTarget::PlayerCurrCenter)
{
    ZKSkillDirectSequenceData s;
    s.m_StartDelayTime = start;
    s.m_Duration = duration;
    s.m_SequenceInfoData.m_ActionType = action;
    // The source is the same in every sequence made here, so any other source seen by a test was
    // put in by GetTotalDuration.
    s.m_SequenceInfoData.m_SrcTargetType = ZKDirectTarget::PlayerCurrCenter;
    s.m_SequenceInfoData.m_DestTargetType = to;
    return s;
}
} // namespace

TEST(ZKSkillDirectTime, SequencesAddUpAndTheEndDelayIsLeftOut)
{
    ZKSkillDirectData data;
    // Large enough to stand out if it were added: the total must be 0 without sequences and 3.75
    // with them.
    data.m_EndDelayTime = 9.0f;
    EXPECT_FLOAT_EQ(ZKSkillDirectTime::GetTotalDuration(data, false, ZKSkillUseKind::UseSkill), 0.0f);
    // Start delays count along with durations: 0.5 + 1.0 + 0.25 + 2.0 = 3.75.
    data.m_SequenceDataList = {Sequence(0.5f, 1.0f, ZKSkillDirectAction::Normal),
                               Sequence(0.25f, 2.0f, ZKSkillDirectAction::MoveTarget)};
    EXPECT_FLOAT_EQ(ZKSkillDirectTime::GetTotalDuration(data, false, ZKSkillUseKind::UseItem), 3.75f)
        << "without positions a move keeps its plain duration";
    EXPECT_FLOAT_EQ(ZKSkillDirectTime::GetTotalDuration(data, true, ZKSkillUseKind::UseSkill), 0.0f)
        << "headless plays skip the presentation";
}

TEST(ZKSkillDirectTime, AMoveTakesItsTimeFromThePositionsAndASkillStartsAtTheWeaponIcon)
{
    ZKSkillDirectData data;
    data.m_SequenceDataList = {
        Sequence(0.0f, 1.0f, ZKSkillDirectAction::MoveTargetCurve, ZKDirectTarget::Block02)};
    ZKDirectTarget seenFrom = ZKDirectTarget::PlayerCurrCenter;
    // Notes which source it is asked about and answers 4 seconds, which must replace the
    // sequence's own duration of 1.
    const ZKSkillDirectTime::MoveTime known = [&](const ZKSkillDirectSequenceData&, ZKDirectTarget from,
                                                  ZKDirectTarget) -> std::optional<float>
    {
        seenFrom = from;
        return 4.0f;
    };
    EXPECT_FLOAT_EQ(ZKSkillDirectTime::GetTotalDuration(data, false, ZKSkillUseKind::UseSkill, known), 4.0f);
    EXPECT_EQ(seenFrom, ZKDirectTarget::WeaponIconCenter);
    // The total does not matter here. The call is made so that seenFrom, still set to the weapon
    // icon, is written again.
    ZKSkillDirectTime::GetTotalDuration(data, false, ZKSkillUseKind::UseBoost, known);
    EXPECT_EQ(seenFrom, ZKDirectTarget::PlayerCurrCenter) << "a boost starts where its data says";
    // An empty answer means that the time cannot be worked out, and the sequence's own 1.0 is
    // used.
    const ZKSkillDirectTime::MoveTime missing = [](const ZKSkillDirectSequenceData&, ZKDirectTarget,
                                                   ZKDirectTarget) -> std::optional<float>
    { return std::nullopt; };
    EXPECT_FLOAT_EQ(ZKSkillDirectTime::GetTotalDuration(data, false, ZKSkillUseKind::UseSkill, missing), 1.0f)
        << "a destination block that is not known keeps the plain duration";
}
