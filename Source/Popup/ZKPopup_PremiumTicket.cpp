/*
 * Sells the premium ticket and, while one runs, shows its day in place of the price.
 * RefreshPremiumTicket decides between the two at each opening and sets the flag that
 * OnClickBuyShopItem obeys. The purchase comes back as a message through the receiver, which lives
 * from OnInitialize to OnRelease. OnBought then closes the popup, runs the opener's callback and
 * shows the first day's reward, in that order.
 */
#include "ZKPopup_PremiumTicket.h"

#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKInAppPurchase.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKRewardLogic.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIMessages.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <memory>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_PremiumTicket;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 640});
    PB::Caption(panel, "Label_Title", 46, {520, 64}, {0, 250, 0}, ZKPopupText::Get(P::Texts::Title, "Premium ticket"));
    PB::B::AddSprite(panel, "Sprite_Ticket", PB::B::CommonAtlas, "Icon_Ticket", {150, 150}, {0, 110, 0}, 21);
    PB::Caption(panel, "Label_Body", 30, {520, 90}, {0, -30, 0},
                ZKPopupText::Get(P::Texts::Body, "A reward every day while the ticket runs."));
    engine::Object* buy = PB::TextButton(panel, "Button_Buy", "UI_Button_Green", {0, -180, 0},
                                         ZKPopupText::Get(P::Texts::Buy, "Buy"), PB::On(popup, &P::OnClickBuyShopItem),
                                         {420, 96});
    popup->m_BuyBtn = buy;
    // The button's caption is reused as the price label, so price and running day appear in the
    // same place.
    if (engine::Object* caption = buy->FindChild("Label"))
        popup->m_BuyPriceLabel = caption->GetComponent<engine::ui::Label>();
    // Created hidden, as a child of the button; RefreshPremiumTicket shows it while a ticket runs.
    engine::Object* off = PB::B::Child(*buy, "Group_Disabled", {}, false);
    // The dim takes the button's own rounded shape.
    PB::B::AddSprite(*off, "Sprite_Dim", PB::B::CommonAtlas, "UI_Button_Green", {420, 96}, {}, 29)
        ->SetColor({0.2f, 0.2f, 0.2f, 0.35f});
    popup->m_BuyBtnDisabled = off;
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {250, 270, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {80, 80});
}
} // namespace

void ZKPopup_PremiumTicket::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PremiumTicket";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

int32_t ZKPopup_PremiumTicket::RunningDay()
{
    if (!ZKContentsRules::IsPremiumTicketActive())
        return 0;
    const ZKContentsCommonCategory* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    // At least 1 even when the table is missing or holds less, which keeps the bounds of the clamp
    // below in order.
    const int64_t days = common ? std::max(common->PremiumTicketDurationDay, 1) : 1;
    constexpr int64_t Day = 86'400;
    const int64_t left = ZKContentsRules::Account().UserData.PremiumTicketEndTimeSec - ZKContentsRules::LocalNow();
    // Rounds up, so a day that has begun counts whole. For a 30 day ticket, 2,592,000 seconds left
    // make 30 days and give day 1; 2,505,600 left make 29 and give day 2; the last second still
    // makes 1 and gives day 30.
    const int64_t remain = left > 0 ? (left + Day - 1) / Day : 0;
    // The clamp catches the ends: with no time left the sum is one past the last day, and an end
    // further off than the duration would give 0 or less.
    return static_cast<int32_t>(std::clamp<int64_t>(days - remain + 1, 1, days));
}

bool ZKPopup_PremiumTicket::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_PremiumTicketArgs*>(&args) != nullptr;
}

bool ZKPopup_PremiumTicket::OnInitialize()
{
    // Captures this directly, so Stop in OnRelease has to come before the popup goes away.
    m_bought.Start([this](const ZKGoldShopBuySuccessMessage* bought) { OnBought(bought); });
    return true;
}

void ZKPopup_PremiumTicket::OnRelease()
{
    m_bought.Stop();
}

bool ZKPopup_PremiumTicket::OnShow(ZKPopupArgs&)
{
    RefreshPremiumTicket();
    return true;
}

void ZKPopup_PremiumTicket::RefreshPremiumTicket()
{
    const bool running = ZKContentsRules::IsPremiumTicketActive();
    // The flag, the dim and the button's interactable state all follow the same value and must
    // change together; the flag is the one that actually guards the purchase.
    m_buyEnabled = !running;
    PB::SetShown(m_BuyBtnDisabled, running);
    if (engine::Object* buy = m_BuyBtn.Get())
        if (auto* button = buy->GetComponent<engine::ui::Button>())
            button->SetInteractable(!running);
    // A running ticket needs no price, so this branch leaves before the shop is looked up.
    if (running)
    {
        const std::string day = std::to_string(RunningDay());
        return PB::SetText(m_BuyPriceLabel,
                           ZKPopupText::Format(ZKPopupText::Get(Texts::Running, "Running: day {0}"), day));
    }
    const uint32_t itemId = ZKGameConstants::Table.PremiumTicketShopItemUID;
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    // Without the shop table or the item there is no price to show, and the caption stays as it
    // was.
    if (!shops || !shops->GetShopItemDataByItemUID(itemId))
        return;
    PB::SetText(m_BuyPriceLabel, ZKUIGoldShopItemList::PriceText(itemId));
}

void ZKPopup_PremiumTicket::OnClickBuyShopItem()
{
    // A running ticket is not sold twice.
    if (!m_buyEnabled)
        return;
    // Only starts the purchase; OnBought takes over when the success message arrives.
    ZKShopPurchaseLogic::BuyShopItem(ZKGameConstants::Table.PremiumTicketShopUID,
                                     ZKGameConstants::Table.PremiumTicketShopItemUID);
}

void ZKPopup_PremiumTicket::OnBought(const ZKGoldShopBuySuccessMessage* bought)
{
    // The receiver also runs while the popup is hidden; a purchase reported then is not handled
    // here.
    if (!IsShow())
        return;
    // The callback and the reward are taken into locals before Close, so the steps after it need
    // nothing from the popup or its arguments. Either may be empty.
    const auto args = std::dynamic_pointer_cast<ZKPopup_PremiumTicketArgs>(GetData());
    const std::function<void()> onBought = args ? args->OnBought : nullptr;
    const ZKRewardResultPtr reward = bought ? bought->Reward : nullptr;
    // Closing comes first so that the callback and the reward window find this popup already out
    // of the way.
    Close(true);
    if (onBought)
        onBought();
    ShowFirstDay(reward.get());
}

void ZKPopup_PremiumTicket::ShowFirstDay(const ZKRewardResult* reward)
{
    ZKPopupOpener::OpenItemChestReward(reward, nullptr);
}
