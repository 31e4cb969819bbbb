// The slow gimmicks that act once per turn, after the move was processed:
// blackouts, colour plates, cell paths, butterflies, cuckoos and phones.
// Each answers true when the board changed, and the flow then processes it.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKIBlockColorSource.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"

#include <algorithm>

// Changes the board for gimmicks at the end of a turn and queues render data to show it. The flips
// write a new state in place, while cell paths and balloons work with move steps: old steps are
// reset, blocks are shifted, and those that moved are then queued together. Balloons leave through
// ReleaseBalloon when no usable block is above them and otherwise climb by RiseBalloon. Rows count
// downwards, so above means a smaller y.
void ZKBlockHitProcessor::FlipBlackouts()
{
    ZKBoardModel& board = *m_refs.Board;
    for (int i = 0; i < board.GetBlackoutCount(); ++i)
    {
        ZKBlackoutArea* area = board.GetBlackout(i);
        area->Toggle();
        if (auto* r = m_refs.Render->Queue<ZKRenderData_FlipBlackOut>(0.0f))
        {
            r->Uid = static_cast<uint32_t>(area->Id);
            // Read after Toggle, so the renderer gets the new state and not the one before it.
            r->Flag = area->IsOn;
        }
    }
}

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
    // Steps left from earlier moves must go first, or QueueMovedBlocks could show them again along
    // with this shift.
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
                             // With HP 1 and Progress 7, a turn numbered 7 leaves the cuckoo
                             // alone, and a turn numbered 6 puts its HP back to 2.
                             b->SetRawHp(2);
                             QueueSnapshot<ZKRenderData_GimmickFlipCuckoo>(*b, 0.0f);
                         });
}

void ZKBlockHitProcessor::FlipPhones()
{
    // Picked once before the loop, so the phones are all held against the same choice. With null
    // no phone matches, and those at another value go back to 0.
    const ZKBlock* ringing = m_refs.Board->NextPhoneToRing();
    ForEachWindowGimmick(ZKBlockType::G_Phone,
                         [&](ZKBlock* b)
                         {
                             const int target = b == ringing ? 1 : 0;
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
    // The flag is used up here, so it holds the phones back for one turn end and the next call
    // flips them again unless it is set anew.
    if (board.PhoneRingMoved)
        board.PhoneRingMoved = false;
    else
        FlipPhones();
}

// Finds the block a balloon in this cell would meet. A portal exit leads to its linked cell, and a
// pipe cell that holds a block is passed through: from (3, 5) with a pipe at (3, 4) the search
// goes on to (3, 3). Null means no block was found on the way or the step limit ran out.
ZKBlock* ZKBlockHitProcessor::FindBlockAbove(ZKGridPoint cell) const
{
    const ZKBoardModel& board = *m_refs.Board;
    // A ring of portals and pipes ends after one visit of every cell.
    const int limit = board.GetWidth() * board.GetHeight();
    for (int i = 0; i < limit; ++i)
    {
        const ZKBoardCell* here = board.GetCell(cell);
        if (!here)
            return nullptr;
        const ZKGridPoint above = here->CurrentPortalRole == ZKPortalRole::Dest
                                      ? here->PortalLink
                                      : ZKGridPoint{cell.x, cell.y - 1};
        ZKBlock* block = board.GetBlock(above);
        const ZKBoardCell* aboveCell = board.GetCell(above);
        if (!block || !aboveCell || !aboveCell->IsPipe())
            return block;
        cell = above;
    }
    return nullptr;
}

// Takes a balloon off the board when the place above it has no block or an unusable one. Answers
// false and changes nothing while a usable block is there.
bool ZKBlockHitProcessor::ReleaseBalloon(ZKBlock* balloon)
{
    if (!balloon)
        return false;
    if (const ZKBlock* above = FindBlockAbove(balloon->Position);
        above && above->Color != ZKBlockColor::Unusable)
        return false;
    // Its layers go first, each hit it still has.
    bool landed = false;
    // The count is copied first because the hits may lower ThirdHp. HitCover stands left of the
    // or, so it still runs after landed has become true.
    for (int n = balloon->ThirdHp; n > 0 && balloon->HasCover(); --n)
        landed = HitCover(balloon, 0.0f, true) || landed;
    if (landed)
    {
        balloon->IsMatched = false;
        DestroyOne(balloon, 0.0f);
    }
    landed = false;
    for (int m = balloon->SubHp; m > 0 && balloon->HasOverlay(); --m)
        landed = HitOverlay(balloon, 0.0f) || landed;
    if (landed)
    {
        balloon->IsMatched = false;
        DestroyOne(balloon, 0.0f);
    }
    auto* r = m_refs.Render->Queue<ZKRenderData_BlockDestroyList>(0.0f);
    // The order matters: HP goes to 0 before the snapshot so that the record shows it, and the
    // snapshot is taken before ResetBlock touches the block.
    balloon->SetRawHp(0);
    ZKBlockRecord* snap = ZKBlockRecord::Create(*balloon, 0.0f);
    snap->IsRemoved = true; // it flies away upwards
    // The render record takes over the snapshot; without a render record it must go back to its
    // pool here.
    if (r)
        r->Records.push_back(snap);
    else
        ZKBlockRecord::Release(snap);
    m_refs.Board->ResetBlock(balloon);
    return true;
}

int ZKBlockHitProcessor::GetBalloonNeed() const
{
    const ZKBoardModel& board = *m_refs.Board;
    if (board.GetSettings().BalloonLimit <= 0 || board.GetSpawnCellCount() == 0)
        return 0;
    return std::max(0, m_refs.Info->GetMissionTargetRemain(ZKBlockColor::Gimmick, ZKBlockType::G_Balloon,
                                                           ZKBlockOverlay::None, ZKBlockCover::None,
                                                           ZKCellFloor::None, false));
}

bool ZKBlockHitProcessor::ReleaseTopBalloons()
{
    ZKBoardModel& board = *m_refs.Board;
    if (GetBalloonNeed() <= 0)
        return false;
    bool any = false;
    // Going from the bottom up, a balloon right under another one is tested while the upper one is
    // still there, so it stays and only the upper one can leave.
    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        for (int y = board.GetPlayBottom() - 1; y >= board.GetTop(); --y)
            if (ZKBlock* b = board.GetBlock(x, y);
                b && b->Type == ZKBlockType::G_Balloon && !b->IsImmovable() && board.IsPlayable(x, y))
                any = ReleaseBalloon(b) || any;
    return any;
}

// Turns up to count blocks on spawn cells into balloons, in place, and returns how many it made.
// That can be fewer than count when the cells do not qualify.
int ZKBlockHitProcessor::SpawnBalloons(int count)
{
    ZKBoardModel& board = *m_refs.Board;
    board.ShuffleSpawnCells(*m_refs.Random);
    int made = 0;
    for (int i = 0; i < board.GetSpawnCellCount() && made < count; ++i)
    {
        const ZKBoardCell* cell = board.GetSpawnCell(i);
        ZKBlock* b = cell ? board.GetBlock(cell->Position) : nullptr;
        if (!b || !b->IsMovable() || !b->IsMatchable() || b->Type == ZKBlockType::G_Balloon)
            continue;
        bool balloonAbove = false;
        for (int y = cell->Position.y - 1; y >= board.GetTop() && !balloonAbove; --y)
            if (const ZKBlock* up = board.GetBlock(cell->Position.x, y))
                balloonAbove = up->Type == ZKBlockType::G_Balloon;
        if (balloonAbove)
            continue;
        ZKBlockColor color = ZKIngameUtil::SpawnColorToBlockColor(cell->SpawnColor);
        if (!ZKBlock::IsMatchColor(color))
        {
            if (!m_refs.Colors)
                continue;
            color = m_refs.Colors->GetRandomColor();
        }
        b->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Balloon, ZKBlockOverlay::None, ZKBlockCover::None, 1,
                 0, 0, ZKToInt(color), 0, 0);
        const ZKGridPoint p = cell->Position;
        // The step starts one row below, so the balloon is shown rising into its cell. It also
        // makes the step count nonzero, which keeps the sweep in RiseAndSpawnBalloons from moving
        // it again.
        b->AddMoveStep(0, {p.x, p.y + 1}, p, ZKBoardDirection::Bottom, ZKBoardDirection::Bottom, false, -1, 0,
                       false, false, ZKPipeRole::None);
        ++made;
    }
    return made;
}

bool ZKBlockHitProcessor::RiseBalloon(ZKBlock* balloon)
{
    ZKBoardModel& board = *m_refs.Board;
    const ZKGridPoint from = balloon->Position;
    ZKBlock* above = FindBlockAbove(from);
    if (!above)
    {
        // The release takes a balloon with nothing above; reaching here is a
        // fault of the stage layout.
        SetStageEditorError("풍선 여기 오면 안됨 ");
        return true;
    }
    if (above->Color == ZKBlockColor::Unusable || !above->IsMovable() ||
        above->Type == ZKBlockType::G_Balloon || above->GetMoveStepCount() > 0 ||
        board.HasWallBetween(from, above->Position))
        return false;
    // Both places are held as copies, since the steps below still need the old ones after SetBlock
    // has swapped the blocks.
    const ZKGridPoint to = above->Position;
    const ZKBoardCell* cell = board.GetCell(from);
    const bool portal = cell && cell->CurrentPortalRole == ZKPortalRole::Src;
    board.SetBlock(to.x, to.y, balloon);
    board.SetBlock(from.x, from.y, above);
    above->AddMoveStep(0, to, from, ZKBoardDirection::Top, ZKBoardDirection::Top, false, -1, 0, portal, false,
                       ZKPipeRole::None);
    balloon->AddMoveStep(0, from, to, ZKBoardDirection::Bottom, ZKBoardDirection::Bottom, false, -1, 0,
                         portal, false, ZKPipeRole::None);
    return true;
}

bool ZKBlockHitProcessor::RiseAndSpawnBalloons()
{
    ZKBoardModel& board = *m_refs.Board;
    const int need = GetBalloonNeed();
    if (need <= 0)
        return false;
    board.ResetMoveStates();
    const int onBoard = board.CountTypeInWindow(ZKBlockType::G_Balloon);
    // With a limit of 3, a need of 5 and 1 balloon on the board, 2 are asked for; with a need of
    // 1, none are.
    const int wanted = std::min(board.GetSettings().BalloonLimit, need);
    bool any = onBoard < wanted && SpawnBalloons(wanted - onBoard) > 0;
    // Bottom up, a balloon that rises lands in a row the sweep has yet to reach. Its new move step
    // makes the sweep skip it there, so it climbs once per call.
    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        for (int y = board.GetPlayBottom() - 1; y >= board.GetTop(); --y)
        {
            ZKBlock* b = board.GetBlock(x, y);
            if (!b || b->Type != ZKBlockType::G_Balloon || b->IsImmovable() || b->GetMoveStepCount() > 0 ||
                !board.IsPlayable(x, y))
                continue;
            any = ReleaseBalloon(b) || RiseBalloon(b) || any;
        }
    if (any)
        QueueMovedBlocks<ZKRenderData_MoveBalloonDirect>();
    return any;
}
