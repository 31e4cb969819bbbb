// The board view: its three grids, the pools a rebuild draws on, the floor
// and cover pieces the model asks for, and the board seen from the other side.

#include "ZKBlackoutArea.h"
#include "ZKBoardTextFixture.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKCurve.h"
#include "ZKGamePropertyData.h"
#include "ZKUIBoard.h"
#include "ZKUIIngameBlackoutInfo.h"
#include "ZKUIIngameCurtainInfo.h"
#include "ZKUIIngameCurtainMissionIconObject.h"
#include "ZKUIUtil.h"

#include "engine/World.h"

#include <gtest/gtest.h>

namespace
{
// Fixture that gives each test a fresh world, model, mapper and board. Build draws text rows into
// the model, points the mapper and the board at one orientation and has the board draw itself.
// Tests then edit model cells and call SetBoardInfo again, since an edit to the model shows up on
// the views at the next draw. The last two helpers read back the name of the picture on show, with
// "-" for nothing drawn.
struct BoardView : ::testing::Test
{
    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::World world;
    ZKBoardModel model;
    ZKBoardCoordinateMapper mapper;
    // A plain pointer that the fixture never deletes; the constructor fills it once the world is
    // current.
    ZKUIBoard* board = nullptr;

    BoardView()
    {
        world.MakeCurrent();
        board = ZKUIBoard::Create(world, nullptr);
    }
    // With visibleRows left at 0 the whole board is in view and nothing is cut. A smaller number
    // than there are rows gives a window: eight rows with 6 visible show rows 0 to 5 until the
    // model scrolls.
    void Build(const std::vector<std::string>& rows, ZKBoardMirrorType mirror = ZKBoardMirrorType::None,
               int visibleRows = 0)
    {
        DrawBoard(model, rows, visibleRows);
        mapper.SetMirrorType(mirror);
        // The mapper and the board learn of the mirroring separately, so both are set from the
        // same argument here. If they disagreed, pieces would be turned but not placed
        // accordingly, or the other way round. The board keeps the addresses of the mapper and the
        // model, which is why tests can edit either one afterwards.
        board->Initialize(&mapper, &model, mirror != ZKBoardMirrorType::None);
        board->SetBoardInfo();
    }
    static std::vector<std::string> Full(int w, int h)
    {
        return std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), 'R'));
    }
    // The car road's picture at a cell; "-" for none.
    std::string CarRoad(int x, int y) const
    {
        ZKUICellObject* v = board->GetCellObject(x, y);
        // The show flag is asked first, because a view reused from an earlier build may still hold
        // a road piece that is now hidden.
        return v->IsShowCellTypeObjectType(ZKCellTypeObjectType::CarRoad)
                   ? v->GetCellTypeObject(ZKCellTypeObjectType::CarRoad)->Sprite->GetSpriteName()
                   : "-";
    }
    std::string DecoSprite(int x, int y) const
    {
        const ZKUICellDecorateObject* d = board->GetCellDecoObject(x, y);
        // What is drawn: an inner corner's view may be on with its sprite off.
        return d && d->GetObject().IsActiveSelf() && d->GetSprite()->IsEnabled() ? d->GetSprite()->GetSpriteName()
                                                                                  : "-";
    }
};
} // namespace

// The cell grid has one view per cell, 9 * 9 = 81, while the other two have one per corner point,
// 10 * 10 = 100. The created counts tell how many views were ever made, not how many are in use,
// so they must stand still on a rebuild of the same or a smaller size.
TEST_F(BoardView, ANineByNineBoardBuildsItsGridsOnceAndARebuildReusesThem)
{
    Build(Full(9, 9));
    EXPECT_EQ(board->SizeX(), 9);
    EXPECT_EQ(board->SizeY(), 9);
    EXPECT_EQ(board->GetCreatedCellObjects(), 81);
    EXPECT_EQ(board->GetCreatedCellObjectExs(), 100);
    EXPECT_EQ(board->GetCreatedCellDecoObjects(), 100);
    ASSERT_NE(board->GetCellObject(8, 8), nullptr);
    // Cell indices run from 0 to 8 and corner indices from 0 to 9, so x = 9 is outside one grid
    // and inside the other. Out of range gives null.
    EXPECT_EQ(board->GetCellObject(9, 0), nullptr);
    EXPECT_EQ(board->GetCellObject(-1, 0), nullptr);
    EXPECT_NE(board->GetCellObjectEx(9, 9), nullptr);
    EXPECT_EQ(board->GetCellObjectEx(10, 9), nullptr);
    // Corner (9, 9) touches only cell (8, 8), as its top-left quadrant.
    EXPECT_EQ(board->GetCellDecoNotExistType(9, 9, false), ZKCornerMask::RTRBLB);
    EXPECT_EQ(DecoSprite(9, 9), "CellDeco_RTRBLB");
    // All four cells around corner (4, 4) exist, so there is no outline to draw there.
    EXPECT_EQ(DecoSprite(4, 4), "-");

    // Again, and then smaller and larger: only the extra views are new.
    Build(Full(9, 9));
    EXPECT_EQ(board->GetCreatedCellObjects(), 81);
    EXPECT_EQ(board->GetCreatedCellObjectExs(), 100);
    Build(Full(7, 7));
    EXPECT_EQ(board->GetCreatedCellObjects(), 81);
    // The view made for column 7 is still in the pool, but the lookup goes by the size of the
    // current build and must not hand it out.
    EXPECT_EQ(board->GetCellObject(7, 0), nullptr);
    Build(Full(9, 14));
    // 9 * 14 = 126 cells means 45 new views on top of the 81, and 10 * 15 = 150 corners means 50
    // new ones on top of the 100.
    EXPECT_EQ(board->GetCreatedCellObjects(), 126);
    EXPECT_EQ(board->GetCreatedCellObjectExs(), 150);
    // Every view of this build sits where the mapper puts its cell.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 9; ++x)
        {
            const engine::Vector3 p =
                board->GetCellObject(x, y)->GetObject().GetTransform().GetLocalPosition();
            // Compared exactly, without a tolerance: the view has to carry the very value the
            // mapper returns, whether it is new or reused.
            EXPECT_EQ(p.x, mapper.CellToLocal(x, y).x);
            EXPECT_EQ(p.y, mapper.CellToLocal(x, y).y);
        }
}

// A cell is 78 units wide, so a board reaches 39 units per column to each side of the middle, plus
// 48 for the outline. Eight columns give 312 + 48 = 360 and still fit at full size. Nine would
// give 399 and ten 438, so these are shrunk, by about 0.90 and 0.82, until the outline ends at
// 360.
TEST_F(BoardView, AWideBoardIsDrawnSmallerSoItsOutlineStaysOnTheScreen)
{
    // Columns, and the world x of the outer edge of its outline (48 units
    // past the outer cells' edges at full size).
    struct Case
    {
        int width;
        float edge;
    } cases[] = {{7, 7 * 39 + 48}, {8, 8 * 39 + 48}, {9, 360}, {10, 360}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        Build(Full(c.width, 9));
        const float right = mapper.LocalToWorld(mapper.GridCornerToLocal(c.width, 0)).x;
        const float left = mapper.LocalToWorld(mapper.GridCornerToLocal(0, 0)).x;
        // The scale is worked out from the measured edges rather than asked of the mapper. The 48
        // units of outline shrink with the cells, so they are multiplied by it below.
        const float scale = (right - left) / static_cast<float>(c.width * 78);
        EXPECT_NEAR(right + 48 * scale, c.edge, 0.01f);
        EXPECT_NEAR(left - 48 * scale, -c.edge, 0.01f);
        // A touch on a drawn cell still finds that cell.
        const engine::Vector2 cell = mapper.LocalToCell(mapper.WorldToLocal(mapper.CellToWorld(c.width - 1, 4)));
        // The way from cell to world and back must undo the scale as well, or touches would drift
        // off more the further they are from the middle.
        EXPECT_NEAR(cell.x, static_cast<float>(c.width - 1), 0.01f);
        EXPECT_NEAR(cell.y, 4.0f, 0.01f);
    }
}

// Each stage type has its own colour in the property data, and the three are pure blue, red and
// green so that a mix-up shows at once.
TEST_F(BoardView, TheOutlineTakesTheColourOfTheStagesDifficulty)
{
    ZKGamePropertyData properties;
    ZKGamePropertyData::BoardCellColorInfo colours;
    colours.m_BaseCellDecoColor = {0, 0, 1, 1};
    colours.m_BaseCellDecoColorForHard = {1, 0, 0, 1};
    colours.m_BaseCellDecoColorForSuper = {0, 1, 0, 1};
    properties.m_BoardCellColorInfoList = {colours};
    const struct
    {
        ZKStageType type;
        engine::Color want;
    } cases[] = {{ZKStageType::Normal, {0, 0, 1, 1}}, {ZKStageType::Hard, {1, 0, 0, 1}}, {ZKStageType::Super, {0, 1, 0, 1}}};
    DrawBoard(model, Full(5, 5));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Build is not used here because it passes no property data. The stage type is set after
        // Initialize and before SetBoardInfo, so the colour is already decided when the outline is
        // drawn.
        board->Initialize(&mapper, &model, false, &properties);
        board->SetStageType(c.type);
        board->SetBoardInfo();
        // Corner (0, 0) is an outer corner of a full board, so it is sure to have an outline piece
        // whose colour can be read.
        const engine::Color got = board->GetCellDecoObject(0, 0)->GetSprite()->GetColor();
        EXPECT_EQ(got.r, c.want.r);
        EXPECT_EQ(got.g, c.want.g);
        EXPECT_EQ(got.b, c.want.b);
    }
}

// Both builds have the same size and the same cell, so the build id is the one thing that tells
// the old lookup from the new one. Work that was started on one board can keep the id and get null
// once the board has been rebuilt, instead of a view that now belongs to another play.
TEST_F(BoardView, AStaleLookupAfterARebuildFindsNothing)
{
    Build(Full(9, 9));
    const uint32_t first = board->GetBuildId();
    EXPECT_NE(board->GetCellObjectOfBuild(first, 8, 8), nullptr);
    Build(Full(9, 9));
    EXPECT_EQ(board->GetCellObjectOfBuild(first, 8, 8), nullptr);
    EXPECT_NE(board->GetCellObjectOfBuild(board->GetBuildId(), 8, 8), nullptr);
}

TEST_F(BoardView, EveryBuildHidesATutorialLockerLeftFromAnEarlierPlay)
{
    Build(Full(9, 9));
    for (const bool routine : {false, true})
    {
        SCOPED_TRACE(routine ? "spread over frames" : "at once");
        // Switched on by hand to stand for the leftover; it is done again on each pass, since the
        // pass before has hidden it.
        board->GetTutorialFocusBlockLockerGroup()->SetActive(true);
        if (!routine)
            board->SetBoardInfo();
        else
        {
            // The routine spreads the same build over frames. It gets 40 frames of 1/60 s, about
            // two thirds of a second, by which time the locker must be off.
            board->StartRoutine(board->SetBoardInfoRoutine());
            for (int frame = 0; frame < 40; ++frame)
                world.RunFrame(1.0 / 60);
        }
        EXPECT_FALSE(board->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
        EXPECT_EQ(board->GetCreatedCellObjects(), 81);
    }
}

// A cover is drawn on the corner points, not on the cells. Its name lists the quadrants around the
// corner that lack this floor, or says All when none does.
TEST_F(BoardView, JamOilAndGrassCoversFollowTheirCornerMasks)
{
    Build(Full(4, 4));
    // Jam on the middle 2x2, oil in one corner cell.
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x)
            model.GetCell(x, y)->Floor = ZKCellFloor::Jam;
    model.GetCell(0, 3)->Floor = ZKCellFloor::Oil;
    model.GetCell(3, 0)->Floor = ZKCellFloor::Grass;
    // Build has already drawn the plain board, so the floors set since then need a second draw.
    board->SetBoardInfo();
    struct Case
    {
        int x, y;
        ZKCellTypeObjectExType kind;
        const char* sprite; // null: no cover
    };
    // Corner (x, y) touches cells (x-1, y-1), (x, y-1), (x-1, y) and (x, y). Corner (4, 0)
    // therefore has one real cell, (3, 0), at its lower left; the other three lie off the board
    // and count as lacking grass, which gives Grass_LTRTRB. A corner that touches no cell of the
    // kind has no cover.
    const Case cases[] = {
        {2, 2, ZKCellTypeObjectExType::Jam, "Jam_All"},        {0, 0, ZKCellTypeObjectExType::Jam, nullptr},
        {1, 1, ZKCellTypeObjectExType::Jam, "Jam_RTLTLB"}, // only RB (1, 1) is jam
        {3, 3, ZKCellTypeObjectExType::Jam, "Jam_RTRBLB"}, // only LT (2, 2) is jam
        {1, 4, ZKCellTypeObjectExType::Oil, "Oil_RTRBLB"}, // only LT (0, 3) is oil
        {4, 0, ZKCellTypeObjectExType::Grass, "Grass_LTRTRB"}, {2, 0, ZKCellTypeObjectExType::Oil, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        ZKUICellObjectEx* v = board->GetCellObjectEx(c.x, c.y);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->IsShowCellTypeObjectType(c.kind), c.sprite != nullptr);
        if (c.sprite)
        {
            EXPECT_EQ(v->GetCellTypeObject(c.kind)->Sprite->GetSpriteName(), c.sprite);
        }
    }
    // Jam cells keep no floor kind of their own.
    EXPECT_TRUE(board->GetCellObject(1, 1)->IsJam);
    EXPECT_EQ(board->GetCellObject(1, 1)->CellType, ZKCellFloor::None);
}

// After scrolling two rows, top is 2 and bottom is 8, one past the last visible row. Cell views
// are alive from row 1, the one kept above the window, while row 0 is off. Corner points need no
// such extra row: those from 2 to 8 already enclose rows 2 to 7.
TEST_F(BoardView, ABoardWithAHiddenTopRowKeepsOneCellRowAboveTheWindowAlive)
{
    Build(Full(5, 8), ZKBoardMirrorType::None, 6);
    model.ScrollRows(2);
    board->SetBoardInfo();
    const int top = model.GetTop();
    const int bottom = model.GetBottom();
    // With top at 1 or less, the kept row would be the first row of the board and no cell above it
    // would be left to prove that hiding works.
    ASSERT_GT(top, 1);
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(board->GetCellObject(0, y)->GetObject().IsActiveSelf(), y >= top - 1 && y <= bottom) << y;
    // Eight rows of cells have nine rows of corner points, hence one more step than in the loop
    // above.
    for (int y = 0; y < 9; ++y)
    {
        EXPECT_EQ(board->GetCellObjectEx(0, y)->GetObject().IsActiveSelf(), y >= top && y <= bottom) << y;
        EXPECT_EQ(board->GetCellDecoObject(0, y)->GetObject().IsActiveSelf(), y >= top && y <= bottom) << y;
    }
    // The window moves back over the whole board: what was hidden comes back.
    board->UpdateCellActive(0, 8);
    for (int y = 0; y < 9; ++y)
    {
        EXPECT_TRUE(board->GetCellObjectEx(0, y)->GetObject().IsActiveSelf()) << y;
        EXPECT_TRUE(board->GetCellDecoObject(0, y)->GetObject().IsActiveSelf()) << y;
    }
}

TEST_F(BoardView, ATallBoardIsCutAtItsWindowAndItsOutlineRunsAlongIt)
{
    // The outline a board of the window's own size draws along its edges.
    Build(Full(5, 6));
    EXPECT_EQ(board->GetBlockPanel()->GetClipping(), engine::ui::Clipping::None) << "nothing to cut";
    const std::string bottomEdge = DecoSprite(2, 6);
    const std::string topEdge = DecoSprite(2, 0);
    // Were this "-", the comparisons with it further down would pass on a board that draws no
    // bottom edge.
    ASSERT_NE(bottomEdge, "-");

    // Eight rows, six seen: rows 0 .. 5, row 6 kept alive below for the scroll.
    Build(Full(5, 8), ZKBoardMirrorType::None, 6);
    ASSERT_EQ(model.GetBottom(), 6);
    ASSERT_TRUE(board->GetCellObject(0, 6)->GetObject().IsActiveSelf());
    // Cell row 6 exists and is alive, so by the cells alone this corner would be an inner one. The
    // outline has to go by the window and close it off below row 5.
    EXPECT_EQ(DecoSprite(2, 6), bottomEdge);
    // Goes through the cell grid's own transform, so the result follows the board while it
    // scrolls. The name hides the fixture's world inside this test, which is why frames are run
    // through this->world below.
    const auto world = [this](float x, float y)
    {
        const engine::Vector2 p = mapper.CellToLocal(x, y);
        return board->GetCellGrid()->GetTransform().TransformPoint({p.x, p.y, 0});
    };
    struct Case
    {
        engine::ui::Panel* panel;
        float row; // in cells, row 6 the kept one
        bool seen;
    };
    // A cell reaches half a row to each side of its index, so the window ends at 5.5. The block
    // panel shows 5 and cuts 5.6. The floor panel leaves a margin past the edge, showing 5.8 but
    // not 6.2. Above the first row, which starts at -0.5, both the high and the floor panel still
    // show something.
    const Case cases[] = {
        {board->GetBlockPanel(), 5.0f, true},   {board->GetBlockPanel(), 5.6f, false},
        {board->GetBlockPanel(), 6.0f, false},  {board->GetHighPanel(), 6.0f, false},
        {board->GetHighPanel(), -0.7f, true},   {board->GetFloorPanel(), 5.8f, true},
        {board->GetFloorPanel(), 6.2f, false},  {board->GetFloorPanel(), -0.9f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.panel->IsVisible(world(2, c.row)), c.seen) << c.row;

    // The window stays put on the screen while the board scrolls under it,
    // and its outline moves with it when the scroll ends.
    // The window's edges on the screen before the scroll.
    const float top = world(2, -0.5f).y;
    const float bottom = world(2, 5.5f).y;
    const float restY = board->GetBlockPanel()->GetTransform().GetPosition().y;
    model.ScrollRows(2);
    // Two rows in 0.4 s on a straight curve: after the 0.2 s run next, the board is half way,
    // about one row up. The further 0.3 s takes it past the end.
    board->PlayMultiRoundBoardDirect(ZKCurve::Linear(), 0.4f);
    this->world.RunFrame(0.2);
    EXPECT_GT(board->GetBlockPanel()->GetTransform().GetPosition().y, restY + 1) << "the board is under way";
    // Takes a fixed height on the screen, unlike the cases above, which follow the cells. World y
    // grows upwards, so top - 5 and bottom + 5 are just inside the window and top + 5 is just
    // outside.
    const auto seen = [this](float y) { return board->GetBlockPanel()->IsVisible({0, y, 0}); };
    EXPECT_TRUE(seen(top - 5));
    EXPECT_TRUE(seen(bottom + 5));
    EXPECT_FALSE(seen(top + 5)) << "the rows now above the window are cut at its edge";
    this->world.RunFrame(0.3);
    // No rebuild follows the scroll; handing over the new window is enough to move the outline
    // from corner rows 0 and 6 to 2 and 8.
    board->UpdateCellActive(model.GetTop(), model.GetBottom());
    EXPECT_EQ(DecoSprite(2, 2), topEdge);
    EXPECT_EQ(DecoSprite(2, 8), bottomEdge);
    EXPECT_FALSE(board->GetBlockPanel()->IsVisible(world(2, 1)));
    EXPECT_TRUE(board->GetBlockPanel()->IsVisible(world(2, 7)));
}

// Seen from the other side the board is turned by half a circle, so left and right swap as well as
// top and bottom. Model coordinates stay as they are: tests still ask for cell (2, 2) by that
// name, and what changes is the place and the picture.
TEST_F(BoardView, TheBoardSeenFromTheOtherSideTurnsItsPiecesWithIt)
{
    Build({"#RRR", "RRRR", "RRRR", "RRRR"}, ZKBoardMirrorType::TopBottom);
    // The corner whose top-left cell is missing sits where the turned board
    // puts it, and shows the missing cell where the player sees it: below
    // and right of the corner.
    EXPECT_EQ(DecoSprite(1, 1), "CellDeco_RB");
    const engine::Vector2 corner = mapper.GridCornerToLocal(1, 1);
    const engine::Vector2 missing = mapper.CellToLocal(0, 0);
    EXPECT_GT(missing.x, corner.x);
    EXPECT_LT(missing.y, corner.y);
    // A wall on a cell's right edge is drawn on its left edge as seen.
    model.GetCell(2, 2)->Walls = ZKCellWall::LeftRight;
    board->SetBoardInfo();
    ZKUICellPiece* wall = board->GetCellObject(2, 2)->GetCellTypeObject(ZKCellTypeObjectType::Wall);
    ASSERT_NE(wall, nullptr);
    const engine::Vector3 at = wall->Object->GetTransform().GetPosition();
    const engine::Vector3 cell = board->GetCellObject(2, 2)->GetObject().GetTransform().GetPosition();
    // 39 is half a cell of 78. A board of four columns is narrow enough to be drawn at full size,
    // so no scale enters here.
    EXPECT_FLOAT_EQ(at.x - cell.x, -39);
    // Covers the render bridge names by their mask turn the same way.
    board->ShowCover(2, 2, ZKCoverLayer::Brick, "Brick_LT", false);
    EXPECT_EQ(board->GetCellObjectEx(2, 2)
                  ->GetCellTypeObject(ZKCellTypeObjectExType::Brick)
                  ->Sprite->GetSpriteName(),
              "Brick_RB");
    // A moving walk and a carpet show the ends the player sees: the model's
    // neighbours below and to the left are seen above and to the right.
    ZKBoardCell* walk = model.GetCell(1, 2);
    walk->PathFill = ZKMovingWalkType::Fill;
    walk->PathPrev = {1, 3};
    walk->PathNext = {0, 2};
    model.GetCell(1, 3)->Floor = ZKCellFloor::Carpet;
    model.GetCell(2, 3)->Floor = ZKCellFloor::Carpet;
    board->SetBoardInfo();
    // The expected neighbours are the model's, reflected through cell (1, 2): (1, 3) below becomes
    // (1, 1) above, and (0, 2) on the left becomes (2, 2) on the right.
    EXPECT_EQ(board->GetCellObject(1, 2)->GetCellTypeObject(ZKCellTypeObjectType::MovingWalkFill)->Sprite->GetSpriteName(),
              ZKUIUtil::GetMovingWalkSpriteName(ZKUIUtil::GetNeighbourDirections({1, 2}, {1, 1}, {2, 2})));
    // In the model the carpet goes on to the right of (1, 3), at (2, 3); the player sees that
    // neighbour on the left, hence the name for L.
    EXPECT_EQ(board->GetCellObject(1, 3)->GetCellTypeObject(ZKCellTypeObjectType::Carpet)->Sprite->GetSpriteName(),
              ZKUIUtil::GetCarpetSpriteName(ZKCarpetEnds::L, false));
}

TEST_F(BoardView, AnAnimalCoversItsOwnCellsOnBothBoards)
{
    struct Case
    {
        ZKAnimalSize size;
        int columns, rows;
    };
    // The size names give rows first and columns second, so Animal_1x2 is two columns wide and one
    // row high. From its cell (1, 1) the largest reaches four cells, to index 4, which just fits
    // the 5x5 board.
    const Case cases[] = {
        {ZKAnimalSize::Animal_1x2, 2, 1},
        {ZKAnimalSize::Animal_2x1, 1, 2},
        {ZKAnimalSize::Animal_2x4, 4, 2},
        {ZKAnimalSize::Animal_4x2, 2, 4},
    };
    for (const ZKBoardMirrorType mirror : {ZKBoardMirrorType::None, ZKBoardMirrorType::TopBottom})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.size)) +
                         (mirror == ZKBoardMirrorType::None ? "" : " turned"));
            DrawBoard(model, Full(5, 5));
            model.GetCell(1, 1)->AnimalSize = c.size;
            mapper.SetMirrorType(mirror);
            board->Initialize(&mapper, &model, mirror != ZKBoardMirrorType::None);
            board->SetBoardInfo();
            const ZKUICellPiece* animal = board->GetCellObject(1, 1)->GetCellTypeObject(ZKCellTypeObjectType::Animal);
            ASSERT_NE(animal, nullptr);
            // Drawn over the middle of the cells it stands on, as the player
            // sees them, and as large as they are together.
            engine::Vector3 middle{};
            for (int y = 1; y < 1 + c.rows; ++y)
                for (int x = 1; x < 1 + c.columns; ++x)
                    middle = middle + board->GetCellObject(x, y)->GetObject().GetTransform().GetPosition();
            // The average of the cells' centres is the middle of the rectangle on either board. On
            // the turned one the same cells extend to the left and upwards, so an offset fixed for
            // the plain board would miss it.
            middle = middle * (1.0f / static_cast<float>(c.columns * c.rows));
            const engine::Vector3 at = animal->Object->GetTransform().GetPosition();
            EXPECT_NEAR(at.x, middle.x, 0.01f);
            EXPECT_NEAR(at.y, middle.y, 0.01f);
            EXPECT_EQ(animal->Sprite->GetSpriteName(), ZKUIUtil::GetAnimalSpriteName(c.size));
            EXPECT_EQ(animal->Sprite->GetWidth(), 78.0f * static_cast<float>(c.columns));
            EXPECT_EQ(animal->Sprite->GetHeight(), 78.0f * static_cast<float>(c.rows));
        }
}

TEST_F(BoardView, BothWallsOfACellOutsideTheWindowGoOutOfSight)
{
    // Rows 2 .. 7 are the window; row 0 is neither in it nor kept for the scroll.
    Build(Full(5, 8), ZKBoardMirrorType::None, 6);
    model.ScrollRows(2);
    model.GetCell(0, 0)->Walls = ZKCellWall::Both;
    model.GetCell(0, 4)->Walls = ZKCellWall::Both;
    board->SetBoardInfo();
    ASSERT_EQ(model.GetTop(), 2);
    // Counts the enabled sprites under the wall piece. Both walls of a cell belong to one piece,
    // so looking at the piece's own sprite alone would miss a second wall left visible.
    auto drawn = [this](int y)
    {
        std::vector<engine::ui::Sprite*> sprites;
        const ZKUICellPiece* wall = board->GetCellObject(0, y)->GetCellTypeObject(ZKCellTypeObjectType::Wall);
        wall->Object->GetComponentsInChildren(sprites);
        int n = 0;
        for (const engine::ui::Sprite* s : sprites)
            n += s->IsEnabled() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(drawn(0), 0) << "a hidden row draws neither wall";
    EXPECT_EQ(drawn(4), 2) << "a row in the window draws both";
    // The window back over the whole board brings them back.
    board->UpdateCellActive(0, 8);
    EXPECT_EQ(drawn(0), 2);
}

TEST(ViewOverlays, CornerPieceNamesTurnWithTheBoard)
{
    // Each corner in the name is swapped for the one diagonally opposite, and the parts are put
    // back in the order the sprites use. LTRTRB turns into RB, LB and LT, written LTLBRB. RTLB
    // swaps into itself, and names without a corner part come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Brick_LT", "Brick_RB"},
        {"Cement2_RTLB", "Cement2_RTLB"},
        {"Jam_All", "Jam_All"},
        {"Chocolate_LTRTRB", "Chocolate_LTLBRB"},
        {"LinkBrick_LBRB", "LinkBrick_LTRT"},
        {"G_Cement", "G_Cement"},
        {"Plain", "Plain"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(MirrorCornerSpriteName(in), out) << in;
}

TEST_F(BoardView, FloorPiecesShowWhatTheModelCellHolds)
{
    Build(Full(4, 3));
    model.GetCell(0, 0)->Floor = ZKCellFloor::Ice;
    model.GetCell(0, 0)->SetRemainCount(2);
    model.GetCell(1, 0)->Floor = ZKCellFloor::Carpet;
    model.GetCell(2, 0)->Floor = ZKCellFloor::Carpet;
    model.GetCell(0, 1)->PlateColor = ZKPlateColor::Red;
    model.GetCell(1, 1)->Walls = ZKCellWall::Both;
    // The two ends of a portal lie in different cells, and each is given the cell of the other.
    model.GetCell(2, 1)->SetPortal(ZKPortalRole::Src, {2, 2});
    model.GetCell(2, 2)->SetPortal(ZKPortalRole::Dest, {2, 1});
    board->SetBoardInfo();
    auto sprite = [this](int x, int y, ZKCellTypeObjectType kind) -> std::string
    {
        ZKUICellObject* v = board->GetCellObject(x, y);
        return v->IsShowCellTypeObjectType(kind) ? v->GetCellTypeObject(kind)->Sprite->GetSpriteName() : "-";
    };
    EXPECT_EQ(sprite(0, 0, ZKCellTypeObjectType::Ice), "G_FloorCooKie01");
    EXPECT_EQ(sprite(1, 0, ZKCellTypeObjectType::Carpet), "G_CarpetTile10");
    EXPECT_EQ(sprite(2, 0, ZKCellTypeObjectType::Carpet), "G_CarpetTile01");
    EXPECT_EQ(sprite(0, 1, ZKCellTypeObjectType::ColorPlate),
              ZKUIUtil::GetColorPlateSpriteName(ZKPlateColor::Red));
    // The cell has both walls, but the piece's Sprite names one of them.
    EXPECT_EQ(sprite(1, 1, ZKCellTypeObjectType::Wall), "Wall_H");
    EXPECT_EQ(sprite(2, 1, ZKCellTypeObjectType::PortalSrc), "Portal_In");
    EXPECT_EQ(sprite(2, 2, ZKCellTypeObjectType::PortalDest), "Portal_Out");
    EXPECT_EQ(sprite(3, 2, ZKCellTypeObjectType::Ice), "-");
    // A rebuild of a plain board hides what the last one showed.
    DrawBoard(model, Full(4, 3));
    // The views are the same ones as before, so a piece the model no longer asks for has to be
    // hidden actively.
    board->SetBoardInfo();
    EXPECT_EQ(sprite(0, 0, ZKCellTypeObjectType::Ice), "-");
    EXPECT_EQ(sprite(1, 1, ZKCellTypeObjectType::Wall), "-");
}

TEST(ViewOverlays, CurtainsHangFromTheirTopEdgeOverTheirColumnsOnBothBoards)
{
    struct Case
    {
        const char* name;
        ZKBoardMirrorType mirror;
        int x, y, w, h;
        float clothWidth;
    };
    const Case cases[] = {
        {"three columns", ZKBoardMirrorType::None, 2, 1, 3, 2, 240},
        {"two columns", ZKBoardMirrorType::None, 0, 0, 2, 1, 160},
        {"one column", ZKBoardMirrorType::None, 4, 3, 1, 2, 80},
        {"three columns turned", ZKBoardMirrorType::TopBottom, 2, 1, 3, 2, 240},
        {"one column turned", ZKBoardMirrorType::TopBottom, 4, 3, 1, 2, 80},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKBoardCoordinateMapper m;
        // Cells of 80 units are set on a mapper of its own; the placement functions need no board
        // or world.
        m.SetSize(9, 9, 80, 80);
        m.SetMirrorType(c.mirror);
        const ZKOverlayPlacement at = GetCurtainPlacement(m, c.x, c.y, c.w, c.h);
        EXPECT_FLOAT_EQ(at.Size.x, c.clothWidth);
        EXPECT_FLOAT_EQ(at.Size.y, 80.0f * static_cast<float>(c.h));
        // The cloth covers exactly the rectangle's cells as drawn: its centre
        // is the centre of the first and last cells.
        const engine::Vector2 a = m.CellToLocal(c.x, c.y);
        // On the turned board this last cell lies to the left of and above the first, yet the
        // midpoint of the two is the same either way. For x = 2 and three columns the cells run
        // from 2 to 4 and the centre is on column 3; for two columns it falls on the line between
        // them.
        const engine::Vector2 b = m.CellToLocal(c.x + c.w - 1, c.y + c.h - 1);
        EXPECT_FLOAT_EQ(at.Centre.x, (a.x + b.x) * 0.5f);
        EXPECT_FLOAT_EQ(at.Centre.y, (a.y + b.y) * 0.5f);
        const ZKOverlayPlacement dark = GetBlackoutPlacement(m, c.x, c.y, c.w, c.h);
        EXPECT_EQ(dark.Centre, at.Centre);
        EXPECT_FLOAT_EQ(dark.Size.x, 80.0f * static_cast<float>(c.w));
    }
}

TEST_F(BoardView, EveryCurtainOfTheModelGetsItsOverlayAndARebuildHidesTheRest)
{
    Build(Full(6, 6));
    auto curtain = std::make_unique<ZKCurtainMissionInfo>();
    curtain->Set(1, 1, 1, 3, 2);
    curtain->AddRequirement(ZKBlockColor::Sky, 4);
    // The model takes ownership, so the pointer is empty from here on.
    model.AddCurtain(std::move(curtain));
    auto second = std::make_unique<ZKCurtainMissionInfo>();
    second->Set(2, 0, 4, 1, 1);
    model.AddCurtain(std::move(second));
    board->SetBoardInfo();
    ASSERT_NE(board->GetCurtainOverlay(0), nullptr);
    ASSERT_NE(board->GetCurtainOverlay(1), nullptr);
    EXPECT_EQ(board->GetCurtainOverlay(0)->GetMissionIconObject()->m_MissionIconSprite.Get()->GetSpriteName(),
              ZKUIUtil::GetCurtainSpriteName(ZKBlockColor::Sky));
    EXPECT_EQ(board->GetCurtainOverlay(1)->m_BGSprite.Get()->GetWidth(), 78);
    // Overlays are reached here by their index in the order of adding, not by the curtain's id:
    // ids 1 and 2 are at 0 and 1, and an index past the last gives null.
    EXPECT_EQ(board->GetCurtainOverlay(2), nullptr);
    Build(Full(6, 6));
    EXPECT_EQ(board->GetCurtainOverlay(0), nullptr);
}

// The board's curtain and blackout calls reach the overlay of the area's id
// and nothing else; a hidden curtain no longer answers to its id.
TEST_F(BoardView, CurtainAndBlackoutCallsReachTheOverlayOfTheirId)
{
    Build(Full(6, 6));
    for (int id : {7, 9})
    {
        auto curtain = std::make_unique<ZKCurtainMissionInfo>();
        // Curtain 7 stands on columns 0 and 1, curtain 9 on columns 3 and 4. The ids are far from
        // the indices 0 and 1, so a lookup that took one for the other would fail.
        curtain->Set(id, id == 7 ? 0 : 3, 0, 2, 2);
        curtain->AddRequirement(ZKBlockColor::Red, 2);
        model.AddCurtain(std::move(curtain));
    }
    auto dark = std::make_unique<ZKBlackoutArea>();
    dark->Set(4, false, 0, 3, 2, 2);
    model.AddBlackout(std::move(dark));
    board->SetBoardInfo();
    ZKUIIngameCurtainInfo* seven = board->FindCurtain(7);
    ZKUIIngameCurtainInfo* nine = board->FindCurtain(9);
    ASSERT_TRUE(seven && nine);
    EXPECT_EQ(board->FindCurtain(8), nullptr);
    EXPECT_EQ(board->FindCurtain(-1), nullptr);

    struct Step
    {
        int id;
        int sevenLeft;
        int nineLeft;
    };
    // Counting past the target leaves the counter at nothing to collect.
    for (const Step s : {Step{7, 1, 2}, Step{8, 1, 2}, Step{9, 1, 1}, Step{7, 0, 1}, Step{7, 0, 1}})
    {
        // Each curtain wants 2. Id 8 belongs to no curtain and changes nothing; 7 goes from 2 to 1
        // and then 0, where a further call leaves it.
        board->IncCurtainMissionIconCount(s.id);
        const auto left = [](const ZKUIIngameCurtainInfo* c) {
            return c->GetMissionIconObject()->GetMaxCount() - c->GetMissionIconObject()->GetCurrCount();
        };
        EXPECT_EQ(left(seven), s.sevenLeft);
        EXPECT_EQ(left(nine), s.nineLeft);
    }

    // Done, the cloth slides up from its top edge: the top stays, the foot rises.
    const float top = seven->m_BGSprite.Get()->GetTransform().GetPosition().y;
    // 15 frames of 1/60 s are 0.25 s, half of the duration, so the height must be strictly between
    // nothing and the full two cells, 156.
    board->PlayCurtainHide(7, 0.5f);
    for (int i = 0; i < 15; ++i)
        world.RunFrame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(seven->m_BGSprite.Get()->GetTransform().GetPosition().y, top);
    EXPECT_LT(seven->m_BGSprite.Get()->GetHeight(), 2 * 78.0f);
    EXPECT_GT(seven->m_BGSprite.Get()->GetHeight(), 0.0f);
    EXPECT_FLOAT_EQ(nine->m_BGSprite.Get()->GetHeight(), 2 * 78.0f);
    board->HideCurtain(7);
    EXPECT_EQ(board->FindCurtain(7), nullptr);
    EXPECT_EQ(board->FindCurtain(9), nine);

    ZKUIIngameBlackoutInfo* layer = board->FindBlackout(4);
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->m_BGSprite.Get()->GetAlpha(), ZKUIIngameBlackoutInfo::OffAlpha);
    board->UpdateBlackoutActive(4, true);
    EXPECT_FLOAT_EQ(layer->m_BGSprite.Get()->GetAlpha(), ZKUIIngameBlackoutInfo::OnAlpha);
    // No area has id 5. Had the call reached layer 4 anyway, false would have brought its alpha
    // back to the off value.
    board->UpdateBlackoutActive(5, false);
    EXPECT_FLOAT_EQ(layer->m_BGSprite.Get()->GetAlpha(), ZKUIIngameBlackoutInfo::OnAlpha);
}

TEST_F(BoardView, TheBoardTurnsOverTheSkillsDurationFromItsFirstFrame)
{
    ZKGamePropertyData properties;
    DrawBoard(model, Full(4, 4));
    board->Initialize(&mapper, &model, true, &properties);
    board->SetBoardInfo();
    for (const float duration : {0.5f, 0.2f})
    {
        SCOPED_TRACE(duration);
        // Changed after Initialize, so the board has to read the duration when the turn starts; a
        // copy taken earlier would fail the second pass with 0.2 s.
        properties._SkillBoardChangeDuration = duration;
        board->PlayRotationBoardDirect();
        EXPECT_FLOAT_EQ(board->GetBoardRotationTweenFactor(), 0);
        EXPECT_FLOAT_EQ(board->GetBoardRotationRotateZ(), 0);
        // Half the skill's time turns it half way.
        world.RunFrame(duration * 0.5f);
        // The full turn is 180 degrees, so half the time gives a factor of 0.5 and 90 degrees.
        EXPECT_NEAR(board->GetBoardRotationTweenFactor(), 0.5f, 1e-4);
        EXPECT_NEAR(board->GetBoardRotationRotateZ(), 90.0f, 1e-2);
        world.RunFrame(duration * 0.5f);
        EXPECT_FLOAT_EQ(board->GetBoardRotationTweenFactor(), 1);
        // Puts the board back to its unturned state, from which the next pass expects to begin at
        // factor 0.
        board->ResetRotationBoardTransform();
    }
}

TEST_F(BoardView, OnTheTurnedBoardARoadsCornersAndEndsPointAtTheCellsThePlayerSees)
{
    // A car road from (0, 0) right to (1, 0), then down to (1, 2): seen
    // turned, the left neighbour is on the right and the one below above.
    struct Case
    {
        ZKBoardMirrorType mirror;
        const char* corner; // (1, 0)
        const char* middle; // (1, 1)
    };
    // Corner (1, 0) joins the cell on its left and the one below, BL; turned, these are on the
    // right and above, TR. A straight vertical piece looks the same from both sides.
    const Case cases[] = {
        {ZKBoardMirrorType::None, "C_Railroad_BL", "C_Railroad_V"},
        {ZKBoardMirrorType::TopBottom, "C_Railroad_TR", "C_Railroad_V"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from an empty model, without the road of the case before. Assigning
        // keeps the object's address, so the pointer the board holds stays good.
        model = ZKBoardModel{};
        Build(Full(3, 3), c.mirror);
        Put(model, 0, 0, ZKBlockColor::Gimmick, ZKBlockType::G_Car, 1);
        ASSERT_TRUE(model.AddCarRoad({{0, 0}, {1, 0}, {1, 1}, {1, 2}}));
        board->SetBoardInfo();
        EXPECT_EQ(CarRoad(1, 0), c.corner);
        EXPECT_EQ(CarRoad(1, 1), c.middle);
    }
    struct Name
    {
        const char* model;
        const char* seen;
    };
    // L and R swap, and so do T and B, also in the lower-case ending after On, where d is the
    // lower side. The letters are then put in their usual order, so BR_On_rd becomes TL_On_tl. H
    // and V stay, as does a name that is no road piece.
    for (const Name& n : {Name{"C_Railroad_AL", "C_Railroad_AR"}, Name{"C_Railroad_AT", "C_Railroad_AB"},
                          Name{"C_Railroad_BR_On_rd", "C_Railroad_TL_On_tl"}, Name{"C_Railroad_H_On_l", "C_Railroad_H_On_r"},
                          Name{"C_Railroad_V_On_td", "C_Railroad_V_On_td"}, Name{"C_Railroad_Goal_L_On", "C_Railroad_Goal_R_On"},
                          Name{"C_Railroad_H", "C_Railroad_H"}, Name{"G_Carpet01", "G_Carpet01"}})
        EXPECT_EQ(MirrorRoadSpriteName(n.model), n.seen);
}

TEST_F(BoardView, ARoadIsLaidFromItsVehicleToItsGoal)
{
    Build(Full(5, 3));
    Put(model, 0, 1, ZKBlockColor::Gimmick, ZKBlockType::G_Car, 1);
    ASSERT_TRUE(model.AddCarRoad({{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    board->SetBoardInfo();
    // rfind from position 0 tests for a prefix: the piece must be an end piece, whichever way it
    // points.
    EXPECT_EQ(CarRoad(0, 1).rfind("C_Railroad_A", 0), 0u) << CarRoad(0, 1);
    EXPECT_EQ(CarRoad(1, 1), "C_Railroad_H");
    EXPECT_EQ(CarRoad(2, 1), "C_Railroad_H");
    EXPECT_EQ(CarRoad(3, 1).rfind("C_Railroad_A", 0), 0u) << CarRoad(3, 1);
    EXPECT_EQ(CarRoad(4, 1), "-");
    EXPECT_EQ(CarRoad(0, 0), "-");
    // Once the car has moved on, the way behind it is not drawn.
    ASSERT_TRUE(model.SwapBlocks(0, 1, 1, 1));
    // The car now stands on (1, 1), so the road starts there and (0, 1) falls out of it. The start
    // may have a different picture than before, so the test just asks that there is one.
    board->SetBoardInfo();
    EXPECT_EQ(CarRoad(0, 1), "-");
    EXPECT_NE(CarRoad(1, 1), "-");
}

// The panels keep their places around the block panel's depth; what a
// focus adds lifts the high panel only, from the next depth set, and a new
// play's Initialize drops it.
TEST_F(BoardView, ThePanelsKeepTheirPlacesAroundTheBlockPanelDepth)
{
    Build(Full(5, 5));
    struct Case
    {
        int depth;
        int added;
        int floor, high, tutorial;
    };
    // Against the block panel the floor panel is at -100, the high panel at +10, the tutorial
    // panel at +61 and the effect panel one above that. The added depth goes to the high panel
    // alone: depth 30 with 20 added gives 30 + 10 + 20 = 60, while the tutorial panel stays at 91.
    const Case cases[] = {{0, 0, -100, 10, 61}, {30, 0, -70, 40, 91}, {30, 20, -70, 60, 91}, {80, 20, -20, 110, 141}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.depth << " + " << c.added);
        // Set before the block panel's depth, because the high panel takes up the added amount
        // when that depth is next set.
        board->SetAddHighBlockPanelDepth(c.added);
        EXPECT_EQ(board->IsAddHighBlockPanel(), c.added != 0);
        board->SetBlockPenelDepth(c.depth);
        EXPECT_EQ(board->GetBlockPanel()->GetDepth(), c.depth);
        EXPECT_EQ(board->GetFloorPanel()->GetDepth(), c.floor);
        EXPECT_EQ(board->GetHighPanel()->GetDepth(), c.high);
        EXPECT_EQ(board->GetTutorialPanel()->GetDepth(), c.tutorial);
        EXPECT_EQ(board->GetEffectPanel()->GetDepth(), c.tutorial + 1);
    }
    board->ResetAddHighBlockPanelDepth();
    board->SetBlockPenelDepth(0);
    EXPECT_EQ(board->GetHighPanel()->GetDepth(), 10);
    board->SetAddHighBlockPanelDepth(20);
    board->Initialize(&mapper, &model, false);
    EXPECT_FALSE(board->IsAddHighBlockPanel());
}
