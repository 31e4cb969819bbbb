#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ZKIngameInfoData;

// Work that outlives its processor: a callback after a delay of scaled
// seconds, optionally holding the cell-change busy counter meanwhile.
// Clearing the host stops every routine; a stopped routine never calls back
// and never lowers its counter (the scheduler's Clear zeroes the counters).
class ZKRenderRoutineHost final
{
public:
    using Callback = void (*)(void* context);

    ZKRenderRoutineHost() { m_routines.reserve(64); }
    void SetInfo(ZKIngameInfoData* info) { m_info = info; }
    void InvokeDelayed(float seconds, Callback callback, void* context);
    // Holds the cell-change counter from now until a frame after the call.
    void DelayedAction(bool holdMatching, float seconds, Callback callback, void* context);
    // A landing: the callback after the seconds, or cut when the host is
    // stopped first (a flight's value still reaches the HUD at once).
    void InvokeLanding(float seconds, Callback land, Callback cut, void* context);
    // A landing its context settles itself (an effect's completion): no
    // timer; cut when the host is stopped first.
    void AwaitLanding(Callback cut, void* context);
    // The awaited landing of the context is done; false when the host no
    // longer holds it (stopped since).
    bool Settle(void* context);
    void Update(float delta);
    // Stops every routine; cut: the landings not yet called are cut first,
    // in the order they were started.
    void StopAll(bool cut = false);
    size_t GetRunningCount() const { return m_routines.size(); }

private:
    struct Routine
    {
        float Remaining = 0.0f;
        Callback Call = nullptr;
        Callback Cut = nullptr;
        void* Context = nullptr;
        bool HoldMatching = false;
        bool Awaits = false; // no timer: ends when settled
        bool Called = false; // waits one frame end before it lowers its counter
    };
    std::vector<Routine> m_routines;
    ZKIngameInfoData* m_info = nullptr;
};
