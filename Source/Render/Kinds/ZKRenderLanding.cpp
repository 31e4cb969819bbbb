/*
 * Runs work in steps out of reusable slots. Take hands out a free slot, and the routine host or an
 * effect later comes back to it through Land, Cut or Completed with a bare pointer. A body that
 * calls Then keeps the slot for another step; otherwise Land releases the record and frees the
 * slot.
 */
#include "ZKRenderLanding.h"

#include "ZKBlockRecord.h"
#include "ZKRenderRoutineHost.h"

#include <cmath>

void ZKRenderLanding::Land(void* landing)
{
    auto& l = *static_cast<ZKRenderLanding*>(landing);
    const Body body = l.Run;
    // Emptied before the call, so a Run found set afterwards comes from a Then inside the body.
    l.Run = nullptr;
    if (body)
        body(l);
    if (l.Run)
        return; // went on with a further step
    ZKBlockRecord::Release(l.Record);
    l.Record = nullptr;
    l.InUse = false;
}

void ZKRenderLanding::Cut(void* landing)
{
    auto& l = *static_cast<ZKRenderLanding*>(landing);
    l.Services.Sound = nullptr;
    l.Cutting = true;
    Land(landing);
}

void ZKRenderLanding::Then(float seconds, Body next)
{
    Run = next;
    if (Services.Routines && !Cutting)
        Services.Routines->InvokeLanding(ZKRenderWait(seconds), &Land, &Cut, this);
    else
        Land(this);
}

ZKRenderCompletion ZKRenderLanding::AsCompletion()
{
    if (Services.Routines)
        Services.Routines->AwaitLanding(&Cut, this);
    return {&Completed, this, Ticket};
}

void ZKRenderLanding::Completed(void* landing, uint32_t ticket)
{
    auto& l = *static_cast<ZKRenderLanding*>(landing);
    // The work was cut, dropped or has run; the slot may hold another now.
    if (!l.InUse || l.Ticket != ticket)
        return;
    if (l.Services.Routines && !l.Services.Routines->Settle(landing))
        return;
    Land(landing);
}

ZKRenderLanding& ZKRenderLandings::Take(const ZKRenderServices& services, ZKIRenderKindPort* port)
{
    ZKRenderLanding* slot = nullptr;
    for (auto& s : m_slots)
        if (!s->InUse)
        {
            slot = s.get();
            break;
        }
    if (!slot)
        slot = m_slots.emplace_back(std::make_unique<ZKRenderLanding>()).get();
    // Read before the reset, which would zero it: a slot last used with ticket 3 comes back with
    // 4, and a late completion holding 3 is turned away.
    const uint32_t ticket = slot->Ticket + 1;
    *slot = ZKRenderLanding{};
    slot->Ticket = ticket;
    slot->Services = services;
    slot->Port = port;
    slot->InUse = true;
    return *slot;
}

size_t ZKRenderLandings::InUse() const
{
    size_t n = 0;
    for (const auto& s : m_slots)
        n += s->InUse ? 1 : 0;
    return n;
}

float ZKRenderWait(float seconds)
{
    // Infinity gives 0 as well, so no step is left waiting for ever.
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
