#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>

namespace engine::ui
{
class TweenAlpha;
}

// The button that skips the finish-time direct: each action it is given runs
// at most once.
class ZKUIIngameSkipBtn final : public engine::Component
{
public:
    static constexpr float LabelFadeSeconds = 0.3f;

    static ZKUIIngameSkipBtn* Create(engine::Object& parent);

    // Shown again, the button takes taps again.
    void SetActive(bool on);
    void PlayDirect(bool show);
    void SetEventHandler(std::function<void()> action) { m_clickAction = std::move(action); }
    void Clear() { m_clickAction = nullptr; }
    void OnClickEnter();
    bool IsEnabledForTap() const { return m_tappable; }

private:
    std::function<void()> m_clickAction;
    engine::Handle<engine::ui::TweenAlpha> m_labelAlpha;
    bool m_tappable = false;
};
