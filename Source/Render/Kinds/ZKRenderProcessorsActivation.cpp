/*
 * Turns the records of activated blocks into effects on the kind port. The stripe, diagonal and
 * bomb kinds do all of it in Begin, while the fish leaves a flight with the routine host, which
 * comes back through Land. The rainbow and the tambourine fill a shared timetable in Begin; its
 * Update then calls their PresentTarget as the time of each target comes up.
 */
#include "ZKRenderProcessors.h"

#include "ZKBlockRecord.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameInfoData.h"
#include "ZKRenderRoutineHost.h"

#include <algorithm>

bool ZKIsHorizontalStripe(ZKBlockType type)
{
    return type == ZKBlockType::G_StripeBomb_X || type == ZKBlockType::StripeX;
}

// Both clamps keep a step from going below 0, so a long chain stops adding time rather than losing
// it. With n = 4, perTime 0.5 and acceleration 0.2 the steps are 0.5, 0.3, 0.1 and 0, which makes
// 0.9. An n of 0 or less gives 0.
float ZKRenderDirectionTime(int n, float perTime, float acceleration)
{
    float total = 0.0f;
    float step = perTime;
    for (int i = 0; i < n; ++i)
    {
        total += std::max(0.0f, step);
        step = std::max(0.0f, step - acceleration);
    }
    return total;
}

bool ZKRenderProcessor_ProcessFish::Begin(ZKRenderData& data)
{
    const auto& fish = static_cast<ZKRenderData_ProcessFish&>(data);
    const ZKBlockRecord* target = fish.Record;
    const ZKRenderServices& s = Services();
    if (!target)
        return true;
    // The one record describes both ends: the Source fields tell where the fish starts and how it
    // looks, Position where it lands.
    ZKRenderFishFlight f;
    f.From = target->SourcePosition;
    f.To = target->Position;
    f.FishColor = target->SourceColor;
    f.FishType = target->SourceType;
    f.WingDown = !target->IsWingShot;
    f.Jam = target->CarriesJam;
    f.MoveTime = fish.Time;
    ZKIRenderKindPort* port = Kinds();
    if (port)
        port->PlayBlockFishMove(f);
    // Without a routine host nobody would land the flight: it lands at
    // once rather than hold the turn for ever.
    if (!s.Routines)
    {
        // The target-move counter hasn't been raised on this path, so there is nothing to lower.
        if (port)
            port->PlayShockWave(f.To, ZKVirtualShockShape::Circle, false);
        return true;
    }
    // The slot's address goes to the host as the context. Flights are held by pointer, so the
    // address stays good when the vector grows for another fish.
    Flight* slot = nullptr;
    for (auto& flight : m_flights)
        if (!flight->InUse)
            slot = flight.get();
    if (!slot)
        slot = m_flights.emplace_back(std::make_unique<Flight>()).get();
    *slot = {f.To, port, s.Info, true};
    // Raised before the host gets the flight, so that the matching EndTargetMoveDirect in Land
    // can't come first. Each flight raises and lowers it once.
    if (s.Info)
        s.Info->BeginTargetMoveDirect();
    s.Routines->InvokeDelayed(f.MoveTime, &Land, slot);
    return true;
}

void ZKRenderProcessor_ProcessFish::Land(void* context)
{
    auto& flight = *static_cast<Flight*>(context);
    if (flight.Port)
        flight.Port->PlayShockWave(flight.Cell, ZKVirtualShockShape::Circle, false);
    if (flight.Info)
        flight.Info->EndTargetMoveDirect();
    // Freed last, once nothing more is read from the slot; from here the next fish may overwrite
    // it.
    flight.InUse = false;
}

template <> bool ZKRenderProcessor_ProcessStripe::Begin(ZKRenderData& data)
{
    const auto& stripe = static_cast<ZKRenderData_ProcessStripe&>(data);
    if (ZKIRenderKindPort* port = Kinds())
    {
        const bool horizontal = ZKIsHorizontalStripe(stripe.Type);
        // The port takes the stripe's direction as a vertical flag, hence the negation; the shock
        // wave below names its axis instead.
        port->PlayBlockStripe(stripe.Color, stripe.Cell, !horizontal);
        port->PlayShockWave(stripe.Cell, horizontal ? ZKVirtualShockShape::StripeX : ZKVirtualShockShape::StripeY,
                            false);
        port->PlayBoardAnimation(ZKRenderBoardAnimation::Scale);
    }
    return true;
}

template <> bool ZKRenderProcessor_ProcessDiagonal::Begin(ZKRenderData& data)
{
    const auto& diagonal = static_cast<ZKRenderData_ProcessDiagonal&>(data);
    if (ZKIRenderKindPort* port = Kinds())
    {
        port->PlayBlockDiagonal(diagonal.Color, diagonal.Cell);
        port->PlayDiagonalShockWave(diagonal.Cell);
        port->PlayBoardAnimation(ZKRenderBoardAnimation::Scale);
    }
    return true;
}

template <> bool ZKRenderProcessor_ProcessCandyBomb::Begin(ZKRenderData& data)
{
    const auto& bomb = static_cast<ZKRenderData_ProcessCandyBomb&>(data);
    const ZKBlockRecord* r = bomb.Record;
    ZKIRenderBlock* block = r ? FindBlock(r->Uid) : nullptr;
    // Without a render block the whole activation is dropped, boom and shock wave included.
    if (!block)
        return false;
    if (!bomb.Flag)
        block->StartBombExt(r->Type == ZKBlockType::CandyBomb, r->CarriesJam);
    if (ZKIRenderKindPort* port = Kinds())
    {
        // The powered-up bomb is the extended one.
        port->PlayBlockBoom(r->Color, r->Position, r->Type == ZKBlockType::CandyBombExt);
        port->PlayShockWave(r->Position, ZKVirtualShockShape::Around, false);
        port->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
    }
    return true;
}

void ZKRenderTargetTimetable::StartTimetable(const std::vector<ZKBlockRecord*>& targets, float endWait)
{
    // The pointers are borrowed from the render data, so the records must stay alive until the
    // last target is presented or End clears the list. Null entries are left out here, which lets
    // Update read each one unchecked.
    m_targets.clear();
    for (const ZKBlockRecord* t : targets)
        if (t)
            m_targets.push_back(t);
    m_endWait = endWait;
    m_clockStart = 0.0f;
}

void ZKRenderTargetTimetable::Update()
{
    // While targets remain, m_clockStart is 0 and the clock is the plain elapsed time that each
    // MoveTime is compared with. Once the list is empty it measures the end wait: with the last
    // hit at 1.0 and a wait of 0.5, the end is asked for from 1.5 on. A list empty from the start
    // counts its wait from 0.
    const float clock = GetElapsedTime() - m_clockStart;
    if (m_targets.empty())
    {
        if (m_endWait <= clock)
            FinishWhenBlockListDone();
        return;
    }
    // The targets needn't be sorted, as each is checked every frame. With times 0.2, 0.5 and 0.3
    // and a clock of 0.4, the first and third are presented and the second stays.
    for (size_t i = 0; i < m_targets.size();)
    {
        if (m_targets[i]->MoveTime > clock)
        {
            ++i;
            continue;
        }
        const ZKBlockRecord* t = m_targets[i];
        // The next target slides into index i, so i isn't advanced after an erase.
        m_targets.erase(m_targets.begin() + static_cast<std::ptrdiff_t>(i));
        PresentTarget(*t);
    }
    // The wait after the last hit counts from that frame.
    if (m_targets.empty())
        m_clockStart = GetElapsedTime();
}

bool ZKRenderProcessor_ProcessCandyRainbow::Begin(ZKRenderData& data)
{
    const auto& rainbow = static_cast<ZKRenderData_ProcessCandyRainbow&>(data);
    const ZKBlockRecord* self = rainbow.RecordA;
    m_isBoom = rainbow.Flag;
    m_cell = self ? self->Position : ZKGridPoint::None();
    // Filled on the boom path too, though Update never plays it there. The end wait of 0 lets the
    // rainbow finish as soon as its last target is hit and the block list is done.
    StartTimetable(rainbow.Records, 0.0f);
    const ZKGamePropertyData& t = Tuning();
    if (ZKIRenderKindPort* port = Kinds(); port && self)
        port->PlayCandyLightningSphere(m_cell,
                                       ZKRenderDirectionTime(static_cast<int>(rainbow.Records.size()),
                                                             t.m_CandyBlockDirectionPerTime,
                                                             t.m_CandyBlockDirectionPerTimeAcceleration));
    // The rainbow itself shows as hit at once. Its snapshot stays the
    // record's, which returns it once, the boom path's too.
    m_self.assign(1, rainbow.RecordA);
    SetBlockList(m_self);
    return true;
}

void ZKRenderProcessor_ProcessCandyRainbow::Update()
{
    // The boom path goes round the base Update, so no target gets its lightning.
    if (!m_isBoom)
    {
        ZKRenderTargetTimetable::Update();
        return;
    }
    const auto* rainbow = static_cast<const ZKRenderData_ProcessCandyRainbow*>(GetRenderData());
    if (ZKIRenderKindPort* port = Kinds(); port && rainbow && rainbow->RecordA)
        port->PlayBlockBoom(rainbow->RecordA->Color, m_cell, false);
    FinishWhenBlockListDone();
}

void ZKRenderProcessor_ProcessCandyRainbow::PresentTarget(const ZKBlockRecord& target)
{
    // A missing render block costs only the jam change; the lightning needs just the positions and
    // still plays.
    if (ZKIRenderBlock* block = FindBlock(target.Uid))
        block->SetActiveJam(target.CarriesJam);
    if (ZKIRenderKindPort* port = Kinds())
    {
        port->PlayBlockCandyLightning(target.Position, m_cell);
        port->PlayCandyLightningHit(target.Position);
        port->PlayShockWave(target.Position, ZKVirtualShockShape::CandyRainbowHit, false);
    }
}

bool ZKRenderProcessor_ProcessGimmickTambourine::Begin(ZKRenderData& data)
{
    const auto& tambourine = static_cast<ZKRenderData_ProcessGimmickTambourine&>(data);
    const ZKBlockRecord* self = tambourine.RecordA;
    m_cell = self ? self->Position : ZKGridPoint::None();
    const ZKGamePropertyData& t = Tuning();
    // Unlike the rainbow, the tambourine holds on for a tuned delay after its last hit.
    StartTimetable(tambourine.Records, t.m_GimmickTambourineEndDelay);
    if (ZKIRenderKindPort* port = Kinds(); port && self)
        port->PlayTambourineSphere(m_cell, ZKRenderDirectionTime(static_cast<int>(tambourine.Records.size()),
                                                                 t.m_GimmickTambourineDirectionPerTime,
                                                                 t.m_GimmickTambourineDirectionPerTimeAcceleration));
    // The tambourine takes its new state now, its targets only when their own hit plays.
    if (self)
        Refresh(*self);
    return true;
}

void ZKRenderProcessor_ProcessGimmickTambourine::PresentTarget(const ZKBlockRecord& target)
{
    if (ZKIRenderKindPort* port = Kinds())
    {
        port->PlayTambourineLightning(target.Position, m_cell);
        port->PlayTambourineHit(target.Position);
    }
    // Outside the port check, so the target reaches its new state even when there is no port to
    // draw the hit.
    Refresh(target);
}
