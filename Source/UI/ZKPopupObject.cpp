/*
 * Takes a popup from Initialize through Show to a close. SetData must supply the args before Show,
 * which refuses without them. PlayHideDirect tells the listener at once, plays the close clip if
 * it can, then hides the object and invokes one callback. The input helper holds the popup from
 * Show until it hides, which is how the back key reaches it.
 */
#include "ZKPopupObject.h"

#include "ZKInputHelper.h"
#include "ZKInputLocker.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIHelper.h"

#include "engine/Object.h"

namespace
{
// Shared by all popups; while unset, no tutorial step counts as running.
std::function<bool()> s_tutorialStepQuery;

void RemoveFromHelper(ZKInputEventHandler* handler)
{
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->Remove(handler);
}
} // namespace

void ZKPopupObject::SetTutorialStepQuery(std::function<bool()> query)
{
    s_tutorialStepQuery = std::move(query);
}

bool ZKPopupObject::Initialize(CloseListener closeListener)
{
    if (m_popupInitialized)
        return true;
    // A failure leaves the popup uninitialized, so a later call tries again. The base hook returns
    // false, so a concrete popup has to override it.
    if (!OnInitialize())
        return false;
    m_closeListener = std::move(closeListener);
    m_popupInitialized = true;
    return true;
}

void ZKPopupObject::Release()
{
    if (!m_popupInitialized)
        return;
    OnRelease();
    m_args.reset();
    m_popupInitialized = false;
}

void ZKPopupObject::SetParent(engine::Object* parent)
{
    ZKUIHelper::SetParent(&GetObject(), parent);
}

bool ZKPopupObject::IsShow() const
{
    return GetObject().IsActiveInHierarchy();
}

bool ZKPopupObject::Show(int openOrder)
{
    if (!m_args || !CanShow(*m_args))
        return false;
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->AddLast(this);
    const bool wasShown = IsShow();
    ZKUIHelper::SetActive(&GetObject(), true);
    if (!OnShow(*m_args))
    {
        ZKUIHelper::SetActive(&GetObject(), false);
        // A popup that is not shown must not sit in the back-key chain: it
        // would take every later pause.
        RemoveFromHelper(this);
        return false;
    }
    // Kept for the close as well: a popup opened without the animation also closes without one.
    m_openedWithAnimation = openOrder == 1 && !wasShown;
    ZKUIClipAnimator* animator = m_Animator.Get();
    if (!animator)
        return true;
    if (m_openedWithAnimation)
    {
        // The lock is keyed by the object's name and releases itself after the lock time.
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            locker->DirectAutoUnLock(GetObject().GetName(), m_PopupAnimOpenLockTime);
    }
    else
    {
        animator->Advance(SkipOpenSeconds);
    }
    return true;
}

void ZKPopupObject::NotifyClosing(float duration)
{
    if (m_closeListener)
        m_closeListener(*this, duration);
}

void ZKPopupObject::PlayHideDirect(bool force, bool isConfirm)
{
    ZKUIClipAnimator* animator = m_Animator.Get();
    if (force || !m_openedWithAnimation || !animator || !animator->IsEnabled() || !m_CloseAnimationClip)
    {
        OnBeginClose();
        NotifyClosing(0);
        FinishClose(isConfirm);
        return;
    }
    const float length = *m_CloseAnimationClip;
    OnBeginClose();
    // A nonzero override changes only what the listener is told. With a clip of 0.3 and an
    // override of 0.1, the blur gets 0.1 while the popup still hides after 0.3.
    NotifyClosing(m_ForceCloseAnimDuration != 0 ? m_ForceCloseAnimDuration : length);
    animator->Play(m_AnimatorCloseName);
    StartRoutine(CloseWaitRoutine(length, isConfirm));
}

engine::Routine ZKPopupObject::CloseWaitRoutine(float length, bool isConfirm)
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectAutoUnLock(GetObject().GetName(), length);
    // A clip of zero length still waits for the end of the frame below.
    if (length > 0)
        co_await engine::Seconds(length);
    co_await engine::EndOfFrame{};
    FinishClose(isConfirm);
}

void ZKPopupObject::FinishClose(bool isConfirm)
{
    // Held here because HideAndDeactivate drops m_args. As the popup is hidden before the callback
    // runs, the callback may open it again with new args, and ClearCallbacks then still acts on
    // the old record.
    const std::shared_ptr<ZKPopupArgs> args = m_args;
    HideAndDeactivate();
    if (!args)
        return;
    if (isConfirm)
        args->InvokeConfirm();
    else
        args->InvokeClose();
    args->ClearCallbacks();
}

void ZKPopupObject::HideAndDeactivate()
{
    OnHide();
    RemoveFromHelper(this);
    m_args.reset();
    ZKUIHelper::SetActive(&GetObject(), false);
}

void ZKPopupObject::CloseWithNoResponse()
{
    OnBeginClose();
    NotifyClosing(0);
    HideAndDeactivate();
}

bool ZKPopupObject::CanCloseNow() const
{
    // A clip still running (normalized time below 1) blocks the close; a missing or disabled
    // animator does not.
    if (const ZKUIClipAnimator* animator = m_Animator.Get();
        animator && animator->IsEnabled() && animator->GetNormalizedTime() < 1.0f)
        return false;
    if (s_tutorialStepQuery && s_tutorialStepQuery())
        return false;
    return true;
}

bool ZKPopupObject::TryClose()
{
    if (!IsShow())
        return false;
    // A shown popup reports the key as taken even when it may not close yet.
    if (CanCloseNow())
        PlayHideDirect(false, false);
    return true;
}

bool ZKPopupObject::OnInputEvent(ZKInputEventType event)
{
    switch (event)
    {
    // Pause is taken without closing anything.
    case ZKInputEventType::Pause:
        return true;
    case ZKInputEventType::Escape:
        return TryClose();
    }
    return false;
}

void ZKPopupObject::OnDestroy()
{
    // Covers a popup destroyed while shown, which never went through HideAndDeactivate.
    RemoveFromHelper(this);
}
