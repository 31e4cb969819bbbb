// Counting: mission targets, grade points, combos and PvP collecting.

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKGradePointCalculator.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"

namespace
{
using T = ZKBlockType;
}

// Fills in only the key fields of the asked layer and leaves the rest None, so a block with an
// overlay is looked up as an overlay or as a block, never as both at once.
void ZKBlockHitProcessor::CountMissionRecord(ZKBlock* block, float delay, MissionLayer layer)
{
    ZKIngameInfoData& info = *m_refs.Info;
    ZKBlockColor color = ZKBlockColor::None;
    ZKBlockType type = ZKBlockType::None;
    ZKBlockOverlay ov = ZKBlockOverlay::None;
    ZKBlockCover cover = ZKBlockCover::None;
    if (layer == MissionLayer::Overlay)
        ov = block->Overlay;
    else if (layer == MissionLayer::Cement)
        cover = ZKBlockCover::Cement;
    else
    {
        color = block->Color;
        type = block->Type;
    }
    ZKMissionTarget* target = info.FindMissionTarget(color, type, ov, cover, ZKCellFloor::None, false, false);
    if (!target)
        return;
    // Read before counting, so the block that completes a target still goes out with Flag false.
    // With one left to collect, the next block counts and flies unflagged; the one after it is not
    // counted but still flies, with Flag true.
    const bool complete = target->IsComplete();
    if (!complete)
        target->AddCount();
    if (auto* r = m_refs.Render->Queue<ZKRenderData_MoveTargetMissionBlock>(delay))
    {
        r->Record = ZKBlockRecord::Create(*block, 0.0f);
        r->Index = info.FindMissionTargetIndex(color, type, ov, cover, ZKCellFloor::None, false, false);
        r->Flag = complete;
    }
}

void ZKBlockHitProcessor::CountBlockMission(ZKBlock* block, float delay)
{
    if (!block)
        return;
    switch (block->Type)
    {
    case T::G_CookieBox2x2:
    case T::G_IceBrickBox2x2:
    case T::G_Sweater:
    case T::G_Ruler:
    case T::G_Light3x3:
    case T::G_LightBottle:
        return; // counted by their own rules
    default:
        break;
    }
    // A nonzero OwnerUid marks a part of a larger block. Parts of these three types are not
    // counted here; a part of another type is counted through its head, so the lookup uses the
    // head's colour and type.
    if (block->OwnerUid != 0)
    {
        if (block->Type == T::G_Duck2x2 || block->Type == T::G_BigCandy2x2 || block->Type == T::G_LockBox2x2)
            return;
        block = HeadOf(block);
    }
    CountMissionRecord(block, delay, MissionLayer::Block);
}

void ZKBlockHitProcessor::CountOverlayMission(ZKBlock* block, float delay)
{
    if (block && block->HasOverlay())
        CountMissionRecord(block, delay, MissionLayer::Overlay);
}

// Sorts a collected block by colour: SpHeart credits the current actor's skill, HpPotion heals
// that actor, and other colours damage the opponent. Nothing happens outside PvP, in the finish
// phase or during a skill explanation.
void ZKBlockHitProcessor::CollectForPvp(ZKBlock* block, float delay, ZKGridPoint collectPoint)
{
    ZKIngameInfoData& info = *m_refs.Info;
    if (!block || !info.IsPvpMode() || IsFinishPhase() || !m_refs.Actors || info.IsSkillExplain)
        return;
    ZKActor* current = m_refs.Actors->GetCurrentActor();
    if (!current)
        return;
    // An AuxValue of 0 is worth 1, and 2 is worth 3.
    const int32_t power = block->AuxValue + 1;
    // Built only once a render command exists to hold it, so the early returns below leave no
    // record behind.
    auto snapshot = [&]()
    {
        ZKBlockRecord* s = ZKBlockRecord::Create(*block, 0.0f);
        if (!collectPoint.IsNone())
            s->Position = collectPoint;
        return s;
    };
    ZKRenderFields_Snapshot* r = nullptr;
    int32_t amount = 0;
    int32_t actorId = current->GetActorId();
    if (block->Color == ZKBlockColor::SpHeart)
    {
        // A refused credit ends the collecting before anything is queued.
        if (!current->GetSkillSet().CreditCollectedBlock(block, power))
            return;
        amount = power;
        r = m_refs.Render->Queue<ZKRenderData_MoveTargetSkillCollectBlock>(delay);
    }
    else if (block->Color == ZKBlockColor::HpPotion)
    {
        // Shows what IncreaseHp reports, which need not equal power; the attack branch does the
        // same with DecreaseHp.
        amount = current->GetSkillSet().IncreaseHp(power);
        r = m_refs.Render->Queue<ZKRenderData_MoveTargetHealBlock>(delay);
    }
    else
    {
        ZKActor* opponent = m_refs.Actors->GetOpponentActor();
        if (!opponent)
            return;
        amount = opponent->GetSkillSet().DecreaseHp(power);
        // The command names the actor whose HP changed, so an attack switches from the current
        // actor to the opponent.
        actorId = opponent->GetActorId();
        r = m_refs.Render->Queue<ZKRenderData_MoveTargetAttackBlock>(delay);
    }
    if (r)
    {
        r->Record = snapshot();
        r->ActorId = actorId;
        r->Value = amount;
    }
}

void ZKBlockHitProcessor::AddGradePoints(ZKGradePointEvent event, int value, float delay)
{
    if (!m_refs.GradePoints || !m_refs.Actors || !IsCurrentActorMe())
        return;
    // Points are added before the zero check, which only keeps an empty gain off the screen.
    const int32_t points = m_refs.GradePoints->AddGradePoint(event, value);
    if (points == 0)
        return;
    if (auto* r = m_refs.Render->Queue<ZKRenderData_GradePointPlus>(delay))
        r->Value = points;
}

void ZKBlockHitProcessor::CountCombo()
{
    // Raised before it is passed on, so a combo count of 0 reports 1 first. The count also runs
    // when there is no grade calculator, and no render command is queued for it.
    ++m_refs.Info->Combo;
    if (m_refs.GradePoints)
        m_refs.GradePoints->AddGradePoint(ZKGradePointEvent::Combo, m_refs.Info->Combo);
}
