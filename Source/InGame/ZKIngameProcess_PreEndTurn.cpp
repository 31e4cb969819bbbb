/*
 * Plays the end-of-turn board effects in a fixed order, one step per OnStep call, and then hands
 * over to EndTurn. AfterChange stores the step to go on with in m_resume, and falls and matches
 * alternate until the board is still before that step is taken. The flips and the gimmick system
 * come last, with no match pass of their own. A draw leads to ResultGame from any step.
 */
#include "ZKIngameProcess_PreEndTurn.h"

#include "ZKActorManager.h"
#include "ZKBlockHitProcessor.h"
#include "ZKGimmickSystem.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameInputMode.h"
#include "ZKIngamePlayState.h"
#include "ZKPlayerInputController.h"

bool ZKIngameProcess_PreEndTurn::OnEnter(const ZKIngameProcessArg*)
{
    m_step = Step::FlipBlackout;
    m_resume = Step::ColorPlate;
    if (m_refs.Info->IsPvpMode())
    {
        if (m_refs.Actors->IsAnyActorOutOfHp() || !m_refs.InputMode->IsNone())
            m_step = Step::GoEndTurn;
    }
    else if (m_refs.Input->TurnResult == ZKTurnResult::KeepTurn)
        m_step = Step::GoEndTurn;
    return true;
}

// An unchanged board skips only the fall; the match pass still runs before the resume step. If
// ColorPlate changed blocks, the path is FullStepDown, Match, then MovingWalk.
void ZKIngameProcess_PreEndTurn::AfterChange(bool changed, Step resume)
{
    m_resume = resume;
    m_step = changed ? Step::FullStepDown : Step::Match;
}

void ZKIngameProcess_PreEndTurn::OnStep()
{
    if (m_refs.State->IsDraw)
    {
        SetNextKind(ZKIngameProcessKind::ResultGame);
        Finish();
        return;
    }
    ZKBlockHitProcessor& process = *m_refs.BlockProcess;
    switch (m_step)
    {
    case Step::GimmickProcess:
        if (m_refs.Gimmicks != nullptr)
            m_refs.Gimmicks->RunTurnEnd(!m_refs.InputMode->IsNone());
        m_step = Step::GoEndTurn;
        break;
    case Step::FlipBlackout:
        process.FlipBlackouts();
        m_step = Step::DestroyBalloon;
        break;
    case Step::DestroyBalloon:
        AfterChange(process.ReleaseTopBalloons(), Step::ColorPlate);
        break;
    case Step::ColorPlate:
        AfterChange(process.ApplyColorPlates(), Step::MovingWalk);
        break;
    case Step::MovingWalk:
        AfterChange(process.ShiftCellPathBlocks(), Step::MoveBalloon);
        break;
    case Step::MoveBalloon:
        AfterChange(process.RiseAndSpawnBalloons(), Step::FlipGimmicks);
        break;
    case Step::FlipGimmicks:
        process.FlipTurnEndGimmicks();
        m_step = Step::GimmickProcess;
        break;
    case Step::FullStepDown:
        FullStepDown();
        m_step = Step::Match;
        break;
    case Step::Match:
        switch (RunMatchPass())
        {
        case MatchPass::Busy:
            return;
        case MatchPass::Work:
            // m_resume stays untouched here, so any number of fall and match rounds still return
            // to the step that was waiting.
            m_step = Step::FullStepDown;
            return;
        case MatchPass::Still:
            // A stage that ended during the matches skips the effects still to come.
            m_step = m_refs.GameMode->IsStageEnded() ? Step::GoEndTurn : m_resume;
            break;
        }
        break;
    case Step::GoEndTurn:
        SetNextKind(ZKIngameProcessKind::EndTurn);
        Finish();
        break;
    }
}
