/*
 * Shows the gold saved in the piggy bank against its least and its most, and sells the shop item
 * that pays it out. UpdateView works everything out anew from the tables and the account at each
 * opening, and the buy button's visibility doubles as the condition for buying. The purchase
 * reports back by message: the receiver started in OnInitialize hands it to OnBought, which opens
 * the reward window and confirms the popup once that closes. OnRelease must stop the receiver,
 * since its callback holds a bare pointer to the popup.
 */
#include "ZKPopup_PiggyBank.h"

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
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_PiggyBank;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {620, 700});
    PB::Caption(panel, "Label_Title", 46, {520, 64}, {0, 280, 0}, ZKPopupText::Get(P::Texts::Title, "Piggy bank"));
    PB::B::AddSprite(panel, "Sprite_Gold", PB::B::CommonAtlas, "t_Coin", {130, 130}, {0, 160, 0}, 21);
    popup->m_SavePriceLabel = PB::Caption(panel, "Label_Saved", 44, {400, 56}, {0, 65, 0});
    engine::ui::Sprite* back =
        PB::B::AddSprite(panel, "Slider", PB::B::CommonAtlas, "UI_Bar_BG", {P::BarWidth, 36}, {0, 0, 0}, 20);
    engine::ui::Sprite* fill =
        PB::B::AddSprite(back->GetObject(), "Foreground", PB::B::CommonAtlas, "UI_Bar_Fill", {P::BarWidth, 36}, {}, 21);
    auto* bar = back->GetObject().AddComponent<engine::ui::ProgressBar>();
    bar->SetBackground(back);
    bar->SetForeground(fill);
    popup->m_SavePriceSlider = bar;
    // The marker of the least sits on the bar, counted from its left end.
    engine::Object* from = PB::B::Child(back->GetObject(), "Origin", {-P::BarWidth / 2, 0, 0});
    // As a child of the origin, the marker can be placed by share times BarWidth with no offset.
    // The origin is at -230 from the bar's centre, so a marker at 115 stands at -115, a quarter of
    // the way along.
    engine::Object* mark = PB::B::Child(*from, "Mark_CanBuy");
    PB::B::AddSprite(*mark, "Line", "", "", {6, 52}, {}, 23)->SetColor({0.85f, 0.2f, 0.2f, 1});
    popup->m_CanBuyGoldLabel = PB::Caption(*mark, "Label_CanBuy", 24, {120, 30}, {0, -44, 0}, {}, 23);
    popup->m_tfCanBuyGold = mark;
    popup->m_MaxSaveGoldLabel = PB::Caption(panel, "Label_Max", 24, {140, 30}, {P::BarWidth / 2 - 40, 40, 0}, {}, 23);
    popup->m_ContextLabel = PB::Caption(panel, "Label_Context", 28, {540, 80}, {0, -110, 0});
    engine::Object* buy = PB::TextButton(panel, "Button_Buy", "UI_Button_Green", {0, -230, 0},
                                         ZKPopupText::Get(P::Texts::Buy, "Buy"), PB::On(popup, &P::OnClickBuyShopItem),
                                         {380, 96});
    popup->m_BuyPriceGroup = buy;
    // The button's own caption serves as the price label: it starts as "Buy" and UpdateView
    // replaces it with the price.
    if (engine::Object* caption = buy->FindChild("Label"))
        popup->m_BuyPriceLabel = caption->GetComponent<engine::ui::Label>();
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {260, 300, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {80, 80});
}
} // namespace

void ZKPopup_PiggyBank::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Registering again under the same path changes nothing.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PiggyBank";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_PiggyBank::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_PiggyBank*>(&args) != nullptr;
}

bool ZKPopup_PiggyBank::OnInitialize()
{
    // The callback captures this directly, so the receiver may not outlive the popup; OnRelease is
    // the other half of this call.
    m_bought.Start([this](const ZKGoldShopBuySuccessMessage* bought) { OnBought(bought); });
    return true;
}

void ZKPopup_PiggyBank::OnRelease()
{
    m_bought.Stop();
}

bool ZKPopup_PiggyBank::OnShow(ZKPopupArgs&)
{
    UpdateView();
    return true;
}

void ZKPopup_PiggyBank::UpdateView()
{
    const uint32_t itemId = ZKGameConstants::Table.PiggyBankShopItemUID;
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    // Without the shop table or the bank's item there is nothing to sell, and the method leaves
    // before touching a single widget.
    if (!shops || !shops->GetShopItemDataByItemUID(itemId))
        return;
    PB::SetText(m_BuyPriceLabel, ZKUIGoldShopItemList::PriceText(itemId));
    const ZKContentsCommonCategory* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    // A missing table gives 0 for both amounts; the tests on most below then keep the divisions
    // from running.
    const int32_t least = common ? common->PiggyBankCanBuyGoldAmount : 0;
    const int32_t most = common ? common->PiggyBankMaxSaveGoldAmount : 0;
    const int32_t saved = ZKContentsRules::Account().UserData.PiggyGold;
    PB::SetText(m_CanBuyGoldLabel, ZKUIUtilText::FormatThousands(least));
    PB::SetText(m_MaxSaveGoldLabel, ZKUIUtilText::FormatThousands(most));
    PB::SetText(m_SavePriceLabel, ZKUIUtilText::FormatThousands(saved));
    // A bank that holds nothing (no maximum in the tables) shows empty.
    const float share = most > 0 ? static_cast<float>(saved) / static_cast<float>(most) : 0.0f;
    if (engine::ui::ProgressBar* bar = m_SavePriceSlider.Get())
        bar->SetValue(share);
    if (engine::Object* mark = m_tfCanBuyGold.Get())
    {
        // Measured on the same scale as the fill, so the fill reaches the marker just when saved
        // reaches least. With a least of 3000 and a most of 12000 this is 0.25, and the marker
        // stands 115 units along the 460 wide bar.
        const float at = most > 0 ? static_cast<float>(least) / static_cast<float>(most) : 0.0f;
        mark->GetTransform().SetLocalPosition({at * BarWidth, 0, 0});
    }
    // Reaching the least exactly is enough. With 3000 and 12000 as the limits, 2999 hides the
    // button and names the 3000 still to reach, 3000 shows it with the text to buy or save on, and
    // 12000 brings the full text.
    PB::SetShown(m_BuyPriceGroup, saved >= least);
    if (saved < least)
        PB::SetText(m_ContextLabel,
                    ZKPopupText::Format(ZKPopupText::Get(Texts::NotYet, "Save {0} gold to break the bank."),
                                        ZKUIUtilText::FormatThousands(least)));
    else if (saved < most)
        PB::SetText(m_ContextLabel, ZKPopupText::Get(Texts::CanBuy, "Break the bank now, or save on."));
    else
        PB::SetText(m_ContextLabel, ZKPopupText::Get(Texts::Full, "The bank is full!"));
}

void ZKPopup_PiggyBank::OnClickBuyShopItem()
{
    // Below the least the button is hidden; a stray press buys nothing.
    if (!PB::IsShown(m_BuyPriceGroup))
        return;
    // The outcome is not read here; a successful purchase arrives later through OnBought.
    ZKShopPurchaseLogic::BuyShopItem(ZKGameConstants::Table.PiggyBankShopUID,
                                     ZKGameConstants::Table.PiggyBankShopItemUID);
}

bool ZKPopup_PiggyBank::ShowBroken(const ZKRewardResult* reward, std::function<void()> onClosed)
{
    std::vector<ZKRewardEntry> entries = ZKRewardLogic::GetRewardEntryList(reward, true, ZKGameConstants::Table);
    // Entries without an item are dropped first, so that the one taken from the front is a real
    // reward.
    std::erase_if(entries, [](const ZKRewardEntry& e) { return e.ItemUID == 0; });
    // Calling front on an empty vector is undefined, so this must come before it; false also tells
    // the caller that onClosed will not run.
    if (entries.empty())
        return false;
    // Only the first entry left is handed to the window, together with the caption that names the
    // piggy bank as its source.
    ZKPopupOpener::OpenRewardResult(&entries.front(), std::move(onClosed),
                                    ZKPopupText::Get(Texts::Broken, "From the piggy bank"));
    return true;
}

void ZKPopup_PiggyBank::OnBought(const ZKGoldShopBuySuccessMessage* bought)
{
    // The receiver stays on from OnInitialize to OnRelease, also while the popup is hidden, and a
    // message that comes then is ignored.
    if (!IsShow())
        return;
    // Confirming waits until the reward window closes. By then the popup may be hidden or gone,
    // hence the handle and the second IsShow test.
    ShowBroken(bought ? bought->Reward.get() : nullptr,
               [popup = engine::Handle<P>(this)]
               {
                   if (P* p = popup.Get(); p && p->IsShow())
                       p->Confirm();
               });
}
