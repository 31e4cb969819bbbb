#include "ZKIngameProcess_StartDirect.h"

#include "ZKBoardModel.h"
#include "ZKCommandQueue.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIIngamePresentation.h"
#include "ZKIRenderSink.h"

bool ZKIngameProcess_StartDirect::OnEnter(const ZKIngameProcessArg*)
{
    m_step = Step::StartDirect;
    m_multiRoundMove = m_refs.Board->IsScrollable();
    // A resumed play starts where it was: no move to the first round.
    if (IsReplaying())
        m_multiRoundMove = false;
    return true;
}

void ZKIngameProcess_StartDirect::OnStep()
{
    switch (m_step)
    {
    case Step::StartDirect:
        // The banner covers the board; the next step waits for it. A Merge
        // Match play opens without one. Headless the record is dropped, so
        // nothing waits.
        if (!IsSimulation())
        {
            ZKIRenderSink& sink = m_refs.Presentation->GetRenderSink();
            if (m_refs.Info->IsPvpMode())
                sink.Queue<ZKRenderData_PvpStartDirect>(0.0f);
            else if (!m_refs.Info->IsMergeMatchMode())
                sink.Queue<ZKRenderData_StageStartDirect>(0.0f);
        }
        m_step = Step::EndStageDirect;
        break;
    case Step::EndStageDirect:
        m_step = m_multiRoundMove ? Step::MultiRoundMoveToStart : Step::EndDirect;
        break;
    case Step::MultiRoundMoveToStart:
        // A tall board opens on its bottom rows and scrolls up to the first window.
        m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_MoveToStartMultiRound>(0.0f);
        m_step = Step::EndDirect;
        break;
    case Step::EndDirect:
        // Tutorial start rewards would make the play non-resumable here;
        // tutorials do not run inside headless plays.
        SetNextKind(ZKIngameProcessKind::None);
        Finish();
        m_refs.GameMode->StartFirstTurn();
        break;
    }
}
