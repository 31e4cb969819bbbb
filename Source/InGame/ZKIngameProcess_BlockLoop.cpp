/*
 * Resolves the board one phase per step: the pending action once, then falls and matches by turns
 * until a match pass reports Still. A committed turn then goes on to PreEndTurn, an uncommitted
 * one back to input. SwapPointCount rises with each fall and once more at the end, so that a swap
 * recorded during the cascade can be replayed at the same point.
 */
#include "ZKIngameProcess_BlockLoop.h"

#include "ZKBlock.h"
#include "ZKBoardModel.h"
#include "ZKCommandQueue.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameGameMode.h"
#include "ZKIngamePlayState.h"
#include "ZKPlayerInputController.h"

bool ZKIngameProcess_BlockLoop::OnEnter(const ZKIngameProcessArg*)
{
    ResetTurnCounters();
    m_refs.State->SwapPointCount = 0;
    m_phase = Phase::SwapMatch;
    return true;
}

void ZKIngameProcess_BlockLoop::OnStep()
{
    switch (m_phase)
    {
    case Phase::SwapMatch:
        if (m_refs.Input->HasPendingAction())
            RunSwapStep();
        // The action gets one step per entry; later rounds go back to the fall and not here.
        m_phase = Phase::FullStepDown;
        break;
    case Phase::FullStepDown:
        FullStepDown();
        ++m_refs.State->SwapPointCount;
        m_phase = Phase::Match;
        break;
    case Phase::Match:
        if (m_refs.Properties->m_DebugSwapMode)
            return;
        ReplayIndirectSwaps();
        if (const MatchPass pass = RunMatchPass(); pass != MatchPass::Still)
        {
            // Busy keeps the phase, so the match pass runs again on the next step.
            if (pass == MatchPass::Work)
                m_phase = Phase::FullStepDown;
            return;
        }
        // The settled loop stays current until the next frame, and a swap
        // in that frame lands before the turn's end: a point of its own.
        ++m_refs.State->SwapPointCount;
        ReplayIndirectSwaps();
        if (m_refs.Input->IsTurnCommitted())
        {
            SetNextKind(ZKIngameProcessKind::PreEndTurn);
            Finish();
            return;
        }
        SetNextKind(ZKIngameProcessKind::None);
        Finish();
        m_refs.GameMode->GoToInputIdle(static_cast<float>(m_refs.Properties->_LimitPlayerTurnTime));
        break;
    }
}

void ZKIngameProcess_BlockLoop::ReplayIndirectSwaps()
{
    if (!IsReplaying())
        return;
    ZKCommandQueue& commands = *m_refs.Commands;
    for (auto current = commands.PeekCurrent();
         current && current->Kind == ZKPlayCommandKind::SwapBlockInDirect &&
         current->Value03 == SwapPointStamp();
         current = commands.PeekCurrent())
    {
        const ZKBlock* a = m_refs.Board->FindBlockById(current->Value01);
        const ZKBlock* b = m_refs.Board->FindBlockById(current->Value02);
        // Consumed before the swap is tried, so the loop moves on; the peeked copy still serves
        // the failure report.
        commands.ConsumeCurrent();
        if (a == nullptr || b == nullptr || !SwapIndirect(a->Position, b->Position))
        {
            FailLastStageReplay(*current);
            return;
        }
    }
}
