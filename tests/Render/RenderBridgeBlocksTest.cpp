// The render bridge over the real render blocks: the fall state the bridge
// brings plays in the render-block manager, lasts what the estimate says,
// and a whole play leaves every render block on its block's cell.

#include "ZKBlock.h"
#include "ZKBoardTestSupport.h"
#include "ZKBridgeRenderBlocks.h"
#include "ZKIngamePlayFixture.h"
#include "ZKLogCapture.h"
#include "ZKRenderBlockFixture.h"
#include "ZKRenderFakes.h"
#include "ZKRenderPresentation.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Frame16 = 0.0625f;
constexpr float Freeze = 0.25f;

uint64_t FixedTicks()
{
    return 20261230;
}

class RenderBridgeBlocks : public ZKRenderBlockFixture
{
protected:
    ZKBridgeStateFactory bridgeStates;
    ZKBridgeRenderBlocks blocks{manager};
    ZKRenderTest::FakeBoardView boardView;
    ZKRenderTest::FakeSound drops;
    ZKRenderPresentation bridge;

    void SetUp() override
    {
        bridgeStates.Shared.Blocks = &blocks;
        bridgeStates.Shared.BoardView = &boardView;
        bridgeStates.Shared.Sound = &drops;
        bridgeStates.Shared.Properties = &game;
        factory = &bridgeStates;
        game.m_BlockFulldownstepFreezeTime = Freeze;
        ZKRenderBlockFixture::SetUp();
    }
    void TearDown() override { bridge.Release(); }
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
    void BridgedServices(ZKIngameContext::Services& s)
    {
        s.Presentation = &bridge;
        s.Ticks = FixedTicks;
    }
    // The clearing stage set up and started through the bridge.
    bool StartBridgedPlay(ZKIngamePlayTest::Play& play)
    {
        using namespace ZKIngamePlayTest;
        return play.Setup(Play::MakeStart(ClearingStage), Seed).ok() &&
               StartBridge(play.context.GetBoard(), &play.context.GetInfo()) && play.context.Start();
    }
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
    for (ZKBlock* b : board.GetBlocks())
        b->Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0, 0,
                 0, 0);
    ASSERT_TRUE(StartBridge(board, &info));
    for (const int n : {1, 3, 6})
    {
        ZKBlock* b = board.GetBlock(1, n);
        b->MoveSteps.clear();
        for (int i = 0; i < n; ++i)
        {
            ZKBlockMoveStep s;
            s.Time = i;
            s.From = {1, i};
            s.To = {1, i + 1};
            b->MoveSteps.push_back(s);
        }
        const float estimate = bridge.GetManager().EstimateFallDuration(*b, 0.0f, 1.0f);
        bridge.GetManager().QueueFullStepDown(0);
        ZKRenderBlock* rb = manager.GetById(b->Uid);
        ASSERT_NE(rb, nullptr);
        // The record starts and hands the fall over; the state takes its
        // first step in that same frame.
        BridgeFrame(Frame16);
        ASSERT_EQ(rb->GetCurrentStateKind(), ZKRenderBlockStateKind::FullStepDown) << n;
        int frames = 1;
        while (rb->GetCurrentStateKind() == ZKRenderBlockStateKind::FullStepDown && frames < 1000)
        {
            BridgeFrame(Frame16);
            ++frames;
        }
        EXPECT_FLOAT_EQ(frames * Frame16 - Freeze, estimate) << n << " cells";
        EXPECT_EQ(rb->GetGridX(), 1);
        EXPECT_EQ(rb->GetGridY(), n);
        b->MoveSteps.clear();
        for (int i = 0; i < 10; ++i)
            BridgeFrame(Frame16);
        EXPECT_TRUE(bridge.CheckBalanced());
    }
}

TEST_F(RenderBridgeBlocks, ABoardBuiltAgainKeepsOneRenderBlockPerBlock)
{
    ZKBoardModel board;
    SetUpBoard(board, 3, 3);
    for (ZKBlock* b : board.GetBlocks())
        b->Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0, 0,
                 0, 0);
    ASSERT_TRUE(StartBridge(board, &info));
    ASSERT_EQ(manager.GetCount(), 9);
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
    for (ZKBlock* b : board.GetBlocks())
        b->Setup(ZKBlockColor::Red, ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::Cement, 0, 0, 0,
                 0, 0, 0);
    board.GetBlock(0, 0)->Reset();
    board.GetBlock(1, 0)->Reset();
    ASSERT_TRUE(StartBridge(board, &info));
    const ZKRenderBlock* empty = manager.GetAt(0, 0);
    ASSERT_NE(empty, nullptr) << "the emptied cell keeps its block record and so a render block";
    EXPECT_EQ(empty->GetColor(), ZKBlockColor::Empty);
    EXPECT_FALSE(empty->IsVisible());
    EXPECT_EQ(bridge.GetManager().CountOpenCorners(1, 1), 2);
    EXPECT_EQ(bridge.GetManager().CountOpenCorners(1, 2), 2) << "below the board: no render block";
    EXPECT_EQ(bridge.GetManager().CountOpenCorners(2, 2), 3);
}

TEST_F(RenderBridgeBlocks, APlayLeavesEveryRenderBlockOnItsCellAndEndsAsHeadless)
{
    using namespace ZKIngamePlayTest;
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
                      clock.Step(Dt);
                      if (play.Kind() != ZKIngameProcessKind::InputIdle || bridge.HasQueuedPresentation())
                          return false;
                      ++still;
                      const ZKBoardModel& board = play.context.GetBoard();
                      for (int y = board.GetTop(); y < board.GetBottom(); ++y)
                          for (int x = board.GetLeft(); x < board.GetRight(); ++x)
                          {
                              const ZKBlock* b = board.GetBlock(x, y);
                              if (!b || b->Color == ZKBlockColor::Empty ||
                                  b->Color == ZKBlockColor::Unusable || b->Uid == 0)
                                  continue;
                              const ZKRenderBlock* rb = manager.GetById(b->Uid);
                              if (!rb || rb->GetGridX() != x || rb->GetGridY() != y)
                                  misplaced.push_back(std::to_string(x) + "," + std::to_string(y));
                          }
                      return !misplaced.empty();
                  });
    EXPECT_EQ(misplaced, std::vector<std::string>{});
    EXPECT_GT(still, 5);
    EXPECT_EQ(*play.context.GetBoard().ComputeChecksum(), *headless.context.GetBoard().ComputeChecksum());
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
    play.RunToEnd(20000);
    ASSERT_TRUE(play.host.HasLeft()) << "frames " << play.frames;
    EXPECT_EQ(*play.context.GetBoard().ComputeChecksum(), *headless.context.GetBoard().ComputeChecksum());
    for (int i = 0; i < manager.GetCount(); ++i)
        EXPECT_FALSE(manager.GetByIndex(i)->IsBusy()) << i;
}
} // namespace
