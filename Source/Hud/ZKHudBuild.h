#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Tween.h"

#include <functional>
#include <string>

class ZKCurve;
class ZKItemData;
class ZKValueAnimation;

namespace engine
{
class Object;
namespace ui
{
class Button;
class Label;
class Sprite;
class Widget;
} // namespace ui
} // namespace engine

// The few shapes the HUD's code-built templates are made of. Every widget
// names its object, so tests and the tutorial find it by name.
class ZKHudBuild final
{
public:
    static constexpr const char* CommonAtlas = "Atlas/CommonUIAtlas";
    // Text on the light panels; labels on coloured buttons are white.
    static constexpr engine::Color TextColor{0.30f, 0.20f, 0.13f, 1};

    ZKHudBuild() = delete;

    static engine::Object* Child(engine::Object& parent, std::string name, engine::Vector3 position = {},
                                 bool active = true);
    static engine::ui::Sprite* AddSprite(engine::Object& parent, std::string name, std::string atlas,
                                         std::string sprite, engine::Vector2 size,
                                         engine::Vector3 position = {}, int depth = 0);
    // A bar drawn as the filled part of its sprite.
    static engine::ui::Sprite* AddFill(engine::Object& parent, std::string name, std::string sprite,
                                       engine::Vector2 size, engine::Vector3 position, int depth);
    static engine::ui::Label* AddLabel(engine::Object& parent, std::string name, int fontSize,
                                       engine::Vector2 size, engine::Vector3 position = {}, int depth = 10);
    // Makes the widget take taps: a toolkit button on its own object, where
    // the pointer finds it, runs the action on each click.
    static engine::ui::Button* AddButton(engine::ui::Widget& widget, std::function<void()> onClick);
    // A coloured button with its white words, on its own object.
    static engine::ui::Sprite* AddTextButton(engine::Object& parent, std::string name, std::string sprite,
                                             engine::Vector2 size, engine::Vector3 position, std::string text,
                                             int fontSize, std::function<void()> onClick);
    // The item's own picture, or the common atlas's fallback when there is no
    // item or it names no picture.
    static void ShowItemPicture(engine::ui::Sprite& sprite, const ZKItemData* item, const std::string& fallback);
    // A count-up of the label's grouped number (one second, as the HUD's counters run).
    static ZKValueAnimation* AddCounter(engine::ui::Label& label);
    // A tween of the object's widget or panel, still until played.
    template <class T> static T* AddTween(engine::Object& object)
    {
        auto* tween = object.AddComponent<T>();
        tween->SetEnabled(false);
        return tween;
    }
    // Runs the tween from `from` to `to` over the seconds from its beginning;
    // 0 seconds or less lands on `to` at once.
    template <class T> static void Glide(engine::ui::ValueTween<T>& tween, T from, T to, float seconds)
    {
        tween.from = from;
        tween.to = to;
        if (seconds <= 0)
        {
            tween.SetEnabled(false);
            tween.Sample(1);
            return;
        }
        tween.SetDuration(seconds);
        tween.PlayForward();
        tween.ResetToBeginning();
    }
    // A tuning curve as the tweens run it.
    static engine::ui::AnimationCurve Curve(const ZKCurve& curve);
    // A fill amount for value / maximum: empty for a maximum of 0 or below, so
    // no bar ever draws NaN; held within 0 .. 1.
    static float Ratio(double value, double maximum);
};
