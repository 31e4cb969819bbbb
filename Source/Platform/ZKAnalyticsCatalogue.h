#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class ZKInventoryState;
enum class ZKStageType : int32_t;
struct ZKRewardResult;

// The named analytics events of the game's goods, milestones, purchases,
// PvP and checks: each gathers its values, writes them as text and sends
// the event through ZKAnalytics. What it reads of the account comes from
// the Sources the game installs; a missing source reads as empty or 0.
class ZKAnalyticsCatalogue final
{
public:
    // Where the player is: the play place's name and its stage level.
    struct Place
    {
        std::string name = "None";
        int32_t level = 0;
    };
    struct Sources
    {
        std::function<Place()> PlayPlace;
        std::function<std::string()> UserID;
        std::function<std::string()> AuthID;
        std::function<int32_t()> BestClearLevel;
        std::function<int32_t()> TotalDecoStarCount;
        std::function<int32_t()> TotalPurchaseCount;
        std::function<int32_t()> HeartCount;
        std::function<int32_t()> AdsSkipTicket;
        std::function<int32_t()> Gold;
        std::function<int32_t()> Chocolate;
        std::function<int32_t()> Watermelone;
        std::function<int32_t()> ContinueTicket;
        // Owned guitars and costumes sold for chocolate.
        std::function<int32_t()> ChocoGuitarCount;
        std::function<int32_t()> ChocoCostumeCount;
        // The items a reward's granted items are looked up in and counted by.
        std::function<ZKInventoryState*()> Inventory;
    };
    static void SetSources(Sources sources);
    static Sources& GetSources();

    // Formats.
    static std::string D4(int64_t n);
    static std::string D6(int64_t n);
    static std::string YesNo(bool b) { return b ? "True" : "False"; }
    static std::string StagePlace(std::string_view base, ZKStageType type, int32_t level);
    static std::string TriPeaksConsumePlace(std::string_view base, uint32_t stageId);
    // A shop kind's place (0 to 13), "_" and the item id when it is not 0.
    static std::string GetShopPlaceName(int32_t shopType, uint32_t itemId);

    // Goods spent.
    static void LogItemUse(std::string_view event, std::string_view item, int32_t used, int32_t total,
                           std::string_view place);
    static void LogBoosterUseInStage(std::string_view item, int32_t used, int32_t total,
                                     std::string_view base, ZKStageType type, int32_t level);
    static void LogHeartUseInStage(int32_t used, int32_t total, std::string_view base, ZKStageType type,
                                   int32_t level);
    static void LogConsumeUseInStage(std::string_view item, int32_t used, int32_t total,
                                     std::string_view base, ZKStageType type, int32_t level);
    static void LogTriPeaksConsumeUse(std::string_view item, int32_t used, int32_t total,
                                      std::string_view base, uint32_t stageId);
    static void LogGoldUse(int32_t used, int32_t total, std::string_view place);
    static void LogGoldUseInStage(int32_t used, int32_t total, std::string_view base, ZKStageType type,
                                  int32_t level);
    static void LogContinueTicketUse(int32_t used, int32_t total, std::string_view place);
    static void LogContinueTicketUseInStage(int32_t used, int32_t total, std::string_view base,
                                            ZKStageType type, int32_t level);
    static void LogGoldUseInShop(uint32_t itemId, int32_t used, int32_t total, int32_t shopType);
    static void LogChocoUseInShop(uint32_t itemId, int32_t used, int32_t total, int32_t shopType);
    static void LogWatermeloneUseInShop(uint32_t itemId, int32_t used, int32_t total, int32_t shopType);
    static void LogAlbumStarUse(uint32_t albumId, uint32_t decoId, int32_t used, int32_t total);

    // Goods earned; the amount-checked ones send nothing for 0 or less.
    static void LogItemEarn(std::string_view event, std::string_view item, int32_t earned, int32_t total,
                            std::string_view place);
    static void LogGoldEarn(int32_t earned, int32_t total, std::string_view place);
    static void LogGoldEarnBySource(int32_t earned, int32_t total, std::string_view base, ZKStageType type,
                                    int32_t level);
    static void LogChocoEarn(int32_t earned, int32_t total, std::string_view place);
    static void LogChocoEarnBySource(int32_t earned, int32_t total, std::string_view base, ZKStageType type,
                                     int32_t level);
    static void LogWatermeloneEarn(int32_t earned, int32_t total, std::string_view place);
    static void LogWatermeloneEarnBySource(int32_t earned, int32_t total, std::string_view base,
                                           ZKStageType type, int32_t level);
    static void LogHeartEarn(std::string_view item, int32_t earned, int32_t total, std::string_view place);
    static void LogPuzzleTicketEarn(int32_t earned, int32_t total, std::string_view place);
    static void LogContinueTicketEarn(int32_t earned, int32_t total, std::string_view place);
    static void LogAdsTicketEarn(int32_t earned, int32_t total, std::string_view place);
    static void LogConsumeEarn(std::string_view item, int32_t earned, int32_t total, std::string_view place);
    static void LogBoosterEarn(std::string_view item, int32_t earned, int32_t total, std::string_view place);
    static void LogWeaponEarn(std::string_view item, int32_t earned, int32_t total, std::string_view place);
    // The earn events of the result's hearts, skip tickets, gold, chocolate,
    // watermelon, candy and continue tickets; nothing for no result.
    static void LogRewardEarn(const ZKRewardResult* reward, std::string_view place);

    // Milestones, purchases, PvP and checks.
    static void LogSelectAlbum(uint32_t albumId);
    static void LogCompleteCollection(uint32_t collectionId);
    static void LogBalloonComplete(int64_t rewardState);
    static void LogAchievementClear(uint32_t achievementId, int64_t dIndex, int64_t useValue, int64_t dValue);
    static void LogBuyAvatar(uint32_t itemId, std::string_view itemTypeName);
    static void LogBuyMusicBGM(uint32_t itemId);
    static void LogBuyStarTicket();
    static void LogBuyAlbumDeco(uint32_t albumId, uint32_t decoId);
    static void LogCompleteAlbum(uint32_t albumId);
    static void LogMusicPlayReward(bool watchedAd);
    static void LogStarChestReward(int32_t season, int32_t nIdx, int32_t tIdx, bool complete);
    static void LogDayMissionClear(int32_t groupId, int32_t questId);
    static void LogSkipTutorial(uint32_t tutorialId);
    static void LogFailedCheckLastStageVersion(uint32_t stageId, int64_t stored, int64_t current);
    static void LogPurchaseInitFailed(std::string_view message);
    // A completed purchase as a payment line: what, how many, the price, the
    // currency and the store's order.
    static void LogPayment(std::string_view title, std::string_view productId, int32_t quantity, double price,
                           std::string_view currency, std::string_view transactionId);
    static void LogMergeMatchVersionUpdate(int64_t client, int64_t server);
    static void LogPvpVersionUpdate(int64_t client, int64_t server);
    static void LogPvpUserCanceled();
    static void LogPvpGiveupWin();
    static void LogPvpGiveupLose();
    static void LogPvpTimeOut(bool won);
};
