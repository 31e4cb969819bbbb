#pragma once

#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"
#include "ZKPopupRepeat.h"
#include "ZKPopupScrollList.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

struct ZKLocalWeaponItemData;
class ZKItemData;

class ZKPopupArgs_PvpWeaponList final : public ZKPopupArgs
{
public:
    ZKPopupArgs_PvpWeaponList() : ZKPopupArgs(ZKPopupType::PvpWeaponList) {}
};

// One weapon card: its picture and count, its price, and on the selected
// card the play or buy button and the info button. A card whose weapon ran
// out counts down to its free charge and grants it when the time comes.
class ZKUIPvpWeaponItem final : public engine::Component
{
public:
    static constexpr float Width = 600;
    static constexpr float Height = 170;
    static constexpr float RefreshSeconds = 0.2f;

    ZKPopupItemIcon WeaponIcon;
    engine::Handle<engine::ui::Label> PriceLabel;
    engine::Handle<engine::ui::Label> ItemCountLabel;
    engine::Handle<engine::ui::Sprite> PriceSprite;
    engine::Handle<engine::Object> InteractiveBtn;
    engine::Handle<engine::Object> WeaponInfoButton;
    engine::Handle<engine::Object> PlayGroup;
    engine::Handle<engine::Object> BuyGoodsGroup;
    engine::Handle<engine::Object> _selectWidget;
    engine::Handle<engine::Object> _countNoneZeroGroup;
    engine::Handle<engine::Object> _countZeroGroup;
    engine::Handle<engine::ui::Label> _freeTimeLabel;
    engine::Handle<engine::Object> _freetimeGroup;
    engine::Handle<engine::ui::Label> _nameLabel;

    // A card under `parent`.
    static ZKUIPvpWeaponItem* Create(engine::Object& parent);
    void Set(uint32_t weaponId, std::function<void(uint32_t)> onSelect);
    uint32_t WeaponID() const { return _weaponID; }

    void RefreshUI();
    void UpdateAdsFreeTimeLabel();
    bool IsFreeChargeRunning() const;

    void OnClickSelect();
    void OnClickPlay();
    void OpenWeaponInfo();

protected:
    void Update() override;

private:
    uint32_t _weaponID = 0;
    std::function<void(uint32_t)> _onSelect;
    ZKPopupRepeat m_refresh{RefreshSeconds};
};

// The PvP tab's weapons: a card per weapon owned when the list opened, the
// highest order first; touching a card selects its weapon, and the selected
// card's play button starts a match with it.
class ZKPopup_PvpWeaponList final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PvpWeaponList";
    // The window the cards scroll in, on the panel.
    static constexpr float ListWidth = 620;
    static constexpr float ListHeight = 780;
    static constexpr float ListCentreY = -35;
    struct Texts
    {
        static constexpr uint32_t Title = 902380;
        static constexpr uint32_t Play = 902381;
        static constexpr uint32_t FreeCharge = 902382;
        static constexpr uint32_t CountZero = 902383;
    };

    // What a card's play button starts, the weapon info popup and the
    // analytics' region; the game sets them at boot, a test its own.
    struct Services
    {
        std::function<bool()> IsCanPvpPlayTime;
        std::function<void()> EnterPvp;
        std::function<void(uint32_t weaponId, std::function<void(bool)> result)> OpenWeaponInfo;
        // One more of a weapon whose free charge is due; false when the
        // weapon is not in the save.
        std::function<bool(uint32_t weaponId)> AddFreeWeaponCharge;
        std::function<std::string()> Region;
    };
    static Services& Hooks();

    static void RegisterTemplate(engine::TemplateLibrary& library);
    static bool Open(std::function<void()> onEnd);

    // The weapon save's row and the item row of a weapon; null when absent.
    static ZKLocalWeaponItemData* SavedWeapon(uint32_t weaponId);
    static const ZKItemData* WeaponRow(uint32_t weaponId);
    // The currency picture of the row's price: gold or chocolate, else none.
    static std::string PriceSprite(const ZKItemData& row);
    // The seconds to a weapon's free charge while one runs (none held, a
    // last use, a charge time, the unbiased clock up); none otherwise.
    static std::optional<int64_t> FreeChargeRemainSec(uint32_t weaponId);
    // The object name that sorts cards by order point, highest first.
    static std::string CardName(int32_t uiOrderPoint);

    engine::Handle<engine::Object> _itemParent;
    ZKPopupScrollList m_list;

    const std::vector<engine::Handle<ZKUIPvpWeaponItem>>& Items() const { return _itemList; }
    ZKUIPvpWeaponItem* FindCard(uint32_t weaponId) const;
    void RefreshUI();
    void OnWeaponSelected(uint32_t weaponId);
    void OnClick_Close() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void Update() override;

private:
    void Initialize();
    void CenterOnSelected();
    std::vector<engine::Handle<ZKUIPvpWeaponItem>> _itemList;
    bool m_built = false;
};
