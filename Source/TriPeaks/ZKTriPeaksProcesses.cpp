/*
 * Holds the steps of a play from the first slot card to the clear popup. StartGame hands over to
 * InputIdle, which stays current until the game ends; EndGame then picks the way to ResultGame,
 * with FinishTimeDirect in between after a win. A process moves on either by SetNextKind and
 * RequestChange, which the machine carries out in its next Update, or by a machine call that
 * switches at once. Board, info, render and outside are shared through m_parts.
 */
#include "ZKTriPeaksProcesses.h"

#include "ZKRequestSender.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksIngameInfoData.h"
#include "ZKTriPeaksProcessMachine.h"
#include "ZKTriPeaksRenderSystem.h"

using Op = ZKITriPeaksOutside::TutorialOperation;
using Trigger = ZKITriPeaksOutside::TutorialTrigger;

// Takes two steps: the first pops a slot card, the second tells the tutorial and hands over.
void ZKTriPeaksProcess_StartGame::OnStep()
{
    if (m_sub == SubState::Start)
    {
        PopSlotCard();
        m_sub = SubState::End;
        return;
    }
    m_parts.outside->NotifyTutorialTrigger(Trigger::IngameTriPeaksStart, m_parts.info->GetStageUID());
    // The request for None is overtaken: GoToInputIdle switches within this step, before an Update
    // could act on it. The refresh after it therefore runs with InputIdle already current.
    SetNextKind(ZKTriPeaksProcessKind::None);
    RequestChange();
    m_parts.machine->GoToInputIdle();
    m_parts.render->RefreshConsumeItems();
}

// The board decides whether the card may be played. A refusal shows the mismatch and ends there,
// without a tutorial notice or a stuck check.
void ZKTriPeaksProcess_InputIdle::SelectBoardCard(int32_t index)
{
    ZKTriPeaksComboBoard& board = *m_parts.board;
    if (!board.PlayBoardCard(board.GetBoardCard(index)))
    {
        m_parts.render->PlayMissMatch(index);
        return;
    }
    m_parts.render->RefreshConsumeItems();
    CheckStuckTutorial();
    NotifyTutorialOperation(Op::UseTripeaksBoardCard);
    // Tested last, after the notices for this move have gone out. EndGame switches at once and
    // passes the win on as its param.
    if (board.IsCleared())
    {
        SetNextKind(ZKTriPeaksProcessKind::None);
        RequestChange();
        m_parts.machine->EndGame(true);
    }
}

void ZKTriPeaksProcess_InputIdle::PopSlotCard()
{
    // The pop comes first so that the stuck check below judges the board after the move.
    ZKTriPeaksProcess::PopSlotCard();
    NotifyTutorialOperation(Op::UseTripeaksSlotCard);
    CheckStuckTutorial();
}

// Whether the item fits the board is asked before its count, so the shop doesn't open for an item
// that couldn't be used right now.
void ZKTriPeaksProcess_InputIdle::UseConsumeItem(uint32_t itemUID)
{
    ZKTriPeaksConsumeItem* item = m_parts.info->FindConsumeItem(itemUID);
    if (item == nullptr || !CanUseConsumeItem(item->GetKind()))
        return;
    if (item->GetTotalCount() < 1)
        m_parts.machine->OpenConsumeItemShop(itemUID);
    else
    {
        m_parts.machine->SpendConsumeItem(itemUID);
        CheckStuckTutorial();
    }
}

// Answers for the board as it stands, and on a refusal also gives the player feedback, so calling
// it is not a silent query.
bool ZKTriPeaksProcess_InputIdle::CanUseConsumeItem(ZKTriPeaksConsumeKind kind)
{
    ZKTriPeaksComboBoard& board = *m_parts.board;
    // Shows the toast and returns false, so a case can refuse in one expression.
    const auto refuse = [this]
    {
        m_parts.outside->ShowToastText(ZKITriPeaksOutside::CannotUseItemTextId);
        return false;
    };
    switch (kind)
    {
    case ZKTriPeaksConsumeKind::C:
        if (!board.IsMainCardWild())
            return true;
        m_parts.render->ShakeMainCard();
        return refuse();
    case ZKTriPeaksConsumeKind::B:
        return board.CanUseAddSlotCardItem() ? true : refuse();
    case ZKTriPeaksConsumeKind::A:
        // Refused without a toast while the renderer is busy: the item may be usable a moment
        // later. This is tested before CanUndo for that reason.
        if (m_parts.render->IsBusy())
            return false;
        if (board.CanUndo())
            return true;
        if (board.IsMainCardWild())
            m_parts.render->ShakeMainCard();
        return refuse();
    }
    // Reached for a value outside the three cases; it is refused silently.
    return false;
}

bool ZKTriPeaksProcess_InputIdle::ApplyConsumeItem(uint32_t itemUID)
{
    // Looked up and counted again, because this may run from a server answer long after the tap.
    ZKTriPeaksConsumeItem* item = m_parts.info->FindConsumeItem(itemUID);
    if (item == nullptr || item->GetTotalCount() < 1)
        return false;
    // Free uses go first. With 1 free and 3 owned, the first use takes the free one and the next
    // one an owned one.
    if (item->GetFreeCount() < 1)
        item->UseOwned();
    else
        item->UseFree();
    m_parts.render->SetConsumeItemCount(item->GetKind(), item->GetTotalCount(), item->GetFreeCount());
    ZKTriPeaksComboBoard& board = *m_parts.board;
    switch (item->GetKind())
    {
    case ZKTriPeaksConsumeKind::C:
        m_parts.render->ShakePlayableCards();
        board.UseWildCardItem();
        break;
    case ZKTriPeaksConsumeKind::B:
        board.UseAddSlotCardItem();
        break;
    case ZKTriPeaksConsumeKind::A:
        if (!board.Undo(0.0f))
            return false;
        break;
    }
    m_parts.render->RefreshConsumeItems();
    return true;
}

// Finds the item by the inventory item it draws on, unlike ApplyConsumeItem, which takes the
// item's own UID. Only the owned count is replaced; free uses stay.
bool ZKTriPeaksProcess_InputIdle::SetConsumeItemCount(uint32_t inventoryItemUID, int32_t count)
{
    ZKTriPeaksConsumeItem* item = m_parts.info->FindConsumeItemByRef(inventoryItemUID);
    if (item == nullptr)
        return false;
    item->SetOwnedCount(count);
    m_parts.render->SetConsumeItemCount(item->GetKind(), item->GetTotalCount(), item->GetFreeCount());
    return true;
}

// Fires on level 2, when no move is left, and once as long as the flag in the info stays set.
void ZKTriPeaksProcess_InputIdle::CheckStuckTutorial()
{
    ZKTriPeaksIngameInfoData& info = *m_parts.info;
    if (info.GetLevel() != 2 || info.GetCannotMoveTutorial() || !m_parts.board->IsNoMoveLeft())
        return;
    // Set before the notice, so a call that comes back here while the tutorial reacts does not
    // send it twice.
    info.SetCannotMoveTutorial(true);
    m_parts.outside->NotifyTutorialTrigger(Trigger::IngameTriPeaksCannotBehaviour, info.GetStageUID());
}

// Runs on each InputIdle step and holds a waiting tutorial step back until the play is no longer
// busy.
void ZKTriPeaksProcess_InputIdle::StepTutorial()
{
    if (!m_parts.info->IsBusy() && m_parts.outside->IsTutorialStepWaiting())
        BeginTutorialStep();
}

bool ZKTriPeaksProcess_EndGame::OnEnter(const ZKTriPeaksProcessParam* param)
{
    // A null param or one of another type gives null here and counts as a loss, so a win has to be
    // passed explicitly.
    const auto* end = dynamic_cast<const ZKTriPeaksEndGameParam*>(param);
    m_parts.info->SetWin(end != nullptr && end->win);
    return true;
}

void ZKTriPeaksProcess_EndGame::OnStep()
{
    // Leaves the request unmade while the play is busy, so the process is stepped again until the
    // last movements are done.
    if (m_parts.info->IsBusy())
        return;
    const bool win = m_parts.info->IsWin();
    // Queued once: the request below makes the machine change process before it would step this
    // one again.
    if (win)
        m_parts.render->QueueGameWin();
    SetNextKind(win ? ZKTriPeaksProcessKind::FinishTimeDirect : ZKTriPeaksProcessKind::ResultGame);
    RequestChange();
}

void ZKTriPeaksProcess_ResultGame::OnStep()
{
    if (m_parts.info->IsBusy() || m_sub != SubState::ProcessSingle)
        return;
    // Cleared before sending. The process stays current while the answer is on its way and is
    // still stepped, and without this each step would send another request.
    m_sub = SubState::None;
    const ZKTriPeaksIngameInfoData& info = *m_parts.info;
    if (info.IsTestPlay())
    {
        ShowResult();
        return;
    }
    // The result shows whatever the answer says.
    ZKRequestSender::ClearTriPeaksStageLevel(m_parts.board->GetGold(), info.GetLevel(), info.GetStageUID(),
                                             m_parts.board->GetDeckRemainCount(),
                                             [this, alive = m_parts.machine->GetAliveToken()](const ZKRequestRecordPtr&)
                                             {
                                                 // The token also covers this process, since the
                                                 // machine owns it and frees it in Release, where the
                                                 // token expires.
                                                 if (!alive.expired())
                                                     ShowResult();
                                             });
}

void ZKTriPeaksProcess_ResultGame::ShowResult()
{
    // At the end of the frame, and only while this play's machine still runs.
    ZKTriPeaksProcessMachine* machine = m_parts.machine;
    // Copied to locals so that the callbacks below capture the machine and outside rather than
    // this process.
    ZKITriPeaksOutside* outside = m_parts.outside;
    // Runs on the render manager's routine host, so a Flush without keepRoutines before it fires
    // drops the popup.
    m_parts.render->GetManager().GetRoutineHost().CallAfter(
        0.0f, [machine, outside, alive = machine->GetAliveToken()]
        {
            if (alive.expired())
                return;
            outside->OpenClearPopup(
                [machine, alive]
                {
                    // Tested a second time because the popup stays open for a while, and the
                    // machine may be released before it closes.
                    if (!alive.expired())
                        machine->SendEndStageCleared();
                });
        });
}

std::unique_ptr<ZKTriPeaksProcess> ZKTriPeaksProcessFactory::Create(ZKTriPeaksProcessKind kind) const
{
    std::unique_ptr<ZKTriPeaksProcess> p;
    switch (kind)
    {
    case ZKTriPeaksProcessKind::StartGame:
        p = std::make_unique<ZKTriPeaksProcess_StartGame>();
        break;
    case ZKTriPeaksProcessKind::InputIdle:
        p = std::make_unique<ZKTriPeaksProcess_InputIdle>();
        break;
    case ZKTriPeaksProcessKind::EndGame:
        p = std::make_unique<ZKTriPeaksProcess_EndGame>();
        break;
    case ZKTriPeaksProcessKind::FinishTimeDirect:
        p = std::make_unique<ZKTriPeaksProcess_FinishTimeDirect>();
        break;
    case ZKTriPeaksProcessKind::ResultGame:
        p = std::make_unique<ZKTriPeaksProcess_ResultGame>();
        break;
    default:
        return nullptr;
    }
    // Setup comes before the process is handed out, because OnEnter already reads the parts, as
    // FinishTimeDirect does for its delay.
    p->Setup(kind, m_parts);
    return p;
}
