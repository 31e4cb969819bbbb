/*
 * Plays show and hide clips through an animator and switches a main target together with its sub
 * targets. PlayShow turns the targets on at once. The clip that m_HideEvent names arms
 * m_hidePending with its length, and Update counts clock time up to that length before turning
 * them off. Awake registers both clips by name, so it has to run before they are played.
 */
#include "ZKUIShowEffect.h"

#include "ZKUIClipAnimator.h"
#include "ZKUIHelper.h"

#include "engine/World.h"

void ZKUIShowEffect::Awake()
{
    if (!m_Animation)
        m_Animation = GetObject().GetOrAddComponent<ZKUIClipAnimator>();
    for (const auto* clip : {&m_ShowClip, &m_HideClip})
        if (*clip)
            m_Animation->AddClip((*clip)->name, (*clip)->length);
    m_Animation->Stop();
}

void ZKUIShowEffect::SetActiveImmediata(bool active)
{
    ZKUIHelper::SetActive(m_HideTarget.Get(), active);
    for (const auto& target : m_SubHideTargetList)
        ZKUIHelper::SetActive(target.Get(), active);
}

bool ZKUIShowEffect::IsActive() const
{
    const engine::Object* target = m_HideTarget.Get();
    return target && target->IsActiveSelf();
}

void ZKUIShowEffect::ResetWait()
{
    m_hidePending = false;
    m_elapsed = 0;
    m_wait = 0;
}

void ZKUIShowEffect::PlayShow()
{
    SetActiveImmediata(true);
    // Drops a hide armed earlier, which would otherwise switch the targets off during this show.
    ResetWait();
    ZKUIClipAnimator* animation = m_Animation.Get();
    if (!animation || !m_ShowClip)
        return;
    animation->Stop();
    animation->Play(m_ShowClip->name);
    if (m_HideEvent == HideEvent::ShowEnd)
    {
        m_wait = m_ShowClip->length;
        m_hidePending = true;
    }
}

void ZKUIShowEffect::PlayHide()
{
    ResetWait();
    ZKUIClipAnimator* animation = m_Animation.Get();
    // With nothing to play there is no end to wait for, so the targets go off now.
    if (!animation || !m_HideClip)
    {
        SetActiveImmediata(false);
        return;
    }
    animation->Stop();
    animation->Play(m_HideClip->name);
    if (m_HideEvent == HideEvent::HideEnd)
    {
        m_wait = m_HideClip->length;
        m_hidePending = true;
    }
}

void ZKUIShowEffect::Update()
{
    if (!m_hidePending)
        return;
    // Compared before this frame's time is added: a 0.5 second wait with 0.25 second frames hides
    // on the third update.
    if (m_elapsed >= m_wait)
    {
        m_hidePending = false;
        SetActiveImmediata(false);
    }
    m_elapsed += GetWorld().GetClock().GetDeltaTime();
}
