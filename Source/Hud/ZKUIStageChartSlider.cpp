#include "ZKUIStageChartSlider.h"

#include "ZKHudBuild.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
} // namespace

ZKUIStageChartSlider* ZKUIStageChartSlider::Create(engine::Object& parent, float height)
{
    engine::Object* root = B::Child(parent, "UIStageChartSlider");
    auto* chart = root->AddComponent<ZKUIStageChartSlider>();
    engine::ui::Sprite* back =
        B::AddSprite(*root, "Slider", B::CommonAtlas, "hud_chart_bg", {32, height}, {}, 20);
    engine::ui::Sprite* fill =
        B::AddSprite(back->GetObject(), "Foreground", B::CommonAtlas, "hud_chart_fill", {32, height}, {}, 21);
    auto* bar = back->GetObject().AddComponent<engine::ui::ProgressBar>();
    bar->SetFillDirection(engine::ui::ProgressBar::FillDirection::BottomToTop);
    bar->SetBackground(back);
    bar->SetForeground(fill);
    chart->m_Slider = bar;
    // The labels' frame is the bar's foot, so a height along it is a share of the bar.
    engine::Object* foot = B::Child(*root, "Foot", {0, -height * 0.5f, 0});
    chart->m_BottomLabel = B::AddLabel(*foot, "BottomLabel", 22, {120, 28}, {0, -20, 0}, 22);
    chart->m_TopLabel = B::AddLabel(*foot, "TopLabel", 22, {120, 28}, {}, 22);
    // White on the bar's dark back and green fill alike.
    chart->m_TopLabel.Get()->SetColor(engine::Color::White());
    return chart;
}

void ZKUIStageChartSlider::SetTopLabelText(std::string text)
{
    if (engine::ui::Label* label = m_TopLabel.Get())
        label->SetText(std::move(text));
}

void ZKUIStageChartSlider::SetRate(float rate)
{
    engine::ui::ProgressBar* bar = m_Slider.Get();
    if (!bar)
        return;
    bar->SetValue(rate);
    // The bar's frame, not the foreground: a bar that shrinks its foreground
    // to the value would otherwise halve the height again on every call.
    const engine::ui::Widget* frame = bar->GetBackground() ? bar->GetBackground() : bar->GetForeground();
    const float height = frame ? frame->GetHeight() : 0.0f;
    // Where the fill's top is: the bar holds its value within 0 .. 1.
    const float shown = bar->GetValue();
    if (engine::ui::Label* label = m_TopLabel.Get())
        label->GetTransform().SetLocalPosition({0, height * shown, 0});
}
