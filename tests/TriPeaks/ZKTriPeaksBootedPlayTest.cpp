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

TEST(TriPeaksBootedPlay, AnEnteredLevelIsPlayedToItsClearAndPaidIntoTheSavedAccount)
{
    ZKRequestTestWorld world;
    ZKSingleton<ZKLocalDataManager>::SetInstance(world.data.get());
    ZKGameRequestBoot::Register();
    ZKBootServices::Run(ZKBootStep::ContentsManagers);
    ZKBootServices::Run(ZKBootStep::PlayerLogic);
    auto common = ZKReadSampleTable<ZKContentsCommonCategory>("TagRoot_ContentsCommonCategory.txt");
    auto fields = ZKReadSampleTable<ZKTriPeaksFieldCategory>("TagRoot_TriPeaksFieldCategory.txt");
    auto stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
    auto items = ZKReadSampleTable<ZKItemCategory>("TagRoot_ItemCategory.txt");
    ASSERT_TRUE(common && fields && stages && items);
    ZKContentsRules::Context().Common = common.get();
    ZKContentsRules::Context().TriPeaksFields = fields.get();
    const ZKGameConstantsTable savedConstants = ZKGameConstants::Table;
    ZKGameConstants::Table.ConsumeItemUIDs = {1701, 1702, 1703};
    ZKGameConstants::Table.TriPeaksConsumeItemUIDs = {1951};

    ZKILoginService& login = ZKLoginServices::Login();
    login.CreateAccount([](bool) {});
    login.Login([](const ZKILoginService::LoginResult&) {});
    auto& account = world.data->Account;
    account.TriPeaksData.Ticket = 3;
    account.TriPeaksData.CurrEnterTheme = 1;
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

    ZKGameConstants::Table = savedConstants;
    ZKContentsRules::Context().Common = nullptr;
    ZKContentsRules::Context().TriPeaksFields = nullptr;
    ZKBootServices::ReleaseAll();
    ZKBootServices::UnregisterAll();
    ZKLoginServices::Reset();
    ZKSingleton<ZKLocalDataManager>::ClearInstance();
}
