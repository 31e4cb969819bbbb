/*
 * Checks the manager and the executers behind it, mainly those that destroy blocks, along with
 * charging, PvP halves and automatic matching. Most tests ask CanUse, run Use with a picked uid or
 * with 0 for none, and compare the board letters. No blocks fall or refill in these plays, so a
 * '.' marks exactly where a block was destroyed. FireActiveSkill adds the charge of an actor's own
 * skill on top of that path.
 */
#include "ZKExecuterTestPlay.h"
#include "ZKSkillExecuterList.h"
#include "ZKSkillExecuter_AutoMatching.h"

#include <gtest/gtest.h>

#include <tuple>

using B = ZKSkillBehaviourKind;

namespace
{
// Seven columns by five rows, with no line and no swap that would make one. The automatic matching
// test relies on this to see its skill refused.
const std::vector<std::string> kBoard = {
    "RGPYSOR", "GYSORGP", "PSORGPY", "YORGPYS", "SRGPYSO",
};
} // namespace

TEST(ZKSkillExecuter, TheManagerHoldsAnExecuterForEveryWrittenBehaviour)
{
    ZKExecuterTestPlay play(kBoard);
    int written = 0;
// Runs once for every entry of the executer list, so a new entry is checked without another line
// here. Only the total below has to be raised.
#define ZK_VISIT(Name, Class)                                                                                \
    written += ZKSkillExecuterFactory::HasExecuter(B::Name) ? 1 : 0;                                         \
    EXPECT_EQ(play.manager.Find(B::Name) != nullptr, ZKSkillExecuterFactory::HasExecuter(B::Name)) << #Name;
    ZK_SKILL_EXECUTERS(ZK_VISIT)
#undef ZK_VISIT
    EXPECT_EQ(play.manager.GetExecuterCount(), written);
    EXPECT_EQ(written, 25) << "every behaviour has its executer";
    // 77 is a value outside the list, used to show that an unknown behaviour is answered and not
    // assumed.
    EXPECT_FALSE(ZKSkillExecuterFactory::HasExecuter(static_cast<B>(77)));
    ZKSkillExecuterFactory unbound;
    EXPECT_EQ(unbound.Create(B::BlockDestroyOnce), nullptr) << "a factory without a board makes nothing";
}

TEST(ZKSkillExecuter, ASkillWithoutAnExecuterOrATableRowIsRefused)
{
    ZKExecuterTestPlay play(kBoard);
    const ZKSkillInstance unknown = play.MakeSkill(static_cast<B>(77), ZKSkillApplyKind::SelectRandom);
    EXPECT_FALSE(play.manager.CanUse(&unknown, 0, 0));
    EXPECT_FALSE(play.manager.Use(&unknown, 0, 0, ZKSkillUseKind::UseSkill));
    EXPECT_FALSE(play.manager.CanUse(nullptr, 0, 0));
    // Has neither a uid nor a table row. It is aimed at a real block, so the missing row is what
    // gets it refused.
    ZKSkillInstance noData;
    EXPECT_FALSE(play.manager.CanUse(&noData, play.UidAt(0, 0), 0));
}

TEST(ZKSkillExecuter, DestroyingSkillsTakeTheirShapeFromThePickedBlock)
{
    const struct
    {
        B behaviour;
        int x, y;
        // The cross clears row 2 and column 3, 7 + 5 - 1 = 11 cells. The short row line picked at
        // column 0 would reach column -1, so only two cells go. The colour case takes its colour
        // from the picked block and removes each R.
        std::vector<std::string> after;
    } cases[] = {
        {B::BlockDestroyOnce, 3, 2, {"RGPYSOR", "GYSORGP", "PSO.GPY", "YORGPYS", "SRGPYSO"}},
        {B::BlockDestroyXLine, 3, 2, {"RGPYSOR", "GYSORGP", ".......", "YORGPYS", "SRGPYSO"}},
        {B::BlockDestroyYLine, 3, 2, {"RGP.SOR", "GYS.RGP", "PSO.GPY", "YOR.PYS", "SRG.YSO"}},
        {B::BlockDestroyXYLine, 3, 2, {"RGP.SOR", "GYS.RGP", ".......", "YOR.PYS", "SRG.YSO"}},
        {B::BlockDestroyXLine3, 0, 2, {"RGPYSOR", "GYSORGP", "..ORGPY", "YORGPYS", "SRGPYSO"}},
        {B::BlockDestroyYLine3, 3, 2, {"RGPYSOR", "GYS.RGP", "PSO.GPY", "YOR.PYS", "SRGPYSO"}},
        {B::BlockDestroyRandomColor, 0, 0, {".GPYSO.", "GYSO.GP", "PSO.GPY", "YO.GPYS", "S.GPYSO"}},
    };
    for (const auto& c : cases)
    {
        // A new play for every case, so each shape starts from the full board.
        ZKExecuterTestPlay play(kBoard);
        const ZKSkillInstance skill = play.MakeSkill(c.behaviour);
        const uint32_t uid = play.UidAt(c.x, c.y);
        const uint64_t draws = play.rng.GetDrawCount();
        ASSERT_TRUE(play.manager.CanUse(&skill, uid, 0)) << ZKToInt(c.behaviour);
        ASSERT_TRUE(play.manager.Use(&skill, uid, 0, ZKSkillUseKind::UseSkill)) << ZKToInt(c.behaviour);
        EXPECT_EQ(play.Rows(), c.after) << ZKToInt(c.behaviour);
        EXPECT_EQ(play.rng.GetDrawCount(), draws)
            << "a picked target draws nothing, " << ZKToInt(c.behaviour);
    }
}

TEST(ZKSkillExecuter, ASingleDestroyHitsOnlyChocolateBesideItsTarget)
{
    using O = ZKBlockOverlay;
    using C = ZKBlockCover;
    const struct
    {
        const char* name;
        ZKBlockColor color;
        ZKBlockType type;
        O overlay;
        C cover;
        // Whether the neighbour is expected to change. The target itself is destroyed in every
        // case.
        bool hit;
    } cases[] = {
        {"a brick", ZKBlockColor::Gimmick, ZKBlockType::G_Brick, O::None, C::None, false},
        {"jelly on a plain block", ZKBlockColor::Orange, ZKBlockType::Normal, O::Jelly, C::None, false},
        {"cement on a plain block", ZKBlockColor::Orange, ZKBlockType::Normal, O::None, C::Cement, false},
        {"chocolate", ZKBlockColor::Gimmick, ZKBlockType::G_Chocolate, O::None, C::None, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKExecuterTestPlay play({"GPY", "SRO", "OYG"});
        // The block to the right of the target at (1,1). Its state is overwritten in place, so the
        // letter drawn there no longer counts.
        ZKBlock* beside = play.board.GetBlock(2, 1);
        beside->Setup(c.color, c.type, c.overlay, c.cover, 2, 2, 0, 0, 0, 0);
        // A hit can show in the hit points, the overlay, the cover or the block itself, so all
        // seven values are compared. The pointer may be kept because nothing falls on this board.
        const auto state = [beside]
        {
            return std::tuple{beside->Color, beside->Type,  beside->Overlay, beside->Cover,
                              beside->Hp,    beside->SubHp, beside->ThirdHp};
        };
        const auto before = state();
        const ZKSkillInstance skill = play.MakeSkill(B::BlockDestroyOnce);
        ASSERT_TRUE(play.manager.Use(&skill, play.UidAt(1, 1), 0, ZKSkillUseKind::UseSkill));
        EXPECT_EQ(play.board.GetBlock(1, 1)->Color, ZKBlockColor::Empty) << "the target is destroyed";
        EXPECT_EQ(state() != before, c.hit);
    }
}

TEST(ZKSkillExecuter, AreaSkillsHitEveryCellOfTheirArea)
{
    const struct
    {
        B behaviour;
        // The smallest number of emptied cells: a square of five cells a side less four is 21, one
        // of seven less four is 45. The reach is therefore wider than the 3x3 in the behaviour's
        // name.
        int empty; // places emptied around a centre far from the edges
    } cases[] = {{B::BlockDestroy3x3, 25 - 4}, {B::BlockDestroy7x7, 49 - 4}};
    for (const auto& c : cases)
    {
        ZKExecuterTestPlay play({"RGPYSORGP", "GYSORGPYS", "PSORGPYSO", "YORGPYSOR", "SRGPYSORG", "ORGPYSORG",
                                 "RGPYSORGP", "GYSORGPYS", "PSORGPYSO"});
        const ZKSkillInstance skill = play.MakeSkill(c.behaviour);
        // On this nine by nine board the centre (4,4) has four cells on every side, so even the
        // area seven cells wide is not cut off.
        ASSERT_TRUE(play.manager.Use(&skill, play.UidAt(4, 4), 0, ZKSkillUseKind::UseItem));
        int emptied = 0;
        for (const std::string& row : play.Rows())
            emptied += static_cast<int>(std::count(row.begin(), row.end(), '.'));
        EXPECT_GE(emptied, c.empty) << ZKToInt(c.behaviour);
        EXPECT_EQ(play.Rows()[4][4], '.') << "the centre goes too";
    }
}

TEST(ZKSkillExecuter, ASingleDestroyRefusesWhatHasNothingLeft)
{
    ZKExecuterTestPlay play({"R.G"});
    ZKBlock* oven = play.board.GetBlock(2, 0);
    // Turns the drawn G into an oven with all its hit points at 0.
    oven->Setup(ZKBlockColor::Gimmick, ZKBlockType::G_Oven, ZKBlockOverlay::None, ZKBlockCover::None, 0, 0, 0,
                0, 0, 0);
    const ZKSkillInstance once = play.MakeSkill(B::BlockDestroyOnce);
    // An empty place has a uid of its own, so the block is found and then refused for its state.
    // Uid 0 below finds no block at all.
    EXPECT_FALSE(play.manager.CanUse(&once, play.UidAt(1, 0), 0)) << "an empty place";
    EXPECT_FALSE(play.manager.CanUse(&once, play.UidAt(2, 0), 0)) << "an oven without hit points";
    EXPECT_FALSE(play.manager.CanUse(&once, 0, 0)) << "no block";
    EXPECT_TRUE(play.manager.CanUse(&once, play.UidAt(0, 0), 0));
}

TEST(ZKSkillExecuter, ARandomAreaSkillDrawsOnceAndKeepsItsCentreOffTheEdges)
{
    ZKExecuterTestPlay play({"RGPYSORGP", "GYSORGPYS", "PSORGPYSO", "YORGPYSOR", "SRGPYSORG", "ORGPYSORG"});
    const ZKSkillInstance skill = play.MakeSkill(B::BlockDestroy3x3, ZKSkillApplyKind::SelectRandom);
    ZKSkillExecuter* executer = play.manager.Find(B::BlockDestroy3x3);
    ASSERT_TRUE(play.manager.CanUse(&skill, 0, 0));
    // Read after CanUse, so the single draw counted below belongs to Use alone.
    const uint64_t draws = play.rng.GetDrawCount();
    ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill));
    EXPECT_EQ(play.rng.GetDrawCount(), draws + 1);
    // The candidates are cleared after the use, so the next one starts from a new list.
    EXPECT_TRUE(executer->GetCandidates().empty());
    const auto rows = play.Rows();
    // The two outermost columns on each side of a board nine cells wide. No row may have lost a
    // block there.
    for (int x : {0, 1, 7, 8})
        for (const std::string& row : rows)
            EXPECT_NE(row[static_cast<size_t>(x)], '.')
                << "a centre two cells from the edge reaches column 2 at most";
}

TEST(ZKSkillExecuter, TheFloorLineFiresTheRowTheActorsBlocksFallTowards)
{
    ZKExecuterTestPlay play(kBoard);
    const ZKSkillInstance skill = play.MakeSkill(B::BlockDestroyFloorXLine, ZKSkillApplyKind::SelectRandom);
    ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseBoost));
    // With a single actor holding the whole board, blocks fall towards the last row.
    EXPECT_EQ(play.Rows().back(), ".......");

    // The cell at the left end of the bottom row is empty. That alone gets the skill refused,
    // although G and Y still stand beside it.
    ZKExecuterTestPlay empty({"RGP", ".GY"});
    const ZKSkillInstance edge = empty.MakeSkill(B::BlockDestroyFloorXLine, ZKSkillApplyKind::SelectRandom);
    EXPECT_FALSE(empty.manager.CanUse(&edge, 0, 0)) << "an empty edge cell, whatever the row holds";
}

TEST(ZKSkillExecuter, CopyingUpwardGivesTheUpperBlockThePickedBlocksState)
{
    // The y at the lower left is copied onto the R above it. It stays in its own place too, so the
    // state is copied and not exchanged.
    ZKExecuterTestPlay play({"RG", "yP"});
    const ZKSkillInstance skill = play.MakeSkill(B::AutoSwapUpward);
    const uint32_t upperUid = play.UidAt(0, 0);
    EXPECT_FALSE(play.manager.CanUse(&skill, play.UidAt(0, 0), 0)) << "nothing above the top row";
    ASSERT_TRUE(play.manager.Use(&skill, play.UidAt(0, 1), 0, ZKSkillUseKind::UseSkill));
    EXPECT_EQ(play.Rows(), (std::vector<std::string>{"yG", "yP"}));
    // Blocks are looked up by uid, so copying it as well would leave two blocks answering to one
    // uid.
    EXPECT_EQ(play.UidAt(0, 0), upperUid) << "uids stay their own";
}

TEST(ZKSkillExecuter, AChargeIsSpentOnlyWhenTheUseFoundATarget)
{
    ZKExecuterTestPlay play(kBoard);
    ZKActorSkillSet& set = play.actors.GetCurrentActor()->GetSkillSet();
    auto owned = std::make_unique<ZKSkillInstance>(play.MakeSkill(B::BlockDestroyOnce));
    // The set takes ownership in the next step. This pointer stays valid for as long as the set
    // holds the skill.
    ZKSkillInstance* skill = owned.get();
    set.AddSkill(std::move(owned));
    skill->FillCollected();
    ASSERT_TRUE(skill->IsCharged());
    // No block has this uid, so the use fails and the charge must remain for the next try.
    // Charging first and checking later would leave the second call below with nothing to spend.
    EXPECT_FALSE(play.manager.FireActiveSkill(set, skill, 12345, 0)) << "no such block";
    EXPECT_TRUE(skill->IsCharged());
    EXPECT_TRUE(play.manager.FireActiveSkill(set, skill, play.UidAt(1, 1), 0));
    EXPECT_FALSE(skill->IsCharged());
}

TEST(ZKSkillExecuter, FillingTheChargeFillsOnlyTheFirstActiveSkill)
{
    ZKExecuterTestPlay play(kBoard);
    ZKActorSkillSet& set = play.actors.GetCurrentActor()->GetSkillSet();
    // Neither skill is charged yet, and the order of adding decides which one counts as the first.
    set.AddSkill(std::make_unique<ZKSkillInstance>(play.MakeSkill(B::BlockDestroyOnce)));
    set.AddSkill(std::make_unique<ZKSkillInstance>(play.MakeSkill(B::BlockDestroyXLine)));
    const ZKSkillInstance boost = play.MakeSkill(B::FillSkillCollectCount, ZKSkillApplyKind::SelectRandom);
    ASSERT_TRUE(play.manager.Use(&boost, 0, 0, ZKSkillUseKind::UseBoost));
    EXPECT_TRUE(set.GetSkillAt(0)->IsCharged());
    EXPECT_FALSE(set.GetSkillAt(1)->IsCharged());
    const ZKSkillInstance fish = play.MakeSkill(B::FishUpgrade, ZKSkillApplyKind::SelectRandom);
    // Only the success of the use is checked here.
    EXPECT_TRUE(play.manager.Use(&fish, 0, 0, ZKSkillUseKind::UseBoost));
}

TEST(ZKSkillExecuter, InPvpAPickOnTheOpponentsHalfIsRefusedForAnOwnBoardSkill)
{
    ZKExecuterTestPlay play({"RGPYSOR", "GYSORGP", "PSORGPY", "YORGPYS"}, true);
    const ZKSkillInstance mine =
        play.MakeSkill(B::BlockDestroyOnce, ZKSkillApplyKind::SelectOnce, ZKSkillBoardKind::MyBoard);
    // With four rows the halves meet at 4 / 2 = 2, so rows 0 and 1 are the opponent's and rows 2
    // and 3 belong to the current actor.
    EXPECT_FALSE(play.manager.CanUse(&mine, play.UidAt(2, 0), 0)) << "row 0 is the opponent's";
    EXPECT_TRUE(play.manager.CanUse(&mine, play.UidAt(2, 3), 0));
    std::vector<ZKBlock*> usable, unusable;
    play.manager.SplitTargets(&mine, usable, unusable);
    // Every block lands in one of the two lists: 7 columns by 2 rows give 14 for each half, 28
    // together.
    EXPECT_EQ(usable.size(), 14u);
    EXPECT_EQ(unusable.size(), 14u);
}

TEST(ZKSkillExecuter, AutoMatchingPlaysTheBestSwapAndNeedsAMove)
{
    ZKExecuterTestPlay none(kBoard);
    const ZKSkillInstance skill = none.MakeSkill(B::AutoMatching, ZKSkillApplyKind::SelectRandom);
    EXPECT_FALSE(none.manager.CanUse(&skill, 0, 0)) << "a board without a possible move";

    // Swapping the last two cells of the top row turns RRGR into RRRG and makes a line of three.
    ZKExecuterTestPlay play({"RRGR", "GPYS"});
    const ZKSkillInstance auto_ = play.MakeSkill(B::AutoMatching, ZKSkillApplyKind::SelectRandom);
    ASSERT_TRUE(play.manager.CanUse(&auto_, 0, 0));
    ASSERT_TRUE(play.manager.Use(&auto_, 0, 0, ZKSkillUseKind::UseSkill));
    // The new line is still standing, because the skill only moves the blocks and leaves the
    // matching to a later step.
    EXPECT_EQ(play.Rows(), (std::vector<std::string>{"RRRG", "GPYS"}));
}

TEST(ZKSkillExecuter, AutoMatchingHandsItsMoveToTheTurnsSwapStep)
{
    const struct
    {
        const char* name;
        std::vector<std::string> board;
        bool inputController;
        std::vector<std::string> after;
        // Whether the executer moved the blocks itself. For a special pair in a play it does not:
        // the board stays xw and the pair is only handed on. In the demonstration nobody would
        // take the pair, so it is swapped on the board.
        bool swapped;
        ZKGridPoint a, b;
    } cases[] = {
        {"a line in a play", {"RRGR", "GPYS"}, true, {"RRRG", "GPYS"}, true, {2, 0}, {3, 0}},
        {"a special pair in a play", {"xw", "GP"}, true, {"xw", "GP"}, false, {0, 0}, {1, 0}},
        {"a line in the demonstration", {"RRGR", "GPYS"}, false, {"RRRG", "GPYS"}, true, {2, 0}, {3, 0}},
        {"a special pair in the demonstration", {"xw", "GP"}, false, {"wx", "GP"}, true, {0, 0}, {1, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZKExecuterTestPlay play(c.board, false, c.inputController);
        const ZKSkillInstance skill = play.MakeSkill(B::AutoMatching, ZKSkillApplyKind::SelectRandom);
        ASSERT_TRUE(play.manager.Use(&skill, 0, 0, ZKSkillUseKind::UseSkill));
        EXPECT_EQ(play.Rows(), c.after);
        EXPECT_EQ(static_cast<ZKSkillExecuter_AutoMatching*>(play.manager.Find(B::AutoMatching))->DidSwap(),
                  c.swapped);
        // Without a controller the recorder was never connected, so it must still be empty and
        // there are no cells to compare.
        if (!c.inputController)
        {
            EXPECT_FALSE(play.turnSwap.Swap) << "the demonstration has no turn";
            continue;
        }
        ASSERT_TRUE(play.turnSwap.Swap) << "the move never reaches the swap step";
        const auto [from, to] = *play.turnSwap.Swap;
        // Either direction is accepted, since swapping a with b gives the same board as swapping b
        // with a.
        EXPECT_TRUE((from == c.a && to == c.b) || (from == c.b && to == c.a));
    }
}
