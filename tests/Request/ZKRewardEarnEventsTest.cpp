// The item-earn events of a granted reward: one per goods kind that came and
// one per granted item that has an event of its own, in a fixed order, with
// the totals the modules hold after the grant.

#include "ZKGameConstants.h"
#include "ZKInventoryState.h"
#include "ZKItemData.h"
#include "ZKRewardReceiverSteps.h"

#include "ZKAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// These uids are local to the test, and two of them reach the expected texts: 95 gives
// "Weapon_95", and 80 and 90 are looked up in the constants' lists to give "consume_1" and
// "booster_0".
enum : uint32_t
{
    UnlimitedHearts = 70,
    MoreHearts = 71,
    HeartItem = 72,
    AdsTicketItem = 73,
    SecondConsume = 80,
    FirstBooster = 90,
    Weapon = 95,
};

// Only the uid is filled in; the caller sets whatever else its event needs before the row moves
// into the table.
template <class T> std::unique_ptr<T> Row(uint32_t uid)
{
    auto row = std::make_unique<T>();
    row->UID = uid;
    return row;
}

class ZKRewardEarnEventsTest : public ::testing::Test
{
protected:
    ZKItemCategory table;
    std::unique_ptr<ZKInventoryState> inventory;
    std::shared_ptr<ZKAnalytics::Recorder> events = std::make_shared<ZKAnalytics::Recorder>();
    // The sink is global, so the one found at the start is kept here and put back after each test.
    std::shared_ptr<ZKAnalytics::Sink> previous;
    // Copied while the fixture is constructed, which is before SetUp overwrites the global table;
    // taking the copy any later would save the test's own values.
    ZKGameConstantsTable savedConstants = ZKGameConstants::Table;

    void SetUp() override
    {
        auto unlimited = Row<ZKItemData_Event>(UnlimitedHearts);
        unlimited->EventItemType = ZKEventItemType::Infinite_Heart;
        // The seconds end up in the item name: 3600 gives "infiniteheart_3600", or
        // "infiniteheart_mail_3600" when the item came by mail.
        unlimited->Value01 = 3600;
        table.Datas.Insert(UnlimitedHearts, std::move(unlimited));
        auto more = Row<ZKItemData_Event>(MoreHearts);
        more->EventItemType = ZKEventItemType::Maxup_Heart;
        table.Datas.Insert(MoreHearts, std::move(more));
        auto heart = Row<ZKItemData_Money>(HeartItem);
        heart->MoneyType = ZKMoneyType::Stamina;
        table.Datas.Insert(HeartItem, std::move(heart));
        auto ticket = Row<ZKItemData_Money>(AdsTicketItem);
        ticket->MoneyType = ZKMoneyType::AdsSkipTicket;
        table.Datas.Insert(AdsTicketItem, std::move(ticket));
        table.Datas.Insert(SecondConsume, Row<ZKItemData_Consume>(SecondConsume));
        table.Datas.Insert(FirstBooster, Row<ZKItemData_Boost>(FirstBooster));
        table.Datas.Insert(Weapon, Row<ZKItemData_Weapon>(Weapon));
        // The position in the list is the index the event names: SecondConsume stands at 1, hence
        // "consume_1", while 79 only fills position 0 and has no row. FirstBooster stands at 0,
        // hence "booster_0".
        ZKGameConstants::Table.ConsumeItemUIDs = {79, SecondConsume};
        ZKGameConstants::Table.BoostItemUIDs = {FirstBooster};
        inventory = std::make_unique<ZKInventoryState>(table);
        previous = ZKAnalytics::SetSink(events);
    }
    void TearDown() override
    {
        // Both globals go back to what they were, so a later test neither logs into this recorder
        // nor sees these uid lists.
        ZKAnalytics::SetSink(previous);
        ZKGameConstants::Table = savedConstants;
    }

    // Each event as "name item amount total".
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> out;
        for (const auto& e : events->GetEvents())
        {
            std::string line = e.name;
            // The outer loop runs over the wanted keys, so the words come in this order however
            // the event stores its parameters. A key the event lacks just leaves its word out.
            for (const char* key : {"ItemName", "RewardAmount", "TotalAmount"})
                for (const auto& [k, v] : e.parameters)
                    if (k == key)
                        line += " " + v;
            out.push_back(line);
        }
        return out;
    }
};
} // namespace

TEST_F(ZKRewardEarnEventsTest, EveryGrantedItemWithAnEventOfItsOwnIsLoggedInOrder)
{
    struct Case
    {
        const char* what;
        std::vector<ZKItemGrant> direct;
        std::vector<ZKItemGrant> mailed;
        int32_t adsTickets;
        int32_t gold;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"heart times name their kind; unlimited hearts their seconds",
         {{UnlimitedHearts, 1}, {MoreHearts, 1}},
         {},
         0,
         0,
         {"itemern_Heart infiniteheart_3600 000001 000001", "itemern_Heart maxupheart 000001 000001"}},
        {"mailed hearts and heart times say they came by mail",
         {},
         {{HeartItem, 3}, {UnlimitedHearts, 1}, {MoreHearts, 1}},
         0,
         0,
         {"itemern_Heart heart_mail 000003 000000", "itemern_Heart infiniteheart_mail_3600 000001 000001",
          "itemern_Heart maxupheart_mail 000001 000001"}},
        {"the tickets' sum, then each ticket item",
         {{AdsTicketItem, 2}},
         {},
         4,
         0,
         {"itemern_AdsTicket AdsSkipTicket 000004 000000", "itemern_AdsTicket AdsSkipTicket 000002 000000"}},
        {"consume items and boosters by their index, weapons by uid, before the gold",
         {{Weapon, 1}, {FirstBooster, 2}, {SecondConsume, 3}},
         {},
         0,
         50,
         {"itemern_Consume consume_1 000003 000003", "itemern_Booster booster_0 000002 000002",
          "itemern_Weapon Weapon_95 000001 000001", "itemern_Gold gold 000050 000000"}},
        {"an item that is none of these, or has no row, logs nothing", {{4242, 1}}, {{4243, 1}}, 0, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        events->Clear();
        // A fresh inventory for each case keeps counts from adding up: the second case expects a
        // total of 000001 for unlimited hearts, though the first case granted one too.
        inventory = std::make_unique<ZKInventoryState>(table);
        ZKRewardResult reward;
        reward.AdsSkipTicketChange = c.adsTickets;
        reward.GoldChange = c.gold;
        // The lists are set only when the case has grants, so the other cases keep them unset, not
        // present but empty.
        if (!c.direct.empty())
            reward.ItemList = c.direct;
        if (!c.mailed.empty())
            reward.MailItemList = c.mailed;
        // Direct grants enter the inventory before the logging, since the totals are those held
        // afterwards: three of item 80 give "consume_1 000003 000003". Mailed grants are not
        // added.
        for (const ZKItemGrant& grant : c.direct)
            inventory->AddItemCount(grant.ItemUID, grant.Count);
        // With null as the third argument the gold, ticket and heart lines are expected to carry a
        // total of 000000, while the consume, booster and weapon totals come from the inventory.
        ZKLogRewardEarn(&reward, "questreward", nullptr, {"u1", "a1", 12}, inventory.get());
        EXPECT_EQ(Logged(), c.logged);
        // The place is checked apart because Logged leaves it out of its lines.
        for (const auto& e : events->GetEvents())
            for (const auto& [k, v] : e.parameters)
                if (k == "Place")
                {
                    EXPECT_EQ(v, "questreward");
                }
    }
}
