/*
 * PlayAnimation and Clear set the maximum and the counter; each Update passes the frame's delta to
 * the counter, which reports values back through Show.
 */
#include "ZKSliderValueAnimation.h"

#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <string>

float ZKSliderValueAnimation::SliderValue(int32_t value, int32_t maximum)
{
    // value / 0 is no number; the bar has nothing to show then.
    if (maximum <= 0)
        return 0.0f;
    return static_cast<float>(std::min(value, maximum)) / static_cast<float>(maximum);
}

void ZKSliderValueAnimation::Show(int64_t value)
{
    // The cap is taken in 64 bits before the cast, so a huge value cannot wrap: 250 of 100 shows
    // "100 / 100".
    const auto shown = static_cast<int32_t>(std::min<int64_t>(value, m_maximum));
    if (engine::ui::Sprite* slider = m_Slider.Get())
        slider->SetFillAmount(SliderValue(shown, m_maximum));
    if (engine::ui::Label* label = m_Label.Get())
        label->SetText(std::to_string(shown) + " / " + std::to_string(m_maximum));
}

void ZKSliderValueAnimation::PlayAnimation(int32_t from, int32_t to, int32_t maximum)
{
    m_maximum = maximum;
    m_counter.Start(from, to, m_DurationTime);
    // Paints the start value at once, with the new maximum already in place.
    Show(from);
}

void ZKSliderValueAnimation::Clear()
{
    m_counter.Reset();
    // The cleared label reads "0 / 1" beside an empty bar.
    m_maximum = 1;
    Show(0);
}

void ZKSliderValueAnimation::Update()
{
    Step(GetWorld().GetClock().GetDeltaTime());
}

void ZKSliderValueAnimation::Step(float delta)
{
    m_counter.Run(delta, m_DurationTime, m_callback, [this](int64_t value) { Show(value); });
}
