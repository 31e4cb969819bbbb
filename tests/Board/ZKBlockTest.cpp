/*
 * Fixes the rules a single block follows without any board around it: how its counters clamp,
 * which colour it matches as, what may be done to it and what a reset leaves behind. Make builds
 * the usual starting block, a test then sets the few values it cares about, and tables of cases
 * run many kinds of block through the same questions. The classifiers depend on colour, type,
 * overlay, cover and counters together, so changing one rule can break rows in several tables. The
 * static classifiers are asked directly, with no block at all.
 */
#include "ZKBlock.h"

#include <gtest/gtest.h>

using C = ZKBlockColor;
using T = ZKBlockType;
using O = ZKBlockOverlay;

namespace
{

// The numeric values passed to Setup are zero, so a test that needs hit points, progress or a
// carried value sets them on the returned copy.
ZKBlock Make(C color, T type, O overlay = O::None, ZKBlockCover cover = ZKBlockCover::None)
{
    ZKBlock b;
    b.Setup(color, type, overlay, cover, 0, 0, 0, 0, 0, 0);
    return b;
}

} // namespace

TEST(ZKBlock, HitPointsKeepTheFullValueAndShowAtMostHundred)
{
    ZKBlock b;
    b.SetHp(250);
    EXPECT_EQ(b.Hp, 250);
    EXPECT_EQ(b.ShownHp, 100);
    // 250 - 300 would be -50, and Hp stops at 0. ShownHp keeps its 100, so the shown value lags
    // behind until something else updates it, while IsHpHit records the hit at once.
    b.AddHp(-300);
    EXPECT_EQ(b.Hp, 0);
    EXPECT_EQ(b.ShownHp, 100);
    EXPECT_TRUE(b.IsHpHit);
    // The raw setter clamps negative input as well.
    b.SetRawHp(-4);
    EXPECT_EQ(b.Hp, 0);
    b.SetSubHp(120);
    // 120 - 20 leaves 100. The shown value was already capped at 100 by SetSubHp, and it does not
    // move here either.
    b.AddSubHp(-20);
    EXPECT_EQ(b.SubHp, 100);
    EXPECT_EQ(b.ShownSubHp, 100);
    EXPECT_TRUE(b.IsSubHpHit);
    b.SetProgress(-3);
    EXPECT_EQ(b.Progress, 0);
    b.SetValueB(-1);
    EXPECT_EQ(b.ValueB, 0);
}

// Some gimmicks match as the colour their carried number stands for: a balloon with 6 matches as
// green, a merge block with 4 as MatchMerge4. A wing bomb or a brick ignores the number and
// answers its own colour.
TEST(ZKBlock, MatchColourOfCarriers)
{
    struct Case
    {
        C color;
        T type;
        int carried;
        C expected;
    } const cases[] = {
        {C::Gimmick, T::G_MergeMatch, 4, C::MatchMerge4},
        {C::Gimmick, T::G_Firecracker, 8, C::Yellow},
        {C::Red, T::Normal, 0, C::Red},
        {C::Gimmick, T::G_Balloon, 6, C::Green},
        {C::Sky, T::G_WingBomb, 0, C::Sky},
        {C::Gimmick, T::G_WingBomb, 5, C::Gimmick},
        {C::Gimmick, T::G_Brick, 7, C::Gimmick},
    };
    for (const Case& c : cases)
    {
        ZKBlock b = Make(c.color, c.type);
        b.SetCarriedValue(c.carried);
        EXPECT_EQ(b.GetMatchColor(), c.expected) << ZKToInt(c.type);
    }
}

TEST(ZKBlock, ClassifiersOnTypicalBlocks)
{
    struct Case
    {
        const char* name;
        ZKBlock block;
        bool matchable, freeBomb, swappable, movable, singleCell, damageable;
    };
    ZKBlock brick3 = Make(C::Gimmick, T::G_Brick);
    brick3.SetHp(3);
    // At 100 hit points a brick cannot be damaged, while the one with 3 can.
    ZKBlock brick100 = Make(C::Gimmick, T::G_Brick);
    brick100.SetHp(100);
    // The flags follow the order of the struct. A web or cement stops matching, swapping and
    // moving but leaves the block damageable. An empty place can be swapped with but not moved,
    // and the 3 x 3 light is damageable without being a single-cell block.
    const Case cases[] = {
        {"red", Make(C::Red, T::Normal), true, false, true, true, true, true},
        {"coloured wing", Make(C::Red, T::G_WingBomb), false, true, true, true, true, true},
        {"web red", Make(C::Red, T::Normal, O::SpiderWeb), false, false, false, false, true, true},
        {"cement red", Make(C::Red, T::Normal, O::None, ZKBlockCover::Cement), false, false, false, false,
         true, true},
        {"empty", Make(C::Empty, T::Normal), false, false, true, false, false, false},
        {"brick 3", brick3, false, false, false, false, true, true},
        {"brick 100", brick100, false, false, false, false, true, false},
        {"light", Make(C::Gimmick, T::G_Light3x3), false, false, false, false, false, true},
        {"clock", Make(C::Gimmick, T::G_Clock), false, false, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        // Names the row in each failure below, since six checks share the same lines.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.block.IsMatchable(), c.matchable);
        EXPECT_EQ(c.block.IsFreeBomb(), c.freeBomb);
        EXPECT_EQ(c.block.IsSwappable(), c.swappable);
        EXPECT_EQ(c.block.IsMovable(), c.movable);
        EXPECT_EQ(c.block.IsSingleCellBlock(), c.singleCell);
        EXPECT_EQ(c.block.IsDamageable(), c.damageable);
    }
}

// What counts as used up depends on the type. A phone is spent at progress 0, or at a shown value
// of 6; a harp is the reverse, spent at progress 1 and fresh at 0. A brick turns between 5 and 6.
TEST(ZKBlock, UsedUpStateOfCounters)
{
    struct Case
    {
        T type;
        int progress, shownHp;
        bool usedUp;
    } const cases[] = {
        {T::G_Phone, 0, 0, true},     {T::G_Phone, 1, 0, false},  {T::G_Phone, 1, 6, true},
        {T::G_Butterfly, 0, 0, true}, {T::G_Harp, 1, 0, true},    {T::G_Harp, 0, 0, false},
        {T::G_Ruler, 0, 100, false},  {T::Normal, 0, 100, false}, {T::G_Brick, 0, 6, true},
        {T::G_Brick, 0, 5, false},
    };
    for (const Case& c : cases)
    {
        ZKBlock b = Make(C::Gimmick, c.type);
        // These values are within 100, so SetHp stores the same number in Hp and ShownHp, and the
        // table can speak of the shown one.
        b.SetHp(c.shownHp);
        b.Progress = c.progress;
        EXPECT_EQ(b.IsUsedUpState(), c.usedUp) << ZKToInt(c.type) << " progress " << c.progress;
        // From here the check is IsUsedUp, which also looks at the overlay, and not the bare state
        // tested above. Rows whose state is used up must now answer false.
        b.Overlay = O::Jelly;
        EXPECT_FALSE(b.IsUsedUp()) << "an overlay keeps a block in play";
    }
}

TEST(ZKBlock, CollectedColoursFollowTheColourCountKind)
{
    ZKBlock four = Make(C::Gimmick, T::G_Dryer);
    four.SetCarriedValue(0); // Color_4
    // Purple is outside the four-colour set and None is no colour, so both are refused. A colour
    // that is already collected is refused too, so a true result means something was really added.
    EXPECT_FALSE(four.AddCollectedColor(ZKColorFlag::Purple));
    EXPECT_FALSE(four.AddCollectedColor(ZKColorFlag::None));
    EXPECT_TRUE(four.AddCollectedColor(ZKColorFlag::Red));
    EXPECT_FALSE(four.AddCollectedColor(ZKColorFlag::Red));

    ZKBlock five = Make(C::Gimmick, T::G_Dryer);
    five.SetCarriedValue(1); // Color_5
    EXPECT_TRUE(five.AddCollectedColor(ZKColorFlag::Purple));
    EXPECT_FALSE(five.AddCollectedColor(ZKColorFlag::Purple));
    EXPECT_FALSE(five.CanAddCollectedColor(ZKColorFlag::Orange));
    for (ZKColorFlag f : {ZKColorFlag::Red, ZKColorFlag::Green, ZKColorFlag::Yellow})
        EXPECT_TRUE(five.AddCollectedColor(f));
    // Purple, red, green and yellow make four of five; sky completes the set.
    EXPECT_FALSE(five.HasAllColors());
    EXPECT_TRUE(five.AddCollectedColor(ZKColorFlag::Sky));
    EXPECT_TRUE(five.HasAllColors());
    // The flags sit in ValueB. The five collected colours do not satisfy the six-colour kind,
    // while 15, which is 1 + 2 + 4 + 8, satisfies the four-colour one.
    EXPECT_FALSE(ZKBlock::HasAllColorsFor(ZKColorCountKind::Color_6, five.ValueB));
    EXPECT_TRUE(ZKBlock::HasAllColorsFor(ZKColorCountKind::Color_4, 15));
}

// A target has to have something left to give. The oven is judged by hit points and the ring box
// by progress, so a box with 0 hit points and 2 rings still counts. A phone at 0 and a harp at 1
// are used up and drop out.
TEST(ZKBlock, ValueTargets)
{
    struct Case
    {
        const char* name;
        C color;
        T type;
        int hp, progress;
        bool expected;
    } const cases[] = {
        {"red", C::Red, T::Normal, 0, 0, true},
        {"joker", C::Joker, T::Normal, 0, 0, false},
        {"oven with hp", C::Gimmick, T::G_Oven, 1, 0, true},
        {"spent oven", C::Gimmick, T::G_Oven, 0, 0, false},
        {"ring box with rings", C::Gimmick, T::G_HeartRingBox, 0, 2, true},
        {"empty ring box", C::Gimmick, T::G_HeartRingBox, 0, 0, false},
        {"rung phone", C::Gimmick, T::G_Phone, 0, 0, false},
        {"harp at 1", C::Gimmick, T::G_Harp, 0, 1, false},
        {"car", C::Gimmick, T::G_Car, 100, 0, false},
        {"empty place", C::Empty, T::Normal, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        ZKBlock b = Make(c.color, c.type);
        b.SetHp(c.hp);
        b.Progress = c.progress;
        EXPECT_EQ(b.IsValueTarget(), c.expected) << c.name;
    }
    ZKBlock part = Make(C::Red, T::Normal);
    // A nonzero owner marks a cell as part of a larger block, and such a part is no target even
    // when it looks like a plain red.
    part.OwnerUid = 3;
    EXPECT_FALSE(part.IsValueTarget());
}

TEST(ZKBlock, ResetKeepsIdentityAndTheMatchCheck)
{
    ZKBlock b;
    b.Uid = 17;
    b.SetPosition(3, 4);
    // Fills the numeric values with nonzero numbers, so the zeros found later can only come from
    // Reset.
    b.Setup(C::Red, T::G_Oven, O::Jelly, ZKBlockCover::Cement, 9, 8, 7, 1, 2, 3);
    b.SetMatchCheck(true);
    b.AddLinkedId(4);
    b.AddHitter(5);
    b.AddMoveStep(3, {0, 0}, {0, 1}, ZKBoardDirection::Top, ZKBoardDirection::Top, false, 0, 0, false, false,
                  ZKPipeRole::None);
    b.SetSwapMark();
    b.Reset();
    EXPECT_EQ(b.Uid, 17u);
    EXPECT_EQ(b.Position, ZKGridPoint(3, 4));
    // The match check outlives Reset, so a cell that is cleared and refilled is still looked at
    // for matches.
    EXPECT_TRUE(b.NeedsMatchCheck);
    EXPECT_TRUE(b.IsNewArrival);
    EXPECT_EQ(b.Color, C::Empty);
    EXPECT_EQ(b.Type, T::Normal);
    // One sum covers five fields. It proves them all zero as long as none of them is negative.
    EXPECT_EQ(b.Hp + b.SubHp + b.ThirdHp + b.Progress + b.ValueCInitial, 0);
    EXPECT_EQ(b.GetLinkedIdCount(), 0);
    EXPECT_FALSE(b.HasHitter(5));
    // With no move steps and no swap mark left the sort time is -1; the step at time 3 and the
    // earlier mark are both gone. A new mark gives 999.
    EXPECT_EQ(b.GetSortTime(), -1);
    b.SetSwapMark();
    EXPECT_EQ(b.GetSortTime(), 999);
    EXPECT_EQ(b.PopLinkedId(), 0u) << "popping an empty list answers no uid";
    EXPECT_EQ(b.GetMoveStep(0).Time, 0) << "an index out of range gives a default step";
}

TEST(ZKBlock, PlainEmptyRuleIsTheTablesRule)
{
    // Two pairs count as plain empty, Empty with Normal and Unusable with None. An overlay, or a
    // type such as Fish on an Empty colour, is enough to break the rule.
    EXPECT_TRUE(Make(C::Empty, T::Normal).IsPlainEmpty());
    EXPECT_TRUE(Make(C::Unusable, T::None).IsPlainEmpty());
    EXPECT_FALSE(Make(C::Red, T::Normal).IsPlainEmpty());
    EXPECT_FALSE(Make(C::Empty, T::Normal, O::Jelly).IsPlainEmpty());
    EXPECT_FALSE(Make(C::Empty, T::Fish).IsPlainEmpty());
    // The stored form judges unknown numbers by the same bounds.
    EXPECT_TRUE(ZKIsPlainEmptyBlock(-5, 1, 0, -1));
    EXPECT_FALSE(ZKIsPlainEmptyBlock(2, 2, 0, 0));
}

TEST(ZKBlock, StaticTypeClassifiers)
{
    EXPECT_TRUE(ZKBlock::IsFixedType(T::G_LightBottle));
    EXPECT_FALSE(ZKBlock::IsFixedType(T::G_Tambourine));
    EXPECT_TRUE(ZKBlock::IsPathFixedType(T::G_Brick));
    EXPECT_FALSE(ZKBlock::IsPathFixedType(T::G_Oven));
    // Freeze blocks a path and jelly does not, so having an overlay is not the test by itself.
    EXPECT_TRUE(ZKBlock::IsPathBlockedState(T::Normal, O::Freeze, ZKBlockCover::None));
    EXPECT_FALSE(ZKBlock::IsPathBlockedState(T::Normal, O::Jelly, ZKBlockCover::None));
    // A stripe bomb carries a colour only if it is coloured itself, while a jewel does so even as
    // a gimmick.
    EXPECT_TRUE(ZKBlock::IsColorCarrierType(C::Red, T::G_StripeBomb_X));
    EXPECT_FALSE(ZKBlock::IsColorCarrierType(C::Gimmick, T::G_StripeBomb_X));
    EXPECT_TRUE(ZKBlock::IsColorCarrierType(C::Gimmick, T::G_Jewel));
    EXPECT_TRUE(ZKBlock::IsTriggerType(T::G_Key, O::Jelly));
    EXPECT_TRUE(ZKBlock::IsMergeBlock(T::G_MergeMatch, 12));
    // A merge block with value 0 is not a merge block, and in the same way the merge colours start
    // at MatchMerge1.
    EXPECT_FALSE(ZKBlock::IsMergeBlock(T::G_MergeMatch, 0));
    EXPECT_FALSE(ZKBlock::IsMatchOrMergeColor(C::MatchMerge0));
    EXPECT_TRUE(ZKBlock::IsMatchOrMergeColor(C::MatchMerge1));
    EXPECT_TRUE(ZKBlock::IsBasicOrSpColor(C::SpHeart));
    EXPECT_FALSE(ZKBlock::IsBasicColor(C::Black));
}

TEST(ZKBlock, RecolorableAndSkillTargets)
{
    ZKBlock merge12 = Make(C::Gimmick, T::G_MergeMatch);
    merge12.SetCarriedValue(12);
    // The value decides: 12 cannot be recoloured, 5 can.
    EXPECT_FALSE(merge12.IsRecolorable());
    ZKBlock merge5 = Make(C::Gimmick, T::G_MergeMatch);
    merge5.SetCarriedValue(5);
    EXPECT_TRUE(merge5.IsRecolorable());
    EXPECT_FALSE(Make(C::Red, T::Normal, O::Bubble).IsRecolorable());
    EXPECT_TRUE(Make(C::Red, T::Normal, O::SpiderWeb).IsRecolorable());

    ZKBlock red = Make(C::Red, T::Normal);
    // None as the wanted colour accepts any colour; a named colour has to match.
    EXPECT_TRUE(red.IsSkillTarget(C::None, true, false));
    EXPECT_FALSE(red.IsSkillTarget(C::Green, true, false));
    EXPECT_FALSE(Make(C::Red, T::Normal, O::Jelly).IsSkillTarget(C::None, true, false));
    // The same jelly block was refused above. The second argument decides whether an overlay rules
    // a block out.
    EXPECT_TRUE(Make(C::Red, T::Normal, O::Jelly).IsSkillTarget(C::None, false, false));
    ZKBlock firecracker = Make(C::Gimmick, T::G_Firecracker);
    firecracker.SetCarriedValue(ZKToInt(C::Sky));
    EXPECT_FALSE(firecracker.IsSkillTarget(C::Sky, true, false));
    // The third argument lets the carried colour count, so the firecracker carrying sky is found
    // as sky.
    EXPECT_TRUE(firecracker.IsSkillTarget(C::Sky, true, true));
    red.IsHpHit = true;
    // A block that was already hit is refused even with both restrictions off.
    EXPECT_FALSE(red.IsSkillTarget(C::None, false, false));
}
