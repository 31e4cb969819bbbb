#include "ZKIngameStateEndGame.h"

#include "ZKIIngamePresentation.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIRenderSink.h"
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
    if (!m_refs.GameMode->SettleEnding())
        return;
    const bool clear = m_refs.State->IsClear;
    // The end banner: the result in PvP, the win after any other clear; a
    // failed stage goes to its result without one. The next state waits
    // for it.
    if (!IsSimulation() && (clear || m_refs.Info->IsPvpMode()))
        m_refs.Presentation->GetRenderSink().Queue<ZKRenderData_GameWinLoseAnim>(0.0f);
    // After a clear no item, skill or pause can be used: the panels and the
    // pause button make way for the win and the bonus.
    if (clear && !m_refs.Info->IsPvpMode())
        if (ZKIIngameTurnScreen* screen = ShownScreen())
            screen->SetActiveActorManagerAlpha(true);
    SetNextKind(clear && !m_refs.Info->IsPvpMode() ? ZKIngameProcessKind::FinishTimeDirect
                                                   : ZKIngameProcessKind::ResultGame);
    Finish();
}
