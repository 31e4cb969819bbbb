// A whole TriPeaks play as the booted game answers it: the entry spends a
// ticket and deals the level's layout, the play runs headless through the
// process machine, its clear request pays into the saved account.

#include "ZKBootServices.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKGameRequestBoot.h"
#include "ZKItemData.h"
#include "ZKLoginServices.h"
#include "ZKRequestTestWorld.h"
#include "ZKSampleTableReader.h"
#include "ZKSingleton.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksHeadlessPlay.h"
#include "ZKTriPeaksSolver.h"
#include "ZKTriPeaksStartInfoBuilder.h"

#include <gtest/gtest.h>

namespace
{
// The booted game's requests over a saved account in memory and the sample
// tables; a level is entered as the lobby enters it and played headless
// through the scene's process machine.
class TriPeaksBootedPlay : public ::testing::Test
{
protected:
    ZKRequestTestWorld world;
    std::unique_ptr<ZKContentsCommonCategory> common;
    std::unique_ptr<ZKTriPeaksFieldCategory> fields;
    std::unique_ptr<ZKTriPeaksStageCategory> stages;
    std::unique_ptr<ZKItemCategory> items;
    ZKGameConstantsTable savedConstants = ZKGameConstants::Table;

    void SetUp() override
    {
        ZKSingleton<ZKLocalDataManager>::SetInstance(world.data.get());
        ZKGameRequestBoot::Register();
        ZKBootServices::Run(ZKBootStep::ContentsManagers);
        ZKBootServices::Run(ZKBootStep::PlayerLogic);
        common = ZKReadSampleTable<ZKContentsCommonCategory>("TagRoot_ContentsCommonCategory.txt");
        fields = ZKReadSampleTable<ZKTriPeaksFieldCategory>("TagRoot_TriPeaksFieldCategory.txt");
        stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
        items = ZKReadSampleTable<ZKItemCategory>("TagRoot_ItemCategory.txt");
        ASSERT_TRUE(common && fields && stages && items);
        ZKContentsRules::Context().Common = common.get();
        ZKContentsRules::Context().TriPeaksFields = fields.get();
        ZKGameConstants::Table.ConsumeItemUIDs = {1701, 1702, 1703};
        ZKGameConstants::Table.TriPeaksConsumeItemUIDs = {1951};
        ZKILoginService& login = ZKLoginServices::Login();
        login.CreateAccount([](bool) {});
        login.Login([](const ZKILoginService::LoginResult&) {});
        Account().TriPeaksData.Ticket = 3;
        Account().TriPeaksData.CurrEnterTheme = 1;
    }
    void TearDown() override
    {
        ZKGameConstants::Table = savedConstants;
        ZKContentsRules::Context().Common = nullptr;
        ZKContentsRules::Context().TriPeaksFields = nullptr;
        ZKBootServices::ReleaseAll();
        ZKBootServices::UnregisterAll();
        ZKLoginServices::Reset();
        ZKSingleton<ZKLocalDataManager>::ClearInstance();
    }
    ZKLocalData_Account& Account() { return world.data->Account; }

    // The lobby's entry of `level` and the start info the scene gets.
    std::unique_ptr<ZKTriPeaksStageStartInfo> Enter(int32_t level)
    {
        std::shared_ptr<const ZKEnterTriPeaksStageLevelResponse> entered;
        ZKRequestSender::EnterTriPeaksStageLevel(
            level, false, false, [&](const ZKRequestRecordPtr& r)
            { entered = std::dynamic_pointer_cast<const ZKEnterTriPeaksStageLevelResponse>(r); });
        if (!entered || !entered->IsSuccess)
            return nullptr;
        return ZKTriPeaksStartInfoBuilder::BuildStageStartInfo(entered->Level, entered->StageMapUID, nullptr,
                                                               stages.get(), items.get());
    }
    // A plan a player could find for the dealt layout.
    std::vector<ZKTriPeaksChoice> Plan(const ZKTriPeaksStageStartInfo& start)
    {
        const ZKTriPeaksStageData* stage = stages->GetStageByUID(start.stageUID);
        if (!stage)
            return {};
        ZKTriPeaksComboBoard searched;
        searched.SetUp(1.0f, *stage, ZKTriPeaksBoardValues::From(*stages), false);
        searched.PopSlotCard();
        const auto plan = ZKTriPeaksSolver::Solve(searched);
        return plan.cleared ? plan.plan : std::vector<ZKTriPeaksChoice>{};
    }
    // One whole play of the scene to its clear, which sends its own request.
    ZKTriPeaksHeadlessPlay::Result Play(const ZKTriPeaksStageStartInfo& start)
    {
        ZKTriPeaksTables tables;
        tables.stages = stages.get();
        tables.fields = fields.get();
        tables.items = items.get();
        ZKTriPeaksHeadlessPlay play(tables);
        return play.Run(start, ZKTriPeaksSimplePlayer(Plan(start)));
    }
    // The game ends and starts again: the account comes back from its file.
    void Restart()
    {
        world.data->WriteNow();
        Account() = world.Saved();
    }
};
} // namespace

TEST_F(TriPeaksBootedPlay, AnEnteredLevelIsPlayedToItsClearAndPaidIntoTheSavedAccount)
{
    auto& account = Account();
    const int32_t gold = account.UserData.Gold;

    // The lobby's entry, then the start info the scene gets.
    std::shared_ptr<const ZKEnterTriPeaksStageLevelResponse> entered;
    ZKRequestSender::EnterTriPeaksStageLevel(1, false, false,
                                             [&](const ZKRequestRecordPtr& r)
                                             {
                                                 entered = std::dynamic_pointer_cast<const ZKEnterTriPeaksStageLevelResponse>(r);
                                             });
    ASSERT_TRUE(entered && entered->IsSuccess);
    EXPECT_EQ(account.TriPeaksData.Ticket, 2);
    auto start = ZKTriPeaksStartInfoBuilder::BuildStageStartInfo(entered->Level, entered->StageMapUID, nullptr,
                                                                 stages.get(), items.get());
    ASSERT_TRUE(start);
    ASSERT_EQ(start->items.size(), 1u);

    // The plan a player could find, then the play through the machine.
    const ZKTriPeaksStageData* stage = stages->GetStageByUID(start->stageUID);
    ASSERT_TRUE(stage);
    ZKTriPeaksComboBoard searched;
    searched.SetUp(1.0f, *stage, ZKTriPeaksBoardValues::From(*stages), false);
    searched.PopSlotCard();
    const auto plan = ZKTriPeaksSolver::Solve(searched);
    ASSERT_TRUE(plan.cleared);
    ZKTriPeaksTables tables;
    tables.stages = stages.get();
    tables.fields = fields.get();
    tables.items = items.get();
    ZKTriPeaksHeadlessPlay play(tables);
    const auto result = play.Run(*start, ZKTriPeaksSimplePlayer(plan.plan));
    EXPECT_TRUE(result.cleared);
    EXPECT_TRUE(result.ended);
    EXPECT_TRUE(play.GetOutside().endedCleared);
    EXPECT_EQ(result.deckSeed, stage->RandomSeed);
    EXPECT_EQ(result.taps.size(), plan.plan.size()) << "one tap per planned move";

    world.data->Update();
    const ZKLocalData_Account saved = world.Saved();
    EXPECT_EQ(saved.TriPeaksData.BestClearLevel, 1);
    EXPECT_EQ(saved.TriPeaksData.Ticket, 3) << "a clear gives the ticket back";
    EXPECT_EQ(saved.UserData.Gold, gold + common->TriPeaksClearLevelRewardGold + result.gold)
        << "the level's gold and the play's";
    EXPECT_GT(result.gold, 0);
}

// The scene's clear sent again for the same entry, before or after the game
// restarts, pays nothing more; a clear after a restart mid-play pays once.
TEST_F(TriPeaksBootedPlay, TheScenesClearPaysOncePerEntryEvenWhenSentAgainOrAfterARestart)
{
    const int32_t gold = Account().UserData.Gold;
    const auto first = Enter(1);
    ASSERT_TRUE(first);
    ASSERT_TRUE(Play(*first).cleared);
    world.data->Update();
    const int32_t paid = Account().UserData.Gold;
    ASSERT_GT(paid, gold);
    EXPECT_EQ(Account().TriPeaksData.Ticket, 3);

    const auto again = Play(*first);
    EXPECT_TRUE(again.cleared && again.ended) << "the refused clear still ends the play";
    EXPECT_EQ(Account().UserData.Gold, paid) << "the same play's clear, sent twice";
    EXPECT_EQ(Account().TriPeaksData.Ticket, 3);
    Restart();
    ASSERT_TRUE(Play(*first).cleared);
    EXPECT_EQ(Account().UserData.Gold, paid) << "the clear resent after a restart";
    EXPECT_EQ(Account().TriPeaksData.Ticket, 3);

    // The next level entered, the game restarted mid-play, then cleared.
    const auto second = Enter(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(Account().TriPeaksData.Ticket, 2);
    Restart();
    ASSERT_TRUE(Play(*second).cleared);
    const int32_t paidTwice = Account().UserData.Gold;
    EXPECT_GT(paidTwice, paid) << "the entry kept over the restart pays";
    EXPECT_EQ(Account().TriPeaksData.Ticket, 3);
    EXPECT_EQ(Account().TriPeaksData.BestClearLevel, 2);
    ASSERT_TRUE(Play(*second).cleared);
    EXPECT_EQ(Account().UserData.Gold, paidTwice);
    EXPECT_EQ(Account().TriPeaksData.Ticket, 3);
    world.data->Update();
    EXPECT_EQ(world.Saved().UserData.Gold, paidTwice);
}
