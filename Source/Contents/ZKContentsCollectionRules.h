#pragma once

#include "ZKICollectionRules.h"

// The equipment, album and collection requests' view of the contents rules
// and the album, item and collection tables.
class ZKContentsCollectionRules final : public ZKICollectionRules
{
public:
    std::optional<AvatarItem> FindAvatarItem(uint32_t uid) const override;
    std::optional<Album> FindAlbum(uint32_t albumUID) const override;
    std::optional<int32_t> DecoPrice(uint32_t albumUID, uint32_t decoID) const override;
    uint32_t CollectionRewardID(uint32_t collectionID) const override;
    int32_t FreeDecoStars() const override;
    void AddAlbumDecoUseStars(int32_t n) override;
    void AddAchievementProgress(ZKAchievementType type, int32_t n) override;
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) override;
};
