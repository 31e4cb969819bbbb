/*
 * Adds up the start delays and running times of a skill's sequences as if they played one after
 * another, with an optional callback that can replace the stored time of a moving one.
 */
#include "ZKSkillDirectTime.h"

float ZKSkillDirectTime::GetTotalDuration(const ZKSkillDirectData& data, bool skipPresentation,
                                          ZKSkillUseKind useKind, const MoveTime& moveTime)
{
    if (skipPresentation)
        return 0.0f;
    float total = 0.0f;
    for (const ZKSkillDirectSequenceData& sequence : data.m_SequenceDataList)
    {
        const ZKSkillDirectSequenceInfoData& info = sequence.m_SequenceInfoData;
        float duration = sequence.m_Duration;
        if ((info.m_ActionType == ZKSkillDirectAction::MoveTarget ||
             info.m_ActionType == ZKSkillDirectAction::MoveTargetCurve) &&
            moveTime)
        {
            const ZKDirectTarget from =
                useKind == ZKSkillUseKind::UseSkill ? ZKDirectTarget::WeaponIconCenter : info.m_SrcTargetType;
            // An empty answer keeps the stored duration.
            if (const std::optional<float> move = moveTime(sequence, from, info.m_DestTargetType))
                duration = *move;
        }
        // Delays of 0.25 and 0.5 with durations of 1 and 2 total 3.75.
        total += sequence.m_StartDelayTime + duration;
    }
    return total;
}
