#pragma once

#include "ZKBoardEnums.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>

namespace engine::ui
{
class Label;
class ProgressBar;
class Sprite;
class Tween;
} // namespace engine::ui

// One colour's counter of the blocks a skill collects: "shown / required"
// and a bar, with a pop when a collected block lands on it.
class ZKUISkillObjectCollectInfo final : public engine::Component
{
public:
    ZKBlockColor m_BlockType = ZKBlockColor::None;
    engine::Handle<engine::ui::Tween> m_Tween;
    engine::Handle<engine::ui::Sprite> m_TypeIcon;
    engine::Handle<engine::ui::ProgressBar> m_Slider;
    engine::Handle<engine::ui::Label> m_CountLabel;

    static ZKUISkillObjectCollectInfo* Create(engine::Object& parent, ZKBlockColor color);

    // Never more than the requirement shows; a requirement of 0 shows an empty bar.
    void SetCountInfo(int32_t current, int32_t required);
    void PlayCollectIncCountDirect();
    void ResetInfo();
    engine::Vector3 GetCollectIconWorldPos() const;
};
