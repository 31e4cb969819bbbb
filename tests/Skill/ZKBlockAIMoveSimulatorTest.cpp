/*
 * Checks how candidate moves are scored on a small board drawn from text and how one of them is
 * picked. Moves come from the match finder or are listed by hand; ScoreMoves turns them into
 * records, and PickBest returns one and empties the record list. Points come from table rows that
 * each case adds, so anything without a row is worth 0 and a total shows just the effect under
 * test. Scoring tries swaps on the real board, which is why the cases also check that the board,
 * and the swap guard, return to the starting state.
 */
#include "ZKBlockAIMoveSimulator.h"
#include "ZKBoardPlayArea.h"
#include "ZKBoardSwapGuard.h"
#include "ZKBoardTextFixture.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameUtil.h"
#include "ZKMatchFinder.h"
#include "ZKRandom.h"
#include "ZKSkillAITestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Member order matters: area is built from board and needs it constructed first, and the simulator
// comes last so that it is destroyed before the parts it was given pointers to.
struct SimulatorBoard
{
    ZKBoardModel board;
    ZKIngameInfoData info;
    ZKRandom rng;
    ZKAICategory table;
    ZKAIData profile;
    ZKBoardPlayArea area{board};
    ZKMatchFinder finder;
    ZKBlockAIMoveSimulator simulator;

    // Cases add point rows after this constructor and the rows still count, so the simulator reads
    // the table when it scores. The miss rate is in the profile before Init.
    explicit SimulatorBoard(const std::vector<std::string>& rows, float missRate = 0.0f)
    {
        DrawBoard(board, rows);
        rng.SetSeed(99);
        finder.Init(&board, &info, &area);
        profile.MissRate = missRate;
        simulator.Init(&info, &board, &rng, &finder, &table, &profile);
    }
};

// Three specials far enough apart that none reaches another: tapping each
// scores only its own points.
const std::vector<std::string> kThreeSpecials = {
    "RGPYSOR", "GwYSORG", "PYSOROR", "YSORdPY", "SORGPYS", "ORGPYSO", "yGPYSOR",
};
} // namespace

TEST(ZKBlockAIMoveSimulator, ABlockYieldsPointsAtMostOncePerHitPoint)
{
    SimulatorBoard s({"RG"});
    AddPointRow(s.table, ZKAIPointKind::NormalBlock, 10);
    ZKBlock* red = s.board.GetBlock(0, 0);
    // Two hit points plus one award for the match colour make three. Of the five calls below, the
    // first three may pay and the last two return 0.
    red->Hp = 2; // with its match colour: three awards
    int awarded = 0;
    for (int i = 0; i < 5; ++i)
        awarded += s.simulator.GetPoint(ZKAIPointKind::NormalBlock, ZKBlockType::None, red) > 0 ? 1 : 0;
    EXPECT_EQ(awarded, 3);
    // Asked without a block, the same row still pays 10 after the red block has run out.
    EXPECT_EQ(s.simulator.GetPoint(ZKAIPointKind::NormalBlock), 10) << "without a block there is no gate";
}

TEST(ZKBlockAIMoveSimulator, AnHpGimmickWithoutHitPointsYieldsNothing)
{
    SimulatorBoard s({"R"});
    AddPointRow(s.table, ZKAIPointKind::Gimmick, 30, ZKBlockType::G_Oven);
    ZKBlock* oven = s.board.GetBlock(0, 0);
    oven->Type = ZKBlockType::G_Oven;
    // At 0 hit points the award is refused even though the table has a row. The refusal uses
    // nothing up: with Hp set to 1 the same block pays 30.
    oven->Hp = 0;
    EXPECT_EQ(s.simulator.GetPoint(ZKAIPointKind::Gimmick, ZKBlockType::G_Oven, oven), 0);
    oven->Hp = 1;
    EXPECT_EQ(s.simulator.GetPoint(ZKAIPointKind::Gimmick, ZKBlockType::G_Oven, oven), 30);
}

TEST(ZKBlockAIMoveSimulator, TheLastMatchingRowGivesThePoint)
{
    SimulatorBoard s({"R"});
    EXPECT_EQ(s.simulator.GetPoint(ZKAIPointKind::Wall), 0) << "an empty table gives nothing";
    AddPointRow(s.table, ZKAIPointKind::Wall, 5);
    AddPointRow(s.table, ZKAIPointKind::Wall, 8);
    // The second row replaces the first, so the result is 8 and not the sum of 13.
    EXPECT_EQ(s.simulator.GetPoint(ZKAIPointKind::Wall), 8);
    AddPointRow(s.table, ZKAIPointKind::SpecialBlockMake, 40, ZKBlockType::G_StripeBomb_X);
    // The table has a row for the X stripe alone, and a question about the Y stripe is answered
    // from it.
    EXPECT_EQ(s.simulator.GetPoint(ZKAIPointKind::SpecialBlockMake, ZKBlockType::G_StripeBomb_Y), 40)
        << "both stripes score alike";
}

TEST(ZKBlockAIMoveSimulator, MissRatesZeroAndOnePickTheBestAndTheWorstMove)
{
    const struct
    {
        float missRate;
        int32_t total;
        // Rate 0 draws three tie values and no miss values. Rate 1 adds two: the first miss passes
        // over 100, the second passes over 50, and the last record, 10, is taken without a draw.
        // That makes 3 + 2 = 5.
        uint64_t draws; // one tie value per record, then the miss draws
    } cases[] = {{0.0f, 100, 3}, {1.0f, 10, 5}};
    for (const auto& c : cases)
    {
        SimulatorBoard s(kThreeSpecials, c.missRate);
        AddPointRow(s.table, ZKAIPointKind::Gimmick, 100, ZKBlockType::G_WingBomb);
        AddPointRow(s.table, ZKAIPointKind::Gimmick, 50, ZKBlockType::G_StripeBomb_Y);
        AddPointRow(s.table, ZKAIPointKind::Gimmick, 10, ZKBlockType::G_DiamondBomb);
        ZKHandResults moves;
        // The same cell twice stands for a tap on a special block, not a swap.
        moves.Add(ZKMatchPatternKind::Active_Self, {1, 1}, {1, 1});
        moves.Add(ZKMatchPatternKind::Active_Self, {0, 6}, {0, 6});
        moves.Add(ZKMatchPatternKind::Active_Self, {4, 3}, {4, 3});
        s.simulator.ScoreMoves(moves.List);
        ASSERT_EQ(s.simulator.GetRecordCount(), 3);
        // Read after scoring, so the difference below covers the draws of PickBest alone.
        const uint64_t before = s.rng.GetDrawCount();
        const auto best = s.simulator.PickBest(ZKAICandidateKind::Block, true);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->GetTotal(), c.total) << "miss rate " << c.missRate;
        EXPECT_EQ(s.rng.GetDrawCount() - before, c.draws) << "miss rate " << c.missRate;
        // The pick has emptied the list, so records of one turn cannot leak into the next.
        EXPECT_EQ(s.simulator.GetRecordCount(), 0);
    }
}

TEST(ZKBlockAIMoveSimulator, OneRecordDrawsNothingAndNoMoveGivesNone)
{
    // Even at miss rate 1 a lone record has nothing to fall back to, so it is returned without a
    // tie value or a miss draw.
    SimulatorBoard s(kThreeSpecials, 1.0f);
    ZKHandResults moves;
    moves.Add(ZKMatchPatternKind::Active_Self, {1, 1}, {1, 1});
    s.simulator.ScoreMoves(moves.List);
    const uint64_t before = s.rng.GetDrawCount();
    EXPECT_NE(s.simulator.PickBest(ZKAICandidateKind::Block, true), nullptr);
    EXPECT_EQ(s.rng.GetDrawCount(), before);
    // Scoring an empty list leaves no records, and the pick then gives null instead of an empty
    // score.
    s.simulator.ScoreMoves({});
    EXPECT_EQ(s.simulator.PickBest(ZKAICandidateKind::Block, true), nullptr);
}

TEST(ZKBlockAIMoveSimulator, EveryShapeOfOneSwapSharesARecord)
{
    SimulatorBoard s({"RRGRR", "GGRGG"});
    ZKHandResults moves;
    // The first two moves swap the same pair of cells in opposite directions and share one record.
    // The tap on (2, 0) starts from the same cell but is not that swap, so it gets its own.
    moves.Add(ZKMatchPatternKind::Line3, {2, 0}, {2, 1});
    moves.Add(ZKMatchPatternKind::Line3, {2, 1}, {2, 0});
    moves.Add(ZKMatchPatternKind::Active_Self, {2, 0}, {2, 0});
    s.simulator.ScoreMoves(moves.List);
    EXPECT_EQ(s.simulator.GetRecordCount(), 2);
}

TEST(ZKBlockAIMoveSimulator, ScoringEveryMoveOfABoardLeavesItAsItWas)
{
    SimulatorBoard s({"RGRRYSx", "GRGGSYR", "RYSRGwG", "SSRSYGR", "dGYGRRY", "GRrGYSR"});
    AddPointRow(s.table, ZKAIPointKind::NormalBlock, 3);
    AddPointRow(s.table, ZKAIPointKind::Wall, 2);
    AddPointRow(s.table, ZKAIPointKind::Gimmick, 20, ZKBlockType::G_WingBomb);
    AddPointRow(s.table, ZKAIPointKind::Merge, 70, ZKBlockType::G_DiamondBomb, ZKBlockType::G_WingBomb);
    // Taken before the search, so it would reveal a change left behind by the finder as well as by
    // the simulator.
    const auto before = s.board.ComputeChecksum();
    ASSERT_TRUE(before.ok());
    const auto& moves = s.finder.FindMatchesInArea(s.area.GetPlayArea(true), true, false);
    // Without this check a board with no moves would pass the comparison below without having
    // tried a swap.
    ASSERT_FALSE(moves.empty());
    s.simulator.ScoreMoves(moves);
    EXPECT_NE(s.simulator.PickBest(ZKAICandidateKind::Block, true), nullptr);
    // The results are cleared only after the moves have been scored and picked.
    s.finder.ClearResults();
    const auto after = s.board.ComputeChecksum();
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(after.value(), before.value());
    // A swap changes both the cell's block and the block's own Position. Looking each block up by
    // its Position catches a restore that put back just one of the two.
    for (const ZKBlock* block : s.board.GetBlocks())
        EXPECT_EQ(s.board.GetBlock(block->Position), block) << "every block stands where it says it does";
}

TEST(ZKBoardSwapGuard, SwapsForItsLifetimeAndBackOnEveryWayOut)
{
    SimulatorBoard s({"RG"});
    const uint32_t left = s.board.GetBlock(0, 0)->Uid;
    // Has two ways out while the guard is alive, so both the early and the normal return must run
    // its destructor and undo the swap.
    const auto evaluate = [&](bool leaveEarly)
    {
        ZKBoardSwapGuard swap(s.board, {0, 0}, {1, 0});
        EXPECT_TRUE(swap.IsSwapped());
        EXPECT_EQ(s.board.GetBlock(1, 0)->Uid, left);
        if (leaveEarly)
            return 1;
        return 2;
    };
    for (const bool early : {true, false})
    {
        evaluate(early);
        EXPECT_EQ(s.board.GetBlock(0, 0)->Uid, left);
        // Checking the uid alone would miss a block that is back in its cell but still carries the
        // other position.
        EXPECT_EQ(s.board.GetBlock(0, 0)->Position, (ZKGridPoint{0, 0}));
    }
    {
        // Column 5 lies outside the two-column board, so the exchange is refused. The destructor
        // must then do nothing, because undoing a swap that did not happen would disturb the
        // board.
        ZKBoardSwapGuard outside(s.board, {0, 0}, {5, 0});
        EXPECT_FALSE(outside.IsSwapped());
    }
    EXPECT_EQ(s.board.GetBlock(0, 0)->Uid, left) << "a refused exchange is not undone either";
}

TEST(ZKBlockAIMoveSimulator, ALightScoresOnlyForTheColourItWaitsFor)
{
    const struct
    {
        ZKBlockColor waitsFor;
        int32_t total;
    } cases[] = {{ZKBlockColor::Red, 25}, {ZKBlockColor::Green, 0}};
    for (const auto& c : cases)
    {
        // Swapping (2,0) and (3,0) lines up three reds over the light.
        SimulatorBoard s({"RRGR", "SYPY"});
        // The light has the one point row here, so the matched reds are worth 0 and the total is
        // the light's 25 or nothing.
        AddPointRow(s.table, ZKAIPointKind::Gimmick, 25, ZKBlockType::G_Light3x3);
        ZKBlock* light = s.board.GetBlock(2, 1);
        light->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Light3x3, ZKBlockOverlay::None, ZKBlockCover::None,
                     1, 0, 0, 0, 0, 0);
        // Progress holds the index of the awaited colour, not the colour itself. The loop finds
        // that index through IndexToColor, so the test does not depend on the order of the
        // colours.
        for (int p = 0; p < 8; ++p)
            if (ZKIngameUtil::IndexToColor(p) == c.waitsFor)
                light->Progress = p;
        s.simulator.ScoreMoves(s.finder.FindMatchesInArea(s.area.GetPlayArea(true), true, false));
        const auto best = s.simulator.PickBest(ZKAICandidateKind::Block, false);
        s.finder.ClearResults();
        // A move worth 0 points is still a record, so the pick must not be null even where the
        // expected total is 0.
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->GetTotal(), c.total) << ZKToInt(c.waitsFor);
    }
}

TEST(ZKBlockAIMoveSimulator, AFrogScoresOnlyWhenItsNextCellIsFree)
{
    const struct
    {
        ZKBlockType next;
        int32_t total;
    } cases[] = {{ZKBlockType::Normal, 30}, {ZKBlockType::G_CookieBox2x2, 0}};
    for (const auto& c : cases)
    {
        SimulatorBoard s({"RGPS", "yGYO"});
        AddPointRow(s.table, ZKAIPointKind::Gimmick, 30, ZKBlockType::G_Frog);
        // Frog and goal stand at the two ends of the top row, with the stripe y directly below the
        // frog.
        s.board.GetBlock(0, 0)->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Frog, ZKBlockOverlay::None,
                                      ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
        s.board.GetBlock(3, 0)->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_FrogGoal, ZKBlockOverlay::None,
                                      ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
        // An ordinary block at (1, 0) counts as a free next cell and is left in place. The cookie
        // box blocks the frog, so the hit then earns 0.
        if (c.next != ZKBlockType::Normal)
            s.board.GetBlock(1, 0)->Setup(ZKBlockColor::Gimmick, c.next, ZKBlockOverlay::None,
                                          ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
        // The road lists its cells in order from the frog to the goal, which makes (1, 0) the
        // frog's next cell.
        ASSERT_TRUE(s.board.AddFrogRoad({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
        ZKHandResults moves;
        moves.Add(ZKMatchPatternKind::Active_Self, {0, 1},
                  {0, 1}); // the stripe's column runs through the frog
        s.simulator.ScoreMoves(moves.List);
        const auto best = s.simulator.PickBest(ZKAICandidateKind::Block, false);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->GetTotal(), c.total) << ZKToInt(c.next);
    }
}

TEST(ZKBlockAIMoveSimulator, ABigCandyScoresOnlyForAColourItCanStillTake)
{
    // Turns a flag into a plain integer, so that several collected colours can be joined with a
    // bitwise or.
    const auto flag = [](ZKColorFlag f) { return ZKToInt(f); };
    const struct
    {
        const char* name;
        std::vector<std::string> rows; // swapping (2,0) and (3,0) lines up three over the candy
        // A set of colour flags. With green and sky set, red is still missing and the candy pays
        // 40; with red set, the red match pays 0.
        int32_t collected;
        // Limits which colours the candy takes. Purple is not among the four, so a purple match
        // pays 0 even though nothing has been collected, while the five-colour candy pays 40.
        ZKColorCountKind colors;
        int32_t total;
    } cases[] = {
        {"a new colour", {"RRGR", "SYPY"}, 0, ZKColorCountKind::Color_4, 40},
        {"a colour it already has", {"RRGR", "SYPY"}, flag(ZKColorFlag::Red), ZKColorCountKind::Color_4, 0},
        {"another colour than those it has",
         {"RRGR", "SYPY"},
         flag(ZKColorFlag::Green) | flag(ZKColorFlag::Sky),
         ZKColorCountKind::Color_4,
         40},
        {"purple on a four-colour candy", {"PPGP", "SYRY"}, 0, ZKColorCountKind::Color_4, 0},
        {"purple on a five-colour candy", {"PPGP", "SYRY"}, 0, ZKColorCountKind::Color_5, 40},
    };
    for (const auto& c : cases)
    {
        SimulatorBoard s(c.rows);
        AddPointRow(s.table, ZKAIPointKind::Gimmick, 40, ZKBlockType::G_BigCandy2x2);
        ZKBlock* candy = s.board.GetBlock(2, 1);
        candy->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_BigCandy2x2, ZKBlockOverlay::None,
                     ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
        // The collected flags go into ValueB and the colour count into CarriedValue, after Setup,
        // so that Setup cannot overwrite them.
        candy->ValueB = c.collected;
        candy->CarriedValue = ZKToInt(c.colors);
        s.simulator.ScoreMoves(s.finder.FindMatchesInArea(s.area.GetPlayArea(true), true, false));
        const auto best = s.simulator.PickBest(ZKAICandidateKind::Block, false);
        s.finder.ClearResults();
        ASSERT_NE(best, nullptr) << c.name;
        EXPECT_EQ(best->GetTotal(), c.total) << c.name;
    }
}

// A matched block pulls down what lies above it: a duck there scores, a duck
// elsewhere on the board does not.
TEST(ZKBlockAIMoveSimulator, ADuckScoresWhereAMatchPullsItDown)
{
    // The match covers columns 0 to 2 of row 1. A duck at (2, 0) stands above it and pays 40. One
    // at (0, 2) touches the match from below but is not pulled down, so it pays 0, and the last
    // case has no duck at all.
    const struct
    {
        ZKGridPoint duck;
        int32_t total;
    } cases[] = {{{2, 0}, 40}, {{0, 2}, 0}, {{-1, -1}, 0}};
    for (const auto& c : cases)
    {
        // Swapping (2,1) and (3,1) lines up three reds in row 1; the blocks
        // fall from the row above.
        SimulatorBoard s({"PSYO", "RRGR", "YPSP"});
        // Each cell is fed from the cell directly above it, and the top row from nowhere. The
        // scoring follows these links to find what would fall.
        for (ZKBoardCell* cell : s.board.GetCells())
            cell->FallFrom = cell->Position.y > 0 ? cell->Position + ZKGridPoint{0, -1} : ZKGridPoint::None();
        AddPointRow(s.table, ZKAIPointKind::Gimmick, 40, ZKBlockType::G_Duck1x1);
        // The position (-1, -1) gives no block, so the setup is skipped and the board keeps its
        // plain blocks.
        if (ZKBlock* duck = s.board.GetBlock(c.duck))
            duck->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Duck1x1, ZKBlockOverlay::None, ZKBlockCover::None, 1,
                        0, 0, 0, 0, 0);
        s.simulator.ScoreMoves(s.finder.FindMatchesInArea(s.area.GetPlayArea(true), true, false));
        const auto best = s.simulator.PickBest(ZKAICandidateKind::Block, false);
        s.finder.ClearResults();
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->GetTotal(), c.total) << c.duck.ToString();
    }
}
