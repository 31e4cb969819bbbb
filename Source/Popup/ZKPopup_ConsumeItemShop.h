#pragma once

#include "ZKPopupGoodsPurchase.h"
#include "ZKPopupObject.h"
#include "ZKRequestShared.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopup_ConsumeItemShopArgs final : public ZKPopupArgs
{
public:
    ZKPopup_ConsumeItemShopArgs() : ZKPopupArgs(ZKPopupType::ConsumeItemShop) {}
    uint32_t ItemUID = 0;
    // Consume, PuzzleConsume or TriPeaksConsume: which play's stock it fills.
    ZKShopBuyType BuyShopKind = ZKShopBuyType::Consume;
};

// Sells a consume item the player ran out of in a play: its name, what it
// does and its gold price. Bought, the popup confirms (the play learns of the
// purchase); closed any other way, it tells the play nothing came.
class ZKPopup_ConsumeItemShop final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_ConsumeItemShop";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // onResult(true) once the item was bought, false when put away.
    static bool Open(ZKShopBuyType kind, uint32_t itemUID, std::function<void(bool)> onResult);
    struct Texts
    {
        static constexpr uint32_t Buy = 901302;
    };

    engine::Handle<engine::ui::Label> m_TitleLabel;
    engine::Handle<engine::ui::Label> m_ExplainLabel;
    engine::Handle<engine::ui::Label> m_GoldCountLabel;
    engine::Handle<engine::ui::Sprite> m_IconSptrite;

    void UpdateUIState();
    void OnClickBuyItem();
    void OnClick_Close() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;

private:
    ZKPopupGoodsPurchase m_purchase;
};
