/*
 * Registers a builder for the sale popup and fills each shown popup with the one sale item named
 * in the game constants. Build stores handles to the widgets on the popup component, and
 * RefreshSaleOffer later writes prices and visibility through them. A tap on the offer only starts
 * the purchase; the popup confirms itself when the success message reaches OnBought. The receiver
 * of that message runs from OnInitialize to OnRelease, so it is also live while the popup is
 * hidden.
 */
#include "ZKPopup_SaleShop.h"

#include "ZKGameConstants.h"
#include "ZKInAppPurchase.h"
#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIGoldShopItemObject.h"
#include "ZKUIMessages.h"
#include "ZKUITemplate.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_SaleShop;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {660, 520});
    PB::Caption(panel, "Label_Title", 46, {520, 64}, {0, 200, 0}, ZKPopupText::Get(P::Texts::Title, "Today's sale"));
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {280, 210, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {80, 80});
    engine::Object* offer = PB::B::Child(panel, "Offer", {0, 60, 0});
    if (engine::Object* view = ZKUITemplate::Instantiate(ZKUIGoldShopItemObject::BundlePath, offer))
        if (auto* item = view->GetComponent<ZKUIGoldShopItemObject>())
        {
            // The listener keeps a handle instead of the raw pointer, so a tap after the popup is
            // gone does nothing. The two event numbers are ignored, as the view holds a single
            // offer.
            item->SetEventListener([popup = engine::Handle<P>(popup)](uint32_t, uint32_t)
                                   {
                                       if (P* p = popup.Get(); p && !ZKPopupRequest::IsInputLocked())
                                           p->OnClickBuyShopItem();
                                   });
            popup->m_GoldShopObject = item;
        }
    // Starts hidden, because the group has nothing to say until RefreshSaleOffer has a regular
    // price from the store.
    engine::Object* regular = PB::B::Child(panel, "Group_SalePrice", {0, -40, 0}, false);
    popup->m_SalePriceLabel = PB::Caption(*regular, "Label_SalePrice", 30, {520, 44}, {}, {}, 22);
    PB::B::AddSprite(*regular, "Strike", "", "", {200, 4}, {0, 0, 0}, 23)->SetColor({0.8f, 0.15f, 0.15f, 0.9f});
    popup->m_SalePriceGroup = regular;
    engine::Object* later = PB::B::Child(panel, "Group_LockerClose", {0, -170, 0}, false);
    PB::TextButton(*later, "Button_Later", "UI_Button_Blue", {}, ZKPopupText::Get(P::Texts::Later, "Later"),
                   PB::On(popup, &P::OnClick_Close), {300, 84});
    popup->m_LockerCloseGroup = later;
}
} // namespace

void ZKPopup_SaleShop::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Done before the early return, so the item templates are registered even when the popup's own
    // template is already there.
    ZKUIGoldShopItemList::RegisterItemTemplates(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_SaleShop";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_SaleShop::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_SaleShopArgs*>(&args) != nullptr;
}

bool ZKPopup_SaleShop::OnInitialize()
{
    // Capturing this relies on OnRelease stopping the receiver before the popup goes away.
    m_bought.Start([this](const ZKGoldShopBuySuccessMessage* bought) { OnBought(bought); });
    return true;
}

void ZKPopup_SaleShop::OnRelease()
{
    m_bought.Stop();
}

bool ZKPopup_SaleShop::OnShow(ZKPopupArgs&)
{
    RefreshSaleOffer();
    return true;
}

void ZKPopup_SaleShop::RefreshSaleOffer()
{
    const auto* args = dynamic_cast<const ZKPopup_SaleShopArgs*>(GetData().get());
    PB::SetShown(m_LockerCloseGroup, args && args->ShowLockerClose);
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopItemData* item =
        shops ? shops->GetShopItemDataByItemUID(ZKGameConstants::Table.SaleShopItemUID) : nullptr;
    // With no shop table or no such item the refresh ends here: the later button is already set,
    // while the price group and the offer keep their last state.
    if (!item)
        return;
    // Hidden first, so a store that is not ready, or has no regular product, leaves no price from
    // an earlier show.
    PB::SetShown(m_SalePriceGroup, false);
    const std::string price = ZKUIGoldShopItemList::PriceText(item->UID);
    const ZKIAPManager* store = ZKIAPManager::Instance();
    if (ZKShopPurchaseLogic::IsStoreReady() && store)
    {
        if (const ZKIAPProduct* regular = store->GetByItemUID(ZKUIGoldShopItemList::SaleRegularItemUID))
        {
            PB::SetShown(m_SalePriceGroup, true);
            PB::SetText(m_SalePriceLabel,
                        ZKPopupText::Format(ZKPopupText::Get(Texts::Regular, "Usually {0}"), regular->product.priceText));
        }
    }
    if (ZKUIGoldShopItemObject* view = m_GoldShopObject.Get())
        ZKUIGoldShopItemList::Fill(*view, ZKUIGoldShopItemList::InfoOf(ZKGameConstants::Table.SaleShopUID, *item, price));
}

void ZKPopup_SaleShop::OnClickBuyShopItem()
{
    ZKShopPurchaseLogic::BuyShopItem(ZKGameConstants::Table.SaleShopUID, ZKGameConstants::Table.SaleShopItemUID);
}

void ZKPopup_SaleShop::OnBought(const ZKGoldShopBuySuccessMessage*)
{
    // The message can arrive while the popup is hidden, and then there is nothing to confirm.
    if (IsShow())
        Confirm();
}
