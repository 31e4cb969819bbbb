#include "ZKRenderBlockState.h"

#include "ZKTimeUtil.h"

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

void ZKRenderBlockState::Update()
{
    const float delta = m_smoothedDelta ? ZKTimeUtil::GetSmoothDeltaTime() : ZKTimeUtil::GetDeltaTime();
    m_elapsed += delta * m_timeScale;
    OnUpdate();
}
