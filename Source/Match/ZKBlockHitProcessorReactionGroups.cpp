// Reactions that run after the hits of a step: link-brick groups and
// mushroom groups breaking ring by ring, rulers shrinking, flowerpots growing
// grass, completed big candies bursting, dryers collecting and firing, and
// the phone ring moving on.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"

#include <cmath>

namespace
{
using T = ZKBlockType;

// Left, right, up, down: the order groups spread in.
constexpr ZKGridPoint Spread[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// FireDryerLine compares these numbers with the direction a dryer's record carries as a plain int,
// so reordering them would turn existing dryers. Top runs towards smaller y and left towards
// smaller x.
enum DryerDirection
{
    DryerTop = 0,
    DryerBottom = 1,
    DryerRight = 2,
    DryerLeft = 3,
};
} // namespace

// Link bricks

void ZKBlockHitProcessor::HitLinkedBricks(int group, ZKGridPoint cell, float delay)
{
    for (const ZKGridPoint d : Spread)
        BreakLinkBrick(group, cell, d, delay);
}

// Breaks one neighbour if it is an unmatched, damageable link brick of the same group with HP
// left. The group number is the brick's CarriedValue, so touching bricks of another group stop the
// spread.
void ZKBlockHitProcessor::BreakLinkBrick(int group, ZKGridPoint cell, ZKGridPoint direction, float delay)
{
    ZKBoardModel& board = *m_refs.Board;
    const ZKGridPoint at{cell.x + direction.x, cell.y + direction.y};
    ZKBlock* brick = board.IsPlayable(at) ? board.GetBlock(at) : nullptr;
    if (!brick || brick->Type != T::G_LinkBrick || brick->CarriedValue != group || brick->IsMatched ||
        !brick->IsDamageable() || brick->Hp <= 0)
        return;
    // Zero HP makes the test above refuse this brick when another neighbour reaches it, which is
    // what ends the spread. The snapshot is taken before the brick is destroyed, since the next
    // ring starts from its position and group.
    brick->SetRawHp(0);
    ZKBlockRecord* snap = ZKBlockRecord::Create(*brick, delay);
    ZKBlock* one[] = {brick};
    DestroyBlockList(one, delay, false, false);
    m_linkBrickHits.push_back(snap);
}

void ZKBlockHitProcessor::SpreadLinkBricks()
{
    const float interval = m_refs.Settings.GimmickLinkBrickDestroyIntervalTime;
    // Each pass breaks the next ring, which fills the list again.
    while (!m_linkBrickHits.empty())
    {
        RecordList& ring = TakeRecordList();
        // Swapping leaves the member list empty, so BreakLinkBrick can add the next ring while
        // this one is being read. Looping over the member itself would break as it grows.
        ring.swap(m_linkBrickHits);
        // Each ring adds one interval to the delay of the brick that set it off. With an interval
        // of 0.1, a brick broken at 0.5 breaks its neighbours at 0.6 and theirs at 0.7.
        for (const ZKBlockRecord* r : ring)
            HitLinkedBricks(r->CarriedValue, r->Position, r->Delay + interval);
        ReleaseAll(ring);
    }
}

// Mushrooms

void ZKBlockHitProcessor::DestroyMushroom(ZKGridPoint cell, ZKGridPoint direction, float delay)
{
    ZKBoardModel& board = *m_refs.Board;
    const ZKGridPoint at{cell.x + direction.x, cell.y + direction.y};
    ZKBlock* mushroom = board.IsPlayable(at) ? board.GetBlock(at) : nullptr;
    // Only mushrooms with no HP left burst; one with HP stops the chain on its side.
    if (!mushroom || mushroom->Type != T::G_Mushroom || mushroom->Hp >= 1)
        return;
    QueueSnapshot<ZKRenderData_GimmickDestroyMushRoom>(*mushroom, delay);
    HitCellLayers(mushroom, delay, false);
    CountBlockMission(mushroom, delay);
    // The snapshot, layers and mission count above need the mushroom, so it is reset after them.
    // It is reset before the spread so that neighbours calling back find no mushroom here;
    // otherwise two of them would call each other without end.
    board.ResetBlock(mushroom);
    SpreadMushroom(at, delay + m_refs.Settings.GimmickMushroomDestroyDelayTime);
}

// Recurses with DestroyMushroom depth first, so a delay counts the steps along the first path that
// reaches a mushroom. With a step of 0.1 and a start at 0, a row bursts at 0, 0.1 and 0.2.
void ZKBlockHitProcessor::SpreadMushroom(ZKGridPoint cell, float delay)
{
    for (const ZKGridPoint d : Spread)
        DestroyMushroom(cell, d, delay);
}

// Rulers

void ZKBlockHitProcessor::ShrinkRulers()
{
    if (m_rulerHits.empty())
        return;
    ZKBoardModel& board = *m_refs.Board;
    RecordList& hits = TakeRecordList();
    hits.swap(m_rulerHits);
    for (const ZKBlockRecord* r : hits)
    {
        const float d = r->Delay;
        // Hits name the ruler by uid and it is looked up afresh each time, so a later hit on a
        // ruler that an earlier one finished is skipped.
        ZKBlock* head = board.FindBlockById(r->Uid);
        if (!head || head->Type != T::G_Ruler)
            continue;
        // The head and all linked parts lose one HP together, which keeps them level whichever
        // part was struck.
        head->AddHp(-1);
        for (uint32_t uid : head->LinkedUids)
            if (ZKBlock* part = board.FindBlockById(uid))
                part->AddHp(-1);
        // A head without parts is the last piece, and only here does the ruler count for the
        // mission. A ruler with two linked parts takes three hits: the first two give up one part
        // each and the third finds the list empty.
        if (head->LinkedUids.empty())
        {
            CountBlockMission(head, d);
            ZKBlock* one[] = {head};
            DestroyBlockList(one, d, false, false);
            continue;
        }
        // The ruler gives up its far end; the rest stays while HP is left.
        if (ZKBlock* last = board.FindBlockById(head->PopLinkedId()))
        {
            // The end piece goes whatever HP it has left. Clearing the owner detaches it from the
            // head before it is destroyed.
            last->SetRawHp(0);
            last->OwnerUid = 0;
            ZKBlock* one[] = {last};
            DestroyBlockList(one, d, false, false);
        }
        for (uint32_t uid : head->LinkedUids)
            DestroySingle(board.FindBlockById(uid), d, true);
        QueueSnapshot<ZKRenderData_GimmickMovingRuler>(*head, d);
    }
    ReleaseAll(hits);
}

// Flowerpots

void ZKBlockHitProcessor::GrowGrass()
{
    if (m_flowerpotHits.empty())
        return;
    ZKBoardModel& board = *m_refs.Board;
    RecordList& pots = TakeRecordList();
    pots.swap(m_flowerpotHits);
    for (const ZKBlockRecord* pot : pots)
    {
        RecordList& grown = TakeRecordList();
        const ZKGridPoint c = pot->Position;
        // Covers the 3 x 3 cells around the pot, its own included: a pot at (4, 4) reaches 3 to 5
        // both ways. Cells that already have a floor are passed over, so where two pots overlap
        // the first one grows the grass.
        for (int x = c.x - 1; x <= c.x + 1; ++x)
            for (int y = c.y - 1; y <= c.y + 1; ++y)
            {
                const ZKBlock* b = board.IsPlayable(x, y) ? board.GetBlock(x, y) : nullptr;
                ZKBoardCell* cell = board.GetCell(x, y);
                if (!b || !cell || b->IsCollectGimmick() || cell->Usable != ZKCellUsable::Usable ||
                    cell->PathFill == ZKMovingWalkType::NotFill || !cell->HasNoFloor())
                    continue;
                cell->SetRemainCount(1);
                cell->Floor = ZKCellFloor::Grass;
                grown.push_back(ZKBlockRecord::Create(*b, pot->Delay));
                RaiseFloorMission(cell, pot->Delay);
            }
        auto* r = m_refs.Render->Queue<ZKRenderData_GimmickMakeCellGrass>(pot->Delay);
        if (r)
            r->Cell = c;
        Give(r ? &r->Records : nullptr, grown);
    }
    ReleaseAll(pots);
}

// Big candies

bool ZKBlockHitProcessor::ProcessBigCandyQueue()
{
    // Bursts at most one candy per call and returns true, leaving the rest queued. The caller has
    // to call again until it gets false.
    while (!m_bigCandyQueue.empty())
    {
        ZKBlock* head = m_bigCandyQueue.front();
        m_bigCandyQueue.erase(m_bigCandyQueue.begin());
        // A candy taken off the board meanwhile has nothing left to burst.
        if (head->Type != T::G_BigCandy2x2 || head->OwnerUid != 0)
            continue;
        // The burst works from this snapshot, because the candy leaves the board before its area
        // is hit.
        ZKBlockRecord* snap = ZKBlockRecord::Create(*head, 0.0f);
        CountBlockMission(head, 0.0f);
        RemoveFromBoard(head);
        BurstBigCandy(snap);
        RunStepUpdates();
        ResetStepMarks();
        return true;
    }
    return false;
}

// Passes the whole board as the burst's bounds. Position is the candy's first cell, so one at (3,
// 5) bursts from (3.5, 5.5). The specials it hits are gathered and set off after the burst, and
// the record is handed over last because BurstArea reads it.
void ZKBlockHitProcessor::BurstBigCandy(ZKBlockRecord* record)
{
    const ZKBoardModel& board = *m_refs.Board;
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickProcessBigCandy>(0.0f);
    RecordList& specials = TakeRecordList();
    // The middle of the 2 x 2 candy.
    BurstArea(static_cast<float>(record->Position.x) + 0.5f, static_cast<float>(record->Position.y) + 0.5f,
              record, board.GetLeft(), board.GetRight(), board.GetTop(), board.GetBottom(),
              m_refs.Settings.BigCandy2x2DirectIntervalByDistance, 0.0f, specials);
    ActivateSpecials(specials);
    Give(r ? &r->Record : nullptr, record);
}

// Dryers

void ZKBlockHitProcessor::CollectToDryer(ZKBlock* block, float delay)
{
    const ZKBoardModel& board = *m_refs.Board;
    if (!block || !board.HasDryers() || !block->IsMatchable())
        return;
    ZKBlock* dryer = board.FindCollectorForColor(block->Color);
    // CarriedValue is the dryer's capacity. At 4 of 5 it takes one more block, and at 5 of 5 it
    // takes none until its progress drops.
    if (!dryer || dryer->HasOverlayOrCover() || dryer->Progress >= dryer->CarriedValue)
        return;
    dryer->SetProgress(dryer->Progress + 1);
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickMoveNormalBlockToDryer>(delay))
    {
        r->Cell = block->Position;
        r->SecondCell = dryer->Position;
        r->Uid = dryer->Uid;
    }
}

void ZKBlockHitProcessor::FireDryer(ZKBlockRecord* record)
{
    if (!record)
        return;
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickProcessDryerBlock>(0.0f);
    // The shot spreads jam from the start if the dryer stands on jam or its record already carries
    // it.
    const bool jam = IsOnJam(record->Position) || record->CarriesJam;
    FireDryerLine(record->Uid, record->Position, record->Delay, m_refs.Settings.DryerDestroyIntervalPerBlock,
                  record->ValueCInitial, jam);
    Give(r ? &r->Record : nullptr, record);
}

void ZKBlockHitProcessor::FireDryerLine(uint32_t, ZKGridPoint cell, float delay, float perCell, int direction,
                                        bool jam)
{
    const ZKBoardModel& board = *m_refs.Board;
    RecordList& specials = TakeRecordList();
    // Shared by reference across the whole line, together with jam, so each cell sees what the one
    // before it left. The loops must therefore run outwards from the dryer.
    ZKGridPoint previous = cell;
    const bool horizontal = direction == DryerRight || direction == DryerLeft;
    auto hit = [&](int x, int y)
    { HitDryerLineCell(cell, previous, x, y, horizontal, specials, delay, perCell, jam); };
    switch (direction)
    {
    // The bounds are half open: top and left are included, bottom and right are not. With top 0
    // and bottom 9, a dryer at y 4 hits 3 down to 0 upwards, or 5 to 8 downwards.
    case DryerTop:
        for (int y = cell.y - 1; y >= board.GetTop(); --y)
            hit(cell.x, y);
        break;
    case DryerBottom:
        for (int y = cell.y + 1; y < board.GetBottom(); ++y)
            hit(cell.x, y);
        break;
    case DryerRight:
        for (int x = cell.x + 1; x < board.GetRight(); ++x)
            hit(x, cell.y);
        break;
    case DryerLeft:
        for (int x = cell.x - 1; x >= board.GetLeft(); --x)
            hit(x, cell.y);
        break;
    default:
        break;
    }
    ActivateSpecials(specials);
}

void ZKBlockHitProcessor::HitDryerLineCell(ZKGridPoint origin, ZKGridPoint& previous, int x, int y,
                                           bool horizontal, RecordList& specials, float startDelay,
                                           float perCell, bool& jam)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKBlock* block = board.IsPlayable(x, y) ? board.GetBlock(x, y) : nullptr;
    // Skipped cells leave previous alone, so the next wall check reaches back to the last cell the
    // shot really hit.
    if (!block || !ZKBlock::AcceptsType(block->Type))
        return;
    const ZKGridPoint here{x, y};
    const int distance = horizontal ? std::abs(origin.x - x) : std::abs(origin.y - y);
    // The delay grows with distance from the dryer: 3 cells away at 0.05 per cell with a start of
    // 0.2 gives 0.35.
    const float delay = static_cast<float>(distance) * perCell + startDelay;
    // The cell where the shot first picks up jam is not jammed again; the spreading starts with
    // the next one.
    if (jam)
        MakeJam(here, delay);
    else
        jam = board.IsSwappableOnJam(x, y);
    HitWallBetween(previous, here, delay);
    previous = here;
    // Tested after jam and walls, so a block already matched or being removed takes no hit but
    // does not stop the shot from affecting its cell.
    if (block->IsMatched || block->IsRemoving || block->Type == T::CandyBombExt)
        return;
    HitBlockLayers(true, block, delay, specials, true, 0);
}

// Phones

void ZKBlockHitProcessor::UpdatePhoneRing()
{
    ZKBoardModel& board = *m_refs.Board;
    const uint32_t uid = board.GetLastRungPhoneUid();
    if (uid == 0)
        return;
    const ZKBlock* rung = board.FindBlockById(uid);
    // A phone that can no longer be found counts as gone, just like one whose block has turned
    // into another type.
    if (rung && rung->Type == T::G_Phone)
        return;
    // The ringing phone went: the next one in ring order rings now.
    FlipPhones();
    board.PhoneRingMoved = true;
}
