#pragma once

#include "ZKFieldContentsType.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class TweenPosition;
class TweenScale;
} // namespace ui
} // namespace engine

class ZKUIFieldAlbumDecoShowButton;

// The lobby's fixed layer: the bottom bar of tab buttons with the new-item
// marks of the character tabs, one container per tab, the shortcut to the
// decoration room and the settings button. A press only reports its tab;
// the main logic decides.
class ZKUIFieldMain final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Field/New/UIFieldMain";
    // The tutorial's name for the Home tab, the way out of decoration mode.
    static constexpr const char* HomeTabTarget = "FieldHomeTab";
    using TabCallback = std::function<void(ZKFieldContentsType)>;

    struct MainButton
    {
        ZKFieldContentsType FieldContentsType = ZKFieldContentsType::Home;
        engine::Handle<engine::Object> Object;
        // The pop a button gives when its tab comes up.
        engine::Handle<engine::ui::TweenScale> Focus;

        // At normal speed, or all but at its end at once.
        void PlayFocusTween(bool animate) const;
        // Back to its own size, the pop stopped.
        void ResetAnimTransform() const;
    };
    std::vector<MainButton> m_FieldMainButtonList;
    std::vector<engine::Handle<engine::Object>> m_ContentsUIParentContainer;
    engine::Handle<engine::Object> m_BottomBar;
    engine::Handle<engine::ui::TweenPosition> m_BottomBarTween;
    engine::Handle<engine::Object> m_CostumeGuideGroup;
    engine::Handle<engine::Object> m_GuitarGuideGroup;
    engine::Handle<engine::Object> m_AccessoryGuideGroup;
    engine::Handle<ZKUIFieldAlbumDecoShowButton> m_AlbumDecoShowButton;

    // The new-item marks refresh this often while the screen is enabled.
    static constexpr float GuideRepeatSeconds = 0.5f;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUIFieldMain* Create(engine::Object* parent);
    static ZKUIFieldMain* Get();
    static void FreeInstance();

    bool Initialize(TabCallback onTab);
    void Release();
    engine::Object* GetFieldContentsParent(ZKFieldContentsType kind) const;
    // Focuses every bottom button of the new tab: each pops.
    void SetFieldContents(ZKFieldContentsType previous, ZKFieldContentsType next);
    // The bottom bar in place at once and the shortcut's badge and hint.
    void InitShow(ZKFieldContentsType kind);
    // The bottom bar slides in or out.
    void PlayBottomButtonAnimation(bool show);
    void UpdateAlbumDecoGuideIcon();
    // The marks of the outfit, guitar and charm tabs.
    void UpdateGuideIcon();
    // The marks' repeat, stepped by the frame's time (tests drive it).
    void StepGuideRepeat(float deltaSeconds);
    void OnClickTab(ZKFieldContentsType kind);
    void OnClickSetting();
    // The bar of tab buttons is this lobby's way home from every tab, its
    // home-exit button: it leaves the picture while the album's photo is
    // taken or the room plays a sequence, and comes back where it stood.
    void SetActiveHomeExitBtn(bool active);
    bool IsHomeExitBtnActive() const;
    // The home's settings button steps aside for the album's photo.
    void HideFieldHomeSettingBtn() { m_settingShown = false; }
    void ShowFieldHomeSettingBtn() { m_settingShown = true; }
    // The way home and the settings button both slide aside while the room
    // plays its album sequences, and come back after.
    void HideFieldHomeExitBtn();
    void ShowFieldHomeExitBtn();
    bool IsSettingBtnShown() const { return m_settingShown; }

protected:
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

private:
    void PlayBottomBar(bool show, bool immediate);

    TabCallback m_onTab;
    float m_guideTimer = 0;
    bool m_decoShownBeforeHide = false;
    bool m_settingShown = true;
};
