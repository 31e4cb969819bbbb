/*
 * Gates each touch on the current actor, then queues it as a command stamped with MyActorId; the
 * touch callback runs after a command is queued, and also when a press, drag or click is turned
 * away. A press must come before a drag, because the drag takes its first block from
 * PressedBlockUID. The points, indirect swaps and TurnResult are turn state that these touch
 * handlers never write, apart from the pressed uid.
 */
#include "ZKPlayerInputController.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKIngameRequestQueue.h"

ZKPlayerInputController::ZKPlayerInputController()
{
    m_indirectSwaps.reserve(16);
}

bool ZKPlayerInputController::Init(ZKIngameRequestQueue* requests, ZKActorManager* actors)
{
    m_requests = requests;
    m_actors = actors;
    TouchCallback = nullptr;
    return true;
}

void ZKPlayerInputController::Release()
{
    m_requests = nullptr;
    m_actors = nullptr;
    TouchCallback = nullptr;
}

// False without an actor manager or a current actor, so after Release the turn-bound touches issue
// nothing.
bool ZKPlayerInputController::IsMyTurn() const
{
    const ZKActor* current = m_actors ? m_actors->GetCurrentActor() : nullptr;
    return current != nullptr && current->GetActorId() == MyActorId;
}

void ZKPlayerInputController::Touched() const
{
    if (TouchCallback)
        TouchCallback();
}

void ZKPlayerInputController::Issue(ZKInputCommandKind kind, uint32_t v1, uint32_t v2)
{
    if (m_requests)
        m_requests->Add(ZKInputCommand::Create(kind, MyActorId, v1, v2));
    Touched();
}

void ZKPlayerInputController::OnPressBlock(uint32_t blockUid)
{
    if (!IsMyTurn())
        return Touched();
    Issue(ZKInputCommandKind::SrcSelectSwapBlock, blockUid);
    PressedBlockUID = blockUid;
}

// Uid 0 means no block, so a drag without a press, or back onto the pressed block, issues no swap.
void ZKPlayerInputController::OnDragToBlock(uint32_t blockUid)
{
    if (PressedBlockUID == 0 || blockUid == 0 || blockUid == PressedBlockUID || !IsMyTurn())
        return Touched();
    Issue(ZKInputCommandKind::SwapBlock, PressedBlockUID, blockUid);
    // The swap plays in the frame of the drag.
    if (m_requests)
        m_requests->Flush();
}

void ZKPlayerInputController::OnClickBlock(uint32_t blockUid)
{
    if (!IsMyTurn())
        return Touched();
    Issue(ZKInputCommandKind::SelectBlock, blockUid);
}

void ZKPlayerInputController::OnClickSkill(uint32_t skillUid)
{
    if (!IsMyTurn())
        return Touched();
    Issue(ZKInputCommandKind::SelectSkill, skillUid);
}

void ZKPlayerInputController::OnClickItem(uint32_t itemUid)
{
    if (!IsMyTurn())
        return Touched();
    Issue(ZKInputCommandKind::SelectItem, itemUid);
}

// Emotions are not bound to the turn; id 0 is ignored without a touch callback.
void ZKPlayerInputController::OnClickEmotion(uint32_t emotionId)
{
    if (emotionId != 0)
        Issue(ZKInputCommandKind::SelectEmotion, emotionId);
}

void ZKPlayerInputController::OnCancelSelectBlockMode()
{
    if (IsMyTurn())
        Issue(ZKInputCommandKind::CancelSelectBlockMode);
}

void ZKPlayerInputController::ClearPoints()
{
    PressedBlockUID = 0;
    SwapFrom = ZKGridPoint::None();
    SwapTo = ZKGridPoint::None();
    SelectedPoint = ZKGridPoint::None();
}

// A swap counts only with both ends set; one selected point is enough by itself.
bool ZKPlayerInputController::HasPendingAction() const
{
    return (!SwapFrom.IsNone() && !SwapTo.IsNone()) || !SelectedPoint.IsNone();
}

// Pairs lie flat: adding (5, 9) and (12, 3) gives a count of 4, and index 2 returns 12.
void ZKPlayerInputController::AddIndirectSwap(uint32_t uid1, uint32_t uid2)
{
    m_indirectSwaps.push_back(uid1);
    m_indirectSwaps.push_back(uid2);
}

uint32_t ZKPlayerInputController::GetIndirectSwapAt(int index) const
{
    return index >= 0 && index < GetIndirectSwapCount() ? m_indirectSwaps[static_cast<size_t>(index)] : 0;
}

void ZKPlayerInputController::ResetTurn()
{
    ClearPoints();
    ClearIndirectSwaps();
    TurnResult = ZKTurnResult::None;
}

// Unlike ResetTurn, this keeps TurnResult, so a committed turn stays committed.
void ZKPlayerInputController::Reset()
{
    ClearPoints();
    ClearIndirectSwaps();
}
