/*
 * Answers what a stage play asks about fields, hearts, boosters, rewards and posts from plain
 * values a test can set, and writes the results straight into the account data. Hearts are not
 * kept as a count: they follow from one saved time and the fixed Now, so no clock is read. What is
 * recorded for the test alone, such as counted gold, unlock levels and achievement plays, stays in
 * fields of the struct. A test must set data before any call that touches the account.
 */
#pragma once

#include "ZKIStageRules.h"
#include "ZKLocalDataManager.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// Plain main-stage rules over the account save for the request tests: ten
// numbered levels (fields 1 to 10) and two endless fields (11, 12); hearts
// refill every 1800 s up to 5; boosters 501 to 503 are the save's three
// booster counts.
struct ZKStageTestRules final : ZKIStageRules
{
    // Fixed, so heart counts and post times come out the same on each run.
    static constexpr int64_t Now = 1798675200;
    static constexpr int32_t Interval = 1800;
    static constexpr int32_t MaxHearts = 5;

    // Not owned. Account() dereferences it, so hearts, boosters, piggy bank, gold and chocolate
    // all need it set.
    ZKLocalDataManager* data = nullptr;
    bool heartFree = false;
    bool piggyOpen = true;
    int32_t piggyCap = 1000;
    bool summer = false;
    int32_t revivalCost = 90;
    int32_t snsInterval = 5;
    // The parity picks the endless field: even gives 11, odd gives 12.
    size_t infinitePick = 0;
    // Keyed by effect and by whether it multiplies; an absent key reads as 0.
    std::map<std::pair<ZKStageEffect, bool>, int32_t> effects;
    // Sums just the gold added with countGold set; the account receives the gold either way.
    int32_t countedGold = 0;
    int32_t achievementPlays = 0;
    // Levels in the order of the calls, duplicates kept.
    std::vector<int32_t> chocoUnlocks;
    int64_t nextPostUID = 900;

    ZKLocalData_Account& Account() const { return data->Account; }

    std::optional<ZKStageField> NormalField(int32_t level) const override
    {
        if (level < 1 || level > 12)
            return std::nullopt;
        // Level 3 gives {3, 1003, 20260003}. The values differ per level, so a result shows which
        // field it came from.
        return ZKStageField{level, 1000u + static_cast<uint32_t>(level), 20260000 + level};
    }
    std::optional<ZKStageField> PickInfiniteField() override { return NormalField(11 + int32_t(infinitePick % 2)); }
    int32_t MaxNormalLevel() const override { return 10; }

    bool IsHeartFreeTime() const override { return heartFree; }
    int32_t HeartCount() const override
    {
        // Whole intervals since the heart time, capped at 5: 4000 s back gives 4000 / 1800 = 2. A
        // heart time at or after Now gives 0.
        const int64_t d = Now - Account().UserData.HeartModifyTimeSec;
        return d < 1 ? 0 : static_cast<int32_t>(std::clamp<int64_t>(d / Interval, 0, MaxHearts));
    }
    void AddHearts(int32_t n) override
    {
        int64_t& t = Account().UserData.HeartModifyTimeSec;
        const int32_t c = HeartCount();
        // Below full, the time moves by one interval per heart and the seconds already run towards
        // the next heart are kept. At full, adding changes nothing, and spending starts from a
        // fresh time, since the old one may lie far back: spending 1 of 5 sets Now - 4 * 1800,
        // which leaves 4.
        if (n > 0)
        {
            if (c < MaxHearts)
                t -= int64_t{Interval} * n;
        }
        else if (c < MaxHearts)
            t += int64_t{Interval} * -n;
        else
            t = Now - (MaxHearts + int64_t{n}) * Interval;
        data->MarkAccountDirty();
    }
    // Hearts held now: the heart time is set so that exactly n refilled.
    void SetHearts(int32_t n) { Account().UserData.HeartModifyTimeSec = Now - int64_t{n} * Interval; }

    // Points into the live account data, so a write through it changes the save; null for an id
    // outside 501 to 503.
    int32_t* Booster(uint32_t uid) const
    {
        auto& u = Account().UserData;
        switch (uid)
        {
        case 501: return &u.BoostCount01;
        case 502: return &u.BoostCount02;
        case 503: return &u.BoostCount03;
        default: return nullptr;
        }
    }
    // The first pass checks and gathers the counters, the second takes one from each, so a false
    // return leaves the counts as they were. The free booster is skipped and costs nothing.
    bool UseBoosters(const std::vector<uint32_t>& uids, uint32_t freeUID) override
    {
        std::vector<int32_t*> take;
        for (uint32_t uid : uids)
        {
            if (uid == freeUID)
                continue;
            int32_t* count = Booster(uid);
            // A booster listed twice needs two in stock: on its second turn it is in take once, so
            // the counter must be at least 2.
            if (!count || *count < 1 + std::count(take.begin(), take.end(), count))
                return false;
            take.push_back(count);
        }
        for (int32_t* count : take)
            --*count;
        return true;
    }
    int32_t CollectionEffect(ZKStageEffect e, bool multiply) const override
    {
        auto it = effects.find({e, multiply});
        return it == effects.end() ? 0 : it->second;
    }
    int32_t RevivalCost() const override { return revivalCost; }
    // The three rows differ in every column, so a result shows which one was used.
    ZKStageClearTable ClearTable(ZKStageType type) const override
    {
        switch (type)
        {
        case ZKStageType::Hard: return {3, 5, 4};
        case ZKStageType::Super: return {5, 8, 6};
        default: return {1, 3, 2};
        }
    }
    int32_t SNSClearInterval() const override { return snsInterval; }
    bool IsPiggyBankOpen() const override { return piggyOpen; }
    // Returns what went in, not what was offered: with a cap of 1000 and 950 held, 40 gold on a
    // Hard stage counts as 80, fills the bank to 1000 and returns 50.
    int32_t AddPiggyGold(int32_t gold, ZKStageType type) override
    {
        const int32_t factor = type == ZKStageType::Normal ? 1 : type == ZKStageType::Hard ? 2 : 3;
        int32_t& piggy = Account().UserData.PiggyGold;
        const int32_t old = piggy;
        // The product is taken in 64 bits, so a large amount meets the cap instead of overflowing.
        piggy = static_cast<int32_t>(std::min<int64_t>(piggyCap, int64_t{old} + int64_t{gold} * factor));
        return std::max(0, piggy - old);
    }
    bool IsSummerEventActive() const override { return summer; }
    void AddGold(int32_t n, bool countGold) override
    {
        Account().UserData.AddGold(n);
        if (countGold)
            countedGold += n;
    }
    void AddChocolate(int32_t n) override
    {
        auto& u = Account().UserData;
        // Widened before the addition, so Clamped gets the full sum.
        u.Chocolate = ZKLocalUserData::Clamped(int64_t{u.Chocolate} + n);
    }
    void UnlockChocoAvatarsAtLevel(int32_t level) override { chocoUnlocks.push_back(level); }
    // One quest: collect red blocks, group 1.
    void AddQuestProgressFromPlay(ZKOptionalList<ZKQuestServerItem>& changed, const ZKStagePlayStats& s) override
    {
        // Leaves changed as it was, so an empty optional still means that no quest moved.
        if (s.CollectRed <= 0)
            return;
        if (!changed)
            changed.emplace();
        // The fifth value turns true at 10 red blocks: 9 gives false.
        changed->push_back({1, 101, s.CollectRed, false, s.CollectRed >= 10, 0});
    }
    void AddStageClearQuestProgress(ZKOptionalList<ZKQuestServerItem>& changed) override
    {
        if (!changed)
            changed.emplace();
        changed->push_back({2, 201, 1, false, false, 0});
    }
    void AddAchievementProgressFromPlay(const ZKStagePlayStats& s) override
    {
        if (s.WingMakeCount > 0)
            ++achievementPlays;
    }
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t v1, int64_t v2) override
    {
        auto post = std::make_shared<ZKSNSServerItem>();
        // Ids run on from 900 without gaps; the post is handed back and not stored here.
        post->ItemUID = nextPostUID++;
        post->Type = static_cast<int32_t>(type);
        post->TypeValue01 = v1;
        post->TypeValue02 = v2;
        post->CreatedUtcSec = Now;
        return post;
    }
};
