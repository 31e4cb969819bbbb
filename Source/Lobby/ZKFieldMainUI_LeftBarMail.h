#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/ui/Tween.h"

#include <cstdint>

class ZKUISound;

// The mail button's answer to a picture that lands on it: its icon pops
// and a glow flashes behind it, with the tick of something counted in.
class ZKFieldMainUI_LeftBarMail final : public engine::Component
{
public:
    // The clear popup's gold tick (Common_GradePointAddSound01).
    static constexpr uint32_t IncSoundID = 195587;

    engine::Handle<engine::ui::TweenScale> m_AddedTween;
    engine::Handle<engine::ui::TweenAlpha> m_SparkleTween;
    engine::Handle<ZKUISound> m_IncSound;

    // Restarts the pop from its beginning, whatever it was doing.
    void PlayIncEffect();
};
