/*
 * Pins the numeric values of the board and stage enums and the rule that decides when a block
 * counts as plain and empty. The enum test walks a table of expectations against the reflected
 * member list of each enum, checking its size, both ends, the step between neighbours and a few
 * names. The block rule is then tried with raw integers, including values outside the enums, and
 * once with the enum types themselves.
 */
#include "ZKBoardEnums.h"
#include "ZKStageEnums.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace
{
// Stage files and the board both rely on these numbers; a renumbered member
// would silently change every stored stage.
struct EnumCase
{
    const ZKTagEnumMeta& meta;
    // Size, ends and density stay the same when two names trade places, so these pairs pin chosen
    // names to their numbers.
    std::vector<std::pair<std::string_view, int32_t>> spotChecks;
    size_t memberCount;
    // Usually 0, which makes the last value one less than the count, as in 37 members ending at
    // 36. ZKWallKind starts at 1, so its 3 members end at 3.
    int32_t firstValue;
    int32_t lastValue;
};

TEST(ZKBoardEnumsTest, MembersKeepTheirStoredValues)
{
    const std::vector<EnumCase> cases = {
        {ZKTagEnumTraits<ZKBlockColor>::Meta(),
         {{"Empty", 2},
          {"HpHeart", 4},
          {"Orange", 10},
          {"SpHeart", 12},
          {"Gimmick", 19},
          {"MatchMerge0", 23},
          {"MatchMerge12", 35}},
         37,
         0,
         36},
        {ZKTagEnumTraits<ZKBlockKind>::Meta(),
         {{"G_Brick", 8},
          {"G_CandyRainbow", 13},
          {"G_Duck1x1", 27},
          {"G_Frog", 29},
          {"G_Ruler", 48},
          {"G_Car", 54},
          {"G_Tambourine", 65}},
         67,
         0,
         66},
        {ZKTagEnumTraits<ZKBlockOverlay>::Meta(), {{"Bubble", 4}}, 7, 0, 6},
        {ZKTagEnumTraits<ZKBlockCover>::Meta(), {{"Cement", 1}}, 2, 0, 1},
        {ZKTagEnumTraits<ZKCellFloor>::Meta(), {{"Jam", 3}, {"PowerOutlet", 7}}, 8, 0, 7},
        {ZKTagEnumTraits<ZKAnimalSize>::Meta(), {{"Animal_2x1", 3}}, 7, 0, 6},
        {ZKTagEnumTraits<ZKSpawnColor>::Meta(), {{"Global", 1}, {"Orange", 7}}, 8, 0, 7},
        {ZKTagEnumTraits<ZKPlateColor>::Meta(), {{"Red", 1}, {"Orange", 6}}, 7, 0, 6},
        {ZKTagEnumTraits<ZKFallNodeKind>::Meta(), {{"Start", 1}}, 2, 0, 1},
        {ZKTagEnumTraits<ZKBoardDirection>::Meta(), {{"Left", 2}}, 4, 0, 3},
        {ZKTagEnumTraits<ZKWallKind>::Meta(), {{"TopBottom", 2}}, 3, 1, 3},
        {ZKTagEnumTraits<ZKCellPathFill>::Meta(), {{"NotFill", 2}}, 3, 0, 2},
        {ZKTagEnumTraits<ZKGeneratorKind>::Meta(), {{"Reverse", 2}}, 3, 0, 2},
        {ZKTagEnumTraits<ZKGeneratorImage>::Meta(), {{"G_Key", 5}, {"SpecialCandyRainbow", 9}}, 17, 0, 16},
        {ZKTagEnumTraits<ZKSupplyScope>::Meta(), {{"Manual", 1}}, 2, 0, 1},
        {ZKTagEnumTraits<ZKBlockFillMode>::Meta(), {{"PlacementWithEmpty", 4}}, 7, 0, 6},
        {ZKTagEnumTraits<ZKBoardDivide>::Meta(), {{"TopBottom", 0}}, 1, 0, 0},
        {ZKTagEnumTraits<ZKGenUse>::Meta(), {{"Playing", 2}}, 3, 0, 2},
        {ZKTagEnumTraits<ZKFishTarget>::Meta(), {{"ColorCurtain", 6}}, 8, 0, 7},
        {ZKTagEnumTraits<ZKStageMode>::Meta(), {{"MergeMatch", 2}, {"Pvp", 3}}, 4, 0, 3},
        {ZKTagEnumTraits<ZKStageType>::Meta(), {{"Super", 2}}, 3, 0, 2},
        {ZKTagEnumTraits<ZKStageRule>::Meta(), {{"MakeFirecracker", 1}}, 2, 0, 1},
    };
    for (const EnumCase& c : cases)
    {
        // Puts the enum's name into each failure below, since the checks themselves print a member
        // name at most.
        SCOPED_TRACE(std::string(c.meta.GetName()));
        const auto& members = c.meta.GetMembers();
        // Has to be an ASSERT: front() and back() on an empty list are undefined.
        ASSERT_EQ(members.size(), c.memberCount);
        EXPECT_EQ(members.front().second, c.firstValue);
        EXPECT_EQ(members.back().second, c.lastValue);
        // Every list is dense and ascending: no gap, no repeat.
        for (size_t i = 1; i < members.size(); ++i)
            EXPECT_EQ(members[i].second, members[i - 1].second + 1) << members[i].first;
        for (const auto& [name, value] : c.spotChecks)
            EXPECT_EQ(c.meta.FindValue(name), value) << name;
    }
}

TEST(ZKBoardEnumsTest, PlainEmptyBlockRule)
{
    struct Case
    {
        // Plain integers rather than enum types, so that a row can hold numbers such as -5 that no
        // member has.
        int32_t color, kind, overlay, cover;
        bool empty;
    };
    // Colours 0 to 2 pass and 3 does not; kind 1 passes and 2 does not; an overlay or cover of 1
    // is enough to make the block count as occupied. The last row shows that negative values are
    // treated like zero.
    const Case cases[] = {
        {0, 0, 0, 0, true},  {2, 1, 0, 0, true},  {1, 0, 0, 0, true},  {3, 0, 0, 0, false},
        {2, 2, 0, 0, false}, {2, 1, 1, 0, false}, {0, 0, 0, 1, false}, {-5, -1, -1, -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKIsPlainEmptyBlock(c.color, c.kind, c.overlay, c.cover), c.empty)
            << c.color << "," << c.kind << "," << c.overlay << "," << c.cover;
    EXPECT_TRUE(ZKIsPlainEmptyBlock(ZKBlockColor::Empty, ZKBlockKind::Normal, ZKBlockOverlay::None,
                                    ZKBlockCover::None));
}
} // namespace
