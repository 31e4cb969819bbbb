// What an emptied gimmick does of its own beyond leaving the board: rainbow
// bombs clear a colour, keys drive cars, lock keys open lock boxes, rabbit
// candy boxes open into candies and a broken mirror takes the colour that
// broke it.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKCarRoadInfo.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"

namespace
{
using T = ZKBlockType;

// A car may take a key when the cell ahead of it can be cleared for it.
bool CanCarAdvance(const ZKBoardModel& board, const ZKCarRoadInfo& road)
{
    // Both callers depend on this null test: a road that passes CanCarAdvance has a vehicle, so
    // ChooseCarForKey can put GetVehicle() in its list without testing it again.
    const ZKBlock* car = road.GetVehicle();
    if (!car || !board.IsPlayable(car->Position))
        return false;
    const ZKGridPoint p = road.GetNextFreePoint();
    const ZKBlock* there = board.GetBlock(p);
    const ZKBoardCell* cell = board.GetCell(p);
    // These are the same conditions CarUsesRailroad tests before it marks a cell. Keep the two in
    // step, or a key could fly to a car that then marks nothing.
    return there && cell && !ZKBlock::IsMultiCellType(there->Type) && cell->IsOnCarPath &&
           !cell->IsRoadMarked;
}

// Gives null for an empty list. A single entry is returned without drawing a number, so the random
// sequence moves on only when there is a real tie. The upper bound of Range has to be exclusive
// here: with 3 entries the index must be 0, 1 or 2.
template <class List> ZKBlock* PickOne(List& list, ZKRandom& rng)
{
    if (list.empty())
        return nullptr;
    if (list.size() == 1)
        return list.front();
    return list[static_cast<size_t>(rng.Range(0, static_cast<int32_t>(list.size())))];
}
} // namespace

bool ZKBlockHitProcessor::React_RainbowBomb(ZKBlock* block, float delay, bool immediate, RecordList& specials)
{
    // Set before the record is created, so the snapshot is taken from a block that already counts
    // as matched.
    block->IsMatched = true;
    FireRainbowBomb(ZKBlockRecord::Create(*block, delay), immediate, specials);
    return true;
}

bool ZKBlockHitProcessor::React_RainbowBombMatch(ZKBlock* block, float delay, bool immediate,
                                                 RecordList& specials)
{
    block->IsMatched = true;
    RainbowBombMatch(ZKBlockRecord::Create(*block, delay), immediate, specials);
    return true;
}

bool ZKBlockHitProcessor::React_Key(ZKBlock* block, float delay, bool, RecordList&)
{
    KeyFliesToCar(block, delay);
    return false;
}

bool ZKBlockHitProcessor::React_LockKey(ZKBlock* block, float delay, bool, RecordList&)
{
    SendLockKey(block, delay);
    return false;
}

// Shared body of both rainbow bomb reactions, which differ only in the render data type R. It
// takes over the record and returns how long the colour clearing lasts, or 0 for a null record.
template <class R> float ZKBlockHitProcessor::SpreadRainbowBomb(ZKBlockRecord* record, bool immediate)
{
    if (!record)
        return 0.0f;
    // An immediate bomb is queued at time 0, but the colour clearing below still runs with the
    // record's own delay. The flag therefore moves only the bomb's own render data.
    auto* r = m_refs.Render->Queue<R>(immediate ? 0.0f : record->Delay);
    const float duration = RainbowOverColorForMerge(static_cast<ZKBlockColor>(record->CarriedValue), record,
                                                    record->Delay, true);
    if (r)
    {
        r->Flag = immediate;
        r->Time = duration;
    }
    // The record is handed over last because the clearing above still reads its colour and delay.
    // Give is called without render data too, so the record has one way out in both cases; do not
    // use it after this.
    Give(r ? &r->Record : nullptr, record);
    return duration;
}

float ZKBlockHitProcessor::FireRainbowBomb(ZKBlockRecord* record, bool immediate, RecordList&)
{
    return SpreadRainbowBomb<ZKRenderData_GimmickRainbowBomb>(record, immediate);
}

float ZKBlockHitProcessor::RainbowBombMatch(ZKBlockRecord* record, bool immediate, RecordList&)
{
    return SpreadRainbowBomb<ZKRenderData_GimmickRainbowBombMatch>(record, immediate);
}

// Keys and cars

void ZKBlockHitProcessor::KeyFliesToCar(ZKBlock* key, float delay)
{
    if (!key)
        return;
    // On a scrolling board a car that is already under way comes first.
    ZKBlock* car = m_refs.Board->IsScrollable() ? ChooseCarForKey(true) : nullptr;
    // Second pass over every active road. It runs on boards that do not scroll, and on scrolling
    // ones where no car that has left its start can advance.
    if (!car)
        car = ChooseCarForKey(false);
    if (!car)
    {
        WarnBlockedCars(delay);
        return;
    }
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickMoveKeyToCar>(delay))
    {
        r->Cell = key->Position;
        r->SecondCell = car->Position;
        r->Uid = car->Uid;
    }
    // Runs whether or not render data was available, so the marks on the board do not depend on
    // what is drawn. The key's flight is queued first, ahead of the rail cells it breaks at the
    // same delay.
    CarUsesRailroad(car, delay);
}

// Picks the car with the fewest free cells ahead, drawing at random between equals. With counts 5,
// 3, 3 and 4 the first car is dropped when the second comes, the third joins it, the fourth is
// passed over, and the draw is between two. Returns null when no road qualifies.
ZKBlock* ZKBlockHitProcessor::ChooseCarForKey(bool startedOnly)
{
    const ZKBoardModel& board = *m_refs.Board;
    BlockList& best = TakeBlockList();
    int fewest = 0;
    for (int i = 0; i < board.GetCarRoadCount(); ++i)
    {
        const ZKCarRoadInfo* road = board.GetCarRoad(i);
        if (!road || !road->IsActive() || !CanCarAdvance(board, *road) ||
            (startedOnly && !road->HasLeftStart()))
            continue;
        const int free = road->CountFreeCellsAhead();
        // An empty list stands for "no minimum yet", so the starting 0 in fewest is never
        // compared. This needs the borrowed list to arrive empty.
        if (best.empty() || free < fewest)
        {
            best.clear();
            fewest = free;
        }
        if (free == fewest)
            best.push_back(road->GetVehicle());
    }
    return PickOne(best, *m_refs.Random);
}

void ZKBlockHitProcessor::CarUsesRailroad(ZKBlock* car, float delay)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKCarRoadInfo* road = board.FindCarRoadByVehicle(car);
    if (!road)
        return;
    const ZKGridPoint p = road->GetNextFreePoint();
    const ZKBlock* there = board.GetBlock(p);
    auto markCell = [&](ZKGridPoint at)
    {
        board.GetCell(at)->IsRoadMarked = true;
        if (auto* r = m_refs.Render->Queue<ZKRenderData_DestroyCarRailroadCell>(delay))
            r->Cell = at;
    };
    if (there && !ZKBlock::IsMultiCellType(there->Type))
    {
        const ZKBoardCell* cell = board.GetCell(p);
        if (!cell->IsOnCarPath || cell->IsRoadMarked)
            return;
        // The position is saved before any cell is marked; HitFrog keeps the same order.
        road->SavePosition();
        // The car's own cell is marked along with the first cell ahead. Once marked it is skipped,
        // so its destruction is not queued again by later keys.
        if (const ZKBoardCell* own = board.GetCell(car->Position); own && !own->IsRoadMarked)
            markCell(car->Position);
        car->AddHitCount(); // one key received
        markCell(p);
        return;
    }
    const bool hasKey = car->HitCount > 0;
    // With a block ahead, which can only be a multi-cell one here, the car warns if it has no key
    // yet. With no block ahead it must also have no playable path. So a car with HitCount 0 behind
    // a 2 x 2 block warns, and one with HitCount 1 stays silent.
    if (there ? hasKey : hasKey || road->IsPathPlayableAhead())
        return;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickPlayWarning>(delay))
    {
        r->Cell = car->Position;
        r->Type = T::G_Car;
    }
}

void ZKBlockHitProcessor::WarnBlockedCars(float delay)
{
    const ZKBoardModel& board = *m_refs.Board;
    for (int i = 0; i < board.GetCarRoadCount(); ++i)
    {
        const ZKCarRoadInfo* road = board.GetCarRoad(i);
        const ZKBlock* car = road ? road->GetVehicle() : nullptr;
        if (!road || !road->IsActive() || !board.IsPlayable(car->Position))
            continue;
        const ZKBlock* there = board.GetBlock(road->GetNextFreePoint());
        const bool noKey = car->HitCount < 1;
        // The same blocked rule as at the end of CarUsesRailroad, applied to every active road
        // whose car stands on a playable cell. Change both together.
        const bool blocked =
            there ? ZKBlock::IsMultiCellType(there->Type) && noKey : noKey && !road->IsPathPlayableAhead();
        if (!blocked)
            continue;
        if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickPlayWarning>(delay))
        {
            r->Cell = car->Position;
            r->Type = T::G_Car;
        }
    }
}

// Lock keys

void ZKBlockHitProcessor::SendLockKey(ZKBlock* key, float delay)
{
    if (!key || !m_refs.Board->HasLockBoxes())
        return;
    ZKBlock* box = PickLockBox();
    // The overlay and cover test comes after the pick, so a covered box ends the reaction and no
    // other box is tried.
    if (!box || box->HasOverlayOrCover() || box->Progress == 0)
        return;
    // The render data carries the count from before this key. A box at 3 drops to 2 on the board
    // while Value says 3.
    const int before = box->Progress;
    box->SetProgress(before - 1);
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GimmickMoveLockKeyBlockToLockBox>(delay))
    {
        r->Color = key->GetMatchColor();
        r->Cell = key->Position;
        r->Value = before;
        r->Uid = box->Uid;
    }
}

// Picks among the boxes with the lowest Progress that still need a key. For 4, 2, 2 and 0 the 4 is
// dropped when the first 2 arrives, the second 2 joins it, and the 0 is skipped as already done.
ZKBlock* ZKBlockHitProcessor::PickLockBox()
{
    const ZKBoardModel& board = *m_refs.Board;
    BlockList& best = TakeBlockList();
    for (int i = 0; i < board.GetLockBoxCount(); ++i)
    {
        ZKBlock* box = board.GetLockBox(i);
        if (!box || box->Progress < 1)
            continue;
        if (!best.empty() && box->Progress < best.front()->Progress)
            best.clear();
        if (best.empty() || box->Progress == best.front()->Progress)
            best.push_back(box);
    }
    return PickOne(best, *m_refs.Random);
}

// Emptied blocks kept for their updates

void ZKBlockHitProcessor::CollectEmptiedBlock(ZKBlock* block, float delay)
{
    if (!block)
        return;
    // Mushrooms are kept as the block itself. Link bricks are kept as a record, because
    // SpreadLinkBricks needs just the group, position and delay, which must outlast the block.
    if (block->Type == T::G_Mushroom && block->Hp <= 0)
        m_mushroomQueue.push_back(block);
    else if (block->Type == T::G_LinkBrick && block->Hp < 1)
        m_linkBrickHits.push_back(ZKBlockRecord::Create(*block, delay));
}

// Rabbit candy boxes

void ZKBlockHitProcessor::OpenRabbitCandyBox(ZKBlock* box)
{
    if (!box)
        return;
    CollectChangeCandidates([](const ZKBlock& b)
                            { return !b.IsHeartOrJoker() && b.Type != T::G_RabbitCandy; });
    RecordList& candies = TakeRecordList();
    constexpr int Candies = 3;
    int placed = 0;
    for (; placed < Candies && !m_changeCandidates.empty(); ++placed)
    {
        const auto at =
            static_cast<size_t>(m_refs.Random->Range(0, static_cast<int32_t>(m_changeCandidates.size())));
        ZKBlock* b = m_changeCandidates[at];
        // Taking the block out of the list keeps the draws distinct, so one block cannot become
        // two candies.
        m_changeCandidates.erase(m_changeCandidates.begin() + static_cast<std::ptrdiff_t>(at));
        b->Setup(ZKBlockColor::Gimmick, T::G_RabbitCandy, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0,
                 0, 0, 0);
        candies.push_back(ZKBlockRecord::Create(*b, 0.0f));
    }
    // The candidate list is a member shared with the other random changes, so leftovers are
    // cleared as soon as the draw ends.
    m_changeCandidates.clear();
    // Candies with no room on the board count for the mission at once.
    ZKIngameInfoData& info = *m_refs.Info;
    ZKMissionTarget* target =
        info.FindMissionTarget(ZKBlockColor::Gimmick, T::G_RabbitCandy, ZKBlockOverlay::None,
                               ZKBlockCover::None, ZKCellFloor::None, false, false);
    int index = -1;
    if (target)
    {
        // With one free block, placed is 1 and the loop runs for 1 and 2: two counts are added and
        // two null entries follow the one real record, giving three in all. Without a mission
        // target the list holds just the candies placed, and index stays -1.
        for (int i = placed; i < Candies; ++i)
        {
            target->AddCount();
            candies.push_back(nullptr);
        }
        index = info.FindMissionTargetIndex(ZKBlockColor::Gimmick, T::G_RabbitCandy, ZKBlockOverlay::None,
                                            ZKBlockCover::None, ZKCellFloor::None, false, false);
    }
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickChangeRabbitCandy>(0.0f);
    if (r)
    {
        r->RecordA = ZKBlockRecord::Create(*box, 0.0f);
        r->Index = index;
        r->Flag = true;
    }
    Give(r ? &r->Records : nullptr, candies);
}

bool ZKBlockHitProcessor::OpenEmptyRabbitCandyBoxes()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.HasRabbitCandyBoxes())
        return false;
    bool opened = false;
    for (int i = 0; i < board.GetRabbitCandyBoxCount(); ++i)
    {
        ZKBlock* box = board.GetRabbitCandyBox(i);
        if (!box || box->Type != T::G_RabbitCandyBox || box->Hp >= 1)
            continue;
        OpenRabbitCandyBox(box);
        // Reset after opening, because OpenRabbitCandyBox still takes a snapshot of the box.
        board.ResetBlock(box);
        opened = true;
    }
    return opened;
}

// Mirrors

bool ZKBlockHitProcessor::TurnMirror(ZKBlock* mirror, float delay)
{
    // Progress holds the colour that broke the mirror. A value that is not a match colour leaves
    // the mirror untouched and returns false.
    if (!mirror || !ZKBlock::IsMatchColor(static_cast<ZKBlockColor>(mirror->Progress)))
        return false;
    const auto color = static_cast<ZKBlockColor>(mirror->Progress);
    // The mission count and the first snapshot must come before Reset, while the block is still a
    // mirror.
    CountBlockMission(mirror, delay);
    ZKBlockRecord* before = ZKBlockRecord::Create(*mirror, delay);
    mirror->Reset();
    mirror->Setup(color, T::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
    // These marks are set after Reset and Setup so that neither can wipe them.
    mirror->IsMatched = true;
    mirror->IsTargetDone = true;
    mirror->NoteTurnMark();
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickMirror>(delay);
    Give(r ? &r->RecordA : nullptr, before);
    if (r)
        r->RecordB = ZKBlockRecord::Create(*mirror, delay);
    return true;
}
