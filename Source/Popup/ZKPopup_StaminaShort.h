/*
 * Declares the heart popup and its argument type. The public handles are filled while the template
 * is built, the private flags and offers while the popup is shown, and the click methods join the
 * two by testing that state before they ask for anything.
 */
#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupServices.h"
#include "ZKRequestRecord.h"
#include "ZKRewardLogic.h"

#include "engine/Handle.h"

#include <cstdint>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
}
} // namespace engine

// Carries no data; its type alone is what CanShow checks before the popup may open.
class ZKPopup_StaminaShortArgs final : public ZKPopupArgs
{
public:
    ZKPopup_StaminaShortArgs() : ZKPopupArgs(ZKPopupType::StaminaShort) {}
};

// Out of hearts: refill them at once for gold, watch an advert for a few (as
// often as the advert allowance has refilled), or buy a time of unlimited
// hearts. Each success shows what was got, then closes.
class ZKPopup_StaminaShort final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_StaminaShort";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // Ids for ZKPopupText::Get, which is handed an English text next to each of them.
    struct Texts
    {
        static constexpr uint32_t Title = 900340;
        static constexpr uint32_t Body = 900341;
        static constexpr uint32_t Refill = 900342;
        static constexpr uint32_t Advert = 900343;
        static constexpr uint32_t Unlimited = 900344;
        static constexpr uint32_t RefillQuestionTitle = 1037059;
        static constexpr uint32_t BuyQuestion = 683778;
        static constexpr uint32_t UnlimitedTitle = 1064451;
    };
    // Sizes the label arrays, the builder's loop and its click table. Raising it also takes
    // another click method and another button position.
    static constexpr int OfferCount = 2;

    void OnClickSteminaBuyBtn();
    void OnClickStaminaAdsBtn();
    void OnClickInfiniteHeart00() { OnClickInfiniteHeart(0); }
    void OnClickInfiniteHeart01() { OnClickInfiniteHeart(1); }
    void OnClick_Close() { Close(); }
    bool IsRefillEnabled() const { return m_refillEnabled; }
    bool IsAdsEnabled() const { return m_adsEnabled; }
    void Update() override;

    engine::Handle<engine::ui::Label> m_SteminaBuyGoldLabel;
    engine::Handle<engine::Object> m_SteminaBuyBtnDisabled;
    engine::Handle<engine::Object> m_AdsButtonDisabled;
    engine::Handle<engine::Object> m_AdsCaption;
    engine::Handle<engine::ui::Label> m_TimeOrCountLabel;
    engine::Handle<engine::ui::Label> m_AdsRewardHeartCountLabel;
    engine::Handle<engine::Object> m_AdsSkipGroup;
    engine::Handle<engine::ui::Label> m_AdsSkipLabel;
    // Both arrays run parallel to m_offers: index 0 is the left button, index 1 the right.
    engine::Handle<engine::ui::Label> m_HartInfinitePriceLabelList[OfferCount];
    engine::Handle<engine::ui::Label> m_HartInfiniteTimeLabelList[OfferCount];

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override;

private:
    void BuyHeartNow();
    void RefreshAdsButton();
    void RefreshAdsSkip();
    void OnRewardAdResult(bool watched);
    void OnClickInfiniteHeart(int option);
    void BuyInfiniteHeart(int option);
    // Shows what was got, then closes once the reward popups are done.
    void ShowRewardsThenClose(std::vector<ZKRewardEntry> entries);
    // Defined in the .cpp file and so usable only there; Response must have a HeartAdded member.
    template <class Response> void OnHeartsAnswer(const ZKRequestRecordPtr& answer, bool isBuy);

    // Set in OnShow alone, so it does not follow the hearts during a visit.
    bool m_refillEnabled = false;
    // Set by RefreshAdsButton, on updates while shown and again on a press.
    bool m_adsEnabled = false;
    // Replaced at each opening; its length is the service's choice and may differ from OfferCount.
    std::vector<ZKHeartOffer> m_offers;
};
