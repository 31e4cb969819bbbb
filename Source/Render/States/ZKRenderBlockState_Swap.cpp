/*
 * Plays swaps, failed swaps, shuffles and the possible-swap animation on a block. A successful
 * swap and a shuffle compute the position themselves in each update of the move, while a failed
 * swap starts a tween on entry and then just waits out its time. The three moves change the sprite
 * depth on entry or may do so, and their OnExit resets it, so a move that is cut off does not
 * leave the block in front.
 */
#include "ZKRenderBlockState_Swap.h"

#include "ZKRenderBlock.h"

#include "ZKGamePropertyData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// --- SwapSuccess ------------------------------------------------------------

bool ZKRenderBlockState_SwapSuccess::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_SwapSuccess>(param);
    if (!record)
        return false;
    m_from = {record->fromX, record->fromY};
    m_to = {record->toX, record->toY};
    m_inverseMoveTime = InverseTime(record->moveTime);
    m_front = record->front;
    if (m_front)
        Owner().ModSpriteDepth(ZKRenderBlock::FrontDepth);
    m_startDelay = record->startDelay;
    // Without a delay the move begins in the first update.
    m_waiting = record->startDelay > 0.0f;
    return true;
}

void ZKRenderBlockState_SwapSuccess::OnUpdate()
{
    if (m_waiting)
    {
        if (!Reached(m_startDelay))
            return;
        m_waiting = false;
        ResetElapsed(); // the move starts in this frame
    }
    const float t = GetElapsed() * m_inverseMoveTime;
    ZKRenderBlock& owner = Owner();
    // The landing sets the exact cell and a scale of 1, so neither depends on where the last frame
    // fell.
    if (t >= 1.0f)
    {
        owner.SetLocalPosition(m_to.x, m_to.y, m_front);
        owner.SetScale(1.0f);
        Finish();
        return;
    }
    const float k = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector2 position = m_from + (m_to - m_from) * k;
    owner.SetLocalPosition(position.x, position.y, m_front);
    if (m_front)
    {
        // Swells to the largest scale half-way and back.
        const float maxScale = owner.GameProperties().m_BlockSwapMoveMaxScale;
        // With a largest scale of 1.2 the block is at 1.1 when t is 1/6, at 1.2 when t is 0.5, and
        // back near 1 as t nears 1.
        owner.SetScale(1.0f + (maxScale - 1.0f) * std::sin(t * std::numbers::pi_v<float>));
    }
}

void ZKRenderBlockState_SwapSuccess::OnExit()
{
    Owner().ResetSpriteDepth();
    Owner().RestoreRowDepth();
}

// --- SwapFailed -------------------------------------------------------------

bool ZKRenderBlockState_SwapFailed::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_SwapFailed>(param);
    if (!record)
        return false;
    m_from = {record->fromX, record->fromY};
    m_to = {record->toX, record->toY};
    ZKRenderBlock& owner = Owner();
    // The nudge covers a fraction of the way to the other cell. With a factor of 0.2, a swap from
    // (2, 3) to (2, 4) moves the block by (0, -0.2), which is down in the view.
    const float factor = owner.GameProperties().m_BlockSwapFailedMoveFactor;
    // The board's y grows downward, the view's upward.
    owner.PlayReserveSwapPosition(record->moveTime, (m_to.x - m_from.x) * factor,
                                  (m_to.y - m_from.y) * -factor);
    // The same time drives the tween and the end of the state, so the two have to stay equal.
    m_moveTime = record->moveTime;
    m_front = record->front;
    if (m_front)
        owner.ModSpriteDepth(ZKRenderBlock::FrontDepth);
    return true;
}

void ZKRenderBlockState_SwapFailed::OnUpdate()
{
    // The view's own tween carries the nudge.
    if (Reached(m_moveTime))
        Finish();
}

void ZKRenderBlockState_SwapFailed::OnExit()
{
    Owner().ResetSpriteDepth();
    // A nudge cut short must not leave the block drawn off its cell.
    Owner().ResetReserveSwapTransferRoot();
}

// --- Shuffle ----------------------------------------------------------------

bool ZKRenderBlockState_Shuffle::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_Shuffle>(param);
    if (!record)
        return false;
    m_from = {record->fromX, record->fromY};
    m_to = {record->toX, record->toY};
    m_inverseTimeToCentre = InverseTime(record->timeToCentre);
    m_inverseTimeToDest = InverseTime(record->timeToDest);
    m_destDelay = record->destDelay;
    m_phase = DelayDest;
    m_delta = m_to - m_from;
    // The order is added to the front depth, so blocks with different orders keep a fixed stacking
    // among themselves while they cross.
    Owner().ModSpriteDepth(record->order + ZKRenderBlock::FrontDepth);
    return true;
}

void ZKRenderBlockState_Shuffle::OnUpdate()
{
    ZKRenderBlock& owner = Owner();
    if (m_phase == DelayDest)
    {
        if (Reached(m_destDelay))
        {
            ResetElapsed();
            m_phase = Dest;
        }
        // Unlike SwapSuccess, the update that ends the delay does not move the block; the move
        // starts with the next one.
        return;
    }
    const float t = GetElapsed() * m_inverseTimeToDest;
    // Time ends the shuffle, not the curve, so the block lands on its cell whatever the curve's
    // last value is.
    if (t >= 1.0f)
    {
        owner.SetLocalPosition(m_to.x, m_to.y, true);
        Finish();
        return;
    }
    // The curve may overshoot 1 or start below 0; the block follows it.
    const float a = owner.GameProperties().m_BlockShuffleMoveAnim.Evaluate(t);
    // No clamp here: from x = 1 to x = 3, a curve value of 1.1 puts the block at 3.2 for that
    // frame.
    const engine::Vector2 position = m_from + m_delta * a;
    owner.SetLocalPosition(position.x, position.y, true);
}

void ZKRenderBlockState_Shuffle::OnExit()
{
    Owner().RestoreRowDepth();
    Owner().ResetSpriteDepth();
}

// --- PossibleSwap -----------------------------------------------------------

bool ZKRenderBlockState_PossibleSwap::OnEnter(const ZKRenderBlockStateParam* param)
{
    // The record is needed only to be accepted; nothing is read from it.
    if (!Accept<ZKRenderBlockStateParam_PossibleSwap>(param))
        return false;
    Owner().PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind::PossibleSwap, 1.0f, true);
    return true;
}

void ZKRenderBlockState_PossibleSwap::OnExit()
{
    // Ends the animation that OnEnter started, which could otherwise run on into the next state.
    Owner().StopAnimation();
}
