#pragma once

#include "ZKAssert.h"
#include "ZKRequestShared.h"

#include <cstdint>

// What the account housekeeping requests (the daily renewals, the gifts,
// the tutorials, the review record and the developer commands) ask of the
// contents rules and the tables. The contents rules implement it; each rule
// that changes something changes the account save.
class ZKIAccountRules
{
public:
    virtual ~ZKIAccountRules() = default;

    // Device local wall clock, seconds since year 1.
    virtual int64_t LocalNow() const = 0;
    // The same on the game clock the events run on.
    virtual int64_t UnbiasedLocalNow() const = 0;
    // Seconds from now to the next local 09:00:00, plus whole days.
    virtual int64_t SecondsUntilNext0900(int32_t extraDays) const = 0;
    // The days of the normal (or the event's) daily calendar.
    virtual int32_t DailyRewardDays(bool event) const = 0;

    // Each completed collection that pays by mail mails its reward again.
    virtual void ResendCollectionMails() = 0;
    // 0 when the group has no quest.
    virtual uint32_t PickQuestOfGroup(int32_t groupID) = 0;
    // The puzzle and TriPeaks themes turn once their rest is over.
    virtual void RenewSideModes(int64_t localNow) = 0;
    // The sale shop opens again at its next level.
    virtual void OpenSaleShopWhenDue() = 0;
    // Starts the summer or Halloween event when its window opens and the
    // player has reached the event's level.
    virtual void CheckSeasonalEvent() = 0;
    virtual bool IsSummerEventActive() const = 0;
    virtual void MailSummerEventReward() = 0;
    // Starts the rank lists' refresh of the open modes.
    virtual void RefreshRankLists() = 0;

    // The beginner gift is offered: not taken yet, at its level.
    virtual bool CanGetBeginUserReward() const = 0;
    virtual uint32_t BeginUserRewardID() const = 0;
    virtual uint32_t CollectionErrorRewardID() const = 0;
    virtual bool HasTutorial(uint32_t tutorialID) const = 0;

#if ZK_DEBUG_BUILD
    // The developer commands that change the save; answers the response's
    // value. GetReward goes through the grant instead. A player's build has none.
    virtual int64_t ApplyCheat(ZKCheatKind kind, uint32_t value) = 0;
#endif
    virtual bool HasRewardDrop(uint32_t dropID) const = 0;
    virtual ZKRewardSummaryPtr RollRewardDrop(uint32_t dropID) = 0;
};
