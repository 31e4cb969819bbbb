/*
 * Runs the benchmark entries on the fake game, whose results depend only on seed, stage and salt,
 * so a moved signature comes from the runner or from the salt.
 */
#include "ZKSimBench.h"
#include "ZKSimFakeGame.h"

#include <gtest/gtest.h>

// The signature must move when any one final board moves, and only then.
TEST(SimBench, TheSignatureFollowsEveryFinalBoard)
{
    ZKSimFakeGame game;
    const auto entries = ZKSimBench::Entries();
    auto first = ZKSimBench::Run(game, entries, 3);
    auto again = ZKSimBench::Run(game, entries, 1);
    ASSERT_TRUE(first.ok()) << first.error().ToString();
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(first->ToLine(), again->ToLine());
    EXPECT_EQ(first->Plays, 18u);

    // The salt adds one to every checksum and touches no turn count, so Boards must differ while
    // Turns stays.
    game.ChecksumSalt = 1;
    auto salted = ZKSimBench::Run(game, entries, 3);
    ASSERT_TRUE(salted.ok());
    EXPECT_EQ(salted->Turns, first->Turns);
    EXPECT_NE(salted->Boards, first->Boards);
}

TEST(SimBench, AnUnknownStageNamesItself)
{
    ZKSimFakeGame game;
    auto sig = ZKSimBench::Run(game, {{"777", 1, 2}}, 2);
    ASSERT_FALSE(sig.ok());
    EXPECT_EQ(sig.error().message, "no stage '777'");
}
