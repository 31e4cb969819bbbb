/*
 * Clears the input mode on entry, then in a single step ends itself: an ended stage goes to input
 * idle, and otherwise the possible-move check chooses between the block loop and a shuffle as the
 * next kind.
 */
#include "ZKIngameProcess_StartTurn.h"

#include "ZKGamePropertyData.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameInputMode.h"

bool ZKIngameProcess_StartTurn::OnEnter(const ZKIngameProcessArg*)
{
    m_refs.InputMode->ClearMode();
    return true;
}

void ZKIngameProcess_StartTurn::OnStep()
{
    if (m_refs.GameMode->IsStageEnded())
    {
        // InputIdle hands a decided stage straight to PreEndTurn.
        SetNextKind(ZKIngameProcessKind::None);
        Finish();
        m_refs.GameMode->GoToInputIdle(static_cast<float>(m_refs.Properties->_LimitPlayerTurnTime));
        return;
    }
    SetNextKind(HasPossibleMove() ? ZKIngameProcessKind::ProcessBlockLoop
                                  : ZKIngameProcessKind::ShuffleBlock);
    Finish();
}
