#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui
{
class Widget;
} // namespace engine::ui

// The in-game character's scale tuning per screen height. It holds values
// only: nothing reads them yet, and its board hook does nothing.
class ZKUIIngameCharacterScaleAdjust final : public engine::Component
{
public:
    int m_MinAdjustScaleHeight = 1280;
    int m_MaxAdjustScaleHeight = 1380;
    float m_MinAdjustScale = 1.0f;
    float m_MaxAdjustScale = 1.06f;
    float m_StandardScale = 0.62f;
    float m_LimitScale = 0.75f;
    engine::Handle<engine::ui::Widget> m_TargetWidget;

    void SetBoardTransform(engine::Object* /*board*/, float /*value*/) {}
};
