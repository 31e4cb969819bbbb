// The render bridge over the real render blocks: the fall state the bridge
// brings plays in the render-block manager, lasts what the estimate says,
// and a whole play leaves every render block on its block's cell.

#include "ZKBlock.h"
#include "ZKBlockRecord.h"
#include "ZKBoardTestSupport.h"
#include "ZKBridgeRenderBlocks.h"
#include "ZKIngamePlayFixture.h"
#include "ZKLogCapture.h"
#include "ZKMatchFinder.h"
#include "ZKPlayerInputController.h"
#include "ZKRenderBlockFixture.h"
#include "ZKRenderFakes.h"
#include "ZKRenderPresentation.h"

#include <gtest/gtest.h>

namespace
{
// One sixteenth of a second has an exact binary form, so a frame count times this value carries no
// rounding error into the duration check.
constexpr float Frame16 = 0.0625f;
// Exactly four frames of Frame16, so the freeze adds whole frames to a measured fall.
constexpr float Freeze = 0.25f;

// Stands in for the tick source of a play. The headless and the bridged play both get this one
// constant, so ticks cannot make their results differ.
uint64_t FixedTicks()
{
    return 20261230;
}

// Every block red and of the one cover.
void FillRed(ZKBoardModel& board, ZKBlockCover cover)
{
    for (ZKBlock* b : board.GetBlocks())
        b->Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, cover, 0, 0, 0, 0, 0, 0);
}

// A fall straight down a column from the top row, one cell a step.
std::vector<ZKBlockMoveStep> StraightFall(int column, int cells)
{
    // For three cells the steps are row 0 to 1, 1 to 2 and 2 to 3, at times 0, 1 and 2. The fall
    // starts at row 0, so the number of cells is also the row it lands on.
    std::vector<ZKBlockMoveStep> list;
    for (int i = 0; i < cells; ++i)
    {
        ZKBlockMoveStep s;
        s.Time = i;
        s.From = {column, i};
        s.To = {column, i + 1};
        list.push_back(s);
    }
    return list;
}

// Joins the real render-block manager of the base fixture to the render bridge, with fakes for the
// board view and the sound. A test makes a board or a play first, then calls StartBridge, then
// moves time on with BridgeFrame or through the play's own frames.
class RenderBridgeBlocks : public ZKRenderBlockFixture
{
protected:
    ZKBridgeStateFactory bridgeStates;
    ZKBridgeRenderBlocks blocks{manager};
    ZKRenderTest::FakeBoardView boardView;
    ZKRenderTest::FakeSound drops;
    // Declared last and so destroyed first: the bridge is given pointers to the adapter and the
    // fakes above it, which have to outlive it.
    ZKRenderPresentation bridge;

    void SetUp() override
    {
        bridgeStates.Shared.Blocks = &blocks;
        bridgeStates.Shared.BoardView = &boardView;
        bridgeStates.Shared.Sound = &drops;
        bridgeStates.Shared.Properties = &game;
        // The factory and the freeze time are put in place before the base SetUp runs, so whatever
        // it builds finds the bridge's states and not a default.
        factory = &bridgeStates;
        game.m_BlockFulldownstepFreezeTime = Freeze;
        ZKRenderBlockFixture::SetUp();
    }
    void TearDown() override { bridge.Release(); }
    // Fits the mapper and the fake view to the board, initialises the bridge and builds the render
    // blocks from the blocks as they stand. Changes a test wants in that first build, such as a
    // cover or an emptied cell, must be made before this call. Returns false, with nothing built,
    // when the bridge refuses its services.
    bool StartBridge(ZKBoardModel& board, ZKIngameInfoData* playInfo)
    {
        mapper.columns = board.GetWidth();
        mapper.rows = board.GetHeight();
        boardView.Columns = board.GetWidth();
        boardView.Rows = board.GetHeight();
        ZKRenderManager::Services s;
        s.Board = &board;
        s.Blocks = &blocks;
        s.BoardView = &boardView;
        s.Sound = &drops;
        s.Info = playInfo;
        s.Properties = &game;
        if (!bridge.Initialize(s))
            return false;
        bridge.GetManager().SetSmoothDeltaTime(Frame16);
        bridge.GetManager().BuildBoardRenderBlocks();
        return true;
    }
    // Makes the bridge a play's presentation. The plays call this while their services are being
    // filled in, before StartBridge has run, so only the address of the bridge is handed over
    // here.
    void BridgedServices(ZKIngameContext::Services& s)
    {
        s.Presentation = &bridge;
        s.Ticks = FixedTicks;
    }
    // The clearing stage set up and started through the bridge.
    bool StartBridgedPlay(ZKIngamePlayTest::Play& play)
    {
        using namespace ZKIngamePlayTest;
        // The order matters: Setup prepares the board that StartBridge measures and builds from,
        // and Start comes last so that the play begins with its render blocks in place. A step
        // that fails keeps the later ones from running.
        return play.Setup(Play::MakeStart(ClearingStage), Seed).ok() &&
               StartBridge(play.context.GetBoard(), &play.context.GetInfo()) && play.context.Start();
    }
    // Moves the engine clock and the bridge on by the same time, the clock first. Stepping just
    // one of them would let the render-block states and the bridge's queue drift apart.
    void BridgeFrame(float dt)
    {
        clock.Step(dt);
        bridge.Update(ZKIngameFrame{dt, dt, 1.0f});
    }
};

TEST_F(RenderBridgeBlocks, TheEstimateIsTheRealFallStatesDuration)
{
    ZKBoardModel board;
    SetUpBoard(board, 2, 8);
    FillRed(board, ZKBlockCover::None);
    ASSERT_TRUE(StartBridge(board, &info));
    // A short, a middle and a long fall, so an error that grows with the distance shows up as well
    // as a constant one.
    for (const int n : {1, 3, 6})
    {
        ZKBlock* b = board.GetBlock(1, n);
        // The block already sits in the landing cell, row n, while its steps describe the way
        // there from row 0.
        b->MoveSteps = StraightFall(1, n);
        const float estimate = bridge.GetManager().EstimateFallDuration(*b, 0.0f, 1.0f);
        bridge.GetManager().QueueFullStepDown(0);
        ZKRenderBlock* rb = manager.GetById(b->Uid);
        ASSERT_NE(rb, nullptr);
        // The record starts and hands the fall over; the state takes its
        // first step in that same frame.
        BridgeFrame(Frame16);
        ASSERT_EQ(rb->GetCurrentStateKind(), ZKRenderBlockStateKind::FullStepDown) << n;
        // The count starts at one because the frame that brought the state has already played its
        // first step.
        int frames = 1;
        while (rb->GetCurrentStateKind() == ZKRenderBlockStateKind::FullStepDown && frames < 1000)
        {
            BridgeFrame(Frame16);
            ++frames;
        }
        // The state's time includes the freeze and the estimate does not. A state seen for 20
        // frames, for instance, would last 1.25 s, and taking off 0.25 s leaves 1 s to compare
        // with the estimate.
        EXPECT_FLOAT_EQ(frames * Frame16 - Freeze, estimate) << n << " cells";
        EXPECT_EQ(rb->GetGridX(), 1);
        EXPECT_EQ(rb->GetGridY(), n);
        // Without this the block would still carry its old path when the next round queues its
        // fall.
        b->MoveSteps.clear();
        // Ten more frames, 0.625 s, give the queued presentation time to finish before the balance
        // is checked.
        for (int i = 0; i < 10; ++i)
            BridgeFrame(Frame16);
        EXPECT_TRUE(bridge.CheckBalanced());
    }
}

TEST_F(RenderBridgeBlocks, ABoardBuiltAgainKeepsOneRenderBlockPerBlock)
{
    ZKBoardModel board;
    SetUpBoard(board, 3, 3);
    FillRed(board, ZKBlockCover::None);
    ASSERT_TRUE(StartBridge(board, &info));
    ASSERT_EQ(manager.GetCount(), 9);
    // The capture opens after the first build, so the lines it holds come from the second one.
    ZKLogCapture log;
    bridge.GetManager().BuildBoardRenderBlocks();
    EXPECT_EQ(manager.GetCount(), 9);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{}) << "no bind is refused";
    for (ZKBlock* b : board.GetBlocks())
    {
        const ZKRenderBlock* rb = manager.GetById(b->Uid);
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->GetGridX(), b->Position.x);
        EXPECT_EQ(rb->GetGridY(), b->Position.y);
    }
}

// The board keeps an Empty block record in a cell with nothing in it, and the
// set-up binds it a hidden render block: for the cement corners that cell is
// open, as a cell without any block is.
TEST_F(RenderBridgeBlocks, AnEmptyCellHoldsAHiddenRenderBlockAndCountsAsAnOpenCorner)
{
    ZKBoardModel board;
    SetUpBoard(board, 2, 2);
    FillRed(board, ZKBlockCover::Cement);
    // Both cells of the top row are emptied before StartBridge, because the build there reads the
    // blocks as they are at that moment.
    board.GetBlock(0, 0)->Reset();
    board.GetBlock(1, 0)->Reset();
    ASSERT_TRUE(StartBridge(board, &info));
    const ZKRenderBlock* empty = manager.GetAt(0, 0);
    ASSERT_NE(empty, nullptr) << "the emptied cell keeps its block record and so a render block";
    EXPECT_EQ(empty->GetColor(), ZKBlockColor::Empty);
    EXPECT_FALSE(empty->IsVisible());
    // A corner point x, y touches the cells in columns x - 1 and x and rows y - 1 and y. Point 1,1
    // touches the two emptied cells and the two with cement, which gives 2.
    EXPECT_EQ(bridge.GetManager().CountOpenCorners(1, 1), 2);
    EXPECT_EQ(bridge.GetManager().CountOpenCorners(1, 2), 2) << "below the board: no render block";
    // Of the four cells around point 2,2 only cell 1,1 is on the board, and the other three count
    // as open.
    EXPECT_EQ(bridge.GetManager().CountOpenCorners(2, 2), 3);
}

TEST_F(RenderBridgeBlocks, ABlockRecordGivesEachValueItsInitialAndItsCurrentNumber)
{
    ZKBoardModel board;
    SetUpBoard(board, 1, 1);
    board.GetBlock(0, 0)->Setup(ZKBlockColor::Red, ZKBlockType::G_HeartRingBox, ZKBlockOverlay::None,
                                ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(StartBridge(board, &info));
    ZKBlock& block = *board.GetBlock(0, 0);
    // These are set after the build, so they can reach the render block only through the record.
    // All six numbers differ, so a mixed-up pair or an initial value taken for a current one fails
    // the comparison.
    block.CarriedValue = 11;
    block.ValueBInitial = 12;
    block.ValueCInitial = 13;
    block.Progress = 21;
    block.ValueB = 22;
    block.ValueC = 23;
    ZKBlockRecord* r = ZKBlockRecord::Create(block, 0.0f);
    ASSERT_NE(r, nullptr);
    const uint32_t uid = block.Uid;
    ZKIRenderBlock* port = blocks.GetById(uid);
    ASSERT_NE(port, nullptr);
    port->ApplyBlockRecord(*r);
    // The record is given back before the values are read, so the checks below see what the render
    // block itself keeps.
    EXPECT_TRUE(ZKBlockRecord::Release(r));
    const ZKRenderBlock& rb = *manager.GetById(uid);
    EXPECT_EQ((std::vector<int32_t>{rb.GetValue(1), rb.GetValue(2), rb.GetValue(3)}),
              (std::vector<int32_t>{11, 12, 13}))
        << "a value is the number it started from";
    EXPECT_EQ((std::vector<int32_t>{rb.GetCurrentValue(1), rb.GetCurrentValue(2), rb.GetCurrentValue(3)}),
              (std::vector<int32_t>{21, 22, 23}))
        << "a current value is where it stands now";
}

// A block sent on a new fall while its last one still runs follows the new path.
TEST_F(RenderBridgeBlocks, ASecondFallWhileFallingTakesTheNewPath)
{
    ZKBoardModel board;
    SetUpBoard(board, 2, 8);
    FillRed(board, ZKBlockCover::None);
    ASSERT_TRUE(StartBridge(board, &info));
    // Both paths start at row 0 of column 1, and the second ends three rows lower. The fall start
    // takes their addresses, so they are locals that last for the whole test.
    const std::vector<ZKBlockMoveStep> first = StraightFall(1, 2), second = StraightFall(1, 5);
    const uint32_t uid = board.GetBlock(1, 5)->Uid;
    ZKIRenderBlock* port = blocks.GetById(uid);
    ASSERT_NE(port, nullptr);
    ZKFallStart start;
    start.Board = &board;
    start.Steps = &first;
    ASSERT_TRUE(port->StartFall(start));
    // Six frames are 0.375 s, enough to be under way but not to finish the two cells; the
    // assertion after the loop guards that assumption.
    for (int i = 0; i < 6; ++i)
        BridgeFrame(Frame16);
    ASSERT_EQ(port->GetStateId(), ZKRenderBlockStateId::FullStepDown) << "still on the first path";
    start.Steps = &second;
    ASSERT_TRUE(port->StartFall(start));
    ZKRenderBlock& rb = *manager.GetById(uid);
    const int frames = RunUntilNoState(rb, 1000);
    // A result of 1000 would mean that the frame limit was reached and the block never came to
    // rest.
    ASSERT_LT(frames, 1000);
    EXPECT_FLOAT_EQ(View(rb).position.x, 1.0f);
    // Rows count downwards while the view's y axis points up, so row 5 is at y = -5. A block that
    // had kept to the first path would stand at -2.
    EXPECT_FLOAT_EQ(View(rb).position.y, -5.0f) << "lands where the second path ends";
}

TEST_F(RenderBridgeBlocks, APlayLeavesEveryRenderBlockOnItsCellAndEndsAsHeadless)
{
    using namespace ZKIngamePlayTest;
    // The play without a presentation gives the reference result. It shares the stage, the seed
    // and the ticks with the bridged one, which leaves the bridge as the difference between them.
    Play headless([](ZKIngameContext::Services& s) { s.Ticks = FixedTicks; });
    ASSERT_TRUE(headless.Setup(Play::MakeStart(ClearingStage), Seed).ok());
    ASSERT_TRUE(headless.context.Start());
    headless.RunToEnd();

    Play play([&](ZKIngameContext::Services& s) { BridgedServices(s); });
    ASSERT_TRUE(StartBridgedPlay(play));
    int still = 0;
    std::vector<std::string> misplaced;
    play.RunToEnd(200000,
                  [&]
                  {
                      // The clock has to step before the early return: most falls play while the
                      // game is not idle, and skipping those frames would hold up the render
                      // blocks.
                      clock.Step(Dt);
                      // Positions are compared only when the game waits for input and nothing is
                      // queued, since a block in mid-fall may rightly be away from its cell.
                      if (play.Kind() != ZKIngameProcessKind::InputIdle || bridge.HasQueuedPresentation())
                          return false;
                      ++still;
                      const ZKBoardModel& board = play.context.GetBoard();
                      for (int y = board.GetTop(); y < board.GetBottom(); ++y)
                          for (int x = board.GetLeft(); x < board.GetRight(); ++x)
                          {
                              const ZKBlock* b = board.GetBlock(x, y);
                              // Empty and unusable cells, and blocks without an id, have no
                              // visible block whose place could be compared.
                              if (!b || b->Color == ZKBlockColor::Empty ||
                                  b->Color == ZKBlockColor::Unusable || b->Uid == 0)
                                  continue;
                              const ZKRenderBlock* rb = manager.GetById(b->Uid);
                              if (!rb || rb->GetGridX() != x || rb->GetGridY() != y)
                                  misplaced.push_back(std::to_string(x) + "," + std::to_string(y));
                          }
                      // Returning true ends the run, so it stops at the first still frame with a
                      // misplaced block, and the list names the cells of that one frame.
                      return !misplaced.empty();
                  });
    EXPECT_EQ(misplaced, std::vector<std::string>{});
    // Guards against a run in which the comparison hardly ever took place and the empty list
    // proved nothing.
    EXPECT_GT(still, 5);
    EXPECT_EQ(*play.context.GetBoard().ComputeChecksum(), *headless.context.GetBoard().ComputeChecksum());
    // Equal draw counts show that the presentation takes no numbers from the play's random
    // generator, which would shift every later draw.
    EXPECT_EQ(play.context.GetRandom().GetDrawCount(), headless.context.GetRandom().GetDrawCount());
    EXPECT_GT(drops.Drops, 0);
}
// A driver that hands the bridge its own frames (a sim, a replay, a speed-up)
// never steps the engine clock: the falls must still play out and the play end.
TEST_F(RenderBridgeBlocks, APlayDrivenByItsOwnFramesEndsWithoutTheEngineClock)
{
    using namespace ZKIngamePlayTest;
    Play headless([](ZKIngameContext::Services& s) { s.Ticks = FixedTicks; });
    ASSERT_TRUE(headless.Setup(Play::MakeStart(ClearingStage), Seed).ok());
    ASSERT_TRUE(headless.context.Start());
    headless.RunToEnd();

    Play play([&](ZKIngameContext::Services& s) { BridgedServices(s); });
    ASSERT_TRUE(StartBridgedPlay(play));
    // No callback is passed, so nothing here steps the engine clock, unlike in the play above.
    play.RunToEnd(20000);
    ASSERT_TRUE(play.host.HasLeft()) << "frames " << play.frames;
    EXPECT_EQ(*play.context.GetBoard().ComputeChecksum(), *headless.context.GetBoard().ComputeChecksum());
    // The end of the play alone is not enough: a render block still busy here would be one whose
    // state never finished.
    for (int i = 0; i < manager.GetCount(); ++i)
        EXPECT_FALSE(manager.GetByIndex(i)->IsBusy()) << i;
}

// The idle player's hint reaches the real render blocks: the hinted blocks
// loop their hint until the player's next swap ends it.
TEST_F(RenderBridgeBlocks, TheHintGlowsOnTheRenderBlocksUntilTheNextSwap)
{
    using namespace ZKIngamePlayTest;
    Play play([&](ZKIngameContext::Services& s) { BridgedServices(s); });
    // Setup is called directly because this play passes false as its last argument, which
    // StartBridgedPlay does not do.
    ASSERT_TRUE(play.Setup(Play::MakeStart(ClearingStage), Seed, false).ok());
    ASSERT_TRUE(StartBridge(play.context.GetBoard(), &play.context.GetInfo()) && play.context.Start());
    // Counts the render blocks that are in the hint state at the moment of the call, so it can be
    // asked again after the swap.
    const auto hinting = [this]
    {
        int n = 0;
        for (int i = 0; i < manager.GetCount(); ++i)
            n += manager.GetByIndex(i)->GetCurrentStateKind() == ZKRenderBlockStateKind::PossibleSwap ? 1 : 0;
        return n;
    };
    play.RunToEnd(20000,
                  [&]
                  {
                      clock.Step(Dt);
                      // Stops on the first frame in which a hint shows, so the swap below happens
                      // while it still loops.
                      return hinting() > 0;
                  });
    ASSERT_EQ(play.Kind(), ZKIngameProcessKind::InputIdle);
    EXPECT_GE(hinting(), 2) << "the block that moves and those it lines up";

    // A swap that matches nothing ends the hint at once.
    const ZKBoardModel& board = play.context.GetBoard();
    ZKMatchFinder& finder = play.context.GetMatchFinder();
    // Looks for two movable neighbours in a row that neither merge, nor form a swap pair, nor
    // match when swapped. A swap that did something would start other states, and the hint could
    // then end for that reason.
    for (int y = board.GetTop(); y < board.GetBottom(); ++y)
        for (int x = 0; x + 1 < board.GetWidth(); ++x)
        {
            const ZKBlock* a = board.GetBlock(x, y);
            const ZKBlock* b = board.GetBlock(x + 1, y);
            if (!a || !b || !a->IsMovable() || !b->IsMovable() || finder.IsMergePairAny({x, y}, {x + 1, y}) ||
                finder.IsSwapPairAny({x, y}, {x + 1, y}) || finder.CanSwap({x, y}, {x + 1, y}))
                continue;
            play.context.GetInputController().OnPressBlock(a->Uid);
            play.context.GetInputController().OnDragToBlock(b->Uid);
            // No frame is stepped after the drag, so the input itself must have ended the hint.
            EXPECT_EQ(hinting(), 0);
            return;
        }
    // Reached when no pair fits, so that a board without one fails instead of passing unchecked.
    FAIL() << "no swap that matches nothing";
}
} // namespace
