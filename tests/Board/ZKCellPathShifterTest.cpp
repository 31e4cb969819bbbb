/*
 * Checks how belts carry blocks from cell to cell. The fixture draws a board from text, Belt
 * parses a cell list and lays it on that board, and the tests shift it, then compare the blocks,
 * their recorded move steps and the path fields of the cells. The board has to be drawn before
 * Belt runs, because the belt is written onto the cells that exist by then. The stage tests
 * further down go through a whole ZKBoardSetup instead, one stopping at validation and one
 * building and filling the board.
 */
#include "ZKCellPathShifter.h"
#include "ZKBlockGenerator.h"
#include "ZKBoardBuilder.h"
#include "ZKBoardPlayArea.h"
#include "ZKBoardStageBuilder.h"
#include "ZKBoardTextFixture.h"
#include "ZKBoardTuning.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchFinder.h"
#include "ZKRandom.h"
#include "ZKStageFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

class CellPathTest : public ::testing::Test
{
protected:
    // Items from "x,y" tokens, a trailing ! for a hidden cell.
    void Belt(const std::string& cells)
    {
        // The prefix makes the tokens one line of stage text, so the coordinates and the ! marker
        // pass through the same parser as the complete stage texts below.
        std::istringstream in("walk " + cells);
        const ZKBoardSetup s = zkstage::Parse(in);
        // Just the walk list is copied over, so nothing else Parse put into s, such as a board
        // size, can act on the drawn board.
        ZKBoardSetup staged;
        staged.MovingwalkInfoList = s.MovingwalkInfoList;
        ZKBoardBuilder::ApplyCellPaths(board, staged);
        belt = board.GetCellPath(board.GetCellPathCount() - 1);
    }
    // Writes time:x,y/role, then "s " for a slide or a plain blank. The last step ends in a blank
    // too, and the expected strings must carry it: "1:2,0/3 " is a step at time 1 to (2,0) in role
    // 3.
    std::string Route(const ZKBlock* b) const
    {
        std::string out;
        for (const ZKBlockMoveStep& s : b->MoveSteps)
            out += std::to_string(s.Time) + ":" + std::to_string(s.To.x) + "," + std::to_string(s.To.y) +
                   "/" + std::to_string(ZKToInt(s.PipeRole)) + (s.IsSlide ? "s " : " ");
        return out;
    }

    ZKBoardModel board;
    ZKCellPathShifter* belt = nullptr;
};

} // namespace

TEST_F(CellPathTest, AClosedBeltCarriesEveryBlockOneCellForward)
{
    DrawBoard(board, {"RG", "YP"});
    Belt("0,0 1,0 1,1 0,1");
    EXPECT_EQ(board.GetCell(0, 0)->PathPrev, (ZKGridPoint{0, 1}));
    EXPECT_EQ(board.GetCell(0, 0)->PathNext, (ZKGridPoint{1, 0}));
    EXPECT_EQ(board.GetCell(0, 0)->PathEntrySide, ZKEntrySide::None);
    ASSERT_TRUE(board.ShiftCellPaths());
    // R goes from (0,0) to (1,0), G on to (1,1), P to (0,1) and Y back up to (0,0), so the rows
    // read YR and PG.
    EXPECT_EQ(DumpBoard(board), (std::vector<std::string>{"YR", "PG"}));
    EXPECT_EQ(Route(board.GetBlock(1, 0)), "0:1,0/0 ");
    // R moved right, yet the direction is Left: it is the side of (1,0) that faces the cell R came
    // from.
    EXPECT_EQ(board.GetBlock(1, 0)->GetMoveStep(0).ToDirection, ZKBoardDirection::Left);
}

TEST_F(CellPathTest, HiddenCellsArePassedAndAnOpenBeltJumpsBack)
{
    DrawBoard(board, {"R..G"});
    Belt("0,0 1,0! 2,0! 3,0");
    EXPECT_EQ(board.GetCell(1, 0)->PathFill, ZKMovingWalkType::NotFill);
    EXPECT_EQ(board.GetCell(0, 0)->PathEntrySide, ZKEntrySide::Right);
    ASSERT_TRUE(belt->Shift());
    // One shift takes R past both hidden cells to the next visible one, at the cost of three steps
    // with times 0 to 2.
    EXPECT_EQ(CharOf(board.GetBlock(3, 0)), 'R');
    EXPECT_EQ(CharOf(board.GetBlock(0, 0)), 'G');
    // First, middle and last segment through the hidden stretch.
    EXPECT_EQ(Route(board.GetBlock(3, 0)), "0:1,0/2 1:2,0/3 2:3,0/1 ");
    // G returns from (3,0) to the start in a single slide step at time 0, not cell by cell through
    // the hidden stretch.
    EXPECT_EQ(Route(board.GetBlock(0, 0)), "0:0,0/0s ");
}

TEST_F(CellPathTest, AFixedBlockOrACellOutOfPlayStopsTheBelt)
{
    struct Case
    {
        const char* what;
        ZKBlockOverlay overlay;
        ZKBlockCover cover;
        ZKBlockType type;
    };
    const Case cases[] = {{"cement", ZKBlockOverlay::None, ZKBlockCover::Cement, ZKBlockType::Normal},
                          {"web", ZKBlockOverlay::SpiderWeb, ZKBlockCover::None, ZKBlockType::Normal},
                          {"freeze", ZKBlockOverlay::Freeze, ZKBlockCover::None, ZKBlockType::Normal},
                          {"colour box", ZKBlockOverlay::ColorBox, ZKBlockCover::None, ZKBlockType::Normal},
                          {"fixed gimmick", ZKBlockOverlay::None, ZKBlockCover::None, ZKBlockType::G_Brick},
                          {"2x2 duck", ZKBlockOverlay::None, ZKBlockCover::None, ZKBlockType::G_Duck2x2}};
    for (const Case& c : cases)
    {
        // The board and belt are laid again because the previous case altered the block at (1,1).
        DrawBoard(board, {"RG", "YP"});
        Belt("0,0 1,0 1,1 0,1");
        ZKBlock* b = board.GetBlock(1, 1);
        b->Overlay = c.overlay;
        b->Cover = c.cover;
        b->Type = c.type;
        EXPECT_FALSE(board.ShiftCellPaths()) << c.what;
        // R sits two cells along the belt from the altered block, so its staying put shows that
        // the belt does not move in part.
        EXPECT_EQ(CharOf(board.GetBlock(0, 0)), 'R') << c.what;
    }

    // Rows 2 and 3 lie below a window of two rows.
    DrawBoard(board, {"RG", "YP", "SO", "GR"}, 2);
    // The belt's last two cells are in row 3, while rows 0 and 1 are the ones in play.
    Belt("0,0 1,0! 1,3 0,3");
    EXPECT_FALSE(belt->IsAllPlayable());
    EXPECT_FALSE(belt->Shift());
    board.OpenIdleCellPaths();
    EXPECT_EQ(board.GetCell(1, 0)->PathFill, ZKMovingWalkType::Fill);
}

TEST_F(CellPathTest, StageCoordinatesAreCheckedBeforeAnyBuild)
{
    // A width of 3 allows x from 0 to 2, so 3,0 is one cell too far. The error names the walk by
    // its index, 0 for the first.
    std::istringstream in("size 3 3\nsupply R 1\nwalk 0,0 1,0 3,0\n");
    const ZKBoardSetup s = zkstage::Parse(in);
    const engine::Status st = ZKBoardBuilder::Validate(s);
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error().field, "MovingwalkInfoList[0]");

    ZKBoardSetup animal;
    animal.Settings.Width = animal.Settings.Height = 3;
    animal.Animals.push_back({1, 5, ZKAnimalSize::Animal_1x1});
    EXPECT_FALSE(ZKBoardBuilder::Validate(animal).ok());
}

TEST_F(CellPathTest, HiddenBeltCellsNeitherReceiveNorGiveInAFill)
{
    std::istringstream in("size 3 3\nfill 0\nsupply R 1\nsupply G 1\nsupply P 1\ngenerators-row 0\n"
                          "walk 0,1 1,1! 2,1\n");
    const ZKBoardSetup s = zkstage::Parse(in);
    ZKIngameInfoData info;
    ZKRandom rng;
    rng.SetSeed(3);
    ZKBoardTuning tuning;
    ZKBlockGenerator gen;
    ZKMatchFinder finder;
    ZKBoardPlayArea area(board);
    // The finder and generator are bound to the board here, before BuildAndFill receives them by
    // reference.
    board.Init();
    finder.Init(&board, &info, &area);
    gen.Init(&board, &rng, &info);
    ASSERT_TRUE(ZKBoardStageBuilder::BuildAndFill(s, {board, gen, finder, rng, info, tuning}).ok());
    EXPECT_EQ(board.GetCellPathCount(), 1);
    EXPECT_EQ(board.GetBlock(1, 1)->Color, ZKBlockColor::Empty);
    // Nothing falls through the hidden cell, so the cell below it is filled
    // in place.
    EXPECT_NE(board.GetBlock(1, 2)->Color, ZKBlockColor::Empty);
}
