/*
 * Moves a block along its path frame by frame: moving walks, balloons, vehicle hops and the
 * sweater's mouse. OnEnter reads what it needs from its record and returns false when Accept
 * yields none; OnUpdate turns the state's clock into a position and calls Finish at the end. The
 * walk and the balloon pass through three phases, wait (0), travel (1) and end delay (2), and find
 * their current step by the whole turns elapsed. The vehicles and the mouse have no phases: they
 * read a curve through Progress and end once it gives 1 or more. The elapsed time is reset at each
 * phase change so that the next phase counts from zero.
 */
#include "ZKRenderBlockState_Moving.h"

#include "ZKRenderBlock.h"

#include "ZKBlockPropertyData.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameUtil.h"

#include <algorithm>
#include <cmath>

namespace
{
using ZKMoveSteps = std::vector<ZKBlockMoveStep>;

ZKFloatPoint ToFloat(ZKGridPoint p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// Gives the point one cell outward from p, in board coordinates where y grows downward: (3, 0)
// with Top becomes (3, -1). With None the cell itself comes back, so a jump then has no outward
// travel on that side.
ZKFloatPoint Beyond(ZKGridPoint p, ZKMovingWalkFarType far)
{
    ZKFloatPoint f = ToFloat(p);
    switch (far)
    {
    case ZKMovingWalkFarType::Left:
        f.X -= 1.0f;
        break;
    case ZKMovingWalkFarType::Right:
        f.X += 1.0f;
        break;
    case ZKMovingWalkFarType::Top:
        f.Y -= 1.0f;
        break;
    case ZKMovingWalkFarType::Bottom:
        f.Y += 1.0f;
        break;
    case ZKMovingWalkFarType::None:
        break;
    }
    return f;
}

// The turn a clock of t turns is in; -1 (no step) once the clock ran past
// anything a step list can hold, or is no number.
int TurnOf(float t)
{
    // The range test has to come before the cast, since converting a float that int cannot hold is
    // undefined. NaN fails the comparison and also ends up as -1.
    return t >= 0.0f && t < 1.0e6f ? static_cast<int>(t) : -1;
}

// Turns elapsed at seconds per turn; a turn of no time is over at once.
float Turns(float elapsed, float secondsPerTurn)
{
    // The 1.0e7 lies above the limit in TurnOf, which turns it into -1. No step is then found, and
    // the caller puts the block on its last cell in the same update.
    return secondsPerTurn > 0.0f ? elapsed / secondsPerTurn : 1.0e7f;
}

bool Found(const ZKBlockMoveStep& step)
{
    // A lookup that finds nothing is recognised by a negative Time, so real steps must be numbered
    // from 0 up.
    return step.Time >= 0;
}

void Place(ZKRenderBlock& block, ZKFloatPoint p)
{
    block.SetLocalPosition(p.X, p.Y, true);
}
} // namespace

// --- MovingwalkMove -------------------------------------------------------------

ZKFloatPoint ZKMovingWalkJumpPosition(const ZKBlockMoveStep& step, float f, ZKFloatPoint exit, ZKFloatPoint entry)
{
    const ZKFloatPoint from = ToFloat(step.From);
    const ZKFloatPoint to = ToFloat(step.To);
    if (f >= 1.0f)
        return to;
    // Each half of the step covers one leg at full length. At f = 0.25, k is 0.5 and the block is
    // midway between from and exit; at f = 0.75, k is again 0.5 and it is midway between entry and
    // to. Just past 0.5 the position switches from exit to entry without passing the cells
    // between.
    if (f <= 0.5f)
    {
        const float k = std::clamp(2.0f * f, 0.0f, 1.0f);
        return {from.X + (exit.X - from.X) * k, from.Y + (exit.Y - from.Y) * k};
    }
    const float k = std::clamp(2.0f * (f - 0.5f), 0.0f, 1.0f);
    return {entry.X + (to.X - entry.X) * k, entry.Y + (to.Y - entry.Y) * k};
}

ZKRenderBlockState_MovingwalkMove::ZKRenderBlockState_MovingwalkMove()
    : ZKRenderBlockState(ZKRenderBlockStateKind::MovingwalkMove)
{
    // Paths of up to 16 steps fit without a new allocation, also on later entries, because clear()
    // in OnExit keeps the capacity.
    m_steps.reserve(16);
}

bool ZKRenderBlockState_MovingwalkMove::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* p = Accept<ZKRenderBlockStateParam_MovingwalkMove>(param);
    if (!p || !p->steps)
        return false;
    m_steps.assign(p->steps->begin(), p->steps->end());
    // No step that OnUpdate finds has a Time of -1, so the first one can start its scale tween.
    m_lastScaledStepTime = -1;
    m_secondsPerTurn = Owner().GameProperties().m_BlockMovingwalkMoveSecondPerTurn;
    // The first slide step in the list sets the exit and entry points for the whole walk. Without
    // a slide step they stay at a meaningless place near (0, 0), which does no harm since OnUpdate
    // reads them for slide steps alone.
    ZKBlockMoveStep jump;
    jump.From = jump.To = {0, 0};
    for (const ZKBlockMoveStep& s : m_steps)
        if (s.IsSlide)
        {
            jump = s;
            break;
        }
    m_exit = Beyond(jump.From, p->endFarType);
    m_entry = Beyond(jump.To, p->startFarType);
    // The wait runs on the plain clock; OnUpdate speeds it up when the travel begins.
    SetTimeScale(1.0f);
    m_phase = 0;
    return true;
}

// Picks the scale for a step's pipe role and starts one tween toward it. A step into a pipe
// shrinks and a step out of one grows back to 1, both after f has reached a tuned fraction of the
// step; a step wholly inside shrinks at once, and a step without a role goes to 1 at once.
void ZKRenderBlockState_MovingwalkMove::PipeScale(const ZKBlockMoveStep& step, float f)
{
    const ZKGamePropertyData& g = Owner().GameProperties();
    const float pipe = Owner().IsDuck1x1() ? g.m_FullstepdownPipeScaleForBigSprite : g.m_FullstepdownPipeScale;
    bool now = true;
    float scale = 1.0f;
    switch (step.PipeRole)
    {
    case ZKPipeRole::PipeSrc:
        now = f >= g.m_FullstepdownPipeSrcStartTurnInterval;
        break;
    case ZKPipeRole::PipeDest:
        now = f >= g.m_FullstepdownPipeDestStartTurnInterval;
        scale = pipe;
        break;
    case ZKPipeRole::PipeAll:
        scale = pipe;
        break;
    case ZKPipeRole::None:
        break;
    }
    // One tween per step at the most.
    if (!now || step.Time == m_lastScaledStepTime)
        return;
    Owner().PlayScaleTween(g.m_BlockMovingwalkPipeScaleDuration, scale);
    m_lastScaledStepTime = step.Time;
}

void ZKRenderBlockState_MovingwalkMove::OnUpdate()
{
    ZKRenderBlock& owner = Owner();
    const ZKGamePropertyData& g = owner.GameProperties();
    if (m_phase == 0)
    {
        if (!Reached(g.m_BlockMovingwalkWaitTime))
            return;
        // Every block of the walk crosses its whole path in one turn.
        m_phase = 1;
        // With 4 steps the clock runs four times as fast, so at 0.2 seconds per turn the whole
        // path takes 0.2 seconds instead of 0.8.
        SetTimeScale(static_cast<float>(m_steps.size()));
        ResetElapsed();
        return;
    }
    if (m_phase == 2)
    {
        if (Reached(g.m_BlockMovingwalkEndDelayTime))
            Finish();
        return;
    }
    const float t = Turns(GetElapsed(), m_secondsPerTurn);
    const ZKBlockMoveStep step = ZKIngameUtil::FindMoveStep(m_steps, TurnOf(t));
    if (!Found(step))
    {
        Place(owner, ToFloat(ZKIngameUtil::GetLastMoveStep(m_steps).To));
        // The tween is stopped before the scale is set; one still running could overwrite the 1.
        owner.StopScaleTween();
        owner.SetScale(1.0f);
        ResetElapsed();
        m_phase = 2;
        return;
    }
    // The fraction of the current step: at t = 2.25 the step with Time 2 gives f = 0.25.
    const float f = t - static_cast<float>(step.Time);
    // A slide step takes its scale straight from the curve for this frame and skips PipeScale.
    if (step.IsSlide)
    {
        Place(owner, ZKMovingWalkJumpPosition(step, f, m_exit, m_entry));
        owner.SetScale(g.m_BlockMovingWalkScaleAnimCurveOutside.Evaluate(std::min(f, 1.0f)));
        return;
    }
    PipeScale(step, f);
    Place(owner, ZKIngameUtil::GetLinearStepPosition(step, t));
}

// Also has to suit a walk that is cut off midway: without the scale reset, a block stopped inside
// a pipe would stay shrunk.
void ZKRenderBlockState_MovingwalkMove::OnExit()
{
    Owner().RestoreRowDepth();
    Owner().StopScaleTween();
    Owner().SetScale(1.0f);
    m_steps.clear();
}

// --- BalloonMove ----------------------------------------------------------------

ZKRenderBlockState_BalloonMove::ZKRenderBlockState_BalloonMove()
    : ZKRenderBlockState(ZKRenderBlockStateKind::BalloonMove)
{
    m_steps.reserve(4);
}

bool ZKRenderBlockState_BalloonMove::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* p = Accept<ZKRenderBlockStateParam_BalloonMove>(param);
    if (!p || !p->steps)
        return false;
    m_steps.assign(p->steps->begin(), p->steps->end());
    m_secondsPerTurn = Owner().GameProperties().m_BlockBalloonMoveSecondPerTurn;
    m_entersFromOutside = p->entering;
    const ZKBlockMoveStep first = ZKIngameUtil::GetFirstMoveStep(m_steps);
    // An entering balloon is put on its starting cell right away, but OnUpdate makes it visible
    // only after the wait.
    if (m_entersFromOutside)
        Place(Owner(), ToFloat(first.From));
    else if (Found(first) && !first.IsSlide && first.FromDirection == ZKBoardDirection::Bottom)
        Owner().ModSpriteDepth(ZKRenderBlock::FrontDepth); // over the block it passes
    m_phase = 0;
    return true;
}

// Runs the same wait, travel and end delay as the walk, but leaves the time scale alone, so a path
// of two steps takes two turns.
void ZKRenderBlockState_BalloonMove::OnUpdate()
{
    ZKRenderBlock& owner = Owner();
    const ZKGamePropertyData& g = owner.GameProperties();
    if (m_phase == 0)
    {
        if (!Reached(g.m_BlockBalloonMoveWaitTime))
            return;
        m_phase = 1;
        if (m_entersFromOutside)
        {
            owner.SetVisible(true);
            owner.PlayBalloonShowAlpha();
        }
        ResetElapsed();
        return;
    }
    if (m_phase == 2)
    {
        if (Reached(g.m_BlockBalloonMoveEndDelayTime))
            Finish();
        return;
    }
    const float t = Turns(GetElapsed(), m_secondsPerTurn);
    const ZKBlockMoveStep step = ZKIngameUtil::FindMoveStep(m_steps, TurnOf(t));
    if (Found(step))
    {
        Place(owner, ZKIngameUtil::GetStepPosition(step, t));
        return;
    }
    const ZKBlockMoveStep last = ZKIngameUtil::GetLastMoveStep(m_steps);
    Place(owner, ToFloat(last.To));
    // A balloon that leaves the board goes out of sight there.
    if (last.SlideUntil > 0)
    {
        owner.ResetAlphaDirect();
        owner.SetVisible(false);
    }
    ResetElapsed();
    m_phase = 2;
}

void ZKRenderBlockState_BalloonMove::OnExit()
{
    // Runs whether or not OnEnter raised the depth, so an ordinary rise needs no flag to remember
    // it.
    Owner().ResetSpriteDepth();
    Owner().RestoreRowDepth();
    m_steps.clear();
}

// --- FrogMove, CarMove ------------------------------------------------------------

namespace
{
// Every kind other than CarMove maps to Frog. That holds because FrogMove and CarMove are the two
// kinds instantiated below; another kind would silently get the frog's component, and its curve
// from HopCurve.
template <ZKRenderBlockStateKind Kind> constexpr ZKUIBlockObjectType VehicleComponent()
{
    return Kind == ZKRenderBlockStateKind::CarMove ? ZKUIBlockObjectType::Car : ZKUIBlockObjectType::Frog;
}

template <ZKRenderBlockStateKind Kind> const ZKCurve& HopCurve(const ZKBlockPropertyData& b)
{
    return Kind == ZKRenderBlockStateKind::CarMove ? b.m_CarMoveAnimCurve : b.m_FrogMoveAnimCurve;
}

// Where a move that ends by its curve or by its time stands: the curve's
// value, or 1 once it is over.
float Progress(const ZKCurve& curve, float elapsed, float moveTime)
{
    // Written as negated comparisons so that NaN also counts as over. The first test keeps a zero
    // move time out of the division below. With a move time of 0.5, an elapsed time of 0.25 reads
    // the curve at 0.5.
    if (!(moveTime > 0.0f) || !(elapsed < moveTime))
        return 1.0f;
    return curve.Evaluate(elapsed / moveTime);
}
} // namespace

template <ZKRenderBlockStateKind Kind>
bool ZKRenderBlockState_VehicleMove<Kind>::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* p = Accept<ZKRenderBlockStateParam_AnimalMove<Kind>>(param);
    if (!p)
        return false;
    ZKRenderBlock& owner = Owner();
    m_from = {p->fromX, p->fromY};
    m_to = {p->toX, p->toY};
    m_longMoveAfter = p->longMoveAfter;
    m_extendedParticles = p->extendedParticles;
    owner.PlayBlockObjectAnimation(VehicleComponent<Kind>(), ZKBlockObjectAnimKind::MoveShort, p->animSpeed, true);
    m_moveTime = p->moveTime;
    owner.ResetHitCount();
    owner.ModSpriteDepth(ZKRenderBlock::FrontDepth);
    return true;
}

template <ZKRenderBlockStateKind Kind> void ZKRenderBlockState_VehicleMove<Kind>::OnUpdate()
{
    ZKRenderBlock& owner = Owner();
    const float v = Progress(HopCurve<Kind>(owner.BlockProperties()), GetElapsed(), m_moveTime);
    // The curve's value decides, not the time: a curve that reaches 1 at 80% of a 0.5 second hop
    // lands the vehicle after 0.4 seconds.
    if (v < 1.0f)
    {
        const engine::Vector2 p = m_from + (m_to - m_from) * v;
        owner.SetLocalPosition(p.x, p.y, true);
        return;
    }
    owner.SetLocalPosition(m_to.x, m_to.y, true);
    owner.SetScale(1.0f);
    // The short move's animation is reset before the long one starts; in the other order the reset
    // would hit the new animation.
    owner.ResetBlockObjectAnim();
    if (ZKIBlockView* view = owner.GetView())
        view->PlayJumpParticles(VehicleComponent<Kind>(), m_extendedParticles);
    if (m_longMoveAfter)
    {
        owner.HideHitIdleObjectAll();
        owner.PlayBlockObjectAnimation(VehicleComponent<Kind>(), ZKBlockObjectAnimKind::MoveLong, 1.0f, true);
    }
    Finish();
}

template <ZKRenderBlockStateKind Kind> void ZKRenderBlockState_VehicleMove<Kind>::OnExit()
{
    Owner().ResetSpriteDepth();
    Owner().RestoreRowDepth();
}

// The template's members are defined in this source file, so other files can link against them
// only through these explicit instantiations.
template class ZKRenderBlockState_VehicleMove<ZKRenderBlockStateKind::FrogMove>;
template class ZKRenderBlockState_VehicleMove<ZKRenderBlockStateKind::CarMove>;

// --- MouseMove --------------------------------------------------------------------

bool ZKRenderBlockState_MouseMove::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* p = Accept<ZKRenderBlockStateParam_MouseMove>(param);
    if (!p)
        return false;
    ZKRenderBlock& owner = Owner();
    owner.PlayBlockObjectAnimation(ZKUIBlockObjectType::Sweater, ZKBlockObjectAnimKind::MoveShort, 1.0f, true);
    m_moveTime = owner.GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType::Sweater, ZKBlockObjectAnimKind::MoveShort);
    // Local units, y up; the mapper's cells are square.
    const float w = Services().mapper ? static_cast<float>(Services().mapper->GetCellWidth()) : 0.0f;
    const float dx = p->toX - p->fromX;
    const float dy = p->toY - p->fromY;
    // The run is kept as a start offset plus a delta, relative to the sweater's centre. From cell
    // (2, 2) to (2, 3) with a width of 80, the delta is (0, -80) and the offset (0, 80), so they
    // cancel at v = 1 and the mouse ends on the centre.
    m_delta = {dx * w, -dy * w};
    const float length = std::sqrt(dx * dx + dy * dy);
    // Equal cells have no direction to divide by, so the offset is then zero.
    m_startOffset = length < 0.00001f ? engine::Vector2{} : engine::Vector2{-dx / length * w, dy / length * w};
    owner.ResetHitCount();
    ZKIBlockView* view = owner.GetView();
    // PlaceMouse relies on this flag when it uses the view without testing it, so it may be true
    // only if there was a view.
    m_hasSweater = view && view->IsShowBlockObjectType(ZKUIBlockObjectType::Sweater);
    if (m_hasSweater)
        owner.PlayShowEffect();
    return true;
}

void ZKRenderBlockState_MouseMove::PlaceMouse(float v)
{
    if (m_hasSweater)
        Owner().GetView()->SetMouseLocalPosition(m_startOffset + m_delta * v);
}

void ZKRenderBlockState_MouseMove::OnUpdate()
{
    ZKRenderBlock& owner = Owner();
    // The mouse shares its curve with the train's hop, so tuning that curve changes both.
    const float v = Progress(owner.BlockProperties().m_FrogMoveAnimCurve, GetElapsed(), m_moveTime);
    if (v < 1.0f)
    {
        PlaceMouse(v);
        return;
    }
    owner.ResetBlockObjectAnim();
    owner.PlayBlockObjectAnimation(ZKUIBlockObjectType::Sweater, ZKBlockObjectAnimKind::MoveLong, 1.0f, true);
    PlaceMouse(1.0f);
    Finish();
}
