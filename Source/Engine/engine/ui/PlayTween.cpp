/*
 * Turns widget events into tween playback: each event handler acts only if it matches the
 * configured trigger, then hands Play a direction to apply to the chosen group.
 */
#include "engine/ui/PlayTween.h"

#include "engine/Object.h"
#include "engine/ui/Tween.h"

namespace engine::ui
{

void PlayTween::Play(bool forward)
{
    Object* target = m_target.IsEmpty() ? &GetObject() : m_target.Get();
    if (!target)
        return; // the target is gone
    std::vector<Tween*> tweens;
    if (m_includeChildren)
        target->GetComponentsInChildren<Tween>(tweens, false);
    else
        tweens = target->GetComponents<Tween>();
    for (Tween* t : tweens)
    {
        if (t->GetGroup() != m_group)
            continue;
        // Reverse swaps the two ways, so hover in runs backward and hover out forward; Toggle
        // ignores `forward`.
        bool ahead = m_direction == Direction::Reverse ? !forward : forward;
        if (m_direction == Direction::Toggle)
            ahead = !t->IsForward();
        t->Play(ahead);
        // Comes after Play, because which end is the beginning depends on the direction just set.
        if (m_resetOnPlay)
            t->ResetToBeginning();
    }
}

void PlayTween::OnClick()
{
    if (m_trigger == Trigger::OnClick)
        Play(true);
}

void PlayTween::OnHover(bool over)
{
    if (m_trigger == Trigger::OnHover)
        Play(over);
}

void PlayTween::OnPress(bool pressed)
{
    if (m_trigger == Trigger::OnPress)
        Play(pressed);
}

void PlayTween::OnEnable()
{
    if (m_trigger == Trigger::OnEnable)
        Play(true);
}

} // namespace engine::ui
