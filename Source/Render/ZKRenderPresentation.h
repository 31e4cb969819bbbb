#pragma once

#include "ZKIIngamePresentation.h"
#include "ZKRenderManager.h"

// A play presented through the render bridge: the render manager is the
// play's render sink, and the turn machine waits while it has queued work
// or a presentation that outlives its processor still holds a busy counter.
// Initialize it after the context has set its play up (it needs the board).
class ZKRenderPresentation final : public ZKIIngamePresentation
{
public:
    bool Initialize(const ZKRenderManager::Services& services);
    void Release();

    ZKIRenderSink& GetRenderSink() override { return m_manager; }
    bool HasQueuedPresentation() const override;
    void Update(const ZKIngameFrame& frame) override;
    void SetSkip(bool skip) override;
    void ClearWork() override { m_manager.ClearRenderWork(); }
    void SetSkipRender(bool skip) override { m_manager.SetSkipRender(skip); }
    void Reset() override { m_manager.Reset(); }

    ZKRenderManager& GetManager() { return m_manager; }
    const ZKRenderManager& GetManager() const { return m_manager; }
    // Debug builds stop here when a play left work, pooled items or busy
    // counters behind; every build answers whether it did.
    bool CheckBalanced() const;

private:
    ZKRenderManager m_manager;
    ZKIRenderBlocks* m_blocks = nullptr;
    ZKIngameInfoData* m_info = nullptr;
};
