#pragma once

#include "ZKRequestShared.h"

#include <cstdint>
#include <optional>
#include <vector>

// A main field row as the stage requests read it: its level, its layout and
// the layout's version.
struct ZKStageField
{
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    int64_t StageVersion = 0;
};

// What a clear of a stage type pays before collection effects.
struct ZKStageClearTable
{
    int32_t Chocolate = 0;
    int32_t Stars = 0;
    int32_t Watermelons = 0;
};

// The collection effects the stage requests read.
enum class ZKStageEffect : int32_t
{
    StageClearGold,
    HardStageClearGold,
    HardStageClearChoco,
    HardStageClearStar,
    AddRevivalMoveTurnCount,
};

// What the main-stage requests ask of the contents rules and the tables.
// The contents rules implement it; each rule that changes something changes
// the account save the local data manager holds.
class ZKIStageRules
{
public:
    virtual ~ZKIStageRules() = default;

    // The main field row of a level; none when the level has no row.
    virtual std::optional<ZKStageField> NormalField(int32_t level) const = 0;
    // A uniformly drawn endless-mode field; none when there is none.
    virtual std::optional<ZKStageField> PickInfiniteField() = 0;
    // The last playable numbered level.
    virtual int32_t MaxNormalLevel() const = 0;

    virtual bool IsHeartFreeTime() const = 0;
    virtual int32_t HeartCount() const = 0;
    // Gains (n > 0) or spends hearts by moving the save's heart time.
    virtual void AddHearts(int32_t n) = 0;
    // All or nothing: false, and nothing spent, when a chosen booster other
    // than the free one is not held.
    virtual bool UseBoosters(const std::vector<uint32_t>& boosterUIDs, uint32_t freeBoosterUID) = 0;
    // The owned collection effects of a kind, added or in percent.
    virtual int32_t CollectionEffect(ZKStageEffect effect, bool multiply) const = 0;

    virtual int32_t RevivalCost() const = 0;
    virtual ZKStageClearTable ClearTable(ZKStageType type) const = 0;
    // Every how many levels a new best level is posted on the feed; 0: never.
    virtual int32_t SNSClearInterval() const = 0;

    virtual bool IsPiggyBankOpen() const = 0;
    // The gold actually banked.
    virtual int32_t AddPiggyGold(int32_t gold, ZKStageType type) = 0;
    virtual bool IsSummerEventActive() const = 0;
    // With countGold the gold counts toward the gold achievement.
    virtual void AddGold(int32_t n, bool countGold) = 0;
    virtual void AddChocolate(int32_t n) = 0;
    virtual void UnlockChocoAvatarsAtLevel(int32_t level) = 0;

    // Quest progress appends each changed quest to the list (made on first use).
    virtual void AddQuestProgressFromPlay(ZKOptionalList<ZKQuestServerItem>& changed,
                                          const ZKStagePlayStats& stats) = 0;
    virtual void AddStageClearQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed) = 0;
    virtual void AddAchievementProgressFromPlay(const ZKStagePlayStats& stats) = 0;
    // Appends a post to the feed and answers it; none for no post.
    virtual ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) = 0;
};
