/*
 * Builds small boards from rows of characters, runs the generator's fall passes over them and
 * compares the settled board and the recorded move steps with expected values. A row's position in
 * the list is y and a character's position in it is x, so on the normal side blocks fall toward
 * higher y. Step strings read pass:(from)>(to), with s after a slide and p after a portal jump.
 * StepDownAll reports whether a run changed anything, so a second call on a settled board is
 * expected to return false. Tests that change links, side or supply mode do so between Build and
 * the run.
 */
#include "ZKAnalytics.h"
#include "ZKGeneratorTestSupport.h"

#include "engine/Log.h"

#include <cstdlib>
#include <memory>

namespace
{

// Adds nothing to the shared fixture; it gives these tests their own suite name, while gen, board,
// rng and info come from the base.
class FallTest : public GeneratorFixture
{
};

} // namespace

// Three empty cells under one generator need three passes. The block made in pass 0 ends at the
// bottom with three steps, the one made in pass 2 stays in the generator cell with one.
TEST_F(FallTest, AGeneratorColumnFillsOneCellPerPass)
{
    Build({"g", ".", "."});
    ASSERT_TRUE(gen.StepDownAll());
    // The leading number is the pass, not the step's index: the last block's only step is numbered
    // 2. A new block enters from row -1, just outside the board.
    EXPECT_EQ(StepsAt(0, 2), "0:(0,-1)>(0,0) 1:(0,0)>(0,1) 2:(0,1)>(0,2)");
    EXPECT_EQ(StepsAt(0, 1), "1:(0,-1)>(0,0) 2:(0,0)>(0,1)");
    EXPECT_EQ(StepsAt(0, 0), "2:(0,-1)>(0,0)");
    // Every field of an entering and of a falling step.
    const ZKBlockMoveStep enter = board.GetBlock(0, 2)->GetMoveStep(0);
    EXPECT_EQ(enter.RecordedTime, 0);
    EXPECT_EQ(enter.FromDirection, ZKBoardDirection::Top);
    EXPECT_EQ(enter.ToDirection, ZKBoardDirection::Top);
    EXPECT_EQ(enter.SlideUntil, -1);
    EXPECT_EQ(enter.WaitCount, 0);
    EXPECT_TRUE(enter.SideFlag);
    EXPECT_EQ(enter.PipeRole, ZKPipeRole::None);
    const ZKBlockMoveStep fall = board.GetBlock(0, 2)->GetMoveStep(2);
    EXPECT_FALSE(fall.IsSlide);
    EXPECT_EQ(fall.SlideUntil, -1);
    EXPECT_EQ(rng.GetDrawCount(), 3u); // one weighted draw per new block
    // The column is full, so a further run finds nothing to do.
    EXPECT_FALSE(gen.StepDownAll());
}

// The brick at (1,1) blocks the straight way into (1,2). Green slides in from (2,1) and S drops
// from (2,0) behind it, which empties (2,0). In the second part red comes from (0,1) and Y follows
// it down.
TEST_F(FallTest, AHoleUnderABrickTakesTheUpperRightThenTheUpperLeft)
{
    Build({"YPS", "RBG", "O.P"});
    ASSERT_TRUE(gen.StepDownAll());
    EXPECT_EQ(DumpBoard(board), (std::vector<std::string>{"YP.", "RBS", "OGP"}));
    EXPECT_EQ(StepsAt(1, 2), "0:(2,1)>(1,2)s");
    // The chain above the slide refills in the same pass, marked as sliding.
    EXPECT_EQ(StepsAt(2, 1), "0:(2,0)>(2,1)s");
    EXPECT_EQ(board.GetBlock(2, 1)->GetMoveStep(0).SlideUntil, 0);
    EXPECT_FALSE(gen.GetDiagonalSide());

    // The next changing run tries the upper-left first.
    PutChar(board, 1, 2, '.');
    ASSERT_TRUE(gen.StepDownAll());
    EXPECT_EQ(DumpBoard(board), (std::vector<std::string>{".P.", "YBS", "ORP"}));
    EXPECT_TRUE(gen.GetDiagonalSide());
}

// The hole at (1,2) has red and green diagonally above it, but the generator in column 1 can reach
// it. The neighbours must stay put while the new block needs three passes to arrive.
TEST_F(FallTest, NoDiagonalSlideIntoAHoleFedFromAbove)
{
    Build({"YgS", "R.G", "O.P"});
    ASSERT_TRUE(gen.StepDownAll());
    EXPECT_EQ(DumpBoard(board), (std::vector<std::string>{"YRS", "RRG", "ORP"}));
    EXPECT_EQ(StepsAt(1, 2), "0:(1,-1)>(1,0) 1:(1,0)>(1,1) 2:(1,1)>(1,2)");
}

TEST_F(FallTest, PuzzleAndMergeMatchPlaysNeverSlide)
{
    // Same board as the slide test above, so the unchanged result comes from the stage mode and
    // not from the layout.
    for (ZKStageMode mode : {ZKStageMode::Puzzle, ZKStageMode::MergeMatch})
    {
        Build({"YPS", "RBG", "O.P"});
        info.StageMode = mode;
        EXPECT_FALSE(gen.StepDownAll());
        EXPECT_EQ(DumpBoard(board), (std::vector<std::string>{"YPS", "RBG", "O.P"}));
    }
}

// Green at (2,1) could go to (2,2) below or slide to (1,2), and straight wins in pass 0. S takes
// its place in that same pass and, with (2,2) now filled, slides in pass 1.
TEST_F(FallTest, ADiagonalBlockWithAnEmptyCellBelowFallsStraightFirst)
{
    Build({"YPS", "BBG", "B.."});
    ASSERT_TRUE(gen.StepDownAll());
    EXPECT_EQ(StepsAt(2, 2), "0:(2,1)>(2,2)");
    EXPECT_EQ(StepsAt(1, 2), "0:(2,0)>(2,1) 1:(2,1)>(1,2)s");
    // Then the purple slides down into the column that emptied.
    EXPECT_EQ(DumpBoard(board), (std::vector<std::string>{"Y..", "BBP", "BSG"}));
}

// The block starts on the Src at (0,2), jumps to the Dest at (0,0) and falls back onto the Src.
// That is the starting position again, so without a stop it would circle on and the run would not
// settle.
TEST_F(FallTest, ABlockOutOfAPortalIsNotTakenBackThroughIt)
{
    Build({".", ".", "G"});
    board.GetCell(0, 0)->SetPortal(ZKPortalRole::Dest, {0, 2});
    board.GetCell(0, 2)->SetPortal(ZKPortalRole::Src, {0, 0});
    ASSERT_TRUE(gen.StepDownAll());
    EXPECT_EQ(StepsAt(0, 2), "0:(0,2)>(0,0)p 1:(0,0)>(0,1) 2:(0,1)>(0,2)");
    EXPECT_EQ(board.GetBlock(0, 2)->GetMoveStep(0).ToDirection, ZKBoardDirection::Top);
    // The Dest it came out of is still recorded after the block has landed.
    EXPECT_EQ(board.GetBlock(0, 2)->PendingTarget, (ZKGridPoint{0, 0}));
}

TEST_F(FallTest, A2x2PieceFallsOnlyAsAWholeIntoTwoHoles)
{
    auto duck = [&]
    {
        ZKBlock* head = Put(board, 0, 0, ZKBlockColor::Gimmick, ZKBlockType::G_Duck2x2, 1);
        // The other three parts point to the head through OwnerUid; that shared id is what ties
        // the four cells into one piece.
        for (ZKGridPoint p : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}, ZKGridPoint{1, 1}})
            Put(board, p.x, p.y, ZKBlockColor::Gimmick, ZKBlockType::G_Duck2x2, 1)->OwnerUid = head->Uid;
        return head;
    };
    Build({"..", "..", ".B", ".."});
    duck();
    // Only (0,2) is free below the duck, since the brick fills (1,2). Half a landing place must
    // not move or split it.
    EXPECT_FALSE(gen.StepDownAll());

    Build({"..", "..", "..", ".."});
    ZKBlock* head = duck();
    ASSERT_TRUE(gen.StepDownAll());
    EXPECT_EQ(board.GetBlock(0, 2), head);
    // Both rows of the piece move in the same passes: the head goes from y 0 to 2 while the lower
    // right part goes from 1 to 3.
    EXPECT_EQ(Steps(head), "0:(0,0)>(0,1) 1:(0,1)>(0,2)");
    EXPECT_EQ(StepsAt(1, 3), "0:(1,1)>(1,2) 1:(1,2)>(1,3)");
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(board.GetBlock(x, y)->Color, ZKBlockColor::Empty);
}

TEST_F(FallTest, A2x2PieceOnPortalSourcesDropsOnlyFromStraightAboveTheHole)
{
    struct Link
    {
        ZKGridPoint Src, Dest;
    };
    struct Case
    {
        const char* Name;
        std::vector<std::string> Rows;
        std::vector<ZKGridPoint> Heads; // top-left cell of each 2x2 duck
        std::vector<Link> Portals;
        // Paired by index with Heads, so both lists need the same length and order.
        std::vector<ZKGridPoint> HeadsAfter;
    };
    const Case cases[] = {
        // Nothing lies above a Dest in the top row, so the duck on the
        // sources stays where it is and the other section stays empty.
        {"dests in the top row",
         {"gg..", "GR..", "....", "...."},
         {{0, 2}},
         {{{0, 3}, {2, 0}}, {{1, 3}, {3, 0}}},
         {{0, 2}}},
        // The duck over the Dests drops straight down as a whole; the duck
        // on the sources is not pulled through.
        {"a duck above the dests",
         {"GR..", "RG..", "....", "SOBB"},
         {{0, 1}, {2, 0}},
         {{{0, 2}, {2, 2}}, {{1, 2}, {3, 2}}},
         {{0, 1}, {2, 1}}},
    };
    for (const Case& c : cases)
    {
        Build(c.Rows);
        info.StageMode = ZKStageMode::MoveTurn;
        std::vector<ZKBlock*> heads;
        for (ZKGridPoint h : c.Heads)
        {
            ZKBlock* head = Put(board, h.x, h.y, ZKBlockColor::Gimmick, ZKBlockType::G_Duck2x2, 1);
            for (ZKGridPoint d : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}, ZKGridPoint{1, 1}})
                Put(board, h.x + d.x, h.y + d.y, ZKBlockColor::Gimmick, ZKBlockType::G_Duck2x2, 1)->OwnerUid =
                    head->Uid;
            heads.push_back(head);
        }
        for (const Link& l : c.Portals)
        {
            // A portal is set on both ends, and each end stores the position of the other.
            board.GetCell(l.Dest)->SetPortal(ZKPortalRole::Dest, l.Src);
            board.GetCell(l.Src)->SetPortal(ZKPortalRole::Src, l.Dest);
        }
        gen.StepDownAll();

        for (size_t i = 0; i < heads.size(); ++i)
        {
            const ZKGridPoint h = heads[i]->Position;
            EXPECT_EQ(h, c.HeadsAfter[i]) << c.Name << ": duck " << i;
            // The head's position alone would not reveal a torn piece, so the other three cells
            // are checked for the same owner.
            for (ZKGridPoint d : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}, ZKGridPoint{1, 1}})
            {
                const ZKBlock* part = board.GetBlock(h.x + d.x, h.y + d.y);
                EXPECT_TRUE(part && part->Type == ZKBlockType::G_Duck2x2 && part->OwnerUid == heads[i]->Uid)
                    << c.Name << ": duck " << i << " misses its part at offset " << d.x << "," << d.y;
            }
        }
        // A move either goes through a portal and is marked so, or is a
        // step to a neighbouring cell.
        for (const ZKBlock* b : board.GetBlocks())
            for (const ZKBlockMoveStep& s : b->MoveSteps)
            {
                const ZKBoardCell* to = board.GetCell(s.To);
                // The Dest's link must name the very cell the step came from; a plain fall into a
                // Dest cell does not count as a jump.
                const bool throughPortal =
                    to && to->CurrentPortalRole == ZKPortalRole::Dest && to->PortalLink == s.From;
                EXPECT_EQ(s.IsPortal, throughPortal) << c.Name << ": " << Steps(b);
                // Steps from a negative row are entries from a generator and have no cell to start
                // from.
                if (!throughPortal && s.From.y >= 0)
                {
                    EXPECT_TRUE(std::abs(s.From.x - s.To.x) <= 1 && std::abs(s.From.y - s.To.y) <= 1)
                        << c.Name << ": " << Steps(b);
                }
            }
    }
}

// With the side flipped, links and generator cells are rebuilt before the run. New blocks then
// enter from row 3, one past the bottom of this three-row board, and travel up to row 0.
TEST_F(FallTest, TheFlippedSideFallsTowardRowZeroFromReverseGenerators)
{
    Build({".", ".", "v"});
    gen.SetNormalSide(false);
    gen.RebuildFallLinksForSide();
    gen.CollectGeneratorCells();
    ASSERT_TRUE(gen.StepDownAll());
    EXPECT_EQ(StepsAt(0, 0), "0:(0,3)>(0,2) 1:(0,2)>(0,1) 2:(0,1)>(0,0)");
    const ZKBlockMoveStep s = board.GetBlock(0, 0)->GetMoveStep(0);
    EXPECT_EQ(s.FromDirection, ZKBoardDirection::Bottom);
    EXPECT_FALSE(s.SideFlag);

    // Back on the normal side a Reverse generator makes nothing.
    for (int y = 0; y < 3; ++y)
        PutChar(board, 0, y, '.');
    gen.SetNormalSide(true);
    gen.RebuildFallLinksForSide();
    EXPECT_FALSE(gen.StepDownAll());
}

// Bricks do not fall, so the holes stay open and the run must end without drawing a random number.
TEST_F(FallTest, ABoardWithoutGeneratorsOrMoversEndsAtOnce)
{
    Build({"B.B", "...", "BBB"});
    EXPECT_FALSE(gen.StepDownAll());
    EXPECT_EQ(rng.GetDrawCount(), 0u);
}

// A run with no hole to fill skips the cells' reset when no pass ran since the
// last one: it must still leave every cell and block as a full reset does.
TEST_F(FallTest, ARunWithNothingToFillLeavesTheMarksOfAFullReset)
{
    Build({"g", ".", "."});
    const auto expectReset = [this](const char* when)
    {
        for (const ZKBoardCell* c : board.GetCells())
        {
            EXPECT_EQ(c->FillOrderMark, -1) << when;
            EXPECT_EQ(c->FillQueueCount, 0) << when;
            EXPECT_EQ(c->PipeLoad, 0) << when;
            EXPECT_FALSE(c->IsFillVisited) << when;
        }
        for (const ZKBlock* b : board.GetBlocks())
        {
            EXPECT_EQ(b->GetMoveStepCount(), 0) << when;
            EXPECT_FALSE(b->TurnMarker) << when;
            EXPECT_FALSE(b->IsFalling) << when;
        }
    };
    ASSERT_TRUE(gen.StepDownAll());
    // The fill left its marks on the generator cell.
    EXPECT_NE(board.GetCell(0, 0)->FillOrderMark, -1);
    // Set by hand so that the next run has something to clear; a run that skipped the blocks as
    // well as the cells would leave it true.
    board.GetBlock(0, 1)->TurnMarker = true;
    EXPECT_FALSE(gen.StepDownAll());
    expectReset("the first run with nothing to fill");
    board.GetBlock(0, 2)->TurnMarker = true;
    EXPECT_FALSE(gen.StepDownAll());
    expectReset("a second one");
    // A hole again: the refill starts from clear marks and fills as the first did.
    PutChar(board, 0, 2, '.');
    ASSERT_TRUE(gen.StepDownAll());
    // The whole column shifts within pass 0: the middle block drops, the top one follows and a new
    // one enters. Pass numbers start from 0 again for the new run.
    EXPECT_EQ(StepsAt(0, 2), "0:(0,1)>(0,2)");
    EXPECT_EQ(StepsAt(0, 0), "0:(0,-1)>(0,0)");
    EXPECT_NE(board.GetCell(0, 0)->FillOrderMark, -1);
}

// A preview moves real blocks and fills the gaps with Dummy ones, so no colour has to be drawn.
// Ending it puts the blocks back but keeps their steps for reading.
TEST_F(FallTest, APreviewDrawsNothingAndLeavesOnlyItsMoveSteps)
{
    Build({"gg", "R.", ".."});
    const auto before = DumpBoard(board);
    gen.BeginPreview();
    ASSERT_TRUE(gen.StepDownPreview());
    EXPECT_EQ(rng.GetDrawCount(), 0u);
    EXPECT_EQ(board.GetBlock(0, 2)->Color, ZKBlockColor::Red);
    EXPECT_EQ(board.GetBlock(1, 2)->Color, ZKBlockColor::Dummy);
    // A normal run that changes the board flips this side; a preview must leave it alone.
    EXPECT_TRUE(gen.GetDiagonalSide());
    const ZKBlock* red = board.GetBlock(0, 2);
    gen.EndPreview();
    EXPECT_EQ(DumpBoard(board), before);
    // The same object is back in its cell, not a copy.
    EXPECT_EQ(board.GetBlock(0, 1), red);
    EXPECT_EQ(Steps(red), "0:(0,1)>(0,2)");
}

// The shuffle costs 4 draws for each of the 2 columns, giving 8, and only pass 1 moves existing
// blocks. Creating blocks in pass 0 does not trigger it.
TEST_F(FallTest, TheColumnShuffleDrawsFourPerColumnInPassesThatMoved)
{
    Build({"gg", ".."});
    gen.MarkSpecialSupply();
    ASSERT_TRUE(gen.StepDownAll());
    // Pass 0 makes two blocks; pass 1 moves them (8 shuffle draws) and
    // makes two more; pass 2 changes nothing.
    EXPECT_EQ(rng.GetDrawCount(), 2u + 8u + 2u);
}

TEST_F(FallTest, CustomLinksAndFanCells)
{
    Build({"RG", ".."});
    // (0, 1) takes its block from the right, (1, 1) from above.
    gen.BuildCustomFallLinks({{1, 1, ZKCellStart::Start, ZKBoardDirection::Top},
                              {0, 1, ZKCellStart::Start, ZKBoardDirection::Right},
                              {0, 0, ZKCellStart::None, ZKBoardDirection::Top}});
    EXPECT_EQ(board.GetCell(0, 1)->FallFrom, (ZKGridPoint{1, 1}));
    EXPECT_EQ(board.GetCell(1, 1)->FallTo, (ZKGridPoint{0, 1}));
    EXPECT_TRUE(board.GetCell(0, 0)->IsFanCell);
    EXPECT_FALSE(board.GetCell(0, 1)->IsFanCell);
    ASSERT_TRUE(gen.StepDownAll());
    // Red sits right above (0,1) but is not linked to it, so green makes the trip. The sideways
    // step follows a link and carries no slide mark.
    EXPECT_EQ(StepsAt(0, 1), "0:(1,0)>(1,1) 1:(1,1)>(0,1)");
    EXPECT_EQ(board.GetBlock(0, 1)->GetMoveStep(1).ToDirection, ZKBoardDirection::Right);
}

TEST_F(FallTest, PipeDelayAndRebase)
{
    struct Case
    {
        int t, start, count, delay;
    };
    // The rows agree with start + count - 1 - t, held at zero: for count 3, t = -1 gives 3, t = 0
    // gives 2, and t = 4 gives 0 instead of a negative delay.
    for (const Case& c :
         {Case{-1, 0, 3, 3}, Case{5, 0, 0, 0}, Case{0, 0, 3, 2}, Case{2, 0, 3, 0}, Case{4, 0, 3, 0}})
        EXPECT_EQ(ZKBlockGenerator::PipeDelay(c.t, c.start, c.count), c.delay) << c.t;
}

// Pipe cells carry blocks through but never keep one. Once the run ends they must read as Unusable
// again, or the next run would take them for holes to fill.
TEST_F(FallTest, BlocksPassAPipeAndThePipeStaysUnusableBetweenRuns)
{
    Build({"g", ".", ".", ".", "."});
    for (int y : {1, 2})
    {
        board.GetCell(0, y)->Floor = ZKCellFloor::Pipe;
        board.GetBlock(0, y)->Color = ZKBlockColor::Unusable;
    }
    gen.MarkSupplyMode();
    ASSERT_TRUE(gen.StepDownAll());
    EXPECT_EQ(DumpBoard(board), (std::vector<std::string>{"R", "#", "#", "R", "R"}));
    const ZKBlock* low = board.GetBlock(0, 4);
    std::string roles;
    for (const ZKBlockMoveStep& s : low->MoveSteps)
        roles += std::to_string(ZKToInt(s.PipeRole));
    // One digit per step, describing the cell stepped into: 2 on entering (0,1), 3 on (0,2), 1 on
    // leaving to (0,3), and 0 for the ordinary steps at both ends.
    EXPECT_EQ(roles, "02310"); // enter, into the pipe, through it, out, on
    EXPECT_EQ(StepsAt(0, 4), "0:(0,-1)>(0,0) 1:(0,0)>(0,1) 2:(0,1)>(0,2) 3:(0,2)>(0,3) 4:(0,3)>(0,4)");
    EXPECT_FALSE(gen.StepDownAll());
}

TEST_F(FallTest, ARunThatNeverSettlesStopsAfterAThousandPassesAndReportsIt)
{
    // Two cells feeding each other: the block moves in every pass.
    Build({"R."});
    gen.BuildCustomFallLinks({{0, 0, ZKCellStart::Start, ZKBoardDirection::Right},
                              {1, 0, ZKCellStart::None, ZKBoardDirection::Left}});
    info.FieldUID = 4242;
    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    auto saved = ZKAnalytics::SetSink(recorder);
    // Both sinks are shared by the whole process. They are restored before the first ASSERT,
    // because a failing ASSERT returns at once and would leave them replaced for later tests; the
    // run itself is checked with EXPECT for the same reason.
    auto savedLog = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    EXPECT_TRUE(gen.StepDownAll());
    engine::Log::SetSink(savedLog);
    ZKAnalytics::SetSink(saved);
    ASSERT_EQ(recorder->GetEvents().size(), 1u);
    EXPECT_EQ(recorder->GetEvents()[0].name, "dev_FullStepDownError");
    EXPECT_EQ(recorder->GetEvents()[0].parameters, (ZKAnalytics::Parameters{{"FieldUID", "4242"}}));
    // 1000 passes, the block moving once in each.
    EXPECT_EQ(board.GetBlock(1, 0)->GetMoveStepCount() + board.GetBlock(0, 0)->GetMoveStepCount(), 1000);
}
