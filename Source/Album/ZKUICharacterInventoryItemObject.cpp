/*
 * Builds an avatar card once, then redraws it from ZKAvatarServices whenever its owner asks.
 * Create lays out the child objects and Set only stores which item the card stands for, so
 * UpdateUIState and UpdateSortingPoint have to run after it before the look and the place in the
 * strip match. The services are optional function slots, and an empty one counts as "no" or zero.
 * The sorting point ends up in the object's name, and taps go back to the owner through the
 * listener.
 */
#include "ZKUICharacterInventoryItemObject.h"

#include "ZKAvatarServices.h"
#include "ZKHudBuild.h"
#include "ZKPopupText.h"
#include "ZKShopData.h"
#include "ZKUIHelper.h"
#include "ZKUINumberText.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstdio>

namespace
{
using B = ZKHudBuild;
using C = ZKUICharacterInventoryItemObject;

// The group gets no offset of its own; the sprite and the label both take the position, so
// everything inside a badge is placed in card coordinates. The label's depth of 56 puts it over
// the background's 54.
engine::Object* Badge(engine::Object& parent, const char* name, const char* sprite, engine::Vector3 at,
                      engine::Vector2 size, const std::string& text, engine::ui::Label** label = nullptr)
{
    engine::Object* group = B::Child(parent, name, {}, false);
    B::AddSprite(*group, "BG", B::CommonAtlas, sprite, size, at, 54);
    engine::ui::Label* l = B::AddLabel(*group, "Label", 20, {size.x - 8, size.y}, at, 56);
    l->SetColor({1, 1, 1, 1});
    l->SetText(text);
    if (label)
        *label = l;
    return group;
}
} // namespace

C* ZKUICharacterInventoryItemObject::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "Card");
    auto* card = root->AddComponent<C>();
    engine::ui::Sprite* bg = B::AddSprite(*root, "BG", B::CommonAtlas, "UI_Panel", CardSize, {}, 50);
    bg->SetHitTarget(true);
    // The button keeps a handle, not the raw pointer, so a tap that comes after the card is gone
    // finds null and does nothing.
    const engine::Handle<C> self(card);
    B::AddButton(*bg,
                 [self]
                 {
                     if (C* c = self.Get())
                         c->OnClickEnter();
                 });
    card->m_BGSprite = bg;
    card->m_MainIconSprite =
        B::AddSprite(*root, "Icon", B::CommonAtlas, "UI_Frame", {110, 110}, {0, 20, 0}, 52);
    engine::ui::Label* name = B::AddLabel(*root, "Label_Name", 20, {CardSize.x - 10, 30}, {0, -62, 0}, 52);
    name->SetColor(B::TextColor);
    card->m_NameLabel = name;
    card->m_CanEquipGroup = B::Child(*root, "CanEquip", {}, false);
    card->m_NotEquipGroup = B::Child(*root, "NotEquip", {}, false);
    card->m_CurrEquipUIGrouop = Badge(*root, "Equipped", "UI_Button_Green", {0, 82, 0}, {120, 30},
                                      ZKPopupText::Get(901508, "Wearing"));
    engine::ui::Label* price = nullptr;
    card->m_PriceGroup = Badge(*root, "Price", "UI_Button_Blue", {0, -88, 0}, {120, 30}, "", &price);
    // The currency's icon stands left of the amount.
    price->GetObject().GetTransform().SetLocalPosition({14, -88, 0});
    // The badge spans -60 to 60. The 26 wide icon at -42 covers -55 to -29, and the 84 wide label
    // at 14 covers -28 to 56, so the two do not overlap.
    price->SetDimensions(84, 30);
    card->m_PriceLabel = price;
    card->m_PriceIcon =
        B::AddSprite(*card->m_PriceGroup.Get(), "Icon", B::CommonAtlas,
                     ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold), {26, 26}, {-42, -88, 0}, 57);
    engine::ui::Label* level = nullptr;
    // Lock, Price and StarPass badges share one spot, which is why UpdateUIState must show no more
    // than one of them.
    card->m_LockGroup = Badge(*root, "Lock", "UI_Button_Grey", {0, -88, 0}, {120, 30}, "", &level);
    card->m_OpenLevelLabel = level;
    card->m_StarPassGroup = Badge(*root, "StarPass", "UI_Button_Red", {0, -88, 0}, {120, 30},
                                  ZKPopupText::Get(901511, "Star pass"));
    card->m_NewIconGroup =
        Badge(*root, "New", "UI_Button_Red", {45, 82, 0}, {60, 28}, ZKPopupText::Get(901514, "New"));
    return card;
}

// A zero UID is ignored and the card keeps its former item. Nothing is redrawn here.
void ZKUICharacterInventoryItemObject::Set(uint32_t itemUID, ZKAvatarStateType pose,
                                           ZKGetterOwnType getterType, uint32_t getterShopItemUID)
{
    if (itemUID == 0)
        return;
    m_itemUID = itemUID;
    m_pose = pose;
    m_getterType = getterType;
    m_getterShopItemUID = getterShopItemUID;
}

// The tests run from best to worst and the first match wins: an owned item is 11 even if it is
// also for sale. Gold items rank one below those for another currency, items that do not come from
// the shop get 8, and shop items that can't be bought get 1 to 3 by what holds them back.
int32_t ZKUICharacterInventoryItemObject::Rank(bool owned, bool shop, bool buyable, bool priceInGold,
                                               bool needsLevel, bool collectionLocked)
{
    if (owned)
        return 11;
    if (shop && buyable)
        return priceInGold ? 9 : 10;
    if (!shop)
        return 8;
    if (needsLevel)
        return 3;
    if (collectionLocked)
        return 2;
    return 1;
}

// The zero padding makes text order equal number order for points from 0 to 100000: 3840 gives
// "096160" and 2816 gives "097184", so the higher point comes first.
std::string ZKUICharacterInventoryItemObject::NameFor(int32_t point)
{
    char name[16];
    std::snprintf(name, sizeof name, "%06d", 100000 - point);
    return name;
}

void ZKUICharacterInventoryItemObject::UpdateSortingPoint(ZKAvatarStateType currentPose)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    // An item that can't be found leaves the point at 0 and the object's name as it was.
    m_sortingPoint = 0;
    if (!item)
        return;
    const bool owned = s.Owns && s.Owns(m_itemUID);
    const bool shop = m_getterType == ZKGetterOwnType::Shop;
    const bool buyable = s.Buyable && s.Buyable(*item);
    const ZKShopItemData* row = shop && s.FindShopItem ? s.FindShopItem(m_getterShopItemUID) : nullptr;
    const bool gold = row && row->ItemBuyPriceType == ZKBuyPriceType::Gold;
    const int32_t best = s.BestClearLevel ? s.BestClearLevel() : 0;
    // The level counts only for items without a collection lock, the same rule UpdateUIState uses
    // for the lock's text. Without a shop row no level is asked for.
    const bool needsLevel = item->LockCollecionUID() == 0 && row && best < row->BuyNeedLevel;
    const bool locked = item->LockCollecionUID() != 0 && s.IsCollectionLocked &&
                        s.IsCollectionLocked(item->LockCollecionUID());
    // A rank step is worth 256 and the current pose 1024, or four ranks. An owned card of the
    // other pose (11 * 256 = 2816) thus comes after a gold item for the current pose (9 * 256 +
    // 1024 = 3328), but before a level-locked one (3 * 256 + 1024 = 1792). The order point sorts
    // cards within a rank as long as it stays below 256.
    int32_t point = Rank(owned, shop, buyable, gold, needsLevel, locked) * 256;
    if (item->GetAvatarState() == currentPose)
        point += 1024;
    point += item->GetUIOrderPoint();
    m_sortingPoint = point;
    GetObject().SetName(NameFor(point));
}

void ZKUICharacterInventoryItemObject::UpdateItemGuide(ZKAvatarStateType currentPose)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    if (m_itemUID == 0 || !m_NewIconGroup.Get())
        return;
    const bool owned = s.Owns && s.Owns(m_itemUID);
    // The IsNew mark counts only for owned items, while IsNewChoco lights the badge without
    // ownership.
    const bool isNew = (owned && s.IsNew && s.IsNew(m_itemUID)) || (s.IsNewChoco && s.IsNewChoco(m_itemUID));
    ZKUIHelper::SetActive(m_NewIconGroup.Get(), m_pose == currentPose && isNew);
}

void ZKUICharacterInventoryItemObject::UpdateUIState(ZKAvatarStateType currentPose)
{
    const ZKAvatarServices& s = ZKAvatarServices::Get();
    const ZKItemData* item = s.FindItem ? s.FindItem(m_itemUID) : nullptr;
    // For an unknown item the card keeps its last look.
    if (!item)
        return;
    if (engine::ui::Label* l = m_NameLabel.Get())
        l->SetText(item->Name);
    if (engine::ui::Sprite* icon = m_MainIconSprite.Get())
    {
        B::ShowItemPicture(*icon, item, "UI_Frame");
        m_grey = item->GetAvatarState() != currentPose;
        icon->SetGreyIntensity(m_grey ? 1.0f : 0.0f);
    }
    UpdateItemGuide(currentPose);
    const bool owned = s.Owns && s.Owns(m_itemUID);
    ZKUIHelper::SetActive(m_CanEquipGroup.Get(), owned);
    ZKUIHelper::SetActive(m_NotEquipGroup.Get(), !owned);
    // All three bottom badges go off first, because the returns below rely on it: each branch only
    // switches on its own.
    ZKUIHelper::SetActive(m_PriceGroup.Get(), false);
    ZKUIHelper::SetActive(m_LockGroup.Get(), false);
    ZKUIHelper::SetActive(m_StarPassGroup.Get(), false);
    ZKUIHelper::SetActive(m_CurrEquipUIGrouop.Get(), owned && s.IsEquipped && s.IsEquipped(m_itemUID));
    if (owned)
        return;
    if (m_getterType == ZKGetterOwnType::StarChestFree || m_getterType == ZKGetterOwnType::StarChestTicket)
    {
        ZKUIHelper::SetActive(m_StarPassGroup.Get(), true);
        return;
    }
    // An unowned item from any other source shows no bottom badge.
    if (m_getterType != ZKGetterOwnType::Shop)
        return;
    const ZKShopItemData* row = s.FindShopItem ? s.FindShopItem(m_getterShopItemUID) : nullptr;
    if (s.Buyable && s.Buyable(*item))
    {
        ZKUIHelper::SetActive(m_PriceGroup.Get(), true);
        if (engine::ui::Label* l = m_PriceLabel.Get(); l && row)
            l->SetText(ZKUINumberText::Grouped(row->BuyPriceAmount));
        // The cast needs ZKBuyPriceType and ZKCurrencyType to give the same currency the same
        // number.
        if (engine::ui::Sprite* icon = m_PriceIcon.Get(); icon && row)
            icon->SetSpriteName(
                ZKUIUtilText::GetCurrencySpriteName(static_cast<ZKCurrencyType>(row->ItemBuyPriceType)));
        return;
    }
    ZKUIHelper::SetActive(m_LockGroup.Get(), true);
    std::string text;
    const int32_t best = s.BestClearLevel ? s.BestClearLevel() : 0;
    // With a best level of 12 and a needed level of 30 the badge reads "Lv 30", or "Score 30" when
    // the need is a PvP score. A collection lock, or a level already reached, falls through to the
    // general text.
    if (item->LockCollecionUID() == 0 && row && best < row->BuyNeedLevel)
        text = (row->BuyNeedLevelType == ZKBuyNeedLevelType::BestPvpScore ? "Score " : "Lv ") +
               std::to_string(row->BuyNeedLevel);
    if (text.empty())
        text = ZKPopupText::Get(678402, "Locked");
    if (engine::ui::Label* l = m_OpenLevelLabel.Get())
        l->SetText(text);
}

// The UID is read at the tap, so a card that was given another item by Set reports the new one.
void ZKUICharacterInventoryItemObject::OnClickEnter()
{
    if (m_onClick)
        m_onClick(m_itemUID);
}
