#include "ZKUILoading.h"

#include "ZKAppEnvironment.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

ZKUILoading* ZKUILoading::Create(engine::World& world)
{
    engine::Object* object = world.CreateObject("UILoading");
    object->SetKeepAlive();
    return object->AddComponent<ZKUILoading>();
}

void ZKUILoading::SetProgress(float progress)
{
    m_progress = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

void ZKUILoading::Draw(engine::DrawList& list) const
{
    if (!m_shown)
        return;
    const float w = static_cast<float>(ZKAppEnvironment::GetReferenceWidth());
    const float h = static_cast<float>(ZKAppEnvironment::GetReferenceHeight());
    list.VerticalGradient({0, 0, w, h}, {255, 196, 92, 255}, {236, 110, 64, 255});
    if (m_type == LoadingType::Logo)
    {
        list.Quad({w / 2 - 150, h * 0.3f, 300, 300}, {255, 240, 210, 255});
        list.Text(m_title, {0, h * 0.3f + 330, w, 64}, 56, {90, 40, 20, 255}, engine::TextAlign::Center);
    }
    if (m_runtime && m_progressVisible)
    {
        const engine::Rect bar{80, h * 0.82f, w - 160, 28};
        list.Quad(bar, {120, 50, 30, 160});
        list.Quad({bar.x + 4, bar.y + 4, (bar.width - 8) * m_progress, bar.height - 8}, {255, 250, 230, 255});
        list.Text("Loading...", {0, bar.yMax() + 16, w, 40}, 32, {255, 255, 255, 255},
                  engine::TextAlign::Center);
    }
    if (m_preLoading)
        list.Quad({0, 0, w, h}, {0, 0, 0, 96});
}
