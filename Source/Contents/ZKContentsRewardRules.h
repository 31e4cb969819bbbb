/*
 * Puts the contents rules behind the ZKIRewardRules interface, so reward code can be handed an
 * object instead of calling the static rules. The object holds no account state: its one member is
 * the pair of injected daily-reward services. Const methods answer questions or fill in a summary
 * passed to them, while the non-const ones roll, pick, grant or advance something. The object can
 * be built before the shared context is installed, but its answers mean little until then.
 */
#pragma once

#include "ZKIRewardRules.h"

#include <functional>

class ZKDailyRewardCategory;
class ZKLocalDataQuery;

// The reward, star-chest and mail requests' view of the contents rules, over
// the context installed with ZKContentsRules::SetContext.
class ZKContentsRewardRules final : public ZKIRewardRules
{
public:
    // Daily is a plain pointer and is not owned, so a table passed here must outlive the rules
    // object.
    struct Services
    {
        // The daily calendars; null takes the loaded table.
        const ZKDailyRewardCategory* Daily = nullptr;
        // The queries that choose a daily reward by what the player owns;
        // without them the day's reward is 0 (nothing is granted).
        std::function<const ZKLocalDataQuery*()> Query;
    };

    ZKContentsRewardRules() = default;
    explicit ZKContentsRewardRules(Services services) : m_services(std::move(services)) {}

    int64_t LocalNow() const override;
    int64_t SecondsUntilNext0900(int32_t extraDays) const override;
    ZKRewardSummaryPtr RollRewardDrop(uint32_t dropID) override;
    ZKRewardSummaryPtr MakeGoodsSummary(uint32_t itemUID, int32_t count) const override;
    // Const covers this object alone; the summary passed in is changed in place.
    void MultiplySummary(ZKRewardSummary& summary, int32_t factor) const override;
    int32_t MissionEffect(bool chocolate, bool multiply) const override;
    void AddGold(int32_t n, bool countGold) override;
    bool IsAchievementAtGoal(uint32_t uid) const override;
    uint32_t AchievementRewardID(uint32_t uid) const override;
    int64_t AchievementGoal(uint32_t uid, int32_t step) const override;
    void RecomputeAchievementSteps() override;
    int32_t PremiumTicketDayIndex() const override;
    int32_t PremiumTicketDurationDay() const override;
    uint32_t PremiumTicketRewardID(int32_t day) const override;
    void MailPremiumContinueTickets(int32_t count) override;
    uint32_t PickQuestOfGroup(int32_t groupID) override;
    std::optional<ZKQuestRow> QuestRow(uint32_t questUID) const override;
    void AddClearQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed) override;
    uint32_t DailyRewardID(int32_t day) const override;
    uint32_t EventDailyRewardID(int32_t day, bool& hasAlternative) const override;
    void AddBoughtAlternativeReward(uint32_t rewardID) override;
    bool IsSummerEventActive() const override;
    // Test the optional before reading it, since an empty one carries no slot.
    std::optional<ZKStarChestSlot> NextStarChest(bool ticketTrack) const override;
    int32_t SeasonTotalStars() const override;
    int32_t StarChestNormalIndex() const override;
    int32_t StarChestTicketIndex() const override;
    bool IsStarChestSeasonComplete() const override;
    bool CanChangeStarChestSeason() const override;
    void StartNextStarChestSeason() override;
    uint32_t TicketCompleteRewardID(bool& isDefault) const override;
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) override;
    float ClearBonusFactor() const override;

private:
    // Use this rather than m_services.Daily, which may be null when no table was injected.
    const ZKDailyRewardCategory* Daily() const;

    Services m_services;
};
