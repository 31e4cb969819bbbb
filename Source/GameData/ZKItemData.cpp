/*
 * Implements the link data of an item row, the searches over the item table and the creation of
 * empty rows by kind. Link setters overwrite plain members, and ResetLinks restores their
 * defaults. Searches walk Datas and hand out raw pointers to its rows; the avatar and music lists
 * are filled on demand and then reused.
 */
#include "ZKItemData.h"

#include "ZKGameConstants.h"

#include <algorithm>

namespace
{
// Room reserved up front for each cached list; it is no limit, the vectors grow past it.
constexpr size_t CacheCapacity = 64;
}

void ZKItemData::SetGetterItemLink(ZKGetterOwnType getterType, uint32_t id, int32_t value)
{
    m_getterOwnType = getterType;
    m_getterOwnLinkID = id;
    m_getterOwnValue = value;
}

void ZKItemData::SetGetterItemLink(ZKGetterOwnType getterType, uint32_t id,
                                   ZKBuyNeedLevelType buyNeedLevelType, int32_t value)
{
    SetGetterItemLink(getterType, id, value);
    m_buyNeedLevelType = buyNeedLevelType;
}

void ZKItemData::SetPriceInfo(ZKBuyPriceType buyPriceType, int32_t price)
{
    m_buyPriceType = buyPriceType;
    m_buyPrice = price;
}

// The kind and the fields read from the table stay as they are.
void ZKItemData::ResetLinks()
{
    m_getterOwnType = ZKGetterOwnType::None;
    m_buyNeedLevelType = ZKBuyNeedLevelType::BestClearStageLevel;
    m_getterOwnLinkID = 0;
    m_getterOwnValue = 0;
    m_lockCollecionUID = 0;
    m_buyPrice = 0;
    m_buyPriceType = ZKBuyPriceType::Chocolate;
    m_collectionUID = 0;
}

bool ZKItemData::IsUseGetterItemLink() const
{
    // Relies on the enum numbers: 1 to 4 pass, while None (0) and Weapon (5) fall outside.
    return m_itemType >= ZKItemType::Costume && m_itemType <= ZKItemType::Music;
}

bool ZKItemData::IsAvatar() const
{
    return m_itemType >= ZKItemType::Costume && m_itemType <= ZKItemType::Accessory;
}

ZKItemCategory::ZKItemCategory() : ZKItemCategory(std::string()) {}

ZKItemCategory::ZKItemCategory(std::string name) : ZKTagCategory(std::move(name))
{
    m_AvatarItemList.reserve(CacheCapacity);
    m_MusicItemList.reserve(CacheCapacity);
}

ZKItemData* ZKItemCategory::GetItemByUID(uint32_t uid) const
{
    // Find gives a pointer to the smart pointer held in the map, or null for an unknown uid, so it
    // is tested before get().
    const auto* found = Datas.Find(uid);
    return found ? found->get() : nullptr;
}

void ZKItemCategory::GetItemListByType(ZKItemType itemType, std::vector<ZKItemData*>& list) const
{
    list.clear();
    for (const auto& [uid, item] : Datas)
        if (item->itemType() == itemType)
            list.push_back(item.get());
}

void ZKItemCategory::GetItemListByTypeAndAvatar(ZKItemType itemType, ZKAvatarStateType avatarStateType,
                                                std::vector<ZKItemData*>& list) const
{
    list.clear();
    for (const auto& [uid, item] : Datas)
        if (item->itemType() == itemType && item->GetAvatarState() == avatarStateType)
            list.push_back(item.get());
}

const std::vector<ZKItemData*>& ZKItemCategory::GetAvatarItemList()
{
    // Empty serves as the sign for not built yet, so no separate flag is kept.
    if (m_AvatarItemList.empty())
        GenerateAvatarItemList();
    return m_AvatarItemList;
}

const std::vector<ZKItemData*>& ZKItemCategory::GetMusicItemList()
{
    if (m_MusicItemList.empty())
        GenerateMusicItemList();
    return m_MusicItemList;
}

void ZKItemCategory::GenerateAvatarItemList()
{
    // Emptying first keeps a second run from listing the same rows twice.
    m_AvatarItemList.clear();
    for (const auto& [uid, item] : Datas)
        if (item->IsAvatar())
            m_AvatarItemList.push_back(item.get());
}

void ZKItemCategory::GenerateMusicItemList()
{
    m_MusicItemList.clear();
    for (const auto& [uid, item] : Datas)
        if (item->itemType() == ZKItemType::Music)
            m_MusicItemList.push_back(item.get());
}

void ZKItemCategory::Clear()
{
    // The caches point into Datas, so they go with it.
    m_AvatarItemList.clear();
    m_MusicItemList.clear();
}

std::unique_ptr<ZKItemData> ZKItemDataFactory::CreateItemData(ZKItemType itemType)
{
    std::unique_ptr<ZKItemData> item;
    switch (itemType)
    {
// Each kind in the list becomes one case, so a kind added to ZK_ITEM_KINDS is created here without
// further edits.
#define ZK_ITEM_FACTORY_CASE_(kind, Class)                                                                   \
    case ZKItemType::kind:                                                                                   \
        item = std::make_unique<Class>();                                                                    \
        break;
        ZK_ITEM_KINDS(ZK_ITEM_FACTORY_CASE_)
#undef ZK_ITEM_FACTORY_CASE_
    default:
        return nullptr;
    }
    // The slots exist before the row is filled in. A count of 3 gives {0, 0, 0}; max turns a
    // negative count into an empty list, since the cast to size_t would otherwise make it huge.
    if (auto* weapon = dynamic_cast<ZKItemData_Weapon*>(item.get()))
        weapon->SkillRefUIDList.assign(
            static_cast<size_t>(std::max(ZKGameConstants::WeaponSkillSlotCount, 0)), 0);
    return item;
}
