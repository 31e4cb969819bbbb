/*
 * Checks how ZKAIMoveScore adds up the worth of one candidate move. Gimmick, merge, wall and block
 * points are collected separately, and GetTotal sums them with the low row bonus and the mission
 * urgency. Urgency needs play info with an open mission and a turn point table, which is borrowed
 * here from a simulator; cases that pass null for both measure the plain sums.
 */
#include "ZKAIMoveScore.h"
#include "ZKBlockAIMoveSimulator.h"
#include "ZKIngameInfoData.h"
#include "ZKMissionTarget.h"
#include "ZKSkillAITestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The turn points are there even when the simulator is initialised with nothing but null, so no
// board or table is needed.
ZKAIMoveScore::TurnPointTable TurnPoints()
{
    ZKBlockAIMoveSimulator simulator;
    simulator.Init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return simulator.GetTurnPoints();
}

ZKIngameInfoData InfoWithBrickMission(int remainTurns, int current, int target)
{
    ZKIngameInfoData info;
    info.RemainMoveTurn = remainTurns;
    ZKMissionTarget mission;
    mission.Init(target, ZKBlockColor::Gimmick, ZKBlockType::G_Brick, ZKBlockOverlay::None,
                 ZKBlockCover::None, ZKCellFloor::None, false, false);
    mission.CurrentCount = current;
    info.AddMissionTarget(mission);
    return info;
}
} // namespace

TEST(ZKAIMoveScore, MissionUrgencyFollowsTheTurnsLeft)
{
    const auto turnPoints = TurnPoints();
    const struct
    {
        int turns;
        // The values listed for 1 to 10 turns fit 320 - 30 * turns: 5 turns give 320 - 150 = 170
        // and 10 turns give 20. At 11 the formula would fall below zero and the urgency is 0
        // instead, as it is with no turns left.
        int urgency;
    } cases[] = {{1, 290}, {2, 260}, {5, 170}, {10, 20}, {11, 0}, {0, 0}};
    for (const auto& c : cases)
    {
        ZKIngameInfoData info = InfoWithBrickMission(c.turns, 0, 5);
        ZKAIMoveScore score(&info, &turnPoints);
        score.AddGimmick(ZKBlockType::G_Brick, 7);
        EXPECT_EQ(score.GetMissionUrgency(), c.urgency) << c.turns << " turns left";
        EXPECT_EQ(score.GetTotal(), c.urgency + 7) << c.turns << " turns left";
    }
}

TEST(ZKAIMoveScore, AFinishedMissionOrAPointBelowOneAddsNoUrgency)
{
    const auto turnPoints = TurnPoints();
    // With one turn left an open mission would add 290. A count of 5 out of 5 closes it, which
    // leaves the 7 gimmick points.
    ZKIngameInfoData done = InfoWithBrickMission(1, 5, 5);
    ZKAIMoveScore finished(&done, &turnPoints);
    finished.AddGimmick(ZKBlockType::G_Brick, 7);
    EXPECT_EQ(finished.GetTotal(), 7);

    ZKIngameInfoData open = InfoWithBrickMission(1, 0, 5);
    ZKAIMoveScore zero(&open, &turnPoints);
    zero.AddGimmick(ZKBlockType::G_Brick, 0);
    EXPECT_EQ(zero.GetTotal(), 0);
}

TEST(ZKAIMoveScore, ASkippedDuckStillAddsItsUrgency)
{
    const auto turnPoints = TurnPoints();
    ZKIngameInfoData info;
    info.RemainMoveTurn = 1;
    ZKMissionTarget duck;
    duck.Init(3, ZKBlockColor::Gimmick, ZKBlockType::G_Duck1x1, ZKBlockOverlay::None, ZKBlockCover::None,
              ZKCellFloor::None, false, false);
    info.AddMissionTarget(duck);
    ZKAIMoveScore score(&info, &turnPoints);
    // Swallows the points of one duck award. The first call adds 290 + 0 and the second 290 + 40,
    // so the total ends at 620.
    score.SetDuckSkip(1);
    score.AddGimmick(ZKBlockType::G_Duck1x1, 40);
    EXPECT_EQ(score.GetTotal(), 290) << "the first duck award is skipped, its urgency is not";
    score.AddGimmick(ZKBlockType::G_Duck1x1, 40);
    EXPECT_EQ(score.GetTotal(), 290 * 2 + 40);
}

TEST(ZKAIMoveScore, BombsCountInTheTotalButNotInTheGimmickSumWithoutBombs)
{
    ZKAIMoveScore score(nullptr, nullptr);
    score.AddGimmick(ZKBlockType::G_WingBomb, 10);
    score.AddGimmick(ZKBlockType::G_Brick, 3);
    score.AddGimmick(ZKBlockType::G_Dryer, 50); // no accumulator
    score.AddWall(2);
    // Brick 3 and wall 2 make 5, so walls belong to the gimmick sum; the bomb's 10 joins when
    // bombs are asked for.
    EXPECT_EQ(score.GetGimmickSum(false), 5);
    EXPECT_EQ(score.GetGimmickSum(true), 15);
    EXPECT_EQ(score.GetTotal(), 15);
}

TEST(ZKAIMoveScore, TheWingMultiplierTouchesOnlyWingAccumulators)
{
    ZKAIMoveScore score(nullptr, nullptr);
    score.AddMerge(ZKBlockType::G_StripeBomb_Y, ZKBlockType::G_WingBomb, 10); // W
    score.AddMerge(ZKBlockType::G_StripeBomb_X, ZKBlockType::G_StripeBomb_Y, 10);
    score.AddMerge(ZKBlockType::G_Brick, ZKBlockType::G_Brick, 99); // no accumulator: dropped
    score.AddGimmick(ZKBlockType::G_WingBomb, 5);
    score.AddGimmick(ZKBlockType::G_Brick, 5);
    EXPECT_EQ(score.GetTotal(), 30);
    // Triples the wing merge from 10 to 30 and the wing gimmick from 5 to 15, which lifts the
    // total from 30 to 60.
    score.MultiplyWingBomb(3);
    EXPECT_EQ(score.GetTotal(), 30 + 10 * 2 + 5 * 2);
    // Works on the amounts already tripled: the wing gimmick goes from 15 to 30 and the brick from
    // 5 to 10, while merges stay as they are. The total is 80.
    score.MultiplyGimmicks(2);
    EXPECT_EQ(score.GetTotal(), 30 + 20 + 10 + 15 + 5);
}

TEST(ZKAIMoveScore, BlockPointsOfOneTypeShareAnEntry)
{
    ZKAIMoveScore score(nullptr, nullptr);
    score.AddBlockPoint(ZKBlockType::G_Cannon, 4);
    score.AddBlockPoint(ZKBlockType::G_Cannon, 6);
    score.AddBlockPoint(ZKBlockType::G_SPCannon, 1);
    score.AddLowRowBonus(-3); // bonuses are taken as they come
    // 4 + 6 for the cannon, 1 for the other type, less 3 for the bonus.
    EXPECT_EQ(score.GetTotal(), 8);
}
