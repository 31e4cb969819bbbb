#pragma once

#include "ZKIngameFrame.h"

class ZKIRenderSink;
class ZKIngameContext;

// What the turn machine sees of the presentation: the sink the block process
// queues its records in, and whether queued records are still playing. A
// state steps on only when nothing is queued, so logic never waits on time.
class ZKIIngamePresentation
{
public:
    virtual ~ZKIIngamePresentation() = default;

    virtual ZKIRenderSink& GetRenderSink() = 0;
    virtual bool HasQueuedPresentation() const = 0;
    // The frame's presentation step; not run while a stored play fast-forwards.
    virtual void Update(const ZKIngameFrame& frame) = 0;
    // Fast-forward: drop pending and active work and skip what comes.
    virtual void SetSkip(bool skip) = 0;
    virtual void ClearWork() = 0;
    // The finish-time skip: set, it drops queued and running work and every
    // effect showing, and skips what comes until it is cleared.
    virtual void SetSkipRender(bool /*skip*/) {}
    virtual void Reset() = 0;
    // A play was set up on the context (its board built), before it starts:
    // a presentation that shows the board builds its views here.
    virtual void OnPlaySetUp(ZKIngameContext& /*context*/) {}
    // The context is being released: nothing of its play may be kept.
    virtual void OnPlayReleased() {}
};
