#pragma once

#include "ZKAlbumData.h"
#include "ZKCharacterBoot.h"
#include "ZKItemData.h"
#include "ZKRequestRecord.h"
#include "ZKRequestShared.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ZKCollectionData;
class ZKShopItemData;

// What a try-on opens with: the item shown first, whether a purchase of an
// item of that kind and pose closes it, who hears of a purchase, and what
// runs when it closes.
struct ZKAvatarPreviewRecord
{
    uint32_t ItemUID = 0;
    bool CloseOnBuy = false;
    ZKItemType MatchType = ZKItemType::Guitar;
    ZKAvatarStateType MatchPose = ZKAvatarStateType::Sit;
    std::function<void(uint32_t itemUID)> OnItemBought;
    std::function<void()> OnHidden;
};

// What the avatar screens ask of the game: the items, what the player owns
// and wears, the shop's rows, the requests and the try-on. The game's boot
// fills it (ZKAlbumBoot); tests set their own. An unset entry answers "no".
struct ZKAvatarServices
{
    std::function<const ZKItemData*(uint32_t uid)> FindItem;
    std::function<std::vector<const ZKItemData*>(ZKItemType type)> ItemsOfType;
    std::function<const ZKShopItemData*(uint32_t shopItemUID)> FindShopItem;
    std::function<bool(uint32_t uid)> Owns;
    std::function<bool(const ZKItemData& item)> Buyable;
    std::function<bool(uint32_t uid)> IsStarChestReward;
    std::function<bool(uint32_t uid)> IsEquipped;
    std::function<bool(uint32_t uid)> IsNew;
    // A chocolate item just opened for sale that the player's chocolate pays.
    std::function<bool(uint32_t uid)> IsNewChoco;
    std::function<bool(uint32_t collectionUID)> IsCollectionLocked;
    std::function<ZKAvatarStateType()> CurrentPose;
    // What the try-on dresses her in for an item of the pose: the current
    // album's outfit and skin when its pose is that one, else the first album
    // of the pose's outfit in skin Normal.
    std::function<ZKCharacterOutfit(ZKAvatarStateType pose)> TryOnOutfit;
    std::function<int32_t()> BestClearLevel;
    std::function<void(ZKItemType type, uint32_t uid, const ZKRequestCallback&)> Equip;
    std::function<void(ZKAvatarPreviewRecord record)> OpenPreview;
    std::function<void()> ShowError;
    // The heroine changes into the item (its kind's part).
    std::function<void(ZKItemType type, uint32_t uid)> PlayChange;

    // The try-on's purchase and its lock texts.
    std::function<void(ZKShopBuyType type, uint32_t shopItemUID, const ZKRequestCallback&)> BuyShopItem;
    std::function<void(uint32_t itemUID, std::function<void()> done)> ShowBought;
    std::function<void()> OpenGoldShop;
    std::function<bool()> HasStarPass;
    std::function<void(std::function<void(bool bought)>)> OpenStarPass;
    std::function<std::string(uint32_t collectionUID)> CollectionName;
    std::function<std::string(const ZKItemData& item)> AchievementText;
    std::function<std::string(uint32_t albumUID)> AlbumName;
    // The try-on's collection section, and the new mark of a chocolate item
    // that opened for sale, cleared once it is looked at.
    std::function<const ZKCollectionData*(uint32_t collectionUID)> FindCollection;
    std::function<void(uint32_t uid)> ClearNewChocoMark;

    // The lobby's tabs: the closet of a kind, and the new marks of a kind
    // cleared for the album's pose.
    std::function<void(ZKItemType type, std::function<void(uint32_t)> onBought,
                       std::function<void()> onClosed)>
        OpenCloset;
    std::function<void(ZKItemType type)> ClearNewMarks;

    static ZKAvatarServices& Get();
    static void Reset();
};
