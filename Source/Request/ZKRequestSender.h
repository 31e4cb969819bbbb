/*
 * Declares the static front that turns one call into one contents request and answers through the
 * callback, as no operation returns a value. SetProcessor chooses the processor behind all of
 * them, so it has to run before the first operation. It takes a plain pointer, so a processor that
 * is about to be destroyed must be detached first. Which successful requests also start the
 * backend sync is not chosen here: ZKRequestSyncs decides it by the request's kind.
 */
#pragma once

#include "ZKRequestRecords.h"

#include <memory>
#include <string>
#include <vector>

// Only pointers to the processor appear below, so callers of this header do not depend on its
// definition.
class ZKLocalRequestProcessor;

// The one way the game asks for a contents action: each operation builds its
// request, copies its arguments in and hands it to the processor. It checks
// nothing; the handler decides. When an operation returns, the handler has
// run and the callback (which may be empty) has been called; an operation
// called from a callback runs at once, nested. Without a processor the
// request is refused at once and logged.
class ZKRequestSender final
{
public:
    using Callback = ZKRequestCallback;
    using IdList = std::vector<uint32_t>;

    // The processor of the running game; null detaches it.
    static void SetProcessor(ZKLocalRequestProcessor* processor);
    // Null while nothing is attached, so test the answer before using it.
    static ZKLocalRequestProcessor* GetProcessor();

    // A request filled by the caller, for the debug console and tests.
    static void Send(const ZKRequestRecordPtr& request, const Callback& callback);

    // Login is not among the kinds that ZKRequestSyncs keeps local, so a success starts the
    // backend sync; CreateAccount is among them and does not.
    static void Login(const Callback& callback);
    static void CreateAccount(const Callback& callback);
    static void UpdateDailyContents(const Callback& callback);
    // Refused when the account has no entry for the uid or its goal is not reached. The counters
    // in the response are those from before the payment.
    static void GetAchievementReward(uint32_t achievementUID, const Callback& callback);
    // One call settles all missed days, and the next is refused until the newly stored reward time
    // has come.
    static void GetPremiumTicketReward(const Callback& callback);
    static void GetMailList(const Callback& callback);
    // The flag is the caller's own; the processor ignores it.
    static void RemoveMail(bool flag, const std::vector<int32_t>& mailIDList, const Callback& callback);
    // Refused with DonotNeedUdpate until the stored quest end time is reached, so callers should
    // expect a refusal as an ordinary answer.
    static void UpdateQuest(const Callback& callback);
    // Takes the group, not the quest: the handler looks up which quest the group is running. A
    // second call for the same quest is refused with AlreadyComplete.
    static void ClearQuest(int32_t questGroupID, const Callback& callback);
    // With isDouble the rolled reward is multiplied by two before it is granted; the reward id in
    // the response stays the same.
    static void GetNormalDailyReward(bool isDouble, const Callback& callback);
    // Refused with TimeIsOver outside an event and with AlreadyRewardAccepted once the day is
    // taken.
    static void GetSummerEventDailyReward(const Callback& callback);
    static void GetBeginUserReward(bool isLongTimeNoSee, const Callback& callback);
    static void GetBugFixReward(const Callback& callback);
    // Neither starting nor clearing a tutorial starts a sync by itself.
    static void StartTutorial(uint32_t tutorialID, const Callback& callback);
    static void ClearTutorial(uint32_t tutorialID, const Callback& callback);
    static void EnterNormalStageLevel(int32_t level, bool useHeart, bool isRetry, bool ignoreLevelLock,
                                      const IdList& boostIDList, uint32_t freeBoostID,
                                      const Callback& callback);
    // The argument order differs from ClearNormalStageInfinite, which takes stageType last and has
    // no isCleanClear or playTimeSec. The move counts and the gold are neighbouring int32_t
    // values, so the compiler does not notice when two of them are swapped.
    static void ClearNormalStageLevel(bool isCleanClear, int32_t level, ZKStageType stageType,
                                      const ZKStagePlayStats& playStats, int32_t remainMoveCount,
                                      int32_t moveLimit, int32_t gold, float playTimeSec,
                                      const Callback& callback);
    static void FailedNormalStageLevel(bool isGiveUp, bool hasMoved, int32_t level, int32_t remain01,
                                       int32_t remain02, int32_t remain03, int32_t moveLimit,
                                       float playTimeSec, const Callback& callback);
    // Here stageType comes before level, the reverse of ClearNormalStageLevel.
    static void RevivalNormalStageLevel(ZKStageType stageType, int32_t level, int32_t moveLimit, bool isAds,
                                        const Callback& callback);
    static void EnterNormalStageInfinite(bool isRetry, const IdList& boostIDList, uint32_t freeBoostID,
                                         const Callback& callback);
    // Draws and keeps the next endless level without entering it.
    static void DrawNormalStageInfinite(const Callback& callback);
    static void ClearNormalStageInfinite(int32_t level, const ZKStagePlayStats& playStats,
                                         int32_t remainMoveCount, int32_t moveLimit, int32_t gold,
                                         ZKStageType stageType, const Callback& callback);
    static void FailedNormalStageInfinite(bool isGiveUp, bool hasMoved, int32_t level, int32_t remain01,
                                          int32_t remain02, int32_t remain03, int32_t moveLimit,
                                          const Callback& callback);
    static void RevivalNormalStageInfinite(ZKStageType stageType, int32_t level, int32_t moveLimit,
                                           bool isAds, const Callback& callback);
    static void EnterPuzzleStageLevel(int32_t level, bool isRetry, bool ignoreLevelLock,
                                      const Callback& callback);
    static void ClearPuzzleStageLevel(int32_t level, float playTimeSec, const Callback& callback);
    static void FailedPuzzleStageLevel(bool isGiveUp, bool hasMoved, int32_t level, int32_t remainBlockCount,
                                       float playTimeSec, const Callback& callback);
    static void EnterTriPeaksStageLevel(int32_t level, bool isRetry, bool ignoreLevelLock,
                                        const Callback& callback);
    // Gold comes before level here, while the other clear operations take level first. Both are
    // int32_t, so a mixed-up call still compiles.
    static void ClearTriPeaksStageLevel(int32_t gold, int32_t level, uint32_t stageMapUID,
                                        int32_t remainSurplusCount, const Callback& callback);
    static void FailedTriPeaksStageLevel(bool isGiveUp, int32_t level, uint32_t stageMapUID,
                                         int32_t remainSurplusCount, int32_t remainBoardCardCount,
                                         const Callback& callback);
    static void EnterMergeMatch(int32_t level, bool isRetry, bool ignoreLevelLock, const Callback& callback);
    static void ClearMergeMatch(int32_t level, int32_t bestNumber, int64_t score, int32_t gold,
                                float playTimeSec, const Callback& callback);
    static void FailedMergeMatch(bool isTimeOut, bool isGiveUp, bool hasMoved, int32_t level,
                                 float playTimeSec, const Callback& callback);
    static void GetRankRewardMergeMatch(bool isPrevSeason, const Callback& callback);
    static void EnterPvp(int64_t enemyScore, bool isAI, const Callback& callback);
    // A draw is a result of its own, so a match that was not won must not be reported as Lose
    // without checking for it.
    static void ResultPvp(uint32_t stageMapUID, bool isAI, ZKPvpResult result, const Callback& callback);
    static void GetRankRewardPvp(bool isPrevSeason, const Callback& callback);
    // A normal chest needs no ticket; the other kinds are refused with InvalidData without one.
    // The call may also turn the season, which the response tells in IsSeasonChanged, so
    // ChangeStarChestSeason is not needed after it in that case.
    static void GetStarChestReward(ZKStarChestKind chestType, const Callback& callback);
    // Refused while a normal chest is still shut or the ticket track is open or waits for its
    // final reward.
    static void ChangeStarChestSeason(const Callback& callback);
    static void EquipCharacterCostume(uint32_t itemID, const Callback& callback);
    static void EquipCharacterGuitar(uint32_t itemID, const Callback& callback);
    static void EquipCharacterAccessory(uint32_t itemID, const Callback& callback);
    static void ChangeAlbum(uint32_t albumUID, const Callback& callback);
    static void GetAvatarCollectionReward(uint32_t collectionID, const Callback& callback);
    static void BuyAlbumDeco(uint32_t albumID, uint32_t decoID, const Callback& callback);
    // Collects the mail: it leaves the box with the grant of its item.
    static void RewardNormalItemByMail(int32_t mailID, uint32_t itemUID, int32_t count,
                                       const Callback& callback);
    static void GetCashShopItemList(const Callback& callback);
    static void BuyHeart(const Callback& callback);
    // With the store's receipt, signature and purchase data of the order.
    static void BuyCashItem(const std::string& productID, int32_t productType, uint32_t productUID,
                            uint32_t itemUID, const std::string& receipt, const std::string& signature,
                            const std::string& purchaseData, const Callback& callback);
    static void RestoreCashItem(uint32_t productUID, const Callback& callback);
    static void BuyShopItem(ZKShopBuyType buyType, uint32_t itemUID, const Callback& callback);
    static void RewardAdsHeart(const Callback& callback);
    static void RewardAdsPuzzleTicket(const Callback& callback);
    static void RewardAdsTriPeaksTicket(const Callback& callback);
    static void RewardAdsMergeMatchTicket(const Callback& callback);
    static void GetMusicPlayReward(bool isAds, const Callback& callback);
    static void GetBalloonReward(const Callback& callback);
    static void GetLadderGameReward(uint32_t rewardID, const Callback& callback);
    // Kept local by ZKRequestSyncs, unlike the weapon gotcha below.
    static void GetFreeWeaponAdsReward(uint32_t weaponID, const Callback& callback);
    static void GetWeaponGotchaReward(const Callback& callback);
    static void UseConsumeItem(uint32_t consumeItemUID, const Callback& callback);
    // Feed uids are 64 bits wide, as in ZKSNSServerItem, while item uids have 32; keep the wide
    // type on the way here.
    static void GetSNSReward(int64_t snsUID, const Callback& callback);
    static void ChangeSNSImage(const std::shared_ptr<engine::Texture>& image, ZKSNSPostType snsType,
                               int64_t snsUID, const Callback& callback);
    static void SaveLocalData(ZKSaveKind saveKind, const Callback& callback);
    // Both values are unsigned, so a negative amount cannot be passed: -1 would arrive as
    // 4294967295.
    static void CheatKey(ZKCheatKind cheatKind, uint32_t value1, uint32_t value2, const Callback& callback);
};
