/*
 * Slides a swept block along a copied list of steps. The first update only ends the wait and
 * restarts the clock, later ones place the block by the steps elapsed, and one more update after
 * the landing calls Finish. OnExit puts the depth back and empties the list.
 */
#include "ZKRenderBlockState_SkillBroomstick.h"

#include "ZKGamePropertyData.h"
#include "ZKIngameUtil.h"
#include "ZKRenderBlock.h"
#include "ZKRenderBlockServices.h"

bool ZKRenderBlockState_SkillBroomstick::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* p = Accept<ZKRenderBlockStateParam_SkillBroomstick>(param);
    if (!p)
        return false;
    // Stands in when the services carry no game properties, so the speed then has its built-in
    // value.
    static const ZKGamePropertyData s_defaults;
    const ZKGamePropertyData* game = Services().gameProperties;
    m_secondsPerStep = (game ? *game : s_defaults).m_skillBroomStickTurnPerSpeed;
    if (p->moveSteps)
        m_steps.assign(p->moveSteps->begin(), p->moveSteps->end());
    else
        m_steps.clear();
    m_lastStep = ZKIngameUtil::GetLastMoveStep(m_steps).Time;
    if (p->isTarget)
        Owner().ModSpriteDepth(FrontDepth);
    m_phase = Phase::Wait;
    return true;
}

void ZKRenderBlockState_SkillBroomstick::OnUpdate()
{
    switch (m_phase)
    {
    case Phase::Wait:
        m_phase = Phase::Moving;
        ResetElapsed();
        break;
    case Phase::Moving:
    {
        const float t = GetElapsed() * InverseTime(m_secondsPerStep);
        const ZKBlockMoveStep step = ZKIngameUtil::FindMoveStep(m_steps, static_cast<int>(t));
        if (step.Time >= 0)
        {
            const ZKFloatPoint at = ZKIngameUtil::GetStepPosition(step, t);
            Owner().SetLocalPosition(at.X, at.Y, true);
        }
        // The last step fills a whole unit of t: with a last Time of 3 it runs from 3 to 4, so the
        // slide is over past 4.
        if (t > static_cast<float>(m_lastStep + 1))
        {
            // back() on an empty list is undefined, so a block without steps stays where it is.
            if (!m_steps.empty())
            {
                const ZKGridPoint end = m_steps.back().To;
                Owner().SetLocalPosition(static_cast<float>(end.x), static_cast<float>(end.y), true);
            }
            ResetElapsed();
            m_phase = Phase::EndDelay;
        }
        break;
    }
    case Phase::EndDelay:
        Finish();
        break;
    }
}

void ZKRenderBlockState_SkillBroomstick::OnExit()
{
    Owner().ResetSpriteDepth();
    Owner().RestoreRowDepth();
    m_steps.clear();
}
