/*
 * Turns gimmick records into block changes, effects and sounds. For most of them Begin keeps the
 * record and may start the block's execute state, Update holds until the direct wait has passed,
 * and UpdateDirect then makes the change and finishes. Box changes split that last step into
 * phases, and the line decreasers run timed steps of their own. The mirror, ruler, bee and
 * firecracker leave their ending to a landing that carries its own data, and the landing must
 * close the busy counter its start opened. Records and target lists are borrowed from the render
 * data, so pointers to them hold for the run alone.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlockRecord.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKRenderManager.h"
#include "ZKRenderPorts.h"
#include "ZKRenderRoutineHost.h"

#include <algorithm>
#include <cstdlib>

namespace
{
ZKFloatPoint At(ZKGridPoint cell)
{
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

// A destination of None becomes the start cell, so a call without a target is an effect that stays
// in place rather than a flight to an invalid cell.
ZKGimmickEffectCall Effect(ZKGimmickEffect effect, ZKGridPoint from, ZKGridPoint to = ZKGridPoint::None(),
                           float duration = 0.0f)
{
    ZKGimmickEffectCall call;
    call.Effect = effect;
    call.From = At(from);
    call.To = to == ZKGridPoint::None() ? At(from) : At(to);
    call.Duration = duration;
    return call;
}

// The cast is unchecked: pass data of a kind built on the snapshot fields. The record itself may
// be null, so callers test it.
const ZKBlockRecord* RecordOf(const ZKRenderData& data)
{
    return static_cast<const ZKRenderFields_Snapshot&>(data).Record;
}

// A line decreaser's focus where its block stands now, and its flight from
// there to the area's bar.
void FlyToBar(ZKIRenderKindPort& port, const ZKIRenderBlock* block, const ZKBlockRecord& record, ZKFloatPoint bar,
              float duration, bool adding)
{
    ZKGimmickEffectCall focus;
    focus.Effect = ZKGimmickEffect::LineDecreaserFocus;
    // A block that has been moved off its cell is followed by its live position; the record's cell
    // serves when the view is gone.
    focus.From = focus.To = block ? block->GetTransferRootPosition() : At(record.Position);
    focus.Duration = duration;
    focus.Flag = adding;
    port.PlayGimmickEffect(focus);
    // Copying the focus call keeps the start, duration and flag of both effects the same, so just
    // the effect and its destination differ.
    ZKGimmickEffectCall move = focus;
    move.Effect = ZKGimmickEffect::LineDecreaserMoveLine;
    move.To = bar;
    port.PlayGimmickEffect(move);
}

ZKGimmickEffectCall LineLight(ZKFloatPoint bar, float duration, bool adding)
{
    ZKGimmickEffectCall light;
    light.Effect = ZKGimmickEffect::LineDecreaserLineLight;
    light.From = light.To = bar;
    light.Duration = duration;
    // Here the first flag is set in both directions and the second tells adding from removing,
    // unlike the focus and flight calls, which carry the direction in the first flag.
    light.Flag = true;
    light.SecondFlag = adding;
    return light;
}
} // namespace

// The shared gimmick start and its delayed direct

void ZKRenderGimmickExecute::DestroyBlock(const ZKBlockRecord& record)
{
    ZKIRenderKindPort* port = Kinds();
    // Without a port the big candy falls back to the plain destroy as well, so the block still
    // goes away. The branch below has to do the combo number and the hiding itself, because it
    // does not pass through PlainDestroy.
    if (record.Type != ZKBlockType::G_BigCandy2x2 || !port)
    {
        PlainDestroy(record);
        return;
    }
    const ZKRenderServices& s = Services();
    if (s.Effects && record.ComboCount > 0)
        s.Effects->PlayComboPlus(record.Position, record.ComboCount);
    port->PlayBigCandyDestroy(record.Position);
    if (s.Blocks)
        s.Blocks->ResetAndHide(record.Uid);
}

// Sets the state the shared Update relies on. The wait follows the flag and not the block, so a
// missing view skips the execute animation but keeps the timing. The block pointer may be null
// afterwards, and derived classes test it.
void ZKRenderGimmickExecute::BeginGimmick(const ZKBlockRecord* record, bool playExecuteState)
{
    m_record = record;
    m_block = record ? FindBlock(record->Uid) : nullptr;
    m_phaseStart = 0.0f;
    m_waiting = playExecuteState;
    if (playExecuteState && m_block)
        m_block->StartGimmickExecute(record->Type, record->Overlay, 0.0f);
}

void ZKRenderGimmickExecute::Update()
{
    // When the wait runs out the direct's first step follows in the same update. The phase clock
    // is not restarted here, so it still includes the execute wait; a direct that times itself
    // must call ResetTimers first.
    if (m_waiting)
    {
        if (PhaseTime() < ZKRenderWait(GetDirectWaitTime()))
            return;
        m_waiting = false;
    }
    UpdateDirect();
}

// Drops the borrowed pointers so that nothing of this run is reachable in the next. Overrides with
// further record pointers call this and then clear their own.
void ZKRenderGimmickExecute::End()
{
    m_record = nullptr;
    m_block = nullptr;
}

// Big candy, dryer, red brick and rainbow bombs

template <ZKRenderKind K> bool ZKRenderGimmickBurst<K>::Begin(ZKRenderData& data)
{
    // No execute state is asked for, so the burst comes with the first update.
    BeginGimmick(RecordOf(data), false);
    return true;
}

template <ZKRenderKind K> void ZKRenderGimmickBurst<K>::UpdateDirect()
{
    if (m_record)
    {
        ZKIRenderKindPort* port = Kinds();
        if (port && K == ZKRenderKind::GimmickProcessDryerBlock)
        {
            // The dryer blows the way its third value points, in its colour.
            ZKGimmickEffectCall call = Effect(ZKGimmickEffect::Dryer, m_record->Position);
            call.Value = m_record->ValueCInitial;
            call.Color = m_record->Color;
            port->PlayGimmickEffect(call);
        }
        DestroyBlock(*m_record);
    }
    Finish();
}

// The member templates are defined in this source, so each kind that uses them needs an
// instantiation here; a further kind without one fails to link.
template class ZKRenderGimmickBurst<ZKRenderKind::GimmickProcessBigCandy>;
template class ZKRenderGimmickBurst<ZKRenderKind::GimmickProcessDryerBlock>;

bool ZKRenderProcessor_GimmickRedBrickBlock::Begin(ZKRenderData& data)
{
    const auto& brick = static_cast<ZKRenderData_GimmickRedBrickBlock&>(data);
    m_newRecord = brick.RecordB;
    m_missionIndex = brick.Index;
    ZKIRenderKindPort* port = Kinds();
    // The brick's flight gets the direct wait as its duration, so with the flag set it reaches the
    // new cell about when UpdateDirect shows the new block there. Without the flag the change
    // comes on the first update and does not wait for the flight.
    if (port && brick.RecordA && m_newRecord)
        port->PlayGimmickEffect(Effect(ZKGimmickEffect::RedBrickMoveToTarget, brick.RecordA->Position,
                                       m_newRecord->Position, GetDirectWaitTime()));
    BeginGimmick(brick.RecordA, brick.Flag);
    return true;
}

float ZKRenderProcessor_GimmickRedBrickBlock::GetDirectWaitTime() const
{
    return Tuning().m_GimmickBlockChangeAnimationTime;
}

void ZKRenderProcessor_GimmickRedBrickBlock::UpdateDirect()
{
    // Marks the mission change as passed on before it is shown, so a cut after this point does not
    // owe it a second time.
    HandedOn();
    if (m_newRecord)
    {
        Refresh(*m_newRecord);
        ZKIRenderKindPort* port = Kinds();
        // An index of -1 means no mission icon is concerned; otherwise its required count goes up
        // by one.
        if (port && m_missionIndex != -1)
            port->ChangeHud(ZKHudChange::MissionMaxCount, m_missionIndex, 1);
        const ZKGridPoint c = m_newRecord->Position;
        // Covers within three cells of the new block are refreshed, a 7 by 7 square: for a block
        // at (4, 5) that is x 1 to 7 and y 2 to 8.
        if (ZKRenderManager* manager = Services().Manager)
            manager->RefreshChocolateCovers(c.x - 3, c.x + 3, c.y - 3, c.y + 3);
    }
    Finish();
}

void ZKRenderProcessor_GimmickRedBrickBlock::End()
{
    ZKRenderGimmickExecute::End();
    m_newRecord = nullptr;
    m_missionIndex = -1;
}

bool ZKRenderGimmickRainbowBomb::Begin(ZKRenderData& data)
{
    const auto& bomb = static_cast<ZKRenderFields_Snapshot&>(data);
    // The same delay sizes the lightning sphere and later times the bomb's removal, so the two
    // stay matched.
    m_removeDelay = ZKRenderWait(bomb.Time);
    m_firstFrame = true;
    ZKIRenderKindPort* port = Kinds();
    if (port && bomb.Record)
    {
        ZKGimmickEffectCall call =
            Effect(ZKGimmickEffect::RainbowBombLightningSphere, bomb.Record->Position, ZKGridPoint::None(),
                   m_removeDelay);
        call.Color = bomb.Record->Color;
        port->PlayGimmickEffect(call);
    }
    BeginGimmick(bomb.Record, bomb.Flag);
    return true;
}

void ZKRenderGimmickRainbowBomb::UpdateDirect()
{
    // The remove delay counts from the direct's first frame.
    if (m_firstFrame)
    {
        // Without this restart the execute wait would count against the delay: after a wait of 1
        // s, a delay of 0.5 s would already be over and the bomb would vanish on the first step.
        ResetTimers();
        m_firstFrame = false;
    }
    if (PhaseTime() < m_removeDelay)
        return;
    // No flag marks the hiding as done, so it is repeated on each further update until the call
    // below finishes the run. Anything added here must bear repeating.
    if (m_record && Services().Blocks)
        Services().Blocks->ResetAndHide(m_record->Uid);
    FinishWhenBlockListDone();
}

// Hits and warnings

bool ZKRenderProcessor_GimmickHit::Begin(ZKRenderData& data)
{
    const ZKBlockRecord* r = RecordOf(data);
    ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr;
    if (!block)
        return true;
    // The ruler plays a tween and keeps its count, the harp's count is pinned to 1 however often
    // it is hit, and the others count up from what the view shows.
    switch (r->Type)
    {
    case ZKBlockType::G_Ruler:
        block->PlayBlockObject(ZKBlockObjectCall::RulerHitTween, 0, 0);
        break;
    case ZKBlockType::G_Harp:
        block->SetHitCount(1);
        break;
    default:
        block->SetHitCount(block->GetHitCount() + 1);
        break;
    }
    // This runs after the switch because the animation is given the new count. Sweater and car
    // have their count raised above but play no hit animation from here.
    if (r->Type != ZKBlockType::G_Sweater && r->Type != ZKBlockType::G_Ruler && r->Type != ZKBlockType::G_Car)
        block->StartGimmickHit(block->GetHitCount(), true);
    return true;
}

template <> bool ZKRenderProcessor_GimmickPlayWarning::Begin(ZKRenderData& data)
{
    // The board logic names the warned gimmick by its block type; its view
    // component is the one of that type.
    const auto& warning = static_cast<ZKRenderData_GimmickPlayWarning&>(data);
    // The warning names a cell and not a block id, so it goes to whichever block stands there now;
    // an empty cell plays nothing.
    if (ZKIRenderBlock* block = FindBlockAt(warning.Cell))
        block->PlayBlockObjectWarning(GetBlockObjectType(ZKBlockColor::Gimmick, warning.Type));
    return true;
}

// Counting down

template <ZKRenderKind K> bool ZKRenderGimmickCountDown<K>::Begin(ZKRenderData& data)
{
    ZKBlockRecord* r = static_cast<ZKRenderFields_Snapshot&>(data).Record;
    m_record = r;
    ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr;
    if (!block)
        return true;
    // Written back into the record, because Update refreshes the block from it. The lower value
    // wins, so the shown number cannot climb during a count down: with 3 on the block, a record of
    // 5 becomes 3 and a record of 2 stays 2.
    r->Progress = std::min(block->GetCurrentValue(), r->Progress);
    block->StartGimmickChangeValue(K == ZKRenderKind::GimmickTambourineDecValue ? ZKUIBlockObjectType::Tambourine
                                                                                 : ZKUIBlockObjectType::HeartRingBox);
    return true;
}

template <ZKRenderKind K> void ZKRenderGimmickCountDown<K>::Update()
{
    // Runs even when Begin found no view; the record alone is enough for the refresh and the
    // effect's cell.
    if (m_record)
    {
        Refresh(*m_record);
        if (ZKIRenderKindPort* port = Kinds())
            port->PlayGimmickEffect(Effect(K == ZKRenderKind::GimmickTambourineDecValue
                                               ? ZKGimmickEffect::TambourineDamaged
                                               : ZKGimmickEffect::HeartRingBoxHit,
                                           m_record->Position));
    }
    Finish();
}

template class ZKRenderGimmickCountDown<ZKRenderKind::GimmickHeartRingBoxDecValue>;
template class ZKRenderGimmickCountDown<ZKRenderKind::GimmickTambourineDecValue>;

// Box changes

bool ZKRenderGimmickBoxChange::Begin(ZKRenderData& data)
{
    const auto& box = static_cast<ZKRenderFields_Pair&>(data);
    // Points into the render data, so the list must stay alive and unchanged until the run ends.
    m_targets = &box.Records;
    // The kind is checked before the downcast. For the other boxes the pointer stays null, and the
    // ice-brick code tests it before reading its extra fields.
    m_iceBricks = box.GetKind() == ZKRenderKind::GimmickChangeIceBrickBox
                      ? &static_cast<const ZKRenderData_GimmickChangeIceBrickBox&>(data)
                      : nullptr;
    m_missionIndex = box.Index;
    m_duration = 0.0f;
    // The rabbit candy box first lets its own HP animation run out. The
    // heart-ring and ice-brick boxes always play their execute state, which
    // their producer asks for every record; their flag tells whether the
    // change waits after it (the board has matches to show next).
    const bool rabbit = box.GetKind() == ZKRenderKind::GimmickChangeRabbitCandy;
    m_phase = rabbit ? Phase::Wait : Phase::Send;
    m_waitAfterChange = !rabbit && box.Flag;
    // The flag has two meanings: for the rabbit candy it asks for the execute state, while for the
    // other boxes it was already used up as the wait after the change.
    BeginGimmick(box.RecordA, rabbit ? box.Flag : true);
    return true;
}

void ZKRenderGimmickBoxChange::UpdateDirect()
{
    // One phase runs per update, so even with every duration at zero the sending, the arrival and
    // the end fall on three successive updates. Send sets the duration that Arrive waits for; if
    // it returns early the duration stays 0 and the targets turn on the next update.
    switch (m_phase)
    {
    case Phase::Wait:
        if (!m_block || !m_block->IsBlockObjectPlayingHp(ZKUIBlockObjectType::RabbitCandyBox))
            m_phase = Phase::Send;
        return;
    case Phase::Send:
        Send();
        // The pieces for the mission are queued records of their own now.
        HandedOn();
        ResetTimers();
        m_phase = Phase::Arrive;
        return;
    case Phase::Arrive:
        if (PhaseTime() < ZKRenderWait(m_duration))
            return;
        Arrive();
        ResetTimers();
        m_phase = Phase::EndWait;
        return;
    case Phase::EndWait:
        if (PhaseTime() < ZKRenderWait(EndWait()))
            return;
        Last();
        Finish();
        return;
    }
}

ZKFloatPoint ZKRenderGimmickBoxChange::CellOf(const ZKBlockRecord& record) const
{
    return At(record.Position);
}

void ZKRenderGimmickBoxChange::SendToMission(ZKFloatPoint start, bool withStart, float delay)
{
    ZKRenderManager* manager = Services().Manager;
    if (!m_record || !manager)
        return;
    auto* flight = manager->Create<ZKRenderData_MoveTargetMissionBlock>();
    if (!flight)
        return;
    // The queued flight plays independently of this run, so it gets a copy of its own. The start
    // position below is written to that copy and leaves the box's record as it was.
    flight->Record = ZKBlockRecord::Clone(m_record);
    if (withStart)
        flight->Record->SetEffectPosition(start.X, start.Y);
    flight->Index = m_missionIndex;
    flight->Flag = false;
    flight->SetDelayTime(delay);
    manager->EnqueueRenderData(flight);
}

float ZKRenderProcessor_GimmickChangeHeartRingBox::GetDirectWaitTime() const
{
    return Tuning().m_GimmickChangeBlockTypeChangeStartDelay;
}

void ZKRenderProcessor_GimmickChangeHeartRingBox::Send()
{
    if (!m_record)
        return;
    Refresh(*m_record);
    // Set before the port test, so that without a port the targets still turn at the same moment.
    m_duration = Tuning().m_GimmickChangeBlockTypeDuration;
    ZKIRenderKindPort* port = Kinds();
    if (!port)
        return;
    port->PlayGimmickEffect(Effect(ZKGimmickEffect::HeartRingBoxTargetChange, m_record->Position));
    for (const ZKBlockRecord* t : *m_targets)
        if (t)
            port->PlayGimmickEffect(
                Effect(ZKGimmickEffect::HeartRingBoxMoveTarget, m_record->Position, t->Position, m_duration));
}

void ZKRenderGimmickBoxChange::TurnTargets(bool withHit, ZKGimmickEffect hit)
{
    // The port is fetched for the hit effect alone; without one the targets are still refreshed.
    // With withHit false the hit argument is ignored. Null entries are pieces without a target
    // block and are skipped.
    ZKIRenderKindPort* port = withHit ? Kinds() : nullptr;
    for (const ZKBlockRecord* t : *m_targets)
    {
        if (!t)
            continue;
        if (port)
            port->PlayGimmickEffect(Effect(hit, t->Position));
        Refresh(*t);
    }
}

void ZKRenderProcessor_GimmickChangeHeartRingBox::Arrive()
{
    TurnTargets(true, ZKGimmickEffect::HeartRingBoxTargetChange);
}

float ZKRenderProcessor_GimmickChangeHeartRingBox::EndWait() const
{
    // A zero wait ends the run on the update after the targets turned.
    return m_waitAfterChange ? Tuning().m_GimmickChangeBlockTypeDurationDelay : 0.0f;
}

float ZKRenderProcessor_GimmickChangeIceBrickBox::GetDirectWaitTime() const
{
    return Tuning().m_GimmickChangeIceBrickStartDelay;
}

void ZKRenderProcessor_GimmickChangeIceBrickBox::Send()
{
    if (!m_record)
        return;
    Refresh(*m_record);
    Play(ZKIngameSoundKind::Gimmick_IceBrickBox2x2MoveStart);
    m_duration = Tuning().m_GimmickChangeIceBrickDuration;
    if (m_block)
        m_block->ResetToIdle();
    ZKIRenderKindPort* port = Kinds();
    // The box holds three bricks per HP it had; the last of them leaves
    // first.
    int32_t sprite = (m_iceBricks ? m_iceBricks->Value : 0) - 1;
    ZKFloatPoint start = CellOf(*m_record);
    for (const ZKBlockRecord* t : *m_targets)
    {
        ZKFloatPoint at;
        // When a sprite has no position the piece leaves from the previous brick's place, or from
        // the box's cell if none was found yet.
        if (m_block && m_block->GetBlockObjectSpritePosition(ZKUIBlockObjectType::IceBrickBox2x2, sprite, at))
            start = at;
        --sprite;
        // Tested ahead of the port, because mission pieces are queued records and must go out even
        // when no effect can be played.
        if (!t)
        {
            SendToMission(start, true, 0.0f);
            continue;
        }
        if (!port)
            continue;
        ZKGimmickEffectCall hit;
        hit.Effect = ZKGimmickEffect::IceBrickTargetChange;
        hit.From = hit.To = start;
        port->PlayGimmickEffect(hit);
        ZKGimmickEffectCall fly = hit;
        fly.Effect = ZKGimmickEffect::IceBrickMoveTarget;
        fly.To = CellOf(*t);
        fly.Duration = m_duration;
        port->PlayGimmickEffect(fly);
    }
}

void ZKRenderProcessor_GimmickChangeIceBrickBox::Arrive()
{
    TurnTargets(true, ZKGimmickEffect::IceBrickTargetChange);
}

float ZKRenderProcessor_GimmickChangeIceBrickBox::EndWait() const
{
    return m_waitAfterChange ? Tuning().m_GimmickChangeIceBrickEndDelay : 0.0f;
}

void ZKRenderProcessor_GimmickChangeIceBrickBox::Last()
{
    // The second record is present when the box itself goes away. It is removed here, after the
    // bricks have landed and the end wait has passed, so their start stays on screen meanwhile.
    const ZKBlockRecord* usedUp = m_iceBricks ? m_iceBricks->RecordB : nullptr;
    if (!usedUp)
        return;
    if (ZKIRenderKindPort* port = Kinds())
    {
        // At the middle of the 2 by 2 box, the size other 2 by 2 gimmicks
        // burst with.
        ZKGimmickEffectCall burst;
        burst.Effect = ZKGimmickEffect::BoxDestroyed;
        burst.From = burst.To = {static_cast<float>(usedUp->Position.x) + 0.5f,
                                 static_cast<float>(usedUp->Position.y) + 0.5f};
        burst.Color = usedUp->Color;
        burst.Duration = 0.22f;
        port->PlayGimmickEffect(burst);
    }
    if (Services().Blocks)
        Services().Blocks->ResetAndHide(usedUp->Uid);
}

float ZKRenderProcessor_GimmickChangeRabbitCandy::GetDirectWaitTime() const
{
    return Tuning().m_GimmickChangeRabbitCandyStartDelay;
}

void ZKRenderProcessor_GimmickChangeRabbitCandy::Send()
{
    if (!m_record)
        return;
    // This box disappears before its pieces fly, so they start from the record's cell and not from
    // the block.
    DestroyBlock(*m_record);
    Play(ZKIngameSoundKind::Gimmick_DonutBoxMoveStart);
    m_duration = Tuning().m_GimmickChangeRabbitCandyDuration;
    ZKIRenderKindPort* port = Kinds();
    const float interval = ZKRenderWait(Tuning().m_GimmickChangeRabbitCandyMissionInterval);
    int missions = 0;
    for (const ZKBlockRecord* t : *m_targets)
    {
        if (!t)
        {
            // Mission pieces alone advance the counter, so they leave one by one whatever stands
            // between them in the list: at an interval of 0.1 s the first three start after 0, 0.1
            // and 0.2 s. Pieces for board targets all fly at once.
            SendToMission(CellOf(*m_record), false, interval * static_cast<float>(missions++));
            continue;
        }
        if (port)
            port->PlayGimmickEffect(
                Effect(ZKGimmickEffect::RabbitCandyMoveTarget, m_record->Position, t->Position, m_duration));
    }
}

void ZKRenderProcessor_GimmickChangeRabbitCandy::Arrive()
{
    // No effect on arrival; the effect named here is unused because the first argument is false.
    TurnTargets(false, ZKGimmickEffect::RabbitCandyMoveTarget);
}

float ZKRenderProcessor_GimmickChangeRabbitCandy::EndWait() const
{
    return Tuning().m_GimmickChangeRabbitCandyEndDelay;
}

// Mirror and sweater

bool ZKRenderProcessor_GimmickMirror::Begin(ZKRenderData& data)
{
    const auto& mirror = static_cast<ZKRenderData_GimmickMirror&>(data);
    BeginGimmick(mirror.RecordA, mirror.Flag);
    // Called ahead of the early return, so a record without a shown block ends too. The rest of
    // the change belongs to the landing.
    Finish();
    const ZKBlockRecord* shown = mirror.RecordB;
    if (!shown)
        return true;
    const ZKRenderServices& s = Services();
    if (ZKIRenderBlock* block = FindBlock(shown->Uid))
    {
        // The block stays hidden and marked as in a direct until Changed undoes both, so its old
        // look does not show through the effect.
        block->SetVisible(false);
        block->SetInDirect(true);
    }
    if (s.Info)
        s.Info->BeginCellChangeDirect();
    // The record goes back to its pool before the effect ends: the call
    // keeps a copy of its own.
    ZKRenderLanding& changed = m_landings.Take(s, Kinds());
    changed.Record = ZKBlockRecord::Clone(shown);
    changed.Run = &Changed;
    if (ZKIRenderKindPort* port = changed.Port)
    {
        ZKGimmickEffectCall call = Effect(ZKGimmickEffect::MirrorChange, shown->Position);
        call.Color = shown->Color;
        port->PlayGimmickEffect(call, changed.AsCompletion());
    }
    else
        ZKRenderLanding::Land(&changed);
    return true;
}

void ZKRenderProcessor_GimmickMirror::Changed(ZKRenderLanding& l)
{
    // The counter is lowered before the block is looked up, so a block that is gone by now cannot
    // leave it raised. The lookup goes by id because no block pointer was kept across the effect.
    if (l.Services.Info)
        l.Services.Info->EndCellChangeDirect();
    ZKIRenderBlock* block = l.Services.Blocks && l.Record ? l.Services.Blocks->GetById(l.Record->Uid) : nullptr;
    if (!block)
        return;
    block->SetVisible(true);
    block->SetInDirect(false);
    block->ApplyBlockRecord(*l.Record);
}

bool ZKRenderProcessor_GimmickSweater::Begin(ZKRenderData& data)
{
    const auto& sweater = static_cast<ZKRenderData_GimmickSweater&>(data);
    // The first record plays the execute state, the second is the sweater the mouse leaves and the
    // third the one it enters; the last two may be the same or null.
    m_from = sweater.RecordB;
    m_to = sweater.RecordC;
    BeginGimmick(sweater.RecordA, sweater.Flag);
    return true;
}

void ZKRenderProcessor_GimmickSweater::UpdateDirect()
{
    Finish();
    const ZKRenderServices& s = Services();
    if (m_to && s.Routines)
    {
        // The mouse's move holds the turn while it plays.
        ZKIRenderBlock* taker = FindBlock(m_to->Uid);
        const float length =
            taker ? taker->GetBlockObjectAnimationLengthOf(ZKUIBlockObjectType::Sweater, ZKBlockObjectAnimKind::MoveShort)
                  : 0.0f;
        // The delayed action has no callbacks: its running time is all that matters. A missing
        // view gives a length of 0.
        s.Routines->DelayedAction(true, ZKRenderWait(length), nullptr, nullptr);
    }
    if (!m_from)
        return;
    // The mouse stays in its sweater, so the value and the mouse are updated once and in place.
    // Otherwise the sweater it leaves gets its new value and the entered one gets value and mouse.
    if (m_to && m_to->Uid == m_from->Uid)
    {
        MoveMouse(m_to->Position, m_to->Position, *m_to);
        return;
    }
    ApplyValue(*m_from);
    if (m_to)
        MoveMouse(m_from->Position, m_to->Position, *m_to);
}

void ZKRenderProcessor_GimmickSweater::End()
{
    ZKRenderGimmickExecute::End();
    m_from = nullptr;
    m_to = nullptr;
}

void ZKRenderProcessor_GimmickSweater::ApplyValue(const ZKBlockRecord& record)
{
    ZKIRenderBlock* block = FindBlock(record.Uid);
    // A sweater with no HP left, or a view that now shows another type, keeps its look.
    if (!block || block->GetBlockType() != ZKBlockType::G_Sweater || block->GetHp() <= 0)
        return;
    block->SetCurrentValue(record.Progress);
    block->PlayBlockObject(ZKBlockObjectCall::SweaterValue, record.Progress, 0);
}

void ZKRenderProcessor_GimmickSweater::MoveMouse(ZKGridPoint from, ZKGridPoint to, const ZKBlockRecord& record)
{
    ZKIRenderBlock* block = FindBlock(record.Uid);
    if (!block || block->GetBlockType() != ZKBlockType::G_Sweater)
        return;
    block->SetCurrentValue(record.Progress);
    block->PlayBlockObject(ZKBlockObjectCall::SweaterValue, record.Progress, 0);
    // The mouse starts one step from the sweater it enters, on the side it
    // comes from.
    const auto step = [](int d) { return d == 0 ? 0 : (d > 0 ? 1 : -1); };
    // The offset runs from the entered sweater towards the left one, cut to one step per axis:
    // from (5, 2) to (3, 2) gives (1, 0), and an unmoved mouse gives (0, 0).
    block->PlayBlockObject(ZKBlockObjectCall::SweaterMouse, step(from.x - to.x), step(from.y - to.y));
    block->StartMouseMove(from, to);
    Play(ZKIngameSoundKind::Gimmick_SweaterMove);
}

// Line decreasers

bool ZKRenderProcessor_GimmickAddLineDecreaser::Begin(ZKRenderData& data)
{
    const auto& lines = static_cast<ZKRenderData_GimmickAddLineDecreaser&>(data);
    const ZKGamePropertyData& p = Tuning();
    m_records = &lines.Records;
    // The number of steps comes from the two counts, not from the list: going from 3 to 5 makes
    // two steps, even with fewer records.
    m_total = lines.ToCount - lines.FromCount;
    m_counter = 0;
    m_phase = Phase::Wait;
    m_phaseStart = 0.0f;
    m_wait = ZKRenderWait(p.m_GimmickLineDecreaserDelayTimeStartTurn);
    ZKIRenderKindPort* port = Kinds();
    if (port && port->HasBoardView())
    {
        ZKBoardRefreshCall raise;
        raise.What = ZKBoardRefresh::RaiseBlockedArea;
        raise.Duration =
            ZKRenderWait(p.m_GimmickLineDecreaserAddDuration) * static_cast<float>(m_records->size());
        // The area starts to rise when the first line is due, since Update waits for the same
        // time.
        raise.Delay = m_wait;
        port->RefreshBoard(raise);
    }
    return true;
}

void ZKRenderProcessor_GimmickAddLineDecreaser::Update()
{
    const float phase = GetElapsedTime() - m_phaseStart;
    switch (m_phase)
    {
    case Phase::Wait:
        if (phase <= m_wait)
            return;
        // From here on the wait is the interval between lines. It must be set before ShowLine,
        // which reads it for the light's length.
        m_wait = ZKRenderWait(Tuning().m_GimmickLineDecreaserAddIntervalTime);
        m_phaseStart = GetElapsedTime();
        // The line comes before the count is compared, so the first one is shown whatever the
        // total.
        ShowLine(m_counter++);
        m_phase = Phase::Next;
        return;
    case Phase::Next:
        if (m_counter >= m_total)
            m_phase = Phase::Done;
        else if (m_wait <= 0.0f)
            m_phase = Phase::Wait;
        else
        {
            m_phaseStart = GetElapsedTime();
            m_phase = Phase::Interval;
        }
        return;
    case Phase::Interval:
        if (phase > m_wait)
            m_phase = Phase::Wait;
        return;
    case Phase::Done:
        Finish();
        return;
    }
}

void ZKRenderProcessor_GimmickAddLineDecreaser::ShowLine(int n)
{
    ZKIRenderKindPort* port = Kinds();
    if (!port || !port->HasBoardView())
        return;
    const ZKGamePropertyData& p = Tuning();
    const ZKFloatPoint bar = port->GetHudPosition(ZKHudPlace::AreaLineBar, 0);
    // One light covers the whole sequence: with an interval of 0.2 s and three lines it lasts 0.6
    // s.
    if (n == 0)
        port->PlayGimmickEffect(LineLight(bar, m_wait * static_cast<float>(m_total), true));
    // Steps beyond the end of the list have no block to fly from, but still sound.
    const ZKBlockRecord* r =
        n < static_cast<int>(m_records->size()) ? (*m_records)[static_cast<size_t>(n)] : nullptr;
    if (r)
        FlyToBar(*port, FindBlock(r->Uid), *r, bar,
                 ZKRenderWait(p.m_GimmickLineDecreaserAddEffectDuration) * static_cast<float>(m_records->size()),
                 true);
    Play(ZKIngameSoundKind::Gimmick_AddLineDecreaser);
}

bool ZKRenderProcessor_GimmickDelLineDecreaser::Begin(ZKRenderData& data)
{
    const auto& lines = static_cast<ZKRenderData_GimmickDelLineDecreaser&>(data);
    m_records = &lines.Records;
    m_includeHiddenLines = lines.Flag;
    m_flying = false;
    m_phaseStart = 0.0f;
    m_wait = ZKRenderWait(Tuning().m_GimmickLineDecreaserDelayTime);
    return true;
}

void ZKRenderProcessor_GimmickDelLineDecreaser::Update()
{
    // One timer serves two passes: the first starts the flights after the opening delay, the
    // second removes the blocks once the flights' duration is over.
    if (GetElapsedTime() - m_phaseStart <= m_wait)
        return;
    const ZKRenderServices& s = Services();
    if (m_flying)
    {
        for (const ZKBlockRecord* r : *m_records)
        {
            if (!r)
                continue;
            if (ZKIRenderBlock* block = FindBlock(r->Uid))
                block->SetLocalPosition(At(r->Position), true);
            PlainDestroy(*r);
        }
        Finish();
        return;
    }
    const ZKGamePropertyData& p = Tuning();
    m_wait = ZKRenderWait(p.m_GimmickLineDecreaserDelEffectDuration);
    m_phaseStart = GetElapsedTime();
    // Set before the port is tested, so the second pass still removes the blocks when there is no
    // board view to fly on.
    m_flying = true;
    Play(ZKIngameSoundKind::Gimmick_DelLineDecreaser);
    ZKIRenderKindPort* port = Kinds();
    if (!port || !port->HasBoardView())
        return;
    const ZKFloatPoint bar = port->GetHudPosition(ZKHudPlace::AreaLineBar, 0);
    for (const ZKBlockRecord* r : *m_records)
        if (r)
            FlyToBar(*port, FindBlock(r->Uid), *r, bar, m_wait, false);
    port->PlayGimmickEffect(LineLight(bar, m_wait, false));
    int32_t lines = static_cast<int32_t>(m_records->size());
    if (m_includeHiddenLines)
        lines += port->GetHiddenLineCount();
    // The time grows with the lines up to a cap, and the halving comes after the cap: 2 records
    // and 3 hidden lines at 0.2 s make 1.0 s, a cap of 0.6 s cuts that to 0.6 s, and the finish
    // time leaves 0.3 s. The run's end depends on the flights and does not wait for this lowering.
    float duration = std::min(ZKRenderWait(p.m_GimmickLineDecreaserDelDurationMax),
                              ZKRenderWait(p.m_GimmickLineDecreaserDelDuration) * static_cast<float>(lines));
    if (s.Info && s.Info->IsFinishTime)
        duration *= 0.5f;
    ZKBoardRefreshCall lower;
    lower.What = ZKBoardRefresh::LowerBlockedArea;
    lower.Duration = duration;
    lower.Flag = m_includeHiddenLines;
    port->RefreshBoard(lower);
}

// Ruler, bee and firecracker

bool ZKRenderProcessor_GimmickMovingRuler::Begin(ZKRenderData& data)
{
    // Comes first so that the early returns below also end the run.
    Finish();
    const ZKBlockRecord* r = RecordOf(data);
    if (!r)
        return true;
    ZKIRenderBlock* block = FindBlock(r->Uid);
    if (block)
        block->SetHp(r->Hp);
    Play(ZKIngameSoundKind::Gimmick_RulerMoving);
    if (!block)
        return true;
    const ZKRenderServices& s = Services();
    block->PlayBlockObject(ZKBlockObjectCall::RulerMoving, r->Hp, 0);
    if (s.Info && s.Routines)
        s.Info->BeginCellChangeDirect();
    ZKRenderLanding& moved = m_landings.Take(s, Kinds());
    moved.Uid = r->Uid;
    // Records whether the counter was raised, under the same condition as above, so that Moved
    // lowers it exactly when it was. The flag also guarantees Moved a non-null info.
    moved.Flag = s.Info && s.Routines; // holds the counter
    moved.Then(MoveSeconds, &Moved);
    return true;
}

void ZKRenderProcessor_GimmickMovingRuler::Moved(ZKRenderLanding& l)
{
    if (ZKIRenderBlock* block = l.Services.Blocks ? l.Services.Blocks->GetById(l.Uid) : nullptr)
        block->PlayBlockObject(ZKBlockObjectCall::RulerHideHitTween, 0, 0);
    if (l.Flag)
        l.Services.Info->EndCellChangeDirect();
}

template <ZKRenderKind K> bool ZKRenderGimmickFlight<K>::Begin(ZKRenderData& data)
{
    const auto& shot = static_cast<ZKRenderFields_Snapshot&>(data);
    const ZKBlockRecord* r = shot.Record;
    if (!r)
        return true;
    const ZKRenderServices& s = Services();
    ZKRenderLanding& flight = m_landings.Take(s, Kinds());
    // Everything the landing needs is copied into it, since it runs after the flight when the
    // record may be gone.
    flight.Cell = r->SourcePosition;
    flight.To = r->Position;
    flight.Color = r->Color;
    flight.Seconds = ZKRenderWait(shot.Time);
    // Landed lowers this counter under the same test. The effect and the landing share one
    // duration, so the hit shows as the flight ends.
    if (s.Info)
        s.Info->BeginTargetMoveDirect();
    if (flight.Port)
        flight.Port->PlayGimmickEffect(Effect(K == ZKRenderKind::GimmickBee ? ZKGimmickEffect::BeeMoveTarget
                                                                             : ZKGimmickEffect::FirecrackerMoveTarget,
                                              flight.Cell, flight.To, flight.Seconds));
    flight.Then(flight.Seconds, &Landed);
    return true;
}

template <ZKRenderKind K> void ZKRenderGimmickFlight<K>::Landed(ZKRenderLanding& l)
{
    if (ZKIRenderKindPort* port = l.Port)
    {
        if constexpr (K == ZKRenderKind::GimmickBee)
        {
            port->PlayBlockBoom(l.Color, l.To, false);
            port->PlayShockWave(l.To, ZKVirtualShockShape::Around, false);
            port->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
        }
        else
            port->PlayShockWave(l.To, ZKVirtualShockShape::Circle, false);
    }
    // Kept outside the port test, so the hit sounds even when nothing can be drawn.
    if (K == ZKRenderKind::GimmickFirecracker && l.Services.Sound)
        l.Services.Sound->PlaySound(ZKIngameSoundKind::Gimmick_FirecrackerHit);
    if (l.Services.Info)
        l.Services.Info->EndTargetMoveDirect();
}

template class ZKRenderGimmickFlight<ZKRenderKind::GimmickBee>;
template class ZKRenderGimmickFlight<ZKRenderKind::GimmickFirecracker>;
