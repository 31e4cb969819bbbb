/*
 * Scrolls a panel by gliding its transform towards a target while moving the clip the opposite
 * way. Begin aims and enables the spring, Update feeds unscaled frame time to Step, and Step moves
 * panel and clip together through ShiftPanel before refreshing any scroll view's bars.
 */
#include "engine/ui/SpringPanel.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <cmath>

namespace engine::ui
{

void ShiftPanel(Panel& panel, Vector3 delta)
{
    Transform& t = panel.GetTransform();
    t.SetLocalPosition(t.GetLocalPosition() + delta);
    // The clip lives in the panel's own space: undo its scale.
    const Vector3 s = t.GetLocalScale();
    const Vector2 o = panel.GetClipOffset();
    // A delta of 10 under scale 2 takes 5 off the offset; a zero scale leaves that axis alone.
    panel.SetClipOffset({o.x - (s.x != 0 ? delta.x / s.x : 0), o.y - (s.y != 0 ? delta.y / s.y : 0)});
}

SpringPanel* SpringPanel::Begin(Panel& panel, Vector3 target, float strength)
{
    auto* spring = panel.GetObject().GetOrAddComponent<SpringPanel>();
    spring->m_target = target;
    spring->m_strength = strength;
    spring->m_onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update()
{
    Step(GetWorld().GetClock().GetUnscaledDeltaTime());
}

void SpringPanel::Step(float dt)
{
    Panel* panel = GetObject().GetComponent<Panel>();
    if (!panel || !IsEnabled())
        return;
    const Vector3 from = GetTransform().GetLocalPosition();
    // Exponential easing makes progress depend on elapsed time, not frame count: strength 10 over
    // 0.1 s covers about 63% of the gap.
    const float k = 1.0f - std::exp(-std::max(0.0f, m_strength) * std::max(0.0f, dt));
    Vector3 to = from + (m_target - from) * k;
    const bool arrived = (m_target - to).Length() < 0.01f;
    if (arrived)
        to = m_target;
    ShiftPanel(*panel, to - from);
    if (auto* view = GetObject().GetComponent<ScrollView>())
        view->UpdateScrollbars();
    if (!arrived)
        return;
    // Disabled before the callback runs, so a Begin inside it stays in force.
    SetEnabled(false);
    // The callback may start the spring again; it is taken out first.
    if (auto fn = std::move(m_onFinished))
    {
        m_onFinished = nullptr;
        fn();
    }
}

} // namespace engine::ui
