/*
 * Waits until no attack move is busy, then finishes and has the game mode start the next turn,
 * with a change of actor only in PvP when no input mode is set.
 */
#include "ZKIngameProcess_EndTurn.h"

#include "ZKIngameGameMode.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameInputMode.h"

void ZKIngameProcess_EndTurn::OnStep()
{
    if (m_refs.Info->AttackMoveBusy > 0)
        return;
    const bool changeActor = m_refs.Info->IsPvpMode() && m_refs.InputMode->IsNone();
    SetNextKind(ZKIngameProcessKind::None);
    Finish();
    m_refs.GameMode->NextTurn(changeActor);
}
