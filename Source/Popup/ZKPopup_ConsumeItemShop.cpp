/*
 * Sells one consume item and reports to the opener whether it was bought. Open turns the caller's
 * onResult into a confirm and a close callback that share a single answer. Each showing resets the
 * purchase, fills the labels from the item and its shop row, and brings up the goods bar, which
 * OnHide puts back. The buy button hands the popup itself to m_purchase, and a purchase ends in a
 * confirm.
 */
#include "ZKPopup_ConsumeItemShop.h"

#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupGoodsPurchase.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKShopData.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_ConsumeItemShop;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 620});
    popup->m_TitleLabel = PB::Caption(panel, "Label_Title", 44, {480, 60}, {0, 240, 0});
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {250, 260, 0}, "X",
                   PB::On(popup, &P::OnClick_Close), {80, 80});
    PB::B::AddSprite(panel, "Sprite_IconBG", PB::B::CommonAtlas, "UI_Panel", {180, 180}, {0, 100, 0}, 20)
        ->SetColor({1.0f, 0.93f, 0.8f, 1});
    popup->m_IconSptrite =
        PB::B::AddSprite(panel, "Sprite_Icon", PB::B::CommonAtlas, "UI_Panel", {130, 130}, {0, 100, 0}, 22);
    popup->m_ExplainLabel = PB::Caption(panel, "Label_Explain", 28, {520, 120}, {0, -60, 0});
    engine::Object* buy =
        PB::TextButton(panel, "Button_Buy", "UI_Button_Green", {0, -205, 0},
                       ZKPopupText::Get(P::Texts::Buy, "Buy"), PB::On(popup, &P::OnClickBuyItem), {380, 96});
    // The caption makes room for the coin and the price. Measured from the button's centre, it now
    // spans -175 to -5, the coin starts at 11 and the price ends at 175, inside the button's half
    // width of 190.
    if (engine::Object* caption = buy->FindChild("Label"))
    {
        caption->GetTransform().SetLocalPosition({-90, 0, 0});
        if (auto* label = caption->GetComponent<engine::ui::Label>())
            label->SetWidth(170);
    }
    PB::B::AddSprite(*buy, "Sprite_Gold", PB::B::CommonAtlas, "t_Coin", {48, 48}, {35, 0, 0}, 32);
    engine::ui::Label* price = PB::B::AddLabel(*buy, "Label_Price", 34, {120, 48}, {115, 0, 0}, 33);
    price->SetColor({1, 1, 1, 1});
    popup->m_GoldCountLabel = price;
}
} // namespace

void ZKPopup_ConsumeItemShop::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_ConsumeItemShop";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_ConsumeItemShop::Open(ZKShopBuyType kind, uint32_t itemUID, std::function<void(bool)> onResult)
{
    auto args = std::make_shared<ZKPopup_ConsumeItemShopArgs>();
    args->ItemUID = itemUID;
    args->BuyShopKind = kind;
    // One answer per opening: the shop confirms only after a purchase.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onResult));
    // Both callbacks hold the same function through the shared pointer. It is emptied before it
    // runs, so a second call, even one made from inside onResult, finds nothing. An empty onResult
    // is skipped the same way.
    const auto tell = [answer](bool bought)
    {
        if (auto done = std::exchange(*answer, nullptr))
            done(bought);
    };
    args->SetCallbacks([tell](ZKPopupArgs&) { tell(true); }, [tell](ZKPopupArgs&) { tell(false); });
    if (ZKPopupOpener::OpenPopup(args))
        return true;
    // A popup that did not open still answers false, before Open returns, so callers must be ready
    // for onResult during the call itself.
    tell(false);
    return false;
}

bool ZKPopup_ConsumeItemShop::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_ConsumeItemShopArgs*>(&args) != nullptr;
}

bool ZKPopup_ConsumeItemShop::OnShow(ZKPopupArgs&)
{
    // m_purchase lives as long as the popup object, so what an earlier showing left in it is
    // cleared first.
    m_purchase.Reset();
    UpdateUIState();
    ZKPopupGoodsPurchase::ShowGoodsBar();
    return true;
}

void ZKPopup_ConsumeItemShop::OnHide()
{
    // Undoes the ShowGoodsBar call made in OnShow; the two must stay paired.
    ZKPopupGoodsPurchase::RestoreGoodsBar();
}

void ZKPopup_ConsumeItemShop::UpdateUIState()
{
    const auto* args = dynamic_cast<const ZKPopup_ConsumeItemShopArgs*>(GetData().get());
    const ZKPopupServices& s = ZKPopupServices::Get();
    const ZKItemData* item = args && s.FindItem ? s.FindItem(args->ItemUID) : nullptr;
    // A TriPeaks item is sold at the price of the item it stands for.
    const ZKItemData* sold = item;
    // Only the price follows the reference; the name, words and picture stay those of the item
    // asked for. FindItem needs no second check, since an item was found through it.
    if (const auto* tripeaks = dynamic_cast<const ZKItemData_TripeaksConsume*>(item))
        sold = s.FindItem(tripeaks->ConsumeRefUID);
    // The shop row is found by the sold item's link ID, not its UID. A reference that leads to no
    // item gives no row either.
    const ZKShopItemData* row = sold && s.FindShopItem ? s.FindShopItem(sold->GetterOwnLinkID()) : nullptr;
    // An item no shop sells keeps what the popup showed before.
    if (!row)
        return;
    // A row exists only if an item was found, so item is not null from here on.
    PB::SetText(m_GoldCountLabel, ZKUIUtilText::FormatThousands(row->BuyPriceAmount));
    PB::SetText(m_TitleLabel, item->Name);
    PB::SetText(m_ExplainLabel, item->Description);
    if (engine::ui::Sprite* icon = m_IconSptrite.Get())
        PB::B::ShowItemPicture(*icon, item, "UI_Panel");
}

void ZKPopup_ConsumeItemShop::OnClickBuyItem()
{
    // The UID passed on is that of the item asked for, even when UpdateUIState took the price from
    // the item it refers to.
    if (const auto* args = dynamic_cast<const ZKPopup_ConsumeItemShopArgs*>(GetData().get()))
        m_purchase.Buy(*this, args->BuyShopKind, args->ItemUID);
}
