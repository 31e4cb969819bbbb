/*
 * Checks that players get an AI of their own and that it acts for its player alone. Attach takes
 * rows of actor id and AI uid with one set of shared references, looks up each profile in the
 * table and builds the AIs, which are then reached by actor id through Find and IsAutoPlay. A
 * match flag decides which of them play by themselves.
 */
#include "ZKActorAISet.h"
#include "ZKSkillAITestSupport.h"
#include "ZKSkillTestPlay.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kHardUid = 20482;

struct TwoActorPlay
{
    ZKSkillTestPlay play;
    ZKAICategory table;
    ZKRecordedCommands commands;
    // Declared last, so the AIs go away before the play, table and commands they were given
    // pointers to.
    ZKActorAISet set;

    TwoActorPlay()
    {
        auto hard = std::make_unique<ZKAIData>();
        hard->UID = kHardUid;
        hard->Name = "Hard";
        auto row = std::make_unique<ZKAIBlockControlData>();
        row->AIBlockControlType = ZKAIBlockControlKind::HighPoint;
        hard->AIBlockControlDataList.push_back(std::move(row));
        table.Datas.Insert(kHardUid, std::move(hard));
        // Normal blocks are worth 3 points, so a plain match has a score although the table holds
        // no other points.
        AddPointRow(table, ZKAIPointKind::NormalBlock, 3);
    }

    // Leaves Actor unset, because the same references serve both players and Attach ties each AI
    // to the actor of its row. The decision seed is fixed to keep choices repeatable.
    ZKBlockAI::References Shared()
    {
        ZKBlockAI::References refs;
        refs.Table = &table;
        refs.Info = &play.parts.info;
        refs.Board = &play.parts.board;
        refs.Finder = &play.parts.finder;
        refs.PlayArea = &play.process;
        refs.Commands = &commands;
        refs.Actors = &play.actors;
        refs.DecisionSeed = 5;
        return refs;
    }
};
} // namespace

TEST(ZKActorAISet, OnlyTheOpponentOfABotMatchPlaysByItself)
{
    const struct
    {
        bool botMatch;
        bool meOn, enemyOn;
    } cases[] = {{true, false, true}, {false, false, false}};
    for (const auto& c : cases)
    {
        TwoActorPlay p;
        ASSERT_TRUE(p.play.Start("Stage_201.txt", true));
        const ZKActorAIRow rows[] = {{1, kHardUid}, {2, kHardUid}};
        ASSERT_TRUE(p.set.Attach(p.play.actors, rows, c.botMatch, p.Shared()).ok());
        ASSERT_EQ(p.set.GetCount(), 2) << "every player gets an AI";
        EXPECT_EQ(p.set.IsAutoPlay(1), c.meOn) << c.botMatch;
        EXPECT_EQ(p.set.IsAutoPlay(2), c.enemyOn) << c.botMatch;
        // Compares addresses: the AI refers to the table's own profile, not to a copy.
        EXPECT_EQ(p.set.Find(2)->GetAIData(), p.table.GetDataByUID(kHardUid));
    }
}

TEST(ZKActorAISet, EachAIActsForItsOwnActor)
{
    TwoActorPlay p;
    ASSERT_TRUE(p.play.Start("Stage_201.txt", true));
    p.play.parts.info.StageMode = ZKStageMode::Pvp; // each actor plays its own half
    p.play.actors.CurrentActorId = 2;
    const ZKActorAIRow rows[] = {{1, kHardUid}, {2, kHardUid}};
    ASSERT_TRUE(p.set.Attach(p.play.actors, rows, true, p.Shared()).ok());
    ASSERT_TRUE(p.set.Find(2)->TryAct());
    ASSERT_EQ(p.commands.Commands.size(), 1u);
    EXPECT_EQ(p.commands.Commands[0].ActorId, 2);
    // Value1 is the uid of the moved block. Actor 2 owns the upper half, so the block's row must
    // be less than half the height.
    const ZKGridPoint moved = p.play.parts.board.GetBlockPosition(p.commands.Commands[0].Value1);
    EXPECT_LT(moved.y, p.play.parts.board.GetHeight() / 2) << "the bot moves on its own half";
}

TEST(ZKActorAISet, RowsWithoutTableDataOrActorAreHandledAndMissingPartsRefused)
{
    TwoActorPlay p;
    ASSERT_TRUE(p.play.Start("Stage_201.txt", true));
    // A uid the table lacks still gives a bot that can move; an unknown or
    // repeated actor gets nothing.
    const ZKActorAIRow rows[] = {{2, 999}, {7, kHardUid}, {2, kHardUid}, {1, kHardUid}};
    // Skipped rows are not an error. Uid 999 is unknown, so actor 2 gets the default profile; 7
    // names no actor, the second row for 2 is dropped, and actor 1 brings the count to 2.
    ASSERT_TRUE(p.set.Attach(p.play.actors, rows, true, p.Shared()).ok());
    EXPECT_EQ(p.set.GetCount(), 2);
    // Also shows that the first row for an actor wins, since the repeated row would have brought
    // the Hard profile.
    EXPECT_EQ(p.set.Find(2)->GetAIData(), &ZKBlockAI::GetDefaultProfile());
    EXPECT_EQ(p.set.Find(7), nullptr);
    EXPECT_NE(p.set.Find(1), nullptr) << "a row after a missing one still gets its AI";

    ZKBlockAI::References broken = p.Shared();
    broken.Commands = nullptr;
    // Two AIs are still attached from the call above, so the count of 0 shows that a refused call
    // drops them as well.
    const engine::Status refused = p.set.Attach(p.play.actors, rows, true, broken);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(p.set.GetCount(), 0) << "nothing half attached";
    EXPECT_FALSE(p.set.IsAutoPlay(2));
}
