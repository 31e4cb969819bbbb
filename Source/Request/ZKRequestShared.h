#pragma once

#include "ZKPlayerTutorialManager.h"
#include "ZKSNSState.h"
#include "ZKStageEnums.h"
#include "ZKStagePlayStats.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The plain sub-records that requests and responses carry. A list that a
// handler does not fill stays absent (nullopt); readers treat that as empty.
template <class T> using ZKOptionalList = std::optional<std::vector<T>>;

// One counted item.
struct ZKItemGrant
{
    uint32_t ItemUID = 0;
    int32_t Count = 0;
    // Only in the login snapshot's weapon entries.
    int32_t Level = 0;
    // Filled by the receiver for piece items.
    int32_t PieceCount = 0;
    int64_t LastUseUtcTimeSec = 0;
    bool operator==(const ZKItemGrant&) const = default;
};

// What one grant changed.
struct ZKRewardResult
{
    int32_t HeartChange = 0; // set, not summed
    int32_t GoldChange = 0;
    int32_t ChocolateChange = 0;
    int32_t StarTicketChange = 0;
    int32_t AdsSkipTicketChange = 0;
    int32_t WatermeloneChange = 0;
    int32_t HalloweenCandyChange = 0;
    int32_t ContinueTicketChange = 0;
    // 0 means unchanged.
    int64_t HeartModifyTimeSec = 0;
    int64_t EndHeartFreeTimeSec = 0;
    int64_t EndMaxUpHeartTimeSec = 0;
    ZKOptionalList<ZKItemGrant> ItemList;
    ZKOptionalList<ZKItemGrant> MailItemList;
};

// A rolled reward before it is granted.
struct ZKRewardSummary
{
    int32_t HeartCount = 0;
    int32_t GoldCount = 0;
    int32_t ChocolateCount = 0;
    int32_t StarTicketCount = 0;
    int32_t AdsSkipTicketCount = 0;
    int32_t WatermeloneCount = 0;
    int32_t HalloweenCandyCount = 0;
    int32_t ContinueTicketCount = 0;
    ZKOptionalList<ZKItemGrant> ItemList;
    ZKOptionalList<ZKItemGrant> MailItemList;
};

struct ZKQuestServerItem
{
    int32_t QuestGroupID = 0;
    uint32_t DuringQuestID = 0;
    int32_t QuestValue = 0;
    bool IsComplete = false;
    bool CanGetReward = false;
    int32_t PrevQuestValue = 0;
};

struct ZKTutorialServerItem
{
    uint32_t TutorialID = 0;
    ZKTutorialState State = ZKTutorialState::Ing;
};

struct ZKSNSServerItem
{
    int64_t ItemUID = 0;
    int32_t Type = 0; // a ZKSNSPostType value
    int64_t TypeValue01 = 0;
    int64_t TypeValue02 = 0;
    int64_t CreatedUtcSec = 0;
    int64_t LikeModifyUtcSec = 0;
    bool IsGetRewarded = false;
};

struct ZKMailServerItem
{
    int32_t ID = 0;
    int64_t SendTimeSec = 0;
    int64_t LifeTimeSec = 0;
    int32_t Type = 0;
    int32_t Count = 0;
    std::string Text; // for reward mails the item uid in decimal
};

struct ZKAlbumDecoServerItem
{
    uint32_t AlbumID = 0;
    uint32_t DecoID = 0;
    int32_t SelectItemOrder = 0;
};

struct ZKDailyRewardState
{
    int32_t TodayRewardIdx = 0;
    int64_t EndTimeSec = 0; // local seconds since year 1
    bool IsAccepted = false;
};

enum class ZKPvpResult : int32_t
{
    Win = 0,
    Lose = 1,
    Draw = 2,
};

enum class ZKShopBuyType : int32_t
{
    Consume = 0,
    Booster = 1,
    NormalHeart = 2,
    InfiniteHeart = 3,
    Costume = 4,
    Guitar = 5,
    Accessory = 6,
    BGM = 7,
    TriPeaksConsume = 8,
    WatermeloneShop = 9,
    PuzzleConsume = 10,
    Weapon = 11,
    Portrait = 12,
    Emotion = 13,
};

enum class ZKCheatKind : int32_t
{
    OpenAllStage = 0,
    GetFullHeart = 1,
    GetConsumeItemAll = 2,
    GetRewardMail = 3,
    AddGold = 4,
    AddChoco = 5,
    AddStar = 6,
    StartFreeHeartTime = 7,
    EndFreeHeartTime = 8,
    GetReward = 9,
    ClearAchievement = 10,
    GetWeaponAll = 11,
};

using ZKRewardResultPtr = std::shared_ptr<ZKRewardResult>;
using ZKRewardSummaryPtr = std::shared_ptr<ZKRewardSummary>;
using ZKSNSServerItemPtr = std::shared_ptr<ZKSNSServerItem>;
