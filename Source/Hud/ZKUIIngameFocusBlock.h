#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui
{
class TweenAlpha;
}

// The marker over the block the player has selected.
class ZKUIIngameFocusBlock final : public engine::Component
{
public:
    // One blink: from full to dim and back again, for as long as it shows.
    static constexpr float BlinkSeconds = 0.8f;
    static constexpr float BlinkAlpha = 0.35f;

    engine::Handle<engine::ui::TweenAlpha> m_twSelectedBlockAlpha;

    static ZKUIIngameFocusBlock* Create(engine::Object& parent);

    void PlayDirect(engine::Vector3 worldPosition);
    void StopDirect();
};
