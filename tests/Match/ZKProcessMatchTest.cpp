/*
 * Runs single steps on small boards and checks what a match does: which cells it empties, which
 * special it leaves, what it counts for missions and how it affects the cells around it. Apart
 * from the first test, the shape is already on the board when the step starts, so no swap is
 * needed. Covers, gimmicks, jam, jokers and missions have to be added between Build and the step.
 * The results are read straight after it, with the destroyed cells still empty.
 */
#include "ZKProcessTestSupport.h"

#include "ZKBlockRecord.h"

namespace
{
using T = ZKBlockType;
using Cells = std::set<std::pair<int, int>>;
} // namespace

TEST(ZKProcessMatch, AStepWithoutShapesAnswersFalseAndQueuesNothing)
{
    ZKProcessPlay play;
    play.Build({"RGPY", "GPYR", "PYRG"});
    EXPECT_FALSE(play.Process.RunBlockStep());
    EXPECT_TRUE(play.Sink.GetQueue().empty());
}

TEST(ZKProcessMatch, ShapesAtRestDestroyExactlyTheirCellsAndMakeTheirSpecials)
{
    struct Row
    {
        const char* name;
        std::vector<std::string> board;
        // The cells left empty by the step. A cell that receives a special is not among them: four
        // reds from (0, 0) empty (1, 0) to (3, 0), and the stripe stands on (0, 0).
        Cells emptied;
        ZKGridPoint special;
        T specialType;
    };
    // In the last row the column of three at x = 2 shares (2, 0) with the line of five. The five
    // keeps that block, and the reds left on (2, 1) and (2, 2) are too few for a shape, so they
    // stay on the board.
    const Row rows[] = {
        {"three in a row", {"RRRG", "GPYP", "PYGY"}, {{0, 0}, {1, 0}, {2, 0}}, ZKGridPoint::None(), T::None},
        {"three down", {"RGP", "RPY", "RYG"}, {{0, 0}, {0, 1}, {0, 2}}, ZKGridPoint::None(), T::None},
        {"four makes a stripe on its first cell",
         {"RRRRG", "GPYPY", "PYGYP"},
         {{1, 0}, {2, 0}, {3, 0}},
         {0, 0},
         T::G_StripeBomb_Y},
        {"five makes a rainbow",
         {"RRRRR", "GPYPY", "PYGYP"},
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {0, 0},
         T::G_CandyRainbow},
        {"the five takes the shared block from the three",
         {"RRRRR", "GPRPY", "PYRYP"},
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {0, 0},
         T::G_CandyRainbow},
    };
    for (const Row& row : rows)
    {
        ZKProcessPlay play;
        play.Build(row.board);
        ASSERT_TRUE(play.Process.RunMatchStep()) << row.name;
        EXPECT_EQ(EmptyCells(play.Board), row.emptied) << row.name;
        if (!row.special.IsNone())
        {
            EXPECT_EQ(play.Board.GetBlock(row.special)->Type, row.specialType) << row.name;
        }
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::MatchedBlockDestroyList), 1u) << row.name;
    }
}

TEST(ZKProcessMatch, ColourMissionsCountEachDestroyedBlockAndCompleteTargetsStillFly)
{
    ZKProcessPlay play;
    play.Build({"RRRG", "GPYP", "PYGY"});
    ZKMissionTarget red;
    // The target is 2 but the match destroys three reds, one more than needed. The count must stop
    // at 2 while all three blocks still queue a flight.
    red.Init(2, ZKBlockColor::Red, T::Normal, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::None,
             false, false);
    play.Info.AddMissionTarget(red);
    ASSERT_TRUE(play.Process.RunMatchStep());
    EXPECT_EQ(play.Info.MissionTargets[0].CurrentCount, 2) << "the count stops at its target";
    ASSERT_EQ(play.Sink.CountQueued(ZKRenderKind::MoveTargetMissionBlock), 3u);
    // The index counts from 0, so 2 is the third flight.
    EXPECT_TRUE(play.Sink.FindQueued<ZKRenderData_MoveTargetMissionBlock>(2)->Flag)
        << "the third flies as complete";
    EXPECT_EQ(play.Info.Combo, 1) << "one combo per match";
}

TEST(ZKProcessMatch, AMatchHitsCoveredAndGimmickNeighboursOnce)
{
    ZKProcessPlay play;
    play.Build({"RRRG", "GPYP", "PYGY"});
    // The cement on (0, 1) lies beside one matched cell, (0, 0), and the brick on (1, 1) beside
    // (1, 0), so each loses one HP. The cement starts at 2 so that its cover outlasts the hit.
    ZKBlock* cement = play.Board.GetBlock(0, 1);
    cement->Setup(ZKBlockColor::Green, T::Normal, ZKBlockOverlay::None, ZKBlockCover::Cement, 0, 0, 2, 0, 0,
                  0);
    ZKBlock* brick = play.Board.GetBlock(1, 1);
    brick->Setup(ZKBlockColor::Gimmick, T::G_Brick, ZKBlockOverlay::None, ZKBlockCover::None, 3, 0, 0, 0, 0,
                 0);
    ASSERT_TRUE(play.Process.RunMatchStep());
    EXPECT_EQ(cement->ThirdHp, 1) << "one hit per matched neighbour, however many there are";
    EXPECT_TRUE(cement->HasCover());
    EXPECT_EQ(brick->Hp, 2) << "a neighbour gimmick takes one hit per step";
}

TEST(ZKProcessMatch, AMatchHitsALoneCoveredOrGimmickNeighbourAmongPlainOnes)
{
    // Each kind that takes a hit beside a match, alone among plain blocks.
    struct Row
    {
        const char* name;
        ZKBlockColor color;
        T type;
        ZKBlockOverlay overlay;
        ZKBlockCover cover;
        int hp;
        int subHp;
        int thirdHp;
        // Points to the HP field that the hit should lower, so one check serves the cover, the
        // overlay and the block itself.
        int ZKBlock::*left;
        int after;
    };
    const Row rows[] = {
        {"cement", ZKBlockColor::Green, T::Normal, ZKBlockOverlay::None, ZKBlockCover::Cement, 0, 0, 2,
         &ZKBlock::ThirdHp, 1},
        {"jelly", ZKBlockColor::Green, T::Normal, ZKBlockOverlay::Jelly, ZKBlockCover::None, 0, 2, 0,
         &ZKBlock::SubHp, 1},
        {"a brick", ZKBlockColor::Gimmick, T::G_Brick, ZKBlockOverlay::None, ZKBlockCover::None, 3, 0, 0,
         &ZKBlock::Hp, 2},
    };
    // Each kind is tried below the match's left end, (0, 1), and beside its right end, (3, 0), so
    // neighbours both across and along the line are covered.
    for (const Row& row : rows)
        for (const ZKGridPoint at : {ZKGridPoint{0, 1}, ZKGridPoint{3, 0}})
        {
            // Built anew for each place, so that the block under test is the only one on the board
            // that isn't plain.
            ZKProcessPlay play;
            play.Build({"RRRG", "GPYP", "PYGY"});
            ZKBlock* b = play.Board.GetBlock(at);
            b->Setup(row.color, row.type, row.overlay, row.cover, row.hp, row.subHp, row.thirdHp, 0, 0, 0);
            ASSERT_TRUE(play.Process.RunMatchStep()) << row.name;
            EXPECT_EQ((*b).*row.left, row.after) << row.name << " at " << at.x << "," << at.y;
        }
}

TEST(ZKProcessMatch, JamOnAnyMatchedCellSpreadsToTheWholeMatch)
{
    ZKProcessPlay play;
    play.Build({"RRRG", "GPYP", "PYGY"});
    ZKMissionTarget jam;
    // Jam is laid only while a jam mission is open, so without this target the spread would not
    // happen.
    jam.Init(10, ZKBlockColor::None, T::None, ZKBlockOverlay::None, ZKBlockCover::None, ZKCellFloor::Jam,
             false, false);
    play.Info.AddMissionTarget(jam);
    // Only the first matched cell starts with jam. It has to reach (1, 0) and (2, 0), but not (0,
    // 1), which touches the match without being part of it.
    play.Board.GetCell(0, 0)->Floor = ZKCellFloor::Jam;
    ASSERT_TRUE(play.Process.RunMatchStep());
    EXPECT_EQ(play.Board.GetCell(1, 0)->Floor, ZKCellFloor::Jam);
    EXPECT_EQ(play.Board.GetCell(2, 0)->Floor, ZKCellFloor::Jam);
    EXPECT_EQ(play.Board.GetCell(0, 1)->Floor, ZKCellFloor::None);
}

TEST(ZKProcessMatch, ALineOfFourMakesTheStripeOfItsDirectionAlsoWithAJoker)
{
    // '*' is a joker. A horizontal line fires down its column (Y), a
    // vertical one across its row (X), wherever the joker stands.
    struct Row
    {
        const char* name;
        std::vector<std::string> board;
        T stripe;
    };
    // A green block follows the fourth cell of each line, so no line can grow to five and make a
    // rainbow instead of a stripe.
    const Row rows[] = {
        {"across, no joker", {"RRRRG", "GPYPY", "PYGYP"}, T::G_StripeBomb_Y},
        {"across, joker at the right end", {"RRR*G", "GPYPY", "PYGYP"}, T::G_StripeBomb_Y},
        {"across, joker at the left end", {"*RRRG", "GPYPY", "PYGYP"}, T::G_StripeBomb_Y},
        {"across, joker inside", {"R*RRG", "GPYPY", "PYGYP"}, T::G_StripeBomb_Y},
        {"down, no joker", {"RGP", "RPY", "RYG", "RGY", "GPG"}, T::G_StripeBomb_X},
        {"down, joker at the bottom", {"RGP", "RPY", "RYG", "*GY", "GPG"}, T::G_StripeBomb_X},
        {"down, joker on top", {"*GP", "RPY", "RYG", "RGY", "GPG"}, T::G_StripeBomb_X},
    };
    for (const Row& row : rows)
    {
        ZKProcessPlay play;
        play.UseFinder = true;
        play.Build(row.board);
        // Jokers go in after Build, one on each '*', and before the step, which has to see them as
        // part of the line. They are of type Normal; the Joker colour is what sets them apart.
        for (int y = 0; y < static_cast<int>(row.board.size()); ++y)
            for (int x = 0; x < static_cast<int>(row.board[0].size()); ++x)
                if (row.board[static_cast<size_t>(y)][static_cast<size_t>(x)] == '*')
                    play.Special(x, y, T::Normal, ZKBlockColor::Joker)->SetHp(0);
        ASSERT_TRUE(play.Process.RunMatchStep()) << row.name;
        // The row states the stripe's direction but not its cell, so the whole board is searched.
        // Comparing with a list of one also fails when no stripe or a second one was made.
        std::vector<T> made;
        for (const ZKBlock* b : play.Board.GetBlocks())
            if (b->Type == T::G_StripeBomb_X || b->Type == T::G_StripeBomb_Y)
                made.push_back(b->Type);
        EXPECT_EQ(made, std::vector<T>{row.stripe}) << row.name;
    }
}
