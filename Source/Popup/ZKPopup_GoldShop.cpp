/*
 * Builds and runs the popup of real-money offers and links it to the purchase logic. Build lays
 * out the panel and wires an inner ZKUIGoldShopItemList, which makes, filters and stacks the offer
 * rows; the popup itself only picks the view to start in, passes on refreshes and keeps the
 * premium ticket button's caption current. ConnectShopLogic gives ZKShopPurchaseLogic the
 * functions through which it opens, refreshes and reports, so it has to run before a purchase
 * needs those screens.
 */
#include "ZKPopup_GoldShop.h"

#include "ZKContentsRules.h"
#include "ZKInAppPurchase.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_CashShopResult.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKPopup_PremiumTicket.h"
#include "ZKUIGoodsInfo.h"

#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_GoldShop;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {660, 1160});
    PB::Caption(panel, "Label_Title", 50, {560, 70}, {0, 520, 0}, ZKPopupText::Get(P::Texts::Title, "Gold shop"));
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {280, 530, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {80, 80});
    engine::Object* premium = PB::TextButton(panel, "Button_PremiumTicket", "UI_Button_Blue", {0, 430, 0},
                                             ZKPopupText::Get(P::Texts::PremiumTicket, "Premium ticket"),
                                             PB::On(popup, &P::OnClickPremiumTicket), {420, 80});
    popup->m_PremiunTicketBuyBtn = premium;
    // The caption is kept so that RefreshPremiumTicketButton can change its words later; without a
    // Label child the handle stays empty.
    if (engine::Object* caption = premium->FindChild("Label"))
        popup->m_PremiumTicketBtnLabel = caption->GetComponent<engine::ui::Label>();

    engine::Object* listObject = PB::B::Child(panel, "UIGoldShopItemList", {0, 320, 0});
    auto* list = listObject->AddComponent<ZKUIGoldShopItemList>();
    list->m_ItemListGrid = PB::B::Child(*listObject, "Grid");
    // The short view's and the full view's backgrounds behind the rows.
    engine::Object* simpleBg = PB::B::Child(*listObject, "Group_BgSimple", {0, -310, 0}, false);
    PB::B::AddSprite(*simpleBg, "BG", PB::B::CommonAtlas, "UI_Panel", {624, 720}, {}, 12)
        ->SetColor({0.86f, 0.90f, 0.98f, 1});
    engine::Object* allBg = PB::B::Child(*listObject, "Group_BgAll", {0, -390, 0}, false);
    PB::B::AddSprite(*allBg, "BG", PB::B::CommonAtlas, "UI_Panel", {624, 880}, {}, 12)
        ->SetColor({0.98f, 0.92f, 0.80f, 1});
    // Both backgrounds start hidden. The list's ApplyProducts shows the one that matches its
    // current view.
    list->m_BgSimpleGroup = simpleBg;
    list->m_BgAllGroup = allBg;
    engine::Object* more = PB::TextButton(panel, "Button_MoreOffers", "UI_Button_Green", {0, -500, 0},
                                          ZKPopupText::Get(P::Texts::MoreOffers, "More offers"),
                                          PB::On(popup, &P::OnClickMoreOffers), {360, 84});
    list->m_MoreOffsetGroup = more;
    popup->m_ShopItemList = list;
}
} // namespace

void ZKPopup_GoldShop::RegisterTemplate(engine::TemplateLibrary& library)
{
    // The row templates are registered first, before the early return below. Each registration
    // skips a path the library already holds, so calling this twice changes nothing.
    ZKUIGoldShopItemList::RegisterItemTemplates(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_GoldShop";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

void ZKPopup_GoldShop::Open()
{
    // A shop already on screen is only refreshed. It keeps the full view if the player had opened
    // it, because the return to the short view happens in OnShow. The IsShow test is needed as
    // well as the null test, since a popup object can exist while hidden.
    if (P* shown = ZKPopupOpener::GetPopup<P>(ZKPopupType::GoldShop); shown && shown->IsShow())
        return shown->UpdateUIState(true);
    auto args = std::make_shared<ZKPopup_GoldShopArgs>();
    args->SetCallbacks([](ZKPopupArgs&) {}, [](ZKPopupArgs&) {});
    ZKPopupOpener::OpenPopup(args);
}

void ZKPopup_GoldShop::ConnectShopLogic()
{
    ZKShopPurchaseLogic::Screens screens;
    screens.IsGoldShopShown = [] { return ZKPopupOpener::IsPopupShown(ZKPopupType::GoldShop); };
    screens.OpenGoldShop = &P::Open;
    // Does nothing while the shop is hidden; the next OnShow does a full update anyway.
    screens.RefreshGoldShop = [](bool reposition)
    {
        if (P* shown = ZKPopupOpener::GetPopup<P>(ZKPopupType::GoldShop); shown && shown->IsShow())
            shown->UpdateUIState(reposition);
    };
    screens.ShowCashShopResult = &ZKPopup_CashShopGetResult::Open;
    screens.ShowOwnPopupResult = &ZKPopupOpener::ShowOwnPopupPurchaseResult;
    ZKShopPurchaseLogic::SetScreens(std::move(screens));
}

bool ZKPopup_GoldShop::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_GoldShopArgs*>(&args) != nullptr;
}

bool ZKPopup_GoldShop::OnInitialize()
{
    // The rows are created here, ahead of the first show. The second argument allows the button
    // that opens the full view.
    if (ZKUIGoldShopItemList* list = m_ShopItemList.Get())
        list->Initialize(false, true);
    return true;
}

bool ZKPopup_GoldShop::OnShow(ZKPopupArgs&)
{
    // The view is set before UpdateUIState, because the row limits and the more offers button both
    // depend on it.
    if (ZKUIGoldShopItemList* list = m_ShopItemList.Get())
        list->InitShowType(ZKGoldShopShowType::Simple);
    UpdateUIState(true);
    return true;
}

void ZKPopup_GoldShop::UpdateUIState(bool reposition)
{
    if (ZKUIGoldShopItemList* list = m_ShopItemList.Get())
        list->UpdateUIState(reposition);
    RefreshPremiumTicketButton();
}

void ZKPopup_GoldShop::OnClickMoreOffers()
{
    if (ZKUIGoldShopItemList* list = m_ShopItemList.Get())
        list->OnClickMoreOffsers();
}

void ZKPopup_GoldShop::OnClickPremiumTicket()
{
    // The callback holds a handle instead of a plain pointer, since the shop may be gone or hidden
    // by the time the ticket popup calls back. In either case there is nothing left to close.
    ZKPopupOpener::OpenPremiumTicket(
        [shop = engine::Handle<P>(this)]
        {
            if (P* p = shop.Get(); p && p->IsShow())
                p->Close(true);
        });
}

void ZKPopup_GoldShop::RefreshPremiumTicketButton()
{
    // The button stays visible while a ticket runs; only its caption changes, from the plain name
    // to the running day. On day 3, for example, the default text reads "Premium ticket: day 3".
    PB::SetShown(m_PremiunTicketBuyBtn, true);
    if (!ZKContentsRules::IsPremiumTicketActive())
        return PB::SetText(m_PremiumTicketBtnLabel, ZKPopupText::Get(Texts::PremiumTicket, "Premium ticket"));
    PB::SetText(m_PremiumTicketBtnLabel,
                ZKPopupText::Format(ZKPopupText::Get(Texts::PremiumTicketDay, "Premium ticket: day {0}"),
                                    std::to_string(ZKPopup_PremiumTicket::RunningDay())));
}
