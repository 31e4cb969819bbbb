/*
 * Checks the board's pure rules with fixed inputs: match-kind priorities, pair and run collection,
 * direction and fall helpers, point lookup, placement, block copying and mission counting. Tests
 * that need cells build a small board through SetUpBoard, which leaves each block Empty, then
 * change only the blocks or cells the rule reads. The steps within a test share one board or info
 * object, so later expectations rest on the state that earlier calls left behind, and reordering
 * them changes the results.
 */
#include "ZKBlockPlacementData.h"
#include "ZKBlockTypeRule.h"
#include "ZKBlockValuePointEntry.h"
#include "ZKBoardTestSupport.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"

#include <gtest/gtest.h>

#include <vector>

using C = ZKBlockColor;
using T = ZKBlockType;
using K = ZKMatchPatternKind;

TEST(ZKBlockTypeRule, KindsPairsAndLevels)
{
    EXPECT_EQ(ZKBlockTypeRule::GetKindPriority(K::Line2_Merge), 101);
    EXPECT_EQ(ZKBlockTypeRule::GetKindPriority(K::Line3), 94);
    // MaxCount and -1 lie outside the real kinds on either side; both must come back as priority
    // 0.
    EXPECT_EQ(ZKBlockTypeRule::GetKindPriority(K::MaxCount), 0);
    EXPECT_EQ(ZKBlockTypeRule::GetKindPriority(static_cast<K>(-1)), 0);
    EXPECT_TRUE(ZKBlockTypeRule::IsSpecialMakingKind(K::Line2x2));
    EXPECT_FALSE(ZKBlockTypeRule::IsSpecialMakingKind(K::Line3));
    EXPECT_TRUE(ZKBlockTypeRule::IsMoveSearchKind(K::Line2_Swap));
    EXPECT_FALSE(ZKBlockTypeRule::IsMoveSearchKind(K::Active_Swap));
    EXPECT_TRUE(ZKBlockTypeRule::IsSamePair(10, 12, 12, 10));
    EXPECT_FALSE(ZKBlockTypeRule::IsSamePair(10, 12, 10, 10));
    // The level is capped: 11 plus 3 would be 14, but 12 is expected, while 4 plus 1 stays under
    // the cap and gives 5.
    EXPECT_EQ(ZKBlockTypeRule::AddMergeLevel(11, 3), 12);
    EXPECT_EQ(ZKBlockTypeRule::AddMergeLevel(4, 1), 5);

    // Each row gives both colours, then both types. The rainbow may stand on either side, as the
    // first two rows show; an Empty partner, a second rainbow or a coloured stripe makes no combo.
    struct Case
    {
        C c1, c2;
        T t1, t2;
        bool combo;
    } const cases[] = {
        {C::Red, C::Gimmick, T::Normal, T::G_CandyRainbow, true},
        {C::Gimmick, C::Red, T::G_CandyRainbow, T::G_Firecracker, true},
        {C::Empty, C::Gimmick, T::Normal, T::G_CandyRainbow, false},
        {C::Gimmick, C::Gimmick, T::G_CandyRainbow, T::G_CandyRainbow, false},
        {C::Red, C::Gimmick, T::StripeX, T::G_CandyRainbow, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKBlockTypeRule::IsCandyRainbowCombo(c.c1, c.c2, c.t1, c.t2), c.combo)
            << ZKToInt(c.t1) << " with " << ZKToInt(c.t2);
}

TEST(ZKBlockTypeRule, RunsTakeTheJokersColourAndStopAtTheEdge)
{
    ZKBoardModel board;
    SetUpBoard(board, 5, 1);
    Put(board, 0, 0, C::Joker);
    Put(board, 1, 0, C::Red);
    Put(board, 2, 0, C::Red);
    Put(board, 3, 0, C::Green);
    Put(board, 4, 0, C::Green);
    std::vector<ZKBlock*> run;
    // The start is a joker, so the run has no colour of its own until it meets the red at x 1. It
    // then holds on to red, takes x 2 and ends at the green at x 3, which gives three blocks.
    ZKBlockTypeRule::CollectRun(&board, 0, 0, 1, 0, C::Joker, run);
    const std::vector<ZKBlock*> expected = {board.GetBlock(0, 0), board.GetBlock(1, 0), board.GetBlock(2, 0)};
    EXPECT_EQ(run, expected);

    run.clear();
    ZKBlockTypeRule::CollectRun(&board, 4, 0, 0, 0, C::Green, run);
    EXPECT_EQ(run, std::vector<ZKBlock*>{board.GetBlock(4, 0)})
        << "a zero step visits its start once and ends";
    run.clear();
    ZKBlockTypeRule::CollectRun(nullptr, 0, 0, 1, 0, C::Red, run);
    EXPECT_TRUE(run.empty());

    std::vector<ZKBlock*> target = {board.GetBlock(1, 0)};
    // One block is in the target already and the other is listed twice, so this covers duplicates
    // against the target and within the source; just one block is added.
    const std::vector<ZKBlock*> source = {board.GetBlock(1, 0), board.GetBlock(3, 0), board.GetBlock(3, 0)};
    ZKBlockTypeRule::AddMissing(&target, &source);
    EXPECT_EQ(target, (std::vector<ZKBlock*>{board.GetBlock(1, 0), board.GetBlock(3, 0)}));
    // There is no result to compare; the call only has to return with a null target.
    ZKBlockTypeRule::AddMissing(nullptr, &source);
}

TEST(ZKIngameUtil, ConversionsAndDirections)
{
    EXPECT_EQ(ZKIngameUtil::IndexToColor(3), C::None);
    EXPECT_EQ(ZKIngameUtil::IndexToColor(1), C::Red);
    for (C c : {C::Purple, C::Yellow, C::Orange})
        EXPECT_EQ(ZKIngameUtil::GetChangedColor(c), C::Red);
    // The cells differ by one on both axes, yet the answer is a horizontal side, so x decides
    // before y on a diagonal.
    EXPECT_EQ(ZKIngameUtil::GetEntrySide({2, 5}, {1, 4}), ZKEntrySide::Right);
    EXPECT_EQ(ZKIngameUtil::GetEntrySide({2, 5}, {2, 5}), ZKEntrySide::None);
    // Equal cells give Top here, not a None as in GetEntrySide, so callers can't use this answer
    // to detect that two cells are the same.
    EXPECT_EQ(ZKIngameUtil::GetDirectionBetween({2, 5}, {2, 5}), ZKBoardDirection::Top);

    ZKBoardModel board;
    SetUpBoard(board, 1, 2);
    ZKBoardCell* top = board.GetCell(0, 0);
    top->FallTo = {0, 1};
    board.GetBlock(0, 1)->Color = C::Unusable;
    EXPECT_TRUE(ZKIngameUtil::IsFallEnd(board, 0, 0));
    top->SetPortal(ZKPortalRole::Src, {0, 1});
    EXPECT_FALSE(ZKIngameUtil::IsFallEnd(board, 0, 0)) << "a portal source goes on";
    // Takes the portal role off again, so that the next answer comes from the Empty block below
    // and not from the portal.
    top->SetPortal(ZKPortalRole::None, {0, 1});
    board.GetBlock(0, 1)->Color = C::Empty;
    EXPECT_FALSE(ZKIngameUtil::IsFallEnd(board, 0, 0)) << "an empty place below takes the block";
}

TEST(ZKIngameUtil, ValuePointsCompareOnlyTheFirstGivenKey)
{
    ZKBlockValuePointEntry byColor;
    byColor.BlockType = C::Red;
    byColor.Point = 5;
    ZKBlockValuePointEntry byCover;
    byCover.BlockPropTypeExt = ZKBlockCover::Cement;
    byCover.Point = 9;
    byCover.PvpPoint = 11;
    // Shares the Red key with byColor and stands before it in the list, so the normal lookup has
    // to pass over it to reach 5.
    ZKBlockValuePointEntry pvpOnly = byColor;
    pvpOnly.IsOnlyPvp = true;
    pvpOnly.Point = 1;
    const std::vector<ZKBlockValuePointEntry> list = {pvpOnly, byColor, byCover};
    const auto find = [&](C color, ZKBlockCover cover, bool pvp)
    {
        return ZKIngameUtil::FindBlockValuePoint(list, color, T::None, ZKBlockOverlay::None, cover,
                                                 ZKCellFloor::None, ZKValuePointTargetKind::None, false, 0,
                                                 pvp);
    };
    EXPECT_EQ(find(C::Red, ZKBlockCover::None, false), 5);
    EXPECT_EQ(find(C::Red, ZKBlockCover::None, true), 1);
    EXPECT_EQ(find(C::Red, ZKBlockCover::Cement, false), 9) << "with a cover the colour is never looked at";
    // byCover sets its own PvpPoint, so pvp gets 11 instead of 9. The pvpOnly entry leaves
    // PvpPoint at its default, and there Point, 1, is the answer.
    EXPECT_EQ(find(C::Red, ZKBlockCover::Cement, true), 11);
    EXPECT_EQ(find(C::None, ZKBlockCover::None, false), 0);
}

TEST(ZKIngameUtil, PlacementsAndCopies)
{
    ZKBoardModel board;
    SetUpBoard(board, 2, 1);
    ZKFixedColorSource colors(C::Sky);
    ZKBlockPlacementData box;
    box.Color = C::Gimmick;
    box.Type = T::G_HeartRingBox;
    box.Hp = 150;
    box.Value01 = 10;
    box.Value02 = 4;
    ZKBlock* target = board.GetBlock(0, 0);
    ZKIngameUtil::ApplyCreateInfo(target, &box, &colors);
    // Progress is what is still missing: Value01 minus Value02, 10 - 4 = 6.
    EXPECT_EQ(target->Progress, 6);
    EXPECT_EQ(target->CarriedValue, 10);
    // The box brings its own colour, so no random one may be drawn; a needless draw would shift a
    // seeded sequence.
    EXPECT_EQ(colors.calls, 0);

    ZKBlockPlacementData web;
    web.Color = C::Empty;
    web.Type = T::Normal;
    web.Overlay = ZKBlockOverlay::SpiderWeb;
    ZKIngameUtil::ApplyCreateInfo(board.GetBlock(1, 0), &web, &colors);
    // A Normal placement with colour Empty takes its colour from the source.
    EXPECT_EQ(board.GetBlock(1, 0)->Color, C::Sky);
    EXPECT_EQ(board.GetBlock(1, 0)->ChangeReason, ZKBlockChangeReason::ChangeByProp);
    ZKIngameUtil::ApplyCreateInfo(board.GetBlock(1, 0), nullptr, &colors);

    ZKBlock copy;
    // Mind the argument order: CopyBlock takes the destination first, CopyBlockState below takes
    // the source first. They also differ in Hp: from a block with 150, the first yields 100 and
    // the second the full 150.
    ZKIngameUtil::CopyBlock(&copy, target);
    EXPECT_EQ(copy.Hp, 100);
    ZKIngameUtil::CopyBlockState(target, &copy);
    EXPECT_EQ(copy.Hp, 150);
    EXPECT_EQ(copy.Progress, 6);
}

TEST(ZKIngameInfo, TurnsBusyCountersAndTargets)
{
    ZKIngameInfoData info;
    info.UseTurn();
    EXPECT_EQ(info.Turn, 0) << "no turn left: nothing changes";
    info.RemainMoveTurn = 2;
    info.UseTurn();
    EXPECT_EQ(info.Turn, 1);
    EXPECT_EQ(info.RemainMoveTurn, 1);
    // In Pvp a turn still counts up, but the remaining moves stay at 1.
    info.StageMode = ZKStageMode::Pvp;
    info.UseTurn();
    EXPECT_EQ(info.Turn, 2);
    EXPECT_EQ(info.RemainMoveTurn, 1);

    // An end without a begin must leave the counter at 0; at -1, the next begin would only bring
    // it back to 0 and the work would look idle.
    info.EndAttackMoveDirect();
    EXPECT_EQ(info.AttackMoveBusy, 0);
    info.BeginCellChangeDirect();
    EXPECT_TRUE(info.IsAnyDirectBusy());
    info.EndCellChangeDirect();
    EXPECT_FALSE(info.IsAnyDirectBusy());

    EXPECT_TRUE(info.IsAllMissionComplete()) << "no targets";
    ZKMissionTarget red;
    red.Init(2, C::Red, T::Normal, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None, false, false);
    ZKMissionTarget ducks;
    ducks.Init(1, C::Gimmick, T::G_Duck1x1, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None,
               false, false);
    // Names Red as well as Jelly, so the plain red stripe below would be booked here too if colour
    // alone decided.
    ZKMissionTarget jelly;
    jelly.Init(1, C::Red, T::Normal, ZKBlockOverlay::Jelly, ZKBlockCover::None, ZKCellFloor::None, false,
               false);
    info.AddMissionTarget(red);
    info.AddMissionTarget(ducks);
    info.AddMissionTarget(jelly);
    EXPECT_EQ(info.GetMissionTargetAt(-1), nullptr);
    EXPECT_EQ(info.GetMissionTargetAt(3), nullptr);

    ZKBlock stripe;
    stripe.Setup(C::Red, T::StripeX, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(info.CountMissionBlock(stripe)) << "a striped block counts for its colour";
    ZKBlock duck;
    duck.Setup(C::Gimmick, T::G_Duck2x2, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
    EXPECT_TRUE(info.CountMissionBlock(duck)) << "a big duck counts as a duck";
    EXPECT_EQ(info.GetMissionTargetAt(0)->CurrentCount, 1);
    EXPECT_EQ(info.GetMissionTargetAt(1)->CurrentCount, 1);
    EXPECT_EQ(info.GetMissionTargetAt(2)->CurrentCount, 0) << "a cover target never matches by colour";
    EXPECT_TRUE(info.HasOpenColorTarget(C::Red));
    info.CountMissionBlock(stripe);
    EXPECT_FALSE(info.HasOpenColorTarget(C::Red));
    EXPECT_FALSE(info.IsAllMissionComplete());
    // Red has 2 of 2 and ducks 1 of 1, so only the one jelly remains.
    EXPECT_EQ(info.GetTotalMissionRemain(), 1);
}
