// The game's view ports answer the render kinds with the board views' own
// cells and pieces: what a cell-layer kind reads (floor, its hit points,
// jam, walls) is what the player sees, what it writes and redraws changes
// the cells on screen, a moving walk's wrap and a spreading grass take what
// the cells keep, the rotate skill turns the board, and a cookie flies from
// where it is drawn.

#include "ZKBlackoutArea.h"
#include "ZKBoardBuilder.h"
#include "ZKBoardTextFixture.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKIngameViewPorts.h"
#include "ZKRenderBlockStateParam.h"
#include "ZKStageFixture.h"
#include "ZKUIBlock.h"
#include "ZKUIBoard.h"
#include "ZKUIIngameBlackoutInfo.h"
#include "ZKUIIngameCurtainInfo.h"
#include "ZKUIIngameCurtainMissionIconObject.h"
#include "ZKUIUtil.h"
#include "ZKViewBoardPortsFixture.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace
{
// The board views and the game's ports over them, and what they show.
struct PortsOverBoard : ZKViewTest::BoardPorts
{
    void Build(ZKBoardMirrorType mirror = ZKBoardMirrorType::None)
    {
        BoardPorts::Build(mirror != ZKBoardMirrorType::None, mirror);
    }
    // The picture a cell's piece of the kind shows; "-" for none.
    std::string Piece(int x, int y, ZKCellTypeObjectType kind) const
    {
        ZKUICellObject* v = board->GetCellObject(x, y);
        return v && v->IsShowCellTypeObjectType(kind) ? v->GetCellTypeObject(kind)->Sprite->GetSpriteName()
                                                      : "-";
    }
    // The cover of the kind at a corner point; "-" for none.
    std::string Cover(int x, int y, ZKCellTypeObjectExType kind) const
    {
        ZKUICellObjectEx* v = board->GetCellObjectEx(x, y);
        return v && v->IsShowCellTypeObjectType(kind) ? v->GetCellTypeObject(kind)->Sprite->GetSpriteName()
                                                      : "-";
    }
    // What the ports answer of a cell: floor, hit points, jam, walls and
    // whether a wall is drawn.
    std::string Read(int x, int y) const
    {
        ZKRenderCellView v;
        if (!ports.GetCellView({x, y}, v))
            return "none";
        return "floor " + std::to_string(static_cast<int>(v.Floor)) + " hp " + std::to_string(v.Hp) +
               (v.Jam ? " jam" : "") + " walls " + std::to_string(static_cast<int>(v.Walls)) +
               (v.HasWallObject ? " drawn" : "");
    }
    // The second wall of a cell with both, riding on its first.
    bool SecondWallDrawn(int x, int y) const
    {
        ZKUICellObject* v = board->GetCellObject(x, y);
        const ZKUICellPiece* wall = v ? v->GetCellTypeObject(ZKCellTypeObjectType::Wall) : nullptr;
        const engine::Object* right = wall && v->IsShowCellTypeObjectType(ZKCellTypeObjectType::Wall)
                                          ? wall->Object->FindChild("Right")
                                          : nullptr;
        return right && right->IsActiveSelf();
    }
};

// A redraw of one cell, as the kinds send it.
ZKBoardRefreshCall AtCell(ZKBoardRefresh what, ZKGridPoint cell)
{
    return ZKBoardRefreshAround(what, cell, 0, 1);
}
} // namespace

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

// The cell-layer kinds write and redraw through the ports as a play breaks
// and spreads its layers: each call sequence is the one its kind makes, and
// both what the player sees and what the next kind reads change with it.
TEST(ViewCellViewPort, CellLayerWritesAndRedrawsChangeTheCellsOnScreen)
{
    using P = ZKIngameViewPorts;
    using T = ZKCellTypeObjectType;
    using X = ZKCellTypeObjectExType;
    using R = ZKBoardRefresh;
    struct Case
    {
        const char* name;
        std::function<void(P&)> calls;
        std::function<std::string(const PortsOverBoard&)> seen;
        std::string before;
        std::string after;
    };
    const std::string ice1 = ZKUIUtil::GetFloorSpriteName(ZKCellFloor::Ice, 1);
    const std::string ice2 = ZKUIUtil::GetFloorSpriteName(ZKCellFloor::Ice, 2);
    const Case cases[] = {
        {"ice of two hit points is hit",
         [](P& p)
         {
             p.DecCellHp({1, 1});
             p.RefreshBoard(AtCell(R::IceType, {1, 1}));
         },
         [](const PortsOverBoard& b) { return b.Read(1, 1) + " " + b.Piece(1, 1, T::Ice); },
         "floor 1 hp 2 walls 0 " + ice2, "floor 1 hp 1 walls 0 " + ice1},
        {"ice of its last hit point breaks",
         [](P& p)
         {
             p.DecCellHp({2, 1});
             p.SetCellInfo({2, 1}, ZKCellFloor::None, 0);
             p.HideCellTypeObject({2, 1}, ZKCellTypeObject::Ice);
             p.RefreshBoard(AtCell(R::IceType, {2, 1}));
         },
         [](const PortsOverBoard& b) { return b.Read(2, 1) + " " + b.Piece(2, 1, T::Ice); },
         "floor 1 hp 1 walls 0 " + ice1, "floor 0 hp 0 walls 0 -"},
        {"jam spreads to a cell",
         [](P& p)
         {
             p.SetCellJam({3, 1});
             p.RefreshBoard(ZKBoardRefreshAround(R::CellJamSprite, {3, 1}, 3, 3));
         },
         [](const PortsOverBoard& b)
         { return b.Read(3, 1) + " " + b.Cover(3, 1, X::Jam) + " " + b.Cover(4, 2, X::Jam); },
         "floor 0 hp 0 walls 0 - -", "floor 0 hp 0 jam walls 0 Jam_RTLTLB Jam_RTRBLB"},
        {"oil is carried over to a cell",
         [](P& p)
         {
             p.SetCellInfo({0, 2}, ZKCellFloor::Oil, 1);
             p.RefreshBoard(ZKBoardRefreshAround(R::CellOilSprite, {0, 2}, 3, 3));
         },
         [](const PortsOverBoard& b) { return b.Read(0, 2) + " " + b.Cover(1, 3, X::Oil); },
         "floor 0 hp 0 walls 0 -", "floor 4 hp 1 walls 0 Oil_RTRBLB"},
        {"grass grows on a cell",
         [](P& p)
         {
             p.SetCellInfo({3, 2}, ZKCellFloor::Grass, 1);
             p.RefreshBoard(ZKBoardRefreshAround(R::CellGrassSprite, {3, 2}, 3, 3));
         },
         [](const PortsOverBoard& b) { return b.Cover(4, 3, X::Grass); }, "-", "Grass_RTRBLB"},
        {"grass of the build is broken",
         [](P& p)
         {
             p.DecCellHp({4, 4});
             p.SetCellInfo({4, 4}, ZKCellFloor::None, 0);
             p.RefreshBoard(ZKBoardRefreshAround(R::CellGrassSprite, {4, 4}, 3, 3));
         },
         [](const PortsOverBoard& b) { return b.Cover(4, 4, X::Grass) + " " + b.Cover(5, 5, X::Grass); },
         "Grass_RTLTLB Grass_RTRBLB", "- -"},
        {"a carpet rolls out next to a carpet, which joins it",
         [](P& p)
         {
             p.SetCellInfo({2, 3}, ZKCellFloor::Carpet, 1);
             p.RefreshBoard(AtCell(R::CarpetTypeWithAnimation, {2, 3}));
             p.RefreshBoard(AtCell(R::CarpetType, {2, 3}));
             p.RefreshBoard(AtCell(R::CellCarpetSprite, {2, 3}));
         },
         [](const PortsOverBoard& b) { return b.Piece(1, 3, T::Carpet) + " " + b.Piece(2, 3, T::Carpet); },
         "G_CarpetTile11 -", "G_CarpetTile10 G_CarpetTile01"},
        {"a carpet is worn away",
         [](P& p)
         {
             p.DecCellHp({1, 3});
             p.SetCellInfo({1, 3}, ZKCellFloor::None, 0);
             p.HideCellTypeObject({1, 3}, ZKCellTypeObject::Carpet);
             p.RefreshBoard(AtCell(R::CellCarpetSprite, {1, 3}));
         },
         [](const PortsOverBoard& b) { return b.Read(1, 3) + " " + b.Piece(1, 3, T::Carpet); },
         "floor 5 hp 1 walls 0 G_CarpetTile11", "floor 0 hp 0 walls 0 -"},
        {"one of two walls goes",
         [](P& p) { p.SetCellWalls({3, 3}, ZKCellWall::TopBottom); },
         [](const PortsOverBoard& b)
         { return b.Read(3, 3) + " " + b.Piece(3, 3, T::Wall) + (b.SecondWallDrawn(3, 3) ? " +right" : ""); },
         "floor 0 hp 0 walls 3 drawn Wall_H +right", "floor 0 hp 0 walls 2 drawn Wall_H"},
        {"the last wall goes",
         [](P& p) { p.SetCellWalls({0, 4}, ZKCellWall::None); },
         [](const PortsOverBoard& b) { return b.Read(0, 4) + " " + b.Piece(0, 4, T::Wall); },
         "floor 0 hp 0 walls 1 drawn Wall_V", "floor 0 hp 0 walls 0 -"},
        {"a freed animal leaves its cell",
         [](P& p) { p.HideCellAnimal({4, 0}); },
         [](const PortsOverBoard& b) { return b.Piece(4, 0, T::Animal); },
         ZKUIUtil::GetAnimalSpriteName(ZKAnimalSize::Animal_1x1), "-"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PortsOverBoard b;
        DrawBoard(b.model, {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"});
        b.model.GetCell(1, 1)->Floor = ZKCellFloor::Ice;
        b.model.GetCell(1, 1)->SetRemainCount(2);
        b.model.GetCell(2, 1)->Floor = ZKCellFloor::Ice;
        b.model.GetCell(2, 1)->SetRemainCount(1);
        b.model.GetCell(1, 3)->Floor = ZKCellFloor::Carpet;
        b.model.GetCell(1, 3)->SetRemainCount(1);
        b.model.GetCell(4, 4)->Floor = ZKCellFloor::Grass;
        b.model.GetCell(4, 4)->SetRemainCount(1);
        b.model.GetCell(3, 3)->Walls = ZKCellWall::Both;
        b.model.GetCell(0, 4)->Walls = ZKCellWall::LeftRight;
        b.model.GetCell(4, 0)->AnimalSize = ZKAnimalSize::Animal_1x1;
        b.Build();
        ASSERT_EQ(c.seen(b), c.before);
        c.calls(b.ports);
        EXPECT_EQ(c.seen(b), c.after);
    }
    // Without a board view every write and redraw is passed by.
    ZKIngameViewPorts headless({});
    for (const Case& c : cases)
        c.calls(headless);
}

// The grass a bundle spreads is shown with the corner pictures of the 3 x 3
// cells around it only, as the player sees the corners.
TEST(ViewCellViewPort, TheGrassSpreadAroundACellIsNamedByTheBoardView)
{
    struct Case
    {
        ZKBoardMirrorType mirror;
        // Corners (1, 1), (2, 2), (4, 2) and (4, 4) of the spread around (2, 2).
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {ZKBoardMirrorType::None, {"Grass_RTLTLB", "Grass_All", "Grass_RTRB", "Grass_RTRBLB"}},
        {ZKBoardMirrorType::TopBottom, {"Grass_RTRBLB", "Grass_All", "Grass_LTLB", "Grass_RTLTLB"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mirror));
        PortsOverBoard b;
        DrawBoard(b.model, {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"});
        // Grass next to the spread, at (4, 2), is not part of it.
        b.model.GetCell(4, 2)->Floor = ZKCellFloor::Grass;
        b.Build(c.mirror);
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 3; ++x)
                b.ports.SetCellInfo({x, y}, ZKCellFloor::Grass, 1);
        std::vector<std::string> names;
        // As the grass kind asks for the spread around (2, 2).
        b.ports.GetCellGrassSpriteNames(1, 5, 1, 5, names);
        ASSERT_EQ(names.size(), 16u);
        EXPECT_EQ((std::vector<std::string>{names[0], names[5], names[7], names[15]}), c.names);
        // The board's own cover there shows the grass next to the spread too.
        b.board->UpdateCellGrassSprite(0, 7, 0, 7, false);
        EXPECT_NE(b.Cover(4, 2, ZKCellTypeObjectExType::Grass), c.names[2]);
    }
    // Round a corner cell, past the board's edge: no cover view, no name.
    PortsOverBoard b;
    DrawBoard(b.model, {"RRR", "RRR", "RRR"});
    b.Build();
    b.ports.SetCellInfo({0, 0}, ZKCellFloor::Grass, 1);
    std::vector<std::string> names;
    b.ports.GetCellGrassSpriteNames(-1, 3, -1, 3, names);
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[5], "Grass_RTLTLB");
    // Headless: a name for every corner, each empty.
    ZKIngameViewPorts({}).GetCellGrassSpriteNames(0, 4, 0, 4, names);
    EXPECT_EQ(names, std::vector<std::string>(16));
}

// A block wrapping round an open moving walk slides out past its last cell
// and in before its first: the sides are kept on the first cell's view and
// answered in the model's sides, on the turned board too (the render blocks
// are placed by model cells).
TEST(ViewCellViewPort, AMovingWalksWrapSidesAreKeptOnItsFirstCell)
{
    using W = ZKMovingWalkFarType;
    struct Case
    {
        const char* walk;
        ZKBoardMirrorType mirror;
        ZKGridPoint cell;
        W end;
        W start;
    };
    const Case cases[] = {
        {"1,2 2,2 3,2", ZKBoardMirrorType::None, {1, 2}, W::Right, W::Left},
        {"1,2 2,2 3,2", ZKBoardMirrorType::TopBottom, {1, 2}, W::Right, W::Left},
        {"1,2 2,2 3,2", ZKBoardMirrorType::None, {2, 2}, W::None, W::None},
        {"3,1 2,1 1,1", ZKBoardMirrorType::None, {3, 1}, W::Left, W::Right},
        {"2,0 2,1 2,2 2,3", ZKBoardMirrorType::None, {2, 0}, W::Bottom, W::Top},
        {"2,3 2,2 2,1", ZKBoardMirrorType::None, {2, 3}, W::Top, W::Bottom},
        // A ring has no ends to wrap past.
        {"1,1 2,1 2,2 1,2", ZKBoardMirrorType::None, {1, 1}, W::None, W::None},
        {"1,2 2,2 3,2", ZKBoardMirrorType::None, {7, 7}, W::None, W::None},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.walk) + " at " + std::to_string(c.cell.x) + "," +
                     std::to_string(c.cell.y));
        PortsOverBoard b;
        DrawBoard(b.model, {"RRRRR", "RRRRR", "RRRRR", "RRRRR", "RRRRR"});
        std::istringstream in(std::string("walk ") + c.walk);
        const ZKBoardSetup parsed = zkstage::Parse(in);
        ZKBoardSetup walks;
        walks.MovingwalkInfoList = parsed.MovingwalkInfoList;
        ZKBoardBuilder::ApplyCellPaths(b.model, walks);
        b.Build(c.mirror);
        EXPECT_EQ(b.ports.GetMovingWalkFarType(c.cell, true), c.end);
        EXPECT_EQ(b.ports.GetMovingWalkFarType(c.cell, false), c.start);
    }
    EXPECT_EQ(ZKIngameViewPorts({}).GetMovingWalkFarType({1, 2}, true), W::None);
}

// The PvP rotate skill turns the board view through the ports: the skill
// waits for the view's half turn, and the pipes and power outlets keep
// their turn on screen while the board spins under them.
TEST(ViewCellViewPort, TheRotateSkillTurnsTheBoardViewThroughThePorts)
{
    PortsOverBoard b;
    DrawBoard(b.model, {"RRRR", "RRRR", "RRRR", "RRRR"});
    b.model.GetCell(1, 1)->Floor = ZKCellFloor::Pipe;
    b.model.GetCell(1, 1)->FallDirection = ZKBoardDirection::Left;
    b.model.GetCell(2, 2)->Floor = ZKCellFloor::PowerOutlet;
    b.properties._SkillBoardChangeDuration = 0.4f;
    b.Build();
    ZKUICellPiece* pipe = b.board->GetCellObject(1, 1)->GetCellTypeObject(ZKCellTypeObjectType::Pipe);
    ZKUICellPiece* outlet =
        b.board->GetCellObject(2, 2)->GetCellTypeObject(ZKCellTypeObjectType::PowerOutlet);
    ASSERT_TRUE(pipe && outlet);
    // Where a piece's x axis points on screen.
    const auto screenX = [](const ZKUICellPiece* p)
    { return p->Object->GetTransform().GetRotation() * engine::Vector3{1, 0, 0}; };
    const engine::Vector3 pipeUp = screenX(pipe);
    ASSERT_NEAR(pipeUp.y, 1.0f, 1e-4f) << "a sideways pipe stands turned a quarter";

    b.ports.PlayRotationBoardDirect();
    EXPECT_FLOAT_EQ(b.ports.GetBoardRotationTweenFactor(), 0);
    b.world.RunFrame(0.2);
    EXPECT_NEAR(b.ports.GetBoardRotationTweenFactor(), 0.5f, 1e-4f);
    EXPECT_NEAR(b.ports.GetBoardRotationRotateZ(), 90.0f, 1e-2f);
    // The render bridge counters the turn on every frame.
    b.ports.SetCellRotateZ(-b.ports.GetBoardRotationRotateZ());
    for (const auto& [piece, want] : {std::pair{pipe, pipeUp}, std::pair{outlet, engine::Vector3{1, 0, 0}}})
    {
        const engine::Vector3 seen = screenX(piece);
        EXPECT_NEAR(seen.x, want.x, 1e-4f);
        EXPECT_NEAR(seen.y, want.y, 1e-4f);
    }
    b.world.RunFrame(0.2);
    EXPECT_FLOAT_EQ(b.ports.GetBoardRotationTweenFactor(), 1);
    b.ports.ResetRotationBoardTransform();
    b.ports.SetCellRotateZ(0);
    EXPECT_FLOAT_EQ(b.ports.GetBoardRotationRotateZ(), 0);
    EXPECT_NEAR(screenX(pipe).y, 1.0f, 1e-4f);
    EXPECT_NEAR(screenX(outlet).x, 1.0f, 1e-4f);

    // Without a board view the turn is over at once and nothing waits.
    ZKIngameViewPorts headless({});
    headless.PlaySkillRotateBoard();
    headless.PlayRotationBoardDirect();
    EXPECT_FLOAT_EQ(headless.GetBoardRotationTweenFactor(), 1);
    EXPECT_FLOAT_EQ(headless.GetBoardRotationRotateZ(), 0);
    headless.SetCellRotateZ(30);
    headless.ResetRotationBoardTransform();
}
