#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindPort.h"
#include "ZKRenderKindProcessor.h"
#include "ZKRenderLanding.h"

class ZKBlockPropertyData;

// The block tuning of a play, or the defaults.
const ZKBlockPropertyData& ZKRenderBlockTuning(const ZKRenderServices& services);

// A container or a car takes one more hit and plays its hit state.
void ZKRenderHitContainer(ZKIRenderBlock& block);

// A moving walk's shift and the balloons' rise: every moved block's render
// block takes the steps the block process left on the board's block and
// plays them in its own state, which keeps a copy; the processor ends at
// its first step.
class ZKRenderProcessor_MovingWalkDirect final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { Finish(); }
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(MovingWalkDirect, ZKRenderProcessor_MovingWalkDirect)

class ZKRenderProcessor_MoveBalloonDirect final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { Finish(); }
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(MoveBalloonDirect, ZKRenderProcessor_MoveBalloonDirect)

// A balloon that comes in from below the board: its first step starts
// outside the play window, or is a jump hidden through the first turn.
bool ZKBalloonEntersFromOutside(const ZKBoardModel* board, const ZKBlockMoveStep& first);

// What a train and a car differ in.
struct ZKRenderVehicleKind
{
    ZKRenderRoad Road = ZKRenderRoad::Train;
    ZKBlockType Vehicle = ZKBlockType::G_Frog;
    ZKBlockType Goal = ZKBlockType::G_FrogGoal;
    bool HopSound = false;
    ZKIngameSoundKind GoalSound = ZKIngameSoundKind::Gimmick_FrogOnGoal;
    ZKRenderKind Mission = ZKRenderKind::MoveTargetMissionTrain;
};

// A train or a car moving hop by hop along its road: a start delay, then
// each hop (the vehicle's hop state, the block it passes swapped back behind
// it or run over), the landings, and the goal (a mission flight queued) or
// the end delay.
class ZKRenderVehicleMove : public ZKRenderKindProcessor
{
protected:
    // The move as both records carry it.
    struct Move
    {
        const ZKBlockRecord* Vehicle = nullptr;
        const ZKBlockRecord* Goal = nullptr;
        const ZKBlockRecord* Arrival = nullptr; // the vehicle at the goal, when the record has it
        const std::vector<ZKBlockRecord*>* Path = nullptr;
        ZKGridPoint ArrivalCell = ZKGridPoint::None();
        int32_t Mission = -1;
        bool Reached = false;
    };
    ZKRenderVehicleMove(const ZKRenderVehicleKind& kind, float ZKGamePropertyData::*startDelay,
                        float ZKGamePropertyData::*endDelay, float ZKBlockPropertyData::*speedFactor,
                        float ZKBlockPropertyData::*maxJump, float ZKBlockPropertyData::*swapDelay,
                        float ZKBlockPropertyData::*swapMove)
        : m_kind(kind), m_startDelay(startDelay), m_endDelay(endDelay), m_speedFactor(speedFactor),
          m_maxJump(maxJump), m_swapDelay(swapDelay), m_swapMove(swapMove)
    {
    }
    bool BeginMove(const Move& move);
    void Update() override;
    void End() override { m_move = {}; }

private:
    // A floor's road object hides once its animation has played out.
    static void HideFloor(ZKRenderLanding& floor);
    size_t PathCount() const { return m_move.Path ? m_move.Path->size() : 0; }
    const ZKBlockRecord* PathAt(size_t i) const { return (*m_move.Path)[i]; }
    bool Waited() const { return !(GetElapsedTime() - m_mark < m_wait); }
    void ResetTimers() { m_mark = GetElapsedTime(); }
    void StartHop();
    void Land();
    void Arrive();
    void RefreshLeftCell();
    void PlayFloor(ZKGridPoint cell, ZKRoadFloorAnimation animation);
    void QueueMission();

    const ZKRenderVehicleKind m_kind;
    float ZKGamePropertyData::*m_startDelay;
    float ZKGamePropertyData::*m_endDelay;
    float ZKBlockPropertyData::*m_speedFactor;
    float ZKBlockPropertyData::*m_maxJump;
    float ZKBlockPropertyData::*m_swapDelay;
    float ZKBlockPropertyData::*m_swapMove;
    Move m_move;
    size_t m_pathIndex = 1;
    int m_phase = 0;
    float m_wait = 0.0f;
    float m_mark = 0.0f;
    ZKRenderLandings m_floors;
};

// How much faster a hop plays: the speed factor raised to the number of
// hops still to come after it (1 for the last). A factor of 0 or less, or
// one that gives no number, plays the hop unsped.
float ZKRenderHopSpeed(float speedFactor, int hopsAfter);
// Seconds a hop takes: the short move's length at that speed, never above
// the longest hop; below 0 or not a number is no time.
float ZKRenderHopTime(float moveLength, float speed, float maxJump);

class ZKRenderProcessor_GimmickMoveTrain final : public ZKRenderVehicleMove
{
public:
    ZKRenderProcessor_GimmickMoveTrain();

protected:
    bool Begin(ZKRenderData& data) override;
};
ZK_RENDER_PROCESSOR_OF(GimmickMoveTrain, ZKRenderProcessor_GimmickMoveTrain)

class ZKRenderProcessor_GimmickMoveCar final : public ZKRenderVehicleMove
{
public:
    ZKRenderProcessor_GimmickMoveCar();

protected:
    bool Begin(ZKRenderData& data) override;
};
ZK_RENDER_PROCESSOR_OF(GimmickMoveCar, ZKRenderProcessor_GimmickMoveCar)

// A road lit before its vehicle moves: after the start delay the rails of
// the coming move light up and the whole road's rails are redrawn; then the
// duration.
class ZKRenderRailroadMove : public ZKRenderKindProcessor
{
protected:
    ZKRenderRailroadMove(ZKRenderRoad road, float ZKGamePropertyData::*startDelay,
                         float ZKGamePropertyData::*duration)
        : m_road(road), m_startDelay(startDelay), m_duration(duration)
    {
    }
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override { m_data = nullptr; }

private:
    bool Waited() const { return !(GetElapsedTime() - m_mark < m_wait); }
    const ZKRenderRoad m_road;
    float ZKGamePropertyData::*m_startDelay;
    float ZKGamePropertyData::*m_duration;
    const ZKRenderFields_Cell* m_data = nullptr;
    int m_phase = 0;
    float m_wait = 0.0f;
    float m_mark = 0.0f;
};

class ZKRenderProcessor_GimmickMoveTrainRailroad final : public ZKRenderRailroadMove
{
public:
    ZKRenderProcessor_GimmickMoveTrainRailroad();
};
ZK_RENDER_PROCESSOR_OF(GimmickMoveTrainRailroad, ZKRenderProcessor_GimmickMoveTrainRailroad)

class ZKRenderProcessor_GimmickMoveCarRailroad final : public ZKRenderRailroadMove
{
public:
    ZKRenderProcessor_GimmickMoveCarRailroad();
};
ZK_RENDER_PROCESSOR_OF(GimmickMoveCarRailroad, ZKRenderProcessor_GimmickMoveCarRailroad)

// Lights a road cell that became usable and redraws the rails of it and
// its two neighbours on the road, where their rails are laid.
void ZKRenderOpenRoadCell(ZKIRenderKindPort* port, const ZKBoardModel* board, ZKRenderRoad road, ZKGridPoint cell);

// A train's rail cell opened: lit at once.
class ZKRenderProcessor_DestroyTrainRailroadCell final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { FinishWhenBlockListDone(); }
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(DestroyTrainRailroadCell, ZKRenderProcessor_DestroyTrainRailroadCell)

// A car's road cell opened by a key: lit once the key has reached the car.
class ZKRenderProcessor_DestroyCarRailroadCell final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override { Finish(); }
    void End() override {}

private:
    static void Open(ZKRenderLanding& opening);
    ZKRenderLandings m_openings;
};
ZK_RENDER_PROCESSOR_OF(DestroyCarRailroadCell, ZKRenderProcessor_DestroyCarRailroadCell)

// A picture flies to a container (a car, a dryer, a lock box) while the
// processor ends at once; the flight holds the gimmick-move counter until
// it lands, then the container, looked up again by its uid (it may have
// gone meanwhile: then none), shows what it received.
class ZKRenderCarryProcessor : public ZKRenderKindProcessor
{
protected:
    using Landed = void (*)(ZKIRenderKindPort* port, ZKIRenderBlock* container, ZKFloatPoint target);
    explicit ZKRenderCarryProcessor(ZKRenderLanding::Body landed) : m_landed(landed) {}
    // The landing of a kind whose container shows what it received.
    template <Landed OnLanded> static void Carried(ZKRenderLanding& flight)
    {
        ZKIRenderBlock* container = Arrived(flight);
        OnLanded(flight.Port, container, flight.At);
    }
    // Also a flight that found no container ends here.
    void Update() override { Finish(); }
    void End() override {}
    // A flight time below 0 or not a number lands at once.
    void StartCarry(uint32_t container, float flight, ZKFloatPoint target);

private:
    // Ends the flight's counter; the container, looked up again, or none.
    static ZKIRenderBlock* Arrived(ZKRenderLanding& flight);
    ZKRenderLanding::Body m_landed;
    ZKRenderLandings m_flights;
};

// A key flies to its car, which then plays its hit with one more hit.
class ZKRenderProcessor_GimmickMoveKeyToCar final : public ZKRenderCarryProcessor
{
public:
    ZKRenderProcessor_GimmickMoveKeyToCar() : ZKRenderCarryProcessor(&Carried<&Landed>) {}

protected:
    bool Begin(ZKRenderData& data) override;

private:
    static void Landed(ZKIRenderKindPort* port, ZKIRenderBlock* car, ZKFloatPoint target);
};
ZK_RENDER_PROCESSOR_OF(GimmickMoveKeyToCar, ZKRenderProcessor_GimmickMoveKeyToCar)
