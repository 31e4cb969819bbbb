#pragma once

#include "ZKRequestReceiver.h"

#include "ZKItemData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ZKGoodsState;
class ZKInventoryState;
class ZKSNSImageStore;
class ZKSNSState;
class ZKUserAlbumState;
class ZKUserQuestList;

// The receiver steps of the album, shop, store, ad, small-reward, item-use
// and feed kinds: the goods, inventory, album, quest and feed modules, the
// feed's pictures, the music, the UI messages and the analytics events.
class ZKShopReceivers final
{
public:
    struct Services
    {
        // The runtime modules, looked up at each response; none while a
        // module is not there.
        std::function<ZKGoodsState*()> Goods;
        std::function<ZKInventoryState*()> Inventory;
        std::function<ZKUserQuestList*()> Quests;
        std::function<ZKSNSState*()> Feed;
        std::function<ZKUserAlbumState*()> Albums;
        std::function<ZKSNSImageStore*()> Images;
        // Who plays, as the events name them.
        std::function<std::string()> UserID;
        std::function<std::string()> AuthID;
        std::function<std::string()> Region;
        std::function<int32_t()> BestClearStageLevel;
        std::function<int32_t()> TotalPurchaseCount;
        std::function<int32_t()> TotalDecoStars;
        std::function<int32_t()> HeartMaxCount;
        // The tickets of the puzzle, TriPeaks and Merge Match modes (the save holds them).
        std::function<int32_t()> PuzzleTickets;
        std::function<int32_t()> TriPeaksTickets;
        std::function<int32_t()> MergeMatchTickets;
        // The first item of a shop entry's reward; 0 when none.
        std::function<uint32_t(uint32_t shopItemUID)> ShopRewardFirstItem;
        std::function<std::optional<ZKItemType>(uint32_t itemUID)> ItemType;
        // Guitars and costumes owned that the shop sells for chocolate.
        std::function<std::pair<int32_t, int32_t>()> ChocoAvatarCounts;
        // The background music: what plays, switching it, its new mark.
        std::function<uint32_t()> CurrentMusic;
        std::function<void(uint32_t)> PlayMusic;
        std::function<void(uint32_t)> ClearMusicNew;
        // The place of the play in progress ("general_Normal_0012"), as a
        // consume item used in it is told; empty: the play tells it itself.
        std::function<std::string()> PlayPlace;
        // The install-attribution tracker.
        std::function<void(std::string_view)> Track;
    };

    static void Register(ZKRequestReceiver& receiver, Services services);
};
