/*
 * Builds the out-of-hearts popup in code and runs its three ways to get hearts. Opening it reads
 * the refill state and the unlimited offers once, while the advert button is worked out again on
 * each update as long as the popup shows. A purchase goes from the click through a yes/no question
 * and a gold check to a request; the advert goes from the click through the advert to its own
 * request. Successful answers meet in ShowRewardsThenClose. Callbacks hold a Handle instead of a
 * plain pointer, so one that comes back after the popup is gone finds nothing and does nothing.
 */
#include "ZKPopup_StaminaShort.h"

#include "ZKGameConstants.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupRequest.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardAdsLogic.h"
#include "ZKShopRecords.h"
#include "ZKUINumberText.h"
#include "ZKUIUtilText.h"

#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstdio>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_StaminaShort;

// Creates the fixed layout and stores the parts that change later in the popup's public fields.
// The other methods reach those parts only through these fields, so a part that is rebuilt or
// renamed must still be assigned here.
void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 700});
    PB::B::AddSprite(panel, "Sprite_Heart", PB::B::CommonAtlas, "Icon_Heart", {120, 120}, {0, 250, 0}, 21);
    PB::Caption(panel, "Label_Title", 48, {540, 64}, {0, 150, 0}, ZKPopupText::Get(P::Texts::Title, "Out of hearts"));
    PB::Caption(panel, "Label_Body", 30, {540, 60}, {0, 85, 0},
                ZKPopupText::Get(P::Texts::Body, "Get hearts to play on."));
    engine::Object* buy = PB::TextButton(panel, "Button_Refill", "UI_Button_Green", {0, -10, 0},
                                         ZKPopupText::Get(P::Texts::Refill, "Refill hearts"),
                                         PB::On(popup, &P::OnClickSteminaBuyBtn), {420, 90});
    // The caption moves left to make room for the price.
    if (engine::Object* caption = buy->FindChild("Label"))
    {
        caption->GetTransform().SetLocalPosition({-60, 0, 0});
        if (auto* label = caption->GetComponent<engine::ui::Label>())
            label->SetWidth(280);
    }
    PB::B::AddSprite(*buy, "Sprite_Gold", PB::B::CommonAtlas, "t_Coin", {44, 44}, {110, 0, 0}, 32);
    engine::ui::Label* price = PB::B::AddLabel(*buy, "Label_Price", 30, {90, 44}, {170, 0, 0}, 33);
    price->SetColor({1, 1, 1, 1});
    popup->m_SteminaBuyGoldLabel = price;
    // Only the visible half of the disabled state: OnShow shows it from m_refillEnabled, and the
    // click handler tests the same flag itself.
    engine::Object* off = PB::B::Child(*buy, "Group_Disabled", {}, false);
    PB::B::AddSprite(*off, "Sprite_Dim", "", "", {420, 90}, {}, 34)->SetColor({0.3f, 0.3f, 0.3f, 0.6f});
    popup->m_SteminaBuyBtnDisabled = off;
    engine::Object* ads = PB::TextButton(panel, "Button_Ads", "UI_Button_Blue", {0, -115, 0},
                                         ZKPopupText::Get(P::Texts::Advert, "Watch an ad"),
                                         PB::On(popup, &P::OnClickStaminaAdsBtn), {420, 90});
    // The wait label is a child of this group, so the countdown appears and disappears together
    // with the dimming and needs no switch of its own.
    engine::Object* adsOff = PB::B::Child(*ads, "Group_Disabled", {}, false);
    PB::B::AddSprite(*adsOff, "Sprite_Dim", "", "", {420, 90}, {}, 34)->SetColor({0.3f, 0.3f, 0.3f, 0.6f});
    engine::ui::Label* wait = PB::B::AddLabel(*adsOff, "Label_TimeOrCount", 30, {400, 44}, {0, 0, 0}, 35);
    wait->SetColor({1, 1, 1, 1});
    popup->m_AdsButtonDisabled = adsOff;
    // The hearts one advert gives, by a small heart at the button's right.
    PB::B::AddSprite(*ads, "Sprite_AdsHeart", PB::B::CommonAtlas, "Icon_Heart", {40, 40}, {135, 0, 0}, 32);
    engine::ui::Label* perAdvert = PB::B::AddLabel(*ads, "Label_AdsHeartCount", 28, {60, 40}, {180, 0, 0}, 33);
    perAdvert->SetColor({1, 1, 1, 1});
    popup->m_AdsRewardHeartCountLabel = perAdvert;
    // The advert-skip tickets, a badge on the button's corner.
    engine::Object* skip = PB::B::Child(*ads, "Group_AdsSkip", {-185, 30, 0}, false);
    PB::B::AddSprite(*skip, "Sprite_Ticket", PB::B::CommonAtlas, "Icon_Ticket", {50, 50}, {}, 36);
    engine::ui::Label* skipCount = PB::B::AddLabel(*skip, "Label_AdsSkipCount", 24, {40, 30}, {22, -18, 0}, 37);
    popup->m_AdsSkipLabel = skipCount;
    popup->m_AdsSkipGroup = skip;
    // RefreshAdsButton hides this caption whenever the wait is shown, as both stand in the middle
    // of the same button.
    popup->m_AdsCaption = ads->FindChild("Label");
    popup->m_TimeOrCountLabel = wait;
    PB::Caption(panel, "Label_Unlimited", 30, {540, 44}, {0, -195, 0},
                ZKPopupText::Get(P::Texts::Unlimited, "Unlimited hearts"));
    // The click callbacks take no argument, so each offer needs a method of its own that fixes its
    // index. The table must have OfferCount entries: with fewer initialisers the rest would be
    // null member pointers.
    void (P::*const offers[P::OfferCount])() = {&P::OnClickInfiniteHeart00, &P::OnClickInfiniteHeart01};
    for (int i = 0; i < P::OfferCount; ++i)
    {
        const std::string n = "0" + std::to_string(i);
        // The caption is left empty because the time and price labels below take its place. Only
        // two places exist, -135 for index 0 and 135 for any other, so a third offer would land on
        // the second.
        engine::Object* offer = PB::TextButton(panel, "Button_Infinite" + n, "UI_Button_Blue",
                                               {i == 0 ? -135.0f : 135.0f, -265, 0}, {}, PB::On(popup, offers[i]),
                                               {250, 80});
        engine::ui::Label* time = PB::B::AddLabel(*offer, "Label_Time", 28, {120, 40}, {-55, 0, 0}, 33);
        time->SetColor({1, 1, 1, 1});
        PB::B::AddSprite(*offer, "Sprite_Gold", PB::B::CommonAtlas, "t_Coin", {36, 36}, {25, 0, 0}, 32);
        engine::ui::Label* cost = PB::B::AddLabel(*offer, "Label_Price", 28, {70, 40}, {80, 0, 0}, 33);
        cost->SetColor({1, 1, 1, 1});
        // The index here is the index into m_offers as well: OnShow fills label i from offer i,
        // and button i buys offer i.
        popup->m_HartInfiniteTimeLabelList[i] = time;
        popup->m_HartInfinitePriceLabelList[i] = cost;
    }
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {250, 310, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {80, 80});
}
} // namespace

void ZKPopup_StaminaShort::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Makes a repeated call harmless: the first registration stays and the builder is not
    // registered twice.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_StaminaShort";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_StaminaShort::CanShow(const ZKPopupArgs& args)
{
    // Arguments of another popup cast to null and are turned down, so OnShow need not look at
    // them.
    return dynamic_cast<const ZKPopup_StaminaShortArgs*>(&args) != nullptr;
}

bool ZKPopup_StaminaShort::OnInitialize()
{
    // Services may be unset and are tested before the call; an unset cost shows as 0. BuyHeartNow
    // asks for the cost again instead of relying on this label.
    const auto& cost = ZKPopupServices::Get().HeartRefillCost;
    PB::SetText(m_SteminaBuyGoldLabel, ZKUINumberText::Grouped(cost ? cost() : 0));
    return true;
}

// Takes the state for this visit. The refill is enabled only at zero hearts: 0 enables it, 1
// already disables it, and an unset service counts as 0.
bool ZKPopup_StaminaShort::OnShow(ZKPopupArgs&)
{
    const auto& hearts = ZKPopupServices::Get().Hearts;
    // Read once: the button keeps its state for the whole visit.
    m_refillEnabled = (hearts ? hearts() : 0) < 1;
    PB::SetShown(m_SteminaBuyBtnDisabled, !m_refillEnabled);
    const auto& perAdvert = ZKPopupServices::Get().HeartsPerAdvert;
    PB::SetText(m_AdsRewardHeartCountLabel, std::to_string(perAdvert ? perAdvert() : 0));
    RefreshAdsButton();
    const auto& offers = ZKPopupServices::Get().InfiniteHeartOffers;
    m_offers = offers ? offers() : std::vector<ZKHeartOffer>{};
    // Bounded on both sides, since the service decides how many offers there are: with three, only
    // the first two get labels, and with one, the second button's labels are not touched.
    for (size_t i = 0; i < m_offers.size() && i < OfferCount; ++i)
    {
        char padded[16];
        // Pads to at least three digits: 50 becomes "050" and 1200 stays "1200". The buffer holds
        // any 32-bit value, at most 11 characters and the terminator.
        std::snprintf(padded, sizeof padded, "%03d", m_offers[i].Price);
        PB::SetText(m_HartInfinitePriceLabelList[i], padded);
        // An offer without a positive time leaves its label as it stands.
        if (m_offers[i].Seconds > 0)
            PB::SetText(m_HartInfiniteTimeLabelList[i], ZKUIUtilText::FormatHourOrMinute(m_offers[i].Seconds));
    }
    return true;
}

void ZKPopup_StaminaShort::Update()
{
    // The wait counts down while the popup is open, and the button comes
    // back as soon as an advert has refilled.
    if (IsShow())
        RefreshAdsButton();
}

// Reads the allowance afresh and switches the button between its caption and the countdown. At
// least one advert heart enables it; at 0, or with the service unset, the wait is written instead.
void ZKPopup_StaminaShort::RefreshAdsButton()
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    m_adsEnabled = (s.AdsHearts ? s.AdsHearts() : 0) >= 1;
    PB::SetShown(m_AdsButtonDisabled, !m_adsEnabled);
    // The wait stands in for the caption while no advert is left.
    PB::SetShown(m_AdsCaption, m_adsEnabled);
    if (!m_adsEnabled)
        PB::SetText(m_TimeOrCountLabel, ZKUIUtilText::FormatClockTimeD2(s.AdsHeartWaitSec ? s.AdsHeartWaitSec() : 0));
    // Must come after m_adsEnabled is set, because the badge depends on it.
    RefreshAdsSkip();
}

void ZKPopup_StaminaShort::RefreshAdsSkip()
{
    const auto& owned = ZKPopupServices::Get().AdsSkipTickets;
    const int32_t tickets = owned ? owned() : 0;
    // The badge needs both a usable button and a ticket: with 2 tickets but no advert left it
    // stays hidden, although its number is still updated.
    PB::SetShown(m_AdsSkipGroup, m_adsEnabled && tickets >= 1);
    PB::SetText(m_AdsSkipLabel, std::to_string(tickets));
}

void ZKPopup_StaminaShort::OnClickSteminaBuyBtn()
{
    // The click is refused here by the flag and does not depend on the dimming sprite to stop it.
    if (!m_refillEnabled)
        return;
    ZKPopupOpener::OpenCommonPopup(
        ZKPopupText::Get(Texts::RefillQuestionTitle, "Refill hearts"),
        ZKPopupText::Get(Texts::BuyQuestion, "Buy it?"), ZKCommonPopupButtonType::YesNo,
        [popup = engine::Handle<P>(this)](ZKPopupArgs&)
        {
            if (P* p = popup.Get())
                p->BuyHeartNow();
        },
        nullptr);
}

// Runs once the player has said yes. The cost is read at this moment, and the request is sent only
// if the gold check passes.
void ZKPopup_StaminaShort::BuyHeartNow()
{
    const auto& cost = ZKPopupServices::Get().HeartRefillCost;
    if (!ZKPopupOpener::HasGoldOrOpenShop(cost ? cost() : 0))
        return;
    ZKRequestSender::BuyHeart(ZKPopupRequest::Locked(
        [popup = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
        {
            if (P* p = popup.Get())
                p->OnHeartsAnswer<ZKBuyHeartResponse>(answer, true);
        }));
}

// The hearts a refill or an advert granted are shown, then the popup closes;
// a refusal says so and leaves it open.
template <class Response> void ZKPopup_StaminaShort::OnHeartsAnswer(const ZKRequestRecordPtr& answer, bool isBuy)
{
    // Casting a null answer gives null, so the cast can stand before the test. A successful answer
    // of another response type is treated as a failure too.
    const auto* response = dynamic_cast<const Response*>(answer.get());
    if (!answer || !answer->IsSuccess || !response)
    {
        ZKPopupOpener::ShowConfirmError();
        return;
    }
    // The count comes from the answer and not from the figures on the buttons, so the player sees
    // what was really granted. isBuy is true for the refill and false for the advert.
    ZKRewardEntry entry;
    entry.ItemUID = ZKGameConstants::Table.StaminaItemUID;
    entry.Count = response->HeartAdded;
    entry.IsBuy = isBuy;
    ShowRewardsThenClose({entry});
}

void ZKPopup_StaminaShort::ShowRewardsThenClose(std::vector<ZKRewardEntry> entries)
{
    // The reward chain is given a plain pointer, so the list must outlive this call. The callback
    // holds a second reference, which keeps the entries alive for as long as the chain keeps the
    // callback.
    auto list = std::make_shared<std::vector<ZKRewardEntry>>(std::move(entries));
    ZKPopupOpener::OpenRewardChain(list.get(),
                                   [popup = engine::Handle<P>(this), list]
                                   {
                                       // The popup may have been hidden while the rewards were on
                                       // screen, so it is closed only if it still shows.
                                       if (P* q = popup.Get(); q && q->IsShow())
                                           q->Close();
                                   });
}

void ZKPopup_StaminaShort::OnClickStaminaAdsBtn()
{
    // Refreshed before the test, so that the press is judged by the allowance of this moment and
    // not by that of the last update.
    RefreshAdsButton();
    if (!m_adsEnabled)
        return;
    ZKRewardAdsLogic::ShowRewardAd(ZKRewardAdsType::Heart,
                                   [popup = engine::Handle<P>(this)](bool watched)
                                   {
                                       if (P* p = popup.Get())
                                           p->OnRewardAdResult(watched);
                                   });
}

void ZKPopup_StaminaShort::OnRewardAdResult(bool watched)
{
    // A failed or closed advert has told the player already.
    if (!watched)
        return;
    // A skip ticket may have been spent instead of the advert.
    RefreshAdsSkip();
    // Asked for only after a watched advert; the answer then takes the same path as a refill,
    // marked as not bought.
    ZKRequestSender::RewardAdsHeart(ZKPopupRequest::Locked(
        [popup = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
        {
            if (P* p = popup.Get())
                p->OnHeartsAnswer<ZKRewardAdsHeartResponse>(answer, false);
        }));
}

void ZKPopup_StaminaShort::OnClickInfiniteHeart(int option)
{
    // Read back from the button's label, so the question names the same time the player pressed.
    // An index out of range gives an empty time instead of reading past the array.
    const std::string time = option >= 0 && option < OfferCount
                                 ? PB::LabelText(m_HartInfiniteTimeLabelList[option])
                                 : std::string();
    ZKPopupOpener::OpenCommonPopup(
        ZKPopupText::Get(Texts::UnlimitedTitle, "Unlimited hearts") + " " + time,
        ZKPopupText::Get(Texts::BuyQuestion, "Buy it?"), ZKCommonPopupButtonType::YesNo,
        [popup = engine::Handle<P>(this), option](ZKPopupArgs&)
        {
            if (P* p = popup.Get())
                p->BuyInfiniteHeart(option);
        },
        nullptr);
}

void ZKPopup_StaminaShort::BuyInfiniteHeart(int option)
{
    // Checked against the offers really received, not against OfferCount: the second button exists
    // even when the service gave one offer or none, and then the purchase ends here.
    if (option < 0 || static_cast<size_t>(option) >= m_offers.size())
        return;
    // One copy serves both the gold check and the request, so the price tested and the item bought
    // belong to the same offer.
    const ZKHeartOffer offer = m_offers[static_cast<size_t>(option)];
    if (!ZKPopupOpener::HasGoldOrOpenShop(offer.Price))
        return;
    ZKRequestSender::BuyShopItem(
        ZKShopBuyType::InfiniteHeart, offer.ShopItemUID,
        ZKPopupRequest::Locked([popup = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
        {
            P* p = popup.Get();
            const auto* response = dynamic_cast<const ZKBuyShopItemResponse*>(answer.get());
            // A refused offer leaves the popup as it was, without a word.
            if (!p || !answer || !answer->IsSuccess || !response)
                return;
            // An offer's reward may hold several entries, so the list is built from the whole
            // reward and not from a single heart count.
            p->ShowRewardsThenClose(
                ZKRewardLogic::GetRewardEntryList(response->Reward.get(), true, ZKGameConstants::Table));
        }));
}
