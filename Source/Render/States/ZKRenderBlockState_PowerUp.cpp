/*
 * Merges matched blocks into a special one, and switches a bomb's tween and jam mark. In the
 * merge, OnEnter copies the match and finds the target cell, and OnUpdate goes from the start
 * delay to the slide. At the end of the slide the paths part: a block that vanishes is reserved
 * for removal and finishes, while the one that becomes special takes on its new data in
 * BecomeSpecial and plays its make animation. OnExit makes up for a merge that was cut short.
 */
#include "ZKRenderBlockState_PowerUp.h"

#include "ZKRenderBlock.h"
#include "ZKRenderBlockManager.h"
#include "ZKRenderBlockServices.h"

#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"

#include <algorithm>

// --- MakeSpecialBlock -------------------------------------------------------

bool ZKRenderBlockState_MakeSpecialBlock::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_MakeSpecialBlock>(param);
    if (!record)
        return false;
    ZKRenderBlock& owner = Owner();
    m_delay = record->delay;
    m_moveTime = record->moveTime;
    m_manager = record->manager;
    m_hasMatched = record->matched != nullptr;
    m_matched = m_hasMatched ? *record->matched : ZKMatchedBlock{};
    m_becomesSpecial = record->becomesSpecial;
    m_start = {static_cast<float>(owner.GetGridX()), static_cast<float>(owner.GetGridY())};
    // The own cell is the fallback: with no match, no manager or a Uid of 0, the block slides
    // nowhere but still takes its full move time.
    m_target = m_start;
    // The cell of the block that becomes the special one; an unknown uid
    // (no render block) merges onto the own cell rather than onto (0, 0).
    if (m_hasMatched && m_matched.Uid != 0 && m_manager)
        if (const ZKRenderBlock* target = m_manager->GetById(m_matched.Uid))
            m_target = {static_cast<float>(target->GetGridX()), static_cast<float>(target->GetGridY())};
    m_phase = StartDelay;
    m_inverseMoveTime = InverseTime(m_moveTime);
    owner.SetSpriteAlpha(owner.GameProperties().m_MakeSpecialBlockMoveSpriteBlockAlpha);
    m_busy = true;
    return true;
}

void ZKRenderBlockState_MakeSpecialBlock::OnUpdate()
{
    ZKRenderBlock& owner = Owner();
    switch (m_phase)
    {
    case StartDelay:
        if (Passed(m_delay))
        {
            ResetElapsed();
            m_phase = Moving;
        }
        break;
    case Moving:
    {
        const float t = GetElapsed() * m_inverseMoveTime;
        if (t < 1.0f)
        {
            const engine::Vector2 position = m_start + (m_target - m_start) * std::clamp(t, 0.0f, 1.0f);
            owner.SetLocalPosition(position.x, position.y, true);
        }
        else if (!m_becomesSpecial)
        {
            // The block goes back to its own cell before its removal is reserved. It finishes
            // straight from Moving and does not enter MakeAnimation.
            owner.ResetPosition();
            if (m_manager)
                m_manager->ReserveRemove(owner.GetUid()); // reset and hidden after this frame's update
            Finish();
        }
        else
            BecomeSpecial();
        break;
    }
    case MakeAnimation:
        if (Reached(m_animationLength))
            Finish();
        break;
    default:
        break;
    }
}

// The block takes its new data before the animation length is asked for, so that length and
// animation belong to the special block and not to the old one. The elapsed time is reset last,
// because OnUpdate measures the animation from here.
void ZKRenderBlockState_MakeSpecialBlock::BecomeSpecial()
{
    ZKRenderBlock& owner = Owner();
    owner.SetLocalPosition(m_target.x, m_target.y, true);
    owner.ResetSpriteAlpha();
    TakeMadeBlock();
    const ZKRenderBlockServices& services = Services();
    // Without ingame info the game counts as not PvP. The effect is left out in PvP and for
    // G_MergeMatch; the sound plays in those cases too.
    const bool pvp = services.ingameInfo && services.ingameInfo->IsPvpMode();
    if (m_matched.Type != ZKBlockType::G_MergeMatch && !pvp && services.effects)
        services.effects->PlayBlockMakeSpecialBlock(owner.GetTransferRootPosition());
    if (services.sound)
        services.sound->PlaySound(ZKIngameSoundKind::Block_MakeSpecialBlock);
    m_phase = MakeAnimation;
    m_animationLength = owner.GetBlockObjectAnimationLength(ZKBlockObjectAnimKind::MakeSpecialBlock);
    owner.PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind::MakeSpecialBlock, 1.0f, false);
    // Others stop waiting for this block here, although the state goes on until the animation is
    // over.
    m_busy = false;
    ResetElapsed();
}

void ZKRenderBlockState_MakeSpecialBlock::TakeMadeBlock()
{
    const ZKMatchedBlock& m = m_matched;
    Owner().SetBlockInfo(m.Color, m.Type, m.Overlay, m.Cover, 0, m.Hp, m.SubHp, m.ThirdHp, m.CarriedValue,
                         m.ValueB, m.ValueC, m.CarriedValue, m.ValueB, m.ValueC, 1);
}

void ZKRenderBlockState_MakeSpecialBlock::OnExit()
{
    // Cut off before it formed (the special falls, or is hit at once): the
    // block still shows what the match made.
    if (m_becomesSpecial && m_phase != MakeAnimation)
    {
        // This must come before m_matched is cleared below, or the block would take on empty data.
        TakeMadeBlock();
        Owner().ResetPosition();
    }
    Owner().ResetSpriteAlpha();
    Owner().RestoreRowDepth();
    m_hasMatched = false;
    m_matched = ZKMatchedBlock{};
    m_manager = nullptr;
}

// --- BombExt ----------------------------------------------------------------

bool ZKRenderBlockState_BombExt::OnEnter(const ZKRenderBlockStateParam* param)
{
    const auto* record = Accept<ZKRenderBlockStateParam_BombExt>(param);
    if (!record)
        return false;
    // Both settings are applied on entry and outlast the state, since its OnExit undoes nothing.
    Owner().SetCandyBombTween(record->bombTween);
    Owner().SetActiveJam(record->jam);
    return true;
}
