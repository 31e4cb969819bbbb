/*
 * Checks the skills that alter blocks instead of destroying them: covering, recolouring, turning
 * into specials, sweeping a colour to one side and turning the board. Each test draws a board in
 * letters, runs a skill through the manager and then compares letters, block types or the number
 * of random draws. Where the pick depends on the random source, a test checks limits or totals, or
 * reads the chosen colour from the result. A target uid of 0 means that no block was picked, which
 * suits the random skills and is refused by jelly.
 */
#include "ZKExecuterTestPlay.h"
#include "ZKSkillExecuter_RotateBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

using B = ZKSkillBehaviourKind;
using A = ZKSkillApplyKind;

namespace
{
int CountType(const ZKBoardModel& board, ZKBlockType type)
{
    return static_cast<int>(std::count_if(board.GetBlocks().begin(), board.GetBlocks().end(),
                                          [type](const ZKBlock* b) { return b->Type == type; }));
}
} // namespace

TEST(ZKSkillChangeExecuter, JellyCoversThePickedBlockWithFiveHitPoints)
{
    ZKExecuterTestPlay play({"RG"});
    const ZKSkillInstance skill = play.MakeSkill(B::BlockChangeGimmickJelly);
    ASSERT_TRUE(play.manager.CanUse(&skill, play.UidAt(0, 0), 0));
    ASSERT_TRUE(play.manager.Use(&skill, play.UidAt(0, 0), 0, ZKSkillUseKind::UseSkill));
    EXPECT_EQ(play.board.GetBlock(0, 0)->Overlay, ZKBlockOverlay::Jelly);
    // The jelly's strength is kept in SubHp. The row leaves its values at 0, so the five does not
    // come from there.
    EXPECT_EQ(play.board.GetBlock(0, 0)->SubHp, 5);
    EXPECT_FALSE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill)) << "jelly needs a target";
}

TEST(ZKSkillChangeExecuter, RedSpreadsToTheSideNeighboursButNotOntoBombs)
{
    // The red at column 1 turns the G on either side of it. The red at column 4 has only the bomb
    // x beside it, which stays, and the blocks below the reds keep their colours because the
    // spread runs sideways only.
    ZKExecuterTestPlay play({"GRGxR", "SYSYS"});
    const ZKSkillInstance skill = play.MakeSkill(B::BlockChangeRedBlock, A::SelectRandom);
    ASSERT_TRUE(play.manager.CanUse(&skill, 0, 0));
    const uint64_t draws = play.rng.GetDrawCount();
    ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill));
    EXPECT_EQ(play.Rows(), (std::vector<std::string>{"RRRxR", "SYSYS"}));
    // This skill is applied as SelectRandom, yet the board alone decides the result, so nothing
    // may be drawn.
    EXPECT_EQ(play.rng.GetDrawCount(), draws);
}

TEST(ZKSkillChangeExecuter, RandomColourTurnsAtMostFiveBlocks)
{
    const struct
    {
        std::vector<std::string> rows;
        // The most blocks that may change. The first board has only three that can, R, G and P, as
        // the B cells are left alone; the second has twelve, and there the limit of five applies.
        int changed;
    } cases[] = {{{"RGP", "BBB"}, 3}, {{"RGPYSO", "GPYSOR"}, 5}};
    for (const auto& c : cases)
    {
        ZKExecuterTestPlay play(c.rows);
        const auto before = play.Rows();
        const ZKSkillInstance skill = play.MakeSkill(B::BlockChangeRandomColor, A::SelectRandom);
        const uint64_t draws = play.rng.GetDrawCount();
        ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill));
        int changed = 0;
        const auto after = play.Rows();
        for (size_t y = 0; y < after.size(); ++y)
            for (size_t x = 0; x < after[y].size(); ++x)
                changed += after[y][x] != before[y][x] ? 1 : 0;
        // A limit and not an exact count, because a block given the colour it already had shows no
        // difference in the letters.
        EXPECT_LE(changed, c.changed);
        EXPECT_GE(play.rng.GetDrawCount() - draws, 200u) << "the shuffle draws 200";
    }
}

TEST(ZKSkillChangeExecuter, StripesAlternateAndPickAgainWhenTheBlocksRunOut)
{
    ZKExecuterTestPlay play({"RGP", "BBB"});
    // Value01 asks for four conversions, while only R, G and P can be converted.
    const ZKSkillInstance skill =
        play.MakeSkill(B::BlockChangeStripeXY, A::SelectRandom, ZKSkillBoardKind::All, 4.0f);
    ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill));
    const int x = CountType(play.board, ZKBlockType::G_StripeBomb_X);
    const int y = CountType(play.board, ZKBlockType::G_StripeBomb_Y);
    // The conversions run X, Y, X, Y over three blocks, so the fourth lands on one that is already
    // a stripe. If that was the Y, the board ends with two X and one Y; if it was an X, with one X
    // and two Y. The sum is 3 either way.
    EXPECT_EQ(x + y, 3);
    EXPECT_GE(y, 1) << "the fourth conversion is a Y stripe";
    EXPECT_EQ(play.board.GetBlock(0, 0)->Color, ZKBlockColor::Red) << "a stripe keeps its colour";
}

TEST(ZKSkillChangeExecuter, BoostsMakeOnlyTheSpecialsTheBoardHasRoomFor)
{
    ZKExecuterTestPlay one({"RBB"});
    const ZKSkillInstance both = one.MakeSkill(B::BlockChangeStripeAndCandyBomb, A::SelectRandom);
    // Only the R can be converted. The diamond bomb takes it, so no block is left for the stripe.
    ASSERT_TRUE(one.manager.Use(&both, 0, 0, ZKSkillUseKind::UseBoost));
    EXPECT_EQ(one.board.GetBlock(0, 0)->Type, ZKBlockType::G_DiamondBomb);
    EXPECT_EQ(CountType(one.board, ZKBlockType::G_StripeBomb_X) +
                  CountType(one.board, ZKBlockType::G_StripeBomb_Y),
              0);

    ZKExecuterTestPlay two({"RGB"});
    // Asks for two of one special and one of the other, with room for two. The wing bombs are made
    // first and use up both R and G, so no diamond bomb appears.
    const ZKSkillInstance specials =
        two.MakeSkill(B::BlockChangeRandomSpecialBlock, A::SelectRandom, ZKSkillBoardKind::All, 0.0f, 2, 1);
    ASSERT_TRUE(two.manager.Use(&specials, 0, 0, ZKSkillUseKind::UseBoost));
    EXPECT_EQ(CountType(two.board, ZKBlockType::G_WingBomb), 2);
    EXPECT_EQ(CountType(two.board, ZKBlockType::G_DiamondBomb), 0);

    ZKExecuterTestPlay rainbow({"RGPY"});
    const ZKSkillInstance rainbows =
        rainbow.MakeSkill(B::BlockChangeRainbow, A::SelectRandom, ZKSkillBoardKind::All, 2.0f);
    ASSERT_TRUE(rainbow.manager.Use(&rainbows, 0, 0, ZKSkillUseKind::UseBoost));
    EXPECT_EQ(CountType(rainbow.board, ZKBlockType::G_CandyRainbow), 2);
}

TEST(ZKSkillChangeExecuter, TheBroomGathersOneColourAtTheSweepSide)
{
    for (const bool normal : {true, false})
    {
        ZKExecuterTestPlay play({"RGRGRG", "GRGRGR", "RGRGRG"});
        play.gen.SetNormalSide(normal);
        const ZKSkillInstance skill = play.MakeSkill(B::Broomstick, A::SelectRandom);
        ASSERT_TRUE(play.manager.CanUse(&skill, 0, 0));
        ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill));
        const auto rows = play.Rows();
        // Which colour is swept depends on a draw, so it is read from the top row: the last letter
        // on the normal side, the first on the flipped one.
        const char swept = normal ? rows[0].back() : rows[0].front();
        for (const std::string& row : rows)
        {
            // Each row holds three of each colour. If G is swept, the normal side must give RRRGGG
            // and the flipped side GGGRRR, and every row has to agree with the colour read from
            // the top one.
            const std::string expected = normal ? std::string(3, row.front()) + std::string(3, swept)
                                                : std::string(3, swept) + std::string(3, row.back());
            EXPECT_EQ(row, expected) << (normal ? "normal side" : "flipped side");
        }
        for (const ZKBlock* b : play.board.GetBlocks())
            EXPECT_EQ(b->LastMoveStep, -1) << "move states are reset after the sweep";
    }
}

TEST(ZKSkillChangeExecuter, TheBroomLeavesTheLastCandidateColourAloneEvenWhenThin)
{
    // R and G have one block each. If both were dropped for being too few, the sweep would have no
    // colour left and CanUse would say no.
    ZKExecuterTestPlay play({"RGB", "BBB"});
    const ZKSkillInstance skill = play.MakeSkill(B::Broomstick, A::SelectRandom);
    EXPECT_TRUE(play.manager.CanUse(&skill, 0, 0)) << "one of two thin colours stays a candidate";
}

TEST(ZKSkillChangeExecuter, TurningTheBoardTwiceRestoresIt)
{
    ZKExecuterTestPlay play({"RGP", "YSO", "GPY"});
    const auto before = play.Rows();
    const uint32_t corner = play.UidAt(0, 0);
    const ZKSkillInstance skill = play.MakeSkill(B::RotateBoard, A::SelectRandom);
    ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill));
    // The corner block itself has moved, as its uid shows. The top and bottom rows change places
    // and are each reversed, so GPY at the bottom becomes YPG at the top, while the middle row
    // stays YSO.
    EXPECT_EQ(play.UidAt(2, 2), corner);
    EXPECT_EQ(play.Rows(), (std::vector<std::string>{"YPG", "YSO", "PGR"}))
        << "the middle row keeps its blocks";
    ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill));
    EXPECT_EQ(play.Rows(), before);
}
