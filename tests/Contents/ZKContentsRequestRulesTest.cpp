// The request handlers' rules answered by the contents rules: the answers the
// request tests' fixtures stand in for, here from the real tables and save.

#include "ZKContentsTestEnv.h"

#include "ZKContentsRequestRules.h"
#include "ZKStageEnums.h"

using namespace ZKContentsTestIds;

namespace
{
// Fills the tables with three normal levels and with pay values that differ within each stage
// type, so that a mixed-up column shows.
class ZKContentsRequestRulesTest : public ZKContentsTest
{
protected:
    void SetUp() override
    {
        ZKContentsTest::SetUp();
        // Normal levels 1 to 3 of map A; level 3 has no stage map yet.
        auto& normal = Add(m_fields->NormalFieldLists);
        for (int32_t level = 1; level <= 3; ++level)
        {
            auto& field = Add(normal.FieldList);
            field.Level = level;
            // Levels 1 and 2 get maps 5001 and 5002, and level 3 gets 0.
            field.StageMapUID = level < 3 ? 5000u + static_cast<uint32_t>(level) : 0u;
        }
        auto& c = *m_common;
        c.RevivalCost = 90;
        c.IngameClearRewardChocoNormal = 1;
        c.IngameClearRewardChocoHard = 3;
        c.IngameClearRewardChocoSuper = 5;
        c.IngameClearStartRewardCountNormal = 3;
        c.IngameClearStartRewardCountHard = 5;
        c.IngameClearStartRewardCountSuper = 8;
        c.IngameClearRewardWatermeloneNormal = 2;
        c.IngameClearRewardWatermeloneHard = 4;
        c.IngameClearRewardWatermeloneSuper = 6;
        c.MailLifeTimeSec = 300;
        c.PremiumContinueTicketMailLifeTimeSec = 900;
        // Bind runs last, once the rows above are in the tables.
        Bind();
    }
    // Hearts are not stored as a number but follow from the time since the modify time, one for
    // each 1800 seconds: three hearts put it 5400 seconds back.
    void SetHearts(int32_t n) { m_account.UserData.HeartModifyTimeSec = UnixNow() - int64_t{n} * 1800; }

    ZKContentsStageRules stages;
    ZKContentsRewardGrantRules grants;
    ZKContentsLoginRules login;
};
} // namespace

TEST_F(ZKContentsRequestRulesTest, StageFieldsAndClearTablesComeFromTheTables)
{
    const struct
    {
        int32_t level;
        // An empty optional means there is no such level, as for 0 and 4. A value of 0 means the
        // level exists without a map, as for 3.
        std::optional<uint32_t> stageMap;
    } fields[] = {{0, std::nullopt}, {1, 5001u}, {2, 5002u}, {3, 0u}, {4, std::nullopt}};
    for (const auto& f : fields)
    {
        const auto field = stages.NormalField(f.level);
        // Asserted so that the expected map is read below only when there is one.
        ASSERT_EQ(field.has_value(), f.stageMap.has_value()) << f.level;
        if (field)
        {
            EXPECT_EQ(field->Level, f.level);
            EXPECT_EQ(field->StageMapUID, *f.stageMap);
        }
    }
    EXPECT_EQ(stages.MaxNormalLevel(), 2) << "the last level with a stage map";
    // Stage and login rules must agree on the highest level, so both are asked.
    EXPECT_EQ(login.MaxNormalLevel(), 2);

    const struct
    {
        ZKStageType type;
        ZKStageClearTable pay;
    } tables[] = {
        {ZKStageType::Normal, {1, 3, 2}}, {ZKStageType::Hard, {3, 5, 4}}, {ZKStageType::Super, {5, 8, 6}}};
    for (const auto& t : tables)
    {
        const ZKStageClearTable pay = stages.ClearTable(t.type);
        EXPECT_EQ(pay.Chocolate, t.pay.Chocolate) << static_cast<int>(t.type);
        EXPECT_EQ(pay.Stars, t.pay.Stars) << static_cast<int>(t.type);
        EXPECT_EQ(pay.Watermelons, t.pay.Watermelons) << static_cast<int>(t.type);
    }
    EXPECT_EQ(stages.RevivalCost(), 90);
}

TEST_F(ZKContentsRequestRulesTest, AStageEntrySpendsAHeartAndBoostersAllOrNothing)
{
    SetHearts(3);
    // A negative count spends hearts, and adding the same number brings the old count back.
    stages.AddHearts(-1);
    EXPECT_EQ(stages.HeartCount(), 2);
    stages.AddHearts(1);
    EXPECT_EQ(stages.HeartCount(), 3);

    m_account.UserData.BoostCount01 = 1;
    // The whole list is checked before anything is spent; taking boosters one by one would leave 0
    // after a refusal.
    EXPECT_FALSE(stages.UseBoosters({Booster, Booster}, 0)) << "two asked, one held";
    EXPECT_EQ(m_account.UserData.BoostCount01, 1) << "a refused entry spends none";
    // The second argument names the free booster. Both entries match it, so the one held booster
    // stays.
    EXPECT_TRUE(stages.UseBoosters({Booster, Booster}, Booster)) << "the free booster costs nothing";
    EXPECT_EQ(m_account.UserData.BoostCount01, 1);
    EXPECT_TRUE(stages.UseBoosters({Booster}, 0));
    EXPECT_EQ(m_account.UserData.BoostCount01, 0);

    // The gold is compared with its starting value, so the test does not depend on what the
    // fixture gives the player.
    const int32_t gold = m_account.UserData.Gold;
    stages.AddGold(40, true);
    stages.AddChocolate(2);
    EXPECT_EQ(m_account.UserData.Gold, gold + 40);
    EXPECT_GT(m_dirty, 0);
}

TEST_F(ZKContentsRequestRulesTest, GrantedMailWaitsInTheSavedMailboxWithItsLife)
{
    EXPECT_EQ(grants.MailLifeTimeSec(false), 300);
    EXPECT_EQ(grants.MailLifeTimeSec(true), 900);
    const int dirty = m_dirty;
    grants.AddMail(Booster, 2, 7, 300);
    grants.AddMail(Consume, 1, 8, 900);
    const auto& mails = m_account.MailData.MailItemList;
    ASSERT_EQ(mails.size(), 2u);
    // Both mails are added without moving the clock, so an ID made from the time alone would be
    // the same for both.
    EXPECT_NE(mails[0].ID, mails[1].ID);
    EXPECT_EQ(mails[0].Type, 7);
    EXPECT_EQ(mails[0].Count, 2);
    EXPECT_EQ(mails[0].LifeTimeSec, 300);
    EXPECT_EQ(mails[0].SendTimeSec, UnixNow());
    EXPECT_TRUE(mails[0].IsNewMail);
    EXPECT_EQ(mails[1].LifeTimeSec, 900);
    // The count is compared with the one before the mails, since earlier steps may have marked the
    // account already.
    EXPECT_GT(m_dirty, dirty);
}

TEST_F(ZKContentsRequestRulesTest, RewardDropsRollFromTheDropTable)
{
    Drop(9500, Weapon);
    // The drop was added after SetUp had bound the tables, so they are bound again before the
    // roll.
    Bind();
    const ZKRewardSummaryPtr known = grants.RollRewardDrop(9500);
    ASSERT_TRUE(known);
    ASSERT_TRUE(known->ItemList);
    ASSERT_EQ(known->ItemList->size(), 1u);
    EXPECT_EQ(known->ItemList->front().ItemUID, Weapon);
    const ZKRewardSummaryPtr unknown = grants.RollRewardDrop(9999);
    ASSERT_TRUE(unknown);
    // An unknown drop gives a summary that is not null, but its item list may be null or empty.
    // Callers have to check the list before they read it.
    EXPECT_FALSE(unknown->ItemList && !unknown->ItemList->empty());
    // Compares addresses: the rules hand out the fixture's own item table, not a copy.
    EXPECT_EQ(&grants.Items(), m_items.get());
}

TEST_F(ZKContentsRequestRulesTest, TheLoginReadsQuestsAlbumsAndChestsFromTheSaveAndTables)
{
    m_account.OnlyClientData.QuestList.push_back({});
    auto& q = m_account.OnlyClientData.QuestList.back();
    q.QuestGroupID = 2;
    q.DuringQuestID = Quest2;
    q.QuestValue = 4;
    q.IsNewCanGetReward = true;
    const auto quests = login.QuestList();
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0].QuestGroupID, 2);
    EXPECT_EQ(quests[0].DuringQuestID, Quest2);
    EXPECT_EQ(quests[0].QuestValue, 4);
    // The answer's CanGetReward is taken from the save's IsNewCanGetReward.
    EXPECT_TRUE(quests[0].CanGetReward);

    EXPECT_TRUE(login.AlbumAvatarState(Album).has_value());
    EXPECT_FALSE(login.AlbumAvatarState(Album + 1).has_value()) << "no row, no state";
    EXPECT_EQ(login.DefaultOutfit().Album, Album);
    EXPECT_EQ(login.TicketSeasonRewardCount(), 1);
}

TEST_F(ZKContentsRequestRulesTest, ANewPlayersOutfitIsTheItemTablesFirstPartOfEachKindInEachPose)
{
    // The albums' records hold no outfit yet: the defaults come from the item table.
    auto& items = m_items->Datas;
    // Only the standing parts are added here; the sitting ones expected below are rows the fixture
    // already has. The pose on each row decides which half of the outfit it can fill.
    Put<ZKItemData_Costume>(items, 160u).AvatarStateType = ZKAvatarStateType::Stand;
    Put<ZKItemData_Guitar>(items, 161u).AvatarStateType = ZKAvatarStateType::Stand;
    Put<ZKItemData_Accessory>(items, 162u).AvatarStateType = ZKAvatarStateType::Stand;
    const ZKILoginRules::Outfit outfit = login.DefaultOutfit();
    EXPECT_EQ(outfit.CostumeSit, SitCostume);
    EXPECT_EQ(outfit.GuitarSit, Guitar);
    EXPECT_EQ(outfit.AccessorySit, TicketAccessory);
    EXPECT_EQ(outfit.CostumeStand, 160u);
    EXPECT_EQ(outfit.GuitarStand, 161u);
    EXPECT_EQ(outfit.AccessoryStand, 162u);
    EXPECT_EQ(outfit.Album, Album);
}
