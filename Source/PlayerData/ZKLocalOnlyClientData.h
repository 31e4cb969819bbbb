/*
 * Keeps the device's own timers, counters, lists and unfinished plays, and offers them to a save
 * visitor through Fields. Three resets differ in reach: Clear returns every member to its initial
 * value, ResetAfterServerData restarts a chosen part, and ResetServerSaveCounters touches only the
 * sync flag, the stage clear count and the gold mark. None of them calls another, so a caller that
 * needs two of these effects makes both calls.
 */
#pragma once

#include "ZKLocalCollectionData.h"
#include "ZKSaveJson.h"

#include <cstdint>
#include <string>
#include <vector>

// State of this device that the backend copy does not carry: daily,
// cooldown and play-in-progress values.
struct ZKLocalOnlyClientData
{
    int64_t EndHeartFreeTimeSec = 0;
    int64_t LastLoginGlobalUtcNowTimeSec = 0;
    int32_t BeginUserRewardCount = 0;
    int32_t PvpForceLoseRewardCount = 0;
    int32_t TodayDailyRewardIdx = 0;
    bool DailyRewardAccepted = false;
    int64_t EndDailyRewardTimeSec = 0;
    int64_t CollectNextMailRewardTimeSec = 0;
    int64_t QuestEndTimeSec = 0;
    int32_t BalloonRewardEarnCount = 0;
    int64_t BalloonRewardNextOpenTimeSec = 0;
    int64_t BalloonCurrentRewardState = 0;
    std::vector<uint32_t> NewChocoLockOpenAvatarIDList;
    std::vector<uint32_t> UseMusicItemIDList;
    uint32_t CurrMusicItemID = 0;
    int32_t CurrMusicOption = 0;
    int64_t RewardAdsRevivalModifyTimeSec = 0;
    int64_t RewardAdsHeartModifyTimeSec = 0;
    int32_t LadderRewardAdsCount = 0;
    int64_t LadderNextRewardAdsPlayTimeSec = 0;
    int64_t LadderNextRewardAdsCountResetTimeSec = 0;
    int32_t LastTryStageLevel = 0;
    int32_t LastTryMergeMatchLevel = 0;
    int32_t InfiniteStageLevel = 0;
    // The puzzle and TriPeaks plays in progress, with the tickets their
    // entries spent: a clear or a failure answers its own entry once, across
    // restarts too. Level 0: none.
    int32_t LastTryPuzzleLevel = 0;
    // Belongs to LastTryPuzzleLevel: a ticket count without a level has no entry to answer.
    int32_t LastTryPuzzleTickets = 0;
    int32_t LastTryTriPeaksLevel = 0;
    int32_t LastTryTriPeaksTickets = 0;
    std::vector<ZKLocalQuestData> QuestList;
    std::vector<uint32_t> EnterTPSStageList;
    std::vector<ZKLocalItemShopAdsTimeData> ItemShopAdsLockList;
    bool NeedSyncFromServer = false;
    int32_t StageClearCount = 0;
    int32_t LastSaveGold = 0;
    // The store order whose grant was sent and not yet answered: written with
    // the goods the grant pays, so a start after a crash knows it was paid.
    std::string InAppGrantingOrder;
    ZKSaveUnknownMembers Unknown;

    // The quoted text is the saved name, so it must stay as it is for older saves to match, even
    // if the member is renamed. A member without a line here is not offered to the visitor.
    template <class V> void Fields(V& v)
    {
        v("EndHeartFreeTimeSec", EndHeartFreeTimeSec);
        v("LastLoginGlobalUtcNowTimeSec", LastLoginGlobalUtcNowTimeSec);
        v("BeginUserRewardCount", BeginUserRewardCount);
        v("PvpForceLoseRewardCount", PvpForceLoseRewardCount);
        v("TodayDailyRewardIdx", TodayDailyRewardIdx);
        v("DailyRewardAccepted", DailyRewardAccepted);
        v("EndDailyRewardTimeSec", EndDailyRewardTimeSec);
        v("CollectNextMailRewardTimeSec", CollectNextMailRewardTimeSec);
        v("QuestEndTimeSec", QuestEndTimeSec);
        v("BalloonRewardEarnCount", BalloonRewardEarnCount);
        v("BalloonRewardNextOpenTimeSec", BalloonRewardNextOpenTimeSec);
        v("BalloonCurrentRewardState", BalloonCurrentRewardState);
        v("NewChocoLockOpenAvatarIDList", NewChocoLockOpenAvatarIDList);
        v("UseMusicItemIDList", UseMusicItemIDList);
        v("CurrMusicItemID", CurrMusicItemID);
        v("CurrMusicOption", CurrMusicOption);
        v("RewardAdsRevivalModifyTimeSec", RewardAdsRevivalModifyTimeSec);
        v("RewardAdsHeartModifyTimeSec", RewardAdsHeartModifyTimeSec);
        v("LadderRewardAdsCount", LadderRewardAdsCount);
        v("LadderNextRewardAdsPlayTimeSec", LadderNextRewardAdsPlayTimeSec);
        v("LadderNextRewardAdsCountResetTimeSec", LadderNextRewardAdsCountResetTimeSec);
        v("LastTryStageLevel", LastTryStageLevel);
        v("LastTryMergeMatchLevel", LastTryMergeMatchLevel);
        v("InfiniteStageLevel", InfiniteStageLevel);
        v("LastTryPuzzleLevel", LastTryPuzzleLevel);
        v("LastTryPuzzleTickets", LastTryPuzzleTickets);
        v("LastTryTriPeaksLevel", LastTryTriPeaksLevel);
        v("LastTryTriPeaksTickets", LastTryTriPeaksTickets);
        v("QuestList", QuestList);
        v("EnterTPSStageList", EnterTPSStageList);
        v("ItemShopAdsLockList", ItemShopAdsLockList);
        v("NeedSyncFromServer", NeedSyncFromServer);
        v("StageClearCount", StageClearCount);
        v("LastSaveGold", LastSaveGold);
        v("InAppGrantingOrder", InAppGrantingOrder);
    }

    // Looks the quest up by its QuestGroupID. Fetch the pointer again after adding or removing
    // quests, because a vector may move its elements.
    ZKLocalQuestData* FindQuest(int32_t questGroup)
    {
        return ZKSaveList<ZKLocalQuestData, &ZKLocalQuestData::QuestGroupID>::Find(QuestList, questGroup);
    }
    void ResetServerSaveCounters(int32_t gold)
    {
        // The caller passes the gold because this struct does not hold the balance. With 500
        // passed in, LastSaveGold becomes 500, and a later balance of 650 is 150 above that mark.
        NeedSyncFromServer = false;
        StageClearCount = 0;
        LastSaveGold = gold;
    }
    // After a backend copy was applied: the daily and in-progress values of
    // this device start over; the rest stays.
    void ResetAfterServerData()
    {
        // InAppGrantingOrder is not in this list: clearing it here would lose the record of a
        // grant still waiting for its answer. QuestList and the three server save counters also
        // keep their values.
        NewChocoLockOpenAvatarIDList.clear();
        DailyRewardAccepted = false;
        PvpForceLoseRewardCount = 0;
        TodayDailyRewardIdx = 0;
        EndDailyRewardTimeSec = 0;
        CollectNextMailRewardTimeSec = 0;
        QuestEndTimeSec = 0;
        BalloonRewardEarnCount = 0;
        BalloonRewardNextOpenTimeSec = 0;
        BalloonCurrentRewardState = 0;
        RewardAdsRevivalModifyTimeSec = 0;
        RewardAdsHeartModifyTimeSec = 0;
        LadderNextRewardAdsCountResetTimeSec = 0;
        LastTryStageLevel = 0;
        LastTryMergeMatchLevel = 0;
        InfiniteStageLevel = 0;
        // Level and tickets go to 0 in pairs. A play at level 12 that spent 3 tickets becomes 0
        // and 0, which reads as no play in progress.
        LastTryPuzzleLevel = 0;
        LastTryPuzzleTickets = 0;
        LastTryTriPeaksLevel = 0;
        LastTryTriPeaksTickets = 0;
    }
    // Empty because the member initialisers already hold the defaults; it does not undo values set
    // later.
    void SetDefault() {}
    // Drops Unknown and a waiting InAppGrantingOrder too, which ResetAfterServerData keeps.
    void Clear() { *this = {}; }
    // Lists compare element by element in order, so UseMusicItemIDList {1, 2} differs from {2, 1}.
    bool operator==(const ZKLocalOnlyClientData&) const = default;
};
