#pragma once

#include "ZKRequestShared.h"

#include "ZKQuestData.h"

#include <cstdint>
#include <optional>

// What the small-reward and item-use requests ask of the contents rules and
// the tables. The contents rules implement it.
class ZKIItemRewardRules
{
public:
    virtual ~ZKIItemRewardRules() = default;

    // Device UTC seconds since 1970.
    virtual int64_t UnixNow() const = 0;
    virtual void AddGold(int32_t n, bool countGold) = 0;
    virtual void AddChocolate(int32_t n) = 0;
    // The quests that moved.
    virtual ZKOptionalList<ZKQuestServerItem> AddQuestProgress(ZKQuestComplementType type, int32_t n) = 0;

    // The chocolate earned by listening since the last collection.
    virtual int32_t MusicPlayRewardCount() const = 0;

    virtual bool CanGetBalloonReward() const = 0;
    // 1 pays gold, 0 chocolate.
    virtual int32_t BalloonRewardKind() const = 0;
    virtual int32_t BalloonRewardMaxCount() const = 0;
    // How long the balloon rests after a finished cycle.
    virtual int32_t BalloonReopenSec() const = 0;

    // The plays the ladder may give now: none below its start level or while
    // the interval since the last play runs.
    virtual int32_t LadderPlaysLeft() const = 0;
    // One of the lanes of the ladder game.
    virtual bool IsLadderReward(uint32_t rewardID) const = 0;
    virtual void UseLadderAdsPlay() = 0;

    virtual int32_t FreeWeaponAdsLeft() const = 0;
    virtual void UseFreeWeaponAds() = 0;

    // The weapon draw's interval has passed.
    virtual bool CanDrawWeapon() const = 0;
    // One row of the weapon draw by its rate; none when the table has none.
    virtual std::optional<ZKItemGrant> DrawWeapon() = 0;
    virtual ZKRewardSummaryPtr GoodsSummary(uint32_t itemUID, int32_t count) const = 0;

    // 0, 1 or 2 for the three consume items, else -1.
    virtual int32_t ConsumeItemIndex(uint32_t itemUID) const = 0;
    virtual int32_t SNSRewardGold() const = 0;
};
