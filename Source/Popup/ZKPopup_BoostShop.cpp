/*
 * Shows one item with its price and the count a purchase gives, and hands the buy press to
 * m_purchase. OnShow resets that purchase, fills the widgets through UpdateUIState and shows the
 * goods bar, which OnHide restores. UpdateUIState and OnClickBuyItem each read the args again from
 * GetData, so the popup keeps no copy of the item it sells. Lookups go through ZKPopupServices,
 * whose functions may be unset.
 */
#include "ZKPopup_BoostShop.h"

#include "ZKGameDataQuery.h"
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
using P = ZKPopup_BoostShop;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 680});
    popup->m_TitleLabel = PB::Caption(panel, "Label_Title", 44, {500, 60}, {0, 270, 0});
    engine::Object* bg = PB::B::Child(panel, "Group_IconBG", {0, 130, 0});
    PB::B::AddSprite(*bg, "BG", PB::B::CommonAtlas, "UI_Panel", {170, 170}, {}, 20)->SetColor({0.85f, 0.92f, 1, 1});
    popup->m_ItemIconBG = bg;
    popup->m_IconSptrite = PB::B::AddSprite(panel, "Sprite_Icon", PB::B::CommonAtlas, "UI_Panel", {120, 120},
                                            {0, 130, 0}, 22);
    popup->m_CountLabel = PB::Caption(panel, "Label_Count", 34, {120, 44}, {130, 60, 0}, {}, 23);
    popup->m_ExplainLabel = PB::Caption(panel, "Label_Explain", 28, {520, 110}, {0, -40, 0});
    engine::Object* buy = PB::TextButton(panel, "Button_Buy", "UI_Button_Green", {0, -200, 0},
                                         ZKPopupText::Get(P::Texts::Buy, "Buy"), PB::On(popup, &P::OnClickBuyItem),
                                         {360, 96});
    // The caption moves 80 to the left and narrows to 160, which leaves the right half of the
    // button to the coin at 40 and the price at 115.
    if (engine::Object* caption = buy->FindChild("Label"))
    {
        caption->GetTransform().SetLocalPosition({-80, 0, 0});
        if (auto* label = caption->GetComponent<engine::ui::Label>())
            label->SetWidth(160);
    }
    PB::B::AddSprite(*buy, "Sprite_Gold", PB::B::CommonAtlas, "t_Coin", {48, 48}, {40, 0, 0}, 32);
    engine::ui::Label* price = PB::B::AddLabel(*buy, "Label_Price", 32, {110, 48}, {115, 0, 0}, 33);
    price->SetColor({1, 1, 1, 1});
    popup->m_GoldCountLabel = price;
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {250, 290, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {80, 80});
}
} // namespace

void ZKPopup_BoostShop::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_BoostShop";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_BoostShop::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_BoostShop*>(&args) != nullptr;
}

bool ZKPopup_BoostShop::OnShow(ZKPopupArgs&)
{
    // The purchase member lives as long as the popup, so it is reset before each showing.
    m_purchase.Reset();
    UpdateUIState();
    ZKPopupGoodsPurchase::ShowGoodsBar();
    return true;
}

void ZKPopup_BoostShop::OnHide()
{
    // Pairs with ShowGoodsBar in OnShow; a new way out of the popup must still pass through here.
    ZKPopupGoodsPurchase::RestoreGoodsBar();
}

void ZKPopup_BoostShop::UpdateUIState()
{
    const auto* args = dynamic_cast<const ZKPopupArgs_BoostShop*>(GetData().get());
    const ZKPopupServices& s = ZKPopupServices::Get();
    // Without args, the service or the item, everything keeps what it showed before.
    const ZKItemData* item = args && s.FindItem ? s.FindItem(args->ItemUID) : nullptr;
    if (!item)
        return;
    PB::SetText(m_TitleLabel, item->Name);
    PB::SetText(m_ExplainLabel, item->Description);
    if (engine::ui::Sprite* icon = m_IconSptrite.Get())
    {
        // Must come before the size is worked out, as the icon's width and height are read back
        // below.
        PB::B::ShowItemPicture(*icon, item, "UI_Panel");
        // With m_ImageWidth 100, a 200 by 150 picture becomes 100 by 75. A width of zero gives a
        // square instead of a division by zero.
        const float w = static_cast<float>(m_ImageWidth);
        // The width is fixed, the height follows the picture's shape.
        const float h = icon->GetWidth() > 0 ? w * icon->GetHeight() / icon->GetWidth() : w;
        icon->SetDimensions(w, h);
    }
    // Switched on again each time, since an earlier TriPeaks item may have hidden it.
    PB::SetShown(m_ItemIconBG, true);
    // A TriPeaks item is sold as the item it stands for.
    if (const auto* tripeaks = dynamic_cast<const ZKItemData_TripeaksConsume*>(item))
    {
        // From here on item is the one referred to, so price and count come from it, while name,
        // description and picture stay those of the original. It may be null, which the row lookup
        // below allows for.
        item = s.FindItem(tripeaks->ConsumeRefUID);
        PB::SetShown(m_ItemIconBG, false);
    }
    // Without a shop row the price and count labels are left as they were.
    const ZKShopItemData* row = item && s.FindShopItem ? s.FindShopItem(item->GetterOwnLinkID()) : nullptr;
    if (!row)
        return;
    PB::SetText(m_GoldCountLabel, ZKUIUtilText::FormatThousands(row->BuyPriceAmount));
    PB::SetText(m_CountLabel, "x" + std::to_string(ZKGameDataQuery::GetFirstAssignItemMinCount(row->RewardID)));
}

void ZKPopup_BoostShop::OnClickBuyItem()
{
    // Args of another type, or none, make the press do nothing.
    if (const auto* args = dynamic_cast<const ZKPopupArgs_BoostShop*>(GetData().get()))
        m_purchase.Buy(*this, args->BuyKind, args->ItemUID);
}
