// The game's view ports hand the broom the way its block slides, in the
// effects' space, so the broom stays over the block it sweeps.
#include "ZKBlockMoveStep.h"
#include "ZKEffectTestKit.h"
#include "ZKIngameViewPorts.h"
#include "ZKRenderBlockServices.h"

#include <gtest/gtest.h>

#include <vector>

using V3 = engine::Vector3;

namespace
{
// Ten units a cell, rows down the screen.
struct TenMapper final : ZKIRenderBlockMapper
{
    int32_t GetColumns() const override { return 9; }
    int32_t GetRows() const override { return 9; }
    int32_t GetCellWidth() const override { return 10; }
    bool IsMirrored() const override { return false; }
    // Rows count downwards while y grows upwards, hence the minus: cell (2, 3) lies at (20, -30).
    engine::Vector2 CellToLocal(float x, float y) const override { return {x * 10.0f, -y * 10.0f}; }
};

ZKBlockMoveStep Down(int time, ZKGridPoint from)
{
    ZKBlockMoveStep s;
    // Counted in steps, not seconds: with steps of 0.25 s, a Time of 1 begins at 0.25 s.
    s.Time = time;
    s.From = from;
    s.To = {from.x, from.y + 1};
    s.ToDirection = ZKBoardDirection::Top;
    return s;
}
} // namespace

TEST(GameViewPortsBroom, TheBroomFollowsItsBlocksSlideAndEndsWithIt)
{
    struct Case
    {
        const char* name;
        std::vector<ZKBlockMoveStep> steps;
        float at;
        V3 expected;
    };
    const std::vector<ZKBlockMoveStep> slide{Down(0, {2, 2}), Down(1, {2, 3})};
    // At 0.1 s the first step is 0.4 done, so y is -20 - 4 = -24. At 0.35 s the second is 0.4
    // done, from -30 to -34. At 0.125 s a step with Time 1 has not begun, so the broom waits at
    // cell (4, 0), which is (40, 0).
    const Case cases[] = {
        {"into the first step", slide, 0.1f, {20, -24, 0}},
        {"into the second", slide, 0.35f, {20, -34, 0}},
        {"a slide that starts a step later waits on its first cell", {Down(1, {4, 0})}, 0.125f, {40, 0, 0}},
        {"no steps: it stays at the origin", {}, 0.25f, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKEffectTest::Screen s;
        TenMapper mapper;
        ZKIngameViewPorts::Targets t;
        t.Effects = [&s] { return &s.manager; };
        t.Mapper = &mapper;
        ZKIngameViewPorts ports(t);
        // The last two arguments are the seconds per step and the seconds of the whole slide.
        ports.PlaySkillBroomStickFollower(7, c.steps, 0.25f, 0.5f);
        ASSERT_EQ(s.pool.GetActiveCount(), 1u);
        const ZKUIEffect* broom = s.pool.GetActiveList().front();
        EXPECT_EQ(broom->GetKind(), ZKIngameEffectKind::SkillBroomStickFollower);
        // Adding a half rounds to the nearest frame; a plain cast would lose one when the quotient
        // falls just below a whole number.
        const int frames = static_cast<int>(c.at / ZKEffectTest::Dt + 0.5f);
        for (int i = 0; i < frames; ++i)
            s.pool.Update(ZKEffectTest::Dt);
        EXPECT_NEAR(broom->GetWorldPosition().x, c.expected.x, 0.05f);
        EXPECT_NEAR(broom->GetWorldPosition().y, c.expected.y, 0.05f);
        // Over with the slide's seconds.
        const int rest = s.RunUntilIdle();
        // The frames already run count too. The total is 0.5 s in every case, even with one step
        // or none, so the length comes from the argument and not from the steps.
        EXPECT_NEAR(c.at + static_cast<float>(rest) * ZKEffectTest::Dt, 0.5f, 1.5f * ZKEffectTest::Dt);
    }
}
