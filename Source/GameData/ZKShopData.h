/*
 * Describes a two-level table: the category maps shop ids to shops, and a shop holds a list of
 * entries. Purchase lookups usually start from an entry's UID, so the category can search through
 * all its shops and report which one holds the entry. Lookups hand out raw, mutable pointers to
 * rows that the table goes on owning. Nothing is cached or indexed beyond the shop map, so an
 * edited UID or shop type takes effect at the next search.
 */
#pragma once

// The shop table: shops by id, each with its entries. An entry's UID is the
// "item uid" the shop queries and the purchase logic look entries up by.

#include "ZKItemData.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>
#include <vector>

// The type is an ordinary field of a shop and not its key, so several shops may share one. Numbers
// are written out, which lets an entry be moved or added without renumbering the rest.
#define ZK_SHOP_TYPES(X)                                                                                     \
    X(Stamina, 0)                                                                                            \
    X(InApp, 1)                                                                                              \
    X(ConsumeItem, 2)                                                                                        \
    X(Event, 3)                                                                                              \
    X(Weapon, 4)                                                                                             \
    X(Boost, 5)                                                                                              \
    X(Gold_Ads, 6)                                                                                           \
    X(Costume, 7)                                                                                            \
    X(Guitar, 8)                                                                                             \
    X(Accessory, 9)                                                                                          \
    X(Music, 10)                                                                                             \
    X(Watermelone, 11)                                                                                       \
    X(Halloween, 12)                                                                                         \
    X(Portrait, 13)                                                                                          \
    X(Emotion, 14)
ZK_TAG_ENUM(ZKShopType, ZK_SHOP_TYPES)

#define ZK_ITEM_BUY_TYPES(X) X(Continue, 0) X(Once, 1)
ZK_TAG_ENUM(ZKItemBuyType, ZK_ITEM_BUY_TYPES)

#define ZK_IN_APP_SHOP_TYPES(X)                                                                              \
    X(Simple, 0)                                                                                             \
    X(Bundle, 1)                                                                                             \
    X(ChocoBundle, 2)                                                                                        \
    X(StarTicket, 3)                                                                                         \
    X(Sale, 4)                                                                                               \
    X(SummerEvent, 5)                                                                                        \
    X(HalloweenEvent, 6)                                                                                     \
    X(PiggyBank, 7)                                                                                          \
    X(PremiumTicket, 8)
ZK_TAG_ENUM(ZKInAppShopType, ZK_IN_APP_SHOP_TYPES)

// ShopItemKeys holds the in-app product key per store, by store index.
#define ZK_SHOP_ITEM_DATA_FIELDS(F)                                                                          \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Bool, bool, IsUseable, "IsUseable", true)                                                              \
    F(String, std::string, Desc, "Desc")                                                                     \
    F(Enum, ZKItemBuyType, ItemBuyType, "ItemBuyType")                                                       \
    F(Enum, ZKInAppShopType, InAppShopType, "InAppShopType")                                                 \
    F(Enum, ZKBuyPriceType, ItemBuyPriceType, "ShopItemBuyPriceType")                                        \
    F(UInt, uint32_t, RewardID, "RewardID")                                                                  \
    F(UInt, uint32_t, AlternativeRewardID, "AlternativeRewardID")                                            \
    F(Int, int32_t, BuyPriceAmount, "BuyPriceAmount")                                                        \
    F(Enum, ZKBuyNeedLevelType, BuyNeedLevelType, "BuyNeedLevelType")                                        \
    F(Int, int32_t, BuyNeedLevel, "BuyNeedLevel")                                                            \
    F(Int, int32_t, BonusGoldAmount, "BonusGoldAmount")                                                      \
    F(List, std::string, BuyPriceValueList, "BuyPriceValueList")                                             \
    F(Bool, bool, IsRecommand, "IsRecommand")                                                                \
    F(List, std::string, ShopItemKeys, "ShopItemKeys")
class ZKShopItemData final : public ZKTagData
{
    // The member ItemBuyPriceType goes with the string "ShopItemBuyPriceType", so the two names
    // have to be searched for separately. RewardID and AlternativeRewardID are plain UInt fields,
    // unlike UID, which is the UniqueID field the lookups compare. BuyPriceAmount is one integer,
    // while BuyPriceValueList holds strings, so its values need parsing before any arithmetic.
    ZK_TAG_CLASS(ZKShopItemData, ZKTagData, "ShopItemData", ZK_SHOP_ITEM_DATA_FIELDS)
};

// Entries are kept in a List, so their order is part of the data: it settles which entry a UID
// search meets first, and positions are what GetShopItemDataByAt is asked for.
#define ZK_SHOP_DATA_FIELDS(F)                                                                               \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Enum, ZKShopType, ShopType, "ShopType")                                                                \
    F(List, ZKShopItemData, ShopItemDatas, "ShopItemDatas")
// One shop with its entries. Its lookups see only this shop; a search across shops goes through
// the category, which calls GetShopItemDataByID on one shop after another.
class ZKShopData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKShopData, ZKTagData, "ShopData", ZK_SHOP_DATA_FIELDS)

public:
    // Null when this shop lacks the entry, which the category's search takes as the sign to go on
    // to the next shop.
    ZKShopItemData* GetShopItemDataByID(uint32_t uid) const;
    // Takes a position, not a UID. The index is handed to ZKContentRecordAt as it is, without a
    // range check here.
    ZKShopItemData* GetShopItemDataByAt(int32_t idx) const;
};

// Two kinds of container: a List of plain integers, whose name gives the unit as seconds, and a
// Map with uint32_t keys and ZKShopData values.
#define ZK_SHOP_CATEGORY_FIELDS(F)                                                                           \
    F(List, int32_t, ShopADIntervalTimeSecList, "ShopADIntervalTimeSecList")                                 \
    F(Map, uint32_t, Datas, "Datas", ZKShopData)
// Entry UIDs should be unique across all shops, not just within one, because the search stops at
// the first match. With shop 1 holding entries 10 and 11 and shop 2 holding 20, a search for 20
// passes shop 1 and reports shop 2; if shop 2 also held an 11, a search in that map order would
// still report shop 1.
class ZKShopCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKShopCategory, ZKTagCategory, "ShopCategory", ZK_SHOP_CATEGORY_FIELDS)

public:
    // Gives the base the same name as the macro's third argument. The two literals are separate,
    // so changing one does not change the other.
    ZKShopCategory() : ZKTagCategory("ShopCategory") {}

    // A lookup by map key, which does not touch the entries; null for an unknown id.
    ZKShopData* GetByID(uint32_t uid) const;
    // Scans the shops and returns the first of that type in map order, or null. Further shops of
    // the same type can be reached only by id.
    ZKShopData* GetByShopType(ZKShopType shopType) const;
    // Over all shops in map order, entries in list order.
    ZKShopItemData* GetShopItemDataByItemUID(uint32_t uid) const;
    // False, with null and 0 in the outputs, when no shop has the entry.
    bool GetShopItemDataAndShopIDByItemUID(uint32_t uid, ZKShopItemData*& entry, uint32_t& shopUID) const;
};
