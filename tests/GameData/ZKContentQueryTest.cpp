// The shared game-data queries over the loaded content tables.

#include "ZKContentTestEnv.h"
#include "ZKGameDataQuery.h"

namespace T = ZKContentTestTables;

// Loads the content tables together with one small stage, then asks the queries for plain values.
// The queries take no table as an argument, so SetUp has to finish loading before a test body
// runs. The tests pin the answers for known rows and also the fallbacks, such as 0, -1, null or an
// empty string, for rows that are not there. The arithmetic suites at the end use no fixture: one
// needs no table, the other expects none to be loaded.
class ZKContentQueryTest : public ZKContentTestEnv
{
protected:
    void SetUp() override
    {
        // The override replaces the base version, so the base set-up must be called explicitly,
        // and before LoadTables.
        ZKContentTestEnv::SetUp();
        auto stages = std::make_unique<ZKStageCategory>("StageCategory");
        auto stage = std::make_unique<ZKStageData>();
        stage->UID = 1501;
        // Two entries that describe nothing and two real blocks.
        const ZKBlockColor colours[] = {ZKBlockColor::None, ZKBlockColor::Empty, ZKBlockColor::Red,
                                        ZKBlockColor::FallBlockStart};
        for (ZKBlockColor colour : colours)
            T::Add(stage->LayerData->BlockList).BlockType = colour;
        // Entry 0 gets no overlay as well as no colour; the other three keep the overlay their
        // constructor gave them.
        stage->LayerData->BlockList[0]->BlockPropType = ZKBlockOverlay::None;
        // The key repeats the UID set above. Ownership moves into the table, so stage must not be
        // used after this line.
        stages->AddStage(1501, std::move(stage));
        LoadTables(std::move(stages));
    }
};

TEST_F(ZKContentQueryTest, StageClearValuesByStageType)
{
    // A value outside the three listed types shows the fallbacks: chocolate and watermelone match
    // Normal, but the piggy bank factor drops to 1 and the start count to 0.
    const auto other = static_cast<ZKStageType>(7);
    const struct
    {
        ZKStageType type;
        int32_t choco, watermelone, piggy, startCount;
    } cases[] = {
        {ZKStageType::Normal, 1, 4, 2, 1},
        {ZKStageType::Hard, 2, 5, 3, 2},
        {ZKStageType::Super, 3, 6, 4, 3},
        {other, 1, 4, 1, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ZKGameDataQuery::GetClearChocoReward(c.type), c.choco) << static_cast<int>(c.type);
        EXPECT_EQ(ZKGameDataQuery::GetClearWatermeloneReward(c.type), c.watermelone);
        EXPECT_EQ(ZKGameDataQuery::GetPiggyBankGoldFactor(c.type), c.piggy);
        EXPECT_EQ(ZKGameDataQuery::GetClearStartRewardCount(c.type), c.startCount);
    }
    EXPECT_EQ(ZKGameDataQuery::GetClearGoldHard(), 20);
    EXPECT_EQ(ZKGameDataQuery::GetClearGoldSuper(), 30);
    EXPECT_EQ(ZKGameDataQuery::GetClearGoldAdsFactor(), 1.5f);
    // One day in seconds: 24 * 60 * 60 = 86400.
    EXPECT_EQ(ZKGameDataQuery::GetMailLifeTimeSec(), 86400);
}

TEST_F(ZKContentQueryTest, AssignDropPeeks)
{
    // A peek takes the first entry and rolls nothing: 108 has rate 1 and is still the answer,
    // although 101 in the same group has rate 2.5.
    EXPECT_EQ(ZKGameDataQuery::GetFirstAssignItemUID(201), 108u);
    EXPECT_EQ(ZKGameDataQuery::GetFirstAssignItemMinCount(201), 3);
    EXPECT_EQ(ZKGameDataQuery::GetFirstAssignItemUID(202), 0u); // a random drop
    // An unknown drop gives the same 0 as a random one, so the result alone does not tell the two
    // apart.
    EXPECT_EQ(ZKGameDataQuery::GetFirstAssignItemUID(999), 0u);
    // One entry per group: 108 opens the first group and 105 comes from the next, while 101,
    // second in the first group, is left out.
    const auto firsts = ZKGameDataQuery::GetFirstAssignItems(201);
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_EQ(firsts[0]->ItemRefUID, 108u);
    EXPECT_EQ(firsts[1]->ItemRefUID, 105u);
    EXPECT_TRUE(ZKGameDataQuery::GetFirstAssignItems(202).empty());
    // 101 is not the first entry of its group, so the search has to look past the entries the
    // peeks return.
    EXPECT_TRUE(ZKGameDataQuery::DropContainsItem(201, 101));
    EXPECT_FALSE(ZKGameDataQuery::DropContainsItem(201, 107));
    EXPECT_FALSE(ZKGameDataQuery::DropContainsItem(999, 101));
    EXPECT_EQ(ZKGameDataQuery::GetDropItemUIDByType(201, ZKItemType::Weapon), 105u);
    EXPECT_EQ(ZKGameDataQuery::GetDropItemUIDByType(201, ZKItemType::Costume), 101u);
    EXPECT_EQ(ZKGameDataQuery::GetDropItemUIDByType(201, ZKItemType::Boost), 0u);
}

TEST_F(ZKContentQueryTest, RankBracketsWithTheLastAsCatchAll)
{
    // PvP brackets: Rank 1, 3, 10, 100 -> rewards 6100..6103.
    const struct
    {
        int32_t rank;
        uint32_t reward;
        // A rank belongs to the first bracket whose Rank is not below it: 5 is above 3 and within
        // 10, so it has index 2, reward 6102 and previous rank 3. The last bracket is the
        // catch-all and reports index -1, even for 11, which is below its own Rank of 100. Ranks
        // of 0 and below land there too, not in the first bracket.
        int32_t prev, index;
    } pvp[] = {
        {1, 6100, 0, 0},    {2, 6101, 1, 1},     {5, 6102, 3, 2},   {10, 6102, 3, 2},
        {11, 6103, 10, -1}, {500, 6103, 10, -1}, {0, 6103, 10, -1}, {-4, 6103, 10, -1},
    };
    for (const auto& c : pvp)
    {
        EXPECT_EQ(ZKGameDataQuery::GetPvpRankRewardID(c.rank), c.reward) << c.rank;
        EXPECT_EQ(ZKGameDataQuery::GetPvpRankPrevRank(c.rank), c.prev) << c.rank;
        EXPECT_EQ(ZKGameDataQuery::GetPvpRankBracketIndex(c.rank), c.index) << c.rank;
    }
    // Merge Match bracket 1 carries no reward: the catch-all pays instead.
    EXPECT_EQ(ZKGameDataQuery::GetMMRankRewardID(2), 6203u);
    // Bracket 0 has a reward of its own, so the fallback to 6203 does not touch it.
    EXPECT_EQ(ZKGameDataQuery::GetMMRankRewardID(1), 6200u);
    EXPECT_EQ(ZKGameDataQuery::GetMMRankPrevRank(5), 3);
    EXPECT_EQ(ZKGameDataQuery::GetMMRankBracketIndex(100), -1);

    // Lists shorter than a bracket and its catch-all.
    const std::vector<std::unique_ptr<ZKMMRankRewardData>> none;
    // The list forms take the brackets directly, so an empty list can be tried without loading a
    // table. It has no catch-all either, hence reward 0.
    EXPECT_EQ(ZKGameDataQuery::GetRankRewardID(none, 3), 0u);
    EXPECT_EQ(ZKGameDataQuery::GetRankPrevRank(none, 3), 0);
    EXPECT_EQ(ZKGameDataQuery::GetRankBracketIndex(none, 3), -1);
    std::vector<std::unique_ptr<ZKMMRankRewardData>> one;
    T::Add(one).RewardID = 9;
    // With a single bracket that bracket is already the catch-all: it pays its 9 for rank 3
    // without its Rank being set, and there is no earlier bracket to give a previous rank.
    EXPECT_EQ(ZKGameDataQuery::GetRankRewardID(one, 3), 9u);
    EXPECT_EQ(ZKGameDataQuery::GetRankPrevRank(one, 3), 0);
}

TEST_F(ZKContentQueryTest, StarChestArithmetic)
{
    // Season 0 counts 10, 25, 45; later seasons 20, 50, 90.
    const struct
    {
        // index is the chest being filled and stops at the last one, while reached counts the
        // chests already earned. In season 0, 44 stars give 2 and 2, and 45 give 2 and 3. A count
        // is reached when the stars equal it, as 10 shows.
        int32_t stars, season, index, reached;
    } cases[] = {{0, 0, 0, 0},  {9, 0, 0, 0},  {10, 0, 1, 1}, {44, 0, 2, 2},
                 {45, 0, 2, 3}, {49, 1, 1, 1}, {90, 2, 2, 3}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(ZKGameDataQuery::GetStarChestIndexByStars(c.stars, c.season), c.index) << c.stars;
        EXPECT_EQ(ZKGameDataQuery::GetReachedStarChestCount(c.stars, c.season), c.reached) << c.stars;
    }
    // The two star numbers are not added up: 5 and 9 give chest 0, whereas 14 would have passed
    // the first count of 10. Beyond the last count the answer is -1, not the last index that
    // GetStarChestIndexByStars keeps.
    EXPECT_EQ(ZKGameDataQuery::GetStarChestIndexAfterGain(5, 30, 0), 2);
    EXPECT_EQ(ZKGameDataQuery::GetStarChestIndexAfterGain(5, 9, 0), 0);
    EXPECT_EQ(ZKGameDataQuery::GetStarChestIndexAfterGain(5, 50, 0), -1);
    EXPECT_EQ(ZKGameDataQuery::GetPrevStarChestMaxStar(0, 0), 0);
    EXPECT_EQ(ZKGameDataQuery::GetPrevStarChestMaxStar(2, 1), 50);
    EXPECT_EQ(ZKGameDataQuery::GetCompletedSeasonStars(2), 180);
    // The season's own stars are what the total holds beyond the completed seasons: 200 - 180 =
    // 20.
    EXPECT_EQ(ZKGameDataQuery::GetStarsInCurrentSeason(200, 2), 20);
    // Progress is measured from the previous chest's count, 10 here: (15 - 10) / (25 - 10).
    EXPECT_FLOAT_EQ(ZKGameDataQuery::GetStarChestProgress(15, 25, 1, 0), 5.0f / 15.0f);
    // Here the chest's maximum equals the previous count, so the span is 0 and the answer must be
    // 0 instead of a division by zero.
    EXPECT_EQ(ZKGameDataQuery::GetStarChestProgress(10, 10, 1, 0), 0.0f);
}

TEST_F(ZKContentQueryTest, ItemQueries)
{
    EXPECT_EQ(ZKGameDataQuery::GetAvatarItemPrefabPath(ZKItemType::Costume, 101),
              "Prefab/Avatar/Costume_101");
    EXPECT_EQ(ZKGameDataQuery::GetAvatarItemPrefabPath(ZKItemType::Accessory, 103), "Prefab/Avatar/Acc_103");
    EXPECT_EQ(ZKGameDataQuery::GetAvatarItemPrefabPath(ZKItemType::Costume, 102), "");
    EXPECT_EQ(ZKGameDataQuery::GetAvatarItemPrefabPath(ZKItemType::Music, 104), "");
    EXPECT_EQ(ZKGameDataQuery::GetItemAvatarState(101), ZKAvatarStateType::Stand);
    // An unknown item still yields a usable state, Sit, so a caller cannot recognise a missing
    // item by it.
    EXPECT_EQ(ZKGameDataQuery::GetItemAvatarState(999), ZKAvatarStateType::Sit);

    const struct
    {
        uint32_t uid;
        // 109 is a heart only when event items are included; 108 is one either way.
        bool includeEvent, heart;
    } hearts[] = {
        {108, false, true}, {109, false, false}, {109, true, true}, {115, true, false}, {999, true, false}};
    for (const auto& c : hearts)
        EXPECT_EQ(ZKGameDataQuery::IsHeartItem(c.uid, c.includeEvent), c.heart)
            << c.uid << " " << c.includeEvent;

    // 502 is the second skill of weapon 105, so a search that looked at the first skill alone
    // would miss it.
    for (auto [skill, used] :
         {std::pair{502u, true}, std::pair{601u, true}, std::pair{701u, true}, std::pair{9u, false}})
        EXPECT_EQ(ZKGameDataQuery::IsSkillUsedByItem(skill), used) << skill;
    EXPECT_FALSE(ZKGameDataQuery::ListContains({}, 0));
}

TEST_F(ZKContentQueryTest, WellKnownItemPositions)
{
    // These lines overwrite the shared constants after SetUp has loaded the tables, so the
    // positions below rest on the lists given here.
    ZKGameConstants::Table.BoostItemUIDs = {106, 206, 306};
    ZKGameConstants::Table.ConsumeItemUIDs = {107};
    ZKGameConstants::Table.StaminaItemUID = 108;
    ZKGameConstants::Table.AdsSkipTicketItemUID = 120;
    EXPECT_EQ(ZKGameDataQuery::GetBoosterItemIndex(306), 2);
    EXPECT_EQ(ZKGameDataQuery::GetBoosterItemIndex(107), -1);
    EXPECT_EQ(ZKGameDataQuery::GetConsumeItemIndex(107), 0);
    const struct
    {
        ZKCollectEffectType effect;
        uint32_t item;
    } mail[] = {
        {ZKCollectEffectType::Mail_Heart, 108},         {ZKCollectEffectType::Mail_Booster02, 206},
        {ZKCollectEffectType::Mail_Booster03, 306},     {ZKCollectEffectType::Mail_Consume01, 107},
        {ZKCollectEffectType::Mail_Consume02, 0}, // the list is too short for it
        {ZKCollectEffectType::Mail_AdsSkipTicket, 120}, {ZKCollectEffectType::StageClear_Gold, 0},
    };
    for (const auto& c : mail)
        EXPECT_EQ(ZKGameDataQuery::GetCollectMailItemUID(c.effect), c.item) << static_cast<int>(c.effect);
}

TEST_F(ZKContentQueryTest, AlbumsInOrder)
{
    EXPECT_EQ(ZKGameDataQuery::GetNextAlbumUID(901), 902u);
    EXPECT_EQ(ZKGameDataQuery::GetNextAlbumUID(902), 0u);
    // An unknown album leads to the first one, while 0 is kept for the end of the list.
    EXPECT_EQ(ZKGameDataQuery::GetNextAlbumUID(999), 901u);
    EXPECT_EQ(ZKGameDataQuery::GetAlbumDeco(902, 2)->ParentUID, 1u);
    EXPECT_EQ(ZKGameDataQuery::GetAlbumDeco(999, 2), nullptr);
}

TEST_F(ZKContentQueryTest, MatchingRulesAndLayoutCounts)
{
    // Rules start at scores 0, 1000 and 1500.
    const struct
    {
        int64_t score;
        // Scores of 0 and below get index 1, and index 0 begins at 1. The last score does not fit
        // in 32 bits, so the comparison has to stay in 64 bits.
        int32_t index;
    } cases[] = {{0, 1}, {-5, 1}, {1, 0}, {999, 0}, {1000, 1}, {1499, 1}, {1500, 2}, {int64_t{1} << 40, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(ZKGameDataQuery::GetPvpMatchingRuleIndex(c.score), c.index) << c.score;

    // Of the four entries made in SetUp only Red and FallBlockStart count.
    EXPECT_EQ(ZKGameDataQuery::CountLayoutBlocks(1501), 2);
    EXPECT_EQ(ZKGameDataQuery::CountLayoutBlocks(4040), 0);
}

TEST(ZKContentQueryArithmeticTest, ApplyPercentBonusRoundsTheFloatProductUp)
{
    // The sum of a and b is raised, then rounded up: 3 at 50% is 4.5 and gives 5. The cases depend
    // on float arithmetic. 1.1f is also slightly above 1.1, but 100 times it rounds back to
    // exactly 110, and a product in double would give 60 for the first case.
    const struct
    {
        int32_t a, b, percent, expected;
    } cases[] = {
        {50, 0, 20, 61}, // 1.2f * 50 is slightly above 60
        {100, 0, 10, 110}, {3, 0, 50, 5}, {40, 10, 0, 50}, {0, 0, 50, 0}, {30, 20, 100, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKGameDataQuery::ApplyPercentBonus(c.a, c.b, c.percent), c.expected)
            << c.a << "+" << c.b << " at " << c.percent << "%";
}

// A plain TEST loads nothing, so this rests on earlier tests in the same process leaving no tables
// behind.
TEST(ZKContentQueryArithmeticTest, QueriesWithoutTablesAnswerNothing)
{
    EXPECT_EQ(ZKGameDataQuery::GetClearGoldNormal(), 0);
    // The neutral answer for a factor is 1, the same as for an unlisted stage type, and not 0.
    EXPECT_EQ(ZKGameDataQuery::GetPiggyBankGoldFactor(ZKStageType::Hard), 1);
    EXPECT_EQ(ZKGameDataQuery::GetFirstAssignItemUID(201), 0u);
    EXPECT_EQ(ZKGameDataQuery::GetPvpRankRewardID(3), 0u);
    EXPECT_EQ(ZKGameDataQuery::GetStarChestIndexByStars(3, 0), -1);
    EXPECT_EQ(ZKGameDataQuery::GetNextAlbumUID(901), 0u);
    EXPECT_FALSE(ZKGameDataQuery::IsHeartItem(108, true));
}
