// Every content table survives the binary form and the text form: written,
// read back and written again it gives the same bytes, and the values that
// live in subclasses and nested records come back as they were.

#include "ZKContentTestTables.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagTableReader.h"
#include "ZKTagTextReader.h"
#include "ZKTagTextWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace T = ZKContentTestTables;

namespace
{
// Pairs a table's name with a function that builds it, so two parameterized tests can run over the
// whole list. Each test writes a table out, reads it back through the binary or text reader, and
// compares the binary bytes of both tables. A separate test then looks at single values, because
// equal bytes cannot show a field that is never written.
struct Family
{
    // Serves as the test name suffix and as the source name given to the text reader, so it must
    // be unique and hold only characters that are valid in a test name.
    const char* name;
    std::function<std::unique_ptr<ZKTagCategory>()> make;
};

// A table missing from this list gets no round-trip test, so a new content table needs a line
// here.
const Family Families[] = {
    {"Item", [] { return T::Items(); }},
    {"RewardDrop", [] { return T::Rewards(); }},
    {"Shop", [] { return T::Shops(); }},
    {"Chest", [] { return T::Chests(); }},
    {"DailyReward", [] { return T::DailyRewards(); }},
    {"Quest", [] { return T::Quests(); }},
    {"Achievement", [] { return T::Achievements(); }},
    {"Collection", [] { return T::Collections(); }},
    {"Album", [] { return T::Albums(); }},
    {"Field", [] { return T::Fields(); }},
    {"Loading", [] { return T::Loadings(); }},
    {"Story", [] { return T::Stories(); }},
    {"Sound", [] { return T::Sounds(); }},
    {"ContentsCommon", [] { return T::ContentsCommon(); }},
    {"TriPeaksStage", [] { return T::TriPeaksStages(); }},
    {"TriPeaksField", [] { return T::TriPeaksFields(); }},
    {"Tutorial", [] { return T::Tutorials(); }},
};

std::vector<uint8_t> WriteBinary(const ZKTagCategory& table)
{
    ZKTagBinaryOutput out;
    auto s = ZKTagBinaryWriter().WriteCategory(table, out);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(s.ok()) << s.error().ToString();
    return out.TakeBytes();
}

std::unique_ptr<ZKTagCategory> ReadBinary(const std::vector<uint8_t>& bytes)
{
    ZKTagBinaryInput in(bytes);
    auto read = ZKTagTableReader().ReadCategory(in);
    EXPECT_TRUE(read.ok()) << read.error().ToString();
    // A failed read is reported above and gives null, so callers check the pointer before using
    // it.
    return read.ok() ? std::move(read).value() : nullptr;
}

class ZKContentRoundTripTest : public ::testing::TestWithParam<Family>
{
protected:
    // Runs before each parameter of each test, so registration has to stand being repeated.
    void SetUp() override { ZKRegisterContentTypes(); }
};
} // namespace

TEST_P(ZKContentRoundTripTest, BinaryFormGivesTheSameBytesAgain)
{
    const auto table = GetParam().make();
    const auto bytes = WriteBinary(*table);
    const auto back = ReadBinary(bytes);
    ASSERT_TRUE(back);
    // ReadBinary is not told which table to expect, so the class has to be recovered from the
    // bytes themselves.
    EXPECT_EQ(back->GetTagClassMeta(), table->GetTagClassMeta());
    EXPECT_EQ(WriteBinary(*back), bytes);
}

TEST_P(ZKContentRoundTripTest, TextFormReadsBackToTheSameBinary)
{
    const auto table = GetParam().make();
    auto text = ZKTagTextWriter().GetCategoryText(*table);
    ASSERT_TRUE(text.ok()) << text.error().ToString();
    auto back = ZKTagTextReader().ReadCategory(*text, GetParam().name);
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    // Both sides are compared in binary form, so differences in text layout do not matter. The
    // first star opens the result, the second the pointer inside it.
    EXPECT_EQ(WriteBinary(**back), WriteBinary(*table));
}

INSTANTIATE_TEST_SUITE_P(Families, ZKContentRoundTripTest, ::testing::ValuesIn(Families),
                         [](const auto& p) { return std::string(p.param.name); });

// The values a default-object check cannot see: kinds chosen by class tag,
// their own fields, and nested records.
TEST(ZKContentRoundTripValuesTest, KindsAndNestedRecordsComeBackAsWritten)
{
    ZKRegisterContentTypes();
    // items owns the table; itemTable and the row pointers below only refer into it.
    auto items = ReadBinary(WriteBinary(*T::Items()));
    auto& itemTable = dynamic_cast<ZKItemCategory&>(*items);
    const auto* weapon = itemTable.GetItemByUID<ZKItemData_Weapon>(105);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->itemType(), ZKItemType::Weapon);
    EXPECT_EQ(weapon->SkillRefUIDList, (std::vector<uint32_t>{501, 502}));
    EXPECT_EQ(weapon->GetFreeChargeTimeSec(), 3600);
    const auto* accessory = itemTable.GetItemByUID<ZKItemData_Accessory>(103);
    ASSERT_TRUE(accessory);
    EXPECT_EQ(accessory->EffectCalcType, ZKEffectCalcType::Multiply);
    EXPECT_EQ(accessory->GetAvatarState(), ZKAvatarStateType::Stand);
    // A row of the base class must come back as that, without taking on one of the kinds.
    EXPECT_EQ(itemTable.GetItemByUID(114)->itemType(), ZKItemType::None);

    auto rewards = ReadBinary(WriteBinary(*T::Rewards()));
    const auto* random =
        dynamic_cast<const ZKRewardDropRandom*>(dynamic_cast<ZKRewardDropCategory&>(*rewards).GetByID(202));
    ASSERT_TRUE(random);
    // at() throws on an empty list, and the size check here is what makes the plain indexing below
    // valid.
    ASSERT_EQ(random->Datas.at(0)->Datas.size(), 5u);
    const auto* consume =
        dynamic_cast<const ZKRewardDropRandomItemConsume*>(random->Datas[0]->Datas[0].get());
    ASSERT_TRUE(consume);
    EXPECT_EQ(consume->ItemType(), ZKRewardDropItemType::Consume);
    // 0.25 and 0.75 are exact in binary floating point, so plain equality works.
    EXPECT_EQ(consume->GradeRateList, (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(consume->CriMaxCount, 9);
    // The last entry is checked as well, to show that every place in a mixed list keeps its own
    // kind.
    EXPECT_EQ(random->Datas[0]->Datas[4]->ItemType(), ZKRewardDropItemType::WeaponPiece);

    auto stages = ReadBinary(WriteBinary(*T::TriPeaksStages()));
    // Find gives a pointer to the stored owner, hence the extra dereference below.
    const auto* stage = dynamic_cast<ZKTriPeaksStageCategory&>(*stages).Datas.Find(1201u);
    ASSERT_TRUE(stage);
    EXPECT_EQ((*stage)->BoardData->GetCard(1, 1)->CardNum, ZKTriPeaksCardNum::_K);
    EXPECT_EQ((*stage)->BoardData->GetSlotCard(0)->CardNum, ZKTriPeaksCardNum::_A);
}
