/*
 * Presents the board's devices: clocks, mushrooms, ovens, cuckoos, flipping gimmicks, blackouts,
 * lights, cannons and made blocks. Most kinds are a Direct that reads its record and acts at once
 * through the render block, the port or the manager. Clocks and cannons act in two halves: the
 * first starts the effects, raises a busy counter and schedules a landing, and the second lowers
 * that counter and changes the HUD. The landing carries what the second half needs, because that
 * half is a plain function without access to the processor. Each raise must therefore keep its
 * matching lower in the landing function.
 */
#include "ZKRenderProcessors.h"

#include "ZKActorSkillSet.h"
#include "ZKBlockRecord.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKRenderManager.h"
#include "ZKRenderPorts.h"

namespace
{
// Keeps the cell's own units, with no scaling to the screen.
ZKFloatPoint At(ZKGridPoint cell)
{
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

// Leaves the call's Value at its default; a caller whose effect shows a number sets it afterwards,
// as the clock does.
ZKGimmickEffectCall Effect(ZKGimmickEffect effect, ZKFloatPoint from, ZKFloatPoint to, float duration = 0.0f)
{
    ZKGimmickEffectCall call;
    call.Effect = effect;
    call.From = from;
    call.To = to;
    call.Duration = duration;
    return call;
}

// An unchecked downcast, valid just for kinds whose data derives from ZKRenderFields_Snapshot.
const ZKBlockRecord* RecordOf(const ZKRenderData& data)
{
    return static_cast<const ZKRenderFields_Snapshot&>(data).Record;
}

void ClockLanded(ZKRenderLanding& l)
{
    ZKIngameInfoData* info = l.Services.Info;
    // Lowered in every game mode, to answer the raise in Direct; the mode matters to the HUD
    // change alone.
    if (info)
        info->EndTargetMoveDirect();
    // The other game kinds keep their own count of moves.
    if (l.Port && info && info->IsMoveTurnMode())
        l.Port->ChangeHud(ZKHudChange::MoveTurns, 0, l.Amount);
    if (l.Services.Sound)
        l.Services.Sound->PlaySound(ZKIngameSoundKind::Gimmick_ClockIncTurn);
}
} // namespace

template <> void ZKRenderProcessor_GimmickClock::Direct(ZKRenderData& data)
{
    const auto& clock = static_cast<ZKRenderData_GimmickClock&>(data);
    HandedOn();
    if (!clock.Record)
        return;
    const ZKRenderServices& s = Services();
    ZKRenderLanding& turns = m_landings.Take(s, Kinds());
    turns.Amount = clock.Value;
    float seconds = 0.0f;
    if (ZKIRenderKindPort* port = turns.Port)
    {
        const ZKFloatPoint start = At(clock.Record->Position);
        port->PlayGimmickEffect(Effect(ZKGimmickEffect::MissionMoveStart, start, start));
        ZKGimmickEffectCall fly =
            Effect(ZKGimmickEffect::ClockMoveToTarget, start, port->GetHudPosition(ZKHudPlace::MoveTurnIcon, 0));
        fly.Value = clock.Value;
        // The effect reports its own flight time, and the landing uses it so that the counter
        // changes as the turns arrive. Without a port it stays 0.
        seconds = port->PlayGimmickEffect(fly);
    }
    // Raised before the landing is scheduled, so the lowering can't come first.
    if (s.Info)
        s.Info->BeginTargetMoveDirect();
    turns.Then(seconds, &ClockLanded);
}

template <> void ZKRenderProcessor_GimmickDestroyMushRoom::Direct(ZKRenderData& data)
{
    const ZKBlockRecord* r = RecordOf(data);
    if (!r)
        return;
    const ZKGridPoint c = r->Position;
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayGimmickEffect(Effect(ZKGimmickEffect::MushroomDestroy, At(c), At(c)));
    PlainDestroy(*r);
    // Covers three cells to each side, given as left, right, top, bottom: a mushroom at (4, 5)
    // refreshes columns 1 to 7 and rows 2 to 8.
    if (ZKRenderManager* manager = Services().Manager)
        manager->RefreshMushroomLinks(c.x - 3, c.x + 3, c.y - 3, c.y + 3);
}

template <> void ZKRenderProcessor_GimmickDestroyOven::Direct(ZKRenderData& data)
{
    if (const ZKBlockRecord* r = RecordOf(data))
    {
        Play(ZKIngameSoundKind::Gimmick_OvenDestroy);
        PlainDestroy(*r);
    }
}

namespace
{
// An oven or cuckoo that counts for its mission: the icon counts where the
// gimmick stands, without a flight.
void CountWhereItStands(ZKIRenderBlock* block, ZKIRenderKindPort* port, const ZKRenderFields_Snapshot& mission)
{
    if (block)
        block->ResetToIdle();
    if (!port)
        return;
    const ZKFloatPoint at = At(mission.Record->Position);
    port->PlayGimmickEffect(Effect(ZKGimmickEffect::MissionMoveStart, at, at));
    if (mission.Index != -1)
        port->ChangeHud(ZKHudChange::MissionCount, mission.Index, 1);
}
} // namespace

template <> void ZKRenderProcessor_GimmickMissionOven::Direct(ZKRenderData& data)
{
    const auto& mission = static_cast<ZKRenderFields_Snapshot&>(data);
    HandedOn();
    if (mission.Record)
        CountWhereItStands(FindBlock(mission.Record->Uid), Kinds(), mission);
}

template <> void ZKRenderProcessor_GimmickMissionCuckoo::Direct(ZKRenderData& data)
{
    const auto& mission = static_cast<ZKRenderFields_Snapshot&>(data);
    HandedOn();
    if (!mission.Record)
        return;
    CountWhereItStands(FindBlock(mission.Record->Uid), Kinds(), mission);
    // The sound goes with a count, so an index of -1 stays silent.
    if (mission.Index != -1)
        Play(ZKIngameSoundKind::Mission_MoveToEnd);
}

namespace
{
// The flip value goes onto the render block (a cuckoo flips by its HP, the
// others by their current value); shown at 1, hidden otherwise. True when
// shown.
bool Flip(ZKIRenderBlock& block, const ZKBlockRecord& r, bool byHp)
{
    const int32_t value = byHp ? r.Hp : r.Progress;
    if (byHp)
        block.SetHp(value);
    else
        block.SetCurrentValue(value);
    if (value == 1)
    {
        block.StartGimmickShow(r.Type, r.Overlay);
        return true;
    }
    block.StartGimmickHide(r.Type, r.Overlay);
    return false;
}
} // namespace

template <> void ZKRenderProcessor_GimmickFlipButterFly::Direct(ZKRenderData& data)
{
    const ZKBlockRecord* r = RecordOf(data);
    if (ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr)
        Flip(*block, *r, false);
}

template <> void ZKRenderProcessor_GimmickFlipPhone::Direct(ZKRenderData& data)
{
    const ZKBlockRecord* r = RecordOf(data);
    ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr;
    // The test order matters: Flip needs a block, and the ring plays just when the phone was
    // shown, not when it hides.
    if (block && Flip(*block, *r, false))
        Play(ZKIngameSoundKind::Gimmick_PhoneRinning);
}

template <> void ZKRenderProcessor_GimmickFlipCuckoo::Direct(ZKRenderData& data)
{
    const ZKBlockRecord* r = RecordOf(data);
    if (ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr)
        Flip(*block, *r, true);
}

template <> void ZKRenderProcessor_FlipBlackOut::Direct(ZKRenderData& data)
{
    const auto& blackout = static_cast<ZKRenderData_FlipBlackOut&>(data);
    ZKIRenderKindPort* port = Kinds();
    if (!port)
        return;
    ZKBoardRefreshCall flip;
    flip.What = ZKBoardRefresh::BlackoutState;
    // The refresh call has a single integer for its subject, so the uid travels there, narrowed to
    // 32 bits.
    flip.Value = static_cast<int32_t>(blackout.Uid);
    flip.Flag = blackout.Flag;
    port->RefreshBoard(flip);
}

template <> void ZKRenderProcessor_GimmickChangeTypeLight3x3::Direct(ZKRenderData& data)
{
    const ZKBlockRecord* r = RecordOf(data);
    ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr;
    if (!block)
        return;
    // Read before the new value is stored; a light going from 1 to 2 would otherwise be played as
    // 2 to 2.
    const int32_t old = block->GetCurrentValue();
    block->SetCurrentValue(r->Progress);
    block->PlayBlockObject(ZKBlockObjectCall::Light3x3Value, old, r->Progress);
}

// Cannons

namespace
{
// K is fixed for each instantiation, so every choice made with this is settled at compile time.
constexpr bool IsSp(ZKRenderKind k)
{
    return k == ZKRenderKind::GimmickSPCannon;
}
} // namespace

template <ZKRenderKind K> bool ZKRenderGimmickCannon<K>::Begin(ZKRenderData& data)
{
    // Ends the processor's own part at once; the shot goes on through the landing, which is why
    // Landed is static and reads nothing but its argument.
    Finish();
    HandedOn();
    const auto& shot = static_cast<ZKRenderFields_Snapshot&>(data);
    if (!shot.Record)
        return true;
    const ZKRenderServices& s = Services();
    const ZKGamePropertyData& p = Tuning();
    const float flight =
        ZKRenderWait(IsSp(K) ? p.m_GimmickSPCannonMoveTargetDuration : p.m_GimmickCannonMoveTargetDuration);
    const float thunder = ZKRenderWait(IsSp(K) ? p.m_GimmickSPCannonDuration : p.m_GimmickCannonDuration);
    ZKRenderLanding& landing = m_landings.Take(s, Kinds());
    // The actor's id is kept for the HUD change at landing, while the side worked out below serves
    // just to find the panel's position.
    landing.Target = shot.ActorId;
    landing.Amount = shot.Value;
    if (ZKIRenderKindPort* port = landing.Port)
    {
        const ZKFloatPoint start = At(shot.Record->Position);
        // The HUD keeps its panels by side; the record names the player.
        const auto side =
            static_cast<int32_t>(port->IsEnemyActor(shot.ActorId) ? ZKActorSide::Enemy : ZKActorSide::Me);
        const ZKFloatPoint target =
            port->GetHudPosition(IsSp(K) ? ZKHudPlace::ActorSkillIcon : ZKHudPlace::ActorHitTarget, side);
        port->PlayGimmickEffect(
            Effect(IsSp(K) ? ZKGimmickEffect::SPCannonSphere : ZKGimmickEffect::CannonSphere, start, start, flight));
        // Runs from the panel to the cannon, the reverse of the moving shot, and has a duration of
        // its own.
        port->PlayGimmickEffect(
            Effect(IsSp(K) ? ZKGimmickEffect::SPCannonThunder : ZKGimmickEffect::CannonThunder, target, start, thunder));
        port->PlayGimmickEffect(Effect(IsSp(K) ? ZKGimmickEffect::SPCannonMoveTarget : ZKGimmickEffect::CannonMoveTarget,
                                       start, target, flight));
    }
    if (s.Info)
    {
        if (IsSp(K))
            s.Info->BeginSkillCollectMoveDirect();
        else
            s.Info->BeginAttackMoveDirect();
    }
    // The same time as the moving shot's effect, so the panel changes as the shot arrives. Without
    // a port the landing is still scheduled, which keeps the busy counter paired.
    landing.Then(flight, &Landed);
    return true;
}

template <ZKRenderKind K> void ZKRenderGimmickCannon<K>::Landed(ZKRenderLanding& l)
{
    if (ZKIngameInfoData* info = l.Services.Info)
    {
        if (IsSp(K))
            info->EndSkillCollectMoveDirect();
        else
            info->EndAttackMoveDirect();
    }
    if (l.Port)
        l.Port->ChangeHud(IsSp(K) ? ZKHudChange::SkillGauge : ZKHudChange::ActorHp, l.Target, l.Amount);
}

// The member bodies live in this source file, so each kind used elsewhere needs its instantiation
// here; a further cannon kind needs its own line.
template class ZKRenderGimmickCannon<ZKRenderKind::GimmickCannon>;
template class ZKRenderGimmickCannon<ZKRenderKind::GimmickSPCannon>;

// Made gimmicks

template <ZKRenderKind K> bool ZKRenderGimmickMade<K>::Begin(ZKRenderData& data)
{
    const ZKBlockRecord* r = RecordOf(data);
    if (!r)
        return true;
    Refresh(*r);
    Play(ZKIngameSoundKind::Block_MakeFirecracker);
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayGimmickEffect(Effect(K == ZKRenderKind::GimmickPowerOutlet ? ZKGimmickEffect::MakePowerOutlet
                                                                             : ZKGimmickEffect::MakeFirecracker,
                                       At(r->Position), At(r->Position)));
    return true;
}

template class ZKRenderGimmickMade<ZKRenderKind::GimmickMakeFireCracker>;
template class ZKRenderGimmickMade<ZKRenderKind::GimmickPowerOutlet>;
