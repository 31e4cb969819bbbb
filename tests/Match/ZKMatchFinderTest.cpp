#include "ZKMatchFinder.h"
#include "ZKBlockTypeRule.h"
#include "ZKBoardPlayArea.h"
#include "ZKBoardSetupReader.h"
#include "ZKBoardTextFixture.h"
#include "ZKCurtainMissionInfo.h"
#include "ZKIngameInfoData.h"
#include "ZKMatchKeyGrid.h"
#include "ZKMatchPatternList.h"
#include "ZKMatchResult.h"
#include "ZKMatchedBlock.h"
#include "ZKRandom.h"
#include "ZKSwapColorSieve.h"
#include "ZKSwapShapeFits.h"
#include "ZKTestPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace
{

class MatchFinderTest : public ::testing::Test
{
protected:
    void Draw(const std::vector<std::string>& rows)
    {
        DrawBoard(board, rows);
        finder.Init(&board, &info, &area);
    }
    ZKPlayArea Window() const { return area.GetPlayArea(true); }
    // A 6 x 7 board of five rows in play from the generator's state: jokers,
    // carried and merge colours, broken layers, seals, marked blocks, walls,
    // unfilled moving-walk cells and a curtain; with specials, some blocks are
    // coloured, colourless and rainbow bombs or stripes.
    void DrawSeeded(ZKRandom& rng, bool specials = false, int width = 6)
    {
        DrawBoard(board, std::vector<std::string>(7, std::string(static_cast<size_t>(width), '.')), 5);
        auto curtain = std::make_unique<ZKCurtainMissionInfo>();
        curtain->Set(1, rng.Range(0, 5), rng.Range(0, 5), 2, 2);
        curtain->AddRequirement(ZKBlockColor::Red, 3);
        board.AddCurtain(std::move(curtain));
        finder.Init(&board, &info, &area);
        for (ZKBoardCell* cell : board.GetCells())
            switch (rng.Range(0, 8))
            {
            case 0:
                cell->Walls = ZKCellWall::LeftRight;
                break;
            case 1:
                cell->Walls = ZKCellWall::TopBottom;
                break;
            case 2:
                cell->PathFill = ZKMovingWalkType::NotFill;
                break;
            default:
                break;
            }
        DrawSeededBlocks(board, rng);
        if (!specials)
            return;
        for (ZKBlock* b : board.GetBlocks())
        {
            const ZKBlockColor color = b->Color;
            switch (rng.Range(0, 10))
            {
            case 0:
                b->Setup(color, ZKBlockType::G_WingBomb, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 0,
                         0, 0);
                break;
            case 1:
                b->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_StripeBomb_X, ZKBlockOverlay::None,
                         ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
                break;
            case 2:
                b->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_CandyRainbow, ZKBlockOverlay::None,
                         ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
                break;
            case 3:
                b->Setup(color, ZKBlockType::StripeX, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 0, 0,
                         0);
                break;
            default:
                break;
            }
        }
    }
    const ZKMatchPattern& Pattern(ZKMatchPatternKind k) const { return *finder.GetPattern(k); }

    ZKBoardModel board;
    ZKIngameInfoData info;
    ZKBoardPlayArea area{board};
    ZKMatchFinder finder;
};

// A shape fits a swap where each of its cells but the origin joins the
// colour as a swap member.
bool AnySwapShapeFits(const ZKMatchKeyGrid& keys, const ZKMatchPattern& pattern, ZKGridPoint target,
                      ZKGridPoint origin, ZKBlockColor color)
{
    for (const auto& shape : pattern.GetShapes())
    {
        bool all = true;
        for (const ZKGridPoint o : shape)
        {
            const ZKGridPoint p = target + o;
            const ZKMatchKey k = keys.At(p);
            all = all && p != origin && (k.Flags & ZKMatchKey::SwapMember) &&
                  ((k.Flags & ZKMatchKey::JokerBlock) || k.Color == color);
        }
        if (all)
            return true;
    }
    return false;
}

struct KindCount
{
    ZKMatchPatternKind kind;
    int shapes;
};

// Whether the pair may be swapped, asked of every pattern: a colourless bomb
// swaps with any movable block, any other pair where some pattern completes
// a shape one way or the other.
bool SwapsByEveryPattern(const ZKMatchFinder& finder, const ZKBoardModel& board, ZKGridPoint a, ZKGridPoint b)
{
    const ZKBlock* ba = board.GetBlock(a);
    const ZKBlock* bb = board.GetBlock(b);
    if (!ba || !bb || !ba->IsEmptyOrMovable() || !bb->IsEmptyOrMovable())
        return false;
    if (ba->IsColorlessBomb() || bb->IsColorlessBomb())
        return true;
    ZKMatchFinder::ResultList results;
    for (int k = 0; k < finder.GetPatternCount(); ++k)
    {
        finder.GetPattern(k)->MatchBySwap(b, a, bb, ba, results);
        finder.GetPattern(k)->MatchBySwap(a, b, ba, bb, results);
    }
    const bool any = !results.empty();
    for (ZKMatchResult* r : results)
        ZKMatchResult::Release(r);
    return any;
}

} // namespace

TEST_F(MatchFinderTest, EveryPatternHasItsShapeCountInKindOrder)
{
    Draw({"R"});
    const KindCount expected[] = {
#define ZK_COUNT(k, cls) {ZKMatchPatternKind::k, 0},
        ZK_MATCH_PATTERNS(ZK_COUNT)
#undef ZK_COUNT
    };
    const int counts[] = {1, 4, 4, 4, 10, 5, 20, 20, 8, 4, 6};
    ASSERT_EQ(finder.GetPatternCount(), 11);
    ASSERT_EQ(std::size(expected), std::size(counts));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        const ZKMatchPattern* p = finder.GetPattern(static_cast<int>(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetKind(), expected[i].kind);
        EXPECT_EQ(p->GetShapeCount(), counts[i]) << "kind " << i;
        // No geometric shape lists its origin or a cell twice.
        if (i >= 4)
            for (const auto& shape : p->GetShapes())
            {
                std::set<std::pair<int, int>> seen;
                for (const ZKGridPoint& o : shape)
                {
                    EXPECT_FALSE(o.x == 0 && o.y == 0);
                    EXPECT_TRUE(seen.insert({o.x, o.y}).second);
                }
            }
    }
    EXPECT_EQ(finder.GetPattern(11), nullptr);
    EXPECT_EQ(finder.GetPattern(-1), nullptr);
}

// Every cell of a drawn figure is an origin of one of the pattern's shapes.
TEST_F(MatchFinderTest, ShapesPutTheOriginOnEveryCellOfTheirFigure)
{
    struct Case
    {
        ZKMatchPatternKind kind;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {ZKMatchPatternKind::Line5, {"GGGGGGG", "PRRRRRP", "GGGGGGG"}},
        {ZKMatchPatternKind::Line5, {"GRG", "GRG", "PRP", "GRG", "GRG"}},
        {ZKMatchPatternKind::Cross5, {"GRG", "RRR", "GRG"}},
        {ZKMatchPatternKind::Tree5, {"RRR", "GRG", "GRG"}},
        {ZKMatchPatternKind::Tree5, {"GGR", "RRR", "GGR"}},
        {ZKMatchPatternKind::RightAngle5, {"RGG", "RGG", "RRR"}},
        {ZKMatchPatternKind::RightAngle5, {"RRR", "GGR", "GGR"}},
        {ZKMatchPatternKind::Line4, {"GRRRRG"}},
        {ZKMatchPatternKind::Line4, {"R", "R", "R", "R"}},
        {ZKMatchPatternKind::Line2x2, {"RR", "RR"}},
        {ZKMatchPatternKind::Line3, {"RRR"}},
        {ZKMatchPatternKind::Line3, {"R", "R", "R"}},
    };
    for (const Case& c : cases)
    {
        Draw(c.rows);
        for (int y = 0; y < board.GetHeight(); ++y)
            for (int x = 0; x < board.GetWidth(); ++x)
            {
                if (board.GetBlock(x, y)->Color != ZKBlockColor::Red)
                    continue;
                EXPECT_NE(Pattern(c.kind).FindShapeAt({x, y}, ZKBlockColor::Red), nullptr)
                    << "kind " << ZKToInt(c.kind) << " at " << x << "," << y << " of " << c.rows[0];
            }
    }
}

TEST_F(MatchFinderTest, JokersJoinAColourButNeverMatchAlone)
{
    Draw({"JRR", "JJJ"});
    const ZKMatchPattern& line3 = Pattern(ZKMatchPatternKind::Line3);
    const auto* shape = line3.FindShapeAt({0, 0}, ZKBlockColor::Joker);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(line3.FindShapeAt({0, 1}, ZKBlockColor::Joker), nullptr);
    // At rest the running colour became red: the red line is a red match.
    ZKBlockColor running = ZKBlockColor::Joker;
    EXPECT_TRUE(ZKMatchPattern::IsColorMatch(board.GetBlock(1, 0), running, true));
    EXPECT_EQ(running, ZKBlockColor::Red);

    // A swap that only lines a joker up with jokers gives nothing.
    Draw({"GJJ", "JPS"});
    EXPECT_FALSE(finder.CanSwap({0, 1}, {0, 0}));
}

// The searches read each cell once into keys. On seeded boards with jokers,
// carried and merge colours, broken layers, seals, marked blocks, walls,
// unfilled moving-walk cells, a curtain and rows outside the play window,
// every shape pattern finds at rest, and
// completes by each swap, the shapes that the colour rule read block by
// block gives, whether it reads the blocks or keys built of them.
TEST_F(MatchFinderTest, ShapesFoundFromKeysAreTheShapesFoundOnTheBoard)
{
    // The colour rule over one shape, one block at a time.
    auto fits = [&](ZKGridPoint target, ZKGridPoint excluded, const ZKMatchPattern::Shape& shape,
                    ZKBlockColor color, bool strict)
    {
        ZKBlockColor running = color;
        bool allJokers = color == ZKBlockColor::Joker;
        for (const ZKGridPoint& o : shape)
        {
            const ZKGridPoint p = target + o;
            const ZKBlock* b = board.GetBlock(p);
            if (p == excluded || !board.IsPlayable(p) || !b || !b->IsColorBlock() || b->HasCement() ||
                ZKBlockRules::IsSealOverlayForHits(b->Overlay) ||
                !ZKMatchPattern::IsColorMatch(b, running, strict))
                return false;
            allJokers = allJokers && running == ZKBlockColor::Joker;
        }
        return !allJokers;
    };
    auto shapesOf = [](ZKMatchFinder::ResultList& results)
    {
        std::vector<const ZKMatchPattern::Shape*> shapes;
        for (ZKMatchResult* r : results)
        {
            shapes.push_back(r->GetShape());
            ZKMatchResult::Release(r);
        }
        results.clear();
        return shapes;
    };
    ZKRandom rng;
    int found = 0, swapsFound = 0, curtained = 0;
    for (int seed = 1; seed <= 40; ++seed)
    {
        rng.SetSeed(seed);
        DrawSeeded(rng);
        // A swap across a wall or off an unfilled moving-walk cell completes nothing.
        auto swappable = [&](ZKGridPoint a, ZKGridPoint b)
        {
            const ZKBoardCell* ca = board.GetCell(a);
            const ZKBoardCell* cb = board.GetCell(b);
            const ZKBoardCell* first = board.GetCell(a.x < b.x || a.y < b.y ? a : b);
            const ZKCellWall edge = a.y == b.y ? ZKCellWall::LeftRight : ZKCellWall::TopBottom;
            return ca && cb && ca->PathFill != ZKMovingWalkType::NotFill &&
                   cb->PathFill != ZKMovingWalkType::NotFill && !ZKHasWallFlags(first->Walls, edge) &&
                   area.IsInPlayArea(a.x, a.y, true) && area.IsInPlayArea(b.x, b.y, true);
        };
        ZKMatchKeyGrid keys, swapKeys;
        keys.Build(board, ZKMatchKey::Rest);
        swapKeys.Build(board, ZKMatchKey::SwapMember | ZKMatchKey::SwapSite, &area);
        for (int k = ZKToInt(ZKMatchPatternKind::Line5); k <= ZKToInt(ZKMatchPatternKind::Line3); ++k)
            for (int y = -1; y <= board.GetHeight(); ++y)
                for (int x = -1; x <= board.GetWidth(); ++x)
                {
                    const ZKBlock* b = board.GetBlock(x, y);
                    curtained += k == ZKToInt(ZKMatchPatternKind::Line3) && board.IsInCurtain(x, y) ? 1 : 0;
                    const bool origin =
                        board.IsPlayable(x, y) && b && b->IsColorBlock() && b->IsRecolorable();
                    for (ZKBlockColor c : {b ? b->GetMatchColor() : ZKBlockColor::Red, ZKBlockColor::Joker,
                                           ZKBlockColor::Red, ZKBlockColor::MatchMerge1})
                    {
                        const ZKMatchPattern& p = *finder.GetPattern(k);
                        const ZKMatchPattern::Shape* expected = nullptr;
                        for (const auto& shape : p.GetShapes())
                            if (!expected && origin && fits({x, y}, ZKGridPoint::None(), shape, c, true))
                                expected = &shape;
                        EXPECT_EQ(p.FindShapeAt({x, y}, c), expected)
                            << "seed " << seed << " kind " << k << " at " << x << "," << y;
                        EXPECT_EQ(p.FindShapeAt({x, y}, c, keys), expected)
                            << "seed " << seed << " kind " << k << " at " << x << "," << y;
                        found += expected ? 1 : 0;
                    }
                    // The block from each neighbour swapped in.
                    ZKMatchPattern& p = *finder.GetPattern(k);
                    for (const ZKGridPoint d :
                         {ZKGridPoint{1, 0}, ZKGridPoint{-1, 0}, ZKGridPoint{0, 1}, ZKGridPoint{0, -1}})
                    {
                        const ZKGridPoint from = ZKGridPoint{x, y} + d;
                        const ZKBlock* moving = board.GetBlock(from);
                        std::vector<const ZKMatchPattern::Shape*> expected;
                        if (b && moving && moving->IsRecolorable() && moving->IsColorBlock() &&
                            swappable({x, y}, from))
                            for (const auto& shape : p.GetShapes())
                                if (fits({x, y}, from, shape, moving->GetMatchColor(), false))
                                    expected.push_back(&shape);
                        ZKMatchFinder::ResultList results;
                        p.MatchBySwap({x, y}, from, b, moving, results);
                        EXPECT_EQ(shapesOf(results), expected)
                            << "seed " << seed << " kind " << k << " at " << x << "," << y << " from "
                            << from.ToString();
                        p.UseSwapKeys(&swapKeys);
                        p.MatchBySwap({x, y}, from, b, moving, results);
                        p.UseSwapKeys(nullptr);
                        EXPECT_EQ(shapesOf(results), expected)
                            << "seed " << seed << " kind " << k << " at " << x << "," << y << " from "
                            << from.ToString();
                        swapsFound += expected.empty() ? 0 : 1;
                    }
                }
    }
    EXPECT_GT(found, 100);
    EXPECT_GT(swapsFound, 100);
    EXPECT_GT(curtained, 0);
}

// Whether some shape pattern fits at a block in its own colour, asked of
// every shape pattern apart, on seeded boards with jokers, marks and layers.
TEST_F(MatchFinderTest, HasShapeAtAnswersAsEveryShapePatternAskedApart)
{
    ZKRandom rng;
    int shapes = 0, jokerShapes = 0;
    for (int seed = 1; seed <= 60; ++seed)
    {
        rng.SetSeed(seed);
        DrawSeeded(rng, true);
        for (const ZKBlock* b : board.GetBlocks())
        {
            bool expected = false;
            for (int k = 0; k < finder.GetPatternCount() && b->IsRecolorable(); ++k)
                expected = expected || (finder.GetPattern(k)->IsShapeMatch() &&
                                        finder.GetPattern(k)->FindShapeAt(b->Position, b->GetMatchColor()));
            EXPECT_EQ(finder.HasShapeAt(b, b->Position), expected)
                << "seed " << seed << " at " << b->Position.ToString();
            shapes += expected ? 1 : 0;
            jokerShapes += expected && b->GetMatchColor() == ZKBlockColor::Joker ? 1 : 0;
        }
    }
    EXPECT_GT(shapes, 100);
    EXPECT_GT(jokerShapes, 10);
}

// A move search tests each cell once for all the move-search patterns, and
// tests a swap for a line of three once for all the patterns whose shapes
// hold one. On seeded boards with specials it lists, in the same order, the
// moves that testing each pattern at each cell apart, outside any search,
// lists: the cells with a first move pattern by pattern, then every
// pattern's moves at those cells, with and without marking the moving blocks;
// and CanSwap, which asks the line of three first, allows the pairs where
// some pattern completes a shape either way.
TEST_F(MatchFinderTest, MoveSearchListsTheMovesOfEachPatternTestedApart)
{
    struct Move
    {
        ZKMatchPatternKind kind;
        ZKGridPoint first, second, anchor;
        ZKMatchPattern::Shape shape;
        ZKBlockType made;
        ZKBlockColor madeColor;
        bool operator==(const Move&) const = default;
    };
    auto listOf = [](const ZKMatchFinder::ResultList& results)
    {
        std::vector<Move> moves;
        for (const ZKMatchResult* r : results)
        {
            const ZKMatchedBlock* made = r->GetMadeBlock();
            moves.push_back({r->GetKind(), r->GetFirstCell(), r->GetSecondCell(), r->GetAnchor(),
                             r->GetShape() ? *r->GetShape() : ZKMatchPattern::Shape{},
                             made ? made->Type : ZKBlockType::None, made ? made->Color : ZKBlockColor::None});
        }
        return moves;
    };
    // The finder's two looks, one pattern and one cell at a time.
    std::vector<ZKGridPoint> points;
    auto apart = [&](bool keepUnmarked, bool& anyMove)
    {
        const ZKPlayArea window = Window();
        points.clear();
        for (int k = 0; k < finder.GetPatternCount(); ++k)
            if (finder.GetPattern(k)->IsMoveSearch())
                for (int y = window.MinY; y < window.MaxY; ++y)
                    for (int x = window.MinX; x < window.MaxX; ++x)
                        if (finder.MatchAt(*finder.GetPattern(k), x, y, window, true, false))
                            points.push_back({x, y});
        anyMove = !points.empty();
        finder.ClearResults();
        board.ClearHitFlags();
        for (int k = 0; k < finder.GetPatternCount(); ++k)
            for (const ZKGridPoint c : points)
                finder.MatchAt(*finder.GetPattern(k), c.x, c.y, window, false, keepUnmarked);
        std::vector<Move> moves = listOf(finder.GetResults());
        finder.ClearResults();
        board.ClearHitFlags();
        return moves;
    };
    ZKRandom rng;
    int boardsWithMoves = 0, largeShapes = 0, jokersMoved = 0, swapsAllowed = 0;
    // A settled board carries no marks or broken layers from a step, which
    // the clear between the two looks would take away.
    auto draw = [&](int seed, bool settled)
    {
        rng.SetSeed(seed);
        DrawSeeded(rng, true);
        if (settled)
            board.ClearHitFlags();
    };
    for (int seed = 1; seed <= 60; ++seed)
        for (const bool settled : {false, true})
            for (const bool keepUnmarked : {true, false})
            {
                draw(seed, settled);
                bool anyMove = false;
                const std::vector<Move> expected = apart(keepUnmarked, anyMove);
                draw(seed, settled);
                EXPECT_EQ(finder.HasMoveInArea(Window()), anyMove) << "seed " << seed;
                // A pair may swap when some pattern completes a shape either way.
                for (const ZKBlock* first : board.GetBlocks())
                    for (const ZKGridPoint d : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}})
                    {
                        const ZKGridPoint a = first->Position, b = a + d;
                        const ZKBlock* second = board.GetBlock(b);
                        if (!second || !first->IsEmptyOrMovable() || !second->IsEmptyOrMovable() ||
                            first->IsColorlessBomb() || second->IsColorlessBomb())
                            continue;
                        ZKMatchFinder::ResultList results;
                        for (int k = 0; k < finder.GetPatternCount(); ++k)
                        {
                            finder.GetPattern(k)->MatchBySwap(b, a, second, first, results);
                            finder.GetPattern(k)->MatchBySwap(a, b, first, second, results);
                        }
                        EXPECT_EQ(finder.CanSwap(a, b), !results.empty())
                            << "seed " << seed << " " << a.ToString();
                        swapsAllowed += results.empty() ? 0 : 1;
                        for (ZKMatchResult* r : results)
                            ZKMatchResult::Release(r);
                    }
                draw(seed, settled);
                EXPECT_EQ(listOf(finder.CollectMoves(Window(), keepUnmarked)), expected)
                    << "seed " << seed << (keepUnmarked ? " unmarked" : " marked")
                    << (settled ? " settled" : "");
                // The first look lists the cells where some pattern has a move.
                EXPECT_EQ(finder.GetMovePoints(), points) << "seed " << seed;
                finder.ClearResults();
                boardsWithMoves += anyMove ? 1 : 0;
                for (const Move& m : expected)
                {
                    largeShapes += ZKToInt(m.kind) < ZKToInt(ZKMatchPatternKind::Line2x2) &&
                                           ZKToInt(m.kind) >= ZKToInt(ZKMatchPatternKind::Line5)
                                       ? 1
                                       : 0;
                    const ZKBlock* moving = board.GetBlock(m.first);
                    jokersMoved += moving && moving->Color == ZKBlockColor::Joker ? 1 : 0;
                }
            }
    EXPECT_GT(boardsWithMoves, 120);
    EXPECT_GT(largeShapes, 40);
    EXPECT_GT(jokersMoved, 10);
    EXPECT_GT(swapsAllowed, 200);
}

TEST_F(MatchFinderTest, MadeBlocksFollowTheModeAndTheLine)
{
    Draw({"RRRRG", "GPGPR", "RPYSR", "RGSYR", "GYPYR"});
    ZKMatchedBlock made;
    const ZKMatchPattern& line4 = Pattern(ZKMatchPatternKind::Line4);
    const ZKMatchPattern::Shape* across = line4.FindShapeAt({0, 0}, ZKBlockColor::Red);
    const ZKMatchPattern::Shape* down = line4.FindShapeAt({4, 1}, ZKBlockColor::Red);
    ASSERT_TRUE(across && down);
    ASSERT_TRUE(line4.MakeBlock(*across, {0, 0}, ZKBlockColor::Red, 0, made));
    EXPECT_EQ(made.Type, ZKBlockType::G_StripeBomb_Y); // horizontal line
    EXPECT_EQ(made.Color, ZKBlockColor::Gimmick);
    ASSERT_TRUE(line4.MakeBlock(*down, {4, 1}, ZKBlockColor::Red, 0, made));
    EXPECT_EQ(made.Type, ZKBlockType::G_StripeBomb_X); // vertical line
    EXPECT_FALSE(Pattern(ZKMatchPatternKind::Line3).MakeBlock(*across, {0, 0}, ZKBlockColor::Red, 0, made));

    struct Case
    {
        ZKStageMode mode;
        ZKMatchPatternKind kind;
        int level;
        ZKBlockType type;
        ZKBlockColor color;
        int carried;
    };
    const Case cases[] = {
        {ZKStageMode::MoveTurn, ZKMatchPatternKind::Line2x2, 0, ZKBlockType::G_WingBomb,
         ZKBlockColor::Gimmick, 0},
        {ZKStageMode::Pvp, ZKMatchPatternKind::Line2x2, 0, ZKBlockType::G_WingBomb, ZKBlockColor::Red, 0},
        {ZKStageMode::Pvp, ZKMatchPatternKind::Cross5, 0, ZKBlockType::G_DiamondBomb, ZKBlockColor::Red, 0},
        {ZKStageMode::Pvp, ZKMatchPatternKind::Line5, 0, ZKBlockType::G_CandyRainbow, ZKBlockColor::Gimmick,
         0},
        {ZKStageMode::MergeMatch, ZKMatchPatternKind::Line5, 11, ZKBlockType::G_MergeMatch,
         ZKBlockColor::Gimmick, 12},
        {ZKStageMode::MergeMatch, ZKMatchPatternKind::Line3, 3, ZKBlockType::G_MergeMatch,
         ZKBlockColor::Gimmick, 4},
        {ZKStageMode::MergeMatch, ZKMatchPatternKind::Line4, 10, ZKBlockType::G_MergeMatch,
         ZKBlockColor::Gimmick, 12},
    };
    for (const Case& c : cases)
    {
        info.StageMode = c.mode;
        ASSERT_TRUE(Pattern(c.kind).MakeBlock(*across, {0, 0}, ZKBlockColor::Red, c.level, made));
        EXPECT_EQ(made.Type, c.type);
        EXPECT_EQ(made.Color, c.color);
        EXPECT_EQ(made.CarriedValue, c.carried);
        EXPECT_EQ(made.Hp, 1);
    }
}

TEST_F(MatchFinderTest, CanSwapNeedsAShapeOrAColourlessBomb)
{
    Draw({"RGRR", "GPGP", "PwGS", "SPSY"});
    EXPECT_TRUE(finder.CanSwap({0, 0}, {1, 0}));  // the red completes R R R at the right
    EXPECT_TRUE(finder.CanSwap({1, 2}, {1, 3}));  // a bomb swaps with anything movable
    EXPECT_FALSE(finder.CanSwap({0, 3}, {1, 3})); // no line forms
    EXPECT_FALSE(finder.CanSwap({2, 0}, {3, 0})); // equal colours complete nothing
    EXPECT_TRUE(finder.GetResults().empty());

    // A wall, or a hidden belt cell, stops the swap.
    board.SetWall(0, 0, ZKCellWall::LeftRight);
    EXPECT_FALSE(finder.CanSwap({0, 0}, {1, 0}));
    board.SetWall(0, 0, ZKCellWall::None);
    board.GetCell(1, 0)->PathFill = ZKMovingWalkType::NotFill;
    EXPECT_FALSE(finder.CanSwap({0, 0}, {1, 0}));
}

// On pure colour boards, swapped for real, a swap is allowed exactly when one
// of the two moved blocks then stands in a line of three or a square that
// does not need the cell it left, and the board has
// a move exactly when some pair may be swapped.
TEST_F(MatchFinderTest, CanSwapAgreesWithShapesAfterTheSwapOnSeededBoards)
{
    ZKRandom rng;
    const ZKBlockColor colors[] = {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                                   ZKBlockColor::Yellow};
    int movesSeen = 0, stuckSeen = 0;
    for (int seed = 1; seed <= 60; ++seed)
    {
        rng.SetSeed(seed);
        Draw({"......", "......", "......", "......", "......"});
        for (ZKBlock* b : board.GetBlocks())
            Put(board, b->Position.x, b->Position.y, colors[rng.Range(0, seed % 2 ? 4 : 3)]);
        // A shape through the moved block that does not use the cell it left.
        auto shapeAfter = [&](ZKGridPoint p, ZKGridPoint left)
        {
            const ZKBlock* b = board.GetBlock(p);
            for (ZKMatchPatternKind k : {ZKMatchPatternKind::Line3, ZKMatchPatternKind::Line2x2})
                for (const auto& shape : Pattern(k).GetShapes())
                    if (Pattern(k).MatchesShape(p, left, shape, b->Color, false))
                        return true;
            return false;
        };
        bool anySwap = false;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                for (ZKGridPoint d : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}})
                {
                    const ZKGridPoint a{x, y}, b = ZKGridPoint{x, y} + d;
                    if (!board.IsInGrid(b))
                        continue;
                    const bool can = finder.CanSwap(a, b);
                    board.SwapBlocks(a.x, a.y, b.x, b.y);
                    const bool expected = shapeAfter(a, b) || shapeAfter(b, a);
                    board.SwapBlocks(a.x, a.y, b.x, b.y);
                    EXPECT_EQ(can, expected) << "seed " << seed << " " << a.ToString() << "-" << b.ToString();
                    anySwap = anySwap || can;
                }
        EXPECT_EQ(finder.HasMoveInArea(Window()), anySwap) << "seed " << seed;
        (anySwap ? movesSeen : stuckSeen)++;
    }
    EXPECT_GT(movesSeen, 0);
}

// The sieve answers whether some shape has all its cells, the cell the
// block leaves aside, holding a joker or a block matching in the colour,
// whatever the shapes: the finder's, one that skips the cells beside the
// target, one through the target's own cell.
TEST_F(MatchFinderTest, TheColourSieveFitsExactlyWhereAShapesBlocksTakeTheColour)
{
    using Shapes = std::vector<ZKMatchPattern::Shape>;
    ZKRandom rng;
    DrawSeeded(rng);
    Shapes finders = Pattern(ZKMatchPatternKind::Line3).GetShapes();
    for (const auto& shape : Pattern(ZKMatchPatternKind::Line2x2).GetShapes())
        finders.push_back(shape);
    const Shapes cases[] = {
        finders, {{{2, 0}, {3, 0}}, {{0, 2}, {1, 2}, {2, 2}}}, {{{0, 0}, {1, 0}}, {{0, -1}}}};
    const ZKBlockColor colors[] = {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple};
    int fits = 0, misses = 0;
    for (const Shapes& shapes : cases)
    {
        ZKSwapColorSieve sieve;
        sieve.SetShapes(shapes);
        for (int seed = 1; seed <= 12; ++seed)
        {
            rng.SetSeed(seed);
            DrawSeeded(rng, true, seed % 2 ? 6 : 9);
            for (const ZKBlock* moving : board.GetBlocks())
                for (const ZKGridPoint d :
                     {ZKGridPoint{1, 0}, ZKGridPoint{-1, 0}, ZKGridPoint{0, 1}, ZKGridPoint{0, -1}})
                    for (const ZKBlockColor color : colors)
                    {
                        const ZKGridPoint origin = moving->Position, target = origin + d;
                        const bool expected =
                            std::any_of(shapes.begin(), shapes.end(),
                                        [&](const ZKMatchPattern::Shape& shape)
                                        {
                                            return std::all_of(shape.begin(), shape.end(),
                                                               [&](ZKGridPoint o)
                                                               {
                                                                   const ZKBlock* b =
                                                                       board.GetBlock(target + o);
                                                                   return target + o != origin && b &&
                                                                          (b->Color == ZKBlockColor::Joker ||
                                                                           b->GetMatchColor() == color);
                                                               });
                                        });
                        ASSERT_EQ(sieve.MayFit(board, target, origin, color), expected)
                            << "seed " << seed << " " << origin.ToString() << " to " << target.ToString();
                        (expected ? fits : misses)++;
                    }
        }
    }
    EXPECT_GT(fits, 500);
    EXPECT_GT(misses, 500);
}

// CanSwap settles most pairs on the blocks' colours before it asks any
// pattern, and must never refuse a pair that some pattern completes a shape
// with: every pair, both ways, of seeded boards with specials and of every
// sample stage as filled and then recoloured round by round.
TEST_F(MatchFinderTest, CanSwapIsEveryPatternsSwapTestOnSeededBoardsAndEverySampleStage)
{
    int allowed = 0, refused = 0, jokersMoved = 0;
    const auto expectEveryPair = [&](ZKMatchFinder& f, const ZKBoardModel& b, const std::string& what)
    {
        for (const ZKBlock* first : b.GetBlocks())
            for (const ZKGridPoint d : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}})
            {
                const ZKGridPoint p = first->Position, q = p + d;
                if (!b.IsInGrid(q))
                    continue;
                for (const auto& [from, to] : {std::pair{p, q}, std::pair{q, p}})
                {
                    const bool expected = SwapsByEveryPattern(f, b, from, to);
                    ASSERT_EQ(f.CanSwap(from, to), expected)
                        << what << ": " << from.ToString() << " with " << to.ToString();
                    ASSERT_TRUE(f.GetResults().empty()) << what;
                    (expected ? allowed : refused)++;
                    jokersMoved +=
                        expected && b.GetBlock(from)->GetMatchColor() == ZKBlockColor::Joker ? 1 : 0;
                }
            }
    };
    ZKRandom rng;
    for (int seed = 1; seed <= 40; ++seed)
    {
        rng.SetSeed(seed);
        DrawSeeded(rng, true, seed % 2 ? 6 : 9);
        expectEveryPair(finder, board, "seed " + std::to_string(seed));
    }
    const char recolours[] = {'R', 'G', 'P', 'Y', 'S', 'O', 'R', 'G', 'P', 'J', 'w', 'x', 'r'};
    const int stages = ForEachSampleStage(
        [&](const ZKStageData& stage, const std::filesystem::path& path)
        {
            ZKTestPlay play(4242, stage.StageMode);
            ASSERT_TRUE(play.Fill(ZKBoardSetupReader::FromStage(stage)).ok()) << path;
            ZKRandom churn;
            churn.SetSeed(7);
            for (int round = 0; round < 6; ++round)
            {
                expectEveryPair(play.finder, play.board,
                                path.filename().string() + ", round " + std::to_string(round));
                // The stage's gimmicks stay; its plain blocks take other colours, jokers and specials.
                for (int i = 0; i < 16; ++i)
                {
                    const int x = churn.Range(0, play.board.GetWidth());
                    const int y = churn.Range(0, play.board.GetHeight());
                    const ZKBlock* b = play.board.GetBlock(x, y);
                    if (b && b->Type == ZKBlockType::Normal && b->IsMovable())
                        PutChar(play.board, x, y,
                                recolours[churn.Range(0, static_cast<int>(std::size(recolours)))]);
                }
            }
        });
    EXPECT_GE(stages, 4);
    EXPECT_GT(allowed, 1000);
    EXPECT_GT(refused, 1000);
    EXPECT_GT(jokersMoved, 20);
}

TEST_F(MatchFinderTest, HasMoveInAreaCountsALoneBombAndFailsOnAStuckBoard)
{
    Draw({"RGPY", "PYRG", "RGPY", "PYRG"});
    EXPECT_FALSE(finder.HasMoveInArea(Window()));
    PutChar(board, 2, 2, 'w');
    EXPECT_TRUE(finder.HasMoveInArea(Window()));
    EXPECT_TRUE(finder.GetResults().empty());
    for (const ZKBlock* b : board.GetBlocks())
        EXPECT_FALSE(b->IsMatched);
}

// One key grid laid again and again, over boards of the same size and of
// another, for the swap keys and the at-rest ones, with cells refreshed in
// between: each lay leaves every key empty, border included, and each read
// fills exactly its rows as a fresh grid built on the same board holds them.
TEST_F(MatchFinderTest, AKeyGridLaidAgainIsEmptyUntilItsRowsReadAsAFreshBuild)
{
    ZKRandom rng;
    ZKMatchKeyGrid kept;
    auto same = [](ZKMatchKey a, ZKMatchKey b) { return a.Flags == b.Flags && a.Color == b.Color; };
    for (int round = 0; round < 24; ++round)
    {
        rng.SetSeed(round + 1);
        DrawSeeded(rng, true, round % 6 == 5 ? 5 : 6);
        const uint8_t need =
            round % 3 == 2 ? ZKMatchKey::Rest : ZKMatchKey::SwapMember | ZKMatchKey::SwapSite;
        ZKMatchKeyGrid fresh;
        fresh.Build(board, need, &area);
        kept.Lay(board, need, &area);
        const int b = ZKMatchKeyGrid::Border;
        for (int rows = 0; rows <= kept.GetHeight(); ++rows)
        {
            kept.ReadRows(board, rows);
            for (int y = -b; y < kept.GetHeight() + b; ++y)
                for (int x = -b; x < kept.GetWidth() + b; ++x)
                {
                    const ZKGridPoint p{kept.GetLeft() + x, kept.GetTop() + y};
                    const bool read = x >= 0 && x < kept.GetWidth() && y >= 0 && y < rows;
                    ASSERT_TRUE(same(kept.AtNear(p), read ? fresh.AtNear(p) : ZKMatchKey{}))
                        << "round " << round << " rows read " << rows << " at " << p.x << "," << p.y;
                }
        }
        // Cells refreshed after the reads must not outlive the next lay.
        for (int i = 0; i < 4; ++i)
            kept.Refresh(board, rng.Range(0, board.GetWidth()), rng.Range(0, board.GetHeight()));
    }
}

// The has-move check reads the keys of a row only once its visits reach it:
// on a 9 x 9 board recoloured a cell at a time from a stuck one, so that the
// first move lies on any row, it agrees with every pattern tested cell by
// cell round by round.
TEST_F(MatchFinderTest, HasMoveInAreaAgreesWithEveryCellTestedAsTheBoardChanges)
{
    const ZKBlockColor colors[] = {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Purple,
                                   ZKBlockColor::Yellow};
    ZKRandom rng;
    int stuckSeen = 0;
    std::set<int> firstMoveRows;
    for (int seed = 1; seed <= 12; ++seed)
    {
        rng.SetSeed(seed);
        Draw(std::vector<std::string>(9, std::string(9, '.')));
        for (ZKBlock* b : board.GetBlocks())
            Put(board, b->Position.x, b->Position.y, colors[(b->Position.x + 2 * (b->Position.y % 2)) % 4]);
        for (int round = 0; round < 40; ++round)
        {
            const ZKPlayArea window = Window();
            int firstRow = -1;
            for (int y = window.MinY; y < window.MaxY && firstRow < 0; ++y)
                for (int x = window.MinX; x < window.MaxX && firstRow < 0; ++x)
                    for (int k = 0; k < finder.GetPatternCount() && firstRow < 0; ++k)
                        if (finder.GetPattern(k)->IsMoveSearch() &&
                            finder.MatchAt(*finder.GetPattern(k), x, y, window, true, false))
                            firstRow = y;
            finder.ClearResults();
            board.ClearHitFlags();
            ASSERT_EQ(finder.HasMoveInArea(window), firstRow >= 0) << "seed " << seed << " round " << round;
            if (firstRow < 0)
                ++stuckSeen;
            else
                firstMoveRows.insert(firstRow);
            // Back to the stuck board now and then, else one more cell recoloured.
            if (round % 4 == 3)
                for (ZKBlock* b : board.GetBlocks())
                    Put(board, b->Position.x, b->Position.y,
                        colors[(b->Position.x + 2 * (b->Position.y % 2)) % 4]);
            Put(board, rng.Range(0, 9), rng.Range(0, 9), colors[rng.Range(0, 4)]);
        }
    }
    EXPECT_GT(stuckSeen, 0);
    // Moves first found on the lowest rows, below every row a visit at the top reads.
    EXPECT_TRUE(firstMoveRows.count(7) || firstMoveRows.count(8));
}

// A visit of the has-move check stops at its first hit, the line of three and
// the square first: on seeded boards with specials, for areas that start at
// every cell (so that any cell's visit may be the first to answer), it agrees
// with every move-search pattern tested cell by cell over the same area.
TEST_F(MatchFinderTest, HasMoveInAreaAgreesWithEveryPatternTestedOnAreasFromEveryCell)
{
    ZKRandom rng;
    int withMove = 0, without = 0;
    for (int seed = 1; seed <= 40; ++seed)
    {
        rng.SetSeed(seed);
        DrawSeeded(rng, true);
        board.ClearHitFlags();
        const ZKPlayArea window = Window();
        for (int top = window.MinY; top < window.MaxY; ++top)
            for (int left = window.MinX; left < window.MaxX; ++left)
            {
                const ZKPlayArea part{left, window.MaxX, top, window.MaxY};
                bool any = false;
                for (int y = part.MinY; y < part.MaxY && !any; ++y)
                    for (int x = part.MinX; x < part.MaxX && !any; ++x)
                        for (int k = 0; k < finder.GetPatternCount() && !any; ++k)
                            any = finder.GetPattern(k)->IsMoveSearch() &&
                                  finder.MatchAt(*finder.GetPattern(k), x, y, part, true, false);
                finder.ClearResults();
                board.ClearHitFlags();
                ASSERT_EQ(finder.HasMoveInArea(part), any)
                    << "seed " << seed << " from " << left << "," << top;
                ++(any ? withMove : without);
            }
    }
    EXPECT_GT(withMove, 0);
    EXPECT_GT(without, 0);
}

TEST_F(MatchFinderTest, CollectMovesListsTheBestPatternPerMoveUnlessKeptUnmarked)
{
    // The red at (2, 1) moving up completes R R R R R on row 0.
    Draw({"RRGRR", "GPRPG", "PGYGP"});
    auto kindsFor = [&](ZKGridPoint origin)
    {
        std::vector<ZKMatchPatternKind> kinds;
        for (const ZKMatchResult* r : finder.GetResults())
            if (r->GetFirstCell() == origin)
                kinds.push_back(r->GetKind());
        return kinds;
    };
    finder.CollectMoves(Window(), false);
    EXPECT_EQ(kindsFor({2, 1}), std::vector<ZKMatchPatternKind>{ZKMatchPatternKind::Line5});
    finder.ClearResults();

    finder.CollectMoves(Window(), true);
    const auto kept = kindsFor({2, 1});
    EXPECT_NE(std::find(kept.begin(), kept.end(), ZKMatchPatternKind::Line4), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), ZKMatchPatternKind::Line3), kept.end());
    finder.ClearResults();

    // Pruning keeps, per swap and anchor, only the line of five.
    finder.FindMatchesInArea(Window(), true, true);
    EXPECT_EQ(kindsFor({2, 1}), std::vector<ZKMatchPatternKind>{ZKMatchPatternKind::Line5});
    finder.ClearResults();
    for (const ZKBlock* b : board.GetBlocks())
        EXPECT_FALSE(b->IsMatched);
}

TEST_F(MatchFinderTest, MoveValuesAddTheTwoHighestTypes)
{
    EXPECT_EQ(ZKMatchFinder::GetTypeValue(ZKBlockType::Normal), 0);
    EXPECT_EQ(ZKMatchFinder::GetTypeValue(ZKBlockType::G_WingBomb), 1);
    EXPECT_EQ(ZKMatchFinder::GetTypeValue(ZKBlockType::G_StripeBomb_X), 67);
    EXPECT_EQ(ZKMatchFinder::GetTypeValue(ZKBlockType::G_StripeBomb_Y), 133);
    EXPECT_EQ(ZKMatchFinder::GetTypeValue(ZKBlockType::G_DiamondBomb), 199);
    EXPECT_EQ(ZKMatchFinder::GetTypeValue(ZKBlockType::G_CandyRainbow), 265);

    // A diamond next to a stripe: a merge worth both.
    Draw({"dxGP", "GPYS", "PYSG"});
    const auto& results = finder.FindMatchesInArea(Window(), false, true);
    bool sawMerge = false;
    for (const ZKMatchResult* r : results)
        if (r->GetKind() == ZKMatchPatternKind::Line2_Merge && r->GetFirstCell() == ZKGridPoint{0, 0})
        {
            sawMerge = true;
            EXPECT_EQ(r->GetValue(), 199 + 67);
        }
    EXPECT_TRUE(sawMerge);
    // Active_Self results were dropped.
    for (const ZKMatchResult* r : results)
        EXPECT_NE(r->GetKind(), ZKMatchPatternKind::Active_Self);
    finder.ClearResults();
}

TEST_F(MatchFinderTest, PruningLetsTheHigherValueOrSmallerKindWin)
{
    // The red at (2, 2) moving up completes a line of four and two lines of
    // three on row 1; equal values: Line4, the smaller kind, wins.
    Draw({"GYSGY", "RRPRG", "YSRSY"});
    finder.FindMatchesInArea(Window(), true, false);
    int line4 = 0, line3 = 0;
    for (const ZKMatchResult* r : finder.GetResults())
    {
        if (!(r->GetAnchor() == ZKGridPoint{2, 1}) || !(r->GetFirstCell() == ZKGridPoint{2, 2}))
            continue;
        line4 += r->GetKind() == ZKMatchPatternKind::Line4;
        line3 += r->GetKind() == ZKMatchPatternKind::Line3;
    }
    EXPECT_GT(line4, 0);
    EXPECT_EQ(line3, 0);
    finder.ClearResults();
}

TEST_F(MatchFinderTest, SpecialPairsAndPairQueries)
{
    Draw({"rRGw", "PGYx", "SYPG"});
    EXPECT_TRUE(finder.IsSwapPairAny({0, 0}, {1, 0}));
    EXPECT_FALSE(finder.IsMergePairAny({0, 0}, {1, 0}));
    EXPECT_TRUE(finder.IsMergePairAny({3, 0}, {3, 1}));
    EXPECT_FALSE(finder.IsSwapPairAny({3, 0}, {3, 1}));

    const ZKPlayArea w = Window();
    EXPECT_TRUE(finder.MatchAt(Pattern(ZKMatchPatternKind::Line2_Swap), 0, 0, w, false, true));
    ASSERT_EQ(finder.GetResults().size(), 2u); // the red to the right and the purple below
    EXPECT_EQ(finder.GetResults()[0]->GetSecondCell(), (ZKGridPoint{1, 0}));
    finder.ClearResults();
    // A joker is no candy-rainbow partner.
    PutChar(board, 1, 0, 'J');
    PutChar(board, 0, 1, 'J');
    EXPECT_FALSE(finder.MatchAt(Pattern(ZKMatchPatternKind::Line2_Swap), 0, 0, w, false, true));
    finder.ClearResults();
}

TEST_F(MatchFinderTest, ChooseSpecialBlockPrefersTheSwapThenTheLatestMove)
{
    Draw({"RRR", "GPG"});
    std::vector<ZKBlock*> group = {board.GetBlock(0, 0), board.GetBlock(1, 0), board.GetBlock(2, 0)};
    board.GetBlock(0, 0)->AddMoveStep(3, {0, -1}, {0, 0}, ZKBoardDirection::Top, ZKBoardDirection::Top, false,
                                      -1, 0, false, true, ZKPipeRole::None);
    EXPECT_EQ(finder.ChooseSpecialBlock(ZKGridPoint::None(), ZKGridPoint::None(), &group),
              board.GetBlock(0, 0));
    board.GetBlock(2, 0)->SetSwapMark();
    EXPECT_EQ(finder.ChooseSpecialBlock(ZKGridPoint::None(), ZKGridPoint::None(), &group),
              board.GetBlock(2, 0));
    EXPECT_EQ(finder.ChooseSpecialBlock({1, 0}, {1, 1}, &group), board.GetBlock(1, 0));
    std::vector<ZKBlock*> empty;
    EXPECT_EQ(finder.ChooseSpecialBlock({1, 0}, {1, 1}, &empty), nullptr);
    std::vector<ZKBlock*> jokers = {PutChar(board, 0, 1, 'J')};
    EXPECT_EQ(finder.ChooseSpecialBlock(ZKGridPoint::None(), ZKGridPoint::None(), &jokers), nullptr);
}

TEST_F(MatchFinderTest, OverlayNeighboursListAColourBoxOnlyOfTheMatchColour)
{
    Draw({"GRG", "PRP"});
    ZKBlock* box = board.GetBlock(0, 0);
    box->Overlay = ZKBlockOverlay::ColorBox;
    box->ValueC = ZKToInt(ZKBlockColor::Sky);
    std::vector<ZKBlock*> out;
    finder.CollectOverlayNeighbours(board.GetBlock(1, 0), true, out);
    EXPECT_TRUE(out.empty());
    box->ValueC = ZKToInt(ZKBlockColor::Red);
    finder.CollectOverlayNeighbours(board.GetBlock(1, 0), true, out);
    EXPECT_EQ(out, std::vector<ZKBlock*>{box});
}

TEST_F(MatchFinderTest, MatchPointsAtRestAndTheNewBlockTests)
{
    Draw({"RRRG", "GPYP", "PPYS", "SGYG"});
    std::vector<ZKGridPoint> points;
    finder.CollectMatchPoints(Window(), points);
    // The first cell of a line marks it, so the rest of that line no longer
    // passes the strict test: one seed per line.
    const std::vector<ZKGridPoint> expected = {{0, 0}, {2, 1}};
    EXPECT_EQ(points, expected);
    board.ClearHitFlags();
    EXPECT_TRUE(finder.HasMatchInArea(Window()));

    // A special move counts as new only when a new arrival takes part.
    Draw({"RRGRR", "GPRPG", "PGYGP"});
    EXPECT_TRUE(finder.HasSpecialMoveAt(2, 1, Window()));
    EXPECT_FALSE(finder.GetResults().empty());
    finder.ClearResults();
    EXPECT_FALSE(finder.HasNewBlockSpecialMoveInArea(Window()));
    board.GetBlock(4, 0)->IsNewArrival = true;
    EXPECT_TRUE(finder.HasNewBlockSpecialMoveInArea(Window()));
    EXPECT_TRUE(finder.HasLine5MoveOnBoard());
    EXPECT_TRUE(finder.HasSpecialMoveNear(2, 1, Window()));
    EXPECT_TRUE(finder.GetResults().empty());
}

// The at-rest searches test only the cells where the links between side
// neighbours leave room for a shape. On seeded boards, over areas inside,
// equal to and past the play window, and on boards too wide for a row in one
// word, they list, mark and stop as testing every cell of the area on the
// blocks does: the square first, then the line of three, each in rows.
TEST_F(MatchFinderTest, AtRestSearchesFindWhatTestingEveryCellFinds)
{
    struct Case
    {
        const char* name;
        int width;
        bool specials;
        ZKPlayArea grow; // added to the play window's edges
    };
    const Case cases[] = {
        {"the window", 6, false, {0, 0, 0, 0}},
        {"specials, an inner area", 6, true, {1, -1, 1, -1}},
        {"an area past the window", 6, true, {-2, 2, -1, 2}},
        {"as wide as a row word takes", 56, true, {0, 0, 0, 0}},
        {"wider than a row word", 57, false, {0, 0, 0, 0}},
    };
    // Every cell of the area tested on the blocks, marking what it finds.
    auto everyCell = [&](const ZKPlayArea& a, bool mark, bool movedOnly)
    {
        std::vector<ZKGridPoint> points;
        for (ZKMatchPatternKind k : {ZKMatchPatternKind::Line2x2, ZKMatchPatternKind::Line3})
            for (int y = a.MinY; y < a.MaxY; ++y)
                for (int x = a.MinX; x < a.MaxX; ++x)
                {
                    ZKBlock* b = board.GetBlock(x, y);
                    if (!b || !Pattern(k).FindShapeAt({x, y}, b->GetMatchColor()))
                        continue;
                    b->IsMatched = b->IsMatched || mark;
                    if (!movedOnly || b->NeedsMatchCheck)
                        points.push_back({x, y});
                }
        return points;
    };
    auto marks = [&]
    {
        std::vector<bool> out;
        for (const ZKBlock* b : board.GetBlocks())
            out.push_back(b->IsMatched);
        return out;
    };
    auto restore = [&](const std::vector<bool>& m)
    {
        for (size_t i = 0; i < m.size(); ++i)
            board.GetBlocks()[i]->IsMatched = m[i];
    };
    ZKRandom rng;
    for (const Case& c : cases)
    {
        int found = 0, jokers = 0;
        for (int seed = 1; seed <= 60; ++seed)
        {
            rng.SetSeed(seed);
            DrawSeeded(rng, c.specials, c.width);
            for (ZKBlock* b : board.GetBlocks())
                b->NeedsMatchCheck = rng.Range(0, 2) == 0;
            const ZKPlayArea w = Window();
            const ZKPlayArea a{w.MinX + c.grow.MinX, w.MaxX + c.grow.MaxX, w.MinY + c.grow.MinY,
                               w.MaxY + c.grow.MaxY};
            const std::vector<bool> start = marks();
            const std::vector<ZKGridPoint> expected = everyCell(a, true, false);
            const std::vector<bool> expectedMarks = marks();
            restore(start);
            std::vector<ZKGridPoint> points;
            finder.CollectMatchPoints(a, points);
            EXPECT_EQ(points, expected) << c.name << ", seed " << seed;
            EXPECT_EQ(marks(), expectedMarks) << c.name << ", seed " << seed;
            restore(start);
            points.clear();
            finder.CollectMovedMatchPoints(a, points);
            EXPECT_EQ(points, everyCell(a, false, true)) << c.name << ", seed " << seed;
            EXPECT_EQ(finder.HasMatchInArea(a), !expected.empty()) << c.name << ", seed " << seed;
            EXPECT_EQ(marks(), start) << c.name << ", seed " << seed;
            found += static_cast<int>(expected.size());
            for (const ZKGridPoint p : expected)
                jokers += board.GetBlock(p)->Color == ZKBlockColor::Joker ? 1 : 0;
        }
        EXPECT_GT(found, 20) << c.name;
        EXPECT_GT(jokers, 0) << c.name;
    }
}

namespace
{

// The left half of the board, as the acting PvP side's area.
class LeftHalf final : public ZKIPlayAreaProvider
{
public:
    bool IsInPlayArea(int x, int, bool) const override { return x < 2; }
    ZKPlayArea GetPlayArea(bool) const override { return {0, 2, 0, 3}; }
};

} // namespace

TEST_F(MatchFinderTest, ASwapLeavingTheActorsOwnAreaGivesNoResult)
{
    Draw({"RRGR", "GPYP", "PYSY"});
    ASSERT_TRUE(finder.CanSwap({3, 0}, {2, 0}));
    LeftHalf left;
    finder.Init(&board, &info, &left);
    // The red would complete R R R at (2, 0), a cell of the other side.
    EXPECT_FALSE(finder.CanSwap({3, 0}, {2, 0}));
}

TEST_F(MatchFinderTest, ASwapCompletingSeveralShapesGivesOneResultEach)
{
    Draw({"RRGRR", "GPRPG"});
    ZKMatchPattern::ResultList results;
    const ZKMatchPattern& line3 = Pattern(ZKMatchPatternKind::Line3);
    ASSERT_TRUE(line3.MatchBySwap({2, 0}, {2, 1}, board.GetBlock(2, 0), board.GetBlock(2, 1), results));
    // Left pair, right pair and the middle of both.
    EXPECT_EQ(results.size(), 3u);
    for (ZKMatchResult* r : results)
    {
        EXPECT_EQ(r->GetFirstCell(), (ZKGridPoint{2, 1}));
        EXPECT_EQ(r->GetAnchor(), (ZKGridPoint{2, 0}));
        ZKMatchResult::Release(r);
    }

    // Moved blocks: only those marked as moved count.
    Draw({"RRRG", "GPGP"});
    EXPECT_FALSE(finder.HasMatchOnMovedBlocks());
    board.GetBlock(1, 0)->NeedsMatchCheck = true;
    EXPECT_TRUE(finder.HasMatchOnMovedBlocks());
    std::vector<ZKGridPoint> moved;
    finder.CollectMovedMatchPoints(Window(), moved);
    EXPECT_EQ(moved, (std::vector<ZKGridPoint>{{1, 0}}));
}

TEST_F(MatchFinderTest, SwapShapeFitsAnswerAsTheShapesTestedOneByOne)
{
    // The searches number a swap's directions from the moving cell so.
    const std::array<ZKGridPoint, 4> directions = {
        {ZKGridPoint{0, 1}, ZKGridPoint{0, -1}, ZKGridPoint{1, 0}, ZKGridPoint{-1, 0}}};
    std::array<ZKGridPoint, 4> towardOrigin;
    for (size_t i = 0; i < directions.size(); ++i)
        towardOrigin[i] = ZKGridPoint{0, 0} - directions[i];
    const ZKBlockColor colors[] = {ZKBlockColor::Red,    ZKBlockColor::Green, ZKBlockColor::Purple,
                                   ZKBlockColor::Yellow, ZKBlockColor::Sky,   ZKBlockColor::Orange};
    ZKRandom rng;
    for (const ZKMatchPatternKind kind : {ZKMatchPatternKind::Line3, ZKMatchPatternKind::Line2x2})
        for (const int width : {6, 56, 57})
        {
            int fits = 0, misses = 0;
            for (int seed = 1; seed <= 12; ++seed)
            {
                rng.SetSeed(seed);
                DrawSeeded(rng, true, width);
                ZKMatchKeyGrid keys;
                keys.Build(board, ZKMatchKey::SwapMember | ZKMatchKey::SwapSite, &area);
                ZKSwapShapeFits swapFits;
                swapFits.SetShapes(Pattern(kind).GetShapes(), towardOrigin);
                swapFits.Start(keys);
                for (int y = board.GetTop(); y < board.GetBottom(); ++y)
                    for (int x = board.GetLeft(); x < board.GetRight(); ++x)
                        for (size_t d = 0; d < directions.size(); ++d)
                        {
                            const ZKGridPoint origin{x, y};
                            const ZKGridPoint target = origin + directions[d];
                            const bool inside = keys.Covers(target);
                            EXPECT_EQ(swapFits.Fits(target, static_cast<int>(d), ZKBlockColor::Joker), -1);
                            for (const ZKBlockColor c : colors)
                            {
                                const bool expected =
                                    AnySwapShapeFits(keys, Pattern(kind), target, origin, c);
                                const int answer = swapFits.Fits(target, static_cast<int>(d), c);
                                if (!inside)
                                {
                                    EXPECT_EQ(answer, -1) << width << " " << target.ToString();
                                    continue;
                                }
                                EXPECT_EQ(answer, expected ? 1 : 0)
                                    << "seed " << seed << " width " << width << " " << origin.ToString()
                                    << " towards " << directions[d].ToString();
                                (expected ? fits : misses) += 1;
                            }
                        }
            }
            EXPECT_GT(fits, 20) << width;
            EXPECT_GT(misses, 50) << width;
        }
}

TEST_F(MatchFinderTest, LargeSwapShapesAnswerAsThePatternsHoldingALineOfThree)
{
    const ZKGridPoint directions[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const ZKBlockColor colors[] = {ZKBlockColor::Red,    ZKBlockColor::Green, ZKBlockColor::Purple,
                                   ZKBlockColor::Yellow, ZKBlockColor::Sky,   ZKBlockColor::Orange};
    // Drawing a board makes the patterns anew: they are kept by kind.
    finder.Init(&board, &info, &area);
    std::vector<ZKMatchPatternKind> large;
    for (int k = 0; k < finder.GetPatternCount(); ++k)
    {
        const ZKMatchPattern& p = *finder.GetPattern(k);
        if (p.IsShapeMatch() && p.GetKind() != ZKMatchPatternKind::Line3 &&
            p.HoldsShapesOf(Pattern(ZKMatchPatternKind::Line3)))
            large.push_back(p.GetKind());
    }
    ASSERT_EQ(large.size(), 5u);
    ZKRandom rng;
    // The wide board puts shapes against the window's edges.
    for (const int width : {6, 57})
    {
        int fits = 0, misses = 0;
        for (int seed = 1; seed <= 40; ++seed)
        {
            rng.SetSeed(seed);
            DrawSeeded(rng, true, width);
            ZKMatchKeyGrid keys;
            keys.Build(board, ZKMatchKey::SwapMember | ZKMatchKey::SwapSite, &area);
            for (int y = board.GetTop(); y < board.GetBottom(); ++y)
                for (int x = board.GetLeft(); x < board.GetRight(); ++x)
                    for (const ZKGridPoint d : directions)
                    {
                        const ZKGridPoint origin{x, y};
                        const ZKGridPoint target = origin + d;
                        if (!keys.Covers(target))
                            continue;
                        for (const ZKBlockColor c : colors)
                        {
                            bool expected = false;
                            for (const ZKMatchPatternKind kind : large)
                                expected =
                                    expected || AnySwapShapeFits(keys, Pattern(kind), target, origin, c);
                            EXPECT_EQ(ZKSwapLargeShapes::MayFit(keys, target, origin, c), expected)
                                << "seed " << seed << " width " << width << " " << origin.ToString()
                                << " towards " << d.ToString();
                            (expected ? fits : misses) += 1;
                        }
                    }
        }
        EXPECT_GT(fits, 100) << width;
        EXPECT_GT(misses, 1000) << width;
    }
}

TEST_F(MatchFinderTest, OnlyTheShapePatternsMatchBySwap)
{
    // The searches skip the swap tests of the patterns that say they find nothing by one.
    ZKRandom rng;
    int swapped = 0, skipped = 0;
    for (int seed = 1; seed <= 20; ++seed)
    {
        rng.SetSeed(seed);
        DrawSeeded(rng, true);
        for (int k = 0; k < finder.GetPatternCount(); ++k)
        {
            const ZKMatchPattern& p = *finder.GetPattern(k);
            for (const ZKBlock* first : board.GetBlocks())
                for (const ZKGridPoint d : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}})
                {
                    const ZKGridPoint a = first->Position, b = a + d;
                    const ZKBlock* second = board.GetBlock(b);
                    ZKMatchFinder::ResultList results;
                    const bool found = p.MatchBySwap(b, a, second, first, results) ||
                                       p.MatchBySwap(a, b, first, second, results);
                    if (!p.MatchesBySwap())
                    {
                        EXPECT_FALSE(found || !results.empty())
                            << ZKToInt(p.GetKind()) << " " << a.ToString();
                    }
                    (p.MatchesBySwap() ? swapped : skipped) += found ? 1 : 0;
                    for (ZKMatchResult* r : results)
                        ZKMatchResult::Release(r);
                }
        }
    }
    EXPECT_GT(swapped, 50);
    EXPECT_EQ(skipped, 0);
}

TEST_F(MatchFinderTest, LinesThroughACellAreItsRunsOfThreeWalkedOneByOne)
{
    ZKRandom rng;
    int lines = 0;
    for (int seed = 1; seed <= 30; ++seed)
    {
        rng.SetSeed(seed);
        DrawSeeded(rng, true);
        for (int y = board.GetTop() - 1; y <= board.GetBottom(); ++y)
            for (int x = board.GetLeft() - 1; x <= board.GetRight(); ++x)
                for (const ZKBlockColor c : {ZKBlockColor::Red, ZKBlockColor::Green, ZKBlockColor::Joker})
                {
                    // Each walk from the cell, left, right, up and down, that holds three or more.
                    std::vector<ZKBlock*> expected, run;
                    for (const ZKGridPoint d :
                         {ZKGridPoint{-1, 0}, ZKGridPoint{1, 0}, ZKGridPoint{0, -1}, ZKGridPoint{0, 1}})
                    {
                        run.clear();
                        ZKBlockTypeRule::CollectRun(&board, x, y, d.x, d.y, c, run);
                        if (run.size() > 2)
                            ZKBlockTypeRule::AddMissing(&expected, &run);
                    }
                    std::vector<ZKBlock*> matched, scratch;
                    finder.CollectLinesThrough({x, y}, c, matched, scratch);
                    EXPECT_EQ(matched, expected) << "seed " << seed << " " << x << "," << y;
                    EXPECT_TRUE(scratch.empty());
                    lines += matched.empty() ? 0 : 1;
                }
    }
    EXPECT_GT(lines, 50);
}
