/*
 * Resolves the configured offer in the shop table, decides whether it may be shown, and fills the
 * card with it. Both paths look the item up anew, so they follow the table's current content.
 */
#include "ZKUIFakeAdsGoldShopSetter.h"

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKPopup_GoldShopItemList.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIGoldShopItemObject.h"

namespace
{
// A missing shop table, UID 0 and an unknown UID can all end in null, which callers treat as no
// offer.
const ZKShopItemData* ItemOf(uint32_t uid)
{
    const ZKShopCategory* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
    return shops && uid != 0 ? shops->GetShopItemDataByItemUID(uid) : nullptr;
}
} // namespace

bool ZKUIFakeAdsGoldShopSetter::IsCanShow() const
{
    const ZKShopItemData* item = ItemOf(m_ShopItemUID);
    if (!item)
        return false;
    // Runs only for the seasonal cases. A hook replaces the rules entirely; without one, an
    // inactive event gives 0, which matches neither 1 nor 2.
    const auto eventType = [this]
    {
        if (m_RunningEventType)
            return m_RunningEventType();
        return ZKContentsRules::IsSummerEventActive() ? ZKContentsRules::GetSummerEventType() : 0;
    };
    switch (item->InAppShopType)
    {
    case ZKInAppShopType::Sale: return m_IsSaleOpen ? m_IsSaleOpen() : ZKContentsRules::IsSaleShopOpen();
    case ZKInAppShopType::SummerEvent: return eventType() == 1;
    case ZKInAppShopType::HalloweenEvent: return eventType() == 2;
    default: return true;
    }
}

void ZKUIFakeAdsGoldShopSetter::ApplyShopItem()
{
    const ZKShopItemData* item = ItemOf(m_ShopItemUID);
    ZKUIGoldShopItemObject* view = m_GoldShopObject.Get();
    if (!item || !view)
        return;
    ZKUIGoldShopItemList::Fill(*view, ZKUIGoldShopItemList::InfoOf(ZKGameConstants::Table.SaleShopUID, *item,
                                                                   ZKUIGoldShopItemList::PriceText(item->UID)));
}
