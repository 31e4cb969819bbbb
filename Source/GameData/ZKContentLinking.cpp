/*
 * Works out facts that follow from the loaded tables together and writes them into two places: the
 * shared constants table and the item rows. ZKLinkContentTables passes one constants object
 * through the steps; each step fetches its tables through Table and does nothing for one that is
 * absent. The item step resets every row before shops, collections and reward sources write into
 * it, so it has to come before them. Id lists are appended to and first ids are set only while 0,
 * so the constants should be at their initial values when the run begins.
 */
#include "ZKContentLinking.h"

#include "ZKAchievementData.h"
#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKCollectionData.h"
#include "ZKContentsCommonData.h"
#include "ZKDailyRewardData.h"
#include "ZKFieldData.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKItemData.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTriPeaksData.h"

#include <algorithm>
#include <limits>

namespace
{
template <class T> T* Table()
{
    return ZKTagCategoryInstance<T>::Get();
}

// An id of 0 stands for no item and gives null without a lookup. Callers treat a missing item
// table, id 0 and an unknown id alike: they skip the item.
ZKItemData* ItemOf(uint32_t uid)
{
    const auto* items = Table<ZKItemCategory>();
    return items && uid != 0 ? items->GetItemByUID(uid) : nullptr;
}

// The item of each group's first entry of an assign drop.
std::vector<ZKItemData*> RewardItems(uint32_t dropID)
{
    std::vector<ZKItemData*> out;
    // Entries whose item is not found are dropped, so the result can be shorter than the drop's
    // entries, or empty, and its positions do not match group positions.
    for (const ZKRewardDropAssignItem* entry : ZKGameDataQuery::GetFirstAssignItems(dropID))
        if (ZKItemData* item = ItemOf(entry->ItemRefUID))
            out.push_back(item);
    return out;
}

ZKItemData* FirstRewardItem(uint32_t dropID)
{
    return ItemOf(ZKGameDataQuery::GetFirstAssignItemUID(dropID));
}

// Credits one source to the first item of each group in the drop. What id holds depends on the
// caller: a day index, an album UID, or 0 for chests.
void LinkGetter(uint32_t dropID, ZKGetterOwnType type, uint32_t id, int32_t value)
{
    for (ZKItemData* item : RewardItems(dropID))
        if (item->IsUseGetterItemLink())
            item->SetGetterItemLink(type, id, value);
}

// Up to the first level without a stage; every level when all have one.
int32_t LastPlayableLevel(const ZKFieldCategory::FieldList* list)
{
    if (!list || list->empty())
        return 0;
    // The walk ends at the first row without a stage, so rows behind a gap do not count even if
    // they have one. With levels 1 to 5 and no stage on level 4, the result is max(4 - 1, 0) = 3.
    // If all five have a stage, level stays 0 and the last row's Level, 5, is returned.
    int32_t level = 0;
    for (const auto& row : *list)
        if (row->StageMapUID == 0)
        {
            level = std::max(row->Level - 1, level);
            break;
        }
    return level != 0 ? level : list->back()->Level;
}

// Reads the Level of the last row, not the row count, so the list has to be in rising level order
// for this to be the highest level.
template <class List> int32_t LastLevel(const List& list)
{
    return list.empty() ? 0 : list.back()->Level;
}

// Normal and puzzle limits come from the A lists and stop at the first row without a stage; merge
// match, PVP and TriPeaks take the last row. Limits of an absent table keep the values they had.
void LinkFields(ZKGameConstantsTable& ids)
{
    if (auto* fields = Table<ZKFieldCategory>())
    {
        fields->BuildInfiniteFieldLists();
        ids.MaxNormalFieldLevel =
            LastPlayableLevel(fields->GetNormalFieldList(static_cast<int32_t>(ZKNormalFieldSelectType::A)));
        ids.MaxPuzzleFieldLevel =
            LastPlayableLevel(fields->GetPuzzleFieldList(static_cast<int32_t>(ZKPuzzleFieldType::A)));
        ids.MaxMergeMatchFieldLevel = LastLevel(fields->MergeMatchFieldList);
        ids.MaxPvpFieldLevel = LastLevel(fields->PVPFieldList);
    }
    if (const auto* peaks = Table<ZKTriPeaksFieldCategory>())
        ids.MaxTriPeaksFieldLevel = LastLevel(peaks->TriPeaksFieldList);
}

// 0 marks a pose without an item yet, so the first matching row in walking order wins. Every state
// other than Sit counts as standing: rows 101 (Sit), 102 (not Sit) and 103 (Sit) leave sit at 101
// and stand at 102.
void FirstOfPose(const ZKItemData& item, uint32_t& sit, uint32_t& stand)
{
    uint32_t& first = item.GetAvatarState() == ZKAvatarStateType::Sit ? sit : stand;
    if (first == 0)
        first = item.UID;
}

// Assigns without looking at the old value, so if two money rows share a type the one walked last
// wins, the reverse of FirstOfPose.
void SetMoneyId(ZKGameConstantsTable& ids, ZKMoneyType type, uint32_t uid)
{
    switch (type)
    {
    case ZKMoneyType::Stamina:
        ids.StaminaItemUID = uid;
        break;
    case ZKMoneyType::Gold:
        ids.GoldItemUID = uid;
        break;
    case ZKMoneyType::Chocolate:
        ids.ChocolateItemUID = uid;
        break;
    case ZKMoneyType::StarTicket:
        ids.StarTicketItemUID = uid;
        break;
    case ZKMoneyType::AdsSkipTicket:
        ids.AdsSkipTicketItemUID = uid;
        break;
    case ZKMoneyType::PuzzleTicket:
        ids.PuzzleTicketItemUID = uid;
        break;
    case ZKMoneyType::Watermelone:
        ids.WatermeloneItemUID = uid;
        break;
    case ZKMoneyType::ContinueTicket:
        ids.ContinueTicketItemUID = uid;
        break;
    case ZKMoneyType::HalloweenCandy:
        ids.HalloweenCandyItemUID = uid;
        break;
    }
}

void LinkItems(ZKGameConstantsTable& ids)
{
    const auto* items = Table<ZKItemCategory>();
    if (!items)
        return;
    for (const auto& [uid, item] : items->Datas)
    {
        // Done for every row, whatever its type. Calling it after LinkShops, LinkCollections or
        // LinkRewardSources would throw away what they wrote.
        item->ResetLinks();
        switch (item->itemType())
        {
        case ZKItemType::Costume:
            ids.CostumeItemUIDs.push_back(uid);
            FirstOfPose(*item, ids.FirstSitCostumeUID, ids.FirstStandCostumeUID);
            break;
        case ZKItemType::Guitar:
            ids.GuitarItemUIDs.push_back(uid);
            FirstOfPose(*item, ids.FirstSitGuitarUID, ids.FirstStandGuitarUID);
            break;
        case ZKItemType::Accessory:
            ids.AccessoryItemUIDs.push_back(uid);
            FirstOfPose(*item, ids.FirstSitAccessoryUID, ids.FirstStandAccessoryUID);
            break;
        case ZKItemType::Consume:
            ids.ConsumeItemUIDs.push_back(uid);
            break;
        case ZKItemType::Boost:
            ids.BoostItemUIDs.push_back(uid);
            break;
        case ZKItemType::TripeaksConsume:
            ids.TriPeaksConsumeItemUIDs.push_back(uid);
            break;
        case ZKItemType::Weapon:
            ids.WeaponItemUIDs.push_back(uid);
            break;
        case ZKItemType::Portrait:
            ids.PortraitItemUIDs.push_back(uid);
            break;
        case ZKItemType::Emotion:
            ids.EmotionItemUIDs.push_back(uid);
            break;
        case ZKItemType::Money:
            // The row's type value and its C++ class are separate facts; the cast yields null when
            // they disagree, and the row is then passed over.
            if (const auto* money = dynamic_cast<const ZKItemData_Money*>(item.get()))
                SetMoneyId(ids, money->MoneyType, uid);
            break;
        // These types get no id list. Music items still receive a shop link and price later, in
        // LinkShopEntry.
        case ZKItemType::Music:
        case ZKItemType::Event:
        case ZKItemType::Piece:
        case ZKItemType::None:
            break;
        }
    }
}

// Both ranges are folded into the values already in the constants, so those must start outside the
// data: the minimums high, the maximums low. Without rows the starting values stay.
void LinkQuestsAndBots(ZKGameConstantsTable& ids)
{
    if (const auto* quests = Table<ZKQuestCategory>())
        for (const auto& q : quests->QuestList)
        {
            ids.MinQuestGroupID = std::min(ids.MinQuestGroupID, q->GroupID);
            ids.MaxQuestGroupID = std::max(ids.MaxQuestGroupID, q->GroupID);
        }
    if (const auto* common = Table<ZKContentsCommonCategory>())
        for (const auto& bot : common->PvpRankBotDataList)
        {
            ids.MinPvpRankBotValue = std::min(ids.MinPvpRankBotValue, bot->MinValue);
            ids.MaxPvpRankBotValue = std::max(ids.MaxPvpRankBotValue, bot->MaxValue);
        }
}

void LinkAlbums(ZKGameConstantsTable& ids)
{
    auto* albums = Table<ZKAlbumDataCategory>();
    if (!albums)
        return;
    albums->BuildDecoLinks();
    for (const auto& album : albums->AlbumDataList)
    {
        ids.AlbumUIDs.push_back(album->UID);
        if (ids.FirstAlbumUID == 0)
            ids.FirstAlbumUID = album->UID;
        // Picks the slot to fill by pose, with the same rule as FirstOfPose; the first album in
        // list order keeps it.
        uint32_t& first = album->UseAvatarStateType == ZKAvatarStateType::Sit ? ids.FirstSitAlbumUID
                                                                              : ids.FirstStandAlbumUID;
        if (first == 0)
            first = album->UID;
    }
}

// The null test comes first, so a true result also tells the caller that item may be dereferenced.
bool IsKind(const ZKItemData* item, ZKItemType kind)
{
    return item && item->itemType() == kind;
}

// Shop and entry id are written together, so a pair cannot mix ids from two entries. A later entry
// of the same kind replaces the whole pair.
void SetInAppPair(ZKGameConstantsTable& ids, ZKInAppShopType kind, uint32_t shop, uint32_t entry)
{
    const auto set = [&](uint32_t& s, uint32_t& e) { s = shop, e = entry; };
    switch (kind)
    {
    case ZKInAppShopType::StarTicket:
        set(ids.StarTicketShopUID, ids.StarTicketShopItemUID);
        break;
    case ZKInAppShopType::Sale:
        set(ids.SaleShopUID, ids.SaleShopItemUID);
        break;
    case ZKInAppShopType::SummerEvent:
        set(ids.SummerEventShopUID, ids.SummerEventShopItemUID);
        break;
    case ZKInAppShopType::HalloweenEvent:
        set(ids.HalloweenEventShopUID, ids.HalloweenEventShopItemUID);
        break;
    case ZKInAppShopType::PiggyBank:
        set(ids.PiggyBankShopUID, ids.PiggyBankShopItemUID);
        break;
    case ZKInAppShopType::PremiumTicket:
        set(ids.PremiumTicketShopUID, ids.PremiumTicketShopItemUID);
        break;
    case ZKInAppShopType::Simple:
    case ZKInAppShopType::Bundle:
    case ZKInAppShopType::ChocoBundle:
        break;
    }
}

ZKItemType ClosetKind(ZKShopType type)
{
    switch (type)
    {
    case ZKShopType::Costume:
        return ZKItemType::Costume;
    case ZKShopType::Guitar:
        return ZKItemType::Guitar;
    case ZKShopType::Accessory:
        return ZKItemType::Accessory;
    case ZKShopType::Music:
        return ZKItemType::Music;
    default:
        return ZKItemType::None;
    }
}

void LinkShopEntry(ZKGameConstantsTable& ids, const ZKShopData& shop, const ZKShopItemData& e)
{
    // Just the first item of the reward is considered, and it may be null. The price lambda
    // dereferences it without a test, so each call to price has to stay behind a check of item.
    ZKItemData* item = FirstRewardItem(e.RewardID);
    const auto price = [&] { item->SetPriceInfo(e.ItemBuyPriceType, e.BuyPriceAmount); };
    switch (shop.ShopType)
    {
    case ZKShopType::InApp:
        // A Once entry fills its own pair and skips SetInAppPair whatever its InAppShopType: with
        // kind Sale it leaves SaleShopUID as it was.
        if (e.ItemBuyType == ZKItemBuyType::Once)
            ids.OnceShopUID = shop.UID, ids.OnceShopItemUID = e.UID;
        else
            SetInAppPair(ids, e.InAppShopType, shop.UID, e.UID);
        break;
    case ZKShopType::ConsumeItem:
        // The type check keeps an entry that gives something else from marking that item. Consume
        // and boost items get the entry id but no price.
        if (IsKind(item, ZKItemType::Consume))
            item->SetGetterOwnLinkID(e.UID);
        break;
    case ZKShopType::Event:
        ids.EventShopItemUIDs.push_back(e.UID);
        break;
    case ZKShopType::Weapon:
        if (IsKind(item, ZKItemType::Weapon))
            item->SetGetterOwnLinkID(e.UID), price();
        break;
    case ZKShopType::Boost:
        if (IsKind(item, ZKItemType::Boost))
            item->SetGetterOwnLinkID(e.UID);
        break;
    case ZKShopType::Gold_Ads:
        ids.GoldAdsShopItemUIDs.push_back(e.UID);
        break;
    case ZKShopType::Costume:
    case ZKShopType::Guitar:
    case ZKShopType::Accessory:
    case ZKShopType::Music:
        if (IsKind(item, ClosetKind(shop.ShopType)))
            item->SetGetterItemLink(ZKGetterOwnType::Shop, e.UID, e.BuyNeedLevel), price();
        break;
    case ZKShopType::Watermelone:
    case ZKShopType::Halloween:
        // These two shops accept items of any type, so the test is whether the item uses a getter
        // link; the shop type decides which source is recorded.
        if (item && item->IsUseGetterItemLink())
        {
            item->SetGetterItemLink(shop.ShopType == ZKShopType::Watermelone
                                        ? ZKGetterOwnType::WatermeloneShop
                                        : ZKGetterOwnType::HalloweenShop,
                                    e.UID, e.BuyNeedLevel);
            price();
        }
        break;
    case ZKShopType::Portrait:
        if (IsKind(item, ZKItemType::Portrait))
            item->SetGetterItemLink(ZKGetterOwnType::Shop, e.UID, e.BuyNeedLevelType, e.BuyNeedLevel),
                price();
        break;
    case ZKShopType::Emotion:
        if (IsKind(item, ZKItemType::Emotion))
            item->SetGetterOwnLinkID(e.UID), price();
        break;
    case ZKShopType::Stamina:
        break;
    }
}

void LinkShops(ZKGameConstantsTable& ids)
{
    const auto* shops = Table<ZKShopCategory>();
    if (!shops)
        return;
    for (const auto& [uid, shop] : shops->Datas)
    {
        // Skipping an empty shop ahead of the clears below keeps it from wiping ids collected from
        // a shop walked earlier.
        if (shop->ShopItemDatas.empty())
            continue;
        // With several filled event shops the last one walked wins, and the clear keeps the list
        // in step with EventShopUID. Shop 5 with entries 51 and 52, then shop 8 with entry 81,
        // leave EventShopUID at 8 and just 81 in the list.
        if (shop->ShopType == ZKShopType::Event)
        {
            ids.EventShopUID = shop->UID;
            ids.EventShopItemUIDs.clear();
        }
        if (shop->ShopType == ZKShopType::Gold_Ads)
            ids.GoldAdsShopItemUIDs.clear();
        for (const auto& entry : shop->ShopItemDatas)
            LinkShopEntry(ids, *shop, *entry);
    }
}

// In a group, each collection is locked by the one before it.
void LinkCollections()
{
    const auto* collections = Table<ZKCollectionCategory>();
    if (!collections)
        return;
    for (const auto& [group, list] : collections->GetGroupDataIter())
    {
        // Starts at null for each group, so items of a group's first collection get no lock here.
        // For collections 10, 11 and 12 in list order, items of 11 are locked by 10 and items of
        // 12 by 11.
        const ZKCollectionData* previous = nullptr;
        for (const ZKCollectionData* c : list)
        {
            for (uint32_t id : c->CollectItemIDList)
                if (ZKItemData* item = ItemOf(id))
                {
                    item->SetCollectionUID(c->UID);
                    if (previous)
                        item->SetLockCollecionUID(previous->UID);
                }
            previous = c;
        }
    }
}

// Runs after the shops, so a reward source replaces the shop as the recorded origin of an item
// that has both. Within this method later blocks win in turn: achievements, daily rewards, albums,
// chests, then puzzle fields.
void LinkRewardSources()
{
    // The link value is the reward's zero-based position in the achievement, so its first reward
    // is stored as 0.
    if (const auto* achievements = Table<ZKAchievementCategory>())
        for (const auto& [uid, a] : achievements->Datas)
            for (size_t k = 0; k < a->AchievementRewardItemDatas.size(); ++k)
                if (ZKItemData* item = FirstRewardItem(a->AchievementRewardItemDatas[k]->RewardID);
                    item && item->IsUseGetterItemLink())
                    item->SetGetterItemLink(ZKGetterOwnType::Achievement, a->UID, static_cast<int32_t>(k));
    if (const auto* daily = Table<ZKDailyRewardCategory>())
    {
        const auto days = [](const auto& list, ZKGetterOwnType type)
        {
            // The day index serves as the id and starts at 0: the seventh reward is stored as 6.
            for (size_t d = 0; d < list.size(); ++d)
                LinkGetter(list[d]->RewardID, type, static_cast<uint32_t>(d), 0);
        };
        days(daily->RewardList, ZKGetterOwnType::DailyReward);
        days(daily->SummerEventRewardList, ZKGetterOwnType::SummerEventDailyReward);
        days(daily->HalloweenEventRewardList, ZKGetterOwnType::HalloweenEventDailyReward);
    }
    if (const auto* albums = Table<ZKAlbumDataCategory>())
        for (const auto& album : albums->AlbumDataList)
            if (album->CompleteRewardUID != 0)
                LinkGetter(album->CompleteRewardUID, ZKGetterOwnType::AlbumComplete, album->UID, 0);
    if (const auto* chests = Table<ZKChestCategory>())
    {
        const auto drops = [](const std::vector<uint32_t>& ids, ZKGetterOwnType type)
        {
            for (uint32_t id : ids)
                LinkGetter(id, type, 0, 0);
        };
        if (chests->StarTicketChestData)
            drops(chests->StarTicketChestData->TicketSeasonRewardIDList, ZKGetterOwnType::StarChestTicket);
        for (const auto& chest : chests->StarChestList)
        {
            // An item found in both lists of one chest ends as a ticket reward, since the ticket
            // list is written second.
            drops(chest->NormalSeasonRewardIDList, ZKGetterOwnType::StarChestFree);
            drops(chest->TicketSeasonRewardIDList, ZKGetterOwnType::StarChestTicket);
        }
    }
    // Puzzle rewards are linked with id 0 and value 0, so the link tells the mode but not the
    // level.
    if (const auto* fields = Table<ZKFieldCategory>())
        if (const auto* puzzle = fields->GetPuzzleFieldList(static_cast<int32_t>(ZKPuzzleFieldType::A)))
            for (const auto& row : *puzzle)
                if (ZKItemData* item = FirstRewardItem(row->RewardID); item && item->IsUseGetterItemLink())
                    item->SetGetterItemLink(ZKGetterOwnType::PuzzleContents, 0, 0);
}
} // namespace

void ZKLinkContentTables()
{
    ZKGameConstantsTable& ids = ZKGameConstants::Table;
    LinkFields(ids);
    if (auto* collections = Table<ZKCollectionCategory>())
        collections->InitCollectEffectDataContainer();
    LinkItems(ids);
    LinkQuestsAndBots(ids);
    LinkAlbums(ids);
    // Later links overwrite what earlier ones wrote into the same item.
    LinkShops(ids);
    LinkCollections();
    LinkRewardSources();
}
