#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui
{
class Tween;
class Widget;
} // namespace engine::ui

// Tints a widget by the way this object faces, so turning it sweeps a light
// over the board's gem blocks: each channel is one axis of the facing, 0..1.
class UIGemVirtualLight final : public engine::Component
{
public:
    engine::Handle<engine::ui::Widget> m_TargetWidget;

    void Play() { mLightOn = true; }
    // Off, with the widget back to plain white.
    void Stop();
    void ResetTargetWidgetColor();
    bool IsOn() const { return mLightOn; }

protected:
    void Update() override;

private:
    bool mLightOn = true;
};

// Replays a tween (which turns the light) at random intervals.
class UIGemVirtualLightController final : public engine::Component
{
public:
    float m_RandomMinTime = 3.5f;
    float m_RandomMaxTime = 7.0f;
    engine::Handle<engine::ui::Tween> m_Tweener;
    engine::Handle<UIGemVirtualLight> m_VirtualLight;

    void Play() { mRunning = true; }
    // Stops the replays, with the tween back at its beginning and disabled.
    void Stop();
    void PlayLight();
    void StopLight();
    float GetTimeLeft() const { return mTimeLeft; }

protected:
    void Start() override;
    void Update() override;

private:
    float NextTime() const;

    float mTimeLeft = 0;
    bool mRunning = true;
};
