// Shop, chest, daily-reward, quest, achievement and collection lookups,
// with the faults the tables could otherwise trip: a non-positive step, an
// empty chest list, an empty daily list.

#include "ZKContentTestTables.h"

#include <gtest/gtest.h>

#include <limits>

namespace T = ZKContentTestTables;

// A lookup by id or position answers null on a miss, while a lookup by shop type takes the first
// match in table order.
TEST(ZKContentShopTest, LookupsOverShopsAndEntries)
{
    const auto shops = T::Shops();
    EXPECT_EQ(shops->GetByID(302)->ShopType, ZKShopType::Costume);
    EXPECT_EQ(shops->GetByID(999), nullptr);
    EXPECT_EQ(shops->GetByShopType(ZKShopType::Costume)->UID, 302u); // the first of two
    EXPECT_EQ(shops->GetByShopType(ZKShopType::Music), nullptr);
    EXPECT_EQ(shops->GetShopItemDataByItemUID(3021)->BuyPriceAmount, 250);

    ZKShopItemData* entry = nullptr;
    // Starts at a number that is neither expected result, so both the hit and the miss have to
    // write it.
    uint32_t shopUID = 7;
    EXPECT_TRUE(shops->GetShopItemDataAndShopIDByItemUID(3021, entry, shopUID));
    EXPECT_EQ(entry->UID, 3021u);
    EXPECT_EQ(shopUID, 302u);
    // A miss clears both outputs. Without that, the entry 3021 and shop 302 left by the hit above
    // would look like a fresh answer.
    EXPECT_FALSE(shops->GetShopItemDataAndShopIDByItemUID(9999, entry, shopUID));
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(shopUID, 0u);

    // Entry 3021 belongs to shop 302, so the search inside shop 301 misses it although the
    // table-wide search finds it.
    const ZKShopData& inApp = *shops->GetByID(301);
    EXPECT_EQ(inApp.GetShopItemDataByAt(0)->UID, 3011u);
    EXPECT_EQ(inApp.GetShopItemDataByAt(1), nullptr);
    EXPECT_EQ(inApp.GetShopItemDataByAt(-1), nullptr);
    EXPECT_EQ(inApp.GetShopItemDataByID(3021), nullptr);
}

TEST(ZKContentChestTest, StarCountsBySeasonAndGaps)
{
    // Each chest holds one count per season. A season past the end uses the last count and a
    // negative one uses the first, so chest 1 gives 50 for season 5 and 25 for season -1. The gap
    // is the count minus that of the chest before it in the same season: 50 - 20 = 30. Chest 0 has
    // none before it, so its gap is its whole count, and an index outside the list gives 0 for
    // both.
    const auto chests = T::Chests(); // counts 10/20, 25/50, 45/90
    const struct
    {
        int32_t index, season, count, gap;
    } cases[] = {
        {0, 0, 10, 10}, {0, 1, 20, 20}, {1, 5, 50, 30}, {1, -1, 25, 15},
        {2, 0, 45, 20}, {3, 0, 0, 0},   {-1, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(chests->GetStarChestMaxCount(c.index, c.season), c.count) << c.index << "/" << c.season;
        EXPECT_EQ(chests->GetStarChestPrevStarMaxCountGap(c.index, c.season), c.gap)
            << c.index << "/" << c.season;
    }
    EXPECT_EQ(chests->GetLastStarChest()->UID, 403u);
    EXPECT_EQ(chests->GetLastStarChestMaxStarCount(1), 90);
    EXPECT_EQ(chests->GetLastStarChestIndex(), 2);
    // These lookups return an id or a text, so a miss is told by 0 or by a fixed error string
    // instead of null.
    EXPECT_EQ(chests->StarTicketChestData->GetSeasonRewardIDByAt(1), 42u);
    EXPECT_EQ(chests->StarTicketChestData->GetSeasonRewardIDByAt(2), 0u);
    EXPECT_EQ(chests->GetInstaExplainText(5), "-error-");
    EXPECT_EQ(chests->GetInstaExplainText(-1), "-error-");
}

TEST(ZKContentChestTest, LastChestOfAnEmptyListIsNothing)
{
    // With no chests the last index is -1, which is no valid position, and the count falls back to
    // 0 instead of reading through a null chest.
    const ZKChestCategory empty;
    EXPECT_EQ(empty.GetLastStarChest(), nullptr);
    EXPECT_EQ(empty.GetLastStarChestMaxStarCount(0), 0);
    EXPECT_EQ(empty.GetLastStarChestIndex(), -1);
    EXPECT_EQ(empty.GetStarChestByIndex(0), nullptr);
}

TEST(ZKContentDailyRewardTest, AnIndexOutsideTheListGivesDayZero)
{
    // Being out of range does not clamp to the nearest day: index 3, one past the end, gives day 0
    // with reward 500 and not the last day's 502.
    const auto daily = T::DailyRewards(); // days 500, 501, 502
    const struct
    {
        int32_t index;
        uint32_t reward;
    } cases[] = {{0, 500}, {2, 502}, {3, 500}, {-1, 500}, {100, 500}};
    for (const auto& c : cases)
        EXPECT_EQ(daily->GetDailyRewardAt(c.index)->RewardID, c.reward) << c.index;
    EXPECT_EQ(daily->GetSummerEventDailyRewardAt(0), nullptr); // an empty list has no day 0
    // The premium lookup does not fall back to the first entry as the daily one does; past its end
    // it answers id 0.
    EXPECT_EQ(daily->GetPremiumTicketDailyRewardIDAt(0), 590u);
    EXPECT_EQ(daily->GetPremiumTicketDailyRewardIDAt(1), 0u);
}

TEST(ZKContentQuestTest, LookupsByIdAndGroup)
{
    // The overload that takes a group searches that group alone, so quest 602, which is in group
    // 2, is not found through group 1.
    const auto quests = T::Quests();
    EXPECT_EQ(quests->GetQuestDataByUID(602u)->GroupID, 2);
    EXPECT_EQ(quests->GetQuestDataByUID(1, 602u), nullptr);
    EXPECT_EQ(quests->GetQuestDataByUID(2, 602u)->UID, 602u);
    EXPECT_EQ(quests->GetQuestDataByUID(999u), nullptr);
}

namespace
{
// Builds an achievement from its first goal, its default step and a list of (index, step) pairs
// that override the default from that index on.
ZKAchievementData Achievement(int32_t start, int32_t defaultAdd,
                              std::vector<std::pair<int32_t, int32_t>> adds)
{
    ZKAchievementData a;
    a.StartValue = start;
    a.DefaultAddValue = defaultAdd;
    for (auto [index, value] : adds)
    {
        auto& e = T::Add(a.AchievementAddValueInfoDatas);
        e.Index = index;
        e.AddValue = value;
    }
    return a;
}
} // namespace

TEST(ZKContentAchievementTest, GoalsClimbByTheStepIncreases)
{
    // Traced: step 0 is the start value 10, steps 1 and 2 add the default 5 to give 15 and 20, and
    // the entry at index 3 raises the increase to 20, giving 40. The entry stays in force for
    // later steps, hence 60.
    const ZKAchievementData a = Achievement(10, 5, {{3, 20}});
    const int64_t goals[] = {10, 15, 20, 40, 60};
    for (int32_t step = 0; step < 5; ++step)
        EXPECT_EQ(a.GetGoalValue(step), goals[step]) << step;
    EXPECT_EQ(a.GetGoalValue(-1), 0);
    // The exact lookup gives 0 where no entry has that index; GetAddValue then uses the default,
    // or the latest entry at or before the index, so step 7 still adds 20.
    EXPECT_EQ(a.GetFirstAchievementAddValueByIndex(2), 0);
    EXPECT_EQ(a.GetAddValue(2), 5);
    EXPECT_EQ(a.GetAddValue(7), 20);
}

TEST(ZKContentAchievementTest, DuringIndexCountsTheGoalsReached)
{
    // The result is the number of goals at or below the accumulated value: 19 has passed 10 and
    // 15, so 2. From step 3 on the goal is 40 + 20 * (step - 3), so 1000 is exactly the goal of
    // step 51, and counting from step 0 makes 52.
    const ZKAchievementData a = Achievement(10, 5, {{3, 20}});
    const struct
    {
        int64_t accumulated;
        int32_t reached;
    } cases[] = {{9, 0}, {10, 1}, {19, 2}, {39, 3}, {40, 4}, {60, 5}, {79, 5}, {1000, 52}};
    for (const auto& c : cases)
        EXPECT_EQ(a.GetDuringIndex(c.accumulated), c.reached) << c.accumulated;
    // The shortcut past the last entry agrees with walking the goals.
    for (int64_t v = 0; v < 400; ++v)
    {
        // Counts the goals one at a time as a slow reference. The loop ends because the steps of
        // this achievement are all positive.
        int32_t walked = 0;
        while (a.GetGoalValue(walked) <= v)
            ++walked;
        ASSERT_EQ(a.GetDuringIndex(v), walked) << v;
    }
}

TEST(ZKContentAchievementTest, StepsThatDoNotRaiseTheGoalEndTheCount)
{
    // A goal that stops rising would stay below the accumulated value for good, so counting ends
    // at the first step that adds nothing. With steps 5, 5 and then 0 the goals are 10, 15 and 20,
    // and the answer is 3 however large the value. The last row has more goals than an int32_t can
    // count, and the result stays at its maximum.
    const struct
    {
        const char* what;
        ZKAchievementData a;
        int64_t accumulated;
        int32_t reached;
    } cases[] = {
        {"no increase at all", Achievement(10, 0, {}), 100, 1},
        {"a negative default", Achievement(10, -3, {}), 100, 1},
        {"zero start and no increase", Achievement(0, 0, {}), 0, 1},
        {"an increase that turns to nothing later", Achievement(10, 0, {{1, 5}, {3, 0}}), 1000, 3},
        {"a start below one", Achievement(-100, 5, {}), 50, 1},
        {"the largest value with steps of one", Achievement(1, 1, {}), std::numeric_limits<int64_t>::max(),
         std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.a.GetDuringIndex(c.accumulated), c.reached) << c.what;
}

TEST(ZKContentAchievementTest, LookupsByIdTypeAndStep)
{
    // An item is matched by its own index field and not by its position, so index 2 is found while
    // index 1 has no row.
    const auto table = T::Achievements();
    EXPECT_EQ(table->GetByID(701)->StartValue, 10);
    EXPECT_EQ(table->GetByAchievementType(ZKAchievementType::PvpPlay)->UID, 701u);
    EXPECT_EQ(table->GetByAchievementType(ZKAchievementType::AccumGold)->UID, 702u);
    EXPECT_EQ(table->GetByAchievementType(ZKAchievementType::DecoCollect), nullptr);
    EXPECT_EQ(table->GetByID(701)->GetAchievementItemDataByIndex(2)->RewardID, 201u);
    EXPECT_EQ(table->GetByID(701)->GetAchievementItemDataByIndex(1), nullptr);
}

TEST(ZKContentCollectionTest, MapsByEffectAndByGroupInLevelOrder)
{
    // The maps by effect and group are derived from the rows and have to be built before use.
    // Building starts over each time, so a second call leaves the same two hearts rather than
    // four.
    auto table = T::Collections();
    EXPECT_EQ(table->GetCollectEffectDataList(ZKCollectEffectType::Mail_Heart), nullptr); // not built yet
    EXPECT_TRUE(table->InitCollectEffectDataContainer());
    EXPECT_TRUE(table->InitCollectEffectDataContainer()); // again: no doubles

    const auto* hearts = table->GetCollectEffectDataList(ZKCollectEffectType::Mail_Heart);
    ASSERT_TRUE(hearts);
    ASSERT_EQ(hearts->size(), 2u);
    EXPECT_EQ((*hearts)[0]->UID, 801u);
    EXPECT_EQ((*hearts)[1]->UID, 803u);
    // An effect that no row carries gives null, not an empty list, even after the build.
    EXPECT_EQ(table->GetCollectEffectDataList(ZKCollectEffectType::HeartTimeReducer), nullptr);

    const auto& groups = table->GetGroupDataIter();
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups.at(1).size(), 2u);
    EXPECT_EQ(groups.at(1)[0]->UID, 802u); // level 1 before level 2
    EXPECT_EQ(groups.at(1)[1]->UID, 801u);
    EXPECT_EQ(table->GetCollectionDataByID(803)->GroupID, 2);
    EXPECT_EQ(table->GetCollectionDataByID(999), nullptr);
}

TEST(ZKContentCollectionTest, MailEffectsAreHeartsThroughAdSkips)
{
    // Covers both ends of the mail range, one member inside it and three outside, so a shifted
    // bound shows up here.
    const struct
    {
        ZKCollectEffectType effect;
        bool mail;
    } cases[] = {
        {ZKCollectEffectType::Mission_Choco, false},    {ZKCollectEffectType::Mail_Heart, true},
        {ZKCollectEffectType::Mail_Consume03, true},    {ZKCollectEffectType::Mail_AdsSkipTicket, true},
        {ZKCollectEffectType::HeartTimeReducer, false}, {ZKCollectEffectType::None, false},
    };
    for (const auto& c : cases)
    {
        ZKCollectionData data;
        data.EffectType = c.effect;
        EXPECT_EQ(data.IsMailEffectType(), c.mail) << static_cast<int>(c.effect);
    }
}
