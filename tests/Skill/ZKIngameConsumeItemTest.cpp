// Consume items in a play: their counts (free uses before the stock), the
// actor's item list and item skills, and a use through the executers.

#include "ZKIngameConsumeItem.h"
#include "ZKActorSkillSet.h"
#include "ZKExecuterTestPlay.h"
#include "ZKItemData.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace
{
// Makes a row of the wanted item type and returns it as the base type. Only a consume row has a
// skill reference, so for other types the assignment is compiled out and skillUid has no effect.
template <class T> std::unique_ptr<ZKItemData> Row(uint32_t uid, uint32_t skillUid = 0)
{
    auto row = std::make_unique<T>();
    row->UID = uid;
    if constexpr (std::is_same_v<T, ZKItemData_Consume>)
        row->SkillRefUID = skillUid;
    return row;
}

// Consume items 70 (skill 900) and 71 (skill 901, which no table lists), and
// a boost 72.
ZKItemCategory MakeItems()
{
    ZKItemCategory items;
    items.Datas.Insert(70u, Row<ZKItemData_Consume>(70, 900));
    items.Datas.Insert(71u, Row<ZKItemData_Consume>(71, 901));
    items.Datas.Insert(72u, Row<ZKItemData_Boost>(72));
    return items;
}

// A failed setup marks the test as failed but still returns the item, so the caller never gets
// null. The free uses are given separately because Setup takes only the owned count.
std::unique_ptr<ZKIngameConsumeItem> MakeItem(const ZKItemCategory& items, uint32_t uid, int32_t count,
                                              int32_t free = 0)
{
    auto item = std::make_unique<ZKIngameConsumeItem>();
    EXPECT_TRUE(item->Setup(&items, uid, count));
    item->SetFreeCount(free);
    return item;
}
} // namespace

TEST(ZKIngameConsumeItem, OnlyAConsumeItemOfTheTableIsSetUp)
{
    const ZKItemCategory items = MakeItems();
    const struct
    {
        const char* name;
        const ZKItemCategory* table;
        uint32_t uid;
        int32_t count;
        bool ok;
        // What GetCount gives afterwards: a count of -4 is accepted but held as 0, and a refused
        // setup holds 0 as well.
        int32_t held;
    } cases[] = {
        {"a consume item", &items, 70, 3, true, 3},
        {"a negative count holds nothing", &items, 70, -4, true, 0},
        {"a boost", &items, 72, 3, false, 0},
        {"an item the table lacks", &items, 99, 3, false, 0},
        {"no table", nullptr, 70, 3, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKIngameConsumeItem item;
        EXPECT_EQ(item.Setup(c.table, c.uid, c.count), c.ok);
        EXPECT_EQ(item.GetCount(), c.held);
        // A refused setup leaves no uid behind. Item 72 is in the table, yet as a boost it must
        // read 0 here and for its skill.
        EXPECT_EQ(item.GetItemUid(), c.ok ? c.uid : 0u);
        EXPECT_EQ(item.GetSkillRefUid(), c.ok ? 900u : 0u);
    }
}

// Every use takes a free one while any is left, then one of the stock; with
// none left a use spends nothing and says so.
TEST(ZKIngameConsumeItem, FreeUsesGoBeforeTheStock)
{
    const ZKItemCategory items = MakeItems();
    const struct
    {
        // With 3 owned and 1 free the total is 4: the first use takes the free one and leaves (3,
        // 0), the next three empty the stock, and the fifth returns false and changes nothing.
        int32_t owned, free;
        // After each use: (owned, free), and whether the use spent one.
        std::vector<std::tuple<int32_t, int32_t, bool>> uses;
    } cases[] = {
        {3, 1, {{3, 0, true}, {2, 0, true}, {1, 0, true}, {0, 0, true}, {0, 0, false}}},
        {0, 2, {{0, 1, true}, {0, 0, true}, {0, 0, false}}},
        {1, 0, {{0, 0, true}, {0, 0, false}}},
        {0, 0, {{0, 0, false}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("owned " + std::to_string(c.owned) + ", free " + std::to_string(c.free));
        auto item = MakeItem(items, 70, c.owned, c.free);
        EXPECT_EQ(item->GetCount(), c.owned + c.free);
        // The uses run on one item in sequence, so each expected state builds on the one before
        // it.
        for (const auto& [owned, free, spent] : c.uses)
        {
            EXPECT_EQ(item->UseOne(), spent);
            EXPECT_EQ(item->GetOwnedCount(), owned);
            EXPECT_EQ(item->GetFreeCount(), free);
        }
    }
}

TEST(ZKIngameConsumeItem, BoughtUsesAddToTheStockWithoutWrapping)
{
    const ZKItemCategory items = MakeItems();
    auto item = MakeItem(items, 70, 2, 1);
    // The bought uses go to the stock alone: 2 + 3 gives 5, and the free use is not part of that
    // number.
    item->AddCount(3);
    EXPECT_EQ(item->GetOwnedCount(), 5);
    item->AddCount(-7);
    EXPECT_EQ(item->GetOwnedCount(), 5) << "nothing is taken back";
    // 5 plus the largest int32_t would overflow, so the stock has to stop at a limit. The total
    // must hold too, although one free use is still counted in it.
    item->AddCount(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(item->GetCount(), std::numeric_limits<int32_t>::max());
    // Clears the item's identity along with its counts, so it can no longer be found as item 70.
    item->Release();
    EXPECT_EQ(item->GetFreeCount(), 0);
    EXPECT_EQ(item->GetItemUid(), 0u);
}

TEST(ZKActorSkillSet, ConsumeItemsAreListedOnceInTheOrderAdded)
{
    const ZKItemCategory items = MakeItems();
    ZKActorSkillSet set;
    // Item 71 goes in before 70, so finding 70 at index 1 shows that the list keeps the order of
    // adding and does not sort by uid.
    EXPECT_TRUE(set.AddConsumeItem(MakeItem(items, 71, 1)));
    EXPECT_TRUE(set.AddConsumeItem(MakeItem(items, 70, 2)));
    EXPECT_FALSE(set.AddConsumeItem(MakeItem(items, 70, 5))) << "a second item of a uid";
    EXPECT_FALSE(set.AddConsumeItem(nullptr));
    ASSERT_EQ(set.GetConsumeItemCount(), 2);
    EXPECT_EQ(set.FindConsumeItemIndex(70), 1);
    // Still 2 and not 5: the refused duplicate neither replaced the first item nor topped it up.
    EXPECT_EQ(set.FindConsumeItem(70)->GetCount(), 2);
    EXPECT_EQ(set.FindConsumeItemIndex(99), -1);
    EXPECT_EQ(set.FindConsumeItem(99), nullptr);
    // An index out of range gives null at both ends, so the -1 of a failed index search can be
    // passed on here without a check.
    EXPECT_EQ(set.GetConsumeItemAt(-1), nullptr);
    EXPECT_EQ(set.GetConsumeItemAt(2), nullptr);

    auto skill = std::make_unique<ZKSkillInstance>();
    // An item finds its skill by uid. Item 70 refers to 900, which is added here, while item 71
    // refers to 901, which is not.
    skill->Setup(900, ZKBlockColor::None, 0);
    EXPECT_TRUE(set.AddItemSkill(std::move(skill)));
    auto again = std::make_unique<ZKSkillInstance>();
    again->Setup(900, ZKBlockColor::None, 0);
    // Item skills follow the same rule as the items: a uid already listed is refused.
    EXPECT_FALSE(set.AddItemSkill(std::move(again)));
    EXPECT_NE(set.FindItemSkillOf(*set.FindConsumeItem(70)), nullptr);
    EXPECT_EQ(set.FindItemSkillOf(*set.FindConsumeItem(71)), nullptr) << "its skill is not listed";
    EXPECT_EQ(set.GetSkillCount(), 0) << "an item's skill is no active skill";

    set.Release();
    EXPECT_EQ(set.GetConsumeItemCount(), 0);
    // Release has to empty the item skills as well as the items.
    EXPECT_EQ(set.FindItemSkill(900), nullptr);
}

// A use needs a use left and the item's skill, and costs a use only when
// the skill went off; the stock is spent after the free uses.
TEST(ZKSkillExecuterManager, AConsumeItemCostsAUseOnlyWhenItsSkillGoesOff)
{
    const ZKItemCategory items = MakeItems();
    const struct
    {
        const char* name;
        uint32_t item;
        int32_t owned, free;
        bool gone; // aimed at a block no longer there: the skill finds nothing
        bool used;
        int32_t ownedAfter, freeAfter;
    } cases[] = {
        {"a held item", 70, 2, 0, false, true, 1, 0},
        {"a free use first", 70, 2, 1, false, true, 2, 0},
        {"none left", 70, 0, 0, false, false, 0, 0},
        {"its skill is not listed", 71, 2, 0, false, false, 2, 0},
        {"the skill finds no target", 70, 2, 1, true, false, 2, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a new play, because a successful use destroys a block.
        ZKExecuterTestPlay play({"RGPY", "GYSO", "PSOR"});
        const ZKSkillInstance row = play.MakeSkill(ZKSkillBehaviourKind::BlockDestroyOnce);
        ZKActorSkillSet& set = play.actors.FindActorById(1)->GetSkillSet();
        auto skill = std::make_unique<ZKSkillInstance>();
        skill->Setup(900, ZKBlockColor::None, 0);
        // Only the table row is borrowed from the skill made above. The play owns that row, and
        // the instance given to the set becomes the item's skill through uid 900.
        skill->SetSkillData(row.GetSkillData());
        set.AddItemSkill(std::move(skill));
        set.AddConsumeItem(MakeItem(items, c.item, c.owned, c.free));
        const uint32_t target = c.gone ? 9999u : play.UidAt(1, 1);
        ZKIngameConsumeItem& item = *set.FindConsumeItem(c.item);
        // In the last case the item has uses and its skill is listed, but the target is not on the
        // board. The counts stay at 2 and 1; taking the use before running the skill would have
        // left 2 and 0.
        EXPECT_EQ(play.manager.UseConsumeItem(set, item, target, 0), c.used);
        EXPECT_EQ(item.GetOwnedCount(), c.ownedAfter);
        EXPECT_EQ(item.GetFreeCount(), c.freeAfter);
        // The target is the Y at column 1, row 1. Nothing refills the board, so a destroyed block
        // still shows as '.' when it is read.
        EXPECT_EQ(play.Rows()[1][1] == '.', c.used) << "the board changes only with a use";
    }
}
