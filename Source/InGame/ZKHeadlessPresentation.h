#pragma once

#include "ZKIIngamePresentation.h"
#include "ZKRenderSink.h"

// No presentation at all: every record goes back to its pool as it is
// queued, so nothing is ever waited for.
class ZKHeadlessPresentation final : public ZKIIngamePresentation
{
public:
    ZKIRenderSink& GetRenderSink() override { return m_sink; }
    bool HasQueuedPresentation() const override { return false; }
    void Update(const ZKIngameFrame&) override {}
    void SetSkip(bool) override {}
    void ClearWork() override {}
    void Reset() override {}

private:
    ZKRenderSink m_sink{ZKRenderSink::Mode::Skip};
};
