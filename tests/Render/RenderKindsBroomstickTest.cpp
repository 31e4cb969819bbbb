// The broomstick slide of a render block: a frame's wait, the slide along
// its steps at the tuning's pace, in front when it is the broom's target,
// and the end on its last cell.

#include "ZKBridgeRenderBlocks.h"
#include "ZKRenderBlockFixture.h"

#include <gtest/gtest.h>

namespace
{
class RenderKindsBroomstick : public ZKRenderBlockFixture
{
protected:
    ZKBridgeStateFactory bridgeStates;
    void SetUp() override
    {
        factory = &bridgeStates;
        game.m_skillBroomStickTurnPerSpeed = 0.25f;
        ZKRenderBlockFixture::SetUp();
    }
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
        const uint32_t uid = target ? 1 : 2;
        ZKRenderBlock& rb = Bind(uid, 0, 0);
        const std::vector<ZKBlockMoveStep> steps = {Step(0, {0, 0}, {0, 1}), Step(1, {0, 1}, {0, 2})};
        Change<ZKRenderBlockStateParam_SkillBroomstick>(rb, false, target, &steps);
        ASSERT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::SkillBroomstick);
        EXPECT_EQ(View(rb).modDepth, target ? 100000 : 0) << "only the target slides in front";
        const auto start = View(rb).position;
        Frame();
        EXPECT_EQ(View(rb).position.y, start.y) << "it waits a frame";
        Frames(10);
        EXPECT_NE(View(rb).position.y, start.y) << "then it slides";
        const int frames = RunUntilNoState(rb);
        EXPECT_NEAR(11 + frames, 2 + 0.5f / Dt, 3) << "two steps of 0.25 s";
        // One local unit per cell, y up: row 2 is at -2.
        EXPECT_EQ(View(rb).position.y, -2.0f) << "it ends on its last cell";
        EXPECT_EQ(View(rb).modDepth, 0) << "and back at its depth";
    }
}
} // namespace
