// The broomstick slide of a render block: a frame's wait, the slide along
// its steps at the tuning's pace, in front when it is the broom's target,
// and the end on its last cell; the broom's follower over a slide that
// really starts.

#include "ZKBlockRecord.h"
#include "ZKBoardTestSupport.h"
#include "ZKBridgeRenderBlocks.h"
#include "ZKRenderBlockFixture.h"
#include "ZKRenderKindScript.h"
#include "ZKRenderManager.h"
#include "ZKRenderProcessors.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace
{
// Runs render blocks with the bridge's states, at a pace of 0.25 s per step.
class RenderKindsBroomstick : public ZKRenderBlockFixture
{
protected:
    ZKBridgeStateFactory bridgeStates;
    void SetUp() override
    {
        // The factory and the pace are put in place before the base fixture sets up. The follower
        // tests skip this override when they want a block without states.
        factory = &bridgeStates;
        game.m_skillBroomStickTurnPerSpeed = 0.25f;
        ZKRenderBlockFixture::SetUp();
    }
    // One step of a slide; the time counts turns from 0, and consecutive steps should join, one's
    // end being the next one's start.
    static ZKBlockMoveStep Step(int time, ZKGridPoint from, ZKGridPoint to)
    {
        ZKBlockMoveStep s;
        s.Time = time;
        s.From = from;
        s.To = to;
        s.ToDirection = ZKBoardDirection::Bottom;
        return s;
    }
};

TEST_F(RenderKindsBroomstick, ASweptBlockSlidesAlongItsStepsAndEndsOnItsLastCell)
{
    for (const bool target : {true, false})
    {
        SCOPED_TRACE(target ? "the broom's target" : "a swept block");
        // Each round binds a block under its own number, so the second does not start from the
        // state the first one left.
        const uint32_t uid = target ? 1 : 2;
        ZKRenderBlock& rb = Bind(uid, 0, 0);
        const std::vector<ZKBlockMoveStep> steps = {Step(0, {0, 0}, {0, 1}), Step(1, {0, 1}, {0, 2})};
        // The steps go in by address. The vector lives until the end of the round, after the slide
        // is over.
        Change<ZKRenderBlockStateParam_SkillBroomstick>(rb, false, target, &steps);
        ASSERT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::SkillBroomstick);
        EXPECT_EQ(View(rb).modDepth, target ? 100000 : 0) << "only the target slides in front";
        const auto start = View(rb).position;
        Frame();
        EXPECT_EQ(View(rb).position.y, start.y) << "it waits a frame";
        Frames(10);
        EXPECT_NE(View(rb).position.y, start.y) << "then it slides";
        const int frames = RunUntilNoState(rb);
        // Eleven frames have already run, one of waiting and ten of sliding, so they are added to
        // the rest. Two steps make 0.5 s, which at sixty frames a second is 30 frames, plus 2 for
        // entering and leaving, with 3 frames of tolerance.
        EXPECT_NEAR(11 + frames, 2 + 0.5f / Dt, 3) << "two steps of 0.25 s";
        // One local unit per cell, y up: row 2 is at -2.
        EXPECT_EQ(View(rb).position.y, -2.0f) << "it ends on its last cell";
        EXPECT_EQ(View(rb).modDepth, 0) << "and back at its depth";
    }
}

// The broom's processor over real render blocks behind the bridge: records
// for one block, three frames apart.
struct FollowerCase
{
    const char* name;
    bool withStates; // without, the block refuses every slide
    int brooms;
    int followers;
    friend std::ostream& operator<<(std::ostream& out, const FollowerCase& c) { return out << c.name; }
};

// Joins two managers: render runs the broom's processor, while the inherited manager holds the
// real render blocks. The ports between them carry the processor's requests to the blocks, and the
// log records the effects asked for.
class RenderKindsBroomFollower : public RenderKindsBroomstick, public testing::WithParamInterface<FollowerCase>
{
protected:
    ZKBoardModel board;
    ZKRenderTest::KindLog log;
    ZKRenderTest::KindEffects fx;
    ZKRenderTest::KindSound sound;
    ZKRenderManager render;
    std::unique_ptr<ZKBridgeRenderBlocks> ports;
    float now = 0.0f;
    void SetUp() override
    {
        // Going straight to the base fixture leaves out the bridge's state factory, and that is
        // what makes the block refuse the slide.
        if (GetParam().withStates)
            RenderKindsBroomstick::SetUp();
        else
            ZKRenderBlockFixture::SetUp();
        SetUpBoard(board, 3, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Put(board, x, y, ZKBlockColor::Red);
        // The log reads the time through this pointer, so Run only has to advance now.
        log.Clock = &now;
        fx.Log = &log;
        sound.Log = &log;
        ports = std::make_unique<ZKBridgeRenderBlocks>(manager);
        ZKRenderManager::Services s;
        s.Board = &board;
        s.Blocks = ports.get();
        s.Effects = &fx;
        s.Sound = &sound;
        s.Info = &info;
        s.Properties = &game;
        s.BlockProperties = &block;
        ASSERT_TRUE(render.Initialize(s));
    }
    // Released here, while the board, ports and recorders it was given by pointer still exist.
    void TearDown() override { render.Release(); }
    // Queues one broom for the block. Both records come from the same block but from separate
    // Create calls, so the two fields do not share one record.
    void Sweep(const ZKBlock& b)
    {
        auto* r = static_cast<ZKRenderFields_Skill*>(render.CreateRenderData(ZKRenderKind::SkillBroomstick));
        r->UseKind = ZKSkillUseKind::UseItem;
        r->MoveRecord = ZKBlockRecord::Create(b, 0.0f);
        r->RecordA = ZKBlockRecord::Create(b, 0.0f);
        r->MoveSteps = {Step(0, {0, 0}, {0, 1}), Step(1, {0, 1}, {0, 2})};
        render.EnqueueRenderData(r);
    }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // The processor goes first, so a slide it starts is already updated by the block
            // manager in the same frame. The clock moves last, which stamps the first frame with
            // 0.
            render.Update(Dt);
            manager.Update(Dt);
            now += Dt;
        }
    }
    int Followers() const
    {
        int n = 0;
        for (const std::string& l : log.Lines)
            n += l.find("broom follower") != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_P(RenderKindsBroomFollower, TheFollowerPlaysOncePerSlideThatStarts)
{
    const FollowerCase& c = GetParam();
    const ZKBlock* b = board.GetBlock(0, 0);
    // Bound under the board block's own number, by which the records made from that block can find
    // it.
    ZKRenderBlock& rb = Bind(b->Uid, 0, 0);
    // The second broom arrives after three frames, while the first slide still has most of its
    // half second to go, and must add no follower.
    for (int i = 0; i < c.brooms; ++i)
    {
        Sweep(*b);
        Run(3);
    }
    EXPECT_EQ(rb.GetCurrentStateKind(),
              c.withStates ? ZKRenderBlockStateKind::SkillBroomstick : ZKRenderBlockStateKind::None);
    EXPECT_EQ(Followers(), c.followers);
    // Far longer than a slide, so every processor has ended before the pool is checked for ones
    // not given back.
    Run(120);
    EXPECT_TRUE(render.GetProcessManager().IsPoolBalanced());
}

// The two numbers in each case are brooms sent and followers expected. A follower counts slides
// that begin, not brooms, hence 1 and 0 for the refusal and 2 and 1 for the overlap.
INSTANTIATE_TEST_SUITE_P(Brooms, RenderKindsBroomFollower,
                         testing::Values(FollowerCase{"a slide that starts", true, 1, 1},
                                         FollowerCase{"a block that refuses the slide", false, 1, 0},
                                         FollowerCase{"a second broom while the first slide runs", true, 2, 1}));
} // namespace
