// Reward drops: the choice within a group, the count range, and the shapes
// the factory makes. Draws are fixed numbers, so each case names its roll.

#include "ZKContentTestTables.h"
#include "ZKGameConstants.h"

#include <gtest/gtest.h>

namespace T = ZKContentTestTables;

namespace
{
// Makes a draw that returns the same number on each call, which lets the tests below place a roll
// exactly on either side of a border between entries or counts. The number is captured by value,
// so the draw stays valid after this function returns. The groups and the count roll take such a
// draw as their only source of chance.
ZKRewardDraw Fixed(float value)
{
    return [value] { return value; };
}

const ZKRewardDropAssign& Assign(const ZKRewardDropCategory& table, uint32_t uid)
{
    // The uid must exist, since the lookup result is dereferenced unchecked; a drop of another
    // kind throws std::bad_cast. The reference points into the table, which has to outlive it.
    return dynamic_cast<const ZKRewardDropAssign&>(*table.GetByID(uid));
}
} // namespace

TEST(ZKContentRewardTest, AssignGroupChoosesByRunningWeight)
{
    const auto table = T::Rewards();
    const ZKRewardDropAssignItemGroup& group = *Assign(*table, 201).Datas[0]; // rates 1 and 2.5
    const struct
    {
        float draw;
        // The rates add up to 3.5, so the border lies at 1 / 3.5, about 0.2857: 0.285 still gives
        // 108 and 0.29 gives 101. A draw of exactly 1 must stay on the last entry.
        uint32_t item;
    } cases[] = {{0.0f, 108}, {0.2f, 108}, {0.285f, 108}, {0.29f, 101}, {0.5f, 101}, {1.0f, 101}};
    for (const auto& c : cases)
        EXPECT_EQ(group.ChooseEntry(Fixed(c.draw))->ItemRefUID, c.item) << c.draw;
}

TEST(ZKContentRewardTest, GroupsWithoutWeightOrWithoutEntries)
{
    ZKRewardDropAssignItemGroup zeros;
    T::Add(zeros.Datas).ItemRefUID = 1;
    T::Add(zeros.Datas).ItemRefUID = 2;
    // Without any rate the draw picks by position, so both entries can still come up.
    EXPECT_EQ(zeros.ChooseEntry(Fixed(0.1f))->ItemRefUID, 1u);
    EXPECT_EQ(zeros.ChooseEntry(Fixed(0.9f))->ItemRefUID, 2u);
    EXPECT_EQ(ZKRewardDropAssignItemGroup().ChooseEntry(Fixed(0.5f)), nullptr);
    // A random group the table left empty gives nothing instead of indexing at -1.
    EXPECT_EQ(ZKRewardDropRandomItemBaseGroup().ChooseEntry(Fixed(0.5f)), nullptr);
}

TEST(ZKContentRewardTest, RandomGroupChoosesByWeight)
{
    const auto table = T::Rewards();
    const auto& random = dynamic_cast<const ZKRewardDropRandom&>(*table->GetByID(202));
    // Of a total of 4 the first entry covers draws up to 0.75; 0.9 stands for 3.6 and falls to the
    // second.
    const ZKRewardDropRandomItemBaseGroup& group = *random.Datas[0]; // rates 3, 1, 0, 0, 0
    EXPECT_EQ(group.ChooseEntry(Fixed(0.1f))->ItemType(), ZKRewardDropItemType::Consume);
    EXPECT_EQ(group.ChooseEntry(Fixed(0.9f))->ItemType(), ZKRewardDropItemType::Money);
}

TEST(ZKContentRewardTest, CountRunsFromMinUpToButNotIncludingMax)
{
    const struct
    {
        int32_t min, max;
        float draw;
        // The draw scales the distance from min: 1 + 0.5 * 2 = 2. A draw of 1 would reach max and
        // is held one below it, and a max below min gives min. In the last case the distance
        // exceeds 32 bits, so it must be computed in a wider type.
        int32_t count;
    } cases[] = {
        {3, 3, 0.0f, 3}, {3, 3, 0.99f, 3}, {1, 3, 0.0f, 1}, {1, 3, 0.49f, 1},
        {1, 3, 0.5f, 2}, {1, 3, 1.0f, 2},  {5, 2, 0.7f, 5}, {-2147483647 - 1, 2147483647, 1.0f, 2147483646},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKRewardDropRollCount(c.min, c.max, Fixed(c.draw)), c.count)
            << c.min << ".." << c.max << " @" << c.draw;
}

TEST(ZKContentRewardTest, LookupsAndFactories)
{
    const auto table = T::Rewards();
    EXPECT_EQ(table->GetByID(999), nullptr);
    const std::vector<uint32_t> ids = table->GetIDList();
    ASSERT_EQ(ids.size(), table->Datas.Size());
    EXPECT_EQ(ids[0], 201u); // table order, not key order
    EXPECT_EQ(ids[2], 41u);
    EXPECT_TRUE(ZKRewardDropCategory().GetIDList().empty());

    auto drop = ZKRewardDropFactory::CreateDrop(7, ZKRewardDropType::Assign);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->UID, 7u);
    EXPECT_EQ(drop->DropType(), ZKRewardDropType::Assign);
    EXPECT_EQ(ZKRewardDropFactory::CreateDrop(7, ZKRewardDropType::Random)->DropType(),
              ZKRewardDropType::Random);
    EXPECT_EQ(ZKRewardDropFactory::CreateDrop(7, ZKRewardDropType::None), nullptr);

    auto consume = ZKRewardDropFactory::CreateRandomItem(ZKRewardDropItemType::Consume);
    const auto grades = static_cast<size_t>(ZKGameConstants::RandomItemGradeCount);
    // A new consume entry spreads its chance evenly over the grades. The floats are compared
    // exactly, so the factory has to arrive at the same quotient.
    EXPECT_EQ(dynamic_cast<ZKRewardDropRandomItemConsume&>(*consume).GradeRateList,
              std::vector<float>(grades, 1.0f / static_cast<float>(grades)));
    EXPECT_EQ(ZKRewardDropFactory::CreateRandomItem(ZKRewardDropItemType::WeaponPiece)->ItemType(),
              ZKRewardDropItemType::WeaponPiece);
    EXPECT_EQ(ZKRewardDropFactory::CreateRandomItem(ZKRewardDropItemType::None), nullptr);
}
