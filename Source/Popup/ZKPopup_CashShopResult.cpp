/*
 * Shows what a shop purchase gave and lets the items fly to their counters as the popup closes.
 * Open packs the shop and item ids into the args and makes sure the caller's onClosed runs even if
 * no popup opens. UpdateUIState follows those ids through the shop and drop tables, sets picture,
 * count and name, and collects m_rewards. OnBeginClose uses that list for the flights and OnHide
 * empties it, so closing has to begin before hiding.
 */
#include "ZKPopup_CashShopResult.h"

#include "ZKItemData.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIMessages.h"

#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_CashShopGetResult;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 640});
    PB::Caption(panel, "Label_Title", 46, {540, 64}, {0, 250, 0}, ZKPopupText::Get(P::Texts::Title, "Thank you!"));
    engine::Object* scaled = PB::B::Child(panel, "Scale", {0, 70, 0});
    popup->m_ScaleTransform = scaled;
    popup->m_ItemSprite = PB::B::AddSprite(*scaled, "Sprite_Item", PB::B::CommonAtlas, "t_Coin", {120, 120}, {}, 22);
    engine::ui::Label* count = PB::Caption(panel, "Label_Count", 44, {300, 56}, {0, -60, 0}, {}, 23);
    popup->m_ItemCountLabel = count;
    popup->m_ItemNameLabel = PB::Caption(panel, "Label_Name", 32, {540, 50}, {0, -130, 0}, {}, 23);
    PB::TextButton(panel, "Button_Confirm", "UI_Button_Green", {0, -230, 0},
                   ZKPopupText::Get(P::Texts::Confirm, "OK"), PB::On(popup, &P::OnClick_Close), {300, 90});
}

// These shops take their reward from AlternativeRewardID and show neither the count nor the amount
// in the name.
bool IsEventShop(ZKShopType type)
{
    return type == ZKShopType::Watermelone || type == ZKShopType::Halloween;
}
} // namespace

void ZKPopup_CashShopGetResult::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_CashShopGetResult";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

void ZKPopup_CashShopGetResult::Open(uint32_t shopId, uint32_t shopItemId, std::function<void()> onClosed)
{
    auto args = std::make_shared<ZKPopup_CashShopGetResultArgs>();
    args->ShopID = shopId;
    args->ShopItemID = shopItemId;
    const auto next = [onClosed = std::move(onClosed)](ZKPopupArgs&)
    {
        if (onClosed)
            onClosed();
    };
    // The same function serves both callbacks, so onClosed runs whichever way the popup is left.
    args->SetCallbacks(next, next);
    if (!ZKPopupOpener::OpenPopup(args))
    {
        // No popup could open: what follows the result must not be lost.
        engine::Log::Warning("the purchase's result popup did not open");
        // Called by hand because the args' callbacks cannot be counted on without a popup. A
        // purchase flow waiting on onClosed would otherwise stop here.
        next(*args);
    }
}

// Picks the drop's own icon if it names one, else the picture of its first item. The size applies
// to the second case alone; an own icon keeps its natural size.
void ZKPopup_CashShopGetResult::ShowProductPicture(engine::ui::Sprite& sprite, const ZKRewardDropAssign& drop,
                                                   engine::Vector2 size)
{
    if (!drop.IconSprite.empty())
    {
        sprite.SetAtlas(drop.IconAtlas);
        sprite.SetSpriteName(drop.IconSprite);
        sprite.MakePixelPerfect();
        return;
    }
    // A product without a picture of its own shows its first item's.
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    // The search stops at the first group that has an item, even if the table does not know that
    // item. It then stays null, and "t_Coin" is passed along as the name to use.
    const ZKItemData* first = nullptr;
    for (const auto& group : drop.Datas)
        if (group && !group->Datas.empty() && group->Datas.front())
        {
            first = items ? items->GetItemByUID(group->Datas.front()->ItemRefUID) : nullptr;
            break;
        }
    PB::B::ShowItemPicture(sprite, first, "t_Coin");
    // Set after the picture, so that the requested size is the one that stays.
    sprite.SetDimensions(size.x, size.y);
}

bool ZKPopup_CashShopGetResult::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_CashShopGetResultArgs*>(&args) != nullptr;
}

bool ZKPopup_CashShopGetResult::OnShow(ZKPopupArgs& args)
{
    // Shared ownership keeps the args alive until OnHide. The static cast relies on CanShow having
    // turned away args of another type.
    m_args = std::static_pointer_cast<ZKPopup_CashShopGetResultArgs>(GetData());
    (void)args;
    UpdateUIState();
    return true;
}

void ZKPopup_CashShopGetResult::UpdateUIState()
{
    // Emptied before any early return, or closing would let the rewards of an earlier purchase fly
    // again.
    m_rewards.clear();
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    const ZKShopData* shop = shops && m_args ? shops->GetByID(m_args->ShopID) : nullptr;
    const ZKShopItemData* item = shop ? shop->GetShopItemDataByID(m_args->ShopItemID) : nullptr;
    if (!item)
        return;
    const bool event = IsEventShop(shop->ShopType);
    const bool simple = item->InAppShopType == ZKInAppShopType::Simple;
    // Must match what the purchase grants: an event shop's product with RewardID 10 and
    // AlternativeRewardID 20 shows drop 20.
    const uint32_t dropId = event ? item->AlternativeRewardID : item->RewardID;
    if (engine::Object* scaled = m_ScaleTransform.Get())
    {
        // A simple product and a bundle are drawn at different scales; z stays 1.
        const float s = simple ? m_SimpleScale : m_BundleScale;
        scaled->GetTransform().SetLocalScale({s, s, 1});
    }
    const ZKRewardDropCategory* drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    // The cast turns a missing drop and one of another kind into the same null, and both end in
    // the error below.
    const auto* assign = dynamic_cast<const ZKRewardDropAssign*>(drops ? drops->GetByID(dropId) : nullptr);
    if (!assign)
    {
        engine::Log::Error("the bought product's reward " + std::to_string(dropId) + " is not a fixed reward");
        return;
    }
    if (engine::ui::Sprite* sprite = m_ItemSprite.Get())
        ZKPopup_CashShopGetResult::ShowProductPicture(*sprite, *assign, {120, 120});
    // Groups with MaxCount 3 and 5 give a sum of 8 and two entries in m_rewards, while the count
    // label ends up at 5.
    int32_t sum = 0;
    engine::ui::Label* count = m_ItemCountLabel.Get();
    for (const auto& group : assign->Datas)
    {
        // Groups without a first item add nothing to the sum, the rewards or the label.
        if (!group || group->Datas.empty() || !group->Datas.front())
            continue;
        const ZKRewardDropAssignItem& first = *group->Datas.front();
        m_rewards.emplace_back(first.ItemRefUID, first.MaxCount);
        sum += first.MaxCount;
        // Each group writes the amount; the last one decides.
        const bool shown = simple && !event && first.MaxCount >= 2;
        // A single piece hides the label, as do bundles and event products. It is set both ways,
        // since a reused popup may still have it hidden.
        if (count)
        {
            count->GetObject().SetActive(shown);
            if (shown)
                count->SetText(std::to_string(first.MaxCount));
        }
    }
    // The sum over all groups fills the name's placeholder; bundle and event names are used
    // unformatted.
    const std::string name = simple && !event ? ZKPopupText::Format(assign->DisplayName, std::to_string(sum))
                                              : assign->DisplayName;
    PB::SetText(m_ItemNameLabel, name + " " + ZKPopupText::Get(Texts::Bought, "bought!"));
}

void ZKPopup_CashShopGetResult::OnBeginClose()
{
    // Sent whether or not there are rewards; with an empty list no item flies.
    ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
    // Each bought item flies from the product's picture into its counter,
    // which counts it in as it lands.
    for (const auto& [item, count] : m_rewards)
        PB::FlyItemFrom(item, count, m_ItemSprite.Get(), nullptr);
}

void ZKPopup_CashShopGetResult::OnHide()
{
    // Comes after OnBeginClose has read the list. Dropping the args here also gives up the popup's
    // share in them.
    m_rewards.clear();
    m_args.reset();
}
