#include "ZKIngameProcess_StartDirect.h"

#include "ZKBoardModel.h"
#include "ZKCommandQueue.h"
#include "ZKIngameGameMode.h"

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
        m_step = Step::EndStageDirect;
        break;
    case Step::EndStageDirect:
        m_step = m_multiRoundMove ? Step::MultiRoundMoveToStart : Step::EndDirect;
        break;
    case Step::MultiRoundMoveToStart:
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
