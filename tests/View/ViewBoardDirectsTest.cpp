// The board view's directs as the render bridge plays them through the
// game's view ports: the supply images' fades, the tall board's scroll, the
// area line bar, the tutorial's focus locker, and the roads' lit rails and
// floor clips.

#include "ZKBoardTextFixture.h"
#include "ZKCurve.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIUtil.h"
#include "ZKViewBoardPortsFixture.h"

#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct BoardDirects : ::testing::Test, ZKViewTest::BoardPorts
{
    void Draw(int w, int h, int visibleRows = 0)
    {
        DrawBoard(model, std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), 'R')),
                  visibleRows);
    }
    float SupplyAlpha(int x, int y) const
    {
        const engine::ui::Sprite* s = board->GetSupplyImage(x, y);
        return s ? s->GetAlpha() : -1.0f;
    }
    float BarY() const { return board->GetAreaLineBarTransform()->GetTransform().GetLocalPosition().y; }
    float ScrollY() const { return board->GetMultiRoundOffset().y; }
    // The render bridge's carpet roll onto a cell through the game's ports.
    void RollCarpet(ZKGridPoint cell, bool fromRight)
    {
        ZKBoardRefreshCall roll;
        roll.What = ZKBoardRefresh::CarpetTypeWithAnimation;
        roll.Cell = cell;
        roll.X0 = cell.x;
        roll.X1 = cell.x + 1;
        roll.Y0 = cell.y;
        roll.Y1 = cell.y + 1;
        roll.Flag = fromRight;
        ports.RefreshBoard(roll);
    }
};
} // namespace

// ---- supply images ----

TEST_F(BoardDirects, SupplyImagesFadeInOutsideTheRowsAndOutInside)
{
    // Supplies on rows 0, 2 and 3.
    struct Case
    {
        const char* what;
        int top, bottom;
        bool hideAll;
        float start;                // every image's alpha before the call
        float first, row2, row3;    // after the fade
        float firstAtStart;         // the first frame's pose of row 0
    };
    const Case cases[] = {
        {"hide all", -1, -1, true, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f},
        {"show all", -1, -1, false, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
        {"the player's rows 0 and 1 fade out", 0, 2, false, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f},
        {"rows 2 and 3 fade out", 2, 4, false, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f},
        // Already out of sight: not flashed back to fade out again.
        {"gone ones stay gone", 0, 4, false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        model = ZKBoardModel{};
        Draw(4, 4);
        model.SetGenerator(0, 0, ZKCellGeneratorKind::Normal, ZKGeneratorItem::Duck);
        model.SetGenerator(1, 2, ZKCellGeneratorKind::Normal, ZKGeneratorItem::G_Key);
        model.SetGenerator(2, 3, ZKCellGeneratorKind::Normal, ZKGeneratorItem::Bubble);
        Build();
        for (const ZKGridPoint p : {ZKGridPoint{0, 0}, ZKGridPoint{1, 2}, ZKGridPoint{2, 3}})
            board->GetSupplyImage(p.x, p.y)->SetAlpha(c.start);
        ports.ShowAndHideSupplyImageAll(c.top, c.bottom, 0.4f, c.hideAll);
        EXPECT_FLOAT_EQ(SupplyAlpha(0, 0), c.firstAtStart);
        world.RunFrame(0.2);
        world.RunFrame(0.2);
        EXPECT_FLOAT_EQ(SupplyAlpha(0, 0), c.first);
        EXPECT_FLOAT_EQ(SupplyAlpha(1, 2), c.row2);
        EXPECT_FLOAT_EQ(SupplyAlpha(2, 3), c.row3);
        EXPECT_EQ(SupplyAlpha(3, 3), -1.0f) << "a cell without a supply shows no image";
    }
}

TEST_F(BoardDirects, AHiddenSupplyImageIsNotShownAgainAndAPvpBoardStartsWithoutThem)
{
    Draw(3, 3);
    model.SetGenerator(1, 0, ZKCellGeneratorKind::Normal, ZKGeneratorItem::Duck);
    Build();
    EXPECT_TRUE(board->IsInitialExistSupplyImage());
    EXPECT_TRUE(ports.IsExistSupplyImage());
    EXPECT_FLOAT_EQ(SupplyAlpha(1, 0), 1.0f);
    ports.HideSupplyImageAll(0.2f);
    world.RunFrame(0.2);
    EXPECT_FLOAT_EQ(SupplyAlpha(1, 0), 0.0f);
    EXPECT_FALSE(ports.IsExistSupplyImage());
    ports.ShowSupplyImageAll(0.2f);
    ports.ShowAndHideSupplyImageAll(-1, -1, 0.2f, false);
    world.RunFrame(0.2);
    EXPECT_FLOAT_EQ(SupplyAlpha(1, 0), 0.0f);
    // The next build shows it again; a PvP board starts with it out of sight.
    Build();
    EXPECT_FLOAT_EQ(SupplyAlpha(1, 0), 1.0f);
    Build(true);
    EXPECT_FLOAT_EQ(SupplyAlpha(1, 0), 0.0f);
    EXPECT_TRUE(ports.IsExistSupplyImage());
}

TEST_F(BoardDirects, ASupplyImageStandsOnTheEdgeItsBlocksComeThrough)
{
    // The picture's place relative to its cell, as the player sees it.
    struct Case
    {
        ZKBoardDirection fall;
        ZKCellGeneratorKind kind;
        ZKBoardMirrorType mirror;
        float dx, dy;
    };
    const Case cases[] = {
        {ZKBoardDirection::Top, ZKCellGeneratorKind::Normal, ZKBoardMirrorType::None, 0, 36},
        {ZKBoardDirection::Top, ZKCellGeneratorKind::Reverse, ZKBoardMirrorType::None, 0, -36},
        {ZKBoardDirection::Top, ZKCellGeneratorKind::Normal, ZKBoardMirrorType::TopBottom, 0, -36},
        {ZKBoardDirection::Left, ZKCellGeneratorKind::Normal, ZKBoardMirrorType::None, -36, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.fall) * 10 + static_cast<int>(c.kind) + 100 * static_cast<int>(c.mirror));
        model = ZKBoardModel{};
        Draw(3, 3);
        model.SetGenerator(1, 1, c.kind, ZKGeneratorItem::Duck);
        model.GetCell(1, 1)->FallDirection = c.fall;
        Build(false, c.mirror);
        const engine::ui::Sprite* s = board->GetSupplyImage(1, 1);
        ASSERT_NE(s, nullptr);
        const engine::Vector3 at = s->GetObject().GetTransform().GetPosition();
        const engine::Vector2 cell = mapper.CellToWorld(1, 1);
        EXPECT_NEAR(at.x - cell.x, c.dx, 1e-3);
        EXPECT_NEAR(at.y - cell.y, c.dy, 1e-3);
    }
}

// ---- the tall board's scroll ----

TEST_F(BoardDirects, ATallBoardScrollsToItsNextWindowOverTheGivenTime)
{
    // 12 rows, 6 of them shown: the first window is centred by moving the
    // board 3 rows down, the next one 3 rows up.
    Draw(4, 12, 6);
    Build();
    EXPECT_FLOAT_EQ(ScrollY(), -3 * 78.0f);
    EXPECT_FLOAT_EQ(board->GetMultiRoundOffsetRows(), 0.0f);
    model.ScrollRows(6);
    EXPECT_FLOAT_EQ(ports.PlayMultiRoundBoardDirect(ZKCurve::Linear(), 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(ScrollY(), -3 * 78.0f) << "the first frame still shows the old window";
    world.RunFrame(0.4);
    EXPECT_NEAR(ScrollY(), 0.0f, 1e-3);
    EXPECT_NEAR(board->GetMultiRoundOffsetRows(), 3.0f, 1e-4);
    world.RunFrame(0.4);
    EXPECT_FLOAT_EQ(ScrollY(), 3 * 78.0f);
    EXPECT_FLOAT_EQ(board->GetMultiRoundOffsetRows(), 6.0f);
    // The window's cells are the ones alive: one row above it too.
    ports.UpdateCellActive(model.GetTop(), model.GetBottom());
    EXPECT_FALSE(board->GetCellObject(0, 4)->GetObject().IsActiveSelf());
    EXPECT_TRUE(board->GetCellObject(0, 5)->GetObject().IsActiveSelf());
    // A rebuild stops a scroll under way and stands on the window.
    ports.PlayMultiRoundBoardDirect(ZKCurve::Linear(), 1.0f);
    board->SettingForMultiRoundMoveToStart(2);
    EXPECT_FLOAT_EQ(ScrollY(), 2 * 78.0f);
    Build();
    world.RunFrame(0.5);
    EXPECT_FLOAT_EQ(ScrollY(), 3 * 78.0f);
}

// The floors fade from the tuning's top colour at the window's top edge to
// its bottom colour at the bottom edge, row by row, and the fade follows the
// scroll: mid-way the window stands 3 rows down, at its end 6.
TEST_F(BoardDirects, TheFloorsFadeAlongTheWindowAndFollowTheScroll)
{
    properties.m_CellGradientColorTop = {1, 1, 1, 1};
    properties.m_CellGradientColorBottom = {0.4f, 0.7f, 1, 0.4f};
    auto at = [](float t)
    { return engine::Color{1 - 0.6f * t, 1 - 0.3f * t, 1, 1 - 0.6f * t}; };
    auto near = [](engine::Color a, engine::Color b)
    {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    };
    struct Row
    {
        int y;
        float top, bottom; // the row's edges' places between the window's edges
    };
    struct Case
    {
        const char* when;
        std::vector<Row> rows;
    };
    Draw(4, 12, 6);
    Build();
    auto check = [&](const Case& c)
    {
        SCOPED_TRACE(c.when);
        for (const Row& r : c.rows)
            for (int x = 0; x < 4; ++x)
            {
                const engine::ui::Sprite* floor = board->GetCellObject(x, r.y)->GetFloorSprite();
                ASSERT_TRUE(floor->GetApplyGradient()) << "row " << r.y;
                EXPECT_TRUE(near(floor->GetGradientTop(), at(r.top))) << "row " << r.y << " column " << x;
                EXPECT_TRUE(near(floor->GetGradientBottom(), at(r.bottom))) << "row " << r.y << " column " << x;
            }
    };
    check({"built on the first window, rows 0 to 6",
           {{0, 0, 1 / 6.0f}, {2, 2 / 6.0f, 3 / 6.0f}, {5, 5 / 6.0f, 1}, {6, 1, 1}, {11, 1, 1}}});

    model.ScrollRows(6);
    ports.PlayMultiRoundBoardDirect(ZKCurve::Linear(), 0.8f);
    world.RunFrame(0.4);
    ports.MovingCellGradientColor();
    check({"mid-scroll, the window at rows 3 to 9",
           {{2, 0, 0}, {3, 0, 1 / 6.0f}, {5, 2 / 6.0f, 3 / 6.0f}, {8, 5 / 6.0f, 1}, {9, 1, 1}}});

    world.RunFrame(0.4);
    ports.UpdateCellGradientColor(model.GetLeft(), model.GetRight(), model.GetTop(), model.GetBottom());
    check({"settled on rows 6 to 12",
           {{0, 0, 0}, {5, 0, 0}, {6, 0, 1 / 6.0f}, {8, 2 / 6.0f, 3 / 6.0f}, {11, 5 / 6.0f, 1}}});

    // A window of no rows splits the board at its top instead of dividing by nothing.
    board->UpdateCellGradiantColor(0, 4, 4, 4);
    check({"an empty window at row 4", {{3, 0, 0}, {4, 0, 1}, {5, 1, 1}}});

    // The turned board draws row 0 at the bottom: the fade still runs down
    // the screen, from the window's row 5 to its row 0, with no step at a
    // row's edge.
    Build(true, ZKBoardMirrorType::TopBottom);
    board->UpdateCellGradiantColor(0, 4, 0, 6);
    check({"turned, the window at rows 0 to 6",
           {{11, 0, 0}, {6, 0, 0}, {5, 0, 1 / 6.0f}, {3, 2 / 6.0f, 3 / 6.0f}, {0, 5 / 6.0f, 1}}});
    board->UpdateCellGradiantColor(0, 4, 4, 4);
    check({"turned, an empty window at row 4", {{5, 0, 0}, {4, 0, 0}, {3, 0, 1}, {2, 1, 1}}});
}

// Standing on its window a tall board's outline runs along the window; while
// it scrolls the outline runs around the board's cells over the rows the
// scroll passes, so no window edge slides across the screen, and the floor
// is cut at the window's edge; settled, the outline runs along the new window.
TEST_F(BoardDirects, WhileATallBoardScrollsItsOutlineRunsAroundTheBoard)
{
    Draw(4, 12, 6);
    Build();
    // The piece at a corner point: the quadrants it misses, or -1 for none.
    auto piece = [this](int x, int y)
    {
        const ZKUICellDecorateObject* v = board->GetCellDecoObject(x, y);
        if (!v->GetObject().IsActiveSelf() || !v->GetSprite()->IsEnabled())
            return std::string("-");
        return v->GetSprite()->GetSpriteName();
    };
    auto named = [](int mask)
    { return ZKUIUtil::GetCellDecoCornerSpriteName(static_cast<ZKCornerMask>(mask)).value_or("-"); };
    struct Corner
    {
        int x, y;
        int rest, scrolling, settled; // missing quadrants (LT 1, RT 2, LB 4, RB 8); 0 none drawn
    };
    const Corner corners[] = {
        {1, 6, 12, 0, 3},   // the old window's bottom edge, the new one's top
        {0, 6, 13, 5, 7},   // the same on the left side
        {1, 3, 0, 0, 0},    // inside the old window
        {1, 12, 0, 12, 12}, // the board's bottom edge, the new window's
        {0, 9, 0, 5, 5},    // the left side inside the new window
    };
    // A point of the screen a third of a cell below the first window's bottom edge.
    const engine::Vector2 edge = mapper.CellToLocal(2.0f, 6.0f - 0.5f);
    const engine::Vector3 below =
        board->GetCellGrid()->GetTransform().TransformPoint({edge.x, edge.y - 26.0f, 0});
    for (const Corner& c : corners)
        EXPECT_EQ(piece(c.x, c.y), named(c.rest)) << "at rest, corner " << c.x << "," << c.y;
    EXPECT_TRUE(board->IsOutlineAlongWindow());
    EXPECT_TRUE(board->GetFloorPanel()->IsVisible(below)) << "the outline's outer half";

    // The render bridge keeps the rows from the old top to the new bottom
    // alive while it scrolls.
    model.ScrollRows(6);
    ports.UpdateCellActive(0, model.GetBottom());
    ports.PlayMultiRoundBoardDirect(ZKCurve::Linear(), 0.8f);
    world.RunFrame(0.4);
    EXPECT_FALSE(board->IsOutlineAlongWindow());
    for (const Corner& c : corners)
        EXPECT_EQ(piece(c.x, c.y), named(c.scrolling)) << "mid-scroll, corner " << c.x << "," << c.y;
    EXPECT_FALSE(board->GetFloorPanel()->IsVisible(below)) << "cut at the window's edge";

    world.RunFrame(0.4);
    ports.UpdateCellActive(model.GetTop(), model.GetBottom());
    EXPECT_TRUE(board->IsOutlineAlongWindow());
    for (const Corner& c : corners)
        EXPECT_EQ(piece(c.x, c.y), c.y < 6 ? "-" : named(c.settled))
            << "settled, corner " << c.x << "," << c.y;
}

TEST_F(BoardDirects, BeforeTheOpeningScrollTheSupplyImagesAreOutOfSight)
{
    Draw(3, 8, 4);
    model.SetGenerator(0, 0, ZKCellGeneratorKind::Normal, ZKGeneratorItem::Duck);
    Build();
    board->SettingForMultiRoundMoveToStart(4);
    EXPECT_FLOAT_EQ(SupplyAlpha(0, 0), 0.0f);
    ports.ShowSupplyImageAll(0.2f);
    world.RunFrame(0.2);
    EXPECT_FLOAT_EQ(SupplyAlpha(0, 0), 1.0f);
}

// ---- the area line bar ----

TEST_F(BoardDirects, TheAreaLineBarShowsWhereRowsCanBeBlocked)
{
    struct Case
    {
        const char* what;
        int blockedRows;
        int decreaserHp; // -1: none on the board
        bool shown;
    };
    const Case cases[] = {
        {"a plain board", 0, -1, false},
        {"blocked rows", 2, -1, true},
        {"a line decreaser standing", 0, 1, true},
        {"a line decreaser used up", 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        model = ZKBoardModel{};
        Draw(5, 9);
        model.SetBlockedRows(c.blockedRows);
        if (c.decreaserHp >= 0)
            Put(model, 2, 2, ZKBlockColor::Gimmick, ZKBlockType::G_LineDecreaser, c.decreaserHp);
        Build();
        EXPECT_EQ(board->IsActiveAreaLineBar(), c.shown);
    }
}

TEST_F(BoardDirects, TheAreaLineBarMovesToTheBlockedRowsAfterItsDelay)
{
    Draw(5, 9);
    model.SetBlockedRows(2);
    Build();
    // Out of sight until the play sets its height: 78 + 640 - 9 x 39 below
    // the board's bottom edge, four rows' worth.
    EXPECT_FLOAT_EQ(BarY(), -367.0f);
    EXPECT_EQ(ports.GetHiddenLineCount(), 4);
    board->InitAreaLineBarHeight(2);
    EXPECT_FLOAT_EQ(BarY(), 2 * 78.0f);

    // A line decreaser adds a row: up over the duration, after the delay.
    model.SetBlockedRows(3);
    ZKBoardRefreshCall raise;
    raise.What = ZKBoardRefresh::RaiseBlockedArea;
    raise.Duration = 0.5f;
    raise.Delay = 0.2f;
    ports.RefreshBoard(raise);
    EXPECT_EQ(board->CantSwapHeight(), 3);
    world.RunFrame(0.2);
    EXPECT_FLOAT_EQ(BarY(), 2 * 78.0f);
    world.RunFrame(0.25);
    EXPECT_NEAR(BarY(), 2.5f * 78.0f, 1e-3);
    world.RunFrame(0.25);
    EXPECT_FLOAT_EQ(BarY(), 3 * 78.0f);

    // Lowered with the hidden part: down to the row, then out of sight.
    struct Case
    {
        bool hide;
        float to;
    };
    for (const Case& c : {Case{false, 78.0f}, Case{true, 78.0f - 367.0f}})
    {
        SCOPED_TRACE(c.hide);
        board->InitAreaLineBarHeight(3);
        model.SetBlockedRows(1);
        ZKBoardRefreshCall lower;
        lower.What = ZKBoardRefresh::LowerBlockedArea;
        lower.Duration = 0.3f;
        lower.Flag = c.hide;
        ports.RefreshBoard(lower);
        world.RunFrame(0.3);
        EXPECT_FLOAT_EQ(BarY(), c.to);
        EXPECT_TRUE(board->IsActiveAreaLineBar());
    }
}

// ---- tutorial focus locker ----

TEST_F(BoardDirects, TheTutorialLockerCoversEveryCornerButThoseAmongTheFocusCells)
{
    // A 4 x 3 board whose top-right cell is unusable: listing it focuses nothing.
    DrawBoard(model, {"RRR#", "RRRR", "RRRR"});
    const std::vector<ZKGridPoint> focus = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 0}};
    struct Case
    {
        ZKBoardMirrorType mirror;
        int x, y;
        int mask;
        const char* piece; // none: the corner lies among the focus cells
    };
    const Case cases[] = {
        {ZKBoardMirrorType::None, 0, 0, 0, "White_All"},
        {ZKBoardMirrorType::None, 1, 1, 8, "White_RB"},
        {ZKBoardMirrorType::None, 2, 1, 12, "White_LBRB"},
        {ZKBoardMirrorType::None, 3, 2, 5, "White_LTLB"},
        {ZKBoardMirrorType::None, 2, 2, 15, nullptr},
        {ZKBoardMirrorType::None, 3, 3, 1, "White_LT"},
        {ZKBoardMirrorType::None, 4, 1, 0, "White_All"},
        // The turned board names the corner as its player sees it.
        {ZKBoardMirrorType::TopBottom, 1, 1, 1, "White_LT"},
        {ZKBoardMirrorType::TopBottom, 2, 1, 3, "White_LTRT"},
        {ZKBoardMirrorType::TopBottom, 2, 2, 15, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "corner " << c.x << "," << c.y << " mirror "
                                          << static_cast<int>(c.mirror));
        if (mapper.GetMirrorType() != c.mirror || !board->GetCellObject(0, 0))
        {
            Build(c.mirror != ZKBoardMirrorType::None, c.mirror);
            board->ShowTutorialFocusLockerAll(focus);
        }
        EXPECT_EQ(static_cast<int>(board->GetTutorialFocusBlockNotExistType(focus, c.x, c.y)), c.mask);
        ZKUICellObjectEx* corner = board->GetCellObjectEx(c.x, c.y);
        ASSERT_NE(corner, nullptr);
        ASSERT_EQ(corner->IsShowCellTypeObjectType(ZKCellTypeObjectExType::TutorialLocker), c.piece != nullptr);
        if (!c.piece)
            continue;
        const ZKUICellPiece* p = corner->GetCellTypeObject(ZKCellTypeObjectExType::TutorialLocker);
        EXPECT_EQ(p->Sprite->GetSpriteName(), c.piece);
        // Over the blocks, in the locker's own panel.
        EXPECT_EQ(p->Object->GetTransform().GetParent(), &board->GetFocusBlockParent()->GetTransform());
    }
    EXPECT_TRUE(board->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
    EXPECT_EQ(board->GetTutorialPanel()->GetAlpha(), 1.0f);
    // The edge pieces start at the corner grid's outer edges: 5 x 4 corners of 78.
    const engine::Vector3 edges[] = {{-195, 0, 0}, {0, 156, 0}, {195, 0, 0}, {0, -156, 0}};
    for (int side = 0; side < 4; ++side)
    {
        const engine::ui::Sprite* edge = board->GetTutorialFocusEdge(side);
        EXPECT_EQ(edge->GetObject().GetTransform().GetLocalPosition(), edges[side]) << side;
        if (side % 2 == 0)
        {
            EXPECT_EQ(edge->GetHeight(), 312.0f) << side;
        }
    }

    // With no focus cell every corner is covered whole.
    board->ShowTutorialFocusLockerAll({});
    int whole = 0;
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 4; ++x)
        {
            const ZKUICellPiece* p =
                board->GetCellObjectEx(x, y)->GetCellTypeObject(ZKCellTypeObjectExType::TutorialLocker);
            whole += p && p->Object->IsActiveSelf() && p->Sprite->GetSpriteName() == "White_All" ? 1 : 0;
        }
    EXPECT_EQ(whole, 20);

    // The panel fades out over the duration from fully shown, then the hide
    // takes every piece and the edges away.
    board->PlayTutorialPanelAlpha(false, 0.5f);
    world.RunFrame(0.25);
    EXPECT_NEAR(board->GetTutorialPanel()->GetAlpha(), 0.5f, 1e-3);
    world.RunFrame(0.25);
    EXPECT_FLOAT_EQ(board->GetTutorialPanel()->GetAlpha(), 0.0f);
    board->PlayTutorialPanelAlpha(true, 0.5f);
    world.RunFrame(0.5);
    EXPECT_FLOAT_EQ(board->GetTutorialPanel()->GetAlpha(), 1.0f);
    board->HideTutorialFocusLockerAll();
    EXPECT_EQ(board->GetTutorialPanel()->GetAlpha(), 0.0f);
    EXPECT_FALSE(board->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 4; ++x)
            EXPECT_FALSE(
                board->GetCellObjectEx(x, y)->IsShowCellTypeObjectType(ZKCellTypeObjectExType::TutorialLocker));

    // A locker left shown goes with the next build.
    board->ShowTutorialFocusLockerAll(focus);
    Build();
    EXPECT_FALSE(board->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
    EXPECT_FALSE(board->GetCellObjectEx(0, 0)->IsShowCellTypeObjectType(ZKCellTypeObjectExType::TutorialLocker));
}

// ---- roads ----

namespace
{
struct RoadDirects : BoardDirects
{
    // A car road along row 1 from the car at (0, 1) to its goal at (3, 1),
    // and a frog road down column 4.
    void BuildRoads(ZKBoardMirrorType mirror = ZKBoardMirrorType::None)
    {
        model = ZKBoardModel{};
        Draw(5, 4);
        Put(model, 0, 1, ZKBlockColor::Gimmick, ZKBlockType::G_Car, 1);
        Put(model, 3, 1, ZKBlockColor::Gimmick, ZKBlockType::G_CarGoal, 1);
        ASSERT_TRUE(model.AddCarRoad({{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
        Put(model, 4, 0, ZKBlockColor::Gimmick, ZKBlockType::G_Frog, 1);
        ASSERT_TRUE(model.AddFrogRoad({{4, 0}, {4, 1}, {4, 2}}));
        Build(false, mirror);
    }
    const ZKUIRoadPiece* Car(int x) const { return board->GetRoadPiece(false, x, 1); }
    std::string Lit(int x) const
    {
        const ZKUIRoadPiece* r = Car(x);
        return r && r->IsActiveRailOnSprite() ? r->GetRailOnSprite()->GetSpriteName() : "-";
    }
};
} // namespace

TEST_F(RoadDirects, TheVehicleStandsOnALitFloorAndEachPieceKnowsItsNeighbours)
{
    BuildRoads();
    ASSERT_NE(Car(0), nullptr);
    EXPECT_TRUE(Car(0)->IsActiveFloorSprite());
    EXPECT_FALSE(Car(1)->IsActiveFloorSprite());
    EXPECT_FLOAT_EQ(Car(0)->GetFloorSprite()->GetAlpha(), 0.0f);
    world.RunFrame(ZKUIRoadPiece::GetAnimationDuration(ZKFloorAnimType::Show));
    EXPECT_FLOAT_EQ(Car(0)->GetFloorSprite()->GetAlpha(), 1.0f);
    EXPECT_EQ(Car(0)->PrevCoord(), ZKGridPoint::None());
    EXPECT_EQ(ports.GetRoadNextCell(ZKRenderRoad::Car, {0, 1}), ZKGridPoint(1, 1));
    EXPECT_EQ(ports.GetRoadNextCell(ZKRenderRoad::Car, {3, 1}), ZKGridPoint::None());
    EXPECT_EQ(ports.GetRoadNextCell(ZKRenderRoad::Train, {4, 1}), ZKGridPoint(4, 2));
    // The train's calls reach the frog road only.
    EXPECT_EQ(ports.GetRoadNextCell(ZKRenderRoad::Train, {1, 1}), ZKGridPoint::None());
    EXPECT_EQ(ports.GetRoadNextCell(ZKRenderRoad::Car, {0, 0}), ZKGridPoint::None());
}

TEST_F(RoadDirects, ALitRailIsDrawnTowardItsLitNeighbours)
{
    struct Case
    {
        const char* what;
        std::vector<int> lit; // columns of row 1 switched on, in order
        ZKBoardMirrorType mirror;
        int at;
        const char* name;
    };
    const Case cases[] = {
        {"alone", {1}, ZKBoardMirrorType::None, 1, "C_Railroad_H_On"},
        {"left lit", {0, 1}, ZKBoardMirrorType::None, 1, "C_Railroad_H_On_l"},
        {"the car's cell toward the right", {1, 0}, ZKBoardMirrorType::None, 0, "C_Railroad_H_On_r"},
        {"both sides", {0, 2, 1}, ZKBoardMirrorType::None, 1, "C_Railroad_H_On_lr"},
        {"the goal", {3}, ZKBoardMirrorType::None, 3, "C_Railroad_Goal_L_On"},
        {"left lit, seen turned", {0, 1}, ZKBoardMirrorType::TopBottom, 1, "C_Railroad_H_On_r"},
        {"a neighbour not lit", {2}, ZKBoardMirrorType::None, 1, "-"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BuildRoads(c.mirror);
        for (const int x : c.lit)
            ports.SetRailOn(ZKRenderRoad::Car, {x, 1}, true);
        for (int x = 0; x < 4; ++x)
            ports.RefreshRail(ZKRenderRoad::Car, {x, 1});
        EXPECT_EQ(Lit(c.at), c.name);
    }
    // Back off: the neighbour's redraw no longer counts it.
    BuildRoads();
    ports.SetRailOn(ZKRenderRoad::Car, {0, 1}, true);
    ports.SetRailOn(ZKRenderRoad::Car, {1, 1}, true);
    ports.SetRailOn(ZKRenderRoad::Car, {0, 1}, false);
    ports.RefreshRail(ZKRenderRoad::Car, {1, 1});
    EXPECT_EQ(Lit(0), "-");
    EXPECT_EQ(Lit(1), "C_Railroad_H_On");
}

TEST_F(RoadDirects, AFloorClipTakesItsTimeAndTheRailsGoOffMeanwhile)
{
    struct Case
    {
        ZKRoadFloorAnimation clip;
        float middle, end; // the floor's alpha half way and at the end
    };
    const Case cases[] = {
        {ZKRoadFloorAnimation::Show, 0.5f, 1.0f},
        {ZKRoadFloorAnimation::Hide, 0.5f, 0.0f},
        {ZKRoadFloorAnimation::ShowAndHide, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.clip));
        BuildRoads();
        ports.SetRailOn(ZKRenderRoad::Car, {1, 1}, true);
        const float seconds = ports.PlayRoadFloor(ZKRenderRoad::Car, {1, 1}, c.clip);
        EXPECT_GT(seconds, 0.0f);
        EXPECT_FALSE(Car(1)->IsActiveRailOnSprite());
        EXPECT_FALSE(Car(1)->GetRailOffSprite()->IsEnabled());
        EXPECT_TRUE(Car(1)->IsActiveFloorSprite());
        world.RunFrame(seconds * 0.5);
        EXPECT_NEAR(Car(1)->GetFloorSprite()->GetAlpha(), c.middle, 1e-3);
        world.RunFrame(seconds * 0.5);
        EXPECT_NEAR(Car(1)->GetFloorSprite()->GetAlpha(), c.end, 1e-3);
    }
    // No road on the cell: nothing to wait for, nothing to hide later.
    EXPECT_LT(ports.PlayRoadFloor(ZKRenderRoad::Car, {1, 3}, ZKRoadFloorAnimation::Hide), 0.0f);
    EXPECT_LT(ports.PlayRoadFloor(ZKRenderRoad::Train, {1, 1}, ZKRoadFloorAnimation::Hide), 0.0f);
    board = nullptr;
    EXPECT_LT(ports.PlayRoadFloor(ZKRenderRoad::Car, {1, 1}, ZKRoadFloorAnimation::Hide), 0.0f);
}

TEST_F(RoadDirects, TheVehiclesNewCellShowsItsFloorAndTheCellLeftIsHidden)
{
    BuildRoads();
    ports.ShowRoadFloor(ZKRenderRoad::Car, {1, 1}, ZKRoadDirection::Right);
    EXPECT_EQ(Car(1)->GetRailOffSprite()->GetSpriteName(), "C_Railroad_AR");
    EXPECT_TRUE(Car(1)->GetRailOffSprite()->IsEnabled());
    EXPECT_TRUE(Car(1)->IsActiveFloorSprite());
    ports.HideRoadObject(ZKRenderRoad::Car, {0, 1});
    EXPECT_EQ(Car(0), nullptr);
    EXPECT_EQ(ports.GetRoadNextCell(ZKRenderRoad::Car, {0, 1}), ZKGridPoint::None());
    // Seen turned, the arrow points where the player sees the next cell.
    BuildRoads(ZKBoardMirrorType::TopBottom);
    ports.ShowRoadFloor(ZKRenderRoad::Car, {1, 1}, ZKRoadDirection::Right);
    EXPECT_EQ(Car(1)->GetRailOffSprite()->GetSpriteName(), "C_Railroad_AL");
    // A rebuild lays the road afresh.
    BuildRoads();
    EXPECT_EQ(Car(1)->GetRailOffSprite()->GetSpriteName(), "C_Railroad_H");
    EXPECT_TRUE(Car(1)->GetRailOffSprite()->IsEnabled());
    EXPECT_FALSE(Car(1)->IsActiveFloorSprite());
}

// ---- portal, supply switch and carpet roll ----

namespace
{
// Where the piece's x axis points after its turn: (1, 0) unturned.
engine::Vector3 TurnedXAxis(const ZKUICellPiece& p)
{
    return p.Object->GetTransform().GetLocalRotation() * engine::Vector3{1, 0, 0};
}
} // namespace

TEST_F(BoardDirects, APortalSwellsAndSettlesWhenABlockGoesThroughIt)
{
    using T = ZKCellTypeObjectType;
    struct Case
    {
        const char* what;
        ZKGridPoint cell;
        int kind;
        T piece;
        float atStart, halfway; // the piece's scale
    };
    const float big = ZKUIBoard::kPortalEffectScale;
    const Case cases[] = {
        {"the entry", {1, 0}, 7, T::PortalSrc, big, (big + 1) * 0.5f},
        {"the exit", {1, 2}, 8, T::PortalDest, big, (big + 1) * 0.5f},
        {"an exit asked of the entry's cell", {1, 0}, 8, T::PortalSrc, 1, 1},
        {"another kind", {1, 2}, 6, T::PortalDest, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        model = ZKBoardModel{};
        Draw(3, 3);
        model.GetCell(1, 0)->SetPortal(ZKPortalRole::Src, {1, 2});
        model.GetCell(1, 2)->SetPortal(ZKPortalRole::Dest, {1, 0});
        Build();
        ZKIBoardViewPort& port = *board;
        port.PlayPortalEffect(c.cell, c.kind);
        const ZKUICellPiece& p = *board->GetCellObject(c.cell.x, c.cell.y)->GetCellTypeObject(c.piece);
        EXPECT_FLOAT_EQ(p.Object->GetTransform().GetLocalScale().x, c.atStart);
        world.RunFrame(ZKUIBoard::kPortalEffectSeconds * 0.5f);
        EXPECT_NEAR(p.Object->GetTransform().GetLocalScale().y, c.halfway, 1e-4);
        world.RunFrame(ZKUIBoard::kPortalEffectSeconds * 0.5f);
        EXPECT_FLOAT_EQ(p.Object->GetTransform().GetLocalScale().x, 1.0f);
    }
    // Cells without a portal, or off the board, show nothing and survive.
    ZKIBoardViewPort& port = *board;
    port.PlayPortalEffect({0, 0}, 7);
    port.PlayPortalEffect({5, 5}, 8);
    EXPECT_EQ(board->GetCellObject(0, 0)->GetCellTypeObject(T::PortalSrc), nullptr);
}

TEST_F(BoardDirects, ASupplyImageSpinsOnceWhenABlockItBringsComesOut)
{
    struct Case
    {
        const char* what;
        ZKGeneratorItem item;
        ZKBlockColor color;
        ZKBlockType type;
        bool spins;
    };
    const Case cases[] = {
        {"a duck from the duck supply", ZKGeneratorItem::Duck, ZKBlockColor::Gimmick, ZKBlockType::G_Duck1x1, true},
        {"a key from the key supply", ZKGeneratorItem::G_Key, ZKBlockColor::Gimmick, ZKBlockType::G_Key, true},
        {"a plain block from the duck supply", ZKGeneratorItem::Duck, ZKBlockColor::Red, ZKBlockType::Normal, false},
        {"a duck from the key supply", ZKGeneratorItem::G_Key, ZKBlockColor::Gimmick, ZKBlockType::G_Duck1x1, false},
        {"a big duck from the duck supply", ZKGeneratorItem::Duck, ZKBlockColor::Gimmick, ZKBlockType::G_Duck2x2, true},
        {"a standing stripe bomb from the stripe supply", ZKGeneratorItem::SpecialStripe, ZKBlockColor::Gimmick,
         ZKBlockType::G_StripeBomb_Y, true},
        // The bubble's picture is a red block under a bubble: a bare red
        // block is not what it brings.
        {"a red block from the bubble supply", ZKGeneratorItem::Bubble, ZKBlockColor::Red, ZKBlockType::Normal, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        model = ZKBoardModel{};
        Draw(3, 3);
        model.SetGenerator(1, 0, ZKCellGeneratorKind::Normal, c.item);
        Build();
        ZKIBoardViewPort& port = *board;
        port.PlayGenSwitchDirect({1, 0}, c.color, c.type);
        const ZKUICellPiece& p = *board->GetCellObject(1, 0)->GetCellTypeObject(ZKCellTypeObjectType::GenSprite);
        world.RunFrame(ZKUIBoard::kSupplySwitchSeconds * 0.25f);
        const engine::Vector3 quarter = TurnedXAxis(p);
        EXPECT_NEAR(std::fabs(quarter.y), c.spins ? 1.0f : 0.0f, 1e-3) << "a quarter turn a quarter in";
        world.RunFrame(ZKUIBoard::kSupplySwitchSeconds * 0.75f);
        EXPECT_NEAR(TurnedXAxis(p).x, 1.0f, 1e-3) << "upright again at the end";
    }
    // A cell without a supply image is left alone.
    ZKIBoardViewPort& port = *board;
    port.PlayGenSwitchDirect({0, 0}, ZKBlockColor::Gimmick, ZKBlockType::G_Key);
    port.PlayGenSwitchDirect({-1, 0}, ZKBlockColor::Gimmick, ZKBlockType::G_Key);
    EXPECT_EQ(board->GetSupplyImage(0, 0), nullptr);
}

// A carpet rolled onto a cell: a roll object unrolls the cloth from the edge
// the carpet comes in by, as the player sees it, while the rolled carpet
// crosses the cell; it ends on the cell or rolls on into the carpet past the
// far edge; the carpet's resting sprite is out of sight until the roll has
// laid it down.
TEST_F(BoardDirects, ARolledCarpetUnrollsFromItsEdgeAndEndsOrRollsOn)
{
    struct Case
    {
        const char* what;
        bool fromRight;
        ZKBoardMirrorType mirror;
        bool carpetLeft, carpetRight; // the model's neighbours
        bool flipped;                 // comes in by the screen's right edge
        std::string_view clip;
    };
    const auto none = ZKBoardMirrorType::None;
    const auto turned = ZKBoardMirrorType::TopBottom;
    const auto end = ZKCellCarpetAnimObject::kRollEndAnimName;
    const auto on = ZKCellCarpetAnimObject::kRollContinueAnimName;
    const Case cases[] = {
        {"rolling right, alone", false, none, false, false, false, end},
        {"rolling right into a carpet", false, none, false, true, false, on},
        {"rolling right, the carpet behind it", false, none, true, false, false, end},
        {"rolling left into a carpet", true, none, true, false, true, on},
        {"rolling left, the carpet behind it", true, none, false, true, true, end},
        {"between two carpets", false, none, true, true, false, on},
        {"rolling right on the turned board", false, turned, false, false, true, end},
        {"rolling right into a carpet on the turned board", false, turned, false, true, true, on},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        model = ZKBoardModel{};
        Draw(3, 3);
        model.GetCell(1, 1)->Floor = ZKCellFloor::Carpet;
        if (c.carpetLeft)
            model.GetCell(0, 1)->Floor = ZKCellFloor::Carpet;
        if (c.carpetRight)
            model.GetCell(2, 1)->Floor = ZKCellFloor::Carpet;
        Build(false, c.mirror);
        RollCarpet({1, 1}, c.fromRight);
        const ZKUICellPiece& p = *board->GetCellObject(1, 1)->GetCellTypeObject(ZKCellTypeObjectType::Carpet);
        std::vector<ZKCellCarpetAnimObject*> rolls;
        p.Object->GetComponentsInChildren<ZKCellCarpetAnimObject>(rolls, true);
        ASSERT_EQ(rolls.size(), 1u);
        ZKCellCarpetAnimObject& r = *rolls[0];
        EXPECT_TRUE(r.IsActive());
        EXPECT_EQ(r.IsFlipped(), c.flipped);
        EXPECT_EQ(r.GetAnimation()->GetCurrent(), c.clip);
        EXPECT_FALSE(p.Sprite->IsEnabled()) << "the resting carpet waits for the roll";
        const float cellX = p.Object->GetTransform().GetPosition().x;
        const float seen = c.flipped ? -1.0f : 1.0f; // the way it travels on the screen
        EXPECT_NEAR((r.GetRollSprite()->GetTransform().GetPosition().x - cellX) * seen, -39, 1e-3)
            << "the roll starts on the edge it comes in by";
        world.RunFrame(ZKUIBoard::kCarpetRollSeconds * 0.5f);
        // Half the cloth lies on the screen's side it came in by.
        const engine::ui::Sprite::Region half = r.GetCarpetSprite()->GetDrawRegion();
        EXPECT_NEAR(half.right - half.left, 0.5f, 1e-3);
        EXPECT_EQ(c.flipped ? half.right : half.left, c.flipped ? 1.0f : 0.0f);
        EXPECT_NEAR((r.GetRollSprite()->GetTransform().GetPosition().x - cellX) * seen, 0, 1e-3);
        EXPECT_EQ(r.GetRollSprite()->GetTransform().GetLocalScale().x < 1.0f, c.clip == end)
            << "only the end clip's last turn shrinks";
        world.RunFrame(ZKUIBoard::kCarpetRollSeconds * 0.5f + 0.01f);
        world.RunFrame(0.01f);
        EXPECT_TRUE(p.Sprite->IsEnabled()) << "the carpet rests as its refresh draws it";
        EXPECT_EQ(r.GetCarpetSprite()->GetAlpha(), 0.0f);
        EXPECT_EQ(r.GetRollSprite()->GetAlpha(), 0.0f);
        EXPECT_TRUE(r.IsActive()) << "a roll is never hidden after its clip";
    }
}

// The resting carpet comes back when the last roll over it is done, not when
// an earlier one ends under a roll still on its way.
TEST_F(BoardDirects, TheRestingCarpetWaitsForTheLastRollOverIt)
{
    Draw(3, 3);
    model.GetCell(1, 2)->Floor = ZKCellFloor::Carpet;
    Build();
    const ZKUICellPiece* carpet = board->GetCellObject(1, 2)->GetCellTypeObject(ZKCellTypeObjectType::Carpet);
    RollCarpet({1, 2}, false);
    world.RunFrame(0.1f);
    RollCarpet({1, 2}, false);
    std::vector<ZKCellCarpetAnimObject*> rolls;
    carpet->Object->GetComponentsInChildren<ZKCellCarpetAnimObject>(rolls, true);
    ASSERT_EQ(rolls.size(), 2u);
    const auto done = [](const ZKCellCarpetAnimObject* r) { return r->GetAnimation()->GetNormalizedTime() >= 1; };
    for (int frame = 0; frame < 600 && !done(rolls[0]); ++frame)
        world.RunFrame(1 / 60.0f);
    world.RunFrame(1 / 60.0f);
    ASSERT_TRUE(done(rolls[0]));
    ASSERT_FALSE(done(rolls[1])) << "the second roll is still on its way";
    EXPECT_FALSE(carpet->Sprite->IsEnabled()) << "not shown under the second roll";
    for (int frame = 0; frame < 600 && !done(rolls[1]); ++frame)
        world.RunFrame(1 / 60.0f);
    world.RunFrame(1 / 60.0f);
    EXPECT_TRUE(carpet->Sprite->IsEnabled()) << "back once the last roll is done";
}

// Rolls on one cell stack 5 depths apart over the row's own 30 a row; a
// rebuild hides them and the cell's next roll takes the first one again.
TEST_F(BoardDirects, RollsOnOneCellStackAndAreReusedAfterARebuild)
{
    Draw(3, 3);
    model.GetCell(1, 2)->Floor = ZKCellFloor::Carpet;
    Build();
    auto rollsOf = [this]
    {
        std::vector<ZKCellCarpetAnimObject*> rolls;
        board->GetCellObject(1, 2)->GetCellTypeObject(ZKCellTypeObjectType::Carpet)->Object->GetComponentsInChildren<
            ZKCellCarpetAnimObject>(rolls, true);
        return rolls;
    };
    RollCarpet({1, 2}, false);
    world.RunFrame(0.3f);
    RollCarpet({1, 2}, false);
    const auto rolls = rollsOf();
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_EQ(rolls[0]->GetCurrModDepth(), 0);
    EXPECT_EQ(rolls[1]->GetCurrModDepth(), ZKUIBoard::kCarpetRollDepthStep);
    EXPECT_EQ(rolls[1]->GetCarpetSprite()->GetDepth() - rolls[0]->GetCarpetSprite()->GetDepth(), 5);
    EXPECT_EQ(rolls[0]->GetCarpetSprite()->GetDepth(),
              board->GetCellObject(1, 2)->GetCellTypeObject(ZKCellTypeObjectType::Carpet)->Sprite->GetDepth() + 1 +
                  2 * ZKUIBoard::kCarpetRollRowDepth)
        << "over the resting carpet, lifted by its row";
    const int made = board->GetCreatedCarpetRolls();

    Build();
    for (const ZKCellCarpetAnimObject* r : rollsOf())
        EXPECT_FALSE(r->IsActive());
    RollCarpet({1, 2}, false);
    EXPECT_EQ(board->GetCreatedCarpetRolls(), made);
    EXPECT_TRUE(rollsOf()[0]->IsActive());
    EXPECT_EQ(rollsOf()[0]->GetCurrModDepth(), 0);
    EXPECT_FALSE(rollsOf()[1]->IsActive());
}
