/*
 * Runs one block's fall by feeding a clock to a ZKFallPath, which calls back here for positions,
 * visibility, landings and effects. Enter has to succeed first; Update or AdvanceTo then answers
 * true once the fall is over, and Exit puts the block on the last step's cell and lets go of the
 * borrowed pointers. The flags record what has already happened, so the finish adds only what is
 * missing and Exit resets only a depth that was raised.
 */
#include "ZKFallMotion.h"

#include "ZKBlock.h"
#include "ZKIngameUtil.h"
#include "ZKRenderPorts.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t FrontDepth = 100000;
constexpr int PortalIn = 8;
constexpr int PortalOut = 7;
} // namespace

bool ZKFallMotion::Enter(ZKIRenderBlock& block, const ZKFallStart& start)
{
    if (!start.Steps)
        return false;
    m_block = &block;
    m_boardView = start.BoardView;
    m_sound = start.Sound;
    m_path.Init(*start.Steps, start.Board, start.Tuning, this);
    m_elapsed = 0.0f;
    m_depthRaised = false;
    m_landed = false;
    const ZKBlockMoveStep first = ZKIngameUtil::GetFirstMoveStep(m_path.GetSteps());
    // A Time of -1 means there is no step, and the block then stays where it is.
    if (first.Time != -1)
        block.SetLocalPosition({static_cast<float>(first.From.x), static_cast<float>(first.From.y)}, true);
    block.ArmBounce();
    block.SetVisible(start.VisibleAtStart);
    m_shown = start.VisibleAtStart;
    m_animate = start.Animate;
    // A scale below 1 or not a number would slow the fall without end.
    m_timeScale = std::isfinite(start.TimeScale) ? std::max(1.0f, start.TimeScale) : 1.0f;
    m_freeze = std::isfinite(start.Tuning.FreezeTime) ? std::max(0.0f, start.Tuning.FreezeTime) : 0.0f;
    return true;
}

bool ZKFallMotion::Update(float delta)
{
    return AdvanceTo(m_elapsed + delta * m_timeScale);
}

bool ZKFallMotion::AdvanceTo(float elapsed)
{
    if (!m_block)
        return true;
    m_elapsed = elapsed;
    if (!m_animate)
    {
        // Marked as landed so that FinishFall plays no bounce or sound; the move to the final cell
        // is left to Exit.
        m_landed = true;
        return FinishFall();
    }
    // Nothing moves during the freeze; the path's clock starts after it.
    if (m_elapsed < m_freeze)
        return false;
    // With a freeze of 0.1, an elapsed time of 0.25 puts the path at 0.15.
    if (m_path.AdvanceTo(m_elapsed - m_freeze))
        return FinishFall();
    return false;
}

bool ZKFallMotion::FinishFall()
{
    if (!m_shown)
    {
        m_shown = true;
        m_block->SetVisible(true);
    }
    if (!m_landed)
    {
        m_landed = true;
        if (m_block->StartBounce(1, m_path.GetLastSide()))
            DropSound();
    }
    return true;
}

void ZKFallMotion::Exit()
{
    if (!m_block)
        return;
    if (m_depthRaised)
        m_block->ResetSpriteDepth();
    // The last step has to be read before the path is released below.
    const ZKBlockMoveStep last = ZKIngameUtil::GetLastMoveStep(m_path.GetSteps());
    if (last.Time != -1)
        m_block->SetLocalPosition({static_cast<float>(last.To.x), static_cast<float>(last.To.y)}, false);
    m_block->RestoreRowDepth();
    m_block->StopScaleTween();
    m_path.Release();
    m_block = nullptr;
    m_boardView = nullptr;
    m_sound = nullptr;
}

void ZKFallMotion::DropSound()
{
    if (m_sound && ZKBlock::IsMatchColor(m_block->GetColor()))
        m_sound->PlaySound(ZKIngameSoundKind::Block_Drop01);
}

void ZKFallMotion::OnFallPosition(ZKFloatPoint cell)
{
    m_block->SetLocalPosition(cell, true);
}

void ZKFallMotion::OnFallShown()
{
    m_block->SetVisible(true);
    if (!m_shown)
    {
        m_shown = true;
        m_block->PlayFallAlphaShow();
    }
}

bool ZKFallMotion::OnFallLand(int height, ZKBoardDirection side)
{
    // Set even when the bounce is refused, so FinishFall does not try a second one.
    m_landed = true;
    const bool bounced = m_block->StartBounce(height, side);
    if (bounced)
        DropSound();
    return bounced;
}

void ZKFallMotion::OnFallCornerRaise()
{
    m_depthRaised = true;
    m_block->ModSpriteDepth(FrontDepth);
}

void ZKFallMotion::OnFallPipeScale(const ZKBlockMoveStep&, float scale, float duration)
{
    m_block->PlayScaleTween(duration, scale);
}

void ZKFallMotion::OnFallPortal(const ZKBlockMoveStep& step)
{
    if (!m_boardView)
        return;
    // SideFlag swaps which end of the step gets which effect.
    m_boardView->PlayPortalEffect(step.From, step.SideFlag ? PortalOut : PortalIn);
    m_boardView->PlayPortalEffect(step.To, step.SideFlag ? PortalIn : PortalOut);
}

void ZKFallMotion::OnFallGenerator(const ZKBlockMoveStep& step)
{
    if (m_boardView)
        m_boardView->PlayGenSwitchDirect(step.To, m_block->GetColor(), m_block->GetBlockType());
}

bool ZKFallMotion::IsBigSprite() const
{
    return m_block->IsDuck1x1();
}
