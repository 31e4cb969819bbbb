#pragma once

#include "ZKPopup_GoldShopBought.h"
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
class ZKUIGoldShopItemObject;

class ZKPopup_SaleShopArgs final : public ZKPopupArgs
{
public:
    ZKPopup_SaleShopArgs() : ZKPopupArgs(ZKPopupType::SaleShop) {}
    bool ShowLockerClose = false;
};

// The sale's one offer with its price and, beside it, the price of the
// regular pack it stands in for. A purchase of it closes the popup.
class ZKPopup_SaleShop final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_SaleShop";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901318;
        static constexpr uint32_t Regular = 901319; // {0}: the regular price
        static constexpr uint32_t Buy = 901302;
        static constexpr uint32_t Later = 901320;
    };

    engine::Handle<engine::Object> m_LockerCloseGroup;
    engine::Handle<ZKUIGoldShopItemObject> m_GoldShopObject;
    engine::Handle<engine::ui::Label> m_SalePriceLabel;
    engine::Handle<engine::Object> m_SalePriceGroup;

    void RefreshSaleOffer();
    void OnClickBuyShopItem();
    void OnClick_Close() { Close(); }
    void OnBought(const ZKGoldShopBuySuccessMessage* bought);

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnRelease() override;

private:
    ZKPopupBoughtReceiver m_bought;
};
