#pragma once

#include "ZKTutorialData.h"
#include "ZKTutorialPanelState.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Object;
namespace ui
{
class Label;
class Panel;
class Sprite;
class TweenAlpha;
class Widget;
} // namespace ui
} // namespace engine
class ZKTutorialFocusObject;
class ZKTutorialOperatorDialogStringAnimation;

// The tutorial's screen layer: the operator with her typed dialog or a plain
// text box, the dim with its hole over the target (a named target is lifted
// above the dim so it stays visible and takes touches), the objects a step
// places, the full-screen lock and the skip button.
class ZKTutorialMainUI final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Tutorial/UITutorialMain";
    using Callback = std::function<void()>;

    // The waits of the operator's clips, seconds.
    static constexpr float AppearDelay = 1.0f;
    static constexpr float DisappearDelay = 1.0f;
    // The skip button shows this long after a step does (scaled seconds).
    static constexpr float SkipDelay = 5.0f;
    // A step that hides its skip button still offers it after this long
    // (real seconds), so a step whose operation never comes cannot hold
    // the player for good.
    static constexpr float SkipTimeout = 20.0f;
    // What a lifted target's panels take while lifted.
    static constexpr int LiftSortingOrder = 1;
    static constexpr int LiftDepthAdd = 90;

    static void RegisterTemplate();
    static ZKTutorialMainUI* Create();

    void SetParent(engine::Object* parent);
    void SetActive(bool on);
    bool GetActive() const;
    void SetActiveLocker(bool on);
    bool IsLockerActive() const;
    void SetEventHandler(Callback onOperatorClick, Callback onSkip);
    void ClearEventHandler();
    void DeactiveObjectAll();

    bool StartSequence(const ZKTutorialSequenceData* row, bool isFirst, bool isLast);
    void EndSequence();

    bool PlayOperatorDisappearAnim();
    void StartDelayOperatorDisAppear(Callback onEnd);
    void ClearOperatorDisappearType() { m_disappearType = ZKOperatorDisappearType::None; }
    void DestroyPrefabObjects();
    void DeactiveIndiatorAndStoryObject();
    void StartDeactiveIndiatorAndStoryObjectLater(float duration);
    void StartDelayDeActive(float duration);

    void ProcessBackButton() { ConfirmOperator(); }
    void ForceAssignOperatorText();
    // The operator's button and the skip button.
    void OnClickEnter();
    void OnClickSkipTutorial();
    void SetActiveDialogEndAlarmObject(bool on);
    void SetActiveDialogStringGroup(bool on);
    void SetActiveTutorialSkipBtn(bool on);

    const ZKTutorialSequenceData* GetRow() const { return m_row; }
    ZKTutorialFocusObject* GetFocusTarget() const;
    const std::string& GetCurrentClip() const { return m_currentClip; }
    bool IsSkipButtonShown() const;
    // The hole's centre in the layer's space, and the mask the shape asks for.
    engine::Vector3 GetIndicatorLocalPosition() const;
    const std::string& GetMaskPath() const { return m_maskPath; }

    // Editor fields (the template sets them).
    engine::Handle<engine::Object> m_PrefabListParent;
    engine::Handle<engine::Object> m_PrefabListParent_BottomAnchor;
    engine::Handle<engine::Object> m_RootObject;
    engine::Handle<engine::Object> m_LockObject;
    engine::Handle<engine::ui::Panel> m_FocusPanel;
    engine::Handle<engine::Object> m_IndicatorObject;
    engine::Handle<engine::Object> m_IndicatorParentTransform;
    engine::Handle<engine::Object> m_IndicatorTransform;
    engine::Handle<engine::ui::Panel> m_IndicatorPanel;
    engine::Handle<engine::ui::TweenAlpha> m_twIndicatorLocker;
    engine::Handle<engine::ui::Sprite> m_ColliderLeft;
    engine::Handle<engine::ui::Sprite> m_ColliderTop;
    engine::Handle<engine::ui::Sprite> m_ColliderRight;
    engine::Handle<engine::ui::Sprite> m_ColliderBottom;
    // The bright edge drawn around the hole.
    std::array<engine::Handle<engine::ui::Sprite>, 4> m_HoleFrame;
    engine::Handle<engine::Object> m_OperatorObject;
    engine::Handle<engine::Object> m_OperatorParent;
    engine::Handle<engine::ui::Widget> m_OperatorColliderBG;
    engine::Handle<engine::ui::Widget> m_OperatorCollider;
    engine::Handle<engine::Object> m_OperatorTextureTransform;
    engine::Handle<engine::Object> m_OperoatorDialogGroup;
    engine::Handle<ZKTutorialOperatorDialogStringAnimation> m_DialogStringAnimation;
    engine::Handle<engine::Object> m_TextBoxGroup;
    std::array<engine::Handle<engine::Object>, 4> m_TextBoxGroupParent;
    engine::Handle<engine::ui::Label> m_TextBoxLabel;
    engine::Handle<engine::ui::Sprite> m_TextBoxBG;
    int m_TextBoxDefaultTopAnchor = 45;
    engine::Handle<engine::ui::Widget> m_TextOperatorCollider;
    engine::Handle<engine::ui::Widget> m_TextOperatorColliderBG;
    engine::Handle<engine::Object> m_DialogEndAlarmObject;
    engine::Handle<engine::Object> m_TutorialSkipBtn;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ConfirmOperator();
    void CloseOperatorDialog();
    void UpdateOperatorUI(const ZKTutorialSequenceOperatorData* op);
    void OpenDialog(const ZKTutorialSequenceOperatorData& op);
    void UpdateIndicatorUI(const ZKTutorialSequenceIndicatorData* indicator);
    void PlaceIndicatorAt(engine::Vector3 world);
    static engine::Vector3 KeepHoleOnScreen(engine::Vector3 centre, float halfX, float halfY);
    void PlaceIndicatorColliders();
    void PlayIndicatorLocker(float duration, bool forward);
    void FocusTargetUnderIndicator(const std::string& name);
    void FocusOnObject(ZKTutorialFocusObject& target);
    void ReturnIndicatorFocusPanelObject();
    void ReturnMovedTarget();
    // Where an object shows, in this layer's world (it may sit under another UI root).
    engine::Vector3 ToLayerWorld(const engine::Object& object) const;
    void SpawnSequenceObjects();
    void UpdatePrefabListPosition(const std::string& targetName);
    void SetTextBoxAnchor(ZKTextboxAnchorType anchor);
    bool PlayOperatorAppearAnim(ZKOperatorAppearType type);
    void PlayOperatorAnim(std::string_view clip);
    void PlayOperatorLoop();
    void ClearOperatorAnimAll();
    void AnimateOperator(float delta);
    void FollowFocusTarget();
    void HoldOperatorLock(bool on);
    engine::Routine DelayOperatorAppear(const ZKTutorialSequenceOperatorData* op);
    engine::Routine DelayOperatorDisAppear(Callback onEnd);
    engine::Routine DeactiveIndiatorAndStoryObjectLater(float duration);
    engine::Routine DelayDeActive(float duration);

    const ZKTutorialSequenceData* m_row = nullptr;
    Callback m_onOperatorClick;
    Callback m_onSkip;
    ZKOperatorDisappearType m_disappearType = ZKOperatorDisappearType::None;
    std::string m_currentClip;
    float m_clipTime = 0;
    float m_forceShowCountdown = 0;
    bool m_skipPending = false;
    float m_skipCountdown = 0;
    float m_skipTimeout = 0;
    std::string m_maskPath;
    bool m_operatorLocked = false;
    engine::Handle<ZKTutorialFocusObject> m_focusTarget;
    std::vector<engine::Handle<ZKTutorialFocusObject>> m_focusStack;
    std::vector<ZKTutorialPanelState> m_panelStates;
    // The panel a target without one of its own is drawn by while lifted.
    engine::Handle<engine::ui::Panel> m_liftPanel;
    // A target of another UI root, moved into the lift panel, and its place.
    engine::Handle<engine::Object> m_moved;
    engine::Handle<engine::Object> m_movedFrom;
    size_t m_movedIndex = 0;
    engine::Vector3 m_movedLocal;
};
