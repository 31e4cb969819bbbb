/*
 * Tests the player's goods, inventory and module registry against fixed rules and small item
 * tables. Goods derive hearts from the time passed since a stored charge time, so the tests move
 * the clock value in Rules or the stored time and compare counts and waits. The inventory takes
 * its items from the table at Reset and keeps counts within the int32 range from zero up. The
 * registry creates modules by slot, resets them in place and can be given its tables after the
 * modules exist, followed by another reset.
 */
#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKLocalData_Account.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKSNSState.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserAlbumState.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserMailBox.h"
#include "ZKUserQuestList.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Heart rules with plain fields: one heart per 600 seconds, at most 5. The goods object reads them
// through the interface when asked, so a test can change now after constructing it and see the
// effect.
struct Rules final : ZKIHeartRules
{
    int64_t now = 1767139200;
    int32_t interval = 600;
    int32_t max = 5;
    int64_t UnixNow() const override { return now; }
    int32_t HeartFillIntervalSec() const override { return interval; }
    int32_t HeartMaxCount() const override { return max; }
};

// T must derive from ZKItemData, since the returned pointer converts to the base type on the way
// out.
template <class T> std::unique_ptr<ZKItemData> Row(uint32_t uid)
{
    auto row = std::make_unique<T>();
    row->UID = uid;
    return row;
}
} // namespace

TEST(ZKGoodsState, HeartRechargeFromTheModifyTime)
{
    Rules rules;
    ZKGoodsState goods(rules);
    // 1500 seconds ago at 600 per heart gives 2 whole hearts, with 300 seconds already spent on
    // the third.
    goods.SetHeartChargeTime(rules.now - (2 * 600 + 300));
    EXPECT_EQ(goods.GetHeartCount(), 2);
    EXPECT_EQ(goods.GetPartialRecharge(), 300.0f);
    // The third heart needs 300 more seconds and the fourth and fifth need 600 each: 1500 seconds,
    // given in milliseconds.
    EXPECT_EQ(goods.GetTimeUntilHeartFullMs(), ((600 - 300) + 2 * 600) * 1000.0f);
    EXPECT_FALSE(goods.IsHeartFull());
    // With 2 hearts held, 4 more would make 6 and pass the maximum of 5, while 3 more land exactly
    // on it, which is allowed.
    EXPECT_TRUE(goods.WouldExceedHeartMax(4));
    EXPECT_FALSE(goods.WouldExceedHeartMax(3));

    // A charge time ahead of the clock must count as no time passed, not as a negative number of
    // hearts.
    goods.SetHeartChargeTime(rules.now + 50); // in the future
    EXPECT_EQ(goods.GetPartialRecharge(), 0.0f);
    EXPECT_EQ(goods.GetHeartCount(), 0);

    goods.SetHeartChargeTime(rules.now - 100 * 600 - 7);
    goods.Update();
    EXPECT_EQ(goods.GetHeartCount(), 5);
    EXPECT_EQ(goods.GetPartialRecharge(), 0.0f); // full: nothing in progress
    EXPECT_EQ(goods.GetTimeUntilHeartFullMs(), 0.0f);
}

TEST(ZKGoodsState, InfiniteHeartsAndWhatAResetKeeps)
{
    Rules rules;
    ZKGoodsState goods(rules);
    // 650 seconds would normally give one heart and 50 seconds of progress. The infinite period
    // overrides both and reports the full 5.
    goods.SetHeartChargeTime(rules.now - 650);
    goods.SetInfiniteHeartEndTime(rules.now + 10);
    goods.SetHeartMaxUpEndTime(rules.now + 20);
    goods.Update();
    EXPECT_EQ(goods.GetHeartCount(), 5);
    EXPECT_EQ(goods.GetPartialRecharge(), 0.0f);
    EXPECT_EQ(goods.GetTimeUntilHeartFullMs(), 0.0f);
    EXPECT_EQ(goods.GetInfiniteHeartRemainTicks(), 10 * 10'000'000LL);

    goods.SetGold(70);
    // Reset clears the currencies but leaves both timed effects running until their own end times.
    goods.Reset();
    EXPECT_EQ(goods.GetGold(), 0);
    EXPECT_TRUE(goods.IsInfiniteHeartActive());
    EXPECT_TRUE(goods.IsHeartMaxUpActive());
    // This passes both ends, at +10 and +20 seconds. The remaining time then stops at 0 and does
    // not go negative.
    rules.now += 30;
    EXPECT_FALSE(goods.IsInfiniteHeartActive());
    EXPECT_EQ(goods.GetHeartMaxUpRemainTicks(), 0);
}

TEST(ZKGoodsState, CurrenciesStayBetweenZeroAndTheLargestCount)
{
    Rules rules;
    ZKGoodsState goods(rules);
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    // The sum would be 95 above the int32 maximum, so the add has to saturate where plain int32
    // arithmetic would overflow.
    goods.SetGold(Max - 5);
    goods.AddGold(100);
    EXPECT_EQ(goods.GetGold(), Max);
    goods.SetChocolate(10);
    goods.AddChocolate(-25);
    EXPECT_EQ(goods.GetChocolate(), 0);
    goods.SetContinueTicket(-3);
    EXPECT_EQ(goods.GetContinueTicket(), 0);
    // The lowest int32 has no positive counterpart, so an add that negates its argument would
    // overflow here.
    goods.AddAdsSkipTicket(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(goods.GetAdsSkipTicket(), 0);
}

TEST(ZKInventoryState, OnlyCountableItemsOfTheTableAreHeld)
{
    ZKItemCategory table;
    table.Datas.Insert(5u, Row<ZKItemData_Weapon>(5));
    table.Datas.Insert(6u, Row<ZKItemData_Boost>(6));
    // The costume is in the table but must not be held, which leaves three items from four rows.
    table.Datas.Insert(7u, Row<ZKItemData_Costume>(7));
    table.Datas.Insert(8u, Row<ZKItemData_Consume>(8));
    ZKInventoryState inventory(table);
    inventory.Reset();
    ASSERT_EQ(inventory.Count(), 3u);
    EXPECT_EQ(inventory.FindItemByUID(7), nullptr);
    EXPECT_EQ(inventory.GetItemsByKind(ZKItemType::Boost).size(), 1u);

    EXPECT_FALSE(inventory.AddItemCount(7, 1)); // an avatar item
    EXPECT_FALSE(inventory.AddItemCount(99, 1));
    EXPECT_TRUE(inventory.AddItemCount(8, 3));
    // Taking 5 from 3 still returns true: the result says that the item is known, not that the
    // whole amount was there.
    EXPECT_TRUE(inventory.SubtractItemCount(8, 5));
    EXPECT_EQ(inventory.FindItemByUID(8)->GetCount(), 0); // never below 0
    EXPECT_TRUE(inventory.AddItemCount(8, std::numeric_limits<int32_t>::max()));
    EXPECT_TRUE(inventory.AddItemCount(8, 1));
    EXPECT_EQ(inventory.FindItemByUID(8)->GetCount(), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(inventory.SubtractItemCount(99, 1));

    inventory.SetItem(5, 0, 3, 1767000000);
    EXPECT_EQ(inventory.FindItemByUID(5)->GetLevel(), 3);
    EXPECT_FALSE(inventory.FindItemByUID(5)->CanFreeCharge()); // the row has no charge time
    // An unknown UID is ignored, so SetItem cannot add an item without a table row.
    inventory.SetItem(99, 1, 1, 1);
    EXPECT_EQ(inventory.Count(), 3u);

    // A row added after the last reset still enters through an add.
    table.Datas.Insert(9u, Row<ZKItemData_Weapon>(9));
    EXPECT_TRUE(inventory.AddItemCount(9, 1));
    EXPECT_EQ(inventory.Count(), 4u);
    inventory.Release();
    EXPECT_EQ(inventory.Count(), 0u);
}

TEST(ZKUserDataRegistry, ModulesByTheirSlotAndClass)
{
    Rules rules;
    ZKItemCategory table;
    table.Datas.Insert(6u, Row<ZKItemData_Boost>(6));
    ZKManualDeviceClock clock;
    ZKLocalData_Account account;
    // The four objects handed in are declared first, so they are destroyed after the registry.
    ZKUserDataRegistry registry({clock, rules, table, account});
    // The valid slots run from 0 to 11; these are the values just outside both ends.
    for (int slot : {-1, 12})
    {
        EXPECT_EQ(registry.CreateModule(slot), nullptr);
        EXPECT_FALSE(registry.AddModule(slot));
    }
    EXPECT_EQ(registry.ModuleCount(), 0u);
    registry.CreateAllModules();
    ASSERT_EQ(registry.ModuleCount(), 12u);
    auto* goods = registry.GetModule<ZKGoodsState>(ZKUserDataSlot::Goods);
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(registry.GetModuleByType<ZKGoodsState>(), goods);
    // Asking for the wrong class in a filled slot gives null, not a pointer of the wrong type.
    EXPECT_EQ(registry.GetModule<ZKGoodsState>(ZKUserDataSlot::Inven), nullptr);
    EXPECT_NE(registry.GetModule<ZKUserAccountInfo>(ZKUserDataSlot::Account), nullptr);
    EXPECT_NE(registry.GetModule<ZKUserMailBox>(ZKUserDataSlot::Mail), nullptr);
    EXPECT_NE(registry.GetModule<ZKUserQuestList>(ZKUserDataSlot::Quest), nullptr);
    EXPECT_NE(registry.GetModule<ZKPlayerTutorialManager>(ZKUserDataSlot::Tutorial), nullptr);
    EXPECT_NE(registry.GetModule<ZKStarChestState>(ZKUserDataSlot::StarChest), nullptr);
    EXPECT_NE(registry.GetModule<ZKUserAlbumState>(ZKUserDataSlot::AlbumCollection), nullptr);
    EXPECT_NE(registry.GetModule<ZKUserCollectionState>(ZKUserDataSlot::AvatarCollectionManager), nullptr);
    EXPECT_NE(registry.GetModule<ZKSNSState>(ZKUserDataSlot::SNS), nullptr);
    EXPECT_NE(registry.GetModule<ZKSummerEventState>(ZKUserDataSlot::SummerEvent), nullptr);

    goods->SetGold(9);
    // The modules are reset in place, so the goods pointer taken earlier is still good on the next
    // line.
    registry.ResetAll();
    EXPECT_EQ(goods->GetGold(), 0);
    // The inventory was empty until this reset, which took in the table's one boost row.
    EXPECT_EQ(registry.GetModule<ZKInventoryState>(ZKUserDataSlot::Inven)->Count(), 1u);
    EXPECT_EQ(registry.ModuleCount(), 12u);
    registry.ReleaseAll();
    EXPECT_EQ(registry.ModuleCount(), 0u);
    EXPECT_EQ(registry.GetModuleByType<ZKGoodsState>(), nullptr);
}

// The registry is made at boot, before the tables load; the modules that
// rebuild from the tables see the tables set afterwards, at their reset.
TEST(ZKUserDataRegistry, ModulesRebuildFromTablesSetAfterBoot)
{
    Rules rules;
    ZKItemCategory items;
    ZKManualDeviceClock clock;
    ZKLocalData_Account account;
    ZKUserDataRegistry registry({clock, rules, items, account});
    registry.CreateAllModules();
    registry.ResetAll(); // no tables yet: empty, and nothing fails
    auto* albums = registry.GetModuleByType<ZKUserAlbumState>();
    auto* tutorials = registry.GetModuleByType<ZKPlayerTutorialManager>();
    auto* quests = registry.GetModuleByType<ZKUserQuestList>();
    EXPECT_EQ(albums->GetCount(), 0);
    // Without a quest table UID 5 cannot be found, so the quest is refused. The same call succeeds
    // after the tables are set.
    EXPECT_FALSE(quests->SetQuest(1, 5, 0, false));

    ZKAlbumDataCategory albumTable;
    albumTable.AlbumDataList.push_back(std::make_unique<ZKAlbumData>());
    albumTable.AlbumDataList.back()->UID = 1;
    ZKTutorialCategory tutorialTable;
    tutorialTable.Datas.push_back(std::make_unique<ZKTutorialData>());
    tutorialTable.Datas.back()->UID = 3;
    tutorialTable.Datas.back()->StartConditionData = std::make_unique<ZKTutorialStartConditionData>();
    tutorialTable.Datas.back()->StartConditionData->TutorialStartConditionType =
        ZKTutorialStartConditionType::EnterField;
    ZKQuestCategory questTable;
    questTable.QuestList.push_back(std::make_unique<ZKQuestData>());
    questTable.QuestList.back()->UID = 5;
    ZKUserDataTables tables;
    tables.Albums = &albumTable;
    tables.Tutorials = &tutorialTable;
    tables.Quests = &questTable;
    registry.SetTables(tables);
    registry.ResetAll();
    // The module pointers taken before SetTables still serve here: new tables reach the existing
    // modules, which are not created again.
    EXPECT_EQ(albums->GetCount(), 1);
    EXPECT_EQ(albums->GetAlbumAt(0)->State, ZKAlbumState::Open);
    EXPECT_NE(tutorials->FindTutorial(3), nullptr);
    EXPECT_TRUE(quests->SetQuest(1, 5, 0, false));
    // The tables are declared after the registry and so are destroyed before it. Releasing here
    // lets the modules go while the tables they were given still exist.
    registry.ReleaseAll();
}
