/*
 * Turns a skill's behaviour kind into hits on the board, starting from one block that is either
 * named by its id or drawn at random. CanUse answers whether there is such a block, Execute picks
 * it and passes it to DestroyAt, and FinishStep closes the step after a successful destroy. The
 * board is hit at once, with delays handed along, while a separate render record shows the skill.
 */
#include "ZKSkillEffectBlockDestroy.h"

#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBoardModel.h"
#include "ZKSkillInstance.h"

namespace
{
using T = ZKBlockType;

// Whether a single-block destroy still has something to take from the block.
bool HasSomethingToDestroy(const ZKBlock& b)
{
    if (b.Color == ZKBlockColor::Empty)
        return false;
    // Tested before the type, so an oven with no hit points left still counts while something lies
    // on it.
    if (b.HasOverlayOrCover())
        return true;
    switch (b.Type)
    {
    case T::G_Mushroom:
    case T::G_Oven:
    case T::G_Cuckoo:
    case T::G_Mirror:
    case T::G_Sweater:
    case T::G_Ruler:
        return b.Hp > 0;
    case T::G_Butterfly:
    case T::G_Phone:
        return b.Progress != 0;
    case T::G_Harp:
        return b.Progress != 1;
    default:
        return true;
    }
}
} // namespace

bool ZKSkillEffectBlockDestroy::CanUse(const ZKSkillInstance& skill, uint32_t uidA, uint32_t)
{
    // A random skill ignores uidA here, and the check draws no random number; the draw comes in
    // PickTarget.
    if (skill.IsSelectRandom())
        return HasRandomTarget(skill);
    const ZKBlock* block = FindBlock(uidA);
    if (!IsLivePick(skill, block))
        return false;
    // The line, cross and area kinds skip the content test, because they also reach cells beyond
    // the block itself.
    return skill.GetBehaviourType() != ZKSkillBehaviourKind::BlockDestroyOnce ||
           HasSomethingToDestroy(*block);
}

bool ZKSkillEffectBlockDestroy::Execute(const ZKSkillInstance& skill, uint32_t uidA, uint32_t,
                                        ZKSkillUseKind useKind)
{
    if (!DestroyAt(skill, PickTarget(skill, uidA), useKind))
        return false;
    // DestroyAt does not finish the step itself, so a direct caller has to do that.
    m_refs.Process->FinishStep();
    return true;
}

bool ZKSkillEffectBlockDestroy::DestroyAt(const ZKSkillInstance& skill, ZKBlock* block,
                                          ZKSkillUseKind useKind)
{
    if (block == nullptr)
        return false;
    ZKBlockHitProcessor& process = *m_refs.Process;
    // Taken before the block is hit: the presentation shows it as it was.
    ZKBlockRecord* shownA = Snapshot(block);
    ZKBlockRecord* shownB = Snapshot(block);
    const float delay = GetStartDelay(skill, useKind);
    // The record is copied before the hit, so the explosion starts from the block's state and
    // position as they were. The explosion type is written to the copy and the block keeps its
    // own. Without a record the block is still hit, but nothing fires.
    const auto fireFrom = [&](T type, float recordDelay, auto fire)
    {
        ZKBlockRecord* record = ZKBlockRecord::Create(*block, recordDelay);
        process.HitCell(block, delay, true, 0);
        if (record == nullptr)
            return;
        record->Type = type;
        fire(record);
        ZKBlockRecord::Release(record);
    };
    switch (skill.GetBehaviourType())
    {
    case ZKSkillBehaviourKind::BlockDestroyOnce:
        // Marked, so that the neighbour hits pass over the block itself. A
        // single destroy reaches only chocolate beside it: cement, overlays
        // and the other gimmicks there are left alone.
        block->IsMatched = true;
        process.HitAround(block, delay, true, true);
        block->IsMatched = false;
        process.HitCell(block, delay, true, 0);
        break;
    case ZKSkillBehaviourKind::BlockDestroyXLine:
    case ZKSkillBehaviourKind::BlockDestroyYLine:
    {
        const T type = skill.GetBehaviourType() == ZKSkillBehaviourKind::BlockDestroyXLine
                           ? T::G_StripeBomb_X
                           : T::G_StripeBomb_Y;
        fireFrom(type, delay, [&](ZKBlockRecord* r) { process.ActivateSpecial(r); });
        break;
    }
    case ZKSkillBehaviourKind::BlockDestroyXYLine:
        // The cross keeps the block's own type, and its record runs one stripe interval later than
        // the hit on the centre block.
        fireFrom(block->Type, delay + process.GetSettings().StripeDestroyIntervalPerBlock,
                 [&](ZKBlockRecord* r) { process.FireSkillCross(r); });
        break;
    case ZKSkillBehaviourKind::BlockDestroy3x3:
        fireFrom(T::G_DiamondBomb, delay, [&](ZKBlockRecord* r) { process.ActivateDiamondBomb(r); });
        break;
    case ZKSkillBehaviourKind::BlockDestroy7x7:
        fireFrom(T::G_DiamondBomb, delay,
                 [&](ZKBlockRecord* r)
                 {
                     // A centre at x 4 gives the bounds 1 and 7, three columns to either side.
                     const ZKGridPoint c = r->Position;
                     process.HitDiamondArea(r->Uid, c.x - 3, c.x + 3, c.y - 3, c.y + 3, process.IsOnJam(c),
                                            delay);
                 });
        break;
    default:
        // No render record takes over the snapshots on this path, so they are released here.
        if (shownA != nullptr)
            ZKBlockRecord::Release(shownA);
        if (shownB != nullptr)
            ZKBlockRecord::Release(shownB);
        return false;
    }
    EnqueueSkillRecord(
        MakeSkillRecord(ZKRenderKind::SkillBlockDestroy, skill, useKind, 0.0f, shownB, shownA));
    return true;
}
