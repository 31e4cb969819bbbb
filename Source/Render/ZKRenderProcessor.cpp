/*
 * Gives render processors their start, step and end cycle and shows block records on the board.
 * SetBlockList shows hits on gimmicks, overlays and covers at once and keeps the plain and
 * special-making blocks in a list, which UpdateBlockList walks by each record's own delay. A due
 * record either starts gathering into a special block or goes to DispatchRecord, which picks its
 * outermost layer: cover, overlay, gimmick, then plain block. The hit methods compare the record's
 * hit points with those of the block on view, go by the lower, and then hide or refresh the block.
 */
#include "ZKRenderProcessor.h"

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKRenderManager.h"
#include "ZKRenderPorts.h"

#include <algorithm>

ZKRenderProcessor::ZKRenderProcessor()
{
    m_blockDestroyList.reserve(128);
}

bool ZKRenderProcessor::Init(ZKRenderKind kind, const ZKRenderServices& services)
{
    m_kind = kind;
    m_services = services;
    return true;
}

bool ZKRenderProcessor::Start(ZKRenderData* data)
{
    if (!data)
        return false;
    // m_isFinished is not cleared here but in EndAndReset, so a processor has to pass through that
    // before it is started again.
    m_blockListTime = 0.0f;
    m_elapsedTime = 0.0f;
    m_handedOn = false;
    m_renderData = data;
    if (Begin(*data))
        return true;
    m_isFinished = true;
    return false;
}

void ZKRenderProcessor::Step(float delta)
{
    if (m_isFinished)
        return;
    m_elapsedTime += delta;
    UpdateBlockList(delta);
    // Once the processor only waits for its list, Update is no longer called. The list has been
    // walked just above, so the step that shows the last record also ends the processor.
    if (!m_isWaitBlockList)
        Update();
    else if (m_blockDestroyList.empty())
        m_isFinished = true;
}

void ZKRenderProcessor::EndAndReset()
{
    // End runs before the fields are cleared, so an override can still reach the record pointer
    // and what is left of the list.
    End();
    m_renderData = nullptr;
    m_blockDestroyList.clear();
    m_isFinished = false;
    m_isWaitBlockList = false;
}

void ZKRenderProcessor::Release()
{
    m_services = {};
    m_renderData = nullptr;
    m_blockDestroyList.clear();
}

void ZKRenderProcessor::SetBlockList(const std::vector<ZKBlockRecord*>& records)
{
    m_blockDestroyList.clear();
    m_makeSpecialStart = 0.0f;
    float lastDelay = 0.0f;
    // Hits show at once, each by what it took off; the plain and special
    // blocks wait for their own time. A record that makes the special block
    // always waits, whatever its layers: the special shows from it.
    for (ZKBlockRecord* r : records)
    {
        if (!r || r->IsSkipped)
            continue;
        if (!r->MakesSpecialBlock && (r->Cover != ZKBlockCover::None || r->Overlay != ZKBlockOverlay::None ||
                                      ZKBlock::IsGimmickType(r->Type)))
            continue;
        m_blockDestroyList.push_back(r);
        lastDelay = std::max(lastDelay, r->Delay);
    }
    const ZKGamePropertyData defaults;
    const ZKGamePropertyData& tuning = m_services.Properties ? *m_services.Properties : defaults;
    // One common moment for the gathering, set before the first walk below because that may
    // already start it. With waiting delays of 0, 0.1 and 0.25 and a tuning delay of 0.05 it is
    // 0.3; the record due at 0.1 is then told to wait 0.3 - 0.1 = 0.2 more.
    m_makeSpecialStart = lastDelay + tuning.m_MakeSpecialBlockStartDelayTime;
    // Three passes show the gimmicks first, then the overlays, then the covers. Their conditions
    // exclude one another, and records that make a special block are left out of all three because
    // they wait in the list.
    for (ZKBlockRecord* r : records)
        if (r && !r->IsSkipped && !r->MakesSpecialBlock && r->Cover == ZKBlockCover::None &&
            r->Overlay == ZKBlockOverlay::None && ZKBlock::IsGimmickType(r->Type))
            HitGimmickBlock(*r);
    for (ZKBlockRecord* r : records)
        if (r && !r->IsSkipped && !r->MakesSpecialBlock && r->Cover == ZKBlockCover::None &&
            r->Overlay != ZKBlockOverlay::None)
            HitOverlay(*r);
    for (ZKBlockRecord* r : records)
        if (r && !r->IsSkipped && !r->MakesSpecialBlock && r->Cover != ZKBlockCover::None)
            HitCover(*r);
    m_blockListTime = 0.0f;
    // The first frame's delta is already counted here, as the list's own
    // first step would; records due within it show at once.
    UpdateBlockList(0.0f);
}

void ZKRenderProcessor::UpdateBlockList(float delta)
{
    if (m_blockDestroyList.empty())
        return;
    m_blockListTime += delta;
    for (size_t i = 0; i < m_blockDestroyList.size();)
    {
        ZKBlockRecord* r = m_blockDestroyList[i];
        // A missing entry is skipped: finishing here would leave the rest of
        // the list's blocks standing on the board.
        if (r && r->Delay > m_blockListTime)
        {
            ++i;
            continue;
        }
        // A delay equal to the list's time counts as due. The record leaves the list before it is
        // shown, and those due in the same frame keep their order.
        m_blockDestroyList.erase(m_blockDestroyList.begin() + static_cast<std::ptrdiff_t>(i));
        if (r)
            PresentDueRecord(*r);
    }
}

void ZKRenderProcessor::PresentDueRecord(ZKBlockRecord& record)
{
    // Shown here because DispatchRecord plays no combo of its own.
    if (m_services.Effects && record.ComboCount > 0)
        m_services.Effects->PlayComboPlus(record.Position, record.ComboCount);
    // Such a record skips its layers and goes straight to the gathering. Without a matched block
    // there is nothing to gather into, so it is dispatched like the others.
    if (record.MakesSpecialBlock && record.MatchedBlock)
        StartMakeSpecialBlock(record, *record.MatchedBlock, true);
    else
        DispatchRecord(record, false);
}

void ZKRenderProcessor::PlainDestroy(const ZKBlockRecord& record)
{
    if (m_services.Effects)
    {
        if (record.ComboCount > 0)
            m_services.Effects->PlayComboPlus(record.Position, record.ComboCount);
        // Cover, overlay and type are not looked at here: whatever the record carries, it gets
        // this plain burst and its block is hidden.
        m_services.Effects->PlayBlockDestroyed(record.Position, record.Color, 0.1f);
    }
    if (m_services.Blocks)
        m_services.Blocks->ResetAndHide(record.Uid);
}

bool ZKRenderProcessor::DispatchRecord(ZKBlockRecord& record, bool removeCandyBomb)
{
    if (record.IsSkipped)
        return true;
    if (record.Cover != ZKBlockCover::None)
        HitCover(record);
    else if (record.Overlay != ZKBlockOverlay::None)
        HitOverlay(record);
    else if (ZKBlock::IsGimmickType(record.Type))
        HitGimmickBlock(record);
    else
    {
        PlayDestroyEffect(record);
        // A candy bomb's block stays for its second blast.
        if (record.Type == ZKBlockType::CandyBomb && !removeCandyBomb)
            return true;
        if (record.MatchedBlock)
            StartMakeSpecialBlock(record, *record.MatchedBlock, false);
        else if (m_services.Blocks)
            m_services.Blocks->ResetAndHide(record.Uid);
    }
    return true;
}

void ZKRenderProcessor::StartMakeSpecialBlock(const ZKBlockRecord& record, const ZKMatchedBlock& made,
                                              bool becomesSpecial)
{
    ZKIRenderBlock* block = m_services.Blocks ? m_services.Blocks->GetById(record.Uid) : nullptr;
    if (!block)
        return;
    const ZKGamePropertyData defaults;
    const ZKGamePropertyData& tuning = m_services.Properties ? *m_services.Properties : defaults;
    const bool merge = m_services.Info && m_services.Info->IsMergeMatchMode();
    // Merge mode changes only how long the move takes; the moment it starts is worked out the same
    // way in both modes.
    const float moveTime = merge ? tuning.m_MakeSpecialBlockMoveTime_mergeMatch : tuning.m_MakeSpecialBlockMoveTime;
    if (block->StartMakeSpecialBlock(made, m_makeSpecialStart - record.Delay, moveTime, becomesSpecial))
        return;
    // A block that cannot gather: the made one stays where it is, any other
    // goes at once.
    if (!becomesSpecial)
        m_services.Blocks->ResetAndHide(record.Uid);
}

ZKIRenderBlock* ZKRenderProcessor::RecordBlock(uint32_t uid) const
{
    // Uid 0 stands for no block and is never looked up. Callers take null as nothing to show.
    return m_services.Blocks && uid != 0 ? m_services.Blocks->GetById(uid) : nullptr;
}

void ZKRenderProcessor::PlaySound(ZKIngameSoundKind kind) const
{
    if (m_services.Sound)
        m_services.Sound->PlaySound(kind);
}

void ZKRenderProcessor::PlayHit(ZKGridPoint cell, ZKBlockHitEffect effect, int32_t value) const
{
    if (m_services.Effects)
        m_services.Effects->PlayBlockHit(cell, effect, value);
}

bool ZKRenderProcessor::IsPlainDestroyGimmick(const ZKBlockRecord& record)
{
    // Decides whether running out of hit points removes the block. Types with hit point stages
    // stay, and so does a mirror that has a match colour; HitGimmickBlock then refreshes them at 0
    // instead of destroying them.
    if (ZKBlock::IsHpStageType(record.Type))
        return false;
    return !(record.Type == ZKBlockType::G_Mirror && ZKBlock::IsMatchColor(record.Color));
}

bool ZKRenderProcessor::PlayDestroyEffect(const ZKBlockRecord& record)
{
    using T = ZKBlockType;
    // A cell with an owner plays nothing, so a block of several cells does not burst once for
    // each. False means there was no block to show it for.
    if (record.OwnerUid != 0 || !RecordBlock(record.Uid))
        return false;
    const ZKGridPoint at = record.Position;
    ZKBlockColor color = record.Color;
    float size = 0.1f;
    switch (record.Type)
    {
    case T::G_RainbowBomb:
        // With the colour dropped, the burst no longer depends on the one the record carries.
        color = ZKBlockColor::None;
        break;
    case T::G_Chocolate:
        // The hit effect is the whole show: leaving here keeps the general burst at the end from
        // playing on top of it.
        PlayHit(at, ZKBlockHitEffect::ChocolateDestroy, 0);
        return true;
    case T::G_Clock:
        PlaySound(ZKIngameSoundKind::Gimmick_ClockDestroy);
        break;
    case T::G_Oven:
        PlaySound(ZKIngameSoundKind::Gimmick_OvenDestroy);
        break;
    case T::G_Butterfly:
    case T::G_Phone:
        PlaySound(ZKIngameSoundKind::Gimmick_ButterFlyDestroy);
        break;
    case T::G_Balloon:
    case T::G_Jewel:
        PlaySound(ZKIngameSoundKind::Gimmick_BalloonDestroy);
        break;
    case T::G_IceBrickBox2x2:
    case T::G_Light3x3:
        // A larger burst for these blocks, 0.22 in place of 0.1. It counts only when the colour is
        // not a match colour, as PlayJewelDestroy takes no size.
        size = 0.22f;
        break;
    case T::G_Mirror:
        PlaySound(ZKIngameSoundKind::Gimmick_MirrorDestroy);
        break;
    case T::G_Ruler:
        PlayHit(at, ZKBlockHitEffect::RulerDestroy, 0);
        return true;
    case T::G_WingBomb:
    case T::G_StripeBomb_X:
    case T::G_StripeBomb_Y:
    case T::G_DiamondBomb:
    case T::G_CandyRainbow:
    case T::G_Sweater:
    case T::G_CarpetBundle:
    case T::G_Ticket2x1:
    case T::G_Ticket1x2:
    case T::G_LockBox2x2:
        // Nothing is played for these types, yet the answer is true: it tells that the block was
        // there, not that an effect ran.
        return true;
    default:
        break;
    }
    if (!m_services.Effects)
        return true;
    if (ZKBlock::IsMatchColor(color))
        m_services.Effects->PlayJewelDestroy(at, color);
    else
        m_services.Effects->PlayBlockDestroyed(at, color, size);
    return true;
}

void ZKRenderProcessor::DestroyBlock(const ZKBlockRecord& record)
{
    // The effect goes first because it looks the block up by uid and plays nothing when it finds
    // none.
    PlayDestroyEffect(record);
    if (m_services.Blocks)
        m_services.Blocks->ResetAndHide(record.Uid);
}

void ZKRenderProcessor::RefreshSpreadCoverAround(const ZKBlockRecord& record) const
{
    if (!m_services.Manager)
        return;
    // The bounds reach three cells to each side: a record at (5, 4) gives x 2 to 8 and y 1 to 7.
    // They are passed on unclamped, so a cell at x 1 gives -2 to 4.
    const ZKGridPoint p = record.Position;
    switch (record.Type)
    {
    case ZKBlockType::G_Brick:
        m_services.Manager->RefreshBrickCovers(p.x - 3, p.x + 3, p.y - 3, p.y + 3);
        break;
    case ZKBlockType::G_LinkBrick:
        m_services.Manager->RefreshLinkBrickCovers(p.x - 3, p.x + 3, p.y - 3, p.y + 3);
        break;
    case ZKBlockType::G_Chocolate:
        m_services.Manager->RefreshChocolateCovers(p.x - 3, p.x + 3, p.y - 3, p.y + 3);
        break;
    default:
        break;
    }
}

void ZKRenderProcessor::RefreshCementAround(const ZKBlockRecord& record) const
{
    if (m_services.Manager && record.Cover == ZKBlockCover::Cement)
    {
        const ZKGridPoint p = record.Position;
        m_services.Manager->RefreshCementCovers(p.x - 3, p.x + 3, p.y - 3, p.y + 3);
    }
}

void ZKRenderProcessor::HitGimmickBlock(ZKBlockRecord& record)
{
    using T = ZKBlockType;
    using E = ZKBlockHitEffect;
    // In merge mode a gimmick with a matched block gathers instead of taking a hit, so its hit
    // points are not touched here.
    if (m_services.Info && m_services.Info->IsMergeMatchMode() && record.MatchedBlock)
    {
        StartMakeSpecialBlock(record, *record.MatchedBlock, record.MakesSpecialBlock);
        return;
    }
    ZKIRenderBlock* block = RecordBlock(record.OwnerUid != 0 ? record.OwnerUid : record.Uid);
    if (!block)
        return;
    // A cell of a block of several is a hit on its head.
    if (record.OwnerUid != 0)
    {
        // The record itself is rewritten, so the effects, the destroy and the refresh below all
        // work on the head. With OwnerUid left set, PlayDestroyEffect would play nothing.
        record.Position = block->GetGridPoint();
        record.Uid = record.OwnerUid;
        record.OwnerUid = 0;
    }
    if (record.IsBigCandyFill)
    {
        FillBigCandy(record, *block);
        return;
    }
    const int32_t oldHp = block->GetHp();
    const int32_t newHp = record.Hp;
    // The lower value wins, so records shown out of order cannot bring hit points back. If the
    // block has 3 and records with 1 and then 2 arrive, the first gives min(3, 1) = 1 and, once
    // the block has taken that, the second gives min(1, 2) = 1. The second still differs from the
    // block's value, so its hit is played.
    const int32_t shown = std::min(oldHp, newHp);
    const ZKGridPoint at = record.Position;
    if (oldHp != newHp)
        switch (record.Type)
        {
        case T::G_Brick:
            PlayHit(at, E::BrickHit, shown);
            break;
        case T::G_LinkBrick:
            PlayHit(at, E::LinkBrickHit, shown);
            break;
        case T::G_Mirror:
            // At 0 no hit is played; a mirror without a match colour goes on to DestroyBlock,
            // which has its own sound.
            if (shown > 0)
                PlayHit(at, E::MirrorHit, shown);
            break;
        case T::G_Mushroom:
            PlaySound(ZKIngameSoundKind::Gimmick_MushroomHit);
            break;
        case T::G_Oven:
            PlaySound(ZKIngameSoundKind::Gimmick_OvenHit);
            break;
        case T::G_Cuckoo:
            // The value passed is a flag, not the hit points: 1 when exactly one is left,
            // otherwise 0. The show on the block starts at that same point.
            PlayHit(at, E::CuckooHit, shown == 1 ? 1 : 0);
            if (shown == 1)
                block->StartGimmickShow(record.Type, record.Overlay);
            break;
        case T::G_Sweater:
            PlayHit(at, E::SweaterHit, shown);
            break;
        case T::G_Gargoyle:
            PlayHit(at, E::GargoyleHit, shown);
            break;
        case T::G_Pig:
            PlayHit(at, E::PigHit, shown);
            break;
        case T::G_Ticket2x1:
        case T::G_Ticket1x2:
            PlaySound(ZKIngameSoundKind::Gimmick_TicketHit);
            break;
        case T::G_Key:
        case T::G_LockKey:
            PlaySound(ZKIngameSoundKind::Gimmick_CarKeyHit);
            break;
        case T::G_Flowerpot:
            PlayHit(at, E::FlowerPotHit, shown);
            break;
        case T::G_Light3x3:
            PlayLightPlatesOut(*block, shown, std::max(oldHp, newHp));
            break;
        default:
            break;
        }
    // The block is hidden here, so the method has to leave before the refresh below would apply
    // the record to it.
    if (shown < 1 && IsPlainDestroyGimmick(record))
    {
        DestroyBlock(record);
        RefreshSpreadCoverAround(record);
        return;
    }
    // A block that is now of another type is not overwritten with this record. The hit effects
    // above have played either way.
    if (block->GetBlockType() == record.Type)
    {
        record.Hp = shown;
        switch (record.Type)
        {
        case T::G_Frog:
            PlaySound(ZKIngameSoundKind::Gimmick_PuddingHit);
            block->ApplyBlockRecord(record);
            break;
        case T::G_IceBrickBox2x2:
            // Applied first, because the break below reads the hit count the block has once it has
            // taken the record. With ShownHp 4 and a count of 3, 3 * 1 = 3 bricks break; a count
            // at or above ShownHp breaks none.
            block->ApplyBlockRecord(record);
            PlaySound(ZKIngameSoundKind::Gimmick_IceBrickBox2x2Hit);
            // The bricks past the box's hit points left break; three bricks
            // a hit point, as its refresh counts them.
            block->PlayBlockObject(ZKBlockObjectCall::IceBrickBreak,
                                   3 * std::max(0, record.ShownHp - block->GetHitCount()), 0);
            break;
        case T::G_RabbitCandyBox:
            block->ApplyBlockRecord(record);
            // Above 2 hit points the record is applied without a show; the sound, the stage and
            // the animation begin at 2.
            if (shown <= 2)
            {
                PlaySound(ZKIngameSoundKind::Gimmick_DonutBoxHit);
                block->PlayBlockObject(ZKBlockObjectCall::RabbitCandyBoxHp, shown, 0);
                block->PlayBlockObjectAnimationAll(ZKBlockObjectAnimKind::Hit01, 1.0f, true);
            }
            break;
        case T::G_Cuckoo:
            // Only the hit points are taken over; the rest of the record is not applied to the
            // block, unlike in the default case.
            block->SetHp(record.Hp);
            break;
        case T::G_Sweater:
            block->SetHp(record.Hp);
            block->PlayBlockObject(ZKBlockObjectCall::SweaterHp, record.Hp, 0);
            break;
        case T::G_Light3x3:
            // Its view shows the hits left; its colour stays the block's own.
            block->SetHp(shown);
            block->RefreshBlockObject();
            break;
        case T::G_Ruler:
            break;
        default:
            block->ApplyBlockRecord(record);
            break;
        }
    }
    // Reached at 0 by blocks that were not destroyed above; that path has done its own refresh
    // before returning.
    if (shown < 1)
        RefreshSpreadCoverAround(record);
}

void ZKRenderProcessor::FillBigCandy(const ZKBlockRecord& record, ZKIRenderBlock& candy)
{
    using T = ZKBlockType;
    // The colours are value 2, the variant value 1.
    const int32_t old = candy.GetCurrentValue(2);
    const int32_t flags = record.ValueB;
    // A value no higher than the one on view brings nothing to show: with 3 filled, a late record
    // that says 1 is dropped.
    if (record.Type != T::G_BigCandy2x2 || candy.GetBlockType() != T::G_BigCandy2x2 || flags <= old)
        return;
    candy.SetCurrentValue(2, flags);
    const int32_t variant = record.CarriedValue;
    const bool complete = ZKBlock::HasAllColorsFor(static_cast<ZKColorCountKind>(variant), flags);
    const float delay = m_services.Properties ? m_services.Properties->m_BigCandy2x2MakeDelayTime : 0.0f;
    for (int32_t i = 0; i < 6; ++i)
    {
        const int32_t flag = 1 << i;
        // Each colour is one bit, and only bits new to the candy get a piece. Going from 5 to 13
        // adds just flag 8, so one piece is played.
        if ((flags & flag) == 0 || (old & flag) != 0)
            continue;
        if (m_services.Effects)
            m_services.Effects->PlayBigCandyPiece(record.Position, variant, flag);
        // Without a routine host there is nothing to wait with, so the mark shows at once.
        if (!m_services.Routines)
        {
            candy.PlayBlockObject(ZKBlockObjectCall::BigCandyTarget, variant, flag);
            continue;
        }
        CandyMark* slot = nullptr;
        // A mark still in use belongs to an action that has not fired; overwriting it would make
        // that action show the wrong colour. The walk does not stop early, so the last free mark
        // is taken.
        for (auto& mark : m_candyMarks)
            if (!mark->InUse)
                slot = mark.get();
        // Each mark is allocated on its own, so the address handed to the delayed action stays
        // good when the list grows.
        if (!slot)
            slot = m_candyMarks.emplace_back(std::make_unique<CandyMark>()).get();
        *slot = {m_services.Blocks, record.Uid, variant, flag, true};
        m_services.Routines->DelayedAction(complete, delay, &ShowCandyMark, slot);
    }
}

void ZKRenderProcessor::ShowCandyMark(void* context)
{
    auto& mark = *static_cast<CandyMark*>(context);
    // Freed before the look-up, so a candy that has gone does not keep its mark taken. The block
    // is found again by uid because the delay may have outlasted it.
    mark.InUse = false;
    ZKIRenderBlock* candy = mark.Blocks ? mark.Blocks->GetById(mark.Uid) : nullptr;
    // The candy may have burst meanwhile.
    if (candy && candy->GetBlockType() == ZKBlockType::G_BigCandy2x2)
        candy->PlayBlockObject(ZKBlockObjectCall::BigCandyTarget, mark.Variant, mark.Flag);
}

void ZKRenderProcessor::PlayLightPlatesOut(const ZKIRenderBlock& light, int32_t shown, int32_t from) const
{
    const int32_t value = light.GetCurrentValue();
    if (!m_services.Effects || value < 1)
        return;
    // The light's colour value to its plates' colour.
    int32_t plateColor = 0;
    switch (value)
    {
    case 2:
        plateColor = 1;
        break;
    case 4:
        plateColor = 3;
        break;
    case 5:
        plateColor = 2;
        break;
    // Any other value keeps plate colour 0.
    default:
        break;
    }
    // Plates count from 1 and their sprites from 0: going from 5 hit points to 3 breaks plates 4
    // and 5, which are sprites 3 and 4. A negative count is taken as 0, and a plate whose sprite
    // gives no position is passed over.
    for (int32_t plate = std::max(shown, 0) + 1; plate <= from; ++plate)
    {
        ZKFloatPoint at;
        if (light.GetBlockObjectSpritePosition(ZKUIBlockObjectType::Light3x3, plate - 1, at))
            m_services.Effects->PlayLightPlateDestroy(at, plateColor);
    }
}

void ZKRenderProcessor::HitOverlay(ZKBlockRecord& record)
{
    using O = ZKBlockOverlay;
    using E = ZKBlockHitEffect;
    ZKIRenderBlock* block = RecordBlock(record.Uid);
    if (!block)
        return;
    const int32_t oldHp = block->GetOverlayHp();
    const int32_t newHp = record.SubHp;
    // The same lower-of-two rule as for gimmicks, here between the block's overlay hit points and
    // the record's SubHp.
    const int32_t shown = std::min(oldHp, newHp);
    const ZKGridPoint at = record.Position;
    if (oldHp != newHp)
        switch (record.Overlay)
        {
        case O::SpiderWeb:
            // While some web is left, one effect plays with the higher count; when the last goes,
            // one plays for each step. From 3 to 2 that is just 3, from 3 to 0 it is 1, 2 and 3.
            if (shown != 0)
                PlayHit(at, E::SpiderWebDecrease, std::max(oldHp, newHp));
            else
                for (int32_t v = 1; v <= std::max(oldHp, newHp); ++v)
                    PlayHit(at, E::SpiderWebDecrease, v);
            break;
        case O::Jelly:
            PlayHit(at, E::JellyDecrease, shown);
            break;
        case O::Freeze:
            PlayHit(at, E::FreezeDecrease, shown);
            break;
        case O::Bubble:
            PlayHit(at, E::BubbleDecrease, shown);
            break;
        case O::ColorBox:
            // The burst takes its colour from ValueC, not from the record's own Color.
            if (m_services.Effects)
                m_services.Effects->PlayBlockDestroyed(at, static_cast<ZKBlockColor>(record.ValueC), 0.13f);
            PlaySound(ZKIngameSoundKind::Prop_ColorBoxHit);
            break;
        case O::IceBrick:
            PlayHit(at, E::IceBrickDecrease, shown);
            break;
        default:
            break;
        }
    // With one of these colours or types the block goes together with its overlay: it is hidden
    // instead of being refreshed without one.
    const bool onlyOverlay = record.Color == ZKBlockColor::Empty || record.Color == ZKBlockColor::OnlyProp ||
                             record.Type == ZKBlockType::G_LadyBug || record.Type == ZKBlockType::G_Gingerbread ||
                             record.Type == ZKBlockType::G_FireFly || record.Type == ZKBlockType::G_Bee;
    if (shown < 1 && onlyOverlay)
    {
        if (m_services.Blocks)
            m_services.Blocks->ResetAndHide(record.Uid);
        return;
    }
    // If the block now has another overlay, or none, the record no longer describes it and is not
    // applied.
    if (record.Overlay != block->GetOverlay())
        return;
    // The record keeps its layer's kind; the block drops it when it is gone.
    const O kind = record.Overlay;
    record.SubHp = shown;
    if (shown < 1)
        record.Overlay = O::None;
    block->ApplyBlockRecord(record);
    // Only the kind is put back; the lowered SubHp stays in the record.
    record.Overlay = kind;
}

void ZKRenderProcessor::HitCover(ZKBlockRecord& record)
{
    ZKIRenderBlock* block = RecordBlock(record.Uid);
    if (!block)
        return;
    const int32_t oldHp = block->GetCoverHp();
    const int32_t newHp = record.ThirdHp;
    // Cement is the one cover with an effect here, and it plays for any change in hit points, not
    // just the last.
    if (oldHp != newHp && record.Cover == ZKBlockCover::Cement)
        PlayHit(record.Position, ZKBlockHitEffect::CementDestroy, std::min(oldHp, newHp));
    const int32_t shown = std::min(oldHp, newHp);
    if (shown <= 0 && (record.Color == ZKBlockColor::OnlyPropExt || record.Color == ZKBlockColor::Empty))
    {
        // Hidden before the refresh, so that the covers around are refreshed after this cell has
        // gone.
        if (m_services.Blocks)
            m_services.Blocks->ResetAndHide(record.Uid);
        RefreshCementAround(record);
        return;
    }
    if (record.Cover == block->GetCover())
    {
        const ZKBlockCover kind = record.Cover;
        record.ThirdHp = shown;
        if (shown <= 0)
            record.Cover = ZKBlockCover::None;
        block->ApplyBlockRecord(record);
        // Put back before the refresh below, which tests the record for cement: with None still
        // there it would do nothing and the neighbours would keep their old look.
        record.Cover = kind;
    }
    if (shown <= 0)
        RefreshCementAround(record);
}
