/*
 * Uses skills on small letter boards and checks the render records they queue for the
 * presentation. Each case builds its own ZKExecuterTestPlay, switches the sink to Record, makes a
 * skill and calls the manager's Use, then reads the queue in order. Records hold pointers to block
 * snapshots from a pool shared by the whole process, so the tests also compare the pool's waiting
 * count before a use with the count after it. Records and their snapshots may be read only until
 * the sink is cleared.
 */
#include "ZKBlockRecord.h"
#include "ZKExecuterTestPlay.h"

#include <gtest/gtest.h>

#include <vector>

using B = ZKSkillBehaviourKind;
using A = ZKSkillApplyKind;
using U = ZKSkillUseKind;

namespace
{
// Seven columns and five rows: x is the place in a string, y the row counted from the top. The
// colours shift from row to row so that no three alike stand in a line, and red occurs six times,
// twice in the top row and once in each other row.
const std::vector<std::string> kBoard = {
    "RGPYSOR", "GYSORGP", "PSORGPY", "YORGPYS", "SRGPYSO",
};

// Enough snapshots waiting in the pool that a use takes no new one: the
// waiting count before a use and after its records are cleared is then the
// same exactly when every snapshot went back.
void FillRecordPool()
{
    std::vector<ZKBlockRecord*> taken;
    // All are acquired before any is released. Releasing inside this loop would let the next
    // Acquire hand out the same snapshot again, and the pool would hardly grow.
    for (int i = 0; i < 300; ++i)
        taken.push_back(ZKBlockRecord::Acquire());
    for (ZKBlockRecord* r : taken)
        ZKBlockRecord::Release(r);
}

std::vector<const ZKRenderFields_Skill*> SkillRecords(const ZKRenderSink& sink)
{
    // Picks the skill records out of a queue that may hold other kinds as well. The cast rests on
    // the enum order: every kind from SkillBlockDestroy to SkillRotateBoard has to be a record
    // derived from ZKRenderFields_Skill, so a new kind placed in that range must be one too.
    std::vector<const ZKRenderFields_Skill*> out;
    for (const ZKRenderData* r : sink.GetQueue())
        if (ZKToInt(r->GetKind()) >= ZKToInt(ZKRenderKind::SkillBlockDestroy) &&
            ZKToInt(r->GetKind()) <= ZKToInt(ZKRenderKind::SkillRotateBoard))
            out.push_back(static_cast<const ZKRenderFields_Skill*>(r));
    return out;
}

template <class R> const R* Nth(const ZKRenderSink& sink, size_t n = 0)
{
    // n counts from zero among the queued records of type R, not over the whole queue.
    return sink.FindQueued<R>(n);
}
} // namespace

// Every behaviour leaves its own records for the presentation, filled with
// the skill, the acting actor and the use kind; FillSkillCollectCount shows
// nothing on the board.
TEST(ZKSkillRenderRecord, EveryBehaviourQueuesItsOwnKind)
{
    const struct
    {
        B behaviour;
        A apply;
        int x, y; // the pick, or -1 for a skill that picks by itself
        std::vector<std::string> rows;
        U use;
        ZKRenderKind kind;
        size_t count;
        // Passed on to MakeSkill, where they steer how many blocks some skills change:
        // BlockChangeStripeXY with 4.0 leaves 4 records, BlockChangeRainbow with 2.0 leaves 2, and
        // BlockChangeRandomSpecialBlock with 2 and 1 leaves 3.
        float value01 = 0.0f;
        int32_t value03 = 0, value06 = 0;
    } cases[] = {
        {B::BlockDestroyOnce, A::SelectOnce, 3, 2, kBoard, U::UseSkill, ZKRenderKind::SkillBlockDestroy, 1},
        {B::BlockDestroyXLine, A::SelectOnce, 3, 2, kBoard, U::UseItem, ZKRenderKind::SkillBlockDestroy, 1},
        {B::BlockDestroyYLine, A::SelectOnce, 3, 2, kBoard, U::UseSkill, ZKRenderKind::SkillBlockDestroy, 1},
        {B::BlockDestroyXYLine, A::SelectOnce, 3, 2, kBoard, U::UseSkill, ZKRenderKind::SkillBlockDestroy, 1},
        {B::BlockDestroy3x3, A::SelectOnce, 3, 2, kBoard, U::UseItem, ZKRenderKind::SkillBlockDestroy, 1},
        {B::BlockDestroy7x7, A::SelectOnce, 3, 2, kBoard, U::UseSkill, ZKRenderKind::SkillBlockDestroy, 1},
        {B::BlockDestroyXLine3, A::SelectOnce, 0, 2, kBoard, U::UseSkill, ZKRenderKind::SkillBlockDestroy, 2},
        {B::BlockDestroyYLine3, A::SelectOnce, 3, 2, kBoard, U::UseSkill, ZKRenderKind::SkillBlockDestroy, 3},
        {B::BlockDestroyRandomColor, A::SelectOnce, 0, 0, kBoard, U::UseSkill,
         ZKRenderKind::SkillBlockDestroy, 6},
        {B::BlockDestroyFloorXLine, A::SelectRandom, -1, -1, kBoard, U::UseBoost,
         ZKRenderKind::SkillBlockDestroy, 1},
        {B::BlockChangeGimmickJelly, A::SelectOnce, 0, 0, kBoard, U::UseSkill,
         ZKRenderKind::SkillBlockTypeChange, 1},
        {B::BlockChangeRedBlock, A::SelectRandom, -1, -1, kBoard, U::UseSkill,
         ZKRenderKind::SkillBlockTypeChange, 6},
        {B::BlockChangeRandomColor, A::SelectRandom, -1, -1, kBoard, U::UseSkill,
         ZKRenderKind::SkillBlockTypeChange, 5},
        {B::BlockChangeStripeXY, A::SelectRandom, -1, -1, kBoard, U::UseSkill,
         ZKRenderKind::SkillBlockTypeChange, 4, 4.0f},
        {B::BlockChangeRainbow, A::SelectRandom, -1, -1, kBoard, U::UseBoost,
         ZKRenderKind::SkillBlockTypeChange, 2, 2.0f},
        {B::BlockChangeStripeAndCandyBomb, A::SelectRandom, -1, -1, kBoard, U::UseBoost,
         ZKRenderKind::SkillBlockTypeChange, 2},
        {B::BlockChangeRandomSpecialBlock, A::SelectRandom, -1, -1, kBoard, U::UseBoost,
         ZKRenderKind::SkillBlockTypeChange, 3, 0.0f, 2, 1},
        {B::AutoMatching,
         A::SelectRandom,
         -1,
         -1,
         {"RRGR", "GPYS"},
         U::UseSkill,
         ZKRenderKind::SkillAutoMatch,
         1},
        {B::AutoSwapUpward, A::SelectOnce, 0, 1, kBoard, U::UseItem, ZKRenderKind::SkillAutoSwapUpward, 1},
        {B::Broomstick,
         A::SelectRandom,
         -1,
         -1,
         {"RRRRG", "GGGGG"},
         U::UseSkill,
         ZKRenderKind::SkillBroomstick,
         5},
        {B::RotateBoard, A::SelectRandom, -1, -1, kBoard, U::UseSkill, ZKRenderKind::SkillRotateBoard, 1},
        {B::FishUpgrade, A::SelectRandom, -1, -1, kBoard, U::UseBoost, ZKRenderKind::SkillFishUpgrade, 1},
        {B::FillSkillCollectCount, A::SelectRandom, -1, -1, kBoard, U::UseBoost, ZKRenderKind::None, 0},
    };
    // Has to come before the first waiting count. With an empty pool a use would create snapshots,
    // and the count after Clear would be higher than before although nothing leaked.
    FillRecordPool();
    for (const auto& c : cases)
    {
        ZKExecuterTestPlay play(c.rows);
        // A play starts with a sink that skips, so without this line no record would be queued.
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance skill =
            play.MakeSkill(c.behaviour, c.apply, ZKSkillBoardKind::All, c.value01, c.value03, c.value06);
        // Uid 0 stands for no pick, for the skills that choose their own target.
        const uint32_t pick = c.x >= 0 ? play.UidAt(c.x, c.y) : 0;
        // Taken right before the use, so that setting up the board and the skill cannot disturb
        // the comparison.
        const int32_t waiting = ZKBlockRecord::GetPoolCount();
        ASSERT_TRUE(play.manager.Use(&skill, pick, 0, c.use)) << ZKToInt(c.behaviour);
        const auto records = SkillRecords(play.sink);
        // For FillSkillCollectCount the expected count is 0, and the loop below then has nothing
        // to check.
        EXPECT_EQ(records.size(), c.count) << ZKToInt(c.behaviour) << " queues no other skill kind";
        for (const ZKRenderFields_Skill* r : records)
        {
            EXPECT_EQ(r->GetKind(), c.kind) << ZKToInt(c.behaviour);
            // Compared by address: the record points at the very instance given to Use, which
            // therefore has to live as long as the record is read.
            EXPECT_EQ(r->Skill, &skill) << ZKToInt(c.behaviour);
            EXPECT_EQ(r->ActorId, 1) << ZKToInt(c.behaviour);
            EXPECT_EQ(r->UseKind, c.use) << ZKToInt(c.behaviour);
        }
        // Gives the records back, and their snapshots with them. The pointers collected in records
        // are not to be used after this.
        play.sink.Clear();
        EXPECT_EQ(play.sink.GetOutstandingCount(), 0u);
        EXPECT_EQ(ZKBlockRecord::GetPoolCount(), waiting)
            << ZKToInt(c.behaviour) << ": every snapshot went back with its record";
    }
}

TEST(ZKSkillRenderRecord, HeadlessUsesTakeNoSnapshotForTheSkillsOwnRecords)
{
    FillRecordPool();
    // The sink's mode is left as it is, which is what makes this play headless. The board is one
    // on which Broomstick would queue five records if the sink were recording.
    ZKExecuterTestPlay play({"RRRRG", "GGGGG"});
    const ZKSkillInstance broom = play.MakeSkill(B::Broomstick, A::SelectRandom);
    const int32_t waiting = ZKBlockRecord::GetPoolCount();
    ASSERT_TRUE(play.manager.Use(&broom, 0, 0, U::UseSkill));
    // No Clear comes first, so a snapshot still held by the use would show up here as a lower
    // count.
    EXPECT_EQ(ZKBlockRecord::GetPoolCount(), waiting);
    EXPECT_EQ(play.sink.GetMadeCount(), 0u) << "a skipping sink is not even asked for a record";
}

TEST(ZKSkillRenderRecord, DestroyRecordsCarryTheTargetAndTheStagger)
{
    {
        ZKExecuterTestPlay play(kBoard);
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance once = play.MakeSkill(B::BlockDestroyOnce);
        ASSERT_TRUE(play.manager.Use(&once, play.UidAt(3, 2), 0, U::UseSkill));
        const auto* r = Nth<ZKRenderData_SkillBlockDestroy>(play.sink);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->RecordA, nullptr);
        ASSERT_NE(r->RecordB, nullptr);
        // Row 2 is PSORGPY, so x = 3 is the R picked above. The snapshot keeps its colour although
        // the block itself has been hit by now.
        EXPECT_EQ(r->RecordA->Position, (ZKGridPoint{3, 2}));
        EXPECT_EQ(r->RecordA->Color, ZKBlockColor::Red) << "the block as it was before the hit";
        EXPECT_EQ(r->RecordC, nullptr);
        EXPECT_FALSE(r->Flag);
        EXPECT_FALSE(r->SecondFlag);
    }
    {
        // Two of three cells exist at the left edge: the stagger counts blocks.
        ZKExecuterTestPlay play(kBoard);
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance line = play.MakeSkill(B::BlockDestroyXLine3);
        ASSERT_TRUE(play.manager.Use(&line, play.UidAt(0, 2), 0, U::UseSkill));
        ASSERT_EQ(play.sink.CountQueued(ZKRenderKind::SkillBlockDestroy), 2u);
        // The cell at x = -1 does not exist and uses up no step: x = 0 goes at 0.0 and x = 1 at
        // 0.2, not at 0.2 and 0.4.
        EXPECT_FLOAT_EQ(Nth<ZKRenderData_SkillBlockDestroy>(play.sink, 0)->GetDelayTime(), 0.0f);
        EXPECT_FLOAT_EQ(Nth<ZKRenderData_SkillBlockDestroy>(play.sink, 1)->GetDelayTime(), 0.2f);
        EXPECT_EQ(Nth<ZKRenderData_SkillBlockDestroy>(play.sink, 1)->RecordA->Position, (ZKGridPoint{1, 2}));
    }
    {
        ZKExecuterTestPlay play(kBoard);
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance colour = play.MakeSkill(B::BlockDestroyRandomColor);
        ASSERT_TRUE(play.manager.Use(&colour, play.UidAt(0, 0), 0, U::UseSkill));
        const size_t n = play.sink.CountQueued(ZKRenderKind::SkillBlockDestroy);
        // The pick at (0, 0) is red, and the board holds six reds.
        ASSERT_EQ(n, 6u);
        for (size_t k = 0; k < n; ++k)
        {
            const auto* r = Nth<ZKRenderData_SkillBlockDestroy>(play.sink, k);
            EXPECT_EQ(r->SecondFlag, k != 0) << "only the first red is the picked one";
            // Each further block waits 0.02 longer, so the sixth, k = 5, starts at 0.1.
            EXPECT_FLOAT_EQ(r->GetDelayTime(), 0.02f * static_cast<float>(k));
            EXPECT_EQ(r->RecordA->Color, ZKBlockColor::Red);
        }
    }
    {
        ZKExecuterTestPlay play(kBoard);
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance floor = play.MakeSkill(B::BlockDestroyFloorXLine, A::SelectRandom);
        ASSERT_TRUE(play.manager.Use(&floor, 0, 0, U::UseBoost));
        const auto* r = Nth<ZKRenderData_SkillBlockDestroy>(play.sink);
        ASSERT_NE(r, nullptr);
        // Flag sets the floor skill apart from the plain destroy above, where it is false.
        EXPECT_TRUE(r->Flag);
        EXPECT_EQ(r->RecordA->Position, (ZKGridPoint{0, 4})) << "the left end of the floor row";
    }
}

TEST(ZKSkillRenderRecord, ChangeRecordsShowTheBlocksAfterTheChange)
{
    {
        // The two reds differ in their surroundings: the one at x = 1 has a plain green on each
        // side, the one at x = 4 has the bomb x on its left and the edge of the board on its
        // right.
        ZKExecuterTestPlay play({"GRGxR", "SYSYS"});
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance red = play.MakeSkill(B::BlockChangeRedBlock, A::SelectRandom);
        ASSERT_TRUE(play.manager.Use(&red, 0, 0, U::UseSkill));
        // One record per red that was there before the use. The greens turned red by it get no
        // record of their own; they appear as RecordB and RecordC of their neighbour.
        ASSERT_EQ(play.sink.CountQueued(ZKRenderKind::SkillBlockTypeChange), 2u);
        const auto* first = Nth<ZKRenderData_SkillBlockTypeChange>(play.sink, 0);
        EXPECT_EQ(first->RecordA->Position, (ZKGridPoint{1, 0}));
        ASSERT_NE(first->RecordB, nullptr);
        ASSERT_NE(first->RecordC, nullptr);
        // This cell was G before the use, so red proves that the snapshot was taken after the
        // change.
        EXPECT_EQ(first->RecordB->Color, ZKBlockColor::Red) << "the left neighbour, turned";
        EXPECT_EQ(first->RecordC->Position, (ZKGridPoint{2, 0}));
        const auto* last = Nth<ZKRenderData_SkillBlockTypeChange>(play.sink, 1);
        EXPECT_EQ(last->RecordA->Position, (ZKGridPoint{4, 0}));
        EXPECT_EQ(last->RecordB, nullptr) << "a bomb beside it stays as it is";
        EXPECT_EQ(last->RecordC, nullptr) << "nothing on its right";
    }
    {
        // The second boost of the actor waits one interval; its second
        // special one more.
        ZKExecuterTestPlay play({"RGPY", "GPYR"});
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        ZKActorSkillSet& set = play.actors.GetCurrentActor()->GetSkillSet();
        const ZKSkillInstance first = play.MakeSkill(B::BlockChangeRainbow, A::SelectRandom);
        const ZKSkillInstance second = play.MakeSkill(B::BlockChangeStripeAndCandyBomb, A::SelectRandom);
        // The set gets copies while the local instance is used below. Its place is still found,
        // because the index is looked up by skill uid and not by address.
        set.AddBoostSkill(std::make_unique<ZKSkillInstance>(first));
        set.AddBoostSkill(std::make_unique<ZKSkillInstance>(second));
        // The delays below depend on this place, so it is made certain first. The other boost is
        // never used; it is there to take index 0.
        ASSERT_EQ(set.GetBoostSkillIndex(second.GetSkillUid()), 1);
        ASSERT_TRUE(play.manager.Use(&second, 0, 0, U::UseBoost));
        ASSERT_EQ(play.sink.CountQueued(ZKRenderKind::SkillBlockTypeChange), 2u);
        const auto* diamond = Nth<ZKRenderData_SkillBlockTypeChange>(play.sink, 0);
        const auto* stripe = Nth<ZKRenderData_SkillBlockTypeChange>(play.sink, 1);
        EXPECT_EQ(diamond->RecordA->Type, ZKBlockType::G_DiamondBomb);
        // Index 1 times the interval of 0.2 gives the first record its delay, and the second
        // record adds one more interval: 0.2 + 0.2 = 0.4.
        EXPECT_FLOAT_EQ(diamond->GetDelayTime(), 0.2f);
        EXPECT_FLOAT_EQ(stripe->GetDelayTime(), 0.4f);
    }
}

TEST(ZKSkillRenderRecord, MovingSkillsShowTheirMoves)
{
    {
        // Swapping the last two blocks of the top row turns RRGR into RRRG, a match of three reds.
        ZKExecuterTestPlay play({"RRGR", "GPYS"});
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance skill = play.MakeSkill(B::AutoMatching, A::SelectRandom);
        ASSERT_TRUE(play.manager.Use(&skill, 0, 0, U::UseSkill));
        const auto* r = Nth<ZKRenderData_SkillAutoMatch>(play.sink);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->Swapped);
        ASSERT_NE(r->RecordA, nullptr);
        ASSERT_NE(r->RecordB, nullptr);
        // Both taken before the swap: the green at (2, 0), the red at (3, 0).
        for (const ZKBlockRecord* shown : {r->RecordA, r->RecordB})
            EXPECT_EQ(shown->Position,
                      shown->Color == ZKBlockColor::Green ? (ZKGridPoint{2, 0}) : (ZKGridPoint{3, 0}));
        // The loop accepts the two blocks in either order, so it would also pass if both records
        // showed the same one. This check rules that out.
        EXPECT_NE(r->RecordA->Color, r->RecordB->Color);
    }
    {
        ZKExecuterTestPlay play({"RG", "yP"});
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance skill = play.MakeSkill(B::AutoSwapUpward);
        ASSERT_TRUE(play.manager.Use(&skill, play.UidAt(0, 1), 0, U::UseItem));
        const auto* r = Nth<ZKRenderData_SkillAutoSwapUpward>(play.sink);
        ASSERT_NE(r, nullptr);
        // RecordA belongs to the picked cell and RecordB to the one above it, as y grows
        // downwards.
        EXPECT_EQ(r->RecordA->Position, (ZKGridPoint{0, 1}));
        EXPECT_EQ(r->RecordB->Position, (ZKGridPoint{0, 0}));
        ASSERT_NE(r->Neighbour, nullptr);
        // The picked y is the one special block on this board, so a neighbour of this type can
        // have got it only from the pick.
        EXPECT_EQ(r->Neighbour->Type, ZKBlockType::G_StripeBomb_Y) << "the neighbour after the copy";
        EXPECT_EQ(r->RecordC, nullptr);
    }
    {
        // Only red has a block to sweep past: the green slides left under
        // the four reds, one cell per pass, and each red moves once.
        ZKExecuterTestPlay play({"RRRRG", "GGGGG"});
        play.sink.SetMode(ZKRenderSink::Mode::Record);
        const ZKSkillInstance skill = play.MakeSkill(B::Broomstick, A::SelectRandom);
        ASSERT_TRUE(play.manager.Use(&skill, 0, 0, U::UseSkill));
        // Pass by pass the top row goes RRRRG, RRRGR, RRGRR, RGRRR, GRRRR.
        ASSERT_EQ(play.Rows()[0], "GRRRR");
        // One record for each block that moved, four reds and the green; the row of greens below
        // adds none.
        ASSERT_EQ(play.sink.CountQueued(ZKRenderKind::SkillBroomstick), 5u);
        int swept = 0;
        for (size_t k = 0; k < 5; ++k)
        {
            const auto* r = Nth<ZKRenderData_SkillBroomstick>(play.sink, k);
            ASSERT_NE(r->MoveRecord, nullptr);
            ASSERT_FALSE(r->MoveSteps.empty());
            // MoveRecord shows where the block ended, so k = 0 is the green and k = 1 to 4 are the
            // reds.
            EXPECT_EQ(r->MoveRecord->Position, (ZKGridPoint{static_cast<int>(k), 0})) << "columns in order";
            if (r->MoveRecord->Color != ZKBlockColor::Red)
            {
                // The green gives way once in each of the four passes, from x = 4 to x = 0.
                EXPECT_EQ(r->MoveSteps.size(), 4u);
                EXPECT_EQ(r->RecordA, nullptr) << "only the swept colour is shown at its start";
                continue;
            }
            ++swept;
            EXPECT_EQ(r->MoveSteps.size(), 1u) << "one cell per pass";
            ASSERT_NE(r->RecordA, nullptr);
            // A red now at column k began one to the left: the one at x = 4 came from x = 3.
            EXPECT_EQ(r->RecordA->Position, (ZKGridPoint{static_cast<int>(k) - 1, 0})) << "where it started";
        }
        // The green leaves the loop early through continue, so this count makes sure that the
        // checks for reds ran for all four.
        EXPECT_EQ(swept, 4);
    }
}
