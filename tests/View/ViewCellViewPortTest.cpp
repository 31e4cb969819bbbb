// The game's view ports answer the render kinds with the board views' own
// cells and pieces: what a cell-layer kind reads (floor, its hit points,
// jam, walls) is what the player sees, and a cookie flies from where it is
// drawn.

#include "ZKBlackoutArea.h"
#include "ZKBoardTextFixture.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKIngameViewPorts.h"
#include "ZKUIBlock.h"
#include "ZKUIBoard.h"
#include "ZKUIIngameBlackoutInfo.h"
#include "ZKUIIngameCurtainInfo.h"
#include "ZKUIIngameCurtainMissionIconObject.h"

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
    targets.Board = [board]() -> ZKUIBoard* { return board; };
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

TEST(ViewCellViewPort, ACookieFliesFromTheCellItIsDrawnOver)
{
    engine::World world;
    world.MakeCurrent();
    ZKBoardCoordinateMapper mapper;
    engine::Object* board = world.CreateObject("Board");
    mapper.SetParent(board);
    mapper.SetSize(6, 6, 78, 78);
    ZKBlockViewPool pool;
    pool.Initialize(world, world.CreateObject("Cache"));
    pool.SetBoardParents(board, board);
    pool.SetMapper(&mapper);
    auto* box = dynamic_cast<ZKUIBlock*>(pool.CreateAndActive());
    box->SetInfo(41);
    box->CalcOffsetPosition(ZKBlockType::G_CookieBox2x2, 0);
    box->ShowBlockObjectType(ZKUIBlockObjectType::CookieBox2x2);
    box->SetLocalPosition(mapper.CellToLocal(1, 2) + box->GetOffsetPosition());

    ZKIngameViewPorts::Targets targets;
    targets.BlockView = [box](uint32_t uid) -> const ZKIBlockView* { return uid == 41 ? box : nullptr; };
    const ZKIngameViewPorts ports(targets);
    struct Case
    {
        uint32_t uid;
        int32_t piece; // from 1
        bool found;
        int x, y;
    };
    const Case cases[] = {
        {41, 1, true, 1, 2}, {41, 2, true, 2, 2}, {41, 4, true, 2, 3},
        {41, 0, false, 0, 0}, {41, 5, false, 0, 0}, {42, 1, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        ZKFloatPoint at;
        ASSERT_EQ(ports.GetBlockPiecePosition(c.uid, c.piece, at), c.found) << c.uid << "/" << c.piece;
        if (!c.found)
            continue;
        EXPECT_NEAR(at.X, static_cast<float>(c.x), 1e-3f) << c.piece;
        EXPECT_NEAR(at.Y, static_cast<float>(c.y), 1e-3f) << c.piece;
    }
}

// The render kinds' curtain and blackout calls reach the board view's
// overlays: a counted block, a cleared curtain's slide and its end, a
// blackout's turn; with no board view they do nothing.
TEST(ViewCellViewPort, CurtainAndBlackoutCallsReachTheBoardsOverlays)
{
    engine::World world;
    world.MakeCurrent();
    ZKBoardModel model;
    ZKBoardCoordinateMapper mapper;
    ZKUIBoard* board = ZKUIBoard::Create(world, nullptr);
    DrawBoard(model, {"RRRR", "RRRR", "RRRR"}, 0);
    auto curtain = std::make_unique<ZKCurtainMissionInfo>();
    curtain->Set(3, 0, 0, 2, 2);
    curtain->AddRequirement(ZKBlockColor::Green, 3);
    model.AddCurtain(std::move(curtain));
    auto dark = std::make_unique<ZKBlackoutArea>();
    dark->Set(6, true, 2, 0, 2, 1);
    model.AddBlackout(std::move(dark));
    board->Initialize(&mapper, &model, false);
    board->SetBoardInfo();
    ZKIngameViewPorts::Targets targets;
    targets.Board = [board] { return board; };
    ZKIngameViewPorts ports(targets);

    ZKUIIngameCurtainInfo* overlay = board->FindCurtain(3);
    ASSERT_NE(overlay, nullptr);
    ports.IncCurtainMissionIconCount(3, 0);
    ports.IncCurtainMissionIconCount(4, 0);
    EXPECT_EQ(overlay->GetMissionIconObject()->GetCurrCount(), 1);
    ports.PlayCurtainClear(3, 0.4f);
    world.RunFrame(0.2);
    EXPECT_LT(overlay->m_BGSprite.Get()->GetHeight(), 2 * 78.0f);
    ports.HideCurtain(3);
    EXPECT_EQ(board->FindCurtain(3), nullptr);

    ZKBoardRefreshCall flip;
    flip.What = ZKBoardRefresh::BlackoutState;
    flip.Value = 6;
    flip.Flag = false;
    ports.RefreshBoard(flip);
    EXPECT_FLOAT_EQ(board->FindBlackout(6)->m_BGSprite.Get()->GetAlpha(), ZKUIIngameBlackoutInfo::OffAlpha);
    // Another refresh leaves the blackout as it is.
    flip.What = ZKBoardRefresh::IceType;
    flip.Flag = true;
    ports.RefreshBoard(flip);
    EXPECT_FLOAT_EQ(board->FindBlackout(6)->m_BGSprite.Get()->GetAlpha(), ZKUIIngameBlackoutInfo::OffAlpha);

    ZKIngameViewPorts headless({});
    headless.IncCurtainMissionIconCount(3, 0);
    headless.PlayCurtainClear(3, 1);
    headless.HideCurtain(3);
    headless.RefreshBoard(flip);
}
