/*
 * Turns pointer events into a state, a tint on the target widget and click callbacks. State
 * changes go through Apply, which records the state and recolours the target if there is one.
 * Hovering is remembered apart from the state, so a release or re-enabling can return to the right
 * one.
 */
#include "engine/ui/Button.h"

#include "engine/Object.h"
#include "engine/ui/Widget.h"

namespace engine::ui
{

namespace
{
// One hook shared by all buttons, built on first use, so it can be set before a button exists.
std::function<void()>& ClickSound()
{
    static std::function<void()> sound;
    return sound;
}
} // namespace

void Button::SetClickSound(std::function<void()> sound)
{
    ClickSound() = std::move(sound);
}

void Button::Awake()
{
    // A target set before Awake is kept.
    if (m_target.IsEmpty())
        SetTarget(GetObject().GetComponent<Widget>());
}

void Button::SetTarget(Widget* target)
{
    m_target = target;
    if (target)
        target->SetHitTarget(true);
    Apply(m_interactable ? State::Normal : State::Disabled);
}

Widget* Button::GetTarget() const
{
    return m_target.Get();
}

void Button::SetStateColor(State s, Color c)
{
    // Applies the current state again, so a change to the colour on show is seen at once.
    m_colors[static_cast<size_t>(s)] = c;
    Apply(m_state);
}

void Button::SetInteractable(bool on)
{
    m_interactable = on;
    Apply(on ? (m_hovered ? State::Hover : State::Normal) : State::Disabled);
}

void Button::Apply(State s)
{
    m_state = s;
    if (Widget* w = m_target.Get())
    {
        // Keeps the widget's alpha: fades belong to tweens, not to states.
        Color c = m_colors[static_cast<size_t>(s)];
        c.a = w->GetAlpha();
        w->SetColor(c);
    }
}

void Button::OnPress(bool pressed)
{
    if (!m_interactable)
        return;
    Apply(pressed ? State::Pressed : (m_hovered ? State::Hover : State::Normal));
}

void Button::OnHover(bool over)
{
    // Recorded even while pressed or disabled, because OnPress(false) and SetInteractable(true)
    // read it to choose between Hover and Normal.
    m_hovered = over;
    if (m_interactable && m_state != State::Pressed)
        Apply(over ? State::Hover : State::Normal);
}

void Button::OnClick()
{
    if (!m_interactable || !IsActiveAndEnabled())
        return;
    if (ClickSound())
        ClickSound()();
    // A callback may add or clear callbacks; the list is taken first.
    const std::vector<Callback> callbacks = m_onClick;
    for (const Callback& cb : callbacks)
        cb();
}

} // namespace engine::ui
