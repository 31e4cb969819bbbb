#pragma once

#include "ZKPopup_GoldShopBought.h"
#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

struct ZKRewardResult;

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
}
} // namespace engine

class ZKPopup_PremiumTicketArgs final : public ZKPopupArgs
{
public:
    ZKPopup_PremiumTicketArgs() : ZKPopupArgs(ZKPopupType::PremiumTicket) {}
    // Runs after the ticket was bought, before its first day's reward shows.
    std::function<void()> OnBought;
};

// Sells the premium ticket, a reward every day for some days. While one runs
// it cannot be bought again and the button shows the running day. A bought
// ticket closes the popup and shows the first day's reward.
class ZKPopup_PremiumTicket final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PremiumTicket";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901303;
        static constexpr uint32_t Body = 901311;
        static constexpr uint32_t Running = 901312;
        static constexpr uint32_t Buy = 901302;
    };

    // The running ticket's day, 1 on the day it was bought, counted by the
    // days left to its end; 0 while none runs.
    static int32_t RunningDay();

    engine::Handle<engine::Object> m_BuyBtn;
    engine::Handle<engine::Object> m_BuyBtnDisabled;
    engine::Handle<engine::ui::Label> m_BuyPriceLabel;

    void OnClickBuyShopItem();
    void OnClick_Close() { Close(); }
    bool IsBuyEnabled() const { return m_buyEnabled; }
    void RefreshPremiumTicket();
    void OnBought(const ZKGoldShopBuySuccessMessage* bought);
    // A bought ticket's first day's reward; nothing opens when it gave nothing.
    static void ShowFirstDay(const ZKRewardResult* reward);

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnRelease() override;

private:
    ZKPopupBoughtReceiver m_bought;
    bool m_buyEnabled = false;
};
