#pragma once

#include "ZKGridPoint.h"
#include "ZKRenderData.h"

#include <cstdint>
#include <vector>

// Where the board logic leaves its render records. The logic never waits for
// the presentation and reads nothing back but timings, which are 0 while the
// presentation is skipped (simulation, bot thinking, headless runs).
class ZKIRenderSink
{
public:
    virtual ~ZKIRenderSink() = default;

    // A reset record of the kind, delay 0; the caller owns it until it hands
    // it to EnqueueRenderData. None for a kind outside the list.
    virtual ZKRenderData* CreateRenderData(ZKRenderKind kind) = 0;
    // Takes the record. Answers it back while it may still be filled in the
    // current step (causes are queued before their consequences and filled
    // afterwards), or null when it went straight back to its pool because
    // the presentation is skipped; the caller then keeps what it would have
    // handed over and must release it itself.
    virtual ZKRenderData* EnqueueRenderData(ZKRenderData* record) = 0;
    virtual bool IsSkipping() const = 0;
    // The latest delay among the records queued since the last BeginStep.
    virtual float GetQueuedEndTime() const = 0;
    virtual void BeginStep() = 0;
    virtual float GetWingShotFlightTime(ZKGridPoint from, ZKGridPoint to) const = 0;
    virtual float GetBeeFlightTime(ZKGridPoint from, ZKGridPoint to) const = 0;
    virtual float GetFirecrackerFlightTime(ZKGridPoint from, ZKGridPoint to) const = 0;
    // HUD values rather than records: the Merge Match points, and the best
    // merge level with the gold it is worth.
    virtual void ShowMergeMatchPoints(int32_t) {}
    virtual void ShowMergeMatchBestLevel(int32_t, int64_t) {}
    // Cues of the flow for what the presentation builds itself: two blocks
    // a swap exchanged, and a fall the refill has just planned (every
    // block's move steps are set; the count is the move's falls before it).
    // Headless they are nothing.
    virtual void QueueSwapSuccess(uint32_t, uint32_t) {}
    // A swap the rules refused: the two blocks move and swing back.
    virtual void QueueSwapFailed(uint32_t, uint32_t) {}
    // A swap tried while the board still moves: the first block nudges
    // toward the second. False when nothing was queued.
    virtual bool QueueReserveSwap(uint32_t, uint32_t, bool /*playNudge*/) { return false; }
    virtual void QueueFullStepDown(int32_t) {}
    // A board taller than its window opens on its last rows, every row
    // shown, for the opening scroll up to its first window.
    virtual void PrepareMultiRoundMoveToStart() {}
    // The length of a frog's or car's short-move clip on screen; 0 or less
    // when no view shows it (the tuning's length stands then).
    virtual float GetVehicleMoveShortLength(uint32_t) const { return 0.0f; }
    // A block that cannot go where it was dragged shakes.
    virtual void PlayBlockQuake(uint32_t) {}
    // Every block's highlight and warning ends.
    virtual void ResetBlockStates() {}
    // Either block still busy on screen (a mirror changing it counts).
    virtual bool IsEitherBlockBusy(uint32_t, uint32_t) const { return false; }
    // The bot's finger shows its swap between the two cells.
    virtual void PlayOpponentSwapMove(ZKGridPoint, ZKGridPoint, float /*seconds*/) {}
    // The blocks a skill waiting for its target may be aimed at glow while
    // the player picks (each call replaces the last list; empty clears).
    virtual void ShowSelectableBlocks(const std::vector<uint32_t>&) {}
    // Every possible-swap hint showing on a block ends.
    virtual void StopPossibleSwapHints() {}
    // Starts what is due now, before the frame's own update: a record that
    // ends as it begins then holds the player's input back for no frame.
    virtual void StartDueAtOnce() {}

    // Creates, delays and queues a record of T's kind in one go.
    template <class T> T* Queue(float delay)
    {
        ZKRenderData* r = CreateRenderData(T::Kind);
        if (!r)
            return nullptr;
        r->SetDelayTime(delay);
        return static_cast<T*>(EnqueueRenderData(r));
    }
};
