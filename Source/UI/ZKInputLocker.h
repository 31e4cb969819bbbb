#pragma once

#include "ZKInputEventHandler.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui
{
class UICamera;
}
class ZKUITextTranslation;

// The full-screen blocker over the whole UI. Callers hold named locks: direct
// locks (a blocker during animations and transitions) and net locks (an
// overlay during server, purchase and ad calls, with a cancel button after a
// delay). While any lock is held the locker is the newest input handler and
// takes the back key and pause.
class ZKInputLocker final : public engine::Component, public ZKInputEventHandler
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/InputLocker";
    using CancelCallback = std::function<void()>;

    // The locker's object made from its template, active; null without one.
    static engine::Object* Create();
    static ZKInputLocker* Instance();

    bool DirectLock(std::string_view key);
    bool DirectUnLock(std::string_view key);
    // Locks now and unlocks after the seconds and the end of that frame. The
    // unlock releases only the lock this call took: a key someone else already
    // held (or took again in between) stays held.
    void DirectAutoUnLock(std::string_view key, float seconds);
    // A delay of 0 means the locker's own cancel delay.
    bool NetLock(std::string_view key, CancelCallback onCancel = nullptr, float cancelDelay = 0);
    bool NetUnLock(std::string_view key);
    bool UnLockAll();

    bool IsLocking() const { return IsNetLocking() || IsDirectLocking(); }
    bool IsNetLocking() const { return !m_netLocks.empty(); }
    bool IsDirectLocking() const { return !m_directLocks.empty(); }
    int GetNetLockCount() const { return static_cast<int>(m_netLocks.size()); }
    int GetDirectLockCount() const { return static_cast<int>(m_directLocks.size()); }
    bool IsCancelButtonShown() const;
    const std::string& GetCancelKey() const { return m_cancelKey; }

    void SetActiveAdsBG(bool active);
    void OnClickCancelNet();
    bool OnInputEvent(ZKInputEventType) override { return true; }

    // Editor fields.
    int m_CameraMaxDepth = 100;
    int m_CameraMinDepth = 0;
    engine::Handle<engine::ui::UICamera> m_Camera;
    float m_CancelButtonDelayTime = 5.0f;
    engine::Handle<engine::Object> m_UIRoot;
    engine::Handle<engine::Object> m_NetLockerUIRoot;
    engine::Handle<engine::Object> m_DirectLockerUIRoot;
    engine::Handle<engine::Object> m_BGGroup;
    engine::Handle<engine::Object> m_CancelInputGroup;
    engine::Handle<engine::Object> m_AdsBGGroup;
    std::vector<engine::Handle<ZKUITextTranslation>> m_TextTranslationList;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The lock's holder ticket, 0 when the key was held already.
    uint64_t TakeDirectLock(std::string_view key);
    engine::Routine AutoUnLockRoutine(std::string key, uint64_t ticket, float seconds);
    engine::Routine CancelDelayRoutine(float seconds);
    void ShowNetOverlay();
    void HideCancelButton();
    void Register(bool wasLocking);
    void UnregisterWhenFree();

    bool m_pendingHide = false;
    engine::RoutineId m_cancelRoutine{};
    bool m_cancelRoutineRunning = false;
    CancelCallback m_cancelCallback;
    std::string m_cancelKey;
    std::map<std::string, uint64_t, std::less<>> m_netLocks;
    std::map<std::string, uint64_t, std::less<>> m_directLocks;
    uint64_t m_nextTicket = 1;
};
