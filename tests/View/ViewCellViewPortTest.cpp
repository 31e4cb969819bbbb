// The game's view ports answer the cell-layer kinds with the board view's
// own cell views, so what a kind reads (floor, its hit points, jam, walls)
// is what the player sees.

#include "ZKBoardTextFixture.h"
#include "ZKIngameViewPorts.h"
#include "ZKUIBoard.h"

#include "engine/World.h"

#include <gtest/gtest.h>

TEST(ViewCellViewPort, EachCellAnswersWhatItsViewShowsAndCellsOffTheBoardAnswerNone)
{
    engine::World world;
    world.MakeCurrent();
    ZKBoardModel model;
    ZKBoardCoordinateMapper mapper;
    ZKUIBoard* board = ZKUIBoard::Create(world, nullptr);
    DrawBoard(model, {"RRRR", "RRRR", "RRRR"}, 0);
    model.GetCell(0, 0)->Floor = ZKCellFloor::Ice;
    model.GetCell(0, 0)->SetRemainCount(2);
    model.GetCell(1, 0)->Floor = ZKCellFloor::Carpet;
    model.GetCell(1, 0)->SetRemainCount(1);
    model.GetCell(1, 1)->Walls = ZKCellWall::Both;
    model.GetCell(3, 2)->Floor = ZKCellFloor::Jam;
    board->Initialize(&mapper, &model, false);
    board->SetBoardInfo();

    ZKIngameViewPorts::Targets targets;
    targets.Board = [board]() -> const ZKUIBoard* { return board; };
    const ZKIngameViewPorts ports(targets);
    struct Case
    {
        ZKGridPoint cell;
        bool found;
        ZKCellFloor floor;
        int32_t hp;
        bool jam;
        ZKCellWall walls;
        bool wallObject;
    };
    const Case cases[] = {
        {{0, 0}, true, ZKCellFloor::Ice, 2, false, ZKCellWall::None, false},
        {{1, 0}, true, ZKCellFloor::Carpet, 1, false, ZKCellWall::None, false},
        {{1, 1}, true, ZKCellFloor::None, 0, false, ZKCellWall::Both, true},
        {{3, 2}, true, ZKCellFloor::None, 0, true, ZKCellWall::None, false},
        {{4, 0}, false, ZKCellFloor::None, 0, false, ZKCellWall::None, false},
        {{0, -1}, false, ZKCellFloor::None, 0, false, ZKCellWall::None, false},
    };
    for (const Case& c : cases)
    {
        ZKRenderCellView view;
        ASSERT_EQ(ports.GetCellView(c.cell, view), c.found) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(view.Floor, c.floor) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(view.Hp, c.hp) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(view.Jam, c.jam) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(view.Walls, c.walls) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(view.HasWallObject, c.wallObject) << c.cell.x << "," << c.cell.y;
    }
    // Ports with no board view (a headless scene) find no cell.
    ZKRenderCellView none;
    EXPECT_FALSE(ZKIngameViewPorts({}).GetCellView({0, 0}, none));
}
