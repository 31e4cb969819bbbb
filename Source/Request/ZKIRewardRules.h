#pragma once

#include "ZKRequestShared.h"

#include <cstdint>
#include <optional>

// A quest row as the quest requests read it.
struct ZKQuestRow
{
    uint32_t UID = 0;
    int32_t CompleteValue = 0;
    uint32_t RewardID = 0;
};

// The next chest of a star-chest track that is still shut: its place, the
// season's stars it needs, the stars between it and the chest before, and
// its reward.
struct ZKStarChestSlot
{
    int32_t Index = 0;
    int32_t Threshold = 0;
    int32_t StarGap = 0;
    uint32_t RewardID = 0;
};

// What the reward, star-chest and mail requests ask of the contents rules
// and the tables. The contents rules implement it; each rule that changes
// something changes the account save the local data manager holds.
class ZKIRewardRules
{
public:
    virtual ~ZKIRewardRules() = default;

    // Device local wall clock, seconds since year 1.
    virtual int64_t LocalNow() const = 0;
    // Seconds from now to the next local 09:00:00, plus whole days.
    virtual int64_t SecondsUntilNext0900(int32_t extraDays) const = 0;

    // An id the table lacks rolls an empty summary.
    virtual ZKRewardSummaryPtr RollRewardDrop(uint32_t dropID) = 0;
    // Empty when the item table lacks the uid.
    virtual ZKRewardSummaryPtr MakeGoodsSummary(uint32_t itemUID, int32_t count) const = 0;
    virtual void MultiplySummary(ZKRewardSummary& summary, int32_t factor) const = 0;
    // The owned collection effects on mission gold or chocolate, added or in percent.
    virtual int32_t MissionEffect(bool chocolate, bool multiply) const = 0;
    // With countGold the gold counts toward the gold achievement.
    virtual void AddGold(int32_t n, bool countGold) = 0;

    // The current step's goal is reached.
    virtual bool IsAchievementAtGoal(uint32_t uid) const = 0;
    virtual uint32_t AchievementRewardID(uint32_t uid) const = 0;
    // The goal of a step; 0 without a row.
    virtual int64_t AchievementGoal(uint32_t uid, int32_t step) const = 0;
    // Every entry's step from its accumulated value.
    virtual void RecomputeAchievementSteps() = 0;

    // The reward day due (0-based).
    virtual int32_t PremiumTicketDayIndex() const = 0;
    virtual int32_t PremiumTicketDurationDay() const = 0;
    // 0 for a day outside the list.
    virtual uint32_t PremiumTicketRewardID(int32_t day) const = 0;
    virtual void MailPremiumContinueTickets(int32_t count) = 0;

    // 0 when the group has no quest.
    virtual uint32_t PickQuestOfGroup(int32_t groupID) = 0;
    virtual std::optional<ZKQuestRow> QuestRow(uint32_t questUID) const = 0;
    // Quests that count cleared quests advance; each change is appended.
    virtual void AddClearQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed) = 0;

    // The day's reward of the normal calendar, with its fallbacks.
    virtual uint32_t DailyRewardID(int32_t day) const = 0;
    // The running event's day: its reward, and whether the day's row has an
    // alternative reward.
    virtual uint32_t EventDailyRewardID(int32_t day, bool& hasAlternative) const = 0;
    virtual void AddBoughtAlternativeReward(uint32_t rewardID) = 0;
    // The summer or Halloween event runs now.
    virtual bool IsSummerEventActive() const = 0;

    // The next shut chest of a track; none when the track is filled (every
    // chest of the season opened) or the table has no chest.
    virtual std::optional<ZKStarChestSlot> NextStarChest(bool ticketTrack) const = 0;
    virtual int32_t SeasonTotalStars() const = 0;
    virtual int32_t StarChestNormalIndex() const = 0;
    virtual int32_t StarChestTicketIndex() const = 0;
    virtual bool IsStarChestSeasonComplete() const = 0;
    virtual bool CanChangeStarChestSeason() const = 0;
    virtual void StartNextStarChestSeason() = 0;
    // The ticket's final reward; isDefault when it is the row's default one.
    virtual uint32_t TicketCompleteRewardID(bool& isDefault) const = 0;
    // Appends a post to the feed and answers it; none for no post.
    virtual ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) = 0;
    // The clear's gold is multiplied by this after a rewarded advert.
    virtual float ClearBonusFactor() const = 0;
};
