/*
 * Declares the rule object that account requests call for clock readings, daily and seasonal
 * rewards, side mode renewal, rank refreshes and drop rolls. Its const methods answer questions,
 * and the others are the calls allowed to change state. The object itself carries a single table
 * pointer.
 */
#pragma once

#include "ZKIAccountRules.h"

class ZKDailyRewardCategory;

// The account housekeeping requests' view of the contents rules, over the
// context installed with ZKContentsRules::SetContext.
class ZKContentsAccountRules final : public ZKIAccountRules
{
public:
    // The daily calendars; null takes the loaded table.
    const ZKDailyRewardCategory* Daily = nullptr;

    int64_t LocalNow() const override;
    int64_t UnbiasedLocalNow() const override;
    int64_t SecondsUntilNext0900(int32_t extraDays) const override;
    int32_t DailyRewardDays(bool event) const override;
    void ResendCollectionMails() override;
    uint32_t PickQuestOfGroup(int32_t groupID) override;
    void RenewSideModes(int64_t localNow) override;
    void OpenSaleShopWhenDue() override;
    void CheckSeasonalEvent() override;
    bool IsSummerEventActive() const override;
    void MailSummerEventReward() override;
    void RefreshRankLists() override;
    bool CanGetBeginUserReward() const override;
    uint32_t BeginUserRewardID() const override;
    uint32_t CollectionErrorRewardID() const override;
    bool HasTutorial(uint32_t tutorialID) const override;
#if ZK_DEBUG_BUILD
    // Declared just in builds where ZK_DEBUG_BUILD is non-zero, so a caller needs the same guard
    // to compile elsewhere.
    int64_t ApplyCheat(ZKCheatKind kind, uint32_t value) override;
#endif
    bool HasRewardDrop(uint32_t dropID) const override;
    ZKRewardSummaryPtr RollRewardDrop(uint32_t dropID) override;
};
