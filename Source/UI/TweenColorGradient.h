#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Tween.h"

namespace engine
{
class Object;
class Renderer;
namespace ui
{
class Sprite;
class Widget;
} // namespace ui
} // namespace engine

// Colours a widget or a renderer's material along a colour gradient. The
// target is found once: a widget on this object, else the material of a
// renderer on it, else (no renderer) the first widget among its children.
class TweenColorGradient final : public engine::ui::Tween
{
public:
    engine::ui::Gradient gradient;

    // The target's colour; opaque black without one.
    engine::Color GetValue();
    void SetValue(engine::Color c);

protected:
    void OnSample(float factor) override { SetValue(gradient.Evaluate(factor)); }

private:
    void Cache();

    bool mCached = false;
    engine::Handle<engine::ui::Widget> mWidget;
    engine::Handle<engine::Renderer> mRenderer;
};

// Animates the alpha of a renderer's material (the pressed glow of a button).
// A toolkit sprite on the object (or, without a renderer, below it) is the
// target but is left as it is: its alpha belongs to its own tweens.
class TweenIntensity final : public engine::ui::Tween
{
public:
    float from = 0;
    float to = 0;

    float GetValue();
    void SetValue(float v);
    void SetStartToCurrentValue() { from = GetValue(); }
    void SetEndToCurrentValue() { to = GetValue(); }

    // Starts (or restarts) the object's intensity tween from where it stands
    // to the intensity (never below 0); a duration of 0 or less lands there at once.
    static TweenIntensity* Begin(engine::Object& object, float duration, float intensity);

protected:
    void OnSample(float factor) override;

private:
    void Cache();

    bool mCached = false;
    engine::Handle<engine::ui::Sprite> mSprite;
    engine::Handle<engine::Renderer> mRenderer;
};
