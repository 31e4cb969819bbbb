#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
}
} // namespace engine
class ZKUIGoldShopItemList;

class ZKPopup_GoldShopArgs final : public ZKPopupArgs
{
public:
    ZKPopup_GoldShopArgs() : ZKPopupArgs(ZKPopupType::GoldShop) {}
};

// The shop of real-money offers: gold packs, bundles and the period offers,
// in a short view that opens to the full one, and the way to the premium
// ticket. Every show starts in the short view.
class ZKPopup_GoldShop final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_GoldShop";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901300;
        static constexpr uint32_t MoreOffers = 901301;
        static constexpr uint32_t PremiumTicket = 901303;
        static constexpr uint32_t PremiumTicketDay = 901304;
    };
    // The purchase logic opens, refreshes and reports through the popups.
    static void ConnectShopLogic();
    // Opens the shop, or lays it out again when it shows.
    static void Open();

    engine::Handle<ZKUIGoldShopItemList> m_ShopItemList;
    engine::Handle<engine::Object> m_PremiunTicketBuyBtn;
    engine::Handle<engine::ui::Label> m_PremiumTicketBtnLabel;

    void UpdateUIState(bool reposition);
    void OnClickPremiumTicket();
    void OnClickMoreOffers();
    void OnClick_Close() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;

private:
    void RefreshPremiumTicketButton();
};
