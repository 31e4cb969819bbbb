/*
 * Puts a play's set-up, frame steps, skip switch and end check through the render manager it owns,
 * and keeps two borrowed service pointers to step the blocks and read the busy counters.
 */
#include "ZKRenderPresentation.h"

#include "ZKAssert.h"
#include "ZKIngameInfoData.h"

bool ZKRenderPresentation::Initialize(const ZKRenderManager::Services& services)
{
    m_blocks = services.Blocks;
    m_info = services.Info;
    return m_manager.Initialize(services);
}

void ZKRenderPresentation::Release()
{
    m_manager.Release();
    m_blocks = nullptr;
    m_info = nullptr;
}

bool ZKRenderPresentation::HasQueuedPresentation() const
{
    if (m_manager.RenderDisabled)
        return false;
    return m_manager.HasQueuedWork() || (m_info && m_info->IsAnyDirectBusy());
}

void ZKRenderPresentation::Update(const ZKIngameFrame& frame)
{
    m_manager.Update(frame.Delta);
    if (m_blocks && !m_manager.RenderDisabled)
        m_blocks->Update(frame.Delta);
}

void ZKRenderPresentation::SetSkip(bool skip)
{
    // Render work is dropped before rendering is disabled and again once it is enabled, so nothing
    // queued crosses either edge of a skip.
    if (skip)
        m_manager.ClearRenderWork();
    m_manager.RenderDisabled = skip;
    if (!skip)
        m_manager.ClearRenderWork();
}

bool ZKRenderPresentation::CheckBalanced() const
{
    const bool balanced = m_manager.IsIdleAndBalanced();
    ZK_ASSERT(balanced);
    return balanced;
}
