#pragma once

#include "ZKRequestShared.h"

#include "ZKAchievementData.h"
#include "ZKItemData.h"

#include <cstdint>
#include <optional>

// What the equipment, album and collection requests ask of the contents
// rules and the tables. The contents rules implement it.
class ZKICollectionRules
{
public:
    virtual ~ZKICollectionRules() = default;

    struct AvatarItem
    {
        ZKItemType Type = ZKItemType::None;
        ZKAvatarStateType AvatarState = ZKAvatarStateType::Sit;
    };
    // A costume, guitar or accessory of the item table; none for any other uid.
    virtual std::optional<AvatarItem> FindAvatarItem(uint32_t uid) const = 0;

    struct Album
    {
        int32_t Index = 0; // in table order
        ZKAvatarStateType AvatarState = ZKAvatarStateType::Sit;
        int32_t DecoCount = 0;
        uint32_t CompleteRewardUID = 0;
        // The album after it in table order; 0 after the last.
        uint32_t NextAlbumUID = 0;
    };
    virtual std::optional<Album> FindAlbum(uint32_t albumUID) const = 0;
    // The star price of a decoration of an album; none when the album has no such decoration.
    virtual std::optional<int32_t> DecoPrice(uint32_t albumUID, uint32_t decoID) const = 0;
    // The reward of a completed avatar collection; 0 when the table has none.
    virtual uint32_t CollectionRewardID(uint32_t collectionID) const = 0;

    // Decoration stars earned and not yet spent.
    virtual int32_t FreeDecoStars() const = 0;
    virtual void AddAlbumDecoUseStars(int32_t n) = 0;
    virtual void AddAchievementProgress(ZKAchievementType type, int32_t n) = 0;
    virtual ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) = 0;
};
