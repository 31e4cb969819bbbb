/*
 * Checks how a car road answers questions about the cells ahead of its vehicle. The fixture lays a
 * five-cell road along the top row with a car on its first cell. The tests then mark cells, cover
 * one with a curtain or move the car away, and see what the road still counts as ahead.
 */
#include "ZKBoardTextFixture.h"
#include "ZKCarRoadInfo.h"
#include "ZKFrogRoadInfo.h"

#include <gtest/gtest.h>

namespace
{

class RoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DrawBoard(board, {"RGRGR", "GRGRG"});
        // The car has to stand on the first path cell before the road is added, or AddCarRoad
        // refuses it.
        Put(board, 0, 0, ZKBlockColor::Gimmick, ZKBlockType::G_Car, 100);
        ASSERT_TRUE(board.AddCarRoad(path));
        // Reached only if the road was added: a failed ASSERT in SetUp also keeps the test body
        // from running.
        road = board.GetCarRoad(0);
    }
    void Mark(int x, int y) { board.GetCell(x, y)->IsRoadMarked = true; }

    ZKBoardModel board;
    const std::vector<ZKGridPoint> path = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    ZKCarRoadInfo* road = nullptr;
};

} // namespace

TEST_F(RoadTest, ARoadNeedsItsVehicleFirstAndTurnsItsLastCellIntoTheGoal)
{
    EXPECT_EQ(board.GetBlock(4, 0)->Type, ZKBlockType::G_CarGoal);
    EXPECT_TRUE(road->IsActive());
    // Three refusals: no car on the first cell, a car where a frog is needed, and an empty path.
    // The count below shows that none left a road behind.
    EXPECT_FALSE(board.AddCarRoad({{1, 1}, {2, 1}}));
    EXPECT_FALSE(board.AddFrogRoad(path));
    EXPECT_FALSE(board.AddCarRoad({}));
    EXPECT_EQ(board.GetCarRoadCount(), 1);
    EXPECT_EQ(board.FindCarRoadByVehicle(board.GetBlock(0, 0)), road);
    EXPECT_EQ(board.FindCarRoadThrough(2, 0), road);
    EXPECT_EQ(board.FindCarRoadThrough(2, 1), nullptr);

    // One cell: no goal cell.
    Put(board, 0, 1, ZKBlockColor::Gimmick, ZKBlockType::G_Frog, 1);
    ASSERT_TRUE(board.AddFrogRoad({{0, 1}}));
    EXPECT_FALSE(board.GetFrogRoad(0)->IsGoal(0, 1));
    EXPECT_TRUE(road->IsGoal(4, 0));
}

TEST_F(RoadTest, QueriesAheadOfTheVehicle)
{
    struct Row
    {
        int index;
        ZKGridPoint point;
    };
    for (const Row& r :
         {Row{-1, ZKGridPoint::None()}, Row{0, {0, 0}}, Row{4, {4, 0}}, Row{5, ZKGridPoint::None()}})
        EXPECT_EQ(road->GetPathPoint(r.index), r.point);
    EXPECT_EQ(road->IndexOfPoint(0, 0), 0);
    // The start cell is on the path at index 0 but does not count as after the start.
    EXPECT_EQ(road->IndexAfterStart(0, 0), -1);
    EXPECT_EQ(road->GetNextIndex(), 1);
    EXPECT_EQ(road->GetNextPoint(), (ZKGridPoint{1, 0}));
    // The four cells from (1, 0) to the goal; the goal counts too. Marking one leaves three.
    EXPECT_EQ(road->CountFreeCellsAhead(), 4);
    Mark(1, 0);
    EXPECT_EQ(road->GetNextFreePoint(), (ZKGridPoint{2, 0}));
    EXPECT_EQ(road->CountFreeCellsAhead(), 3);
    EXPECT_EQ(board.SumCarRoadFreeCells(), 3);
    EXPECT_TRUE(road->CollectMarkedCells());
    EXPECT_EQ(road->GetMarkedCells(), (std::vector<ZKGridPoint>{{1, 0}}));
    road->ClearMarks();
    EXPECT_FALSE(road->HasMarkedCell());
    EXPECT_FALSE(road->HasMarkedCells());
    EXPECT_FALSE(road->HasLeftStart());
}

TEST_F(RoadTest, NothingAheadIsSeenPastACellOutOfPlay)
{
    // A curtain over (2, 0) hides it and everything after it.
    auto curtain = std::make_unique<ZKCurtainMissionInfo>();
    curtain->Set(0, 2, 0, 1, 1);
    curtain->AddRequirement(ZKBlockColor::Red, 1);
    board.AddCurtain(std::move(curtain));
    Mark(1, 0);
    // (1, 0) is marked and (2, 0) is hidden, so the search ends there although (3, 0) and (4, 0)
    // are unmarked.
    EXPECT_EQ(road->GetNextFreePoint(), ZKGridPoint::None());
    EXPECT_EQ(road->CountFreeCellsAhead(), 0);
    EXPECT_FALSE(road->IsPathPlayableAhead());
}

TEST_F(RoadTest, AVehicleOffItsRoadAnswersNothingAhead)
{
    // The swap puts the car on (0, 1), which is not on the path, so there is no index to look
    // ahead from.
    board.SwapBlocks(0, 0, 0, 1);
    EXPECT_EQ(road->GetNextIndex(), -1);
    EXPECT_EQ(road->GetNextPoint(), ZKGridPoint::None());
    EXPECT_EQ(road->GetNextFreePoint(), ZKGridPoint::None());
    EXPECT_FALSE(road->IsPathPlayableAhead());
    EXPECT_EQ(road->CountFreeCellsAhead(), 0);
    EXPECT_TRUE(road->HasLeftStart());

    // Arrived: inactive, no longer counted.
    board.SwapBlocks(0, 0, 0, 1);
    // The car is back on its start, so the zero sum below comes from the road being inactive, not
    // from a vehicle off its path.
    road->ClearVehicle();
    road->ClearGoal();
    EXPECT_FALSE(road->IsActive());
    EXPECT_EQ(road->GetNextPoint(), ZKGridPoint::None());
    EXPECT_EQ(board.SumCarRoadFreeCells(), 0);
}
