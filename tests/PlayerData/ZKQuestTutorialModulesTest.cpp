/*
 * Runs the quest list and the tutorial manager against small tables built in memory. Both are
 * constructed on a ZKUserDataTables whose pointers the fixture fills only afterwards, so they must
 * look rows up when called and not at construction. The quest tests follow one state per group as
 * it is set, replaced, dropped and reset. The tutorial tests follow entries from the table through
 * a matching start condition to completion.
 */
#include "ZKLocalData_Account.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKUserQuestList.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Cond = ZKTutorialStartConditionType;

// The description is made from the UID, so a test can tell which row a state points to.
std::unique_ptr<ZKQuestData> Quest(uint32_t uid, int32_t group, ZKQuestComplementType type, int32_t goal)
{
    auto q = std::make_unique<ZKQuestData>();
    q->UID = uid;
    q->GroupID = group;
    q->ComplementType = type;
    q->CompleteValue01 = goal;
    q->Description = "quest " + std::to_string(uid);
    return q;
}

struct ZKQuestModule : ::testing::Test
{
    ZKQuestModule()
    {
        quests.QuestList.push_back(Quest(101, 1, ZKQuestComplementType::CollectRed, 10));
        quests.QuestList.push_back(Quest(102, 1, ZKQuestComplementType::StageClear, 3));
        // Quests 101 and 102 share group 1, which lets one replace the other; 201 is alone in
        // group 2 with a goal of 5.
        quests.QuestList.push_back(Quest(201, 2, ZKQuestComplementType::WingMakeCount, 5));
        tables.Quests = &quests;
    }
    ZKQuestCategory quests;
    ZKUserDataTables tables;
    ZKUserQuestList list{tables};
};

std::unique_ptr<ZKTutorialData> Tutorial(uint32_t uid, Cond type, uint32_t value1 = 0)
{
    auto t = std::make_unique<ZKTutorialData>();
    t->UID = uid;
    t->StartConditionData = std::make_unique<ZKTutorialStartConditionData>();
    t->StartConditionData->TutorialStartConditionType = type;
    t->StartConditionData->Value1 = value1;
    return t;
}

struct ZKTutorialModule : ::testing::Test
{
    ZKTutorialModule()
    {
        tutorials.Datas.push_back(Tutorial(1, Cond::OnlyExplain));
        tutorials.Datas.push_back(Tutorial(2, Cond::IngameStageStart, 500));
        tutorials.Datas.push_back(Tutorial(3, Cond::EnterHomeTripeaks));
        tutorials.Datas.push_back(Tutorial(4, Cond::AlbumTutorial));
        tutorials.Datas.push_back(Tutorial(5, Cond::IngameStageStartForFreeWeapon, 500));
        tutorials.Datas.push_back(Tutorial(6, Cond::EnterIngameUIForWeapon, 500));
        tables.Tutorials = &tutorials;
        // Has to follow the assignment of the table: this call makes the entries, and at the
        // manager's construction there was no table to read.
        manager.Reset();
    }
    ZKTutorialCategory tutorials;
    ZKUserDataTables tables;
    ZKLocalData_Account account;
    ZKPlayerTutorialManager manager{tables, account};
};
} // namespace

TEST_F(ZKQuestModule, OneStatePerGroupTheLaterQuestWins)
{
    EXPECT_TRUE(list.SetQuest(1, 101, 4, false));
    EXPECT_TRUE(list.SetQuest(2, 201, 5, false));
    EXPECT_TRUE(list.SetQuest(1, 102, 1, true)); // same group: replaced in place
    ASSERT_EQ(list.GetCount(), 2);
    // Group 1 keeps index 0 although its quest was set last, so replacing does not reorder the
    // list.
    const ZKQuestState* first = list.GetQuestAt(0);
    EXPECT_EQ(first->QuestGroupID, 1);
    EXPECT_EQ(first->DuringQuestID, 102u);
    EXPECT_EQ(first->QuestValue, 1);
    EXPECT_TRUE(first->IsComplete);
    EXPECT_EQ(first->GetDescription(), "quest 102");
    EXPECT_EQ(first->GetCompleteValue(), 3);
    EXPECT_EQ(list.FindByComplementType(ZKQuestComplementType::WingMakeCount), list.GetQuestAt(1));
    // Quest 101 is still in the table but no longer held by its group, and the search covers held
    // states only.
    EXPECT_EQ(list.FindByComplementType(ZKQuestComplementType::CollectRed), nullptr);
    EXPECT_EQ(list.GetQuestAt(2), nullptr);
    EXPECT_EQ(list.GetQuestAt(-1), nullptr);
}

TEST_F(ZKQuestModule, RewardReadyWhenTheGoalIsReachedAndNotTaken)
{
    const struct
    {
        // Measured against the goal of 5: reaching or passing it makes the reward ready, 4 falls
        // short, and a completed quest is not ready even at 9. Each case overwrites the state of
        // group 2, so the cases do not add up.
        int32_t value;
        bool complete;
        bool ready;
    } cases[] = {{5, false, true}, {6, false, true}, {4, false, false}, {5, true, false}, {9, true, false}};
    for (const auto& c : cases)
    {
        list.SetQuest(2, 201, c.value, c.complete);
        EXPECT_EQ(list.HasRewardReady(), c.ready) << c.value << " " << c.complete;
    }
}

// A group whose quest the table lacks has no state at all, rather than a
// state without a row that callers would have to avoid.
TEST_F(ZKQuestModule, AGroupWithoutAKnownQuestHasNoState)
{
    EXPECT_FALSE(list.SetQuest(3, 999, 0, false));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.FindByGroup(3), nullptr);
    EXPECT_EQ(list.FindByGroup(0), nullptr);

    list.SetQuest(1, 101, 2, false);
    list.SetQuest(2, 201, 5, false);
    // A failed set is not without effect: it removes the state group 1 already had, and group 2
    // moves up to index 0.
    EXPECT_FALSE(list.SetQuest(1, 999, 0, false)); // the group's quest left the table
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetQuestAt(0)->QuestGroupID, 2);
    for (int32_t i = 0; i < list.GetCount(); ++i)
        EXPECT_NE(list.GetQuestAt(i)->GetRow(), nullptr);

    // With no quest table, every quest counts as unknown and the call fails without touching a
    // null table.
    ZKUserDataTables none;
    ZKUserQuestList withoutTable(none);
    EXPECT_FALSE(withoutTable.SetQuest(1, 101, 0, false));
    EXPECT_EQ(withoutTable.GetCount(), 0);
}

TEST_F(ZKQuestModule, ResetEmptiesTheListAndTheEndTime)
{
    // The end time is a public field set apart from the quests, so Reset has to clear it as well.
    list.QuestEndTimeSec = 777;
    list.SetQuest(1, 101, 2, false);
    list.Reset();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.QuestEndTimeSec, 0);
}

TEST_F(ZKTutorialModule, EntriesForWaitingTutorialsOnly)
{
    // Six rows give five entries, as the explain-only tutorial gets none.
    ASSERT_EQ(manager.GetCount(), 5);
    EXPECT_EQ(manager.FindTutorial(1), nullptr); // explain-only
    // Setting a state does not create a missing entry.
    manager.SetState(1, ZKTutorialState::Complete);
    EXPECT_EQ(manager.FindTutorial(1), nullptr);
    manager.AddTutorial(77); // not in the table
    EXPECT_EQ(manager.GetCount(), 5);

    manager.SetState(2, ZKTutorialState::Complete);
    manager.AddTutorial(2); // already there: keeps its state
    EXPECT_EQ(manager.FindTutorial(2)->State, ZKTutorialState::Complete);
    manager.Reset(); // back to Ing until the login sets the saved states
    EXPECT_EQ(manager.FindTutorial(2)->State, ZKTutorialState::Ing);
    EXPECT_EQ(manager.GetCount(), 5);
}

TEST_F(ZKTutorialModule, StartConditions)
{
    // These two values decide the album and TriPeaks cases below: a best stage level of 1 lets
    // tutorial 4 start, and a TriPeaks level of 3 keeps tutorial 3 from starting.
    account.UserData.BestClearStageLevel = 1;
    account.TriPeaksData.BestClearLevel = 3;
    const struct
    {
        Cond type;
        uint32_t value1;
        uint32_t expectedUID; // 0: nothing matches
    } cases[] = {
        {Cond::IngameStageStart, 500, 2},
        {Cond::IngameStageStart, 501, 0},
        {Cond::EnterHomeTripeaks, 0, 0},               // TriPeaks played already
        {Cond::AlbumTutorial, 0, 4},                   // best cleared level is 1
        {Cond::IngameStageStartForFreeWeapon, 500, 0}, // never
        {Cond::EnterIngameUIForWeapon, 500, 0},        // weapon tutorials are off
        {Cond::OnlyExplain, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(manager.AnyStartConditionMatches(c.type, c.value1, 0, 0, 0), c.expectedUID != 0);
        // Records the match that GetFirstConditionComplete then returns; the call before it only
        // has to give the same yes or no.
        manager.CheckStartConditions(c.type, c.value1, 0, 0, 0);
        const ZKTutorialProgress* first = manager.GetFirstConditionComplete();
        EXPECT_EQ(first != nullptr ? first->UID : 0u, c.expectedUID);
        // Completing the match takes it out of the running. Otherwise tutorial 2 from the first
        // case would still be returned in the second, where nothing is expected.
        if (first != nullptr)
            manager.SetState(first->UID, ZKTutorialState::Complete);
    }
    // A complete tutorial does not start again.
    EXPECT_FALSE(manager.AnyStartConditionMatches(Cond::IngameStageStart, 500, 0, 0, 0));
}
