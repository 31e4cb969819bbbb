/*
 * Runs the part common to all states around their own hooks: elapsed time is cleared before
 * OnEnter and advanced by the scaled frame time before OnUpdate.
 */
#include "ZKRenderBlockState.h"

bool ZKRenderBlockState::Initialize(ZKRenderBlock* owner, const ZKRenderBlockServices* services)
{
    m_owner = owner;
    m_services = services;
    OnInitialize();
    return true;
}

bool ZKRenderBlockState::Enter(const ZKRenderBlockStateParam* param)
{
    m_elapsed = 0.0f;
    m_finished = false;
    return OnEnter(param);
}

void ZKRenderBlockState::Update(float delta, float smoothDelta)
{
    m_elapsed += (m_smoothedDelta ? smoothDelta : delta) * m_timeScale;
    OnUpdate();
}
