#pragma once

#include "ZKUICounter.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine::ui
{
class Label;
class Sprite;
} // namespace engine::ui

// Counts a value towards a target over a fixed duration, shown as "value / maximum"
// on a label and as the fill of a bar.
class ZKSliderValueAnimation final : public engine::Component
{
public:
    using Callback = std::function<void()>;

    void PlayAnimation(int32_t from, int32_t to, int32_t maximum);
    void Clear();
    void SetFunc(Callback callback) { m_callback = std::move(callback); }
    bool IsPlaying() const { return m_counter.IsPlaying(); }
    void Step(float delta);
    // The bar's share for a value of a maximum; a maximum of 0 (or below) shows an empty bar.
    static float SliderValue(int32_t value, int32_t maximum);

    // Editor fields. The bar is a filled sprite: its fill is the slider's value.
    float m_DurationTime = 1.0f;
    engine::Handle<engine::ui::Label> m_Label;
    engine::Handle<engine::ui::Sprite> m_Slider;

protected:
    void Update() override;

private:
    void Show(int64_t value);

    Callback m_callback;
    ZKUICounter m_counter;
    int32_t m_maximum = 1;
};
