/*
 * Checks when a bot spends a skill instead of making a move. Each bot case draws a board from
 * text, gives the current actor a skill of a chosen behaviour and lets the bot decide through
 * TryAct. The decision is read from the recorded commands, where ExecuteSkillForAI carries the
 * skill uid in Value1 and a target block uid, or 0, in Value2. The fixture fills the actor's skill
 * set before it initialises the bot, which then holds one evaluator for each skill of a supported
 * apply kind.
 */
#include "ZKBlockAI.h"
#include "ZKExecuterTestPlay.h"
#include "ZKSkillAITestSupport.h"
#include "ZKSkillTestPlay.h"

#include <gtest/gtest.h>

using B = ZKSkillBehaviourKind;
using A = ZKSkillApplyKind;

namespace
{
// A PvP play whose current actor (the lower half) is the bot, with one
// charged skill.
struct SkillBot
{
    ZKExecuterTestPlay play;
    ZKAICategory table;
    ZKRecordedCommands commands;
    // Declared after the play, the table and the commands it is given pointers to, so it is
    // destroyed before them.
    ZKBlockAI bot;
    uint32_t skillUid = 0;

    // With emptySkillFirst the actor's list starts with a skill of the same
    // kind that is not charged.
    SkillBot(const std::vector<std::string>& rows, B behaviour, A apply, bool charged = true,
             bool emptySkillFirst = false)
        : play(rows, true)
    {
        ZKActor* actor = play.actors.GetCurrentActor();
        if (emptySkillFirst)
            actor->GetSkillSet().AddSkill(std::make_unique<ZKSkillInstance>(
                play.MakeSkill(behaviour, apply, ZKSkillBoardKind::MyBoard)));
        auto skill =
            std::make_unique<ZKSkillInstance>(play.MakeSkill(behaviour, apply, ZKSkillBoardKind::MyBoard));
        if (charged)
            skill->FillCollected();
        // Read before the move below, which leaves the pointer null.
        skillUid = skill->GetSkillUid();
        actor->GetSkillSet().AddSkill(std::move(skill));
        // These references point at members of this same object, so a SkillBot must not be copied
        // or moved once it is built.
        ZKBlockAI::References refs;
        refs.Table = &table;
        refs.Info = &play.info;
        refs.Actor = actor;
        refs.Board = &play.board;
        refs.Finder = &play.finder;
        refs.PlayArea = &play.process;
        refs.Commands = &commands;
        refs.Actors = &play.actors;
        refs.Executers = &play.manager;
        bot.Init(refs, nullptr);
    }
    // Looks at the last command alone and compares the uid, so another skill of the same kind does
    // not count. The test for an empty list has to come first, because back() needs at least one
    // element.
    bool UsedSkill() const
    {
        return !commands.Commands.empty() &&
               commands.Commands.back().Kind == ZKAICommandKind::ExecuteSkillForAI &&
               commands.Commands.back().Value1 == skillUid;
    }
};

// Rows 2 and 3 are the bot's half; no move anywhere.
const std::vector<std::string> kStill = {"RGPYSOR", "GYSORGP", "PSORGPY", "YORGPYS"};
} // namespace

TEST(ZKAISkillEvaluator, AChargedSkillIsUsedWhenNoMoveMakesASpecial)
{
    SkillBot s(kStill, B::BlockDestroyXLine, A::SelectRandom);
    ASSERT_EQ(s.bot.GetSkillEvaluatorCount(), 1);
    // The board offers no move, so a true result here can come only from the skill.
    ASSERT_TRUE(s.bot.TryAct());
    ASSERT_TRUE(s.UsedSkill());
    // A SelectRandom skill is sent without a target; the SelectOnce cases further down read a
    // block uid from the same field.
    EXPECT_EQ(s.commands.Commands.back().Value2, 0u);
    EXPECT_EQ(s.commands.Commands.back().ActorId, 1);
}

// The play refuses a skill that is not charged, and the bot's turn would be
// lost: the bot asks only the evaluators of charged skills.
TEST(ZKAISkillEvaluator, TheBotUsesItsChargedSkillNotAnEmptyOneBeforeIt)
{
    for (const A apply : {A::SelectRandom, A::SelectOnce})
    {
        SkillBot s(kStill, B::BlockDestroyXLine, apply, true, true);
        // The empty skill has an evaluator too, so the count is 2. Charge decides which evaluators
        // are asked when the bot acts, not which ones are created.
        ASSERT_EQ(s.bot.GetSkillEvaluatorCount(), 2);
        ASSERT_TRUE(s.bot.TryAct());
        EXPECT_TRUE(s.UsedSkill()) << "the empty first skill was asked for";
    }
}

TEST(ZKAISkillEvaluator, AnUnchargedSkillOrASpecialMakingMoveLeavesTheTurnToTheMoves)
{
    SkillBot uncharged(kStill, B::BlockDestroy3x3, A::SelectRandom, false);
    EXPECT_FALSE(uncharged.bot.TryAct()) << "no skill and no move";

    // Swapping (2,2) with the red below it lines up four reds: a stripe.
    SkillBot special({"RGPYSOR", "GYSORGP", "RRGRSOP", "YORGPYS"}, B::BlockDestroyXLine, A::SelectRandom);
    ASSERT_TRUE(special.bot.TryAct());
    // The skill is charged here, so the swap shows that a move making a stripe goes before it.
    EXPECT_EQ(special.commands.Commands.back().Kind, ZKAICommandKind::SwapBlock);
}

TEST(ZKAISkillEvaluator, RedSpreadNeedsFiveRedOrPotionBlocksInTheArea)
{
    // Rows 0 and 1 hold three reds that must not count, because they lie on the other half. The
    // bot's half has three reds in row 2 and one in row 3, four in all; turning the last Y of row
    // 2 into R adds the fifth.
    const struct
    {
        std::vector<std::string> rows;
        bool used;
    } cases[] = {{{"RGPYSOR", "GYSORGP", "RSRGRPY", "YORGPYS"}, false},
                 {{"RGPYSOR", "GYSORGP", "RSRGRPR", "YORGPYS"}, true}};
    for (const auto& c : cases)
    {
        SkillBot s(c.rows, B::BlockChangeRedBlock, A::SelectRandom);
        // The result is ignored, since the check is about which command was recorded, if any.
        s.bot.TryAct();
        EXPECT_EQ(s.UsedSkill(), c.used) << c.rows[2];
    }
}

TEST(ZKAISkillEvaluator, RedSpreadCountsOnlyRedBlocksItCanTurn)
{
    // Four plain reds on the bot's half, and a fifth red at (6, 3).
    const struct
    {
        const char* name;
        ZKBlockType type;
        ZKBlockOverlay overlay;
        ZKBlockCover cover;
        bool used;
    } cases[] = {
        {"a plain red", ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::None, true},
        {"a red wing bomb", ZKBlockType::G_WingBomb, ZKBlockOverlay::None, ZKBlockCover::None, false},
        {"a red stripe", ZKBlockType::G_StripeBomb_X, ZKBlockOverlay::None, ZKBlockCover::None, false},
        {"a red block under jelly", ZKBlockType::Normal, ZKBlockOverlay::Jelly, ZKBlockCover::None, false},
        {"a red block under cement", ZKBlockType::Normal, ZKBlockOverlay::None, ZKBlockCover::Cement, false},
    };
    for (const auto& c : cases)
    {
        SkillBot s({"RGPYSOR", "GYSORGP", "RSRGRPY", "YORGPYS"}, B::BlockChangeRedBlock, A::SelectRandom);
        // A special block gets one hit point, and an overlay or cover gets one layer point; a
        // plain block without layers has neither.
        const int hp = c.type == ZKBlockType::Normal ? 0 : 1;
        const int layerHp = c.overlay != ZKBlockOverlay::None || c.cover != ZKBlockCover::None ? 1 : 0;
        // Takes the place of the S at the end of the last row. The other four reds are one short
        // of five, so the skill is used just when this block counts.
        s.play.board.GetBlock(6, 3)->Setup(ZKBlockColor::Red, c.type, c.overlay, c.cover, hp, layerHp, 0, 0,
                                           0, 0);
        s.bot.TryAct();
        EXPECT_EQ(s.UsedSkill(), c.used) << c.name;
    }
}

TEST(ZKAISkillEvaluator, TheBoardIsTurnedOnlyForABetterMoveOnTheOtherHalf)
{
    SkillBot s(kStill, B::RotateBoard, A::SelectRandom);
    s.bot.TryAct();
    EXPECT_FALSE(s.UsedSkill()) << "both halves without a move score alike";
    // Rating the other half may make the other player current for a while; if that stayed so, the
    // turn would go on with the wrong actor.
    EXPECT_EQ(s.play.actors.CurrentActorId, 1) << "the search puts the current actor back";
}

TEST(ZKAISkillEvaluator, ASingleDestroyTargetsOnlyWhatTheMovesCannotReach)
{
    SkillBot s({"RGPYSOR", "GYSORGP", "PSOBGPY", "YORGPYS"}, B::BlockDestroyOnce, A::SelectOnce);
    ASSERT_TRUE(s.bot.TryAct());
    ASSERT_TRUE(s.UsedSkill());
    // B in the third row draws the brick at (3, 2), and the target must be exactly that block's
    // uid.
    EXPECT_EQ(s.commands.Commands.back().Value2, s.play.UidAt(3, 2)) << "the brick, not a coloured block";
}

TEST(ZKAISkillEvaluator, AShortColumnIsNeverAimedAtTheTopOrBottomRow)
{
    SkillBot s(kStill, B::BlockDestroyYLine3, A::SelectOnce);
    ASSERT_TRUE(s.bot.TryAct());
    ASSERT_TRUE(s.UsedSkill());
    // The command names a block, so its cell has to be looked up. The bot's half is rows 2 and 3,
    // and with the last row ruled out row 2 is the only one left.
    const ZKGridPoint target = s.play.board.GetBlockPosition(s.commands.Commands.back().Value2);
    EXPECT_EQ(target.y, 2) << "row 3 is the board's last row";
}

TEST(ZKAISkillEvaluator, SelectTwiceSkillsGetNoEvaluator)
{
    // Null means there is no evaluator for this kind. The bot must leave it out rather than keep a
    // null entry, so the count below is 0 although the actor has a charged skill.
    EXPECT_EQ(ZKAISkillEvaluator::Create(A::SelectTwice), nullptr);
    SkillBot s(kStill, B::BlockDestroyOnce, A::SelectTwice);
    EXPECT_EQ(s.bot.GetSkillEvaluatorCount(), 0);
}
