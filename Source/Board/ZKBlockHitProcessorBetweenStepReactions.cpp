// The reactions the between-step updates set off: a mushroom group breaking
// cell by cell and a filled dryer firing its line.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKIRenderSink.h"

#include <cstdlib>

namespace
{
using T = ZKBlockType;

constexpr ZKGridPoint kMushroomSpread[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
} // namespace

// Looks one step from cell and breaks only a mushroom with no HP left; SpreadMushroom calls back
// in here, so the two walk a touching group depth first.
void ZKBlockHitProcessor::DestroyMushroom(ZKGridPoint cell, ZKGridPoint direction, float delay)
{
    ZKBoardModel& board = *m_refs.Board;
    const ZKGridPoint at = cell + direction;
    ZKBlock* m = board.IsPlayable(at) ? board.GetBlock(at) : nullptr;
    if (!m || m->Type != T::G_Mushroom || m->Hp >= 1)
        return;
    // Snapshot, layers and mission count all read the block, so they come before the reset.
    QueueSnapshot<ZKRenderData_GimmickDestroyMushRoom>(*m, delay);
    HitCellLayers(m, delay, false);
    CountBlockMission(m, delay);
    // The reset must precede the spread, which looks back at this cell and would recurse without
    // end on a mushroom still standing here.
    board.ResetBlock(m);
    // The delay grows along the walked path, not by distance: from (0,0), a group at (1,0), (1,1),
    // (0,1) breaks after 0, 1 and 2 intervals, although (0,1) touches the start.
    SpreadMushroom(at, delay + m_refs.Settings.GimmickMushroomDestroyDelayTime);
}

void ZKBlockHitProcessor::SpreadMushroom(ZKGridPoint cell, float delay)
{
    for (const ZKGridPoint& d : kMushroomSpread)
        DestroyMushroom(cell, d, delay);
}

void ZKBlockHitProcessor::FireDryer(ZKBlockRecord* record)
{
    if (!record)
        return;
    ZKBoardModel& board = *m_refs.Board;
    auto* shown = m_refs.Render->Queue<ZKRenderData_GimmickProcessDryerBlock>(0.0f);
    bool jam = IsOnJam(record->Position) || record->CarriesJam;
    const float perCell = m_refs.Settings.DryerDestroyIntervalPerBlock;
    // Top, Bottom, Right, Left.
    static constexpr ZKGridPoint kDirections[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    const int direction = record->ValueCInitial;
    if (direction >= 0 && direction < 4)
    {
        const ZKGridPoint step = kDirections[direction];
        RecordList& specials = TakeRecordList();
        ZKGridPoint previous = record->Position;
        for (ZKGridPoint here = record->Position + step;
             here.x >= board.GetLeft() && here.x < board.GetRight() && here.y >= board.GetTop() &&
             here.y < board.GetBottom();
             here = here + step)
        {
            // Gaps and types that take no hit are passed over, not stopped at; previous stays on
            // the last accepted cell.
            ZKBlock* block = board.IsPlayable(here) ? board.GetBlock(here) : nullptr;
            if (!block || !ZKBlock::AcceptsType(block->Type))
                continue;
            const int distance =
                std::abs(here.x - record->Position.x) + std::abs(here.y - record->Position.y);
            // At distance 3, with 0.1 per cell and a record delay of 0.5, the hit lands at 0.8.
            const float t = static_cast<float>(distance) * perCell + record->Delay;
            // The cell that switches jam on is not jammed itself; accepted cells after it are.
            if (jam)
                MakeJam(here, t);
            else
                jam = board.IsSwappableOnJam(here.x, here.y);
            HitWallBetween(previous, here, t);
            previous = here;
            if (!block->IsMatched && !block->IsRemoving && block->Type != T::CandyBombExt)
                HitBlockLayers(true, block, t, specials, true, 0);
        }
        // Specials met on the way are set off only once the whole line has been hit.
        ActivateSpecials(specials);
    }
    Give(shown ? &shown->Record : nullptr, record);
}
