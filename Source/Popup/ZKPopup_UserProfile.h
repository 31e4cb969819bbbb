#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupScrollList.h"
#include "ZKRequestShared.h"
#include "ZKUIBase.h"

#include "engine/Handle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ZKItemData;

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

// A page of the profile: its list of portraits or emotions and the two looks
// of its tab button. A plain page only shows and hides its object.
class ZKUserProfileTabView : public ZKUIBase
{
public:
    virtual bool Initialize() { return true; }
    virtual void Release() {}
    virtual void Show();
    virtual void Hide();
    uint32_t GetSelectedID() const { return m_selected; }

    engine::Handle<engine::Object> _showToggle;
    engine::Handle<engine::Object> _hideToggle;
    // The grid and scroll view of the entries, which are made under its grid.
    ZKPopupScrollList m_list;

protected:
    bool OnInit() override { return true; }
    virtual void Refresh() {}
    // The name that puts higher UI order points first in the grid.
    static std::string EntryName(uint32_t itemUID);
    // Buys the item for goods; a purchase selects it and redraws the page.
    void Buy(ZKShopBuyType kind, uint32_t itemUID);

    uint32_t m_selected = 0;
    // The entries were made: the next show scrolls to the first.
    bool m_startAtTop = false;
};

// What a portrait or an emotion of the profile shows: its picture and count,
// the in-use mark, and its use and price buttons, each reported through one
// callback.
class ZKUserProfileItem : public ZKUIBase
{
public:
    using ActionCallback = std::function<void(ZKUserProfileItemAction, uint32_t uid)>;

    void Set(uint32_t uid, ActionCallback callback);
    void OnClickUse() { Report(ZKUserProfileItemAction::Use); }
    void OnClickBuy() { Report(ZKUserProfileItemAction::Buy); }

    engine::Handle<engine::ui::Sprite> m_Icon;
    engine::Handle<engine::ui::Label> m_Count;
    engine::Handle<engine::Object> _activeGroup;
    engine::Handle<engine::Object> _useBtnGroup;
    engine::Handle<engine::Object> _buyPriceGroup;
    engine::Handle<engine::ui::Sprite> _buyPriceSprite;
    engine::Handle<engine::ui::Label> _buyPriceLabel;

protected:
    bool OnInit() override { return true; }
    void Report(ZKUserProfileItemAction action) const;
    // The picture (grey when not held), the count and the price of the item.
    void ShowItem(const ZKItemData* item, int32_t count) const;

    uint32_t m_uid = 0;
    ActionCallback m_callback;
};

// One portrait of the portrait page: owned, in use, locked by a level or a
// score, or for sale once selected.
class ZKUserProfile_PortraitItem final : public ZKUserProfileItem
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UserProfile/UIUserProfilePortraitItem";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUserProfile_PortraitItem* Create(engine::Object& parent);

    void RefreshUI(uint32_t selectedUID);
    bool IsLock() const;
    void OnClickEnter();
    void Clear() { m_callback = nullptr; }
    uint32_t PortraitID() const { return m_uid; }

    engine::Handle<engine::Object> _lockGroup;
    engine::Handle<engine::ui::Label> _lockLevelLabel;
};

// One emotion of the emotion page, an equip slot, or the emotion picked for
// a slot. Emotions have no lock.
class ZKUserProfile_EmotionItem final : public ZKUserProfileItem
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UserProfile/UIUserProfileEmotionItem";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUserProfile_EmotionItem* Create(engine::Object& parent);

    void RefreshUI(uint32_t selectedUID);
    void OnClickEnter() { Report(ZKUserProfileItemAction::Select); }
    void Clear()
    {
        m_callback = nullptr;
        m_uid = 0;
    }
    uint32_t EmotionID() const { return m_uid; }
};

// Every portrait of the inventory: a tap selects one, Use puts an owned one
// in use (the picture PvP opponents see), Buy sends it to the shop.
class ZKUserProfile_Portrait final : public ZKUserProfileTabView
{
public:
    bool Initialize() override;
    void OnItemAction(ZKUserProfileItemAction action, uint32_t uid);
    void RefreshItems();
    void RefreshEquipped();
    ZKUserProfile_PortraitItem* FindItem(uint32_t uid) const;
    const std::vector<engine::Handle<ZKUserProfile_PortraitItem>>& GetItems() const { return m_items; }

    // The row that always shows the portrait in use, made under its parent.
    engine::Handle<ZKUserProfile_PortraitItem> _currEquipPortrait;
    engine::Handle<engine::Object> _equipParent;

protected:
    void Refresh() override
    {
        RefreshItems();
        RefreshEquipped();
    }

private:
    std::vector<engine::Handle<ZKUserProfile_PortraitItem>> m_items;
};

// Every emotion of the inventory and the row of slots the player takes into
// PvP: Use on an owned emotion picks it, a tap on a slot puts it there.
class ZKUserProfile_Emotion final : public ZKUserProfileTabView
{
public:
    static constexpr size_t SlotCount = 5;
    bool Initialize() override;
    void OnItemAction(ZKUserProfileItemAction action, uint32_t uid);
    void EquipToSlot(int32_t slot);
    void OnClickCancelSelect() { EndSelect(); }
    void RefreshItems();
    void RefreshSlots();
    void EndSelect();
    bool IsChoosingSlot() const;
    ZKUserProfile_EmotionItem* FindItem(uint32_t uid) const;
    const std::vector<engine::Handle<ZKUserProfile_EmotionItem>>& GetItems() const { return m_items; }

    std::array<engine::Handle<ZKUserProfile_EmotionItem>, SlotCount> _currEquipEmotions;
    engine::Handle<ZKUserProfile_EmotionItem> _reserveSelectEmotionItem;
    engine::Handle<engine::Object> _equipSelectingGroup;
    engine::Handle<engine::Object> _explainGroup;
    engine::Handle<engine::Object> _slotParent;

protected:
    void Refresh() override
    {
        RefreshItems();
        RefreshSlots();
    }

private:
    std::vector<engine::Handle<ZKUserProfile_EmotionItem>> m_items;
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
        static constexpr uint32_t EmotionHelp = 902650;
        static constexpr uint32_t ChooseSlot = 902651;
        static constexpr uint32_t Cancel = 902652;
    };
    static bool Open(std::function<void()> onClosed = nullptr);

    void OnClickPortrait();
    void OnClickEmotion();
    void OnClickClose() { Close(); }
    void SelectTab(ZKUserProfileTab tab);
    ZKUserProfileTab GetCurrentTab() const { return m_tab; }

    engine::Handle<ZKUserProfile_Portrait> _uiPortrait;
    engine::Handle<ZKUserProfile_Emotion> _uiEmotion;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override;
    void OnRelease() override;
    void Update() override;

private:
    ZKUserProfileTab m_tab = ZKUserProfileTab::Portrait;
};
