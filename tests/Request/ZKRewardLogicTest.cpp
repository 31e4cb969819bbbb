/*
 * Rolls reward drops with scripted random numbers and checks what they yield, then checks how
 * summaries are multiplied and turned into a list of entries. The fixture fills an item table, a
 * drop table and the goods' uids; Roll queues the planned draws and hands the logic a function
 * that takes them one by one. Since a draw too many and a draw left over both fail the test, each
 * case fixes the number of draws a roll takes as well as its outcome. A change to the order of
 * draws in the logic therefore shows up here.
 */
#include "ZKRewardLogic.h"

#include "ZKGameConstantsTable.h"
#include "ZKItemData.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace
{
// Draws handed out in order; the test fails on a draw it did not plan.
struct ScriptedDraw
{
    // Shared, so that copies of the function Fn returns take from one queue, and Roll can see
    // afterwards what is left.
    std::shared_ptr<std::deque<float>> left = std::make_shared<std::deque<float>>();
    ZKRewardDraw Fn() const
    {
        return [left = left]
        {
            if (left->empty())
            {
                ADD_FAILURE() << "a draw more than the roll should take";
                // ADD_FAILURE does not end the test, so a value is still needed to let the roll
                // finish.
                return 0.0f;
            }
            const float r = left->front();
            left->pop_front();
            return r;
        };
    }
};

template <class T> void AddItem(ZKItemCategory& items, uint32_t uid, int32_t grade = 0)
{
    auto row = std::make_unique<T>();
    row->UID = uid;
    // Checked at compile time, so one helper serves row classes with and without a grade; for the
    // latter the argument is ignored.
    if constexpr (requires { row->Grade; })
        row->Grade = grade;
    items.Datas.Insert(uid, std::move(row));
}

// The payment type decides the list an item lands in: Immediate goes to the summary itself, Mail
// to its MailItemList.
std::unique_ptr<ZKRewardDropAssignItem> Assign(uint32_t uid, float rate, int32_t min, int32_t max,
                                               ZKPaymentsType pay = ZKPaymentsType::Immediate)
{
    auto e = ZKRewardDropFactory::CreateAssignItem();
    e->ItemRefUID = uid;
    e->Rate = rate;
    e->MinCount = min;
    e->MaxCount = max;
    e->PaymentsType = pay;
    return e;
}

// Gold 1, chocolate 2, the puzzle ticket 5; consume items 31 and 32 of grade
// 1 and 33 of grade 2; a costume 40; drops 100 (assign) and 200 (random).
class ZKRewardLogicTest : public ::testing::Test
{
protected:
    ZKItemCategory items;
    ZKRewardDropCategory drops;
    ZKGameConstantsTable constants;
    // Points at the members above, so the rows SetUp adds afterwards are seen by each roll.
    ZKRewardLogic::Tables tables{&drops, &items, &constants};
    ScriptedDraw draw;

    void SetUp() override
    {
        // These uids turn an item into goods: uid 1 is counted in GoldCount and 2 in
        // ChocolateCount, while 5 is recognised only to be left out. Other uids go to the item
        // list.
        constants.GoldItemUID = 1;
        constants.ChocolateItemUID = 2;
        constants.PuzzleTicketItemUID = 5;
        for (uint32_t uid : {1u, 2u, 5u})
            AddItem<ZKItemData_Money>(items, uid);
        AddItem<ZKItemData_Consume>(items, 31, 1);
        AddItem<ZKItemData_Consume>(items, 32, 1);
        AddItem<ZKItemData_Consume>(items, 33, 2);
        AddItem<ZKItemData_Costume>(items, 40);

        auto assign = ZKRewardDropFactory::CreateDrop(100, ZKRewardDropType::Assign);
        // A cast to a reference throws when the factory made another class, so a wrong type fails
        // in the setup and not later as an odd roll.
        auto& groups = dynamic_cast<ZKRewardDropAssign&>(*assign).Datas;
        auto first = ZKRewardDropFactory::CreateAssignGroup();
        first->Datas.push_back(Assign(1, 1.0f, 10, 20));
        first->Datas.push_back(Assign(2, 3.0f, 1, 3));
        groups.push_back(std::move(first));
        auto second = ZKRewardDropFactory::CreateAssignGroup();
        second->Datas.push_back(Assign(31, 0.0f, 2, 2, ZKPaymentsType::Mail));
        second->Datas.push_back(Assign(5, 0.0f, 4, 4));
        groups.push_back(std::move(second));
        drops.Datas.Insert(100u, std::move(assign));

        auto random = ZKRewardDropFactory::CreateDrop(200, ZKRewardDropType::Random);
        auto group = ZKRewardDropFactory::CreateRandomGroup();
        auto consume = ZKRewardDropFactory::CreateRandomItem(ZKRewardDropItemType::Consume);
        auto& c = dynamic_cast<ZKRewardDropRandomItemConsume&>(*consume);
        c.Rate = 1.0f;
        c.MinCount = 1;
        c.MaxCount = 3;
        // A critical draw of 0.05 falls under this rate and one of 0.5 does not, which chooses
        // between the two pairs of bounds.
        c.CriRate = 0.1f;
        c.CriMinCount = 10;
        c.CriMaxCount = 11;
        // The first weight belongs to grade 1 and the second to grade 2. With equal weights a draw
        // of 0.2 gives grade 1 and 0.9 gives grade 2.
        c.GradeRateList = {1.0f, 1.0f};
        group->Datas.push_back(std::move(consume));
        auto weapon = ZKRewardDropFactory::CreateRandomItem(ZKRewardDropItemType::Weapon);
        // Same weight as the consume entry, so the entry draw splits in the middle: 0.1 picks
        // consume and 0.9 picks this one.
        weapon->Rate = 1.0f;
        group->Datas.push_back(std::move(weapon));
        dynamic_cast<ZKRewardDropRandom&>(*random).Datas.push_back(std::move(group));
        drops.Datas.Insert(200u, std::move(random));
    }

    ZKRewardSummaryPtr Roll(uint32_t id, std::initializer_list<float> draws)
    {
        *draw.left = draws;
        auto summary = ZKRewardLogic::RollRewardDrop(tables, id, draw.Fn());
        EXPECT_TRUE(draw.left->empty()) << "draws left over: the roll took fewer than planned";
        return summary;
    }
};

TEST_F(ZKRewardLogicTest, AnAssignDropPicksThenCountsPerGroupInTableOrder)
{
    struct Case
    {
        const char* name;
        std::initializer_list<float> draws;
        int32_t gold, chocolate;
    };
    // The draws are the first group's pick, its count, then the second group's pick. A count draw
    // of 0.99 over 10 to 20 gives 10 + 9.9, cut to 19; 0.999 over 1 to 3 gives 1 + 1.998, cut to
    // 2.
    const Case cases[] = {
        // weights 1:3 over a total of 4: a pick at 1/4 or below is the gold entry
        {"the first quarter picks gold, its count drawn next", {0.25f, 0.99f, 0.0f}, 19, 0},
        {"above it picks chocolate, whose count is never its maximum", {0.26f, 0.999f, 0.0f}, 0, 2},
        {"the lowest count draw gives the minimum", {0.9f, 0.0f, 0.0f}, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto s = Roll(100, c.draws);
        EXPECT_EQ(s->GoldCount, c.gold);
        EXPECT_EQ(s->ChocolateCount, c.chocolate);
        // The second group's rates are all 0: a uniform pick; its first entry
        // goes to the mailbox with its fixed count, which takes no draw.
        ASSERT_TRUE(s->MailItemList);
        EXPECT_EQ(*s->MailItemList, (std::vector<ZKItemGrant>{{31, 2}}));
        EXPECT_FALSE(s->ItemList);
    }
    // A pick of 0.0 still lands on the first entry, gold, at its minimum of 10. The 0.99 picks the
    // second group's last entry, the ticket, so the mailed item is absent too.
    const auto ticket = Roll(100, {0.0f, 0.0f, 0.99f});
    EXPECT_EQ(ticket->GoldCount, 10);
    EXPECT_FALSE(ticket->MailItemList);
    EXPECT_FALSE(ticket->ItemList) << "a puzzle ticket is dropped";
}

TEST_F(ZKRewardLogicTest, ARandomDropGivesOnlyConsumeEntriesByCriticalCountGradeAndItem)
{
    // entry, critical, count, grade, item
    auto s = Roll(200, {0.1f, 0.5f, 0.6f, 0.2f, 0.7f});
    ASSERT_TRUE(s->ItemList);
    // The 0.5 is not critical, so the count is 1 + 0.6 * 2 = 2.2, cut to 2. The 0.2 gives grade 1,
    // which holds 31 and 32, and 0.7 picks the second of them.
    EXPECT_EQ(*s->ItemList, (std::vector<ZKItemGrant>{{32, 2}}));
    // A critical draw counts between its own bounds (10 up to 11); grade 2.
    s = Roll(200, {0.1f, 0.05f, 0.99f, 0.9f, 0.0f});
    EXPECT_EQ(*s->ItemList, (std::vector<ZKItemGrant>{{33, 10}}));
    // One draw is enough: once the weapon entry is picked, no critical, count, grade or item draw
    // follows.
    s = Roll(200, {0.9f});
    EXPECT_FALSE(s->ItemList) << "a weapon entry gives nothing";
    EXPECT_FALSE(s->MailItemList);
    s = Roll(300, {});
    EXPECT_FALSE(s->ItemList) << "an id the table lacks";
}

TEST_F(ZKRewardLogicTest, MultiplyingLeavesAvatarsAndTheEntryListShowsOnlyGains)
{
    ZKRewardSummary s;
    ZKRewardLogic::AddToSummary(s, constants, 1, 50);
    ZKRewardLogic::AddToSummary(s, constants, 31, 3);
    ZKRewardLogic::AddToSummary(s, constants, 40, 1);
    ZKRewardLogic::MultiplySummary(s, items, 2);
    EXPECT_EQ(s.GoldCount, 100);
    // Gold doubles from 50 to 100 and the consume item from 3 to 6, but the costume stays at 1.
    EXPECT_EQ(*s.ItemList, (std::vector<ZKItemGrant>{{31, 6}, {40, 1}}));
    // Uid 999 has no row in the item table; a summary comes back all the same, with its item list
    // unset.
    EXPECT_EQ(ZKRewardLogic::MakeGoodsSummary(tables, 999, 5)->ItemList, std::nullopt);

    ZKRewardResult result;
    result.ChocolateChange = 5;
    result.GoldChange = 100;
    // A negative change is a cost and not a gain, so it makes no entry and the list has three.
    result.ContinueTicketChange = -1;
    result.ItemList = std::vector<ZKItemGrant>{{31, 6, 0, 2, 0}};
    const auto list = ZKRewardLogic::GetRewardEntryList(&result, true, constants);
    ASSERT_EQ(list.size(), 3u);
    // Gold comes before chocolate although chocolate was set first: the order is the function's
    // own, with the items after the goods.
    EXPECT_EQ(list[0].ItemUID, 1u);
    EXPECT_EQ(list[1].ItemUID, 2u);
    EXPECT_EQ(list[2].PieceCount, 2);
    EXPECT_TRUE(list[2].IsBuy);
    ZKRewardResult losses;
    losses.GoldChange = -90;
    EXPECT_TRUE(ZKRewardLogic::GetRewardEntryList(&losses, false, constants).empty());
    EXPECT_TRUE(ZKRewardLogic::GetRewardEntryList(nullptr, false, constants).empty());
}
} // namespace
