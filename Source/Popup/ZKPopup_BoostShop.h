#pragma once

#include "ZKPopupGoodsPurchase.h"
#include "ZKPopupObject.h"
#include "ZKRequestShared.h"

#include "engine/Handle.h"

#include <cstdint>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopupArgs_BoostShop final : public ZKPopupArgs
{
public:
    ZKPopupArgs_BoostShop() : ZKPopupArgs(ZKPopupType::BoostShop) {}
    ZKShopBuyType BuyKind = ZKShopBuyType::Booster;
    uint32_t ItemUID = 0;
};

// Sells one booster or consume item for gold (or chocolate): its name,
// description, picture, price and the count a purchase gives. A purchase
// that went through confirms the popup; one that could not be paid or was
// refused leaves it open.
class ZKPopup_BoostShop final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_BoostShop";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Buy = 901302;
    };

    int32_t m_ImageWidth = 100;
    engine::Handle<engine::ui::Label> m_TitleLabel;
    engine::Handle<engine::ui::Label> m_ExplainLabel;
    engine::Handle<engine::ui::Label> m_GoldCountLabel;
    engine::Handle<engine::ui::Sprite> m_IconSptrite;
    engine::Handle<engine::ui::Label> m_CountLabel;
    engine::Handle<engine::Object> m_ItemIconBG;

    void OnClickBuyItem();
    void OnClick_Close() { Close(); }
    void UpdateUIState();

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;

private:
    ZKPopupGoodsPurchase m_purchase;
};
