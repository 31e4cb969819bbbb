/*
 * Sends the item reward requests through the registered handlers and checks the answer against the
 * save, the granted goods and the sync count. The handlers ask a rules double for clocks, limits
 * and draws, and that double writes to the same save the tests read. A test therefore sets a rule
 * or a save field, sends a request and compares both sides. Setup ends by saving and zeroing the
 * sync count, so a dirty save or a sync seen later comes from the requests of the test.
 */
#include "ZKIItemRewardRules.h"
#include "ZKItemHandlers.h"
#include "ZKRequestShopTestRules.h"

#include "ZKSaveJson.h"

#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;

// Plain small-reward rules over the save: the ladder's lanes are drops 81
// and 82; the weapon draw gives what `draw` says; consume items 301 to 303.
struct TestItemRules final : ZKIItemRewardRules
{
    // The clock stands still, so a test can compare a stamped time for equality. A waiting time is
    // passed by changing the stamp in the save.
    static constexpr int64_t Now = ZKTestShopRules::Now;
    ZKLocalDataManager* data = nullptr;
    int32_t music = 7;
    // The two caps belong to the two kinds of balloon cycle, and BalloonRewardMaxCount picks
    // between them by the current state. They differ so that a cycle ended at the wrong cap shows
    // up.
    int32_t balloonCap = 3, balloonGoldCap = 2, balloonReopen = 3600;
    int32_t ladderPlays = 1, freeWeaponAds = 1;
    bool canDraw = true;
    // An empty optional stands for a draw that finds no row, which the handler has to refuse.
    std::optional<ZKItemGrant> draw = ZKItemGrant{905, 2};
    // Sums just the gold that was added with countGold set. The balance itself is in the save, so
    // a test can tell paid gold from gold that also counts as earned.
    int32_t countedGold = 0;
    std::vector<std::string> calls; // quest progress and spent plays, in order

    ZKLocalData_Account& Account() const { return data->Account; }
    int64_t UnixNow() const override { return Now; }
    void AddGold(int32_t n, bool countGold) override
    {
        Account().UserData.AddGold(n);
        countedGold += countGold ? n : 0;
    }
    void AddChocolate(int32_t n) override { Account().UserData.Chocolate += n; }
    ZKOptionalList<ZKQuestServerItem> AddQuestProgress(ZKQuestComplementType type, int32_t n) override
    {
        calls.push_back("quest " + std::to_string(static_cast<int>(type)) + " +" + std::to_string(n));
        // One row that repeats the type and amount, enough for a test to see whether an answer
        // carries quest updates.
        return std::vector<ZKQuestServerItem>{{static_cast<int32_t>(type), 1, n, false, false, 0}};
    }
    int32_t MusicPlayRewardCount() const override { return music; }
    bool CanGetBalloonReward() const override
    {
        // The comparison is strict, so a balloon whose opening time equals Now is still closed.
        // The earned count must also be below the cap of the running kind, which changes with the
        // state.
        const auto& o = Account().OnlyClientData;
        return Now > o.BalloonRewardNextOpenTimeSec && o.BalloonRewardEarnCount < BalloonRewardMaxCount();
    }
    int32_t BalloonRewardKind() const override
    {
        // The state grows by one per finished cycle and its parity gives the kind: state 0 is a
        // chocolate cycle, state 1 a gold cycle, state 2 chocolate again.
        return static_cast<int32_t>(Account().OnlyClientData.BalloonCurrentRewardState % 2);
    }
    int32_t BalloonRewardMaxCount() const override
    {
        return BalloonRewardKind() == 1 ? balloonGoldCap : balloonCap;
    }
    int32_t BalloonReopenSec() const override { return balloonReopen; }
    int32_t LadderPlaysLeft() const override { return ladderPlays; }
    bool IsLadderReward(uint32_t id) const override { return id == 81 || id == 82; }
    void UseLadderAdsPlay() override
    {
        // Takes a play without looking at how many are left, so the handler has to ask
        // LadderPlaysLeft first.
        --ladderPlays;
        calls.push_back("ladder play");
    }
    int32_t FreeWeaponAdsLeft() const override { return freeWeaponAds; }
    void UseFreeWeaponAds() override { --freeWeaponAds; }
    bool CanDrawWeapon() const override { return canDraw; }
    // The row is not used up: each draw gives the same grant until a test sets another.
    std::optional<ZKItemGrant> DrawWeapon() override { return draw; }
    ZKRewardSummaryPtr GoodsSummary(uint32_t uid, int32_t count) const override
    {
        auto s = std::make_shared<ZKRewardSummary>();
        s->ItemList = std::vector<ZKItemGrant>{{uid, count}};
        return s;
    }
    int32_t ConsumeItemIndex(uint32_t uid) const override
    {
        // Maps an item to its place among the three rune counts: 301 gives 0, 302 gives 1, 303
        // gives 2. Any other uid gives -1, the sign for "not a consume item".
        return uid >= 301 && uid <= 303 ? int32_t(uid - 301) : -1;
    }
    int32_t SNSRewardGold() const override { return 25; }
};

class ZKItemRequestsTest : public ZKRequestFamilyTest<TestItemRules>
{
protected:
    void SetUp() override
    {
        ZKItemHandlers::Register(*world.processor, rules);
        // Two drops with different goods, so the gold and the chocolate lane cannot be mistaken
        // for each other.
        world.grants.drops[81].GoldCount = 15;
        world.grants.drops[82].ChocolateCount = 3;
        // Weapon 905 starts with a count of 1. The expected counts of 2 and 3 in the weapon tests
        // build on it.
        Account().WeaponData.AddItem({905, 1, 1, 0, false, {}});
        Account().SNSData.AddItem({44, 1, 5, 0, 0, 0, false, {}});
        // Writes the setup's own changes and clears the dirty mark. The sync count is zeroed after
        // that, so that nothing from the setup is counted.
        world.data->Update();
        world.syncs = 0;
    }
    // The answer's type follows from the request's Kind, so a test names just the request.
    template <class Req> auto Send(std::function<void(Req&)> fill = {})
    {
        auto q = std::make_shared<Req>();
        // A default fill is an empty std::function, and calling it would throw.
        if (fill)
            fill(*q);
        return world.Send<ZKResponseOfKind<Req::Kind>>(q);
    }
    // A refused request answers at once and leaves the save as it was.
    template <class Req> void ExpectRefused(std::function<void(Req&)> fill = {})
    {
        // The request runs inside the comparison of the save, so a refusal that still changes a
        // field fails here. The fatal assert below leaves this helper alone; the calling test goes
        // on.
        const auto r = Unchanged({}, [&] { return Send<Req>(fill); });
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
    }
};

TEST_F(ZKItemRequestsTest, TheMusicRewardPaysWhatWasEarnedTwiceAfterAnAdAndStartsTheTimeAgain)
{
    for (bool ads : {false, true})
    {
        SCOPED_TRACE(ads);
        // Emptied on each turn, so that the balance must equal the pay of this turn and not the
        // sum of both.
        Account().UserData.Chocolate = 0;
        // An old stamp, so that finding Now afterwards shows the handler restarted the earning
        // time.
        Account().UserData.MusicPlayModifyTimeSec = 5;
        const auto r = Send<ZKGetMusicPlayRewardRequest>([&](auto& q) { q.IsAds = ads; });
        ASSERT_TRUE(r && r->IsSuccess);
        // Music owes 7; the ad doubles it to 14.
        EXPECT_EQ(r->Chocolate, ads ? 14 : 7);
        EXPECT_EQ(Account().UserData.Chocolate, r->Chocolate);
        EXPECT_EQ(Account().UserData.MusicPlayModifyTimeSec, TestItemRules::Now);
        EXPECT_EQ(r->IsAds, ads);
        ASSERT_TRUE(r->QuestUpdateList);
        // The quest moves by the chocolate really paid, so the ad turn has to log +14 and not +7.
        EXPECT_EQ(rules.calls.back(), "quest 15 +" + std::to_string(r->Chocolate));
    }
    // With nothing earned there is nothing to pay, and the earning time must not restart either.
    rules.music = 0;
    ExpectRefused<ZKGetMusicPlayRewardRequest>();
}

TEST_F(ZKItemRequestsTest, ThreeChocolateBalloonsEndACycleAndTheNextCycleCountsGold)
{
    struct Step
    {
        int32_t gold, chocolate;
        bool ends;
    };
    // With a cap of 3 the first two balloons just raise the earned count. The third ends the
    // cycle, which sets HasReward and brings the quest update.
    const Step steps[] = {{0, 1, false}, {0, 1, false}, {0, 1, true}};
    for (const Step& s : steps)
    {
        const auto r = Send<ZKGetBalloonRewardRequest>();
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(r->Gold, s.gold);
        EXPECT_EQ(r->Chocolate, s.chocolate);
        EXPECT_EQ(r->HasReward, s.ends);
        EXPECT_EQ(bool(r->QuestUpdateList), s.ends) << "one quest step per finished cycle";
    }
    const auto& o = Account().OnlyClientData;
    // Ending the cycle does three things together: the state moves on to the gold kind, the count
    // returns to 0 and the next opening is put 3600 seconds ahead.
    EXPECT_EQ(o.BalloonCurrentRewardState, 1);
    EXPECT_EQ(o.BalloonRewardEarnCount, 0);
    EXPECT_EQ(o.BalloonRewardNextOpenTimeSec, TestItemRules::Now + 3600);
    ExpectRefused<ZKGetBalloonRewardRequest>(); // it rests

    // Ends the rest by moving the opening time into the past, since the clock itself cannot move.
    Account().OnlyClientData.BalloonRewardNextOpenTimeSec = 0;
    const auto first = Send<ZKGetBalloonRewardRequest>();
    EXPECT_EQ(first->Gold, 2);
    EXPECT_EQ(rules.countedGold, 2) << "balloon gold counts toward the gold achievement";
    const auto second = Send<ZKGetBalloonRewardRequest>();
    EXPECT_TRUE(second->HasReward) << "the gold cycle ends at its own cap";
    // The answer names the state of the cycle that paid, 1, although the balloon just taken has
    // ended that cycle.
    EXPECT_EQ(second->RewardState, 1);
}

TEST_F(ZKItemRequestsTest, TheLadderPaysOnlyALaneOfItsGameAndOnlyWithAPlayLeft)
{
    struct Case
    {
        const char* name;
        uint32_t rewardID;
        int32_t plays;
        bool success;
    };
    // Each refused row breaks one condition and meets the other: drop 99 has a play left, and lane
    // 81 has none. So neither check can hide behind the other.
    const Case cases[] = {
        {"a drop of no lane", 99, 1, false},
        {"no play left", 81, 0, false},
        {"a lane with a play", 81, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rules.ladderPlays = c.plays;
        if (!c.success)
        {
            ExpectRefused<ZKGetLadderGameRewardRequest>([&](auto& q) { q.RewardID = c.rewardID; });
            // The refusal has to come before the roll; a drop rolled first would already have
            // granted its goods.
            EXPECT_TRUE(world.grants.rolled.empty());
            continue;
        }
        // Earlier requests may have changed the balance, so the pay is measured as a difference.
        const int32_t gold = Account().UserData.Gold;
        const auto r = Send<ZKGetLadderGameRewardRequest>([&](auto& q) { q.RewardID = c.rewardID; });
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(r->RewardID, c.rewardID);
        EXPECT_EQ(Account().UserData.Gold - gold, 15);
        EXPECT_EQ(world.grants.countedGold, 15);
        EXPECT_EQ(rules.ladderPlays, 0);
        EXPECT_EQ(world.syncs, 1);
    }
}

TEST_F(ZKItemRequestsTest, AFreeWeaponAdNeedsAFreeAdLeftAndAnOwnedWeaponAndIsKeptLocal)
{
    rules.freeWeaponAds = 0;
    ExpectRefused<ZKGetFreeWeaponAdsRewardRequest>([](auto& q) { q.WeaponID = 905; });
    rules.freeWeaponAds = 1;
    // The ad is still there, so the missing weapon alone causes this refusal. It must not spend
    // the ad, which the next request needs.
    ExpectRefused<ZKGetFreeWeaponAdsRewardRequest>([](auto& q) { q.WeaponID = 906; });
    const auto r = Send<ZKGetFreeWeaponAdsRewardRequest>([](auto& q) { q.WeaponID = 905; });
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(r->WeaponID, 905u);
    EXPECT_EQ(r->Count, 2);
    // The ad gives one copy, from 1 to 2, and the answer's Count is the new total rather than the
    // amount added.
    EXPECT_EQ(Account().WeaponData.FindItem(905)->Count, 2);
    EXPECT_EQ(rules.freeWeaponAds, 0);
    // The reward stays as an unsaved change in the local save and asks for no sync, unlike the
    // ladder reward.
    EXPECT_TRUE(world.data->IsAccountDirty());
    EXPECT_EQ(world.syncs, 0);
}

TEST_F(ZKItemRequestsTest, TheWeaponDrawGrantsItsRowAndStartsItsIntervalAgain)
{
    // The two refusals are separate: first the interval has not passed although a row is ready,
    // then the interval has passed but the draw finds no row.
    rules.canDraw = false;
    ExpectRefused<ZKGetWeaponGotchaRewardRequest>();
    rules.canDraw = true;
    rules.draw.reset();
    ExpectRefused<ZKGetWeaponGotchaRewardRequest>();
    rules.draw = ZKItemGrant{905, 2};
    const auto r = Send<ZKGetWeaponGotchaRewardRequest>();
    ASSERT_TRUE(r && r->IsSuccess && r->Reward && r->Reward->ItemList);
    EXPECT_EQ(r->ItemID, 905u);
    // 1 owned plus the 2 of the drawn row.
    EXPECT_EQ(Account().WeaponData.FindItem(905)->Count, 3);
    EXPECT_EQ(Account().PvpData.WeaponGotchaRewardGetUtcDiffTimeSec, TestItemRules::Now);
}

TEST_F(ZKItemRequestsTest, AConsumeItemIsUsedFromItsOwnCountAndRefusedWithNone)
{
    struct Case
    {
        const char* name;
        uint32_t uid;
        int32_t counts[3];
        bool success;
        int32_t after[3];
    };
    // For 302 just the second count goes down, from 2 to 1. The last two rows fail for different
    // reasons, an empty count and an unknown uid, with plenty of the other items at hand.
    const Case cases[] = {
        {"the second item", 302, {1, 2, 3}, true, {1, 1, 3}},
        {"the third at 1", 303, {0, 0, 1}, true, {0, 0, 0}},
        {"a count of 0", 301, {0, 5, 5}, false, {0, 5, 5}},
        {"not a consume item", 999, {5, 5, 5}, false, {5, 5, 5}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& u = Account().UserData;
        u.RuneCount01 = c.counts[0];
        u.RuneCount02 = c.counts[1];
        u.RuneCount03 = c.counts[2];
        // Clears the dirty mark left by the row's counts, so that the check at the end of the loop
        // sees just this request.
        world.data->Update();
        const auto r = Send<ZKUseConsumeItemRequest>([&](auto& q) { q.ConsumeItemUID = c.uid; });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IsSuccess, c.success);
        if (!c.success)
        {
            // An unknown uid gets the same error as an empty count.
            EXPECT_EQ(r->ErrorCode, ZKUseConsumeItemResponse::Error::NotEnoughCount);
        }
        EXPECT_EQ(u.RuneCount01, c.after[0]);
        EXPECT_EQ(u.RuneCount02, c.after[1]);
        EXPECT_EQ(u.RuneCount03, c.after[2]);
        EXPECT_EQ(world.data->IsAccountDirty(), c.success);
    }
}

TEST_F(ZKItemRequestsTest, AFeedPostRewardIsPaidOnceAndOnlyForAPostThatExists)
{
    const auto r = Send<ZKGetSNSRewardRequest>([](auto& q) { q.SNSUID = 44; });
    ASSERT_TRUE(r && r->IsSuccess);
    EXPECT_EQ(r->Gold, 25);
    EXPECT_EQ(r->SNSUID, 44);
    EXPECT_EQ(Account().UserData.Gold, 25);
    EXPECT_EQ(rules.countedGold, 25);
    EXPECT_TRUE(Account().SNSData.FindItem(44)->IsGetRewarded);
    // Post 44 exists but has been rewarded by now, and post 45 does not exist. Both get the same
    // error, and the gold stays at 25.
    for (int64_t uid : {44, 45})
    {
        SCOPED_TRACE(uid);
        world.data->Update();
        const auto again = Send<ZKGetSNSRewardRequest>([&](auto& q) { q.SNSUID = uid; });
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->IsSuccess);
        EXPECT_EQ(again->ErrorCode, ZKGetSNSRewardResponse::Error::DataError);
        EXPECT_EQ(Account().UserData.Gold, 25);
    }
}

TEST_F(ZKItemRequestsTest, AFeedPictureIsEchoedWithoutChangingTheSaveAndRefusedWithoutOne)
{
    // A request without a picture is refused even though its post exists.
    ExpectRefused<ZKChangeSNSImageRequest>([](auto& q) { q.SNSUID = 44; });
    const std::string before = Save();
    std::shared_ptr<engine::Texture> image = std::make_shared<engine::Texture2D>(2, 2);
    const auto r = Send<ZKChangeSNSImageRequest>(
        [&](auto& q)
        {
            q.SNSUID = 44;
            q.SNSType = ZKSNSPostType::AlbumDeco;
            q.Image = image;
        });
    ASSERT_TRUE(r && r->IsSuccess);
    // Compares the pointers, so the answer must hold the very picture that was sent and not a
    // copy.
    EXPECT_EQ(r->Image, image);
    EXPECT_EQ(r->SNSType, ZKSNSPostType::AlbumDeco);
    EXPECT_EQ(r->SNSUID, 44);
    EXPECT_EQ(Save(), before);
    // A sync is counted even though nothing in the save has changed.
    EXPECT_EQ(world.syncs, 1);
}
} // namespace
