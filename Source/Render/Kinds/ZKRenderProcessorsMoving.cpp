/*
 * Runs the board's movement visuals: blocks on moving walks, balloons, trains and cars hopping
 * along a path, rails opening, and keys carried to a car. A processor's Begin reads its render
 * data by a static cast, so the kind must match the record type, and looks up the live blocks by
 * uid. Walks and balloons hand the board's move steps straight to the block. Vehicles and
 * railroads instead keep a phase and a wait, and move on by one phase per Update once the wait has
 * run out. Work that falls due after a delay, such as hiding a floor or landing a key, goes into a
 * landing that carries its own data to a static callback.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlock.h"
#include "ZKBlockPropertyData.h"
#include "ZKBlockRecord.h"
#include "ZKBoardCell.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKRenderBlockStateParam.h"
#include "ZKRenderManager.h"
#include "ZKUIBoardKinds.h"

#include <algorithm>
#include <cmath>

namespace
{
using T = ZKBlockType;

// Uid 0 stands for no block, and an empty step list is reported as null, so callers may use
// front() on a non-null result. The pointer leads into the board block itself and is good only
// while that block and its list stay unchanged.
const std::vector<ZKBlockMoveStep>* StepsOf(const ZKBoardModel* board, uint32_t uid)
{
    const ZKBlock* b = board && uid != 0 ? board->FindBlockById(uid) : nullptr;
    return b && !b->MoveSteps.empty() ? &b->MoveSteps : nullptr;
}

// Returns the earliest step flagged as a slide, or null when the block just walks from cell to
// cell.
const ZKBlockMoveStep* FirstJump(const std::vector<ZKBlockMoveStep>& steps)
{
    for (const ZKBlockMoveStep& s : steps)
        if (s.IsSlide)
            return &s;
    return nullptr;
}

// Finds a road by a cell on it, while RoadAt finds one by its index. Trains use the board's frog
// roads and cars its car roads; without a board there is no road.
const ZKRoadInfo* RoadThrough(const ZKBoardModel* board, ZKRenderRoad road, ZKGridPoint cell)
{
    if (!board)
        return nullptr;
    if (road == ZKRenderRoad::Train)
        return board->FindFrogRoadThrough(cell.x, cell.y);
    return board->FindCarRoadThrough(cell.x, cell.y);
}

const ZKRoadInfo* RoadAt(const ZKBoardModel* board, ZKRenderRoad road, int32_t index)
{
    if (!board)
        return nullptr;
    if (road == ZKRenderRoad::Train)
        return board->GetFrogRoad(index);
    return board->GetCarRoad(index);
}

// The side a cell's floor is drawn toward, from the cell its road object
// leads on to.
ZKRoadDirection SideToward(ZKGridPoint cell, ZKGridPoint next)
{
    // None has no usable coordinates, so it is sorted out before the subtraction. Only direct
    // neighbours give a side, and y grows downward: cell (3,4) with next (3,3) has dy 1 and gives
    // Top, next (4,4) has dx -1 and gives Right. A diagonal or distant cell gives None.
    if (next == ZKGridPoint::None())
        return ZKRoadDirection::None;
    const int dx = cell.x - next.x;
    const int dy = cell.y - next.y;
    if (dy == 0 && dx == -1)
        return ZKRoadDirection::Right;
    if (dy == 0 && dx == 1)
        return ZKRoadDirection::LEFT;
    if (dx == 0 && dy == 1)
        return ZKRoadDirection::Top;
    if (dx == 0 && dy == -1)
        return ZKRoadDirection::Bottom;
    return ZKRoadDirection::None;
}

// A moved block whose steps are gone stands in its cell at once.
void PlaceStill(ZKIRenderBlock& block, const ZKBlockRecord& r)
{
    // One cell is one unit in local space, so the grid position serves as the local position
    // unscaled.
    block.SetLocalPosition({static_cast<float>(r.Position.x), static_cast<float>(r.Position.y)}, false);
}

// A time the presentation waits on: not below 0, and a number.
float Wait(float seconds)
{
    // The comparison is false for NaN as well, so both -0.5 and NaN become 0.
    return seconds > 0.0f ? seconds : 0.0f;
}
} // namespace

const ZKBlockPropertyData& ZKRenderBlockTuning(const ZKRenderServices& services)
{
    // The defaults are built once and live until the program ends, so the returned reference stays
    // valid when the services have no block properties.
    static const ZKBlockPropertyData s_defaults;
    return services.BlockProperties ? *services.BlockProperties : s_defaults;
}

void ZKRenderHitContainer(ZKIRenderBlock& block)
{
    // The count goes up first because the hit state is started with the new value: a block at 2
    // plays its hit with 3.
    block.IncreaseHitCount();
    block.StartGimmickHit(block.GetHitCount(), true);
}

// --- moving walks and balloons -------------------------------------------

bool ZKRenderProcessor_MovingWalkDirect::Begin(ZKRenderData& data)
{
    const auto& walk = static_cast<const ZKRenderFields_List&>(data);
    const ZKRenderServices& s = Services();
    ZKIRenderKindPort* port = Kinds();
    for (const ZKBlockRecord* r : walk.Records)
    {
        ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr;
        if (!block)
            continue;
        // The block is registered at its final cell whether or not it has steps; the steps affect
        // just how it gets there on screen.
        s.Blocks->PlaceAt(*block, r->Position.x, r->Position.y);
        const std::vector<ZKBlockMoveStep>* steps = StepsOf(s.Board, r->Uid);
        if (!steps)
        {
            PlaceStill(*block, *r);
            continue;
        }
        // Both types stay None for a walk without a slide or without a port. Otherwise both
        // lookups use the slide's destination cell, and the flag tells the end type from the start
        // type.
        ZKMovingWalkFarType end = ZKMovingWalkFarType::None;
        ZKMovingWalkFarType start = ZKMovingWalkFarType::None;
        if (const ZKBlockMoveStep* jump = FirstJump(*steps); jump && port)
        {
            end = port->GetMovingWalkFarType(jump->To, true);
            start = port->GetMovingWalkFarType(jump->To, false);
        }
        block->StartMovingwalkMove(*steps, end, start);
    }
    // One sound for the walk, whether or not its blocks still have steps.
    if (!walk.Records.empty())
        Play(ZKIngameSoundKind::Gimmick_MovingMovingwalk);
    return true;
}

// True when the first step is a slide with SlideUntil below 1, or when it starts outside the play
// window. A slide with SlideUntil 2 still counts as entering if its From cell is outside. Without
// a board just the first test applies.
bool ZKBalloonEntersFromOutside(const ZKBoardModel* board, const ZKBlockMoveStep& first)
{
    if (first.IsSlide && first.SlideUntil < 1)
        return true;
    return board && !board->IsInPlayWindow(first.From);
}

bool ZKRenderProcessor_MoveBalloonDirect::Begin(ZKRenderData& data)
{
    const auto& balloons = static_cast<const ZKRenderFields_List&>(data);
    const ZKRenderServices& s = Services();
    for (const ZKBlockRecord* r : balloons.Records)
    {
        ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr;
        if (!block)
            continue;
        s.Blocks->PlaceAt(*block, r->Position.x, r->Position.y);
        const std::vector<ZKBlockMoveStep>* steps = StepsOf(s.Board, r->Uid);
        if (!steps)
        {
            PlaceStill(*block, *r);
            continue;
        }
        const ZKBlockMoveStep& first = steps->front();
        const bool entering = ZKBalloonEntersFromOutside(s.Board, first);
        // An entering balloon is played by a dummy between the first step's cells, while the real
        // block takes its record's look and is hidden below. The wing state is read from wing
        // bombs alone; other types pass a default one.
        if (entering)
        {
            if (ZKIRenderKindPort* port = Kinds())
            {
                const ZKRenderAnimationState wing = block->GetBlockType() == T::G_WingBomb
                                                        ? block->GetWingBombAnimationState()
                                                        : ZKRenderAnimationState{};
                port->PlayDummyBalloon(block->GetColor(), block->GetBlockType(), first.To, first.From, wing);
            }
            block->ApplyBlockRecord(*r);
        }
        // Set in both cases, so a balloon that starts inside the window is made visible even if it
        // was hidden before.
        block->SetVisible(!entering);
        block->StartBalloonMove(*steps, entering);
    }
    return true;
}

// --- trains and cars --------------------------------------------------------

float ZKRenderHopSpeed(float speedFactor, int hopsAfter)
{
    // Written as a negated test so that NaN is caught along with zero and negative factors; all of
    // them give the neutral speed 1.
    if (!(speedFactor > 0.0f))
        return 1.0f;
    // The factor is raised to the number of hops still to come, so a factor above 1 starts fast
    // and slows toward the goal. With 1.2 and a path of 5 cells, the first hop has 3 after it and
    // runs at 1.728, the last has 0 and runs at 1. A power that overflows or sinks to 0 falls back
    // to 1.
    const float k = std::pow(speedFactor, static_cast<float>(std::max(0, hopsAfter)));
    return k > 0.0f && std::isfinite(k) ? k : 1.0f;
}

// The hop's duration is its length divided by the speed, capped at maxJump. A length of 0.5 at
// speed 1.728 takes about 0.289; at speed 1 with a cap of 0.4 it takes 0.4. An unusable speed
// counts as 1, and a result that is negative or NaN becomes 0.
float ZKRenderHopTime(float moveLength, float speed, float maxJump)
{
    const float k = speed > 0.0f && std::isfinite(speed) ? speed : 1.0f;
    const float h = std::min(moveLength / k, maxJump);
    return h > 0.0f ? h : 0.0f;
}

bool ZKRenderVehicleMove::BeginMove(const Move& move)
{
    m_move = move;
    // Entry 0 of the path is the cell the vehicle starts on, so the first cell to reach is entry
    // 1. The index must stay at 1 or above, since other methods read the entry before it.
    m_pathIndex = 1;
    m_phase = 0;
    m_wait = Wait(Tuning().*m_startDelay);
    m_mark = 0.0f;
    return true;
}

// Phase 0 is the start delay, 1 picks the next hop, 2 lands it, 3 arrives and 4 closes the path.
// Phases 1 and 2 alternate until the path is used up: with 3 cells the order is 0, 1, 2, 1, 2, 1,
// 3, 4. One call runs at most one phase. An empty or single-cell path goes from 1 straight to 3.
void ZKRenderVehicleMove::Update()
{
    if (!Waited())
        return;
    switch (m_phase)
    {
    case 0:
        // The start delay runs twice: once here, once before the first hop.
        ResetTimers();
        m_phase = 1;
        return;
    case 1:
        // Runs before the hop starts because StartHop advances m_pathIndex, which tells this call
        // which cell the vehicle is standing on.
        RefreshLeftCell();
        if (m_pathIndex < PathCount())
        {
            ResetTimers();
            StartHop();
        }
        else
        {
            m_phase = 3;
            m_wait = 0.0f;
        }
        return;
    case 2:
        Land();
        return;
    case 3:
        Arrive();
        return;
    default:
        if (ZKIRenderKindPort* port = Kinds())
            for (const ZKBlockRecord* r : *m_move.Path)
                if (r)
                    port->SetRailOn(m_kind.Road, r->Position, false);
        Finish();
        return;
    }
}

void ZKRenderVehicleMove::StartHop()
{
    const size_t i = m_pathIndex;
    const size_t n = PathCount();
    const ZKBlockRecord* left = PathAt(i - 1);
    const ZKBlockRecord* reached = PathAt(i);
    ZKIRenderBlock* vehicle = m_move.Vehicle ? FindBlock(m_move.Vehicle->Uid) : nullptr;
    const ZKBlockPropertyData& blocks = ZKRenderBlockTuning(Services());
    // Hops after this one: with n = 5 and i = 1 this is 3, and at the last entry, i = 4, it is 0.
    const float k = ZKRenderHopSpeed(blocks.*m_speedFactor, static_cast<int>(n - i) - 1);
    // A vehicle without a render block has length 0, so its hops take no time and the path is
    // still walked to its end.
    const float h = ZKRenderHopTime(vehicle ? vehicle->GetVehicleMoveShortLength() : 0.0f, k, blocks.*m_maxJump);
    // Wait, phase and index are set before the early returns below, so a null path entry is
    // stepped over instead of holding the move up.
    m_wait = h;
    m_phase = 2;
    m_pathIndex = i + 1;
    if (!left || !reached)
        return;
    ZKIRenderKindPort* port = Kinds();
    if (port)
    {
        port->SetRailOn(m_kind.Road, left->Position, false);
        port->RefreshRail(m_kind.Road, reached->Position);
    }
    // The starting cell's floor just hides; the floors of later cells show and then hide as the
    // vehicle leaves them.
    PlayFloor(left->Position, i == 1 ? ZKRoadFloorAnimation::Hide : ZKRoadFloorAnimation::ShowAndHide);
    ZKIRenderBlocks* blocksPort = Services().Blocks;
    // True for an ordinary block in the way, neither a vehicle nor the goal. It decides who slides
    // aside and, together with IsRunOver, whether the hop uses extended particles.
    const bool passed = reached->Type != m_kind.Vehicle && reached->Type != m_kind.Goal;
    if (reached->Type != m_kind.Vehicle)
        if (ZKIRenderBlock* other = FindBlock(reached->Uid))
        {
            // A block the vehicle runs over stays for its destroy; any other
            // slides back to the cell the vehicle leaves.
            if (passed && !reached->IsRunOver)
                other->StartSwapMove(reached->Position, left->Position, h * blocks.*m_swapDelay,
                                     h * blocks.*m_swapMove, false);
            // The swap of cells is recorded for the goal and for run-over blocks too, although
            // they get no slide.
            blocksPort->PlaceAt(*other, left->Position.x, left->Position.y);
        }
    if (!vehicle)
        return;
    ZKRenderVehicleHop hop;
    // The starting cell is read from the block before PlaceAt below registers it at the reached
    // cell.
    hop.From = vehicle->GetGridPoint();
    hop.To = reached->Position;
    hop.AnimSpeed = k;
    hop.MoveTime = h;
    // True on the final hop alone: for n = 5 that is i = 4.
    hop.LongMoveAfter = i + 1 >= n;
    hop.ExtendedParticles = passed && reached->IsRunOver;
    hop.IsCar = m_kind.Road == ZKRenderRoad::Car;
    if (m_kind.HopSound)
        Play(ZKIngameSoundKind::Gimmick_CarMove);
    vehicle->StartVehicleHop(hop);
    blocksPort->PlaceAt(*vehicle, reached->Position.x, reached->Position.y);
}

void ZKRenderVehicleMove::Land()
{
    // StartHop has already advanced the index, so the entry before it is the cell just reached.
    const ZKBlockRecord* r = PathAt(m_pathIndex - 1);
    m_phase = 1;
    m_wait = 0.0f;
    ResetTimers();
    if (!r)
        return;
    ZKIRenderBlock* block = FindBlock(r->Uid);
    if (!block)
        return;
    // An entry whose colour is Empty has its look applied now, at landing, and not when the hop
    // starts.
    if (r->Color == ZKBlockColor::Empty)
        block->ApplyBlockRecord(*r);
    block->ResetPosition();
    if (r->Type == m_kind.Goal)
        block->SetGoalMarkActive(false);
}

void ZKRenderVehicleMove::Arrive()
{
    m_phase = 4;
    m_wait = Wait(Tuning().*m_endDelay);
    ResetTimers();
    // A vehicle that stops short of the goal skips the goal effects and the mission; phase 4 then
    // waits out the end delay, turns the path's rails off and finishes.
    if (!m_move.Reached)
        return;
    if (m_move.Vehicle)
        Refresh(*m_move.Vehicle);
    // The goal's own record gives the cell when there is one; otherwise the arrival cell stands
    // in.
    const ZKGridPoint goal = m_move.Goal ? m_move.Goal->Position : m_move.ArrivalCell;
    if (m_move.Goal)
        Refresh(*m_move.Goal);
    if (ZKIRenderKindPort* port = Kinds())
    {
        port->HideRoadObject(m_kind.Road, goal);
        port->PlayShockWave(goal, ZKVirtualShockShape::Circle, false);
    }
    Play(m_kind.GoalSound);
    Finish();
    HandedOn();
    QueueMission();
}

void ZKRenderVehicleMove::QueueMission()
{
    // The flight starts from the vehicle placed at the goal's cell.
    ZKRenderManager* manager = Services().Manager;
    // A car brings a record of itself at the goal. Without one, the vehicle's record is used and
    // its position is replaced below by the arrival cell, when that is set.
    const ZKBlockRecord* from = m_move.Arrival ? m_move.Arrival : m_move.Vehicle;
    if (!manager || !from)
        return;
    ZKRenderData* r = manager->CreateRenderData(m_kind.Mission);
    if (!r)
        return;
    // The pointer returned by the enqueue is the one to fill, and it may be null.
    auto* mission = static_cast<ZKRenderFields_Snapshot*>(manager->EnqueueRenderData(r));
    if (!mission)
        return;
    // The mission gets a clone, so moving its position to the arrival cell leaves the vehicle's
    // record as it was.
    mission->Record = ZKBlockRecord::Clone(from);
    if (!m_move.Arrival && m_move.ArrivalCell != ZKGridPoint::None())
        mission->Record->Position = m_move.ArrivalCell;
    mission->Index = m_move.Mission;
}

void ZKRenderVehicleMove::RefreshLeftCell()
{
    const size_t j = m_pathIndex - 1;
    ZKIRenderKindPort* port = Kinds();
    // Before the first hop j is 0, the starting cell, which is skipped. After a landing j is the
    // cell the vehicle stands on.
    if (j < 1 || j >= PathCount() || !PathAt(j) || !port)
        return;
    const ZKGridPoint cell = PathAt(j)->Position;
    const ZKRoadDirection side = SideToward(cell, port->GetRoadNextCell(m_kind.Road, cell));
    // With a neighbouring next cell the floor is drawn toward it; without one, as at the end of a
    // road, the floor is played out.
    if (side != ZKRoadDirection::None)
        port->ShowRoadFloor(m_kind.Road, cell, side);
    else
        PlayFloor(cell, ZKRoadFloorAnimation::Hide);
}

void ZKRenderVehicleMove::PlayFloor(ZKGridPoint cell, ZKRoadFloorAnimation animation)
{
    ZKIRenderKindPort* port = Kinds();
    if (!port)
        return;
    // Below 0: the cell has no road object, nothing to hide afterwards.
    const float length = port->PlayRoadFloor(m_kind.Road, cell, animation);
    if (!(length >= 0.0f))
        return;
    // Several floors can be running at once, so each call takes a landing of its own. The callback
    // is static and sees nothing but the landing, which is why the road travels along as an
    // integer in Target.
    ZKRenderLanding& floor = m_floors.Take(Services(), port);
    floor.Cell = cell;
    floor.Target = static_cast<int32_t>(m_kind.Road);
    floor.Then(length, &HideFloor);
}

void ZKRenderVehicleMove::HideFloor(ZKRenderLanding& floor)
{
    if (floor.Port)
        floor.Port->HideRoadObject(static_cast<ZKRenderRoad>(floor.Target), floor.Cell);
}

// The tuning values are passed as member pointers, so the shared base reads them from the current
// tuning when it needs them. Trains use the frog block types and, unlike cars, play no sound per
// hop.
ZKRenderProcessor_GimmickMoveTrain::ZKRenderProcessor_GimmickMoveTrain()
    : ZKRenderVehicleMove({ZKRenderRoad::Train, T::G_Frog, T::G_FrogGoal, false,
                           ZKIngameSoundKind::Gimmick_FrogOnGoal, ZKRenderKind::MoveTargetMissionTrain},
                          &ZKGamePropertyData::m_GimmickTrainMoveStartDelay,
                          &ZKGamePropertyData::m_GimmickTrainMoveEndDelay,
                          &ZKBlockPropertyData::m_FrogSpeedFactorPerJump, &ZKBlockPropertyData::m_FrogMaxJumpSpeed,
                          &ZKBlockPropertyData::m_FrogSwapDelayFactor, &ZKBlockPropertyData::m_FrogSwapMoveFactor)
{
}

bool ZKRenderProcessor_GimmickMoveTrain::Begin(ZKRenderData& data)
{
    // The train's record has no snapshot of the train at the goal: the
    // arrival cell stands for it.
    const auto& r = static_cast<const ZKRenderFields_Pair&>(data);
    Move move;
    move.Vehicle = r.RecordA;
    move.Goal = r.RecordB;
    move.Path = &r.Records;
    move.ArrivalCell = r.Cell;
    move.Mission = r.Index;
    move.Reached = r.Flag;
    return BeginMove(move);
}

ZKRenderProcessor_GimmickMoveCar::ZKRenderProcessor_GimmickMoveCar()
    : ZKRenderVehicleMove({ZKRenderRoad::Car, T::G_Car, T::G_CarGoal, true, ZKIngameSoundKind::Gimmick_CarOnGoal,
                           ZKRenderKind::MoveTargetMissionCar},
                          &ZKGamePropertyData::m_GimmickCarMoveStartDelay,
                          &ZKGamePropertyData::m_GimmickCarMoveEndDelay, &ZKBlockPropertyData::m_CarSpeedFactorPerJump,
                          &ZKBlockPropertyData::m_CarMaxJumpSpeed, &ZKBlockPropertyData::m_CarSwapDelayFactor,
                          &ZKBlockPropertyData::m_CarSwapMoveFactor)
{
}

bool ZKRenderProcessor_GimmickMoveCar::Begin(ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderFields_Triple&>(data);
    Move move;
    move.Vehicle = r.RecordA;
    move.Goal = r.RecordB;
    move.Arrival = r.RecordC;
    move.Path = &r.Records;
    // Without an arrival record the cell is None, which tells QueueMission to keep the vehicle's
    // own position.
    move.ArrivalCell = r.RecordC ? r.RecordC->Position : ZKGridPoint::None();
    move.Mission = r.Index;
    move.Reached = r.Flag;
    return BeginMove(move);
}

// --- railroads ----------------------------------------------------------------

bool ZKRenderRailroadMove::Begin(ZKRenderData& data)
{
    // The record is kept by pointer and read again after the start delay, so it must outlive the
    // processor's run.
    m_data = &static_cast<const ZKRenderFields_Cell&>(data);
    m_phase = 0;
    m_wait = Wait(Tuning().*m_startDelay);
    m_mark = 0.0f;
    return true;
}

void ZKRenderRailroadMove::Update()
{
    if (!Waited())
        return;
    // The wait is measured afresh from here. Phase 0 leaves m_wait alone, so the start delay
    // passes twice: with a delay of 0.2 and a duration of 0.5 the rails open at about 0.4 and the
    // kind finishes at about 0.9.
    m_mark = GetElapsedTime();
    if (m_phase == 0)
    {
        m_phase = 1;
        return;
    }
    if (m_phase == 2)
    {
        Finish();
        return;
    }
    if (ZKIRenderKindPort* port = Kinds())
    {
        // All the new rails are switched on before any is refreshed, and then the whole road is
        // refreshed, not just the opened cells. Value is the road's index on the board.
        for (const ZKGridPoint& p : m_data->Cells)
            port->SetRailOn(m_road, p, true);
        if (const ZKRoadInfo* road = RoadAt(Services().Board, m_road, m_data->Value))
            for (int i = 0; i < road->GetPathLength(); ++i)
                port->RefreshRail(m_road, road->GetPathPoint(i));
    }
    m_phase = 2;
    m_wait = Wait(Tuning().*m_duration);
}

ZKRenderProcessor_GimmickMoveTrainRailroad::ZKRenderProcessor_GimmickMoveTrainRailroad()
    : ZKRenderRailroadMove(ZKRenderRoad::Train, &ZKGamePropertyData::m_GimmickRailroadMoveStartDelay,
                           &ZKGamePropertyData::m_GimmickRailroadMoveDuration)
{
}

ZKRenderProcessor_GimmickMoveCarRailroad::ZKRenderProcessor_GimmickMoveCarRailroad()
    : ZKRenderRailroadMove(ZKRenderRoad::Car, &ZKGamePropertyData::m_GimmickCarRailroadMoveStartDelay,
                           &ZKGamePropertyData::m_GimmickCarRailroadMoveDuration)
{
}

// Opens one cell and refreshes it with its two neighbours along the road. On a road's first cell,
// p = 0, index -1 is skipped and 0 and 1 are refreshed.
void ZKRenderOpenRoadCell(ZKIRenderKindPort* port, const ZKBoardModel* board, ZKRenderRoad road, ZKGridPoint cell)
{
    if (!port)
        return;
    port->SetRailOn(road, cell, true);
    const ZKRoadInfo* info = RoadThrough(board, road, cell);
    if (!info)
        return;
    const int p = info->IndexOfPoint(cell.x, cell.y);
    for (int i : {p, p - 1, p + 1})
    {
        if (i < 0 || i >= info->GetPathLength())
            continue;
        const ZKGridPoint at = info->GetPathPoint(i);
        // A road was found, so there is a board and it needs no check here. Cells that are not
        // marked as road are left alone.
        if (const ZKBoardCell* c = board->GetCell(at); c && c->IsRoadMarked)
            port->RefreshRail(road, at);
    }
}

bool ZKRenderProcessor_DestroyTrainRailroadCell::Begin(ZKRenderData& data)
{
    ZKRenderOpenRoadCell(Kinds(), Services().Board, ZKRenderRoad::Train,
                         static_cast<const ZKRenderFields_Cell&>(data).Cell);
    return true;
}

bool ZKRenderProcessor_DestroyCarRailroadCell::Begin(ZKRenderData& data)
{
    const ZKRenderServices& s = Services();
    // Begin and End of the gimmick move must pair up: this one is ended in Open, after the delay.
    if (s.Info)
        s.Info->BeginGimmickMoveDirect();
    ZKRenderLanding& opening = m_openings.Take(s, Kinds());
    opening.Cell = static_cast<const ZKRenderFields_Cell&>(data).Cell;
    // The delay is the same tuning value as the key's flight to the car.
    opening.Then(Wait(Tuning().m_KeyMoveTocarDuration), &Open);
    return true;
}

void ZKRenderProcessor_DestroyCarRailroadCell::Open(ZKRenderLanding& opening)
{
    // The move is ended before the port is looked at, so it ends even when there is no port to
    // open the cell.
    if (opening.Services.Info)
        opening.Services.Info->EndGimmickMoveDirect();
    ZKRenderOpenRoadCell(opening.Port, opening.Services.Board, ZKRenderRoad::Car, opening.Cell);
}

void ZKRenderCarryProcessor::StartCarry(uint32_t container, float flight, ZKFloatPoint target)
{
    const ZKRenderServices& s = Services();
    // The processor finishes at once while the flight goes on; the gimmick move begun below marks
    // it as running until Arrived ends it.
    Finish();
    if (s.Info)
        s.Info->BeginGimmickMoveDirect();
    ZKRenderLanding& carried = m_flights.Take(s, Kinds());
    // The container is remembered by uid and looked up again on landing, since its render block
    // may be gone by then.
    carried.Uid = container;
    carried.At = target;
    carried.Then(Wait(flight), m_landed);
}

// Every landing callback needs this call first: it ends the move that StartCarry began, even if
// the container no longer exists, in which case it returns null.
ZKIRenderBlock* ZKRenderCarryProcessor::Arrived(ZKRenderLanding& flight)
{
    const ZKRenderServices& s = flight.Services;
    if (s.Info)
        s.Info->EndGimmickMoveDirect();
    return s.Blocks ? s.Blocks->GetById(flight.Uid) : nullptr;
}

bool ZKRenderProcessor_GimmickMoveKeyToCar::Begin(ZKRenderData& data)
{
    const auto& key = static_cast<const ZKRenderFields_Cell&>(data);
    ZKIRenderBlock* car = FindBlock(key.Uid);
    // Without a car there is no flight, and no gimmick move is begun that would have to be ended.
    if (!car)
        return true;
    const float duration = Wait(Tuning().m_KeyMoveTocarDuration);
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayKeyMoveToCar(key.Cell, car->GetGridPoint(), duration);
    // The same duration goes to the key's animation and to the carry, so the car takes its hit as
    // the key arrives.
    StartCarry(key.Uid, duration, {});
    return true;
}

void ZKRenderProcessor_GimmickMoveKeyToCar::Landed(ZKIRenderKindPort*, ZKIRenderBlock* car, ZKFloatPoint)
{
    // The car may have gone during the flight; the hit is then dropped.
    if (car)
        ZKRenderHitContainer(*car);
}
