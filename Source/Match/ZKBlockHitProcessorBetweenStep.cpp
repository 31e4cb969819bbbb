// What the gimmicks do between two block steps of a turn: collected ducks,
// emptied mushroom groups, ovens and line decreasers, completed curtains,
// opened lock boxes, filled dryers, cars and frogs on their roads, the
// lights; and the end-of-step spreads of sweaters, carpet and broken cement.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKCarRoadInfo.h"
#include "ZKFrogRoadInfo.h"
#include "ZKIMatchPatterns.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKRandom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
using T = ZKBlockType;

// The general template has no body, so a road type needs its own specialisation here before the
// shared road helpers can be used with it.
template <class Road> Road* RoadAt(const ZKBoardModel& board, int i);
template <> ZKCarRoadInfo* RoadAt<ZKCarRoadInfo>(const ZKBoardModel& board, int i)
{
    return board.GetCarRoad(i);
}
template <> ZKFrogRoadInfo* RoadAt<ZKFrogRoadInfo>(const ZKBoardModel& board, int i)
{
    return board.GetFrogRoad(i);
}
template <class Road> int RoadCount(const ZKBoardModel& board);
template <> int RoadCount<ZKCarRoadInfo>(const ZKBoardModel& board)
{
    return board.GetCarRoadCount();
}
template <> int RoadCount<ZKFrogRoadInfo>(const ZKBoardModel& board)
{
    return board.GetFrogRoadCount();
}

// Null entries are skipped. This looks at IsActive alone; whether a vehicle can move is a separate
// test of its vehicle and its marked cells.
template <class Road> bool AnyActiveRoad(const ZKBoardModel& board)
{
    for (int i = 0; i < RoadCount<Road>(board); ++i)
        if (const Road* r = RoadAt<Road>(board, i); r && r->IsActive())
            return true;
    return false;
}

// The path cells the block process has marked for the vehicle, in path order.
void CollectRoadMarks(const ZKBoardModel& board, const ZKRoadInfo& road, std::vector<ZKGridPoint>& out)
{
    // Cleared first because WalkVehicle passes in a list that is reused from one walk to the next.
    out.clear();
    for (int i = 0; i < road.GetPathLength(); ++i)
        if (const ZKBoardCell* c = board.GetCell(road.GetPathPoint(i)); c && c->IsRoadMarked)
            out.push_back(c->Position);
}

// Every block of the play window, column by column.
template <class Fn> void ForEachWindowBlock(const ZKBoardModel& board, Fn&& fn)
{
    board.ForEachPlayBlockByColumn(fn);
}

// Shared end of both duck collectors. An empty list returns false before anything is touched;
// otherwise the whole list goes out in one DestroyBlockList call. HP is cleared first on every
// entry, which for big ducks includes the linked parts.
bool CollectDucks(ZKBlockHitProcessor& process, std::vector<ZKBlock*>& ducks)
{
    if (ducks.empty())
        return false;
    for (ZKBlock* d : ducks)
        d->ClearHp();
    process.DestroyBlockList(ducks, 0.0f, false, false);
    process.ResetStepMarks();
    return true;
}

// Result of CollectReady. Wait means that something is ready but must not be taken yet; the
// callers then return true without having changed anything, while None makes them return false.
enum class Ready
{
    None,
    Wait,
    Some,
};

// The listed gimmicks that are ready to go, each marked as hit; none are
// taken while a presentation still moves something into one of them.
template <class Get, class Pred>
Ready CollectReady(int count, Get&& get, Pred&& ready, bool busy, std::vector<ZKBlock*>& out)
{
    for (int i = 0; i < count; ++i)
    {
        ZKBlock* b = get(i);
        if (!b || !ready(*b))
            continue;
        // Tested only after a ready gimmick has turned up, so a busy presentation with nothing
        // ready gives None and not Wait. As this hits on the first ready one, no block has been
        // marked by then.
        if (busy)
        {
            out.clear();
            return Ready::Wait;
        }
        b->IsMatched = true;
        out.push_back(b);
    }
    return out.empty() ? Ready::None : Ready::Some;
}

// Prepared records of the counter gimmicks go out told whether the board
// now has cells to test for a match.
template <class R, class Test>
void QueuePrepared(std::vector<R*>& prepared, ZKIRenderSink& render, Test&& test)
{
    if (prepared.empty())
        return;
    // Asked once, and only when there are records to send, so all records of a batch carry the
    // same answer.
    const bool testPoints = test();
    for (R* r : prepared)
    {
        r->Flag = testPoints;
        render.EnqueueRenderData(r);
    }
    // The records were handed to the renderer above, so the list just drops its pointers and
    // releases nothing.
    prepared.clear();
}

// Announces the marked path of each road whose vehicle is about to move. The result says whether
// such a road exists, not whether it was shown: it is true even when the renderer gives no data
// object.
template <class Kind, class Road> bool QueueRailroads(ZKBoardModel& board, ZKIRenderSink& render)
{
    if (!AnyActiveRoad<Road>(board))
        return false;
    bool any = false;
    for (int i = 0; i < RoadCount<Road>(board); ++i)
    {
        Road* road = RoadAt<Road>(board, i);
        if (!road || !road->GetVehicle() || !road->HasMarkedCell())
            continue;
        any = true;
        if (auto* r = render.Queue<Kind>(0.0f))
        {
            // The index in the board's road list tells the presentation which road is meant.
            r->Value = i;
            CollectRoadMarks(board, *road, r->Cells);
        }
    }
    return any;
}
} // namespace

// The busy group of the block loop

bool ZKBlockHitProcessor::CollectFallenDucks()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.MayHoldType(T::G_Duck1x1))
        return false;
    // The ducks are gathered first and destroyed after the walk, so the board does not change
    // while it is being walked.
    BlockList& ducks = TakeBlockList();
    m_duckCells->ForEachInWindow(
        board, [&](const ZKBlock*, int x, int y) { return ZKIngameUtil::IsFallEnd(board, x, y); },
        [&](ZKBlock* b, int, int)
        {
            b->IsMatched = true;
            ducks.push_back(b);
        });
    return CollectDucks(*this, ducks);
}

bool ZKBlockHitProcessor::CollectFallenBigDucks()
{
    const ZKBoardModel& board = *m_refs.Board;
    if (!board.MayHoldType(T::G_Duck2x2))
        return false;
    BlockList& ducks = TakeBlockList();
    // The head stands on the upper left; both lower cells must end their fall.
    ForEachWindowBlock(board,
                       [&](ZKBlock* b, int x, int y)
                       {
                           // Parts with an owner are left out, so a duck is found once, through
                           // its head. With the head at (3, 7), both (3, 8) and (4, 8) must be
                           // fall ends; a duck with one side still above other blocks stays.
                           if (b->Type != T::G_Duck2x2 || b->OwnerUid != 0 || b->HasOverlayOrCover() ||
                               !ZKIngameUtil::IsFallEnd(board, x, y + 1) ||
                               !ZKIngameUtil::IsFallEnd(board, x + 1, y + 1))
                               return;
                           b->IsMatched = true;
                           ducks.push_back(b);
                           // The parts join the list so that CollectDucks clears their HP and
                           // destroys them together with the head.
                           for (uint32_t uid : b->LinkedUids)
                               if (ZKBlock* part = board.FindBlockById(uid))
                                   ducks.push_back(part);
                       });
    return CollectDucks(*this, ducks);
}

bool ZKBlockHitProcessor::RunPendingGimmicks()
{
    // Both always run; the line decreasers wait for a step where neither did.
    const bool mushrooms = DestroyEmptyMushroomGroups();
    // Stored in its own variable, since inside the || below it would be skipped whenever a
    // mushroom group had gone.
    const bool ovens = DestroyOvensWhenAllEmpty();
    return mushrooms || ovens || RemoveSpentLineDecreasers();
}

// Tests each queued mushroom by a flood fill over the mushrooms touching it. With HP 0, 0, 1 in a
// row and the walk starting at the first, the second is added, then the third is found with HP
// left and the whole group stays.
bool ZKBlockHitProcessor::DestroyEmptyMushroomGroups()
{
    ZKBoardModel& board = *m_refs.Board;
    std::vector<ZKBlock*>& queue = m_mushroomQueue;
    auto isEmptyMushroom = [](const ZKBlock* b) { return b && b->Type == T::G_Mushroom && b->Hp < 1; };
    bool any = false;
    BlockList& open = TakeBlockList();
    for (size_t i = queue.size(); i-- > 0;)
    {
        ZKBlock* start = queue[i];
        // An entry may have changed since it was queued, so it is checked again. Overlay and cover
        // are tested on the start alone; a covered mushroom further inside the group does not hold
        // it back.
        if (!isEmptyMushroom(start) || start->HasOverlayOrCover() || !board.IsPlayable(start->Position))
            continue;
        // The group goes only when no mushroom touching it has HP left. A
        // walk with the handled marks instead of recursion: a group may be
        // as large as the board.
        board.ClearHandledMarks();
        // A walk that stopped early leaves entries behind, so the list is emptied for every start.
        open.clear();
        start->IsHandled = true;
        open.push_back(start);
        bool passes = true;
        while (passes && !open.empty())
        {
            const ZKBlock* m = open.back();
            open.pop_back();
            for (const ZKGridPoint& d : m_neighbourOffsets)
            {
                const ZKGridPoint n = m->Position + d;
                // Cells that are not playable count as holding no mushroom, so the group ends
                // there and HP beyond them is not looked at.
                ZKBlock* b = board.IsPlayable(n) ? board.GetBlock(n) : nullptr;
                if (!b || b->Type != T::G_Mushroom || b->IsHandled)
                    continue;
                if (b->Hp >= 1)
                {
                    passes = false;
                    break;
                }
                b->IsHandled = true;
                open.push_back(b);
            }
        }
        if (passes)
        {
            DestroyMushroom(start->Position, {0, 0}, 0.0f);
            any = true;
        }
    }
    // Groups that stayed leave the queue too; this method looks at them again only after one of
    // their mushrooms has been queued anew.
    queue.clear();
    return any;
}

// All or nothing: the first loop only checks, the second removes. With oven HP of 0, 0 and 2 none
// goes, and a null entry, a different block type or an oven outside the playable cells holds back
// all of them as well.
bool ZKBlockHitProcessor::DestroyOvensWhenAllEmpty()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.HasOvens())
        return false;
    for (int i = 0; i < board.GetOvenCount(); ++i)
    {
        const ZKBlock* oven = board.GetOven(i);
        if (!oven || oven->Type != ZKBlockType::G_Oven || oven->Hp > 0 || !board.IsPlayable(oven->Position))
            return false;
    }
    for (int i = 0; i < board.GetOvenCount(); ++i)
    {
        ZKBlock* oven = board.GetOven(i);
        // Taken before the layers are hit and the block is reset, because the presentation needs
        // the oven as it stood.
        ZKBlockRecord* snap = ZKBlockRecord::Create(*oven, 0.0f);
        HitCellLayers(oven, 0.0f, false);
        auto* r = m_refs.Render->Queue<ZKRenderData_GimmickDestroyOven>(0.0f);
        // The target is null when no render data was queued; the record still goes through Give,
        // so both cases take the same way.
        Give(r ? &r->Record : nullptr, snap);
        board.ResetBlock(oven);
    }
    // Done after the loop, which still reads the ovens by their index in this list.
    board.ClearOvens();
    return true;
}

bool ZKBlockHitProcessor::RemoveSpentLineDecreasers()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.HasListedLineDecreasers())
        return false;
    // The spent ones are copied out first, since removing them inside this loop would shift the
    // indices it runs over.
    BlockList& spent = TakeBlockList();
    for (int i = 0; i < board.GetLineDecreaserCount(); ++i)
        if (ZKBlock* b = board.GetListedLineDecreaser(i); b && b->Hp < 1)
            spent.push_back(b);
    if (spent.empty())
        return false;
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickDelLineDecreaser>(0.0f);
    for (ZKBlock* b : spent)
    {
        // The record must be made before ResetBlock wipes the block.
        if (r)
            r->Records.push_back(ZKBlockRecord::Create(*b, 0.0f));
        board.RemoveLineDecreaser(b);
        board.ResetBlock(b);
    }
    // One blocked row for each line decreaser still listed, so the count has to be read after the
    // removals: three listed and one spent leaves two rows.
    board.SetBlockedRows(board.GetLineDecreaserCount());
    // Tells the presentation that the last line decreaser has gone.
    if (r)
        r->Flag = !board.HasListedLineDecreasers();
    return true;
}

// After the match step

bool ZKBlockHitProcessor::CompleteCarpetMissions()
{
    ZKBoardModel& board = *m_refs.Board;
    bool any = false;
    for (int i = 0; i < board.GetCurtainCount(); ++i)
    {
        ZKCurtainMissionInfo* curtain = board.GetCurtain(i);
        // Only a curtain that is both active and cleared goes on; a Reset follows its completion,
        // so it is not reported again for the same clearing.
        if (!curtain || !curtain->IsActive() || !curtain->IsCleared())
            continue;
        // The last colour is still flying to the curtain.
        if (m_refs.Info->CarpetMissionMoveBusy > 0)
            return true;
        auto* r = m_refs.Render->Queue<ZKRenderData_CompleteCarpetMission>(0.0f);
        if (r)
        {
            // Everything is copied before Reset. SecondCell carries the width and height of the
            // curtain here, not a position.
            r->Uid = static_cast<uint32_t>(curtain->Id);
            r->Cell = {curtain->X, curtain->Y};
            r->SecondCell = {curtain->Width, curtain->Height};
        }
        curtain->Reset();
        any = true;
    }
    return any;
}

bool ZKBlockHitProcessor::OpenEmptiedLockBoxes()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.HasLockBoxes())
        return false;
    BlockList& open = TakeBlockList();
    // A key still on its way into a box makes them wait.
    const Ready ready = CollectReady(
        board.GetLockBoxCount(), [&](int i) { return board.GetLockBox(i); },
        [](const ZKBlock& box) { return box.Progress < 1; }, m_refs.Info->GimmickMoveBusy > 0, open);
    // Waiting counts as true, although no box has been opened; with nothing ready the result is
    // false.
    if (ready != Ready::Some)
        return ready == Ready::Wait;
    for (ZKBlock* box : open)
    {
        // The loop runs over the collected list, so taking the box off the board's own list does
        // not disturb it.
        board.RemoveLockBox(box);
        box->ClearHp();
        // DestroySingle is given the box alone, so the HP of its other parts is cleared here.
        for (uint32_t uid : box->LinkedUids)
            if (ZKBlock* part = board.FindBlockById(uid))
                part->ClearHp();
        DestroySingle(box, 0.0f, false);
    }
    // Run once after all boxes are gone, and before the marks are reset. Dryers and cars end in
    // the same order.
    RunStepUpdates();
    ResetStepMarks();
    return true;
}

// Dryers count up, where lock boxes count down to below 1: a dryer with a CarriedValue of 5 is
// ready at Progress 5 or more.
bool ZKBlockHitProcessor::RemoveFilledDryers()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!board.HasDryers())
        return false;
    BlockList& filled = TakeBlockList();
    // A block still flying into a dryer makes them wait.
    const Ready ready = CollectReady(
        board.GetDryerCount(), [&](int i) { return board.GetDryer(i); },
        [](const ZKBlock& dryer) { return dryer.Progress >= dryer.CarriedValue; },
        m_refs.Info->GimmickMoveBusy > 0, filled);
    if (ready != Ready::Some)
        return ready == Ready::Wait;
    for (ZKBlock* dryer : filled)
    {
        // The mission count and the record both read the dryer, so they come before it is taken
        // off the list and the board.
        CountBlockMission(dryer, 0.0f);
        FireDryer(ZKBlockRecord::Create(*dryer, 0.0f));
        board.RemoveDryer(dryer);
        RemoveFromBoard(dryer);
    }
    RunStepUpdates();
    ResetStepMarks();
    return true;
}

// Cars and frogs on their roads

bool ZKBlockHitProcessor::ShowFrogRailroads()
{
    return QueueRailroads<ZKRenderData_GimmickMoveTrainRailroad, ZKFrogRoadInfo>(*m_refs.Board,
                                                                                 *m_refs.Render);
}

bool ZKBlockHitProcessor::ShowCarRailroads()
{
    return QueueRailroads<ZKRenderData_GimmickMoveCarRailroad, ZKCarRoadInfo>(*m_refs.Board, *m_refs.Render);
}

// Picks the roads first and moves the cars afterwards. Hits made by one car may mark further
// cells, and a road marked that way does not join the current pass.
bool ZKBlockHitProcessor::MoveCars()
{
    ZKBoardModel& board = *m_refs.Board;
    if (!AnyActiveRoad<ZKCarRoadInfo>(board))
        return false;
    // The movable roads: a car and a marked cell.
    std::vector<ZKCarRoadInfo*>& movable = m_betweenStep.MovableRoads;
    movable.clear();
    for (int i = 0; i < board.GetCarRoadCount(); ++i)
        if (ZKCarRoadInfo* road = board.GetCarRoad(i); road && road->GetVehicle() && road->HasMarkedCell())
            movable.push_back(road);
    // Reset before the wait below as well; after the moves it holds the latest end time of all
    // cars that moved.
    m_carMoveTime = 0.0f;
    // A key is still flying to a car: wait for it.
    if (!movable.empty() && m_refs.Info->GimmickMoveBusy > 0)
    {
        movable.clear();
        return true;
    }
    bool moved = false;
    // MoveCar stands left of the || so that every car moves, also after another one has.
    for (ZKCarRoadInfo* road : movable)
        moved = MoveCar(road) || moved;
    movable.clear();
    if (!moved)
        return false;
    RunStepUpdates();
    ResetStepMarks();
    return true;
}

// Moves one car through WalkVehicle with the car settings, then hands the resulting records to the
// presentation. It returns false when the road has no car or no marked cell, and nothing has moved
// in that case.
bool ZKBlockHitProcessor::MoveCar(ZKCarRoadInfo* road)
{
    const ZKBlockProcessSettings& s = m_refs.Settings;
    const VehicleWalk walk{.StartDelay = s.GimmickCarMoveStartDelay,
                           .ShortMove = s.CarMoveShortAnimationLength,
                           .SpeedFactor = s.CarSpeedFactorPerJump,
                           .MaxJump = s.CarMaxJumpSpeed,
                           .UseUpRail = &ZKBoardCell::ClearCarPath,
                           .KeepMarksAheadOnStop = false};
    VehicleWalkResult out;
    if (!road || !WalkVehicle(*road, walk, out))
        return false;
    // The cars start together, so the longest move decides and the times are not added up.
    m_carMoveTime = std::max(m_carMoveTime, out.EndTime);
    const ZKBoardModel& board = *m_refs.Board;
    int roadIndex = -1;
    // The presentation gets the road as an index; it stays -1 if the road is not on the board's
    // list.
    for (int k = 0; k < board.GetCarRoadCount() && roadIndex < 0; ++k)
        if (board.GetCarRoad(k) == road)
            roadIndex = k;
    auto* shown = m_refs.Render->Queue<ZKRenderData_GimmickMoveCar>(0.0f);
    if (shown)
    {
        shown->Road = roadIndex;
        shown->Index = out.MissionIndex;
        shown->Flag = out.Reached;
    }
    Give(shown ? &shown->RecordA : nullptr, out.Vehicle);
    Give(shown ? &shown->RecordB : nullptr, out.Goal);
    Give(shown ? &shown->RecordC : nullptr, out.Arrival);
    Give(shown ? &shown->Records : nullptr, *out.Walked);
    return true;
}

// Carries the vehicle along its marked cells by swapping it with the block on each, so blocks it
// passes end up one step behind it. It snapshots first, then hops, then tidies the marks and, at a
// goal, takes both blocks away. Every hop needs the vehicle position left by the one before.
bool ZKBlockHitProcessor::WalkVehicle(ZKRoadInfo& road, const VehicleWalk& walk, VehicleWalkResult& out)
{
    ZKBoardModel& board = *m_refs.Board;
    ZKBlock* vehicle = road.GetVehicle();
    if (!vehicle)
        return false;
    // The marked cells are copied: hits on the way may mark others.
    std::vector<ZKGridPoint>& cells = m_betweenStep.RoadCells;
    CollectRoadMarks(board, road, cells);
    if (cells.empty())
        return false;
    const int n = static_cast<int>(cells.size());
    // Each hop lasts as long as the vehicle's own hop clip where one is shown.
    const float shown = m_refs.Render->GetVehicleMoveShortLength(vehicle->Uid);
    const float shortMove = shown > 0.0f ? shown : walk.ShortMove;

    RecordList& snaps = TakeRecordList();
    bool arrived = false;
    for (const ZKGridPoint& p : cells)
    {
        // All snapshots are taken before the first hop, since hits and swaps change what lies on
        // the later cells.
        snaps.push_back(ZKBlockRecord::Create(*board.GetBlock(p), 0.0f));
        // Decided from the marks alone, before moving: the goal is in reach if its cell is among
        // them. A trigger can still stop the vehicle short.
        arrived = arrived || road.IsGoal(p.x, p.y);
    }
    ZKBlock* goal = road.GetGoal();
    out.Vehicle = ZKBlockRecord::Create(*vehicle, 0.0f);
    out.Goal = goal ? ZKBlockRecord::Create(*goal, 0.0f) : nullptr;
    road.SavePosition();

    float t = walk.StartDelay;
    RecordList& walked = TakeRecordList();
    out.Walked = &walked;
    bool stopped = false;
    for (int i = 0; i < n && !stopped; ++i)
    {
        // The record moves from snaps to walked and leaves null behind, which is how the release
        // loop below knows the cells that were not reached.
        walked.push_back(std::exchange(snaps[static_cast<size_t>(i)], nullptr));
        ZKBoardCell* cell = board.GetCell(cells[static_cast<size_t>(i)]);
        // The rail behind the vehicle is used up; the cell it ends on keeps it.
        if (arrived || i < n - 1)
            (cell->*walk.UseUpRail)();
        ZKBlock* o = board.GetBlock(cell->Position);
        // The vehicle's own cell and the goal cost no hop: no time passes and nothing is swapped.
        if (o == vehicle || o == goal)
            continue;
        // Earlier jumps are quicker when the factor is above 1; the last two
        // take the plain animation length.
        const float factor = std::pow(walk.SpeedFactor, static_cast<float>(std::max(0, n - i - 2)));
        // MaxJump is an upper limit on the duration of a hop, in the same unit as shortMove. With
        // a limit of 0.3, the two hops of 0.4 above take 0.3. The sum g is the moment of landing,
        // when the block is hit.
        const float g = t + std::min(shortMove / factor, walk.MaxJump);
        // A trigger (a bomb, a key, a line decreaser) is run over like a fixed
        // block, even when it could be pushed aside, and stops the vehicle
        // where it stood.
        const bool trigger = ZKBlock::IsTriggerType(o->Type, o->Overlay);
        if (o->IsImmovable() || trigger)
        {
            HitCell(o, g, true, 0);
            walked.back()->IsRunOver = true;
            stopped = trigger;
        }
        // Also runs for the hop that hit a trigger: the vehicle takes that cell, and the loop
        // condition then ends the walk.
        board.SwapBlocks(vehicle->Position.x, vehicle->Position.y, cell->Position.x, cell->Position.y);
        t = g;
    }
    // The landing time of the last hop, or the plain start delay if there was no hop.
    out.EndTime = t;
    // The cells the vehicle did not reach.
    for (ZKBlockRecord* r : snaps)
        if (r)
            ZKBlockRecord::Release(r);
    snaps.clear();

    // A full walk clears all marks. After a stop the vehicle's own cell stays marked. With cells 2
    // to 6 marked and a stop on 4, KeepMarksAheadOnStop clears 2 and 3 and leaves 5 and 6 for
    // later; without it, 2, 3, 5 and 6 are all cleared.
    if (!stopped)
        road.ClearMarks();
    else if (walk.KeepMarksAheadOnStop)
    {
        for (const ZKBlockRecord* r : walked)
            if (r->Position != vehicle->Position)
                board.GetCell(r->Position)->IsRoadMarked = false;
    }
    else
        for (int k = 0; k < road.GetPathLength(); ++k)
            if (ZKBoardCell* c = board.GetCell(road.GetPathPoint(k)); c && c->Position != vehicle->Position)
                c->IsRoadMarked = false;
    vehicle->ResetHitCount();

    // A road whose goal is gone has nothing to arrive at.
    out.Reached = arrived && !stopped && goal;
    if (!out.Reached)
        return true;
    out.Arrival = ZKBlockRecord::Create(*vehicle, 0.0f);
    // The goal cell is skipped in the walk, so the vehicle still stands before it; the arrival
    // record is moved onto the goal by hand.
    out.Arrival->Position = goal->Position;
    ZKIngameInfoData& info = *m_refs.Info;
    // MissionIndex is set only if the vehicle counted for a mission; otherwise it keeps its
    // initial value.
    if (info.CountMissionBlock(*vehicle))
        out.MissionIndex = info.FindMissionTargetIndex(vehicle->Color, vehicle->Type, ZKBlockOverlay::None,
                                                       ZKBlockCover::None, ZKCellFloor::None, false, false);
    board.ResetBlock(vehicle);
    board.ResetBlock(goal);
    // The road lets go of both blocks, which have just been reset, so that it no longer points at
    // them.
    road.ClearVehicle();
    road.ClearGoal();
    return true;
}

// The turn gimmicks

bool ZKBlockHitProcessor::UpdateTurnGimmicks()
{
    // Every one of them runs, also after one has acted.
    bool any = ChangeEmptiedHeartRingBoxes();
    // The call comes before the || any; the other way round, an earlier true would skip it.
    any = FireTambourines() || any;
    any = RefreshIceBrickBoxes() || any;
    any = OpenEmptyRabbitCandyBoxes() || any;
    any = ChangeLightsPerTurn() || any;
    return any;
}

// Fills the shared list of test points only to see whether it has any, and empties it again.
// Callers must not have points waiting in that list, as they would be lost.
bool ZKBlockHitProcessor::HasTestPoints()
{
    if (!m_refs.Patterns)
        return false;
    CollectUnmarkedTestPoints();
    const bool any = !m_matchTestPoints.empty();
    m_matchTestPoints.clear();
    return any;
}

bool ZKBlockHitProcessor::ChangeEmptiedHeartRingBoxes()
{
    const ZKBoardModel& board = *m_refs.Board;
    if (IsFinishPhase() || !board.HasHeartRingBoxes())
        return false;
    bool any = false;
    for (int i = 0; i < board.GetHeartRingBoxCount(); ++i)
        // A box that carries nothing changes no block and, refilled to 0,
        // would act again at every block step.
        if (ZKBlock* box = board.GetHeartRingBox(i); box && box->Progress < 1 && box->CarriedValue >= 1)
        {
            // Refilled before the hearts are made, so the same emptying does not set the box off a
            // second time.
            box->ResetProgress();
            ChangeToHearts(box);
            any = true;
        }
    // The test runs after the loop and so sees the board as all boxes together have left it.
    QueuePrepared(m_heartRingChanges, *m_refs.Render, [this] { return HasTestPoints(); });
    return any;
}

// Works out each box's HP from its total hits and spreads bricks for the HP lost since the last
// call. HitCount is not reset here, so comparing with the present HP is what keeps the same hits
// from acting twice.
bool ZKBlockHitProcessor::RefreshIceBrickBoxes()
{
    ZKBoardModel& board = *m_refs.Board;
    if (IsFinishPhase() || !board.HasIceBrickBoxes())
        return false;
    bool any = false;
    for (int i = 0; i < board.GetIceBrickBoxCount(); ++i)
    {
        ZKBlock* box = board.GetIceBrickBox(i);
        if (!box || box->HitCount <= 0)
            continue;
        // The shown HP keeps what the stage gave the box.
        const int hp = std::max(0, box->ShownHp - box->HitCount);
        const int old = box->Hp;
        if (hp == old)
            continue;
        // The linked parts get the same HP, so the whole box agrees whichever cell is read.
        box->SetRawHp(hp);
        for (uint32_t uid : box->LinkedUids)
            if (ZKBlock* part = board.FindBlockById(uid))
                part->SetRawHp(hp);
        // Three bricks for each HP. With ShownHp 5, 2 hits and a present HP of 4, the new HP is 3
        // and the arguments are 3 and 12.
        SpreadIceBricks(box, 3 * (old - hp), 3 * old);
        any = true;
    }
    QueuePrepared(m_iceBrickChanges, *m_refs.Render, [this] { return HasTestPoints(); });
    return any;
}

bool ZKBlockHitProcessor::ChangeLightsPerTurn()
{
    ZKBoardModel& board = *m_refs.Board;
    const int turn = m_refs.Info->Turn;
    if (!board.HasLights() || turn == m_lightCycleTurn)
        return false;
    // Remembers the turn, so further block steps of the same turn leave the lights alone.
    m_lightCycleTurn = turn;
    for (int i = 0; i < board.GetLightCount(); ++i)
    {
        ZKBlock* light = board.GetLight(i);
        if (!light)
            continue;
        // Red, Green, Sky, Yellow and round again.
        switch (light->Progress)
        {
        // The values run 1, 2, 5, 4 and back to 1. The default branch closes the ring from 4 and
        // also brings any other value to 1.
        case 1:
            light->Progress = 2;
            break;
        case 2:
            light->Progress = 5;
            break;
        case 5:
            light->Progress = 4;
            break;
        default:
            light->Progress = 1;
            break;
        }
        // Queued after the change, so the snapshot shows the new colour.
        QueueSnapshot<ZKRenderData_GimmickChangeTypeLight3x3>(*light, 0.0f);
    }
    return true;
}

// End-of-step spreads

void ZKBlockHitProcessor::PassSweaterMarks()
{
    if (m_sweaterHits.empty())
        return;
    ZKBoardModel& board = *m_refs.Board;
    RecordList& hits = TakeRecordList();
    // Swapping leaves the member list empty, so hits recorded while this runs do not mix with the
    // ones being handled.
    hits.swap(m_sweaterHits);
    std::vector<ZKBlock*>& neighbours = m_betweenStep.SweaterNeighbours;
    for (ZKBlockRecord* hit : hits)
    {
        ZKBlockRecord* giver = nullptr;
        ZKBlockRecord* taker = nullptr;
        // A Progress of 1 means that the hit sweater carried the mark; other hits are just shown,
        // without giver or taker.
        if (hit->Progress == 1)
        {
            ZKBlock* sweater = board.GetBlock(hit->Position);
            // Another block may stand on the cell by now. Only the same sweater, by Uid and type,
            // can give or keep the mark.
            if (sweater && (sweater->Uid != hit->Uid || sweater->Type != T::G_Sweater))
                sweater = nullptr;
            neighbours.clear();
            if (m_refs.Patterns)
                m_refs.Patterns->CollectSweaterNeighbours(hit->Position, neighbours, hits);
            ZKBlock* chosen = nullptr;
            // The upper bound has to be exclusive, as the result indexes the list: three
            // neighbours need 0 to 2. With no neighbour, the sweater keeps the mark itself if it
            // is ready.
            if (!neighbours.empty())
                chosen = neighbours[static_cast<size_t>(
                    m_refs.Random->Range(0, static_cast<int32_t>(neighbours.size())))];
            else if (sweater && sweater->IsSweaterReady(false))
                chosen = sweater;
            if (chosen && chosen != sweater)
            {
                if (sweater)
                    sweater->Progress = 0;
                chosen->Progress = 1;
                // If the sweater is gone, a copy of the hit record stands in as the giver. It must
                // be a copy, because the hit itself is handed over separately below.
                giver = sweater ? ZKBlockRecord::Create(*sweater, hit->Delay) : ZKBlockRecord::Clone(hit);
                taker = ZKBlockRecord::Create(*chosen, hit->Delay);
            }
            else if (!chosen && hit->Hp < 1)
            {
                // The mark leaves the board with its last sweater.
                m_countedSweater.Reset();
                m_countedSweater.Setup(hit->Color, hit->Type, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0,
                                       0, 0, 0, 0);
                m_countedSweater.Position = hit->Position;
                CountMissionRecord(&m_countedSweater, hit->Delay, MissionLayer::Block);
            }
        }
        auto* shown = m_refs.Render->Queue<ZKRenderData_GimmickSweater>(hit->Delay);
        Give(shown ? &shown->RecordA : nullptr, hit);
        Give(shown ? &shown->RecordB : nullptr, giver);
        Give(shown ? &shown->RecordC : nullptr, taker);
    }
    // Every record has gone through Give, so the list is cleared without releasing them.
    hits.clear();
}

// Lays carpet on the cell of each hit, whatever its floor was, and from there along the row to
// both sides until something blocks it.
void ZKBlockHitProcessor::SpreadCarpet()
{
    std::vector<ZKBlockRecord*>& hits = m_carpetBundleHits;
    if (hits.empty())
        return;
    ZKBoardModel& board = *m_refs.Board;
    for (ZKBlockRecord* hit : hits)
    {
        const ZKGridPoint origin = hit->Position;
        ZKBoardCell* own = board.GetCell(origin);
        if (!own)
            continue;
        own->Floor = ZKCellFloor::Carpet;
        own->SetRemainCount(1);
        auto* shown = m_refs.Render->Queue<ZKRenderData_GimmickMakeCellCarpet>(hit->Delay);
        if (shown)
            shown->Cell = origin;
        // The end column is exclusive. With a left edge of 0, a right edge of 9 and the origin at
        // 4, the runs cover 5 to 8 and 3 to 0.
        auto run = [&](int step, int end)
        {
            ZKGridPoint previous = origin;
            for (int x = origin.x + step; x != end; x += step)
            {
                const ZKGridPoint here{x, origin.y};
                ZKBoardCell* cell = board.GetCell(here);
                const ZKBlock* block = board.GetBlock(here);
                // Each of these ends the run in this direction, unlike a foreign floor, which is
                // merely passed over.
                if (!cell || !block || cell->Usable == ZKCellUsable::Unusable ||
                    block->Color == ZKBlockColor::Unusable || cell->PathFill == ZKMovingWalkType::NotFill ||
                    block->IsImmovable() || board.HasWallBetween(previous, here))
                    return;
                // Moved on before the floor test, so the wall test compares adjacent cells even
                // after a cell that was passed over.
                previous = here;
                // Other floors stay as they are; the carpet passes over them.
                if (cell->Floor != ZKCellFloor::None && cell->Floor != ZKCellFloor::Carpet)
                    continue;
                cell->Floor = ZKCellFloor::Carpet;
                cell->SetRemainCount(1);
                if (shown)
                    shown->Cells.push_back(here);
            }
        };
        run(1, board.GetRight());
        run(-1, board.GetLeft() - 1);
    }
    ReleaseAll(hits);
}

void ZKBlockHitProcessor::SpreadCementBreaks()
{
    // One ring around every cement that broke.
    if (m_brokenCements.empty())
        return;
    RecordList& broken = TakeRecordList();
    // Swapped out first, so that anything added to m_brokenCements during the loop neither
    // disturbs it nor is handled in the same call.
    broken.swap(m_brokenCements);
    for (ZKBlockRecord* r : broken)
        HitCementPlus(r->Position, r->Delay);
    ReleaseAll(broken);
}
