// Special blocks going off: stripes, diamond bombs, wing bombs and their
// flights, candy rainbows and matched Black blocks.

#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBlockRecord.h"
#include "ZKBlockValueEvaluator.h"
#include "ZKBoardModel.h"
#include "ZKIEngineClock.h"
#include "ZKIRenderSink.h"
#include "ZKIngameInfoData.h"
#include "ZKRandom.h"
#include "ZKStableSort.h"

#include <algorithm>
#include <cmath>

namespace
{
using T = ZKBlockType;
}

// Sets off the collected records depth first: each activation gathers the specials it hits into
// its own list and comes back here, so a diamond's whole chain runs before the next record of this
// list. The order matters, because a block matched by an earlier activation is passed over by a
// later one.
void ZKBlockHitProcessor::ActivateSpecials(RecordList& records)
{
    if (records.empty())
        return;
    // Rainbow first, then diamond, stripe Y, stripe X and wing; equal types
    // keep their collection order on every device.
    ZKStableSort(records, [](const ZKBlockRecord* a, const ZKBlockRecord* b)
                 { return ZKToInt(a->Type) > ZKToInt(b->Type); });
    for (size_t i = 0; i < records.size(); ++i)
        ActivateSpecial(records[i]);
    // The records end here, so whatever outlives the call has to work from a clone, as QueueFlight
    // and the wing and rainbow render entries do.
    ReleaseAll(records);
}

// Chooses the effect by the record's type; the record's Delay is the moment it goes off. Types
// without a case are ignored, as is a null record.
void ZKBlockHitProcessor::ActivateSpecial(const ZKBlockRecord* record)
{
    if (!record)
        return;
    switch (record->Type)
    {
    case T::G_WingBomb:
        // A wing pays when its shot launches.
        ActivateWingBomb(record);
        // Queued after the wing's own blast, so the flights of wings caught in that blast stand
        // ahead of this one and pick their targets first. With the boost a second flight follows,
        // and LaunchFlights calls RewardGoldForKind for both.
        QueueFlight(record, false);
        if (m_refs.Info->HasWingBoost)
            QueueFlight(record, true);
        break;
    case T::G_StripeBomb_X:
    case T::G_StripeBomb_Y:
        RewardGoldForKind(record);
        ActivateStripe(record);
        break;
    case T::G_DiamondBomb:
        RewardGoldForKind(record);
        ActivateDiamondBomb(record);
        break;
    case T::G_CandyRainbow:
        RewardGoldForKind(record);
        // The colour is read from the board at this moment, so it reflects what earlier
        // activations of the same chain have already removed.
        ActivateRainbow(record, m_refs.Board->GetMostCommonColor(m_refs.Info, false));
        break;
    default:
        break;
    }
}

// Hits the full row or column through the record's cell. The render entry is optional: Queue may
// return null, and the hits run either way.
void ZKBlockHitProcessor::ActivateStripe(const ZKBlockRecord* record)
{
    if (auto* r = m_refs.Render->Queue<ZKRenderData_ProcessStripe>(record->Delay))
    {
        r->Uid = record->Uid;
        r->Cell = record->Position;
        r->Color = record->Color;
        r->Type = record->Type;
    }
    const ZKBoardModel& board = *m_refs.Board;
    const bool jam = IsOnJam(record->Position) || record->CarriesJam;
    const ZKGridPoint c = record->Position;
    // Ranges are half open: with c.y = 4 the X stripe covers rows 4 up to but not including 5,
    // that is row 4 alone, across the whole board width.
    if (record->Type == T::G_StripeBomb_X)
        HitStripeLines(record->Uid, c, board.GetLeft(), board.GetRight(), c.y, c.y + 1, T::G_StripeBomb_X,
                       record->Delay, m_refs.Settings.StripeDestroyIntervalPerBlock, jam);
    else
        HitStripeLines(record->Uid, c, c.x, c.x + 1, board.GetTop(), board.GetBottom(), T::G_StripeBomb_Y,
                       record->Delay, m_refs.Settings.StripeDestroyIntervalPerBlock, jam);
}

// Hits the complete line first and fires the specials found on it afterwards, so a chained blast
// cannot take blocks out of the line while it is still being worked through.
void ZKBlockHitProcessor::HitStripeLines(uint32_t sourceUid, ZKGridPoint origin, int x0, int x1, int y0,
                                         int y1, ZKBlockType kind, float startDelay, float perCell, bool jam)
{
    RecordList& specials = TakeRecordList();
    FireStripeLine(sourceUid, origin, x0, x1, y0, y1, kind, startDelay, perCell, jam, specials);
    ActivateSpecials(specials);
}

// Blasts the 5x5 square around the bomb without its corners. The hits come later than the record's
// Delay by the configured bomb delay, while the render entry starts at the Delay itself.
void ZKBlockHitProcessor::ActivateDiamondBomb(const ZKBlockRecord* record)
{
    auto* r = m_refs.Render->Queue<ZKRenderData_ProcessGimmickDiamondBomb>(record->Delay);
    const bool jam = record->CarriesJam || IsOnJam(record->Position);
    const ZKGridPoint c = record->Position;
    HitDiamondArea(record->Uid, c.x - 2, c.x + 2, c.y - 2, c.y + 2, jam,
                   record->Delay + m_refs.Settings.BombEffectAroundDirectDelayTime);
    // Filled in after the blast, which may have queued further entries through chained specials,
    // so the render sink must keep an earlier entry's address valid while new ones are added.
    if (r)
    {
        r->Color = record->Color;
        r->Cell = c;
        r->Flag = true;
    }
}

// The bounds are inclusive here, unlike those of HitArea, hence the x + 1 and y + 1 in the calls.
// Around (4, 4) they are 2 to 6 on both axes: 25 cells less 4 corners leaves 21 hit.
void ZKBlockHitProcessor::HitDiamondArea(uint32_t sourceUid, int x0, int x1, int y0, int y1, bool jam,
                                         float delay)
{
    RecordList& specials = TakeRecordList();
    BlockList& destroy = TakeBlockList();
    auto corner = [&](int x, int y) { return (x == x0 || x == x1) && (y == y0 || y == y1); };
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (!corner(x, y))
                HitArea(sourceUid, x, x + 1, y, y + 1, specials, destroy, delay, ZKBlockColor::None, false,
                        jam, T::None);
    // Walls are hit just between two cells that both belong to the blast. For x = 2 and y from 2
    // to 6 that leaves the pairs 3-4 and 4-5, as 2 and 6 are corners. Walls on the outer rim stay
    // untouched. The next loop does the same for horizontal neighbours.
    for (int x = x0; x <= x1; ++x)
        for (int y = y0 + 1; y <= y1; ++y)
            if (!corner(x, y) && !corner(x, y - 1))
                HitWallBetween({x, y - 1}, {x, y}, delay);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0 + 1; x <= x1; ++x)
            if (!corner(x, y) && !corner(x - 1, y))
                HitWallBetween({x - 1, y}, {x, y}, delay);
    // Blocks are destroyed once the whole area and its walls have been hit, and the specials fire
    // last, when their neighbours have already been dealt with.
    DestroyBlockList(destroy, delay, true, false);
    ActivateSpecials(specials);
}

// Hits the cells of a half-open rectangle and appends to the caller's two lists. It neither
// destroys nor fires anything: the caller must pass destroy to DestroyBlockList and then specials
// to ActivateSpecials, which lets several calls share one pair of lists. A filter of None accepts
// any colour.
void ZKBlockHitProcessor::HitArea(uint32_t sourceUid, int x0, int x1, int y0, int y1, RecordList& specials,
                                  BlockList& destroy, float delay, ZKBlockColor filter, bool matchableOnly,
                                  bool jam, ZKBlockType excluded)
{
    ZKBoardModel& board = *m_refs.Board;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
        {
            ZKBlock* block = board.IsPlayable(x, y) ? board.GetBlock(x, y) : nullptr;
            if (!block || (filter != ZKBlockColor::None && block->Color != filter) ||
                (matchableOnly && !block->IsMatchable()))
                continue;
            if (jam)
                MakeJam({x, y}, delay);
            // This call comes before the check for matched blocks, so the layers of a cell are hit
            // even where the block itself has already been dealt with.
            HitCellLayers(block, delay, true);
            // Overlapping blasts meet the same block again. The IsMatched mark, set below when
            // HitBlock returns false, keeps it from being collected and hit a second time.
            if (block->IsMatched || block->IsRemoving || block->Type == T::CandyBombExt)
                continue;
            if (!block->IsDamageable())
                HitCellLayers(block, delay, false);
            else
            {
                // The record must be taken now, while the block still has its type and colour;
                // destruction may empty them. A block of the excluded type is still destroyed but
                // does not go off.
                if (block->IsFreeBomb() && block->Type != excluded)
                    specials.push_back(ZKBlockRecord::Create(*block, delay));
                destroy.push_back(block);
            }
            if (!HitBlock(sourceUid, block, delay, false))
                block->IsMatched = true;
        }
}

// Hits the four walls around the wing, then a plus of five cells: the row of three including the
// wing's own cell, the cell above and the cell below. The flight itself is queued by
// ActivateSpecial afterwards.
void ZKBlockHitProcessor::ActivateWingBomb(const ZKBlockRecord* record)
{
    auto* r = m_refs.Render->Queue<ZKRenderData_ProcessGimmickWingBomb>(record->Delay);
    const float t = record->Delay + m_refs.Settings.WingEffectAroundDirectDelayTime;
    const ZKGridPoint c = record->Position;
    HitWallBetween(c, {c.x + 1, c.y}, t);
    HitWallBetween(c, {c.x - 1, c.y}, t);
    HitWallBetween(c, {c.x, c.y - 1}, t);
    HitWallBetween(c, {c.x, c.y + 1}, t);
    const bool jam = record->CarriesJam || IsOnJam(c);
    RecordList& specials = TakeRecordList();
    BlockList& destroy = TakeBlockList();
    HitArea(record->Uid, c.x - 1, c.x + 2, c.y, c.y + 1, specials, destroy, t, ZKBlockColor::None, false, jam,
            T::None);
    HitArea(record->Uid, c.x, c.x + 1, c.y - 1, c.y, specials, destroy, t, ZKBlockColor::None, false, jam,
            T::None);
    HitArea(record->Uid, c.x, c.x + 1, c.y + 1, c.y + 2, specials, destroy, t, ZKBlockColor::None, false, jam,
            T::None);
    // The three areas share their lists, so the plus is destroyed in one go and its specials are
    // fired together in type order.
    DestroyBlockList(destroy, t, true, false);
    ActivateSpecials(specials);
    if (r)
        r->Record = ZKBlockRecord::Clone(record);
}

// Flights

void ZKBlockHitProcessor::QueueFlight(const ZKBlockRecord* record, bool extraShot)
{
    // A clone is queued because the caller's record is released or handed on before the flight
    // launches.
    ZKBlockRecord* clone = ZKBlockRecord::Clone(record);
    if (record->Type == T::G_WingBomb)
    {
        // A SourceType of wing marks a plain shot: LandWingShot and LandFlight read this field as
        // the carried special, and a wing matches neither stripe nor diamond.
        clone->SourceType = T::G_WingBomb;
        clone->IsWingShot = extraShot;
    }
    // Jam is noted at queueing time, since the wing's cell may have changed by the time the flight
    // picks its target.
    if (IsOnJam(clone->Position))
        clone->CarriesJam = true;
    m_queuedFlights.push_back(clone);
}

// Queues a wing shot that carries another special. Type decides how the clone flies and SourceType
// what it does on landing: with carried = G_StripeBomb_X it clears the target's row.
void ZKBlockHitProcessor::QueueWingFlight(bool extraShot, const ZKBlockRecord* record, ZKBlockColor color,
                                          ZKBlockType carried, float delay)
{
    ZKBlockRecord* clone = ZKBlockRecord::Clone(record);
    clone->Type = T::G_WingBomb;
    clone->Color = color;
    clone->SourceType = carried;
    clone->IsWingShot = extraShot;
    clone->Delay = delay;
    m_queuedFlights.push_back(clone);
}

float ZKBlockHitProcessor::ClockTime() const
{
    // Without a clock the launch and landing times are both 0, so no elapsed time is subtracted
    // and arrival times stay as Launch set them.
    return m_refs.Clock ? static_cast<float>(m_refs.Clock->GetTime()) : 0.0f;
}

// Gives each queued flight a target and moves it on to the landing list. Flights are handled in
// queue order, which decides who picks first and in which order random numbers are drawn. Returns
// false when nothing was queued.
bool ZKBlockHitProcessor::LaunchFlights()
{
    if (m_queuedFlights.empty())
        return false;
    // Headless the presentation ends at once and the fall preview belongs to
    // the generator; both only move arrival times, never targets.
    const float queued = m_refs.Render->GetQueuedEndTime();
    const float fallEnd = 0.0f;
    m_launchTime = ClockTime();
    RecordList& launching = TakeRecordList();
    // Emptying the queue up front keeps this batch apart: a flight queued by a later landing waits
    // for the next launch.
    launching.swap(m_queuedFlights);
    for (ZKBlockRecord* record : launching)
    {
        // Delay is taken off because Launch adds it back. With queued 1.2, train 0.3, car 0 and
        // Delay 0.5 the minimum is 1.0; a flight of 0.4 is stretched to 1.0 and arrives at 1.5,
        // while one of 1.4 arrives at 1.9.
        const float earliest = queued + m_trainMoveTime + m_carMoveTime - record->Delay;
        if (record->Type == T::G_WingBomb)
        {
            RewardGoldForKind(record);
            FlyWingShot(record, earliest, fallEnd);
        }
        else if (record->Type == T::G_Bee)
            FlyBee(record, earliest, fallEnd);
        else if (record->Type == T::G_Firecracker)
            LaunchFirecracker(record, earliest, fallEnd);
        // Flights that found no target are passed on too; LandFlight drops a record whose
        // TargetPosition is none, and LandFlights releases it with the rest.
        m_landingFlights.push_back(record);
    }
    // The records now belong to the landing list, so this list is cleared without releasing them.
    launching.clear();
    m_trainMoveTime = m_carMoveTime = 0.0f;
    return true;
}

// Lets the evaluator choose the target, taking into account whether the shot carries jam. Without
// an evaluator or a target the shot has no effect, though RewardGoldForKind has already run for
// it.
void ZKBlockHitProcessor::FlyWingShot(ZKBlockRecord* record, float minA, float minB)
{
    ZKBlock* target = m_refs.ValueEvaluator
                          ? m_refs.ValueEvaluator->PickTarget(IsFinishPhase(), record->CarriesJam)
                          : nullptr;
    if (!target)
        return;
    auto* r = m_refs.Render->Queue<ZKRenderData_ProcessFish>(record->Delay);
    const float flight = m_refs.Render->GetWingShotFlightTime(record->Position, target->Position);
    ZKBlockRecord* snap = Launch(record, target, r, flight, minA + minB);
    if (snap)
    {
        snap->IsWingShot = record->IsWingShot;
        snap->SourceType = record->SourceType;
        snap->SetSource(record->Color, record->Position);
        snap->CarriesJam = record->CarriesJam;
    }
}

// Reserves the target and fixes the arrival time; flights differ in how they pick and what they
// show, not in this part. Returns the target's snapshot inside the render entry for the caller to
// complete, or null when nothing is shown.
ZKBlockRecord* ZKBlockHitProcessor::Launch(ZKBlockRecord* record, ZKBlock* target,
                                           ZKRenderFields_Snapshot* shown, float flightTime, float minimum)
{
    // No other flight of the step may pick the same block.
    target->IsTargeted = true;
    target->NoteTurnMark();
    record->SetTarget(target->Uid, target->Position, target->Color, target->Type);
    const float h = std::max(flightTime, minimum);
    record->SetArrivalTime(record->Delay + h);
    if (!shown)
        return nullptr;
    shown->Time = h;
    shown->Record = ZKBlockRecord::Create(*target, 0.0f);
    return shown->Record;
}

ZKBlock* ZKBlockHitProcessor::PickBeeTarget()
{
    // A bee takes any worthwhile plain block of the whole play window: the
    // candidates in grid order, one number of the play's generator per bee
    // that has any, drawn when the flights launch.
    CollectValueTargets(m_beeTargets, false);
    if (m_beeTargets.empty())
        return nullptr;
    // The result is used directly as an index, so Range must leave out its upper bound: three
    // candidates give 0, 1 or 2.
    const int32_t i = m_refs.Random->Range(0, static_cast<int32_t>(m_beeTargets.size()));
    return m_beeTargets[static_cast<size_t>(i)];
}

// The bee's effect on its target is what Launch does to it, namely the targeted flag and the turn
// mark. Its record then passes through the landing list just to be released.
void ZKBlockHitProcessor::FlyBee(ZKBlockRecord* record, float minA, float minB)
{
    ZKBlock* target = PickBeeTarget();
    if (!target)
        return;
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickBee>(record->Delay);
    const float flight = m_refs.Render->GetBeeFlightTime(record->Position, target->Position);
    if (ZKBlockRecord* snap = Launch(record, target, r, flight, minA + minB))
        snap->SetSource(ZKBlockColor::None, record->Position);
}

// Resolves the launched flights in launch order, then runs the step updates once for all of them
// together. Returns false without running a match step when no flight is under way.
bool ZKBlockHitProcessor::LandFlights()
{
    if (m_landingFlights.empty())
        return false;
    RunMatchStep(); // matches the fall made come before the landings
    RecordList& landing = TakeRecordList();
    landing.swap(m_landingFlights);
    // The arrival times count from the launching step, which has been shown
    // meanwhile: what passed since is not waited for again.
    const float elapsed = ClockTime() - m_launchTime;
    // With a launch at 10.0 and the clock now at 11.2, an arrival time of 1.5 becomes 0.3, and one
    // of 1.0 has already passed.
    for (ZKBlockRecord* record : landing)
    {
        record->SetArrivalTime(record->ArrivalTime - elapsed); // 0 at least
        LandFlight(record);
    }
    ReleaseAll(landing);
    RunStepUpdates();
    ResetStepMarks();
    return true;
}

void ZKBlockHitProcessor::LandFlight(ZKBlockRecord* record)
{
    const bool firecracker = record->Type == T::G_Firecracker;
    if ((record->Type != T::G_WingBomb && !firecracker) || record->TargetPosition.IsNone())
        return; // a bee has no landing
    // The target is looked up by cell, not by Uid. Falls and matches since the launch may have put
    // another block there, which is why its worth is judged again below.
    ZKBlock* target = m_refs.Board->GetBlock(record->TargetPosition);
    if (!target)
        return;
    const bool worth = m_refs.ValueEvaluator
                           ? m_refs.ValueEvaluator->IsTargetCandidate(IsFinishPhase(), target)
                           : target->IsValueTarget();
    const ZKBlockType carried = record->SourceType;
    if (worth)
    {
        target->IsTargeted = true;
        target->NoteTurnMark();
        if (firecracker)
            LandFirecracker(record, target);
        else
            LandWingShot(record, target, carried);
        return;
    }
    if (firecracker)
        return;
    // The carried special still goes off where the shot comes down.
    if (carried == T::G_StripeBomb_X || carried == T::G_StripeBomb_Y || carried == T::G_DiamondBomb)
    {
        // The blast is built on the target's cell with the shot's colour and the carried type. It
        // calls the activation directly instead of ActivateSpecial, so RewardGoldForKind does not
        // run here. A plain shot matches none of these types and does nothing.
        ZKBlockRecord* snap = ZKBlockRecord::Create(*target, record->ArrivalTime);
        snap->CarriesJam = record->CarriesJam;
        snap->Color = record->Color;
        snap->Type = carried;
        if (carried == T::G_DiamondBomb)
            ActivateDiamondBomb(snap);
        else
            ActivateStripe(snap);
        ZKBlockRecord::Release(snap);
    }
}

// Resolves the single target first and then lets the carried special go off from its cell. The
// steps depend on each other: hit, snapshot, destroy, fire the target's own special, and last the
// carried line or area.
void ZKBlockHitProcessor::LandWingShot(ZKBlockRecord* record, ZKBlock* target, ZKBlockType carried)
{
    const float t = record->ArrivalTime;
    const ZKGridPoint cell = target->Position;
    const bool stripe = carried == T::G_StripeBomb_X || carried == T::G_StripeBomb_Y;
    const bool diamond = carried == T::G_DiamondBomb;
    ZKRenderFields_Pair* shown = nullptr;
    if (stripe)
        shown = m_refs.Render->Queue<ZKRenderData_ProcessFishStripe>(t);
    else if (diamond)
        shown = m_refs.Render->Queue<ZKRenderData_ProcessFishCandyBomb>(t);
    // A shot with a carried special relies on its own jam flag, while a plain shot asks whether
    // the cell it started from is on jam.
    if (stripe || diamond ? record->CarriesJam : IsOnJam(record->Position))
        MakeJam(cell, t);
    if (!HitBlock(record->Uid, target, t, false))
        target->IsMatched = true;
    HitAround(target, t, !(stripe || diamond), false);
    // The snapshot and the special flag are taken before DestroyBlock, which can clear the
    // target's colour; both are needed afterwards.
    ZKBlockRecord* snap = ZKBlockRecord::Create(*target, t);
    snap->SetSource(record->Color, record->Position);
    const bool special = target->IsFreeBomb();
    DestroyBlock(target, t);
    if (shown)
    {
        shown->Cell = record->Position;
        shown->Color = record->Color;
        shown->Type = carried;
    }
    // A plain shot shows no combo: the target it took leaves the screen as
    // any destroyed block does (no fall may come to hide it, as under walls).
    ZKRenderData_BlockDestroyList* gone = nullptr;
    // The colour turning Empty shows that the block is really gone. One that survives the hit
    // keeps its colour and is not listed as destroyed.
    if (!shown && target->Color == ZKBlockColor::Empty && snap->Color != ZKBlockColor::Empty)
        gone = m_refs.Render->Queue<ZKRenderData_BlockDestroyList>(t);
    // Must run before the snapshot is handed over below, because from then on it belongs to the
    // render entry or to Give.
    FireFromLanding(snap, special);
    if (gone)
        gone->Records.push_back(snap);
    else
        Give(shown ? &shown->RecordB : nullptr, snap);
    const ZKBoardModel& board = *m_refs.Board;
    if (carried == T::G_StripeBomb_X)
        HitStripeLines(record->Uid, cell, board.GetLeft(), board.GetRight(), cell.y, cell.y + 1, carried, t,
                       m_refs.Settings.StripeDestroyIntervalPerBlock, record->CarriesJam);
    else if (carried == T::G_StripeBomb_Y)
        HitStripeLines(record->Uid, cell, cell.x, cell.x + 1, board.GetTop(), board.GetBottom(), carried, t,
                       m_refs.Settings.StripeDestroyIntervalPerBlock, record->CarriesJam);
    else if (diamond)
        HitDiamondArea(record->Uid, cell.x - 2, cell.x + 2, cell.y - 2, cell.y + 2, record->CarriesJam,
                       t + m_refs.Settings.BombEffectAroundDirectDelayTime);
}

// A wing taken by a landing shot does not blast its surroundings: it queues one flight, without
// the boost's second one. Other specials go off in full through ActivateSpecial.
void ZKBlockHitProcessor::FireFromLanding(ZKBlockRecord* snapshot, bool wasSpecial)
{
    if (!wasSpecial)
        return;
    if (snapshot->Type == T::G_WingBomb)
        QueueFlight(snapshot, false);
    else
        ActivateSpecial(snapshot);
}

// Candy rainbow

float ZKBlockHitProcessor::CandyDirectionTime(int count, float step, float decrease)
{
    // Adds up count steps that shrink as they go and never drop below 0. With step 0.2 and
    // decrease 0.05, three steps take 0.2 + 0.15 + 0.1 = 0.45, and from the fifth step on nothing
    // is added.
    float total = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        total += step;
        step = std::max(0.0f, step - decrease);
    }
    return total;
}

void ZKBlockHitProcessor::ActivateRainbow(const ZKBlockRecord* record, ZKBlockColor color)
{
    auto* r = m_refs.Render->Queue<ZKRenderData_ProcessCandyRainbow>(record->Delay);
    RecordList& targets = TakeRecordList();
    RecordList& specials = TakeRecordList();
    SpreadRainbowOverColor(record, targets, color, record->Delay, m_refs.Settings.CandyBlockDirectionPerTime,
                           m_refs.Settings.CandyBlockDirectionPerTimeAcceleration, specials);
    if (r)
        r->RecordA = ZKBlockRecord::Clone(record);
    Give(r ? &r->Records : nullptr, targets);
    // The specials caught by the rainbow wait until the whole colour has been hit, so their blasts
    // cannot disturb the spread.
    ActivateSpecials(specials);
}

// Works in two passes: collect the blocks of the colour, then hit them from the nearest outwards
// with a shrinking gap. With startDelay 1.0, step 0.2 and stepDecrease 0.05 the hits fall at 1.2,
// 1.35 and 1.45.
void ZKBlockHitProcessor::SpreadRainbowOverColor(const ZKBlockRecord* record, RecordList& targets,
                                                 ZKBlockColor color, float startDelay, float step,
                                                 float stepDecrease, RecordList& specials)
{
    ZKBoardModel& board = *m_refs.Board;
    const bool jam = IsOnJam(record->Position);
    RecordList& found = TakeRecordList();
    for (int y = board.GetTop(); y < board.GetBottom(); ++y)
        for (int x = board.GetLeft(); x < board.GetRight(); ++x)
        {
            ZKBlock* b = board.IsPlayable(x, y) ? board.GetBlock(x, y) : nullptr;
            if (!b || !b->IsSkillTarget(color, true, true))
                continue;
            ZKBlockRecord* snap = ZKBlockRecord::Create(*b, 0.0f);
            const float dx = static_cast<float>(x - record->Position.x);
            const float dy = static_cast<float>(y - record->Position.y);
            snap->SortTime = std::sqrt(dx * dx + dy * dy);
            found.push_back(snap);
        }
    // Blocks at equal distance keep the row-by-row order of the scan, so the timing is the same on
    // each run.
    ZKStableSort(found,
                 [](const ZKBlockRecord* a, const ZKBlockRecord* b) { return a->SortTime < b->SortTime; });
    const float destroyDelay = m_refs.Settings.CandyBlockDestroyDelayTime;
    float total = 0.0f;
    for (ZKBlockRecord* snap : found)
    {
        // Looked up again because HitAround for an earlier block may have matched or replaced this
        // one. A skipped block uses up no step, so the rhythm has no gap.
        ZKBlock* b = board.GetBlock(snap->Position);
        if (!b || b->IsMatched || b->Type == T::CandyBombExt)
        {
            ZKBlockRecord::Release(snap);
            continue;
        }
        const bool damageable = b->IsDamageable();
        total += step;
        const float h = startDelay + total;
        if (jam && MakeJam(snap->Position, h + destroyDelay))
            snap->CarriesJam = true;
        HitAround(b, h, false, false);
        if (!HitBlock(record->Uid, b, h, false))
            b->IsMatched = true;
        step = std::max(0.0f, step - stepDecrease);
        // A block that cannot be damaged has been hit and has used its step, but it is neither
        // destroyed nor reported in targets.
        if (!damageable)
        {
            ZKBlockRecord::Release(snap);
            continue;
        }
        if (b->IsFreeBomb())
            specials.push_back(ZKBlockRecord::Create(*b, h + destroyDelay));
        ZKBlock* one[] = {b};
        DestroyBlockList(one, h + destroyDelay, true, false);
        snap->MoveTime = total;
        targets.push_back(snap);
    }
    // Each record has by now been released or moved to targets, so releasing the list here would
    // free records still in use.
    found.clear();
}

// The rainbow spread for a merge: the caller sets the start time and gets back how long the spread
// over the destroyed blocks takes. bombMatch affects just the render entry.
float ZKBlockHitProcessor::RainbowOverColorForMerge(ZKBlockColor color, const ZKBlockRecord* record,
                                                    float startDelay, bool bombMatch)
{
    auto* r = m_refs.Render->Queue<ZKRenderData_ProcessCandyRainbowNormal>(startDelay);
    RecordList& targets = TakeRecordList();
    RecordList& specials = TakeRecordList();
    const float step = m_refs.Settings.CandyBlockDirectionPerTime;
    const float dec = m_refs.Settings.CandyBlockDirectionPerTimeAcceleration;
    SpreadRainbowOverColor(record, targets, color, startDelay, step, dec, specials);
    ActivateSpecials(specials);
    // Counted before Give, which hands the list's contents over.
    const int n = static_cast<int>(targets.size());
    if (r)
    {
        r->Cell = record->Position;
        r->Flag = bombMatch;
    }
    Give(r ? &r->Records : nullptr, targets);
    return CandyDirectionTime(n, step, dec);
}

// Black blocks

void ZKBlockHitProcessor::ActivateBlackBlocks()
{
    // Each matched Black block hits its neighbours and the walls towards them at its own time. The
    // touched cells are then shown as one joined shape, which is why the drawing waits for the
    // second loop.
    if (m_matchedBlackBlocks.empty())
        return;
    ZKBoardModel& board = *m_refs.Board;
    BlockList& shownCells = TakeBlockList();
    // Neighbouring Black blocks share cells, so duplicates are refused; otherwise a shared cell
    // would be drawn twice.
    auto addShown = [&shownCells](ZKBlock* b)
    {
        if (b && std::find(shownCells.begin(), shownCells.end(), b) == shownCells.end())
            shownCells.push_back(b);
    };
    float latest = 0.0f;
    for (ZKBlockRecord* record : m_matchedBlackBlocks)
    {
        const float t = record->Delay + m_refs.Settings.BlackBlockEffectAroundDirectDelayTime;
        const bool jam = IsOnJam(record->Position) || record->CarriesJam;
        addShown(board.GetBlock(record->Position));
        RecordList& specials = TakeRecordList();
        BlockList& destroy = TakeBlockList();
        for (ZKGridPoint o : m_neighbourOffsets)
        {
            const ZKGridPoint n{record->Position.x + o.x, record->Position.y + o.y};
            HitWallBetween(record->Position, n, t);
            HitArea(record->Uid, n.x, n.x + 1, n.y, n.y + 1, specials, destroy, t, ZKBlockColor::None, false,
                    jam, T::None);
            ZKBlock* nb = board.GetBlock(n);
            if (nb && ZKToInt(nb->Color) > ZKToInt(ZKBlockColor::Unusable))
                addShown(nb);
        }
        DestroyBlockList(destroy, t, true, false);
        ActivateSpecials(specials);
        // The whole shape appears at the latest Delay: with 0.1 and 0.3 every cell is shown at
        // 0.3, although the hits keep their separate times.
        latest = std::max(latest, record->Delay);
    }
    auto isShownAt = [&](int x, int y)
    {
        const ZKBlock* b = board.GetBlock(x, y);
        return b && std::find(shownCells.begin(), shownCells.end(), b) != shownCells.end();
    };
    for (const ZKBlock* b : shownCells)
    {
        const ZKGridPoint p = b->Position;
        // The mask tells which neighbours belong to the shape: left 1, right 2, above 4, below 8.
        // A cell joined above and to the right gets 6, one enclosed on four sides 15.
        const int mask = (isShownAt(p.x, p.y - 1) ? 4 : 0) + (isShownAt(p.x, p.y + 1) ? 8 : 0) +
                         (isShownAt(p.x + 1, p.y) ? 2 : 0) + (isShownAt(p.x - 1, p.y) ? 1 : 0);
        if (auto* r = m_refs.Render->Queue<ZKRenderData_ProcessSpecialBlackBlock>(latest))
        {
            r->Cell = p;
            r->Value = mask;
            // True for the cells of the Black blocks themselves, false for neighbours they merely
            // touched.
            r->Flag = std::any_of(m_matchedBlackBlocks.begin(), m_matchedBlackBlocks.end(),
                                  [p](const ZKBlockRecord* rec) { return rec->Position == p; });
        }
    }
    ReleaseAll(m_matchedBlackBlocks);
}

// Fires three rows and three columns centred on the cell: at (4, 4) rows 3 to 5 and columns 3 to
// 5. Each direction has its own configured start time.
bool ZKBlockHitProcessor::FireStripeDiamondLines(const ZKBlockRecord* a, const ZKBlockRecord* b,
                                                 ZKBlockColor stripeColor, ZKBlockColor diamondColor,
                                                 ZKGridPoint cell, float delay)
{
    if (auto* r = m_refs.Render->Queue<ZKRenderData_ProcessStripeCandyBomb>(delay))
    {
        r->RecordA = ZKBlockRecord::Clone(a);
        r->RecordB = ZKBlockRecord::Clone(b);
        r->Color = stripeColor;
        r->SecondColor = diamondColor;
        // Picks the type of whichever record is not the diamond, so the entry learns the stripe's
        // direction in either order of the pair.
        r->Type = b->Type == T::G_DiamondBomb ? a->Type : b->Type;
        r->Cell = cell;
    }
    const ZKBoardModel& board = *m_refs.Board;
    const bool jam = IsOnJam(cell) || a->CarriesJam;
    const float per = m_refs.Settings.StripeDestroyIntervalPerBlock;
    HitStripeLines(b->Uid, cell, board.GetLeft(), board.GetRight(), cell.y - 1, cell.y + 2, T::G_StripeBomb_X,
                   m_refs.Settings.StripeBombHStartTime + delay, per, jam);
    // Specials hit by the rows have already gone off by now, so the columns meet the board as
    // those chains left it.
    HitStripeLines(b->Uid, cell, cell.x - 1, cell.x + 2, board.GetTop(), board.GetBottom(), T::G_StripeBomb_Y,
                   m_refs.Settings.StripeBombVStartTime + delay, per, jam);
    return true;
}

// Firecrackers

ZKBlock* ZKBlockHitProcessor::PickFlightTarget()
{
    // Works like the bee's choice, but collects with the other flag value and into its own list.
    // One random number is drawn if there is a candidate, none otherwise.
    CollectValueTargets(m_flightTargets, true);
    if (m_flightTargets.empty())
        return nullptr;
    return m_flightTargets[static_cast<size_t>(
        m_refs.Random->Range(0, static_cast<int32_t>(m_flightTargets.size())))];
}

void ZKBlockHitProcessor::LaunchFirecracker(ZKBlockRecord* record, float earliest, float fallEnd)
{
    ZKBlock* target = PickFlightTarget();
    if (!target)
        return;
    auto* r = m_refs.Render->Queue<ZKRenderData_GimmickFirecracker>(record->Delay);
    const float flight = m_refs.Render->GetFirecrackerFlightTime(record->Position, target->Position);
    if (ZKBlockRecord* snap = Launch(record, target, r, flight, earliest + fallEnd))
        snap->SetSource(ZKBlockColor::None, record->Position);
}

// Follows the order of LandWingShot without a carried special: hit the target and its
// surroundings, snapshot, destroy, then fire what the target was.
void ZKBlockHitProcessor::LandFirecracker(ZKBlockRecord* record, ZKBlock* target)
{
    const float t = record->ArrivalTime;
    if (IsOnJam(record->Position))
        MakeJam(target->Position, t);
    if (!HitBlock(record->Uid, target, t, false))
        target->IsMatched = true;
    HitAround(target, t, true, false);
    ZKBlockRecord* snap = ZKBlockRecord::Create(*target, t);
    const bool special = target->IsFreeBomb();
    DestroySingle(target, t, false);
    FireFromLanding(snap, special);
    // Can be released at once, because a wing among the targets was queued as a clone.
    ZKBlockRecord::Release(snap);
}

// Colourless bombs

bool ZKBlockHitProcessor::ActivateColorlessBombAt(ZKGridPoint cell)
{
    // A coordinate of -1 stands for no cell, so there is nothing to activate.
    if (cell.x == -1 || cell.y == -1)
        return false;
    ZKBlock* block = m_refs.Board->GetBlock(cell);
    // HitCell stands last so that it runs on colourless bombs alone. If it returns false the step
    // updates are skipped and the caller learns that nothing went off.
    if (!block || !block->IsColorlessBomb() || !HitCell(block, 0.0f, false, 0))
        return false;
    RunStepUpdates();
    return true;
}
