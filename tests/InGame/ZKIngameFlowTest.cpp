// Whole headless plays of the sample stages: from StartGame to the result.

#include "ZKIngameMode_Simulation.h"
#include "ZKIngamePlayFixture.h"

#include <gtest/gtest.h>

using ZKIngamePlayTest::Play;

TEST(IngameFlow, ASimulatedPlayReachesItsResult)
{
    Play play;
    play.context.SetModeFactory([](const ZKIngameStartInfo&)
                                { return std::make_unique<ZKIngameMode_Simulation>(); });
    ASSERT_TRUE(play.context.SetupGame(Play::MakeStart(101), 4711).ok());
    ASSERT_TRUE(play.context.Start());
    play.RunToEnd();
    EXPECT_EQ(play.Kind(), ZKIngameProcessKind::ResultGame);
    EXPECT_GT(play.context.GetInfo().Turn, 0);
    EXPECT_EQ(play.context.GetFrameErrorCount(), 0);
}
