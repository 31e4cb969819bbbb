#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UIInput.h"

namespace engine::ui
{

class Tween;

// Plays the tweens of one group on a target (this object by default) when the
// widget here is clicked, hovered, pressed or enabled. Hover and press play
// forward on the way in and back on the way out.
class PlayTween final : public Component, public PointerHandler
{
public:
    enum class Trigger
    {
        OnClick,
        OnHover,
        OnPress,
        OnEnable,
    };
    enum class Direction
    {
        Forward,
        Reverse,
        Toggle, // each tween turns round from the way it last ran
    };

    void SetTarget(Object* target) { m_target = target; }
    void SetGroup(int group) { m_group = group; }
    void SetTrigger(Trigger t) { m_trigger = t; }
    void SetDirection(Direction d) { m_direction = d; }
    // Tweens of the target's active children too.
    void SetIncludeChildren(bool on) { m_includeChildren = on; }
    // Each play starts the tweens from the beginning of their direction.
    void SetResetOnPlay(bool on) { m_resetOnPlay = on; }

    // What a trigger does: `forward` is its way in (false on hover out or release).
    void Play(bool forward);

    void OnClick() override;
    void OnHover(bool over) override;
    void OnPress(bool pressed) override;

protected:
    void OnEnable() override;

private:
    Handle<Object> m_target;
    int m_group = 0;
    Trigger m_trigger = Trigger::OnClick;
    Direction m_direction = Direction::Forward;
    bool m_includeChildren = false;
    bool m_resetOnPlay = false;
};

} // namespace engine::ui
