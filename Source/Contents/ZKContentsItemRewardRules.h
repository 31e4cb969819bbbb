/*
 * Declares the rule object behind the small-reward requests, covering balloon, ladder, weapon draw
 * and feed rewards. It has no fields, so it keeps nothing between calls.
 */
#pragma once

#include "ZKIItemRewardRules.h"

// The small-reward requests' view of the contents rules and tables.
class ZKContentsItemRewardRules final : public ZKIItemRewardRules
{
public:
    int64_t UnixNow() const override;
    void AddGold(int32_t n, bool countGold) override;
    void AddChocolate(int32_t n) override;
    ZKOptionalList<ZKQuestServerItem> AddQuestProgress(ZKQuestComplementType type, int32_t n) override;
    int32_t MusicPlayRewardCount() const override;
    bool CanGetBalloonReward() const override;
    int32_t BalloonRewardKind() const override;
    int32_t BalloonRewardMaxCount() const override;
    int32_t BalloonReopenSec() const override;
    int32_t LadderPlaysLeft() const override;
    bool IsLadderReward(uint32_t rewardID) const override;
    void UseLadderAdsPlay() override;
    int32_t FreeWeaponAdsLeft() const override;
    void UseFreeWeaponAds() override;
    bool CanDrawWeapon() const override;
    // Only picks a row by weight. It neither tests CanDrawWeapon, nor uses up a free ad, nor adds
    // the item, so the caller does these around it; nullopt means there is nothing to grant.
    std::optional<ZKItemGrant> DrawWeapon() override;
    ZKRewardSummaryPtr GoodsSummary(uint32_t itemUID, int32_t count) const override;
    int32_t ConsumeItemIndex(uint32_t itemUID) const override;
    int32_t SNSRewardGold() const override;
};
