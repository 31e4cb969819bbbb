/*
 * Answers equipment, album and collection lookups from the loaded tables, and forwards star
 * spending, achievement progress and feed posts to the shared rules. The lookups change nothing,
 * and they turn a missing table or row into nullopt or 0 instead of failing.
 */
#include "ZKContentsCollectionRules.h"

#include "ZKContentsMissions.h"
#include "ZKContentsRequestRules.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"

#include "engine/Log.h"

using namespace ZKContentsTables;

std::optional<ZKICollectionRules::AvatarItem> ZKContentsCollectionRules::FindAvatarItem(uint32_t uid) const
{
    const ZKItemData* item = Item(uid);
    if (!item)
        return std::nullopt;
    const ZKItemType type = item->itemType();
    if (type != ZKItemType::Costume && type != ZKItemType::Guitar && type != ZKItemType::Accessory)
        return std::nullopt;
    return AvatarItem{type, item->GetAvatarState()};
}

std::optional<ZKICollectionRules::Album> ZKContentsCollectionRules::FindAlbum(uint32_t albumUID) const
{
    const ZKAlbumDataCategory* albums = Albums();
    const ZKAlbumData* row = albums ? albums->GetAlbumDataByUID(albumUID) : nullptr;
    if (!row)
        return std::nullopt;
    const int32_t index = albums->GetAlbumDataIndexByAlbumID(albumUID);
    const auto& list = albums->AlbumDataList;
    // For index 1 of three albums, next is 2 and that album's UID is returned; for index 2, next
    // is 3, past the end, and 0 says there is no following album. An index of -1 would wrap to
    // next 0, so index >= 0 is tested first to keep the first album from being named.
    const size_t next = static_cast<size_t>(index) + 1;
    return Album{index, row->UseAvatarStateType, static_cast<int32_t>(row->AlbumDecoDataList.size()),
                 row->CompleteRewardUID,
                 index >= 0 && next < list.size() && list[next] ? list[next]->UID : 0};
}

std::optional<int32_t> ZKContentsCollectionRules::DecoPrice(uint32_t albumUID, uint32_t decoID) const
{
    const ZKAlbumDataCategory* albums = Albums();
    const ZKAlbumData* row = albums ? albums->GetAlbumDataByUID(albumUID) : nullptr;
    // The search stays inside the given album, so a decoration of another album gives nullopt. A
    // price of 0 stays distinct from not found.
    if (row)
        for (const auto& deco : row->AlbumDecoDataList)
            if (deco && deco->UID == decoID)
                return deco->Price;
    return std::nullopt;
}

uint32_t ZKContentsCollectionRules::CollectionRewardID(uint32_t collectionID) const
{
    const ZKCollectionCategory* collections = Collections();
    const ZKCollectionData* row = collections ? collections->GetCollectionDataByID(collectionID) : nullptr;
    // 0 covers both an unknown collection and a row whose reward is 0.
    return row ? row->CompleteRewardUID : 0;
}

int32_t ZKContentsCollectionRules::FreeDecoStars() const
{
    return ZKContentsRules::GetFreeDecoStarCount();
}

void ZKContentsCollectionRules::AddAlbumDecoUseStars(int32_t n)
{
    ZKContentsRules::AddAlbumDecoUseStars(n);
}

void ZKContentsCollectionRules::AddAchievementProgress(ZKAchievementType type, int32_t amount)
{
    ZKContentsMissions::AddAchievementProgress(type, amount);
}

ZKSNSServerItemPtr ZKContentsCollectionRules::AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2)
{
    // The feed posts are one rule for every request that posts.
    return ZKContentsMissions::AddSNSPost(type, value1, value2);
}
