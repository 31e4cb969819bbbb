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
class ProgressBar;
} // namespace ui
} // namespace engine

class ZKPopupArgs_PiggyBank final : public ZKPopupArgs
{
public:
    ZKPopupArgs_PiggyBank() : ZKPopupArgs(ZKPopupType::PiggyBank) {}
};

// The gold saved in the piggy bank against the least it can be bought at and
// the most it holds; from the least on, the bank's product pays it all out.
// After the purchase the gold is shown, then the popup confirms.
class ZKPopup_PiggyBank final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PiggyBank";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901313;
        static constexpr uint32_t NotYet = 901314;  // {0}: the least
        static constexpr uint32_t CanBuy = 901315;
        static constexpr uint32_t Full = 901316;
        static constexpr uint32_t Broken = 901317;
        static constexpr uint32_t Buy = 901302;
    };
    static constexpr float BarWidth = 460.0f;

    engine::Handle<engine::ui::Label> m_SavePriceLabel;
    engine::Handle<engine::ui::Label> m_CanBuyGoldLabel;
    engine::Handle<engine::ui::Label> m_MaxSaveGoldLabel;
    engine::Handle<engine::ui::ProgressBar> m_SavePriceSlider;
    engine::Handle<engine::Object> m_tfCanBuyGold;
    engine::Handle<engine::Object> m_BuyPriceGroup;
    engine::Handle<engine::ui::Label> m_ContextLabel;
    engine::Handle<engine::ui::Label> m_BuyPriceLabel;

    void UpdateView();
    void OnClickBuyShopItem();
    void OnClick_Close() { Close(); }
    void OnBought(const ZKGoldShopBuySuccessMessage* bought);
    // The bank's gold as it was paid out, then onClosed; false (nothing
    // shown, onClosed not run) when the purchase gave nothing to show.
    static bool ShowBroken(const ZKRewardResult* reward, std::function<void()> onClosed);

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnRelease() override;

private:
    ZKPopupBoughtReceiver m_bought;
};
