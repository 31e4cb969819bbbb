#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

namespace engine::ui
{

class Panel;

// Moves a panel's object by `delta` (its parent's space) while its clip moves
// back by the same amount, so the clip stays put on screen and the content
// slides under it: how scroll views and the panel spring scroll.
void ShiftPanel(Panel& panel, Vector3 delta);

// The panel spring: glides a panel's object to a local position, shifting the
// clip with it (ShiftPanel), on unscaled time so a paused game still scrolls.
// It switches itself off on arrival.
class SpringPanel final : public Component
{
public:
    // The spring of the panel's object, made when missing, aimed and switched on.
    static SpringPanel* Begin(Panel& panel, Vector3 target, float strength);

    Vector3 GetTarget() const { return m_target; }
    void SetTarget(Vector3 t) { m_target = t; }
    // Per second; a very high strength (the centre-on-child's fast mode) arrives in one frame.
    float GetStrength() const { return m_strength; }
    void SetStrength(float s) { m_strength = s; }
    // Called once on arrival; cleared by Begin.
    void SetOnFinished(std::function<void()> fn) { m_onFinished = std::move(fn); }

    // One step of `dt` seconds.
    void Step(float dt);

protected:
    void Update() override;

private:
    Vector3 m_target;
    float m_strength = 10;
    std::function<void()> m_onFinished;
};

} // namespace engine::ui
