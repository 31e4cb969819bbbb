/*
 * Grants reward summaries and drops through a request processor and checks three traces of each
 * grant: the calls it made to its rules, the fields it changed in the account, and the result it
 * returned. A recording set of rules stands in for the content's own; gold, hearts, the star chest
 * ticket state, items and mails pass through it, while the other goods are read straight from the
 * account. The recording rules write to the same account as the processor, so values they change
 * can come back in the result. The last test uses the world's own processor, which was built
 * without rules.
 */
#include "ZKIRewardGrantRules.h"
#include "ZKRequestTestWorld.h"

#include "ZKItemData.h"
#include "ZKLogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Records what a grant asked of the rules; the heart and event items change
// the save as the real rules would.
struct FakeGrantRules final : ZKIRewardGrantRules
{
    // Borrowed from the world. The methods that change the account write through it, so it has to
    // be set before the first grant, as SetUp does.
    ZKLocalDataManager* data = nullptr;
    ZKItemCategory items;
    // One text per call, in call order, so that comparing the list checks the order and the
    // arguments together.
    std::vector<std::string> calls;
    std::map<uint32_t, ZKRewardSummaryPtr> drops;

    void AddGold(int32_t n, bool countGold) override
    {
        data->Account.UserData.AddGold(n);
        calls.push_back("gold " + std::to_string(n) + (countGold ? " counted" : ""));
    }
    void AddHearts(int32_t n) override
    {
        // Hearts are kept as a time here, not as a count: each one moves the time back by 600
        // seconds, so two hearts turn 100000 into 98800.
        data->Account.UserData.HeartModifyTimeSec -= 600 * n;
        calls.push_back("hearts " + std::to_string(n));
    }
    void SetStarChestTicketState(int32_t state) override
    {
        data->Account.UserData.StarChestTicketState = state;
        calls.push_back("ticket state " + std::to_string(state));
    }
    void AddItem(uint32_t uid, int32_t count, bool refresh) override
    {
        // The two event items leave fixed end times in two different parts of the account. The
        // test then finds 5000 and 6000 in the result, which shows that the result takes the times
        // from the account after the items were added.
        if (uid == 70)
            data->Account.UserData.EndMaxUpHeartTimeSec = 5000;
        if (uid == 71)
            data->Account.OnlyClientData.EndHeartFreeTimeSec = 6000;
        calls.push_back("item " + std::to_string(uid) + " x" + std::to_string(count) +
                        (refresh ? " refresh" : ""));
    }
    void AddMail(uint32_t uid, int32_t count, int32_t type, int64_t life) override
    {
        calls.push_back("mail " + std::to_string(uid) + " x" + std::to_string(count) + " type " +
                        std::to_string(type) + " life " + std::to_string(life));
    }
    // The two lifetimes differ so that the recorded mail shows which value of the premium flag got
    // here.
    int64_t MailLifeTimeSec(bool premium) const override { return premium ? 900 : 300; }
    ZKRewardSummaryPtr RollRewardDrop(uint32_t id) override
    {
        auto it = drops.find(id);
        // An id without a drop rolls to an empty summary, not to null.
        return it == drops.end() ? std::make_shared<ZKRewardSummary>() : it->second;
    }
    const ZKItemCategory& Items() const override { return items; }
};

template <class T> std::unique_ptr<ZKItemData> EventRow(uint32_t uid, ZKEventItemType type)
{
    auto row = std::make_unique<T>();
    row->UID = uid;
    row->EventItemType = type;
    return row;
}

class ZKRewardGrantTest : public ::testing::Test
{
protected:
    ZKRequestTestWorld world;
    FakeGrantRules rules;
    // Declared after the world and the rules, so it is destroyed before the objects it was given.
    std::unique_ptr<ZKLocalRequestProcessor> processor;

    void SetUp() override
    {
        rules.data = world.data.get();
        rules.items.Datas.Insert(70u, EventRow<ZKItemData_Event>(70, ZKEventItemType::Maxup_Heart));
        rules.items.Datas.Insert(71u, EventRow<ZKItemData_Event>(71, ZKEventItemType::Infinite_Heart));
        // The world passes a sync counter as the third service; here it stays null and the rules
        // are added as the fourth.
        processor = std::make_unique<ZKLocalRequestProcessor>(
            ZKLocalRequestProcessor::Services{*world.data, world.receiver, nullptr, &rules});
        world.data->Account.UserData.HeartModifyTimeSec = 100000;
    }
};

TEST_F(ZKRewardGrantTest, GoodsAreGrantedInOrderAndReported)
{
    ZKRewardSummary summary;
    summary.GoldCount = 40;
    summary.WatermeloneCount = 2;
    summary.HalloweenCandyCount = 4;
    summary.ContinueTicketCount = 1;
    summary.ChocolateCount = 6;
    summary.StarTicketCount = 3;
    summary.AdsSkipTicketCount = 5;
    summary.HeartCount = 2;
    const auto result = processor->GrantRewardSummary(&summary, true, false);
    const auto& user = world.data->Account.UserData;
    // Three star tickets set the state to 1, not to 3; the number itself shows only in the
    // result's StarTicketChange. Watermelons, chocolate and the other tickets make no call to the
    // rules.
    EXPECT_EQ(rules.calls, (std::vector<std::string>{"gold 40 counted", "ticket state 1", "hearts 2"}));
    EXPECT_EQ(user.Gold, 40);
    EXPECT_EQ(user.Watermelone, 6); // the candies are kept as watermelons
    EXPECT_EQ(user.ContinueTicket, 1);
    EXPECT_EQ(user.Chocolate, 6);
    EXPECT_EQ(user.AdsSkipTicket, 5);
    EXPECT_EQ(user.StarChestTicketState, 1);
    EXPECT_EQ(result->GoldChange, 40);
    // The account holds 2 + 4 = 6 watermelons, but the result still reports the two kinds apart.
    EXPECT_EQ(result->WatermeloneChange, 2);
    EXPECT_EQ(result->HalloweenCandyChange, 4);
    EXPECT_EQ(result->StarTicketChange, 3);
    EXPECT_EQ(result->HeartChange, 2);
    EXPECT_EQ(result->HeartModifyTimeSec, 100000 - 1200);
    EXPECT_FALSE(result->ItemList);
    EXPECT_FALSE(result->MailItemList);
    EXPECT_TRUE(world.data->IsAccountDirty());
}

TEST_F(ZKRewardGrantTest, ItemsAndMailsAreGrantedAndEventItemsReportTheirTimes)
{
    ZKRewardSummary summary;
    // Item 12 has no row in the rules' table and is still granted and reported; only 70 and 71
    // have end times to report.
    summary.ItemList = std::vector<ZKItemGrant>{{70, 1}, {71, 1}, {12, 3}};
    summary.MailItemList = std::vector<ZKItemGrant>{{12, 9}};
    for (bool premium : {false, true})
    {
        SCOPED_TRACE(premium);
        // The account and the rules last over both rounds, so the calls of the first have to go
        // before the second is compared.
        rules.calls.clear();
        const auto result = processor->GrantRewardSummary(&summary, false, premium);
        // Premium changes both the mail type (3 instead of 0) and the lifetime asked of the rules.
        // The mail comes after the direct items.
        const std::string mail = premium ? "mail 12 x9 type 3 life 900" : "mail 12 x9 type 0 life 300";
        EXPECT_EQ(rules.calls, (std::vector<std::string>{"item 70 x1 refresh", "item 71 x1 refresh",
                                                         "item 12 x3 refresh", mail}));
        ASSERT_TRUE(result->ItemList && result->MailItemList);
        EXPECT_EQ(*result->ItemList, *summary.ItemList);
        EXPECT_EQ(*result->MailItemList, *summary.MailItemList);
        EXPECT_EQ(result->EndMaxUpHeartTimeSec, 5000);
        EXPECT_EQ(result->EndHeartFreeTimeSec, 6000);
        EXPECT_EQ(result->GoldChange, 0);
    }
}

TEST_F(ZKRewardGrantTest, NothingToGrantChangesNothing)
{
    // Null still gives a result with zero changes, so the caller can read it without a check.
    const auto none = processor->GrantRewardSummary(nullptr, true, false);
    ASSERT_TRUE(none);
    const ZKRewardSummary empty;
    processor->GrantRewardSummary(&empty, true, false);
    processor->GrantRewardDrop(404, true, false); // a drop the table lacks
    EXPECT_TRUE(rules.calls.empty());
    EXPECT_FALSE(world.data->IsAccountDirty());
    EXPECT_EQ(none->GoldChange, 0);
}

TEST_F(ZKRewardGrantTest, ADropIsRolledThenGranted)
{
    auto drop = std::make_shared<ZKRewardSummary>();
    drop->GoldCount = 15;
    rules.drops[8] = drop;
    // The first flag is false here, so the gold call is recorded without " counted".
    const auto result = processor->GrantRewardDrop(8, false, false);
    EXPECT_EQ(result->GoldChange, 15);
    EXPECT_EQ(rules.calls, std::vector<std::string>{"gold 15"});
}

TEST(ZKRewardGrant, WithoutTheContentsRulesNothingIsGrantedAndItIsLogged)
{
    ZKRequestTestWorld world;
    ZKRewardSummary summary;
    summary.GoldCount = 5;
    // The capture has to exist before the grant, or the line it logs would be missed.
    ZKLogCapture log;
    const auto result = world.processor->GrantRewardSummary(&summary, true, false);
    // The result stays at zero as well, so the caller is not told of gold the account never got.
    EXPECT_EQ(result->GoldChange, 0);
    EXPECT_EQ(world.data->Account.UserData.Gold, 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}
} // namespace
