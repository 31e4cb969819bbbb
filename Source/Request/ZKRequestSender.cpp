/*
 * Turns typed calls into request records and hands them to one processor. A named method picks the
 * record class and fills its fields through Post, which passes the record to Send together with
 * the callback. Send gives it to the processor in g_processor or, when that is null, logs an error
 * and answers at once with a refused response of the same kind. No argument is range-checked here,
 * and nothing is remembered between calls, so the Clear and Failed calls of a stage carry its
 * level again.
 */
#include "ZKRequestSender.h"

#include "ZKLocalRequestProcessor.h"

#include "engine/Log.h"

#include <string>

namespace
{
// Shared by all sends and not owned: this code neither creates nor deletes the processor. Whoever
// sets it has to put null back before destroying it, or Send would use a dangling pointer. It has
// no lock, so it must not change while another thread is in Send.
ZKLocalRequestProcessor* g_processor = nullptr;

using Callback = ZKRequestSender::Callback;

// fill runs before Post returns, so the lambdas below may capture their arguments by reference;
// storing fill for later would leave those references dangling. R fixes the record's kind and
// gives fill its fields, so a lambda that names a field R lacks does not compile.
template <class R, class F> void Post(const Callback& callback, F&& fill)
{
    auto request = std::make_shared<R>();
    fill(*request);
    ZKRequestSender::Send(request, callback);
}
// For calls that pass no values: the fields keep what the record class starts with, and the kind
// itself is the message.
template <class R> void Post(const Callback& callback)
{
    ZKRequestSender::Send(std::make_shared<R>(), callback);
}

// A refused answer of the request's own kind, for a request nobody can take.
template <ZKRequestKind K> ZKRequestRecordPtr Refused()
{
    // This is the kind's own response class, so a callback that reads it through ZKRecordAs gets
    // the record and not null.
    auto response = std::make_shared<ZKResponseOfKind<K>>();
    // Records start out as successful, so a refusal has to be marked. The fields of the response
    // itself keep their defaults and hold no result.
    response->IsSuccess = false;
    return response;
}

// Turns a kind known only at run time into the template argument Refused needs, with one case for
// each kind of the list. The kind of a ZKLoginRequest, for example, gives a ZKLoginResponse with
// IsSuccess false. None and values outside the list give null.
ZKRequestRecordPtr RefusedOf(ZKRequestKind kind)
{
    switch (kind)
    {
#define ZK_SENDER_REFUSED(value, member, stem)                                                               \
    case ZKRequestKind::member:                                                                              \
        return Refused<ZKRequestKind::member>();
        ZK_REQUEST_KINDS(ZK_SENDER_REFUSED)
#undef ZK_SENDER_REFUSED
    case ZKRequestKind::None:
        break;
    }
    return nullptr;
}
} // namespace

// Replaces the processor for later sends. Null is allowed and brings back the refusals; requests
// refused earlier are not sent again once a processor is set.
void ZKRequestSender::SetProcessor(ZKLocalRequestProcessor* processor)
{
    g_processor = processor;
}

ZKLocalRequestProcessor* ZKRequestSender::GetProcessor()
{
    return g_processor;
}

// With a processor, Dispatch decides when callback runs. Without one, callback runs inside this
// call, before Send returns, so a caller must have its own state ready and must not hold a lock
// that the callback needs.
void ZKRequestSender::Send(const ZKRequestRecordPtr& request, const Callback& callback)
{
    if (g_processor)
    {
        g_processor->Dispatch(request, callback);
        return;
    }
    // A null request has no kind, so no refused response can be built and callback is not run.
    if (!request)
        return;
    // The logged name is the enum member's, such as EnterNormalStage_Level, which can differ from
    // the name used in the record class.
    engine::Log::Error("Request " + std::string(ZKRequestKindName(request->RequestKind)) +
                       " refused: no request processor is running");
    // Both tests are needed: callback must not receive a null answer, and calling an empty
    // std::function throws std::bad_function_call. The answer goes straight to callback without
    // ZKRequestReceiver, so no registered step runs for it.
    if (auto refused = RefusedOf(request->RequestKind); refused && callback)
        callback(refused);
}

// The answer is a ZKLoginResponse even when refused, so callback has to check IsSuccess before it
// relies on the other fields.
void ZKRequestSender::Login(const Callback& callback)
{
    Post<ZKLoginRequest>(callback);
}
void ZKRequestSender::CreateAccount(const Callback& callback)
{
    Post<ZKCreateAccountRequest>(callback);
}
void ZKRequestSender::UpdateDailyContents(const Callback& callback)
{
    Post<ZKUpdateDailyContentsRequest>(callback);
}
void ZKRequestSender::GetAchievementReward(uint32_t achievementUID, const Callback& callback)
{
    Post<ZKGetAchievementRewardRequest>(callback, [&](auto& r) { r.AchievementUID = achievementUID; });
}
void ZKRequestSender::GetPremiumTicketReward(const Callback& callback)
{
    Post<ZKGetPremiumTicketRewardRequest>(callback);
}
void ZKRequestSender::GetMailList(const Callback& callback)
{
    Post<ZKGetMailListRequest>(callback);
}
// An empty list is sent like any other. The list comes as a const reference, so filling the record
// leaves the caller's own list as it was.
void ZKRequestSender::RemoveMail(bool, const std::vector<int32_t>& mailIDList, const Callback& callback)
{
    Post<ZKRemoveMailRequest>(callback, [&](auto& r) { r.MailIDList = mailIDList; });
}
void ZKRequestSender::UpdateQuest(const Callback& callback)
{
    Post<ZKUpdateQuestRequest>(callback);
}
void ZKRequestSender::ClearQuest(int32_t questGroupID, const Callback& callback)
{
    Post<ZKClearQuestRequest>(callback, [&](auto& r) { r.QuestGroupID = questGroupID; });
}
// isDouble travels as a flag. No amount is computed here, so the doubling is left to whoever
// handles the request.
void ZKRequestSender::GetNormalDailyReward(bool isDouble, const Callback& callback)
{
    Post<ZKGetNormalDailyRewardRequest>(callback, [&](auto& r) { r.IsDouble = isDouble; });
}
void ZKRequestSender::GetSummerEventDailyReward(const Callback& callback)
{
    Post<ZKGetSummerEventDailyRewardRequest>(callback);
}
void ZKRequestSender::GetBeginUserReward(bool isLongTimeNoSee, const Callback& callback)
{
    Post<ZKGetBeginUserRewardRequest>(callback, [&](auto& r) { r.IsLongTimeNoSee = isLongTimeNoSee; });
}
void ZKRequestSender::GetBugFixReward(const Callback& callback)
{
    Post<ZKGetBugFixRewardRequest>(callback);
}
// The ID is unsigned, so -1 passed to mean no tutorial would arrive as 4294967295.
void ZKRequestSender::StartTutorial(uint32_t tutorialID, const Callback& callback)
{
    Post<ZKStartTutorialRequest>(callback, [&](auto& r) { r.TutorialID = tutorialID; });
}
// Start and Clear fill the same field, so the record class named in Post is what separates them;
// naming the wrong one would still compile.
void ZKRequestSender::ClearTutorial(uint32_t tutorialID, const Callback& callback)
{
    Post<ZKClearTutorialRequest>(callback, [&](auto& r) { r.TutorialID = tutorialID; });
}
// useHeart, isRetry and ignoreLevelLock are neighbouring bools, so swapped arguments compile. A
// call that begins 12, true, false, false asks for level 12 with UseHeart set and the other two
// clear. Hearts and level locks are not looked up here; the flags tell the handler what to do.
void ZKRequestSender::EnterNormalStageLevel(int32_t level, bool useHeart, bool isRetry, bool ignoreLevelLock,
                                            const IdList& boostIDList, uint32_t freeBoostID,
                                            const Callback& callback)
{
    Post<ZKEnterNormalStageLevelRequest>(callback,
                                         [&](auto& r)
                                         {
                                             r.Level = level;
                                             r.UseHeart = useHeart;
                                             r.IsRetry = isRetry;
                                             r.IgnoreLevelLock = ignoreLevelLock;
                                             r.BoostIDList = boostIDList;
                                             r.FreeBoostID = freeBoostID;
                                         });
}
// remainMoveCount, moveLimit and gold are neighbours of one type, so their order matters: 5, 30,
// 100 gives RemainMoveCount 5, MoveLimit 30 and Gold 100.
void ZKRequestSender::ClearNormalStageLevel(bool isCleanClear, int32_t level, ZKStageType stageType,
                                            const ZKStagePlayStats& playStats, int32_t remainMoveCount,
                                            int32_t moveLimit, int32_t gold, float playTimeSec,
                                            const Callback& callback)
{
    Post<ZKClearNormalStageLevelRequest>(callback,
                                         [&](auto& r)
                                         {
                                             r.IsCleanClear = isCleanClear;
                                             r.Level = level;
                                             r.StageType = stageType;
                                             r.PlayStats = playStats;
                                             r.RemainMoveCount = remainMoveCount;
                                             r.MoveLimit = moveLimit;
                                             r.Gold = gold;
                                             r.PlayTimeSec = playTimeSec;
                                         });
}
// The remain values go by position into RemainMissionCount01 to 03, so the caller has to keep its
// missions in order: 0, 4, 2 leaves nothing of the first, 4 of the second and 2 of the third.
void ZKRequestSender::FailedNormalStageLevel(bool isGiveUp, bool hasMoved, int32_t level, int32_t remain01,
                                             int32_t remain02, int32_t remain03, int32_t moveLimit,
                                             float playTimeSec, const Callback& callback)
{
    Post<ZKFailedNormalStageLevelRequest>(callback,
                                          [&](auto& r)
                                          {
                                              r.IsGiveUp = isGiveUp;
                                              r.HasMoved = hasMoved;
                                              r.Level = level;
                                              r.RemainMissionCount01 = remain01;
                                              r.RemainMissionCount02 = remain02;
                                              r.RemainMissionCount03 = remain03;
                                              r.MoveLimit = moveLimit;
                                              r.PlayTimeSec = playTimeSec;
                                          });
}
// Here stageType comes before level, the reverse of ClearNormalStageLevel. A revival by ad uses
// the same record class as one without and differs in IsAds.
void ZKRequestSender::RevivalNormalStageLevel(ZKStageType stageType, int32_t level, int32_t moveLimit,
                                              bool isAds, const Callback& callback)
{
    Post<ZKRevivalNormalStageLevelRequest>(callback,
                                           [&](auto& r)
                                           {
                                               r.StageType = stageType;
                                               r.Level = level;
                                               r.MoveLimit = moveLimit;
                                               r.IsAds = isAds;
                                           });
}
// Takes no level, unlike the level mode. The Clear, Failed and Revival calls of this mode do take
// one, so the caller has to know it by then.
void ZKRequestSender::EnterNormalStageInfinite(bool isRetry, const IdList& boostIDList, uint32_t freeBoostID,
                                               const Callback& callback)
{
    Post<ZKEnterNormalStageInfiniteRequest>(callback,
                                            [&](auto& r)
                                            {
                                                r.IsRetry = isRetry;
                                                r.BoostIDList = boostIDList;
                                                r.FreeBoostID = freeBoostID;
                                            });
}
// Has no record class of its own: it sends the enter request with DrawOnly set, and the remaining
// fields keep their defaults. The answer is therefore a ZKEnterNormalStageInfiniteResponse, and a
// callback that asks ZKRecordAs for another class gets null. A refusal is logged under the enter
// kind as well.
void ZKRequestSender::DrawNormalStageInfinite(const Callback& callback)
{
    Post<ZKEnterNormalStageInfiniteRequest>(callback, [](auto& r) { r.DrawOnly = true; });
}
// Unlike ClearNormalStageLevel, this has no clean-clear flag and no play time, and stageType comes
// last before the callback instead of third.
void ZKRequestSender::ClearNormalStageInfinite(int32_t level, const ZKStagePlayStats& playStats,
                                               int32_t remainMoveCount, int32_t moveLimit, int32_t gold,
                                               ZKStageType stageType, const Callback& callback)
{
    Post<ZKClearNormalStageInfiniteRequest>(callback,
                                            [&](auto& r)
                                            {
                                                r.Level = level;
                                                r.PlayStats = playStats;
                                                r.RemainMoveCount = remainMoveCount;
                                                r.MoveLimit = moveLimit;
                                                r.Gold = gold;
                                                r.StageType = stageType;
                                            });
}
// Keeps the order of FailedNormalStageLevel up to moveLimit and leaves out the play time. The
// mission counts are again matched by position.
void ZKRequestSender::FailedNormalStageInfinite(bool isGiveUp, bool hasMoved, int32_t level, int32_t remain01,
                                                int32_t remain02, int32_t remain03, int32_t moveLimit,
                                                const Callback& callback)
{
    Post<ZKFailedNormalStageInfiniteRequest>(callback,
                                             [&](auto& r)
                                             {
                                                 r.IsGiveUp = isGiveUp;
                                                 r.HasMoved = hasMoved;
                                                 r.Level = level;
                                                 r.RemainMissionCount01 = remain01;
                                                 r.RemainMissionCount02 = remain02;
                                                 r.RemainMissionCount03 = remain03;
                                                 r.MoveLimit = moveLimit;
                                             });
}
void ZKRequestSender::RevivalNormalStageInfinite(ZKStageType stageType, int32_t level, int32_t moveLimit,
                                                 bool isAds, const Callback& callback)
{
    Post<ZKRevivalNormalStageInfiniteRequest>(callback,
                                              [&](auto& r)
                                              {
                                                  r.StageType = stageType;
                                                  r.Level = level;
                                                  r.MoveLimit = moveLimit;
                                                  r.IsAds = isAds;
                                              });
}
// The second argument is isRetry, where EnterNormalStageLevel has useHeart. Both are bools, so a
// call copied from that mode needs its flags checked by hand.
void ZKRequestSender::EnterPuzzleStageLevel(int32_t level, bool isRetry, bool ignoreLevelLock,
                                            const Callback& callback)
{
    Post<ZKEnterPuzzleStageLevelRequest>(callback,
                                         [&](auto& r)
                                         {
                                             r.Level = level;
                                             r.IsRetry = isRetry;
                                             r.IgnoreLevelLock = ignoreLevelLock;
                                         });
}
// The time is in seconds. A count of milliseconds would convert to float without an error and turn
// 90 seconds into 90000.
void ZKRequestSender::ClearPuzzleStageLevel(int32_t level, float playTimeSec, const Callback& callback)
{
    Post<ZKClearPuzzleStageLevelRequest>(callback,
                                         [&](auto& r)
                                         {
                                             r.Level = level;
                                             r.PlayTimeSec = playTimeSec;
                                         });
}
void ZKRequestSender::FailedPuzzleStageLevel(bool isGiveUp, bool hasMoved, int32_t level,
                                             int32_t remainBlockCount, float playTimeSec,
                                             const Callback& callback)
{
    Post<ZKFailedPuzzleStageLevelRequest>(callback,
                                          [&](auto& r)
                                          {
                                              r.IsGiveUp = isGiveUp;
                                              r.HasMoved = hasMoved;
                                              r.Level = level;
                                              r.RemainBlockCount = remainBlockCount;
                                              r.PlayTimeSec = playTimeSec;
                                          });
}
// Takes the same arguments as EnterPuzzleStageLevel and fills the same field names, so the record
// class alone keeps the two modes apart.
void ZKRequestSender::EnterTriPeaksStageLevel(int32_t level, bool isRetry, bool ignoreLevelLock,
                                              const Callback& callback)
{
    Post<ZKEnterTriPeaksStageLevelRequest>(callback,
                                           [&](auto& r)
                                           {
                                               r.Level = level;
                                               r.IsRetry = isRetry;
                                               r.IgnoreLevelLock = ignoreLevelLock;
                                           });
}
// gold comes before level here, while the other Clear calls that take gold put it after level.
// Both are int32_t, so a call that begins 50, 12 means 50 gold on level 12, and the compiler does
// not notice a swap.
void ZKRequestSender::ClearTriPeaksStageLevel(int32_t gold, int32_t level, uint32_t stageMapUID,
                                              int32_t remainSurplusCount, const Callback& callback)
{
    Post<ZKClearTriPeaksStageLevelRequest>(callback,
                                           [&](auto& r)
                                           {
                                               r.Gold = gold;
                                               r.Level = level;
                                               r.StageMapUID = stageMapUID;
                                               r.RemainSurplusCount = remainSurplusCount;
                                           });
}
// Takes no hasMoved flag, unlike the other Failed calls. The two counts at the end share one type:
// surplus first, then the cards on the board.
void ZKRequestSender::FailedTriPeaksStageLevel(bool isGiveUp, int32_t level, uint32_t stageMapUID,
                                               int32_t remainSurplusCount, int32_t remainBoardCardCount,
                                               const Callback& callback)
{
    Post<ZKFailedTriPeaksStageLevelRequest>(callback,
                                            [&](auto& r)
                                            {
                                                r.IsGiveUp = isGiveUp;
                                                r.Level = level;
                                                r.StageMapUID = stageMapUID;
                                                r.RemainSurplusCount = remainSurplusCount;
                                                r.RemainBoardCardCount = remainBoardCardCount;
                                            });
}
void ZKRequestSender::EnterMergeMatch(int32_t level, bool isRetry, bool ignoreLevelLock,
                                      const Callback& callback)
{
    Post<ZKEnterMergeMatchRequest>(callback,
                                   [&](auto& r)
                                   {
                                       r.Level = level;
                                       r.IsRetry = isRetry;
                                       r.IgnoreLevelLock = ignoreLevelLock;
                                   });
}
// score is 64 bits wide, unlike the other integers here, so it must not pass through an int32_t on
// the way: 3000000000 does not fit into one. Integers convert implicitly, so swapping it with
// bestNumber or gold can still compile.
void ZKRequestSender::ClearMergeMatch(int32_t level, int32_t bestNumber, int64_t score, int32_t gold,
                                      float playTimeSec, const Callback& callback)
{
    Post<ZKClearMergeMatchRequest>(callback,
                                   [&](auto& r)
                                   {
                                       r.Level = level;
                                       r.BestNumber = bestNumber;
                                       r.Score = score;
                                       r.Gold = gold;
                                       r.PlayTimeSec = playTimeSec;
                                   });
}
// isTimeOut comes before isGiveUp, while the other Failed calls begin with isGiveUp. A call that
// begins true, false, true, 7 reports level 7 lost on time after a move. The flags are not
// compared with each other, so a call with both reasons set is sent as it stands.
void ZKRequestSender::FailedMergeMatch(bool isTimeOut, bool isGiveUp, bool hasMoved, int32_t level,
                                       float playTimeSec, const Callback& callback)
{
    Post<ZKFailedMergeMatchRequest>(callback,
                                    [&](auto& r)
                                    {
                                        r.IsTimeOut = isTimeOut;
                                        r.IsGiveUp = isGiveUp;
                                        r.HasMoved = hasMoved;
                                        r.Level = level;
                                        r.PlayTimeSec = playTimeSec;
                                    });
}
// The season travels as a flag and not as a number, so the handler has to work out which season is
// meant.
void ZKRequestSender::GetRankRewardMergeMatch(bool isPrevSeason, const Callback& callback)
{
    Post<ZKGetRankRewardMergeMatchRequest>(callback, [&](auto& r) { r.IsPrevSeason = isPrevSeason; });
}
void ZKRequestSender::EnterPvp(int64_t enemyScore, bool isAI, const Callback& callback)
{
    Post<ZKEnterPvpRequest>(callback,
                            [&](auto& r)
                            {
                                r.EnemyScore = enemyScore;
                                r.IsAI = isAI;
                            });
}
// isAI is asked for again because the sender keeps nothing of EnterPvp, so the caller has to keep
// the two calls in step. One method serves every outcome and result tells which, where the stage
// modes have separate Clear and Failed calls.
void ZKRequestSender::ResultPvp(uint32_t stageMapUID, bool isAI, ZKPvpResult result, const Callback& callback)
{
    Post<ZKResultPvpRequest>(callback,
                             [&](auto& r)
                             {
                                 r.StageMapUID = stageMapUID;
                                 r.IsAI = isAI;
                                 r.Result = result;
                             });
}
void ZKRequestSender::GetRankRewardPvp(bool isPrevSeason, const Callback& callback)
{
    Post<ZKGetRankRewardPvpRequest>(callback, [&](auto& r) { r.IsPrevSeason = isPrevSeason; });
}
void ZKRequestSender::GetStarChestReward(ZKStarChestKind chestType, const Callback& callback)
{
    Post<ZKGetStarChestRewardRequest>(callback, [&](auto& r) { r.ChestType = chestType; });
}
void ZKRequestSender::ChangeStarChestSeason(const Callback& callback)
{
    Post<ZKChangeStarChestSeasonRequest>(callback);
}
// The three Equip calls fill the same field, ItemID, so the slot is told by the record class
// alone. Whether the item belongs to that slot is not examined here.
void ZKRequestSender::EquipCharacterCostume(uint32_t itemID, const Callback& callback)
{
    Post<ZKEquipCharacterCostumeRequest>(callback, [&](auto& r) { r.ItemID = itemID; });
}
void ZKRequestSender::EquipCharacterGuitar(uint32_t itemID, const Callback& callback)
{
    Post<ZKEquipCharacterGuitarRequest>(callback, [&](auto& r) { r.ItemID = itemID; });
}
void ZKRequestSender::EquipCharacterAccessory(uint32_t itemID, const Callback& callback)
{
    Post<ZKEquipCharacterAccessoryRequest>(callback, [&](auto& r) { r.ItemID = itemID; });
}
void ZKRequestSender::ChangeAlbum(uint32_t albumUID, const Callback& callback)
{
    Post<ZKChangeAlbumRequest>(callback, [&](auto& r) { r.AlbumUID = albumUID; });
}
void ZKRequestSender::GetAvatarCollectionReward(uint32_t collectionID, const Callback& callback)
{
    Post<ZKGetAvatarCollectionRewardRequest>(callback, [&](auto& r) { r.CollectionID = collectionID; });
}
// The album comes first. Both IDs are uint32_t, so 3, 7 means decoration 7 for album 3, and a swap
// would compile.
void ZKRequestSender::BuyAlbumDeco(uint32_t albumID, uint32_t decoID, const Callback& callback)
{
    Post<ZKBuyAlbumDecoRequest>(callback,
                                [&](auto& r)
                                {
                                    r.AlbumID = albumID;
                                    r.DecoID = decoID;
                                });
}
// itemUID is unsigned and stands between two signed numbers, and implicit conversion lets a wrong
// order compile. This call sends no RemoveMail; that is a request of its own.
void ZKRequestSender::RewardNormalItemByMail(int32_t mailID, uint32_t itemUID, int32_t count,
                                             const Callback& callback)
{
    Post<ZKRewardNormalItemByMailRequest>(callback,
                                          [&](auto& r)
                                          {
                                              r.MailID = mailID;
                                              r.ItemUID = itemUID;
                                              r.Count = count;
                                          });
}
void ZKRequestSender::GetCashShopItemList(const Callback& callback)
{
    Post<ZKGetCashShopItemListRequest>(callback);
}
void ZKRequestSender::BuyHeart(const Callback& callback)
{
    Post<ZKBuyHeartRequest>(callback);
}
// productUID and itemUID are neighbours of one type, and so are receipt, signature and
// purchaseData, so a wrong order compiles. The strings are put into the record without being
// parsed, and empty ones are sent too.
void ZKRequestSender::BuyCashItem(const std::string& productID, int32_t productType, uint32_t productUID,
                                  uint32_t itemUID, const std::string& receipt, const std::string& signature,
                                  const std::string& purchaseData, const Callback& callback)
{
    Post<ZKBuyCashItemRequest>(callback,
                               [&](auto& r)
                               {
                                   r.ProductID = productID;
                                   r.ProductType = productType;
                                   r.ProductUID = productUID;
                                   r.ItemUID = itemUID;
                                   r.Receipt = receipt;
                                   r.Signature = signature;
                                   r.PurchaseData = purchaseData;
                               });
}
void ZKRequestSender::RestoreCashItem(uint32_t productUID, const Callback& callback)
{
    Post<ZKRestoreCashItemRequest>(callback, [&](auto& r) { r.ProductUID = productUID; });
}
// The price is not an argument, so the handler has to find it from the item and buyType.
void ZKRequestSender::BuyShopItem(ZKShopBuyType buyType, uint32_t itemUID, const Callback& callback)
{
    Post<ZKBuyShopItemRequest>(callback,
                               [&](auto& r)
                               {
                                   r.BuyType = buyType;
                                   r.ItemUID = itemUID;
                               });
}
// The four RewardAds calls carry no values; the record class names the reward. Nothing here shows
// an ad or waits for one, so the caller decides when the reward is due.
void ZKRequestSender::RewardAdsHeart(const Callback& callback)
{
    Post<ZKRewardAdsHeartRequest>(callback);
}
void ZKRequestSender::RewardAdsPuzzleTicket(const Callback& callback)
{
    Post<ZKRewardAdsPuzzleTicketRequest>(callback);
}
void ZKRequestSender::RewardAdsTriPeaksTicket(const Callback& callback)
{
    Post<ZKRewardAdsTriPeaksTicketRequest>(callback);
}
void ZKRequestSender::RewardAdsMergeMatchTicket(const Callback& callback)
{
    Post<ZKRewardAdsMergeMatchTicketRequest>(callback);
}
void ZKRequestSender::GetMusicPlayReward(bool isAds, const Callback& callback)
{
    Post<ZKGetMusicPlayRewardRequest>(callback, [&](auto& r) { r.IsAds = isAds; });
}
void ZKRequestSender::GetBalloonReward(const Callback& callback)
{
    Post<ZKGetBalloonRewardRequest>(callback);
}
void ZKRequestSender::GetLadderGameReward(uint32_t rewardID, const Callback& callback)
{
    Post<ZKGetLadderGameRewardRequest>(callback, [&](auto& r) { r.RewardID = rewardID; });
}
void ZKRequestSender::GetFreeWeaponAdsReward(uint32_t weaponID, const Callback& callback)
{
    Post<ZKGetFreeWeaponAdsRewardRequest>(callback, [&](auto& r) { r.WeaponID = weaponID; });
}
void ZKRequestSender::GetWeaponGotchaReward(const Callback& callback)
{
    Post<ZKGetWeaponGotchaRewardRequest>(callback);
}
void ZKRequestSender::UseConsumeItem(uint32_t consumeItemUID, const Callback& callback)
{
    Post<ZKUseConsumeItemRequest>(callback, [&](auto& r) { r.ConsumeItemUID = consumeItemUID; });
}
// snsUID is 64 bits wide, unlike the item IDs, so keep it in an int64_t: 4294967296 would become 0
// in a uint32_t.
void ZKRequestSender::GetSNSReward(int64_t snsUID, const Callback& callback)
{
    Post<ZKGetSNSRewardRequest>(callback, [&](auto& r) { r.SNSUID = snsUID; });
}
// An empty image pointer is put into the record without a test, so a handler has to be ready for
// it.
void ZKRequestSender::ChangeSNSImage(const std::shared_ptr<engine::Texture>& image, ZKSNSPostType snsType,
                                     int64_t snsUID, const Callback& callback)
{
    Post<ZKChangeSNSImageRequest>(callback,
                                  [&](auto& r)
                                  {
                                      r.Image = image;
                                      r.SNSType = snsType;
                                      r.SNSUID = snsUID;
                                  });
}
// Saving is a request like the others: without a processor it is refused and this code writes
// nothing. A caller that must know has to pass a callback and read IsSuccess.
void ZKRequestSender::SaveLocalData(ZKSaveKind saveKind, const Callback& callback)
{
    Post<ZKSaveLocalDataRequest>(callback, [&](auto& r) { r.SaveKind = saveKind; });
}
// value1 and value2 go across as plain numbers whatever cheatKind is, so their meaning and range
// are up to the handler.
void ZKRequestSender::CheatKey(ZKCheatKind cheatKind, uint32_t value1, uint32_t value2,
                               const Callback& callback)
{
    Post<ZKCheatKeyRequest>(callback,
                            [&](auto& r)
                            {
                                r.CheatKind = cheatKind;
                                r.Value1 = value1;
                                r.Value2 = value2;
                            });
}
