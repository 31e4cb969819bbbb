/*
 * Offers the star ticket and waits for a message to learn that it was bought. Build makes both the
 * normal and the forced layout, and UpdateView picks one by the args' IsForced and fills in the
 * price. The buy button just starts the purchase through ZKShopPurchaseLogic. Success comes back
 * as GoldShopBuySuccess in OnMessageProc, which confirms the popup, whereas the close and
 * no-thanks buttons call Close.
 */
#include "ZKPopup_BuyStarTicket.h"

#include "ZKGameConstants.h"
#include "ZKInAppPurchase.h"
#include "ZKPopupBuild.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUIMessages.h"
#include "ZKUIStarChestTicketRewardUI.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_BuyStarTicket;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {660, 1060});
    PB::Caption(panel, "Label_Title", 46, {520, 60}, {0, 470, 0}, ZKPopupText::Get(P::Texts::Title, "Star ticket"));
    engine::ui::Sprite* close =
        PB::B::AddSprite(panel, "Button_Close", PB::B::CommonAtlas, "Icon_Close", {70, 70}, {280, 470, 0}, 30);
    close->SetHitTarget(true);
    PB::B::AddButton(*close, PB::On(popup, &P::OnClickClose));
    engine::Object* summary = PB::B::Child(panel, "ChestTicketRewardUI", {0, 120, 0});
    popup->m_ChestTicketRewardUI = ZKUIStarChestTicketRewardUI::Build(*summary);
    engine::Object* buy = PB::TextButton(panel, "Button_Buy", "UI_Button_Green", {0, -330, 0},
                                         ZKPopupText::Get(P::Texts::Buy, "Buy"), PB::On(popup, &P::OnClickBuyShopItem),
                                         {320, 90});
    // The price has no label of its own: it replaces the buy button's caption. This relies on
    // TextButton naming that child "Label".
    popup->m_PriceLabel = buy->FindChild("Label")->GetComponent<engine::ui::Label>();
    engine::Object* normal = PB::B::Child(panel, "Group_NormalBuy", {0, -420, 0});
    popup->m_NormalBuyGroup = normal;
    // Built hidden; UpdateView later shows one of the two groups and hides the other.
    engine::Object* forced = PB::B::Child(panel, "Group_ForceBuy", {0, -200, 0}, false);
    popup->m_ForceBuyGroup = forced;
    PB::Caption(*forced, "Label_Forced", 28, {600, 70}, {0, 0, 0},
                ZKPopupText::Get(P::Texts::ForcedBody, "The season is complete. Take its ticket rewards too?"));
    PB::TextButton(*forced, "Button_NoThanks", "UI_Button_Grey", {0, -220, 0},
                   ZKPopupText::Get(P::Texts::NoThanks, "No, thanks"), PB::On(popup, &P::OnClickClose), {240, 70});
}
} // namespace

void ZKPopup_BuyStarTicket::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_BuyStarTicket";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_BuyStarTicket::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_BuyStarTicket*>(&args) != nullptr;
}

bool ZKPopup_BuyStarTicket::OnInitialize()
{
    // Registered for the popup's whole life, not per showing; OnRelease must undo it with the same
    // id.
    RegistReceiver(static_cast<int32_t>(ZKMessageKind::GoldShopBuySuccess));
    return true;
}

void ZKPopup_BuyStarTicket::OnRelease()
{
    UnregistReceiver(static_cast<int32_t>(ZKMessageKind::GoldShopBuySuccess));
}

bool ZKPopup_BuyStarTicket::OnShow(ZKPopupArgs& args)
{
    // Borrowed until OnHide clears it. It must be set before UpdateView, which reads IsForced from
    // it.
    m_args = dynamic_cast<ZKPopupArgs_BuyStarTicket*>(&args);
    UpdateView();
    return true;
}

void ZKPopup_BuyStarTicket::OnMessageProc(const ZKUIMessage& message)
{
    // The message also arrives while the popup is hidden, as it stays registered, so a purchase
    // made elsewhere must not confirm it then.
    if (message.GetId() == static_cast<int32_t>(ZKMessageKind::GoldShopBuySuccess) && IsShow())
        Confirm();
}

void ZKPopup_BuyStarTicket::UpdateView()
{
    const uint32_t itemUID = ZKGameConstants::Table.StarTicketShopItemUID;
    const auto& find = ZKPopupServices::Get().FindShopItem;
    // If the shop does not know the ticket, the price, the summary and both groups stay as they
    // are.
    if (!find || !find(itemUID))
        return;
    std::string price = ZKPopupText::Get(Texts::Buy, "Buy");
    const ZKIAPManager* store = ZKIAPManager::Instance();
    // The caption stays at the word for buying unless the store exists, is ready and lists the
    // ticket. The conditional guards the whole chain, so store is not used when null.
    if (const ZKIAPProduct* product = store && ZKShopPurchaseLogic::IsStoreReady() ? store->GetByItemUID(itemUID) : nullptr)
        price = product->product.priceText;
    PB::SetText(m_PriceLabel, price);
    if (ZKUIStarChestTicketRewardUI* summary = m_ChestTicketRewardUI.Get())
        summary->UpdateUIState();
    // Missing args count as the normal offer. The two groups get opposite values, so exactly one
    // is meant to be visible.
    const bool forced = m_args && m_args->IsForced;
    PB::SetShown(m_ForceBuyGroup, forced);
    PB::SetShown(m_NormalBuyGroup, !forced);
}

void ZKPopup_BuyStarTicket::OnClickBuyShopItem()
{
    // Nothing is confirmed or closed here, so the popup stays open while the purchase runs and
    // also when it fails.
    ZKShopPurchaseLogic::BuyShopItem(ZKGameConstants::Table.StarTicketShopUID,
                                     ZKGameConstants::Table.StarTicketShopItemUID);
}
