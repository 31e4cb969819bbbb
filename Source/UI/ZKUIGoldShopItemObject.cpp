/*
 * Fills one entry of the gold shop from a ZKGoldShopItemInfo. Set stores the offer's ids for the
 * later click, looks up the reward drop for name and icon, picks the badges and starts the
 * countdown if this is the sale offer. FillSlots then turns the drop's groups into item slots, in
 * one of two slot lists. Widget handles may be empty: the helpers skip whatever a prefab does not
 * have.
 */
#include "ZKUIGoldShopItemObject.h"

#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKObjectSpawnUtil.h"
#include "ZKResourceCache.h"
#include "ZKRewardData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
void Show(engine::Object* o, bool on)
{
    if (o)
        o->SetActive(on);
}

void Write(engine::ui::Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void PutSprite(engine::ui::Sprite* sprite, const std::string& atlas, const std::string& name)
{
    if (!sprite)
        return;
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
}

// Gives null when the template cannot be loaded, the object cannot be made or it lacks the
// component, so callers of the Create methods must check.
ZKUIGoldShopItemObject* Spawn(const char* path)
{
    const auto source = ZKResourceCache::GetCached<engine::ObjectTemplate>(path);
    engine::Object* object = source ? ZKObjectSpawnUtil::InstantiateSafe(source.get()) : nullptr;
    return object ? object->GetComponent<ZKUIGoldShopItemObject>() : nullptr;
}

// A well-known offer id; 0 (not set) names no offer.
bool IsOffer(uint32_t shopItemId, uint32_t known)
{
    return known != 0 && shopItemId == known;
}

// Bundles take the small slot list when all their groups fit in it.
bool TakesSmallList(ZKGoldShopType type, size_t groups, size_t smallSlots)
{
    switch (type)
    {
    case ZKGoldShopType::ChocoBundle:
        // Taken whatever the number of groups; FillSlots leaves out those beyond the last slot.
        return true;
    case ZKGoldShopType::Bundle:
    case ZKGoldShopType::Sale:
    case ZKGoldShopType::SummerEvent:
    case ZKGoldShopType::HalloweenEvent:
        // With 4 small slots, 3 groups go to the small list and 5 go to the main one.
        return smallSlots >= groups;
    default:
        return false;
    }
}
} // namespace

void ZKUIGoldShopRewardItemObject::Set(const std::string& atlasPath, const std::string& spriteName,
                                       const std::string& countText, uint32_t itemId, int32_t count)
{
    PutSprite(m_IconSprite.Get(), atlasPath, spriteName);
    Write(m_CountLabel.Get(), countText);
    Write(m_CountLabel2.Get(), countText);
    m_itemId = itemId;
    m_count = count;
}

// Resets only the id and the count. The old icon and text stay, which is why FillSlots hides the
// slot as well.
void ZKUIGoldShopRewardItemObject::Clear()
{
    m_itemId = 0;
    m_count = 0;
}

void ZKUIGoldShopRewardItemObject::SetActive(bool active)
{
    GetObject().SetActive(active);
}

ZKUIGoldShopItemObject* ZKUIGoldShopItemObject::CreateSimple()
{
    return Spawn(SimplePath);
}

ZKUIGoldShopItemObject* ZKUIGoldShopItemObject::CreateBundle()
{
    return Spawn(BundlePath);
}

ZKUIGoldShopItemObject* ZKUIGoldShopItemObject::CreateChocoBundle()
{
    return Spawn(ChocoBundlePath);
}

ZKUIGoldShopItemObject* ZKUIGoldShopItemObject::CreateOnce()
{
    return Spawn(OncePath);
}

void ZKUIGoldShopItemObject::OnClickEnter()
{
    // The ids are those of the last Set, and both are 0 before it.
    if (m_fnClick)
        m_fnClick(m_shopId, m_shopItemId);
}

const ZKRewardDropBase* ZKUIGoldShopItemObject::FindDrop(uint32_t id) const
{
    // A lookup that is set replaces the game's table entirely: if it finds nothing, the table is
    // not asked.
    if (m_RewardLookup)
        return m_RewardLookup(id);
    const auto* drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    return drops ? drops->GetByID(id) : nullptr;
}

const ZKItemData* ZKUIGoldShopItemObject::FindItem(uint32_t id) const
{
    if (m_ItemLookup)
        return m_ItemLookup(id);
    const auto* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    return items ? items->GetItemByUID(id) : nullptr;
}

void ZKUIGoldShopItemObject::SetBonusLabel(int32_t percent)
{
    Write(m_BonusLabel.Get(), "+ " + std::to_string(percent) + "%");
}

void ZKUIGoldShopItemObject::SetActiveBonusGroup(bool on)
{
    Show(m_BonusGroup.Get(), on);
}

void ZKUIGoldShopItemObject::SetActiveNotBonusGroup(bool on)
{
    Show(m_NotBonusGroup.Get(), on);
}

void ZKUIGoldShopItemObject::StopCountdowns()
{
    StopRoutine(m_saleCountdown);
    m_saleCountdown = {};
}

// The repeating countdown ends with the object's active time; the next Set for the sale offer
// starts it again.
void ZKUIGoldShopItemObject::OnDisable()
{
    StopCountdowns();
}

void ZKUIGoldShopItemObject::WriteSaleCountdown()
{
    // The offer id is checked on every tick, because the entry may have been given another offer
    // since the countdown began. Such a tick writes nothing.
    if (!m_SaleUIGroup || !m_SaleRemainSec ||
        !IsOffer(m_shopItemId, ZKGameConstants::Table.SaleShopItemUID))
        return;
    Write(m_SaleTimeLabel.Get(), ZKUIUtilText::FormatHourMinute(m_SaleRemainSec()));
}

void ZKUIGoldShopItemObject::Set(const ZKGoldShopItemInfo* info)
{
    // Null leaves the entry exactly as it was.
    if (!info)
        return;
    m_shopId = info->shopId;
    m_shopItemId = info->shopItemId;
    m_onceOnly = info->onceOnly;
    m_recommended = info->recommended;
    m_shopType = info->shopType;
    Write(m_PriceLabel.Get(), info->priceText);

    const ZKRewardDropBase* drop = FindDrop(info->rewardDropId);
    // An unknown drop keeps the previous name and icon, but FillSlots still empties the slots.
    if (drop)
    {
        Write(m_DisplayLabel.Get(), drop->DisplayName);
        PutSprite(m_MainIconSprite.Get(), drop->IconAtlas, drop->IconSprite);
    }

    Show(m_OnceBuyGroup.Get(), m_onceOnly);
    // Both event groups are hidden first, so an entry reused for a plain offer does not keep the
    // badge of the earlier one.
    Show(m_SaleUIGroup.Get(), false);
    Show(m_SummerEventUIGroup.Get(), false);
    const ZKGameConstantsTable& known = ZKGameConstants::Table;
    if (IsOffer(m_shopItemId, known.SaleShopItemUID))
    {
        // The sale and event badges take the place of the recommended badge, even when the offer
        // is marked as recommended.
        Show(m_RecommandGroup.Get(), false);
        Show(m_SaleUIGroup.Get(), true);
        // Set may run again for the same offer; stopping first keeps a single countdown alive.
        StopCountdowns();
        m_saleCountdown = InvokeRepeating(0, CountdownInterval, [this] { WriteSaleCountdown(); });
        // Written once directly, so the label does not wait for the routine's first tick.
        WriteSaleCountdown();
    }
    else if (IsOffer(m_shopItemId, known.SummerEventShopItemUID) ||
             IsOffer(m_shopItemId, known.HalloweenEventShopItemUID))
    {
        Show(m_RecommandGroup.Get(), false);
        Show(m_SummerEventUIGroup.Get(), true);
        StopCountdowns();
    }
    else
        Show(m_RecommandGroup.Get(), m_recommended);

    // Zero and negative percentages count as no bonus. The two groups are opposites, so one of
    // them is always asked to show.
    const bool bonus = info->bonusPercent >= 1;
    SetActiveBonusGroup(bonus);
    SetActiveNotBonusGroup(!bonus);
    if (bonus)
        SetBonusLabel(info->bonusPercent);
    Show(m_AdsGroup.Get(), false);
    FillSlots(drop);
}

void ZKUIGoldShopItemObject::FillSlots(const ZKRewardDropBase* drop)
{
    // Both lists are emptied before one is chosen, since the previous offer may have used the
    // other.
    for (auto* list : {&m_GoldShopReawrdItemList, &m_GoldShopReawrdItemListSmall})
        for (const auto& handle : *list)
            if (ZKUIGoldShopRewardItemObject* slot = handle.Get())
            {
                slot->Clear();
                slot->SetActive(false);
            }
    // Only an assign drop lists its items. For another kind, or for null, the cast gives null and
    // the slots stay hidden.
    const auto* assign = dynamic_cast<const ZKRewardDropAssign*>(drop);
    if (!assign)
        return;
    const auto& groups = assign->Datas;
    const auto& slots = TakesSmallList(m_shopType, groups.size(), m_GoldShopReawrdItemListSmall.size())
                            ? m_GoldShopReawrdItemListSmall
                            : m_GoldShopReawrdItemList;
    // Slot i belongs to group i, and the shorter of the two ends the loop. A group that cannot be
    // shown leaves its slot hidden instead of moving the later ones up.
    for (size_t i = 0; i < groups.size() && i < slots.size(); ++i)
    {
        ZKUIGoldShopRewardItemObject* slot = slots[i].Get();
        if (!slot || !groups[i] || groups[i]->Datas.empty() || !groups[i]->Datas.front())
            continue;
        // One slot stands for a whole group, so only the group's first entry is shown.
        const ZKRewardDropAssignItem& entry = *groups[i]->Datas.front();
        const ZKItemData* item = FindItem(entry.ItemRefUID);
        if (!item)
            continue;
        // Money amounts get the thousands format, other items plain digits.
        const std::string amount = item->itemType() == ZKItemType::Money
                                       ? ZKUIUtilText::FormatThousands(entry.MaxCount)
                                       : std::to_string(entry.MaxCount);
        slot->Set(item->IconAtlas, item->IconSprite, amount, entry.ItemRefUID, entry.MaxCount);
        slot->SetActive(true);
    }
}
