#pragma once

#include "ZKMessageReceiver.h"
#include "ZKPopupObject.h"
#include "ZKUIStarChestTicketRewardUI.h"

#include "engine/Handle.h"

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
}
} // namespace engine

class ZKPopupArgs_BuyStarTicket : public ZKPopupArgs
{
public:
    ZKPopupArgs_BuyStarTicket() : ZKPopupArgs(ZKPopupType::BuyStarTicket) {}
    bool IsForced = false;
};

// The star ticket's offer: its price from the store, what it gives this
// season and the buy button. It grants nothing itself: the store's purchase
// does, and a granted purchase confirms the popup. The forced offer comes at
// the end of a season without a ticket; putting it away ends the season.
class ZKPopup_BuyStarTicket final : public ZKPopupObject, public ZKMessageReceiver
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_BuyStarTicket";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901409;
        static constexpr uint32_t Buy = 901410;
        static constexpr uint32_t ForcedBody = 901411;
        static constexpr uint32_t NoThanks = 901412;
    };

    void OnClickBuyShopItem();
    void OnClickClose() { Close(); }
    void OnMessageProc(const ZKUIMessage& message) override;

    engine::Handle<engine::ui::Label> m_PriceLabel;
    engine::Handle<engine::Object> m_NormalBuyGroup;
    engine::Handle<engine::Object> m_ForceBuyGroup;
    engine::Handle<ZKUIStarChestTicketRewardUI> m_ChestTicketRewardUI;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args = nullptr; }
    bool OnInitialize() override;
    void OnRelease() override;

private:
    void UpdateView();

    ZKPopupArgs_BuyStarTicket* m_args = nullptr;
};
