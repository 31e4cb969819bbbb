#include "ZKUILogoResizer.h"

#include "ZKAppEnvironment.h"
#include "ZKUILoading.h"

#include <algorithm>

float ZKUILogoResizer::ScaleFor(int activeHeight)
{
    const int reference = ZKAppEnvironment::GetReferenceHeight();
    const float s =
        activeHeight > reference ? static_cast<float>(activeHeight) / static_cast<float>(reference) : 1.0f;
    return std::max(s, 1.0f);
}

void ZKUILogoResizer::Resize()
{
    engine::Object* target = m_ScaleTransform.Get();
    const ZKUILoading* screen = ZKUILoading::Get();
    if (!target || !screen)
        return;
    const float s = ScaleFor(screen->GetActiveRootHeight());
    target->GetTransform().SetLocalScale({s, s, s});
}
