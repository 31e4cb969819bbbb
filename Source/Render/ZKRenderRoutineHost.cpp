/*
 * Keeps a list of pending callbacks that Update counts down by the frame's delta. A timed routine
 * fires when its time runs out, an awaited one is dropped once Settle has marked it, and StopAll
 * empties the list. A routine that holds matching raises the info's counter when it is added, and
 * Update lowers it again when it drops the routine.
 */
#include "ZKRenderRoutineHost.h"

#include "ZKIngameInfoData.h"

void ZKRenderRoutineHost::InvokeDelayed(float seconds, Callback callback, void* context)
{
    DelayedAction(false, seconds, callback, context);
}

void ZKRenderRoutineHost::DelayedAction(bool holdMatching, float seconds, Callback callback, void* context)
{
    Routine r;
    r.Remaining = seconds;
    r.Call = callback;
    r.Context = context;
    r.HoldMatching = holdMatching && m_info;
    if (r.HoldMatching)
        m_info->BeginCellChangeDirect();
    m_routines.push_back(r);
}

void ZKRenderRoutineHost::InvokeLanding(float seconds, Callback land, Callback cut, void* context)
{
    DelayedAction(false, seconds, land, context);
    // Relies on DelayedAction having just appended this routine at the back.
    m_routines.back().Cut = cut;
}

void ZKRenderRoutineHost::AwaitLanding(Callback cut, void* context)
{
    Routine r;
    r.Cut = cut;
    r.Context = context;
    r.Awaits = true;
    m_routines.push_back(r);
}

bool ZKRenderRoutineHost::Settle(void* context)
{
    for (Routine& r : m_routines)
        if (r.Awaits && !r.Called && r.Context == context)
        {
            // Dropped at the next update; settling may come inside one.
            r.Called = true;
            return true;
        }
    return false;
}

void ZKRenderRoutineHost::Update(float delta)
{
    // A callback may start routines of its own; they join the list and are
    // first stepped next frame.
    const size_t count = m_routines.size();
    size_t keep = 0;
    for (size_t i = 0; i < m_routines.size(); ++i)
    {
        // A copy, because the callback may add routines and so move the vector's storage.
        Routine r = m_routines[i];
        bool done = false;
        if (i < count)
        {
            if (r.Called)
                done = true;
            else if (!r.Awaits)
            {
                r.Remaining -= delta;
                if (r.Remaining <= 0.0f)
                {
                    if (r.Call)
                        r.Call(r.Context);
                    r.Called = true;
                    // A holding routine stays for one more update: with 0.5 seconds and deltas of
                    // 0.2 it is called in the third update and lowers the counter in the fourth.
                    done = !r.HoldMatching;
                }
            }
        }
        if (done)
        {
            if (r.HoldMatching && m_info)
                m_info->EndCellChangeDirect();
            continue;
        }
        m_routines[keep++] = r;
    }
    m_routines.resize(keep);
}

void ZKRenderRoutineHost::StopAll(bool cut)
{
    if (cut)
        for (size_t i = 0; i < m_routines.size(); ++i)
        {
            // Copied, with the size read anew each pass, because a cut may add routines too.
            const Routine r = m_routines[i];
            if (!r.Called && r.Cut)
                r.Cut(r.Context);
        }
    m_routines.clear();
}
