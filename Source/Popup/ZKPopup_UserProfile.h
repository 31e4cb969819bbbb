#pragma once

#include "ZKPopupObject.h"
#include "ZKUIBase.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

enum class ZKUserProfileTab : int32_t
{
    Portrait = 0,
    Emotion = 1,
};

enum class ZKUserProfileItemAction : int32_t
{
    Select = 0,
    Use = 1,
    Buy = 2,
};

class ZKPopup_UserProfileArgs final : public ZKPopupArgs
{
public:
    ZKPopup_UserProfileArgs() : ZKPopupArgs(ZKPopupType::UserProfile) {}
};

// A page of the profile. The portrait and emotion pages derive from it; a
// plain page only shows and hides its object.
class ZKUserProfileTabView : public ZKUIBase
{
public:
    virtual bool Initialize() { return true; }
    virtual void Release() {}
    virtual void Show() { GetObject().SetActive(true); }
    virtual void Hide() { GetObject().SetActive(false); }

protected:
    bool OnInit() override { return true; }
};

// One portrait of the portrait page: owned, in use, locked by a level or a
// score, or for sale once selected.
class ZKUserProfile_PortraitItem final : public ZKUIBase
{
public:
    using ActionCallback = std::function<void(ZKUserProfileItemAction, uint32_t portraitUID)>;
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UserProfile/UIUserProfilePortraitItem";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUserProfile_PortraitItem* Create(engine::Object& parent);

    void Set(uint32_t portraitUID, ActionCallback callback);
    void RefreshUI(uint32_t selectedUID);
    bool IsLock() const;
    void OnClickEnter();
    void OnClickUse();
    void OnClickBuy();
    void Clear() { m_callback = nullptr; }
    uint32_t PortraitID() const { return m_uid; }

    engine::Handle<engine::ui::Sprite> m_Icon;
    engine::Handle<engine::ui::Label> m_Count;
    engine::Handle<engine::Object> _activeGroup;
    engine::Handle<engine::Object> _useBtnGroup;
    engine::Handle<engine::Object> _lockGroup;
    engine::Handle<engine::ui::Label> _lockLevelLabel;
    engine::Handle<engine::Object> _buyPriceGroup;
    engine::Handle<engine::ui::Sprite> _buyPriceSprite;
    engine::Handle<engine::ui::Label> _buyPriceLabel;

protected:
    bool OnInit() override { return true; }

private:
    uint32_t m_uid = 0;
    ActionCallback m_callback;
};

// The profile frame: the portrait page at every show, the emotion page a tab away.
class ZKPopup_UserProfile final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_UserProfile";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901790;
        static constexpr uint32_t PortraitTab = 901791;
        static constexpr uint32_t EmotionTab = 901792;
        static constexpr uint32_t Use = 901793;
        static constexpr uint32_t InUse = 901794;
        static constexpr uint32_t Close = 901795;
    };
    static bool Open(std::function<void()> onClosed = nullptr);

    void OnClickPortrait();
    void OnClickEmotion();
    void OnClickClose() { Close(); }
    void SelectTab(ZKUserProfileTab tab);
    ZKUserProfileTab GetCurrentTab() const { return m_tab; }

    engine::Handle<ZKUserProfileTabView> _uiPortrait;
    engine::Handle<ZKUserProfileTabView> _uiEmotion;
    engine::Handle<engine::ui::Sprite> m_PortraitTabOn;
    engine::Handle<engine::ui::Sprite> m_EmotionTabOn;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override;
    void OnRelease() override;

private:
    ZKUserProfileTab m_tab = ZKUserProfileTab::Portrait;
};
