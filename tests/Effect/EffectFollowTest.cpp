// The broom over the block it sweeps: it follows the block's way, ends on
// its length and calls back once, also when taken off first or not shown.
#include "ZKEffectTestKit.h"

#include "ZKGamePropertyData.h"
#include "ZKUIEffectFollow.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using V3 = engine::Vector3;
using K = ZKIngameEffectKind;

namespace
{
// Null when no broom is active, so a caller checks the result before reading from it. With several
// on screen it gives the first in the active list.
ZKUIEffect* Broom(ZKEffectPool& pool)
{
    for (ZKUIEffect* e : pool.GetActiveList())
        if (e->GetKind() == K::SkillBroomStickFollower)
            return e;
    return nullptr;
}

// Rounds to the nearest whole frame: adding 0.5 before the cast keeps a quotient that lands just
// under a whole number from losing a frame.
int FramesUntil(ZKEffectTest::Screen& s, float seconds)
{
    const int frames = static_cast<int>(seconds / ZKEffectTest::Dt + 0.5f);
    for (int i = 0; i < frames; ++i)
        s.pool.Update(ZKEffectTest::Dt);
    return frames;
}
} // namespace

TEST(EffectFollow, TheBroomFollowsTheBlocksWayAndEndsOnItsLength)
{
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* name;
        std::vector<ZKEffectFollowPoint> way;
        float seconds;
        float at;     // seconds into the play
        V3 expected;  // where the broom is then
        float length; // when it ends
    };
    // Two units right in the first half second, then two down in the next. At 0.75 s it is half
    // through the second step, at {2, -1}; a play of 1.5 s leaves another half second standing on
    // the end.
    const std::vector<ZKEffectFollowPoint> slide{{0.0f, {0, 0, 0}}, {0.5f, {2, 0, 0}}, {1.0f, {2, -2, 0}}};
    // The last two rows expect the clip's 0.3 s as the length while the way keeps its own times:
    // at 0.1 s the broom is 0.1 / 0.5 of the first 2 units along, at x = 0.4.
    const Case cases[] = {
        {"at the start", slide, 1.5f, 0.0f, {0, 0, 0}, 1.5f},
        {"halfway along the first step", slide, 1.5f, 0.25f, {1, 0, 0}, 1.5f},
        {"on the turn", slide, 1.5f, 0.5f, {2, 0, 0}, 1.5f},
        {"into the second step", slide, 1.5f, 0.75f, {2, -1, 0}, 1.5f},
        {"after the way, on its end", slide, 1.5f, 1.25f, {2, -2, 0}, 1.5f},
        {"points given out of order", {slide[2], slide[0], slide[1]}, 1.5f, 0.25f, {1, 0, 0}, 1.5f},
        {"a way starting later waits on its first point", {{0.5f, {3, 3, 0}}, {1.0f, {5, 3, 0}}}, 1.0f, 0.25f,
         {3, 3, 0}, 1.0f},
        {"no way: it stays where it was placed", {}, 0.5f, 0.25f, {0, 0, 0}, 0.5f},
        {"a point at no time is left out", {{NaN, {9, 9, 0}}, slide[0], slide[1]}, 1.0f, 0.25f, {1, 0, 0}, 1.0f},
        {"a length that is not a number: the clip's", slide, NaN, 0.1f, {0.4f, 0, 0}, 0.3f},
        {"a length below 0: the clip's", slide, -1.0f, 0.1f, {0.4f, 0, 0}, 0.3f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh screen for each case, so no pooled broom brings a way over from the case before.
        ZKEffectTest::Screen s;
        int ended = 0;
        EXPECT_TRUE(s.manager.PlaySkillBroomStickFollower(c.way, c.seconds, [&] { ++ended; }));
        ZKUIEffect* broom = Broom(s.pool);
        ASSERT_NE(broom, nullptr);
        FramesUntil(s, c.at);
        const V3 at = broom->GetWorldPosition();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        // Every case samples before its length is up, so the callback must still be waiting here.
        EXPECT_EQ(ended, 0);
        const int frames = s.RunUntilIdle();
        // The time stepped is whole frames while c.at is the time asked for, hence the tolerance
        // of one and a half frames.
        EXPECT_NEAR(c.at + static_cast<float>(frames) * ZKEffectTest::Dt, c.length, 1.5f * ZKEffectTest::Dt);
        EXPECT_EQ(ended, 1);
    }
}

TEST(EffectFollow, ThePooledBroomForgetsItsOldWayAndEveryPlayCallsBackOnce)
{
    ZKEffectTest::Screen s;
    int ended = 0;
    s.manager.PlaySkillBroomStickFollower({{0.0f, {4, 4, 0}}, {1.0f, {6, 4, 0}}}, 0.5f, [&] { ++ended; });
    ZKUIEffect* first = Broom(s.pool);
    // Taken off screen before its end: the callback runs then, once.
    s.pool.DeactivateAll();
    EXPECT_EQ(ended, 1);
    // One more frame would show a second, late call.
    s.pool.Update(ZKEffectTest::Dt);
    EXPECT_EQ(ended, 1);

    // The same broom again without a way stands where it is placed, not on
    // the old way's end.
    s.manager.PlaySkillBroomStickFollower({}, 0.5f, [&] { ++ended; });
    // Without the same object coming back, the position check below would prove nothing about a
    // leftover way, which would put it at {4.5, 4} by 0.25 s.
    ASSERT_EQ(Broom(s.pool), first);
    FramesUntil(s, 0.25f);
    EXPECT_EQ(first->GetWorldPosition(), (V3{0, 0, 0}));
    s.RunUntilIdle();
    EXPECT_EQ(ended, 2);
}

TEST(EffectFollow, WithEffectsOffNoBroomShowsAndTheCallbackRunsAtOnce)
{
    ZKEffectTest::Screen s;
    ZKGamePropertyData game;
    game.m_DebugDisableEffect = true;
    s.manager.SetProperties(&game, nullptr);
    int ended = 0;
    // The play still answers true, and no frame is stepped before the count is checked, so the
    // callback has to run inside the call.
    EXPECT_TRUE(s.manager.PlaySkillBroomStickFollower({{0.0f, {1, 1, 0}}}, 1.0f, [&] { ++ended; }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(s.pool.GetActiveCount(), 0u);
}
