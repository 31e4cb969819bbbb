#pragma once

#include "ZKInputEventHandler.h"
#include "ZKPopupArgs.h"
#include "ZKUIBase.h"

#include "engine/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ZKUIClipAnimator;

// The base of every popup: the open and close animation, the input lock while
// it animates, the back key, and the record's confirm and close callbacks.
class ZKPopupObject : public ZKUIBase, public ZKInputEventHandler
{
public:
    using CloseListener = std::function<void(ZKPopupObject&, float duration)>;
    // Advancing the animator this far skips the open animation.
    static constexpr float SkipOpenSeconds = 10.0f;
    // Whether a tutorial step runs now (the tutorial sets it); a running step
    // keeps the back key from closing popups.
    static void SetTutorialStepQuery(std::function<bool()> query);

    bool Initialize(CloseListener closeListener);
    bool DoInit() const { return m_popupInitialized; }
    void Release();
    void SetData(std::shared_ptr<ZKPopupArgs> args) { m_args = std::move(args); }
    const std::shared_ptr<ZKPopupArgs>& GetData() const { return m_args; }
    ZKPopupType GetPopupType() const { return m_args ? m_args->PopupType : ZKPopupType::None; }
    void SetParent(engine::Object* parent);

    bool Show(int openOrder);
    bool UpdateDirect(const std::shared_ptr<ZKPopupArgs>& args) { return OnUpdateDirect(args); }
    bool IsShow() const;
    bool IsOpenedWithAnimation() const { return m_openedWithAnimation; }

    void Close(bool force = false) { PlayHideDirect(force, false); }
    void Hide(bool force = false) { PlayHideDirect(force, false); }
    void Confirm() { PlayHideDirect(false, true); }
    void HideWithResponse() { PlayHideDirect(false, true); }
    void ConfirmClose() { PlayHideDirect(false, true); }
    void PlayHideDirectWithResponse(bool force) { PlayHideDirect(force, true); }
    void PlayHideDirect(bool force, bool isConfirm);
    // Closes with neither callback.
    void CloseWithNoResponse();
    bool CanCloseNow() const;

    bool OnInputEvent(ZKInputEventType event) override;
    // The sorting order the popup's panels show in while it is open; the
    // manager raises a popup to the highest open one's. 0: the popups' own.
    virtual int SortingBand() const { return 0; }

    static constexpr bool IsNeedShowBlurType() { return true; }
    static constexpr bool IsNeedUseUIRootFarType() { return false; }

    // Editor fields.
    float m_PopupAnimOpenLockTime = 0.333f;
    float m_ForceCloseAnimDuration = 0.0f;
    engine::Handle<ZKUIClipAnimator> m_Animator;
    // The close clip's length; none without a close clip.
    std::optional<float> m_CloseAnimationClip;
    std::string m_AnimatorOpenName = "Open";
    std::string m_AnimatorCloseName = "Close";

protected:
    bool OnInit() override { return true; }
    void OnDestroy() override;

    virtual bool CanShow(const ZKPopupArgs&) { return true; }
    virtual void OnRelease() {}
    virtual void OnBeginClose() {}
    virtual bool OnUpdateDirect(const std::shared_ptr<ZKPopupArgs>&) { return false; }
    virtual bool OnShow(ZKPopupArgs&) { return false; }
    virtual void OnHide() {}
    virtual bool OnInitialize() { return false; }
    // The back key: true when the popup took it.
    virtual bool TryClose();

private:
    engine::Routine CloseWaitRoutine(float length, bool isConfirm);
    void FinishClose(bool isConfirm);
    void HideAndDeactivate();
    void NotifyClosing(float duration);

    bool m_popupInitialized = false;
    CloseListener m_closeListener;
    std::shared_ptr<ZKPopupArgs> m_args;
    bool m_openedWithAnimation = false;
};
