#include "ZKIngameStateEndGame.h"

#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIngamePlayState.h"

bool ZKIngameStateEndGame::OnEnter(const ZKIngameProcessArg* arg)
{
    EndReplayIfDone();
    const auto* end = dynamic_cast<const ZKIngameProcessArg_EndGame*>(arg);
    m_refs.State->IsClear = end != nullptr && end->IsClear;
    if (m_refs.State->IsClear)
        SaveLastStageRecord();
    else
        m_refs.GameMode->ClearStoredStageInfo();
    return true;
}

void ZKIngameStateEndGame::OnStep()
{
    if (!IsSimulation() && m_refs.Info->IsAnyDirectBusy())
        return;
    m_refs.GameMode->SettleEnding();
    const bool clear = m_refs.State->IsClear;
    SetNextKind(clear && !m_refs.Info->IsPvpMode() ? ZKIngameProcessKind::FinishTimeDirect
                                                   : ZKIngameProcessKind::ResultGame);
    Finish();
}
