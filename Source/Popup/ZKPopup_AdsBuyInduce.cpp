/*
 * Offers a single shop item in a popup and closes once a purchase succeeds. Build lays out the
 * panel and places a gold shop card in it, and OnShow fills that card from the shop tables. A tap
 * on the card only starts the purchase; the popup confirms itself when the success message reaches
 * m_bought, which listens from OnInitialize until OnRelease.
 */
#include "ZKPopup_AdsBuyInduce.h"

#include "ZKGameConstants.h"
#include "ZKInAppPurchase.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIGoldShopItemObject.h"
#include "ZKUITemplate.h"

#include "engine/TemplateLibrary.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_AdsBuyInduce;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {660, 560});
    PB::Caption(panel, "Label_Title", 46, {520, 64}, {0, 220, 0},
                ZKPopupText::Get(P::Texts::Title, "A gift for you"));
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {280, 230, 0}, "X",
                   PB::On(popup, &P::OnClick_Close), {80, 80});
    PB::Caption(panel, "Label_Pitch", 28, {560, 80}, {0, 145, 0},
                ZKPopupText::Get(P::Texts::Pitch, "Only once: a starter pack at a small price."));
    engine::Object* offer = PB::B::Child(panel, "Offer", {0, 30, 0});
    // The card comes from its own template, so that one has to be registered before this popup is
    // built. If it cannot be made, m_GoldShopObject stays unset and InitUI leaves early.
    if (engine::Object* view = ZKUITemplate::Instantiate(ZKUIGoldShopItemObject::OncePath, offer))
        if (auto* item = view->GetComponent<ZKUIGoldShopItemObject>())
        {
            // The callback holds a handle instead of the raw pointer, because the card may report
            // a tap when the popup no longer exists. Taps during an input lock are dropped.
            item->SetEventListener(
                [popup = engine::Handle<P>(popup)](uint32_t, uint32_t)
                {
                    if (P* p = popup.Get(); p && !ZKPopupRequest::IsInputLocked())
                        p->OnClickBuyShopItem();
                });
            popup->m_GoldShopObject = item;
        }
    PB::TextButton(panel, "Button_Later", "UI_Button_Blue", {0, -170, 0},
                   ZKPopupText::Get(P::Texts::Later, "Later"), PB::On(popup, &P::OnClick_Close), {300, 84});
}
} // namespace

void ZKPopup_AdsBuyInduce::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Stands before the early return, so the card templates are requested even when the popup's
    // own template is already in the library.
    ZKUIGoldShopItemList::RegisterItemTemplates(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_AdsBuyInduce";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_AdsBuyInduce::Open(std::function<void()> onEnd)
{
    auto args = std::make_shared<ZKPopupArgs_AdsBuyInduce>();
    // The same callback is set for both actions, so the opener need not know whether the offer was
    // bought or turned down.
    PB::SetActions(*args, onEnd, onEnd);
    return ZKPopupOpener::OpenPopup(args);
}

bool ZKPopup_AdsBuyInduce::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_AdsBuyInduce*>(&args) != nullptr;
}

bool ZKPopup_AdsBuyInduce::OnInitialize()
{
    // The receiver runs for the popup's whole life and not just while it is on screen, hence the
    // IsShow test inside. The lambda captures this, so OnRelease has to stop it.
    m_bought.Start(
        [this](const ZKGoldShopBuySuccessMessage*)
        {
            // A second message while it closes finds it no longer shown.
            if (IsShow())
                Confirm();
        });
    return true;
}

void ZKPopup_AdsBuyInduce::OnRelease()
{
    m_bought.Stop();
}

bool ZKPopup_AdsBuyInduce::OnShow(ZKPopupArgs&)
{
    InitUI();
    return true;
}

void ZKPopup_AdsBuyInduce::InitUI()
{
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopItemData* item =
        shops ? shops->GetShopItemDataByItemUID(ZKGameConstants::Table.OnceShopItemUID) : nullptr;
    ZKUIGoldShopItemObject* view = m_GoldShopObject.Get();
    // Without the shop table, the item or the card, nothing is filled in, yet OnShow still returns
    // true and the popup opens.
    if (!item || !view)
        return;
    ZKUIGoldShopItemList::Fill(*view,
                               ZKUIGoldShopItemList::InfoOf(ZKGameConstants::Table.OnceShopUID, *item,
                                                            ZKUIGoldShopItemList::PriceText(item->UID)));
}

void ZKPopup_AdsBuyInduce::OnClickBuyShopItem()
{
    // Nothing closes here: a purchase that brings no success message leaves the offer open.
    ZKShopPurchaseLogic::BuyShopItem(ZKGameConstants::Table.OnceShopUID,
                                     ZKGameConstants::Table.OnceShopItemUID);
}
