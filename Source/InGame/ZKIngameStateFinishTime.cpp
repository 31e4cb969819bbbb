#include "ZKIngameStateFinishTime.h"

#include "ZKBlockHitProcessor.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameContext.h"
#include "ZKIngameInfoData.h"
#include "ZKIngamePlayState.h"
#include "ZKRandom.h"

bool ZKIngameStateFinishTime::OnEnter(const ZKIngameProcessArg*)
{
    m_isSkipped = false;
    m_turnsConverted = false;
    ZKIngameInfoData& info = *m_refs.Info;
    switch (info.StageMode)
    {
    case ZKStageMode::MoveTurn:
        // The bonus is not part of the recorded play: it draws from a seed
        // of its own, taken from the context's tick source.
        m_refs.Random->SetSeed(m_refs.Context->DrawFinishTimeSeed());
        m_step = Step::DestroyOtherBlocks;
        info.IsFinishTime = true;
        break;
    case ZKStageMode::MergeMatch:
        m_step = Step::Setting;
        info.IsFinishTime = true;
        break;
    case ZKStageMode::Puzzle:
    case ZKStageMode::Pvp:
        m_step = Step::None;
        SetNextKind(ZKIngameProcessKind::ResultGame);
        Finish();
        return true;
    }
    SetWaitTime(m_refs.Properties->m_DelayFinishTimeDirectTime);
    return true;
}

void ZKIngameStateFinishTime::Skip()
{
    if (m_isSkipped)
        return;
    m_isSkipped = true;
    m_refs.State->FinishTimeDirectDone = true;
}

void ZKIngameStateFinishTime::OnStep()
{
    ZKBlockHitProcessor& process = *m_refs.BlockProcess;
    switch (m_step)
    {
    case Step::None:
        break;
    case Step::DestroyOtherBlocks:
        process.DestroyListedLineDecreasers();
        m_step = Step::ProcessOtherBlocks;
        break;
    case Step::ProcessOtherBlocks:
        process.RemoveSpentLineDecreasers();
        m_step = Step::Setting;
        break;
    case Step::Setting:
        m_turnsConverted = false;
        m_step = Step::FullStepDown;
        break;
    case Step::FullStepDown:
        FullStepDown();
        m_step = Step::Match;
        break;
    case Step::Match:
        if (process.ExecuteFinishSpecials())
        {
            m_step = Step::FullStepDown;
            return;
        }
        switch (RunMatchPass())
        {
        case MatchPass::Busy:
            return;
        case MatchPass::Work:
            m_step = Step::FullStepDown;
            return;
        case MatchPass::Still:
            CloseOrContinue();
            break;
        }
        break;
    }
}

void ZKIngameStateFinishTime::CloseOrContinue()
{
    ZKBlockHitProcessor& process = *m_refs.BlockProcess;
    if (process.ExecuteFinishSpecials())
    {
        m_step = Step::FullStepDown;
        return;
    }
    const ZKIngameInfoData& info = *m_refs.Info;
    if (!m_turnsConverted && !info.IsMergeMatchMode() && !info.IsPvpMode())
    {
        m_turnsConverted = true;
        if (process.MakeSpecialsFromRemainingTurns())
        {
            m_step = Step::Match;
            return;
        }
    }
    if (m_isSkipped && !m_refs.State->FinishTimeDirectDone)
        return;
    m_refs.State->Gold = static_cast<int32_t>(process.GetRewardGold());
    SetNextKind(ZKIngameProcessKind::ResultGame);
    Finish();
}
