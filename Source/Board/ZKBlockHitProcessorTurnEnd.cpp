// The slow gimmicks that act once per turn, after the move was processed:
// blackouts, colour plates, cell paths, butterflies, cuckoos and phones.
// Each answers true when the board changed, and the flow then processes it.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"

void ZKBlockHitProcessor::FlipBlackouts()
{
    ZKBoardModel& board = *m_refs.Board;
    for (int i = 0; i < board.GetBlackoutCount(); ++i)
    {
        ZKBlackoutArea* area = board.GetBlackout(i);
        // Toggled before the command is filled, so Flag carries the new state.
        area->Toggle();
        if (auto* r = m_refs.Render->Queue<ZKRenderData_FlipBlackOut>(0.0f))
        {
            r->Uid = static_cast<uint32_t>(area->Id);
            r->Flag = area->IsOn;
        }
    }
}

// Recolours the matchable, uncovered blocks lying on colour plates. One such block is enough to
// answer true, even if it already had the plate's colour.
bool ZKBlockHitProcessor::ApplyColorPlates()
{
    ZKBoardModel& board = *m_refs.Board;
    bool any = false;
    for (int i = 0; i < board.GetColorPlateCellCount(); ++i)
    {
        const ZKBoardCell* cell = board.GetColorPlateCell(i);
        ZKBlock* block = cell ? board.GetBlock(cell->Position) : nullptr;
        if (!block || !board.IsPlayable(cell->Position) || !block->IsUncoveredMatchColor())
            continue;
        ZKIngameUtil::SetBlockColor(block, ZKIngameUtil::CellColorToBlockColor(cell->PlateColor));
        // Taken after the recolouring, so the snapshot carries the new colour.
        QueueSnapshot<ZKRenderData_ProcessColorPlate>(*block, 0.0f);
        any = true;
    }
    return any;
}

bool ZKBlockHitProcessor::ShiftCellPathBlocks()
{
    ZKBoardModel& board = *m_refs.Board;
    if (board.GetCellPathCount() == 0)
        return false;
    // Move states are reset before the shift and the moved blocks queued after it; a shift that
    // moves nothing returns with no command sent.
    board.ResetMoveStates();
    if (!board.ShiftCellPaths())
        return false;
    QueueMovedBlocks<ZKRenderData_MovingWalkDirect>();
    return true;
}

void ZKBlockHitProcessor::FlipButterflies()
{
    ForEachWindowGimmick(ZKBlockType::G_Butterfly,
                         [&](ZKBlock* b)
                         {
                             // Progress swaps between 0 and 1, and any other value falls back to
                             // 0.
                             b->Progress = b->Progress == 0 ? 1 : 0;
                             QueueSnapshot<ZKRenderData_GimmickFlipButterFly>(*b, 0.0f);
                         });
}

void ZKBlockHitProcessor::FlipCuckoos()
{
    const int turn = m_refs.Info->Turn;
    ForEachWindowGimmick(ZKBlockType::G_Cuckoo,
                         [&](ZKBlock* b)
                         {
                             // A cuckoo hit under this turn number keeps its HP.
                             if (b->Hp > 1 || b->Progress == turn)
                                 return;
                             b->SetRawHp(2);
                             QueueSnapshot<ZKRenderData_GimmickFlipCuckoo>(*b, 0.0f);
                         });
}

void ZKBlockHitProcessor::FlipPhones()
{
    // Picked once before the loop, which rewrites the Progress of the phones as it goes. When
    // there is no next phone, nothing matches and every phone visited ends at 0.
    const ZKBlock* ringing = m_refs.Board->NextPhoneToRing();
    ForEachWindowGimmick(ZKBlockType::G_Phone,
                         [&](ZKBlock* b)
                         {
                             const int target = b == ringing ? 1 : 0;
                             // Phones already in the right state are skipped, so only those that
                             // start or stop ringing send a command.
                             if (b->Progress == target)
                                 return;
                             b->Progress = target;
                             QueueSnapshot<ZKRenderData_GimmickFlipPhone>(*b, 0.0f);
                         });
}

void ZKBlockHitProcessor::FlipTurnEndGimmicks()
{
    FlipButterflies();
    FlipCuckoos();
    // A ring that already moved on during the turn does not move twice.
    ZKBoardModel& board = *m_refs.Board;
    // The mark is used up here, so it holds the phones back for one turn end only.
    if (board.PhoneRingMoved)
        board.PhoneRingMoved = false;
    else
        FlipPhones();
}
