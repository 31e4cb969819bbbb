#pragma once

#include "ZKRenderBlockState.h"

#include "ZKBlockMoveStep.h"
#include "ZKFloatPoint.h"

#include "engine/Math.h"

#include <vector>

// The moves of the moving gimmicks: a moving walk's shift, a balloon's rise,
// a train's or a car's hop, the sweater's mouse. A state copies the steps
// of its record on entry: the record is refilled by the next walk while the
// block still moves.

// A block shifts along a moving walk: a wait, every step in one turn's time
// (the state's time scale is its step count), an end delay. Through a jump
// it leaves by the cell beyond the walk's end and comes back in from the
// cell beyond its start; in pipes it shrinks.
class ZKRenderBlockState_MovingwalkMove final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_MovingwalkMove();

protected:
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void PipeScale(const ZKBlockMoveStep& step, float f);
    int m_phase = 0;
    float m_secondsPerTurn = 0.0f;
    std::vector<ZKBlockMoveStep> m_steps;
    int m_lastScaledStepTime = -1;
    ZKFloatPoint m_exit;
    ZKFloatPoint m_entry;
};

// Where a moving walk's jump step shows its block at a fraction of the
// step: out toward the exit in the first half, in from the entry in the
// second.
ZKFloatPoint ZKMovingWalkJumpPosition(const ZKBlockMoveStep& step, float f, ZKFloatPoint exit, ZKFloatPoint entry);

// A balloon rises one cell (or the block it passes goes down one); a new
// balloon from below the board shows once it starts to rise.
class ZKRenderBlockState_BalloonMove final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_BalloonMove();

protected:
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;
    void OnExit() override;

private:
    int m_phase = 0;
    float m_secondsPerTurn = 0.0f;
    std::vector<ZKBlockMoveStep> m_steps;
    bool m_entersFromOutside = false;
};

// One hop of a train (FrogMove) or a car (CarMove) along the hop curve,
// drawn over everything it passes. The hop ends when the curve reaches 1 or
// its time is up, whichever comes first: a curve that ends below 1 never
// holds it.
template <ZKRenderBlockStateKind Kind> class ZKRenderBlockState_VehicleMove final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_VehicleMove() : ZKRenderBlockState(Kind) {}

protected:
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;
    void OnExit() override;

private:
    engine::Vector2 m_from;
    engine::Vector2 m_to;
    bool m_longMoveAfter = false;
    bool m_extendedParticles = false;
    float m_moveTime = 0.0f;
};
using ZKRenderBlockState_FrogMove = ZKRenderBlockState_VehicleMove<ZKRenderBlockStateKind::FrogMove>;
using ZKRenderBlockState_CarMove = ZKRenderBlockState_VehicleMove<ZKRenderBlockStateKind::CarMove>;

// The sweater's mouse runs in from the neighbouring cell it comes from to
// the sweater's centre over the length of the sweater's short move; a
// length of 0 ends the run at once. A running mouse keeps no one waiting.
class ZKRenderBlockState_MouseMove final : public ZKRenderBlockState
{
public:
    ZKRenderBlockState_MouseMove() : ZKRenderBlockState(ZKRenderBlockStateKind::MouseMove) {}
    bool IsBusy() const override { return false; }

protected:
    bool OnEnter(const ZKRenderBlockStateParam* param) override;
    void OnUpdate() override;
    void OnExit() override { m_hasSweater = false; }

private:
    void PlaceMouse(float v);
    float m_moveTime = 0.0f;
    engine::Vector2 m_startOffset;
    engine::Vector2 m_delta;
    bool m_hasSweater = false;
};
