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

class ZKPopup_StaminaShortArgs final : public ZKPopupArgs
{
public:
    ZKPopup_StaminaShortArgs() : ZKPopupArgs(ZKPopupType::StaminaShort) {}
};

// Out of hearts: refill them at once for gold, watch an advert for a few, or
// buy a time of unlimited hearts. Each success shows what was got, then closes.
class ZKPopup_StaminaShort final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_StaminaShort";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 900340;
        static constexpr uint32_t Body = 900341;
        static constexpr uint32_t Refill = 900342;
        static constexpr uint32_t Advert = 900343;
        static constexpr uint32_t Unlimited = 900344;
        static constexpr uint32_t RefillQuestionTitle = 1037059;
        static constexpr uint32_t BuyQuestion = 683778;
    };

    void OnClickSteminaBuyBtn();
    void OnClickStaminaAdsBtn();
    void OnClickInfiniteHeart00();
    void OnClick_Close() { Close(); }
    bool IsRefillEnabled() const { return m_refillEnabled; }

    engine::Handle<engine::ui::Label> m_SteminaBuyGoldLabel;
    engine::Handle<engine::Object> m_SteminaBuyBtnDisabled;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override;

private:
    void BuyHeartNow();
    // The advert and the unlimited-heart offer are not built yet: they
    // answer nothing.
    void ShowHeartAdvertNotBuilt();
    void BuyUnlimitedHeartsNotBuilt();

    bool m_refillEnabled = false;
};
