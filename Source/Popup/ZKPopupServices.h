#pragma once

#include "ZKOptionSystem.h"
#include "ZKMissionTarget.h"
#include "ZKSkillExplainContext.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ZKDailyRewardCategory;
class ZKIngameLocalData;
class ZKItemData;
class ZKLocalDataQuery;
class ZKShopData;
class ZKShopItemData;

// The music play reward as the lobby's music button sees it now.
struct ZKMusicPlayState
{
    int64_t ElapsedSec = 0;
    // The longest listening that pays, the collections' extra time included.
    int64_t MaxSec = 0;
    // The chocolate waiting; 0: nothing to take yet.
    int32_t RewardCount = 0;
    // The completed collections' extra reward, in percent; 0 for none.
    int32_t CollectionBonus = 0;
};

// One post of the feed as its popups show it.
struct ZKFeedPost
{
    bool IsPvpReward = false;
    std::string AtlasName;
    std::string SpriteName;
    // The album photo's resource path; only an album post has one.
    std::string ImagePath;
    std::string CreatedTimeText;
    std::string ContentsText0;
    std::string ContentsText1;
    std::string ContentsText2;
};

// One unlimited-heart offer of the event shop, in shop order.
struct ZKHeartOffer
{
    uint32_t ShopItemUID = 0;
    int32_t Price = 0;
    // How long it lasts; 0 when its reward names no unlimited-heart item.
    int64_t Seconds = 0;
};

// What the popups read of the player and the tables. The game fills it from
// its modules at boot; tests fill it by hand. A missing answer reads as
// nothing owned, nothing open.
struct ZKPopupServices
{
    // Boosters in slot order (every boost item of the item table). Asked when
    // a popup is made, as the tables are read after the game fills this.
    std::function<std::vector<uint32_t>()> BoostItemUIDs;
    std::function<int32_t(uint32_t itemUid)> OwnedCount;
    std::function<const ZKItemData*(uint32_t itemUid)> FindItem;
    std::function<int32_t()> BestClearLevel;
    // The best cleared level a booster needs.
    std::function<int32_t()> BoostStartLevel;
    std::function<int32_t()> Gold;
    std::function<int32_t()> Chocolate;
    std::function<int32_t()> Watermelone;
    // The shop row that sells an item; none when no shop sells it.
    std::function<const ZKShopItemData*(uint32_t itemUid)> FindShopItem;
    // The shop of a kind (the event shops); none when the table has none.
    std::function<const ZKShopData*(int32_t shopType)> FindShop;
    std::function<int32_t()> Hearts;
    std::function<bool()> IsHeartFreeTime;
    std::function<int32_t()> ContinueTickets;
    // The heart price of the immediate refill.
    std::function<int32_t()> HeartRefillCost;
    // The heart adverts that may be watched now, and the wait for the next.
    std::function<int32_t()> AdsHearts;
    std::function<int64_t()> AdsHeartWaitSec;
    // The hearts one advert gives, and the advert-skip tickets owned.
    std::function<int32_t()> HeartsPerAdvert;
    std::function<int32_t()> AdsSkipTickets;
    std::function<std::vector<ZKHeartOffer>()> InfiniteHeartOffers;
    // The compensation's gold and ad-skip tickets, as its reward drop names
    // them; a count the drop does not name is left unset.
    std::function<std::optional<int32_t>()> CompensationGold;
    std::function<std::optional<int32_t>()> CompensationAdsSkip;
    std::function<ZKMusicPlayState()> MusicPlay;
    // The review prompt's stored answer (the show type and the "later" start
    // in UTC ticks as text), the clock it is timed on, and the store's own
    // review flow.
    std::function<ZKAppEvaluateOptionData()> ReviewOption;
    std::function<void(const ZKAppEvaluateOptionData&)> SetReviewOption;
    std::function<int64_t()> UtcNowTicks;
    std::function<void()> RequestStoreReview;
    // A post of the feed by its uid; none when the feed lacks it.
    std::function<std::optional<ZKFeedPost>(int64_t uid)> FindFeedPost;
    // A picture's own size in its atlas; none when the atlas lacks it.
    std::function<std::optional<std::pair<float, float>>(const std::string& atlas, const std::string& sprite)>
        PictureSize;
    // The missions of a main level as its play starts them.
    std::function<std::vector<ZKMissionTarget>(int32_t level)> StageMissions;
    // A free-booster tutorial waits at this best cleared level; none: no
    // tutorial controller, never.
    std::function<bool(int32_t bestLevel)> FreeBoostTutorialPending;
    // The summer event's kind (0 none, 1 summer, 2 Halloween) and the seconds
    // it has left while it runs (below 1: not running).
    std::function<int32_t()> SummerEventType;
    std::function<int64_t()> SummerEventRemainSec;
    // The star chest, daily and event reward popups: the player's data as the
    // local data queries read it, and the calendars' table.
    std::function<const ZKLocalDataQuery*()> Query;
    std::function<const ZKDailyRewardCategory*()> DailyRewards;
    // The consume item explanation: the device's "seen" flags, and the tables
    // its skill demonstration is built from (none: the popup shows no board).
    std::function<ZKIngameLocalData*()> IngameLocalData;
    std::function<ZKSkillExplainContext::Services()> SkillExplain;

    static ZKPopupServices& Get();
    static void Reset();

    int32_t Owned(uint32_t uid) const { return OwnedCount ? OwnedCount(uid) : 0; }
    bool IsBoostUnlocked() const
    {
        return BestClearLevel && BoostStartLevel && BestClearLevel() >= BoostStartLevel();
    }
};
