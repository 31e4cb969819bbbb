/*
 * Finds shops and their entries. A shop is found by map key or by a scan for its type, while an
 * entry is found by scanning one shop or all shops in turn, the first match winning.
 */
#include "ZKShopData.h"

#include "ZKContentListUtil.h"

ZKShopItemData* ZKShopData::GetShopItemDataByID(uint32_t uid) const
{
    for (const auto& entry : ShopItemDatas)
        if (entry->UID == uid)
            return entry.get();
    return nullptr;
}

ZKShopItemData* ZKShopData::GetShopItemDataByAt(int32_t idx) const
{
    return ZKContentRecordAt(ShopItemDatas, idx);
}

ZKShopData* ZKShopCategory::GetByID(uint32_t uid) const
{
    const auto* found = Datas.Find(uid);
    return found ? found->get() : nullptr;
}

ZKShopData* ZKShopCategory::GetByShopType(ZKShopType shopType) const
{
    for (const auto& [uid, shop] : Datas)
        if (shop->ShopType == shopType)
            return shop.get();
    return nullptr;
}

ZKShopItemData* ZKShopCategory::GetShopItemDataByItemUID(uint32_t uid) const
{
    ZKShopItemData* entry = nullptr;
    uint32_t shopUID = 0;
    // The result flag needs no check, since a failed search sets entry to null.
    GetShopItemDataAndShopIDByItemUID(uid, entry, shopUID);
    return entry;
}

bool ZKShopCategory::GetShopItemDataAndShopIDByItemUID(uint32_t uid, ZKShopItemData*& entry,
                                                       uint32_t& shopUID) const
{
    for (const auto& [id, shop] : Datas)
    {
        if (ZKShopItemData* found = shop->GetShopItemDataByID(uid))
        {
            entry = found;
            // Takes the shop's own UID field, not the key it is stored under.
            shopUID = shop->UID;
            return true;
        }
    }
    entry = nullptr;
    shopUID = 0;
    return false;
}
