#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine::ui
{
class Label;
class ProgressBar;
} // namespace engine::ui

// A vertical chart bar whose top label rides on the top of the fill.
class ZKUIStageChartSlider final : public engine::Component
{
public:
    engine::Handle<engine::ui::ProgressBar> m_Slider;
    engine::Handle<engine::ui::Label> m_BottomLabel;
    engine::Handle<engine::ui::Label> m_TopLabel;

    // A bar `height` units high; the labels ride from its foot.
    static ZKUIStageChartSlider* Create(engine::Object& parent, float height = 200);

    void SetTopLabelText(std::string text);
    // The fill's share; the top label stands at that share of the bar's height.
    void SetRate(float rate);
};
