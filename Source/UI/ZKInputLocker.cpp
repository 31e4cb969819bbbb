/*
 * Two maps of named locks decide which overlay shows and whether the locker sits in the input
 * helper's list. Taking a lock compares the state before and after, so the locker joins the helper
 * with its first lock, and releasing the last one takes it out. Net locks share a single cancel
 * slot, a key with its callback, and a routine reveals the cancel button after a delay. Tickets
 * from one counter let a delayed unlock recognise its own lock.
 */
#include "ZKInputLocker.h"

#include "ZKInputHelper.h"
#include "ZKUIHelper.h"
#include "ZKUITemplate.h"
#include "ZKUITextTranslation.h"

#include "engine/ui/UIInput.h"

namespace
{
ZKInputLocker* s_instance = nullptr;
}

engine::Object* ZKInputLocker::Create()
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath);
    if (object)
        object->SetActive(true);
    return object;
}

ZKInputLocker* ZKInputLocker::Instance()
{
    return s_instance;
}

void ZKInputLocker::Awake()
{
    // The first locker to awake stays the instance, and OnDestroy clears the pointer only for the
    // locker that holds it.
    if (!s_instance)
        s_instance = this;
    ZKUIHelper::SetActive(m_NetLockerUIRoot.Get(), false);
    ZKUIHelper::SetActive(m_DirectLockerUIRoot.Get(), false);
    ZKUIHelper::SetActive(m_AdsBGGroup.Get(), false);
    ZKUIHelper::SetActive(m_BGGroup.Get(), true);
    HideCancelButton();
}

void ZKInputLocker::OnDestroy()
{
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->Remove(this);
    if (s_instance == this)
        s_instance = nullptr;
}

void ZKInputLocker::Update()
{
    // NetUnLock only raises this flag, so the button goes on the next Update. A net lock that
    // takes the cancel slot before then lowers it again.
    if (m_pendingHide)
    {
        m_pendingHide = false;
        HideCancelButton();
    }
}

void ZKInputLocker::Register(bool wasLocking)
{
    // The caller must read wasLocking before it touches a map. A net lock taken while a direct
    // lock is held finds wasLocking true and adds nothing.
    if (!wasLocking && IsLocking())
        if (ZKInputHelper* helper = ZKInputHelper::Instance())
            helper->AddLast(this);
}

void ZKInputLocker::UnregisterWhenFree()
{
    if (!IsLocking())
        if (ZKInputHelper* helper = ZKInputHelper::Instance())
            helper->Remove(this);
}

uint64_t ZKInputLocker::TakeDirectLock(std::string_view key)
{
    const bool wasLocking = IsLocking();
    // The counter starts at 1, so 0 can stand for a key that was already held.
    if (m_directLocks.contains(key))
        return 0;
    const uint64_t ticket = m_nextTicket++;
    m_directLocks.emplace(std::string(key), ticket);
    ZKUIHelper::SetActive(m_DirectLockerUIRoot.Get(), true);
    Register(wasLocking);
    return ticket;
}

bool ZKInputLocker::DirectLock(std::string_view key)
{
    return TakeDirectLock(key) != 0;
}

bool ZKInputLocker::DirectUnLock(std::string_view key)
{
    const auto it = m_directLocks.find(key);
    if (it == m_directLocks.end())
        return false;
    m_directLocks.erase(it);
    ZKUIHelper::SetActive(m_DirectLockerUIRoot.Get(), IsDirectLocking());
    UnregisterWhenFree();
    return true;
}

void ZKInputLocker::DirectAutoUnLock(std::string_view key, float seconds)
{
    // The routine gets its own copy of the key because it outlives the caller's view. With ticket
    // 0 it still waits, but releases nothing.
    StartRoutine(AutoUnLockRoutine(std::string(key), TakeDirectLock(key), seconds));
}

engine::Routine ZKInputLocker::AutoUnLockRoutine(std::string key, uint64_t ticket, float seconds)
{
    co_await engine::Seconds(seconds);
    co_await engine::EndOfFrame{};
    // If the lock was ticket 5, was released by hand and the key was taken again as 6, the tickets
    // differ and the newer lock stays.
    const auto it = m_directLocks.find(key);
    if (ticket != 0 && it != m_directLocks.end() && it->second == ticket)
        DirectUnLock(key);
}

bool ZKInputLocker::NetLock(std::string_view key, CancelCallback onCancel, float cancelDelay)
{
    const bool wasLocking = IsLocking();
    if (m_netLocks.contains(key))
        return false;
    m_netLocks.emplace(std::string(key), m_nextTicket++);
    ShowNetOverlay();
    Register(wasLocking);
    // A lock without a callback leaves an existing cancel slot alone. One with a callback, or the
    // first to find the slot empty, takes it over; HideCancelButton stops a countdown still
    // running, so the new key gets a full delay.
    if (!onCancel && !m_cancelKey.empty())
        return true;
    m_pendingHide = false;
    m_cancelCallback = std::move(onCancel);
    m_cancelKey = std::string(key);
    HideCancelButton();
    if (!m_cancelRoutineRunning)
    {
        m_cancelRoutineRunning = true;
        m_cancelRoutine =
            StartRoutine(CancelDelayRoutine(cancelDelay == 0 ? m_CancelButtonDelayTime : cancelDelay));
    }
    return true;
}

engine::Routine ZKInputLocker::CancelDelayRoutine(float seconds)
{
    co_await engine::Seconds(seconds);
    // Cleared first, so a later HideCancelButton does not try to stop a routine that has finished.
    m_cancelRoutineRunning = false;
    ZKUIHelper::SetActive(m_CancelInputGroup.Get(), true);
    if (engine::ui::UICamera* camera = m_Camera.Get())
        camera->SetDepth(static_cast<float>(m_CameraMaxDepth));
}

bool ZKInputLocker::NetUnLock(std::string_view key)
{
    const auto it = m_netLocks.find(key);
    if (it == m_netLocks.end())
        return false;
    m_netLocks.erase(it);
    // Other net locks may remain; the overlay then stays up, but no key owns the cancel slot.
    if (key == m_cancelKey)
    {
        m_cancelKey.clear();
        m_cancelCallback = nullptr;
        m_pendingHide = true;
    }
    ShowNetOverlay();
    UnregisterWhenFree();
    return true;
}

void ZKInputLocker::ShowNetOverlay()
{
    engine::Object* overlay = m_NetLockerUIRoot.Get();
    // An overlay already in the right state is left alone, so the labels are refreshed only when
    // it goes from hidden to shown.
    if (!overlay || overlay->IsActiveSelf() == IsNetLocking())
        return;
    overlay->SetActive(IsNetLocking());
    if (IsNetLocking())
        for (const auto& label : m_TextTranslationList)
            if (ZKUITextTranslation* t = label.Get())
                t->UpdateText();
}

void ZKInputLocker::HideCancelButton()
{
    ZKUIHelper::SetActive(m_CancelInputGroup.Get(), false);
    if (engine::ui::UICamera* camera = m_Camera.Get())
        camera->SetDepth(static_cast<float>(m_CameraMinDepth));
    if (m_cancelRoutineRunning)
    {
        StopRoutine(m_cancelRoutine);
        m_cancelRoutineRunning = false;
    }
}

bool ZKInputLocker::IsCancelButtonShown() const
{
    const engine::Object* group = m_CancelInputGroup.Get();
    return group && group->IsActiveSelf();
}

void ZKInputLocker::OnClickCancelNet()
{
    // Moved out first because both unlock calls below drop the stored callback. It runs last, so
    // locks it takes itself are not swept away.
    CancelCallback callback = std::move(m_cancelCallback);
    m_cancelCallback = nullptr;
    // Passed as a copy because NetUnLock clears m_cancelKey while still holding a view of its
    // argument.
    if (!m_cancelKey.empty())
        NetUnLock(std::string(m_cancelKey));
    UnLockAll();
    if (callback)
        callback();
}

bool ZKInputLocker::UnLockAll()
{
    const bool wasLocking = IsLocking();
    m_netLocks.clear();
    m_directLocks.clear();
    m_cancelKey.clear();
    m_cancelCallback = nullptr;
    m_pendingHide = false;
    HideCancelButton();
    ZKUIHelper::SetActive(m_NetLockerUIRoot.Get(), false);
    ZKUIHelper::SetActive(m_DirectLockerUIRoot.Get(), false);
    ZKUIHelper::SetActive(m_AdsBGGroup.Get(), false);
    if (wasLocking)
        if (ZKInputHelper* helper = ZKInputHelper::Instance())
            helper->Remove(this);
    return true;
}

void ZKInputLocker::SetActiveAdsBG(bool active)
{
    ZKUIHelper::SetActive(m_AdsBGGroup.Get(), active);
}
