/*
 * Lets the bot choose moves on a loaded stage and checks the commands it records. BotPlay ties the
 * bot to the board, match finder and block process of one play, and to a recorder that collects
 * its commands. Start has to succeed before TryAct is called. TryAct only records a command, so
 * the board stays as it was until a test carries the swap out through RunBlockLoop.
 */
#include "ZKBlockAI.h"
#include "ZKSkillAITestSupport.h"
#include "ZKSkillTestPlay.h"

#include <gtest/gtest.h>

namespace
{
struct BotPlay
{
    ZKSkillTestPlay play;
    ZKAICategory table;
    ZKRecordedCommands commands;
    // Declared last, so it is destroyed before the table, play and recorder that its references
    // point to.
    ZKBlockAI bot;

    bool Start(const ZKAIData* profile)
    {
        if (!play.Start("Stage_201.txt"))
            return false;
        AddPointRow(table, ZKAIPointKind::NormalBlock, 3);
        AddPointRow(table, ZKAIPointKind::SpecialBlockMake, 60, ZKBlockType::G_StripeBomb_X);
        AddPointRow(table, ZKAIPointKind::SpecialBlockMake, 80, ZKBlockType::G_WingBomb);
        ZKBlockAI::References refs;
        refs.Table = &table;
        refs.Info = &play.parts.info;
        // The actor is looked up here, so the play must already have been started.
        refs.Actor = play.actors.GetCurrentActor();
        refs.Board = &play.parts.board;
        refs.Finder = &play.parts.finder;
        refs.PlayArea = &play.process;
        refs.Commands = &commands;
        // A fixed seed keeps the bot's choices the same from run to run.
        refs.DecisionSeed = 17;
        return bot.Init(refs, profile);
    }

    // The cells of the last swap the bot pushed, read before the board moves.
    std::pair<ZKGridPoint, ZKGridPoint> LastSwap() const
    {
        // Needs a recorded swap: back() on an empty list is undefined, and both values are looked
        // up as blocks on the board.
        const auto& c = commands.Commands.back();
        return {play.parts.board.GetBlockPosition(c.Value1), play.parts.board.GetBlockPosition(c.Value2)};
    }
};

bool AreNeighbours(ZKGridPoint a, ZKGridPoint b)
{
    // The distance counts steps along the axes: (2,3) and (3,3) give 1, a diagonal pair gives 2
    // and a cell with itself 0.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}
} // namespace

TEST(ZKBlockAI, TheBotsMoveIsLegalAndThinkingLeavesTheBoardAndThePlaysDrawsAlone)
{
    ZKAIData profile;
    profile.MissRate = 0.3f;
    BotPlay bot;
    ASSERT_TRUE(bot.Start(&profile));
    // The sample stage is larger than the PvP checksum covers: compare every slot.
    const auto before = ZKBoardFingerprint(bot.play.parts.board);
    // The draw count catches a bot that uses up the play's random sequence even when the board
    // ends up unchanged.
    const uint64_t draws = bot.play.parts.rng.GetDrawCount();

    ASSERT_TRUE(bot.bot.TryAct());
    ASSERT_EQ(bot.commands.Commands.size(), 1u);
    const auto& command = bot.commands.Commands.front();
    EXPECT_EQ(command.ActorId, 1);
    EXPECT_EQ(ZKBoardFingerprint(bot.play.parts.board), before);
    EXPECT_EQ(bot.play.parts.rng.GetDrawCount(), draws);
    // Without this the unchanged board would prove little, since a bot that simulated nothing
    // would pass too.
    EXPECT_GT(bot.bot.GetSimulator().GetSimulatedCount(), 0u);

    ASSERT_EQ(command.Kind, ZKAICommandKind::SwapBlock) << "the sample stage starts without specials";
    const auto [a, b] = bot.LastSwap();
    EXPECT_TRUE(AreNeighbours(a, b));
    EXPECT_TRUE(bot.play.parts.finder.CanSwap(a, b));
}

TEST(ZKBlockAI, ABotWithoutAnAIRowPlaysWithTheDefaultProfile)
{
    BotPlay bot;
    ASSERT_TRUE(bot.Start(nullptr));
    // Compares addresses: a null profile makes the bot point at the shared default.
    EXPECT_EQ(bot.bot.GetAIData(), &ZKBlockAI::GetDefaultProfile());
    EXPECT_TRUE(bot.bot.TryAct());
    EXPECT_EQ(bot.commands.Commands.size(), 1u);
}

TEST(ZKBlockAI, TheBotPlaysTheSampleStageTurnAfterTurn)
{
    BotPlay bot;
    ASSERT_TRUE(bot.Start(nullptr));
    int turns = 0;
    // Counts finished swaps only: TryAct returning false ends the loop, and the break on a tap
    // leaves before the increment.
    for (; turns < 30 && bot.bot.TryAct(); ++turns)
    {
        if (bot.commands.Commands.back().Kind != ZKAICommandKind::SwapBlock)
            break; // a tap is the flow's to play
        const auto [a, b] = bot.LastSwap();
        ASSERT_TRUE(bot.play.parts.finder.CanSwap(a, b)) << "turn " << turns;
        // Carries out the recorded swap; without it the next TryAct would think about the same
        // board again.
        ASSERT_GT(bot.play.process.RunBlockLoop(a, b), 0) << "turn " << turns;
    }
    EXPECT_GE(turns, 5);
    // A tap as the last command means the loop was left early, which says nothing about the moves
    // remaining. The empty check comes first to guard back().
    if (bot.commands.Commands.empty() || bot.commands.Commands.back().Kind == ZKAICommandKind::SwapBlock)
    {
        EXPECT_TRUE(turns == 30 || !bot.play.parts.finder.HasMoveInArea(bot.play.process.GetPlayArea(true)))
            << "the bot stops only when its area has no move left";
    }
}

TEST(ZKBlockAI, TheThinkingWaitStaysInItsRangeAndUsesNoPlayDraw)
{
    BotPlay bot;
    ASSERT_TRUE(bot.Start(nullptr));
    const uint64_t draws = bot.play.parts.rng.GetDrawCount();
    for (int i = 0; i < 50; ++i)
    {
        const float wait = bot.bot.DrawThinkingWait(0.5f, 1.5f);
        EXPECT_GE(wait, 0.5f);
        EXPECT_LE(wait, 1.5f);
    }
    // With the bounds reversed the wait is the first argument, exactly.
    EXPECT_EQ(bot.bot.DrawThinkingWait(2.0f, 1.0f), 2.0f);
    EXPECT_EQ(bot.play.parts.rng.GetDrawCount(), draws);
}

TEST(ZKBlockAI, InitRefusesAPlayWithoutItsParts)
{
    ZKBlockAI bot;
    EXPECT_FALSE(bot.Init({}, nullptr));
    // After a refused Init the bot must decline to act, since it has no parts to work with.
    EXPECT_FALSE(bot.TryAct());
}
