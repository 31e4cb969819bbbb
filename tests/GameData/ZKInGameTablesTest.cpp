/*
 * Checks the rules by which the in-game tables turn a block, a merge or a combo into points, along
 * with lookups by uid and the miss rate of the AI. Each test fills a table in memory and then
 * queries it, so the order in which rows are added is part of the setup. That order works in
 * opposite ways: the target values take the first row that applies, while the AI points take the
 * last. Rows are given different points, so the number returned shows which row was chosen.
 */
#include "ZKAICategory.h"
#include "ZKActorCategory.h"
#include "ZKIngameCommonCategory.h"
#include "ZKSkillCategory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The list holds pointers, so the returned reference stays valid when later calls make the vector
// grow. The tests rely on this when they fill in a row after adding it.
template <class T> T& Add(std::vector<std::unique_ptr<T>>& list)
{
    list.push_back(std::make_unique<T>());
    return *list.back();
}

// Callers set the fields a row should match on through the returned reference. A pvpPoint left at
// 0 means that Point also counts in PvP.
ZKIngameBlockValuePoint& AddValue(ZKIngameCommonCategory& table, int32_t point, int32_t pvpPoint = 0)
{
    auto& e = Add(table.IngameWingTargetBlockValuePointList);
    e.Point = point;
    e.PvpPoint = pvpPoint;
    return e;
}

ZKIngameTargetDescriptor Target(ZKBlockColor color, ZKBlockKind kind,
                                ZKBlockOverlay overlay = ZKBlockOverlay::None,
                                ZKBlockCover cover = ZKBlockCover::None)
{
    ZKIngameTargetDescriptor t;
    t.Color = color;
    t.Kind = kind;
    t.Overlay = overlay;
    t.Cover = cover;
    return t;
}
} // namespace

TEST(ZKInGameTablesTest, LookupsByUidAnswerNullForUnknownRows)
{
    ZKSkillCategory skills;
    auto skill = std::make_unique<ZKSkillData>();
    skill->UID = 40;
    skill->ExplainStageMapUID = 900;
    // The table takes over the row here, so skill is empty afterwards and the row is read back
    // through the table.
    ASSERT_TRUE(skills.Datas.Insert(40, std::move(skill)));
    ASSERT_NE(skills.GetDataByUID(40), nullptr);
    EXPECT_EQ(skills.GetDataByUID(40)->ExplainStageMapUID, 900u);
    EXPECT_EQ(skills.GetDataByUID(41), nullptr);
    EXPECT_EQ(ZKAICategory().GetDataByUID(1), nullptr);
    EXPECT_EQ(ZKActorCategory().GetDataByUID(1), nullptr);
    EXPECT_EQ(ZKActorCategory().Name, "ActorCategory");
    EXPECT_EQ(ZKActorCategory("Actors").Name, "Actors");
    // Both constructors must leave the same defaults, with or without a name.
    EXPECT_EQ(ZKIngameCommonCategory().GimmickBalloonDecMoveTurnCount, 5);
    EXPECT_EQ(ZKIngameCommonCategory("IngameCommonCategory").GimmickBalloonDecMoveTurnCount, 5);
}

TEST(ZKInGameTablesTest, TargetValueTakesTheFirstApplicableEntry)
{
    ZKIngameCommonCategory table;
    table.WingTargetMissionBonusPoint = 50;
    AddValue(table, 7).IsOnlyPvp = true; // matches everything red, PvP only
    table.IngameWingTargetBlockValuePointList.back()->BlockTypeExt = ZKBlockKind::Normal;
    AddValue(table, 30).BlockPropTypeExt = ZKBlockCover::Cement;
    AddValue(table, 20, 25).BlockPropType = ZKBlockOverlay::Jelly;
    AddValue(table, 10, 0).BlockTypeExt = ZKBlockKind::G_Brick;
    auto& unbeatable = AddValue(table, 90);
    unbeatable.BlockTypeExt = ZKBlockKind::G_Brick;
    unbeatable.IncludeUnbeatable = true;
    auto& valued = AddValue(table, 60);
    valued.BlockTypeExt = ZKBlockKind::G_Brick;
    valued.Value01 = 2;
    AddValue(table, 3).BlockType = ZKBlockColor::Red;

    struct Case
    {
        const char* what;
        ZKIngameTargetDescriptor target;
        bool unbeatable;
        int32_t value;
        bool pvp;
        bool mission;
        int32_t expected;
    };
    // The red Normal block outside PvP gets 0: the first row is for PvP only, and the colour row
    // worth 3 does not apply because the block has a kind. Cement gives 30 and not 20 because the
    // cover is looked at first. A plain brick gets 10, the unbeatable flag leads on to the 90 row
    // and value 2 to the 60 row, since flag and value must both agree. The mission bonus is added
    // last: 10 + 50 = 60, or 0 + 50 = 50 with no match.
    const Case cases[] = {
        {"PvP-only entry outside PvP", Target(ZKBlockColor::Red, ZKBlockKind::Normal), false, 0, false, false,
         0},
        {"PvP-only entry in PvP", Target(ZKBlockColor::Red, ZKBlockKind::Normal), false, 0, true, false, 7},
        {"cover decides before overlay",
         Target(ZKBlockColor::Red, ZKBlockKind::G_Brick, ZKBlockOverlay::Jelly, ZKBlockCover::Cement), false,
         0, false, false, 30},
        {"overlay, PvP point in PvP", Target(ZKBlockColor::Red, ZKBlockKind::G_Brick, ZKBlockOverlay::Jelly),
         false, 0, true, false, 25},
        {"PvP point 0 gives Point in PvP", Target(ZKBlockColor::Gimmick, ZKBlockKind::G_Brick), false, 0,
         true, false, 10},
        {"unbeatable flag must agree", Target(ZKBlockColor::Gimmick, ZKBlockKind::G_Brick), true, 0, false,
         false, 90},
        {"value must agree", Target(ZKBlockColor::Gimmick, ZKBlockKind::G_Brick), false, 2, false, false, 60},
        {"colour only when nothing else is set", Target(ZKBlockColor::Red, ZKBlockKind::None), false, 0,
         false, false, 3},
        {"mission bonus on top", Target(ZKBlockColor::Gimmick, ZKBlockKind::G_Brick), false, 0, false, true,
         60},
        {"no match, bonus still", Target(ZKBlockColor::Sky, ZKBlockKind::None), false, 0, false, true, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.GetTargetValuePoint(c.target, c.unbeatable, c.value, c.pvp, c.mission), c.expected)
            << c.what;
}

TEST(ZKInGameTablesTest, FloorAndFishTargetsMatchWhenTheBlockHasNothingSet)
{
    ZKIngameCommonCategory table;
    AddValue(table, 4).CellType = ZKCellFloor::Jam;
    AddValue(table, 8).FishTargetType = ZKFishTarget::FrogNextPath;
    ZKIngameTargetDescriptor jam;
    jam.Floor = ZKCellFloor::Jam;
    EXPECT_EQ(table.GetTargetValuePoint(jam, false, 0, false, false), 4);
    ZKIngameTargetDescriptor frogPath;
    frogPath.FishTarget = ZKFishTarget::FrogNextPath;
    EXPECT_EQ(table.GetTargetValuePoint(frogPath, false, 0, false, false), 8);
    // A target with nothing set gets 0, so fields that are blank in both the row and the target do
    // not make a match.
    EXPECT_EQ(table.GetTargetValuePoint({}, false, 0, false, false), 0);
}

TEST(ZKInGameTablesTest, GradePoints)
{
    ZKIngameCommonCategory table;
    // Each field gets a number of its own, so reading the wrong one shows up in the result.
    table.GradePointPerAttack = 3;
    table.GradePointPerMakeSpecialBlockWing = 11;
    table.GradePointPerMakeSpecialBlockStripe = 12;
    table.GradePointPerMakeSpecialBlockDiamondBomb = 13;
    table.GradePointPerMakeSpecialBlockCandyRainbow = 14;
    table.GradePointPerMergeWingStripe = 21;
    table.GradePointPerMergeStripeStripe = 22;
    table.GradePointPerMergeDiamondCandyRainbow = 23;
    table.GradePointPerMergeCandyRainbowCandyRainbow = 24;

    EXPECT_EQ(table.GetComboGradePoint(1), 0) << "no list";
    table.AddGradePointPerComboList = {5, 10, 20};
    // The combo count starts at 1, so combo 1 reads the first entry, 5. Counts past the end stay
    // on the last entry, so 5 gives 20, and 0 or less gives nothing.
    const std::pair<int32_t, int32_t> combos[] = {{-1, 0}, {0, 0}, {1, 5}, {2, 10}, {3, 20}, {5, 20}};
    for (const auto& [combo, points] : combos)
        EXPECT_EQ(table.GetComboGradePoint(combo), points) << combo;

    // Points grow with the number of attacks: 4 * 3 = 12.
    EXPECT_EQ(table.GetAttackGradePoint(4), 12);
    using K = ZKBlockKind;
    EXPECT_EQ(table.GetMakeSpecialGradePoint(K::G_WingBomb), 11);
    EXPECT_EQ(table.GetMakeSpecialGradePoint(K::G_StripeBomb_Y), 12);
    EXPECT_EQ(table.GetMakeSpecialGradePoint(K::G_DiamondBomb), 13);
    EXPECT_EQ(table.GetMakeSpecialGradePoint(K::G_CandyRainbow), 14);
    EXPECT_EQ(table.GetMakeSpecialGradePoint(K::Normal), 0);

    struct Merge
    {
        K a, b;
        int32_t points;
    };
    // A wing and a stripe score 21 in either order, and both stripe directions count as a stripe.
    // This differs from the AI table, where the order of a merge pair matters.
    const Merge merges[] = {
        {K::G_WingBomb, K::G_StripeBomb_X, 21},
        {K::G_StripeBomb_Y, K::G_WingBomb, 21},
        {K::G_StripeBomb_X, K::G_StripeBomb_Y, 22},
        {K::G_CandyRainbow, K::G_DiamondBomb, 23},
        {K::G_CandyRainbow, K::G_CandyRainbow, 24},
        {K::G_WingBomb, K::G_WingBomb, 0},
        {K::G_WingBomb, K::Fish, 0},
    };
    for (const Merge& m : merges)
        EXPECT_EQ(table.GetMergeGradePoint(m.a, m.b), m.points)
            << static_cast<int>(m.a) << "+" << static_cast<int>(m.b);
}

TEST(ZKInGameTablesTest, AIPointTakesTheLastMatchingEntryOfItsKind)
{
    ZKAICategory ai;
    // The return type is spelled out because a plain lambda would return a copy, and the fields
    // set through it would never reach the list.
    auto add = [&](ZKAIPointKind kind, int32_t point) -> ZKAIBlockPointData&
    {
        auto& e = Add(ai.AIBlockPointDataList);
        e.PointType = kind;
        e.Point = point;
        return e;
    };
    using P = ZKAIPointKind;
    using K = ZKBlockKind;
    {
        auto& m = add(P::Merge, 100);
        m.BlockTypeExt = K::G_WingBomb;
        m.BlockTypeExt2 = K::G_StripeBomb_X;
    }
    add(P::SpecialBlockMake, 40).BlockTypeExt = K::G_StripeBomb_X;
    add(P::SpecialBlockMake, 45).BlockTypeExt = K::G_StripeBomb_X; // the later one counts
    add(P::SpecialBlockMake, 99);                                  // kind None never matches
    {
        auto& g = add(P::Gimmick, 30);
        g.BlockTypeExt = K::G_Brick;
        g.Value01 = 1;
    }
    add(P::Gimmick, 31).BlockPropType = ZKBlockOverlay::Jelly;
    add(P::Gimmick, 32).CellType = ZKCellFloor::Jam;
    add(P::Animal, 50);
    add(P::HeartRing, 60);
    add(P::Pull, 70).BlockTypeExt = K::G_Duck1x1;
    add(P::Wall, 5);
    // This row comes after the complete merge row, and the last match wins. If a blank second half
    // could match, the query below with only one block would give 77 and not 0.
    add(P::Merge, 77).BlockTypeExt = K::G_WingBomb; // a row with a blank second half

    ZKAIPointQuery half;
    half.Kind = K::G_WingBomb;
    EXPECT_EQ(ai.GetBlockPoint(P::Merge, half), 0) << "a merge needs both blocks";

    ZKAIPointQuery merge;
    merge.Kind = K::G_WingBomb;
    merge.Kind2 = K::G_StripeBomb_Y;
    EXPECT_EQ(ai.GetBlockPoint(P::Merge, merge), 100) << "the vertical stripe scores as the horizontal one";
    // After the swap the stripe comes first, while the row has the wing first.
    std::swap(merge.Kind, merge.Kind2);
    EXPECT_EQ(ai.GetBlockPoint(P::Merge, merge), 0) << "merge pairs are ordered";

    ZKAIPointQuery make;
    make.Kind = K::G_StripeBomb_Y;
    // Both stripe rows match and the later one wins over 40. The row worth 99 comes later still
    // but has no kind, so it is passed over.
    EXPECT_EQ(ai.GetBlockPoint(P::SpecialBlockMake, make), 45);
    EXPECT_EQ(ai.GetBlockPoint(P::SpecialBlockMatch, make), 0) << "another point kind";
    EXPECT_EQ(ai.GetBlockPoint(P::SpecialBlockMake, ZKAIPointQuery{}), 0);

    ZKAIPointQuery brick;
    brick.Kind = K::G_Brick;
    EXPECT_EQ(ai.GetBlockPoint(P::Gimmick, brick), 0) << "value must agree";
    brick.Value01 = 1;
    EXPECT_EQ(ai.GetBlockPoint(P::Gimmick, brick), 30);
    // The queries above leave this callback unset and still score, so an unset callback counts as
    // a mission not yet done.
    brick.IsKindMissionComplete = [](K k) { return k == K::G_Brick; };
    EXPECT_EQ(ai.GetBlockPoint(P::Gimmick, brick), 0) << "its mission is done";
    // The brick row stays out because its mission is done, which leaves the overlay row with 31
    // and the floor row with 32. Once the floor mission is done too, 31 remains.
    brick.Overlay = ZKBlockOverlay::Jelly;
    brick.Floor = ZKCellFloor::Jam;
    EXPECT_EQ(ai.GetBlockPoint(P::Gimmick, brick), 32) << "the last of the matching entries";
    brick.IsFloorMissionComplete = [](ZKCellFloor) { return true; };
    EXPECT_EQ(ai.GetBlockPoint(P::Gimmick, brick), 31);

    ZKAIPointQuery plain;
    EXPECT_EQ(ai.GetBlockPoint(P::Animal, plain), 50);
    EXPECT_EQ(ai.GetBlockPoint(P::HeartRing, plain), 60);
    EXPECT_EQ(ai.GetBlockPoint(P::Wall, plain), 5);
    // Animal and heart ring rows have no block to compare, so these two flags alone turn them off.
    plain.IsAnimalMissionComplete = true;
    plain.IsHeartMissionComplete = true;
    EXPECT_EQ(ai.GetBlockPoint(P::Animal, plain), 0);
    EXPECT_EQ(ai.GetBlockPoint(P::HeartRing, plain), 0);

    ZKAIPointQuery pull;
    pull.Kind = K::G_Duck1x1;
    EXPECT_EQ(ai.GetBlockPoint(P::Pull, pull), 0) << "not a pull play";
    // The kind already matched above. Pull rows also need this flag before they count.
    pull.IsPullPlay = true;
    EXPECT_EQ(ai.GetBlockPoint(P::Pull, pull), 70);
}

TEST(ZKInGameTablesTest, MissRateDropsBestCandidatesButKeepsOne)
{
    struct Case
    {
        float missRate;
        size_t candidates;
        std::vector<float> draws;
        size_t missed;
        size_t drawsUsed;
    };
    // A draw at or below the rate is a miss, and the first draw above it ends the count. In the
    // first case 0.1 and 0.3 miss and 0.31 stops, so 2 are missed with 3 draws used. At rate 1.0
    // with 3 candidates, two misses leave one, and the third draw is never taken. At rate 0.0 a
    // draw of exactly 0.0 still misses.
    const Case cases[] = {
        {0.3f, 5, {0.1f, 0.3f, 0.31f}, 2, 3}, // equal to the rate still misses
        {0.3f, 5, {0.9f}, 0, 1},
        {1.0f, 3, {0.5f, 0.5f, 0.5f}, 2, 2}, // stops with one candidate left
        {0.9f, 1, {0.0f}, 0, 0},             // a single candidate draws nothing
        {0.0f, 4, {0.0f, 0.5f}, 1, 2},
    };
    for (const Case& c : cases)
    {
        ZKAIData ai;
        ai.MissRate = c.missRate;
        size_t used = 0;
        // at() throws when the method asks for more draws than the case lists, so drawing too
        // often fails the test instead of reading past the end.
        const size_t missed = ai.CountMissedCandidates(c.candidates, [&] { return c.draws.at(used++); });
        EXPECT_EQ(missed, c.missed) << c.missRate << " " << c.candidates;
        EXPECT_EQ(used, c.drawsUsed) << c.missRate << " " << c.candidates;
    }
}
