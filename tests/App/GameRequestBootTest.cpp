// The game as the boot puts it together: the login scene's login and a
// headless play of a sample stage go through the request processor with the
// contents rules behind it, and the clear's reward ends in the saved account.

#include "ZKBootServices.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKContentsStates.h"
#include "ZKFieldData.h"
#include "ZKGameRequestBoot.h"
#include "ZKIngamePlayFixture.h"
#include "ZKIngameSceneHost.h"
#include "ZKLoginServices.h"
#include "ZKQuestData.h"
#include "ZKRequestTestWorld.h"
#include "ZKSingleton.h"

#include <gtest/gtest.h>

using ZKIngamePlayTest::ClearingStage;
using ZKIngamePlayTest::Play;
using ZKIngamePlayTest::Seed;

namespace
{
// Members are built from top to bottom and destroyed in reverse, and their order matters:
// sceneHost is made from start, and play hands out sceneHost's address, so play has to go first.
struct BootedGame
{
    ZKRequestTestWorld world;
    ZKContentsCommonCategory common{"ContentsCommonCategory"};
    ZKFieldCategory fields{"FieldCategory"};
    ZKIngameStartInfo start = Play::MakeStart(ClearingStage);
    ZKIngameSceneHost sceneHost{start};
    Play play{[this](ZKIngameContext::Services& s) { s.Host = &sceneHost; }};

    BootedGame()
    {
        // The singleton gets a bare pointer while world keeps the ownership. It is set ahead of
        // the boot steps so that they run with the test's account data in place.
        ZKSingleton<ZKLocalDataManager>::SetInstance(world.data.get());
        ZKGameRequestBoot::Register();
        ZKBootServices::Run(ZKBootStep::ContentsManagers);
        ZKBootServices::Run(ZKBootStep::PlayerLogic);
        // The tables a level-1 play reads: its field row, hearts, its chocolate.
        common.HeartFillIntervalSec = 1800;
        common.HeartMaxCount = 5;
        common.IngameClearRewardChocoNormal = 1;
        common.PiggyBankRewardGoldMulFactor_Normal = 2;
        common.PiggyBankMaxSaveGoldAmount = 100000;
        // emplace_back returns the owning pointer it just stored, so list and row refer to heap
        // objects that belong to fields. The row ties level 1 to ClearingStage, which start is
        // built from too, so the requests and the headless play mean the same stage.
        auto& list = *fields.NormalFieldLists.emplace_back(std::make_unique<ZKFieldListData>());
        auto& row = *list.FieldList.emplace_back(std::make_unique<ZKFieldData>());
        row.Level = 1;
        row.StageMapUID = ClearingStage;
        // The rules get the addresses of this fixture's members, so both tables must stay alive as
        // long as requests are sent.
        ZKContentsRules::Context().Common = &common;
        ZKContentsRules::Context().Fields = &fields;
    }
    // This body runs before the members are destroyed, so the services are released while the
    // world, the tables and the play still exist. The singleton is cleared before world goes and
    // takes the data manager with it.
    ~BootedGame()
    {
        ZKBootServices::ReleaseAll();
        ZKBootServices::UnregisterAll();
        ZKLoginServices::Reset();
        ZKSingleton<ZKLocalDataManager>::ClearInstance();
    }
    // A copy would leave the lambda in play, the singleton and the rules' context pointing into
    // the first object.
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;
};
} // namespace

TEST(GameRequestBoot, TheLoginAndAStageClearGoThroughTheProcessorIntoTheSavedAccount)
{
    BootedGame g;
    ASSERT_NE(ZKRequestSender::GetProcessor(), g.world.processor.get()) << "the boot installs its own";
    ASSERT_NE(ZKRequestSender::GetProcessor(), nullptr);

    ZKILoginService& login = ZKLoginServices::Login();
    ASSERT_FALSE(login.HasValidAccount());
    bool created = false;
    // The callback writes a local that the next line checks, so the service has to answer before
    // CreateAccount returns. The login and the sends below rely on the same.
    login.CreateAccount([&](bool ok) { created = ok; });
    ASSERT_TRUE(created);
    ZKILoginService::LoginResult result;
    login.Login([&](const ZKILoginService::LoginResult& r) { result = r; });
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.newPlayer);
    EXPECT_TRUE(login.HasValidAccount());
    const std::string userID = g.world.data->Account.UserData.UserID;
    EXPECT_FALSE(userID.empty()) << "the contents rules made the account";

    auto& user = g.world.data->Account.UserData;
    // Hearts follow from the time since this stamp: one per 1800 seconds, at most 5. Five
    // intervals back gives the full 5, so the entry leaves 4.
    user.HeartModifyTimeSec = ZKContentsRules::UnixNow() - 5 * 1800;
    // Taken before the play, because the checks on the saved account measure what the clear adds,
    // not fixed totals.
    const int32_t gold = user.Gold;
    const int32_t chocolate = user.Chocolate;
    bool entered = false;
    auto enter = std::make_shared<ZKEnterNormalStageLevelRequest>();
    enter->Level = 1;
    enter->UseHeart = true;
    ZKRequestSender::Send(enter, [&](const ZKRequestRecordPtr& r) { entered = r && r->IsSuccess; });
    ASSERT_TRUE(entered);
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), 4) << "the entry cost a heart";

    ASSERT_TRUE(g.play.Setup(g.start, Seed).ok());
    ASSERT_TRUE(g.play.context.Start());
    g.play.RunToEnd(20000, [&] { return g.sceneHost.GetAnswers().ClearPopups > 0; });
    ASSERT_EQ(g.sceneHost.GetAnswers().ClearPopups, 1);
    EXPECT_TRUE(g.sceneHost.GetAnswers().Requests.empty()) << "the flow's clear went to the processor";

    const int32_t playGold = g.play.context.GetState().Gold;
    // Update does the work of a frame, in which the account is written. Saved is read after it, or
    // the copy would lack the clear.
    g.world.data->Update();
    const ZKLocalData_Account saved = g.world.Saved();
    EXPECT_EQ(saved.UserData.UserID, userID);
    EXPECT_EQ(saved.UserData.BestClearStageLevel, 1);
    EXPECT_EQ(saved.UserData.TotalStarCount, 2) << "level 1 gives two stars";
    EXPECT_EQ(saved.UserData.Gold, gold + playGold);
    EXPECT_EQ(saved.UserData.Chocolate, chocolate + 1);
    EXPECT_EQ(saved.OnlyClientData.LastTryStageLevel, 0);
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), 5) << "the entry heart came back with the clear";

    // What the clear popup counts up: the clear as paid, waiting for the lobby.
    const ZKPendingRewardEntry* pending = ZKGameRequestBoot::PendingReward();
    ASSERT_NE(pending, nullptr) << "the clear's reward waits for the lobby";
    EXPECT_EQ(pending->LastGold, playGold);
    EXPECT_EQ(pending->LastStar, 2);
    EXPECT_EQ(pending->LastChoco, 1);
    // A replay's clear of 30 gold: twice that goes into the bank.
    ZKRequestSender::Send(enter, [&](const ZKRequestRecordPtr& r) { entered = r && r->IsSuccess; });
    ASSERT_TRUE(entered);
    auto clear = std::make_shared<ZKClearNormalStageLevelRequest>();
    clear->Level = 1;
    clear->Gold = 30;
    bool cleared = false;
    ZKRequestSender::Send(clear, [&](const ZKRequestRecordPtr& r) { cleared = r && r->IsSuccess; });
    ASSERT_TRUE(cleared);
    // pending is still the pointer fetched after the first clear, so the entry has to be updated
    // in place. LastGold holds the newest clear alone, while RewardGold adds up: had the play
    // earned 50, it would now read 80.
    EXPECT_EQ(pending->LastGold, 30);
    EXPECT_EQ(pending->RewardGold, playGold + 30);
    const ZKGameRequestBoot::ClearPiggyBank piggy = ZKGameRequestBoot::TakeClearPiggyBank();
    // The 30 gold times PiggyBankRewardGoldMulFactor_Normal, set to 2, makes 60, far below the cap
    // of 100000.
    EXPECT_EQ(piggy.Added, 60);
    EXPECT_EQ(piggy.Gold, g.world.data->Account.UserData.PiggyGold);
    EXPECT_GE(piggy.Gold, 60);
}

// Shop, item and collection requests: the boot answers them over the
// contents rules.
TEST(GameRequestBoot, HeartsForGoldAndATicketAdGoThroughTheProcessorAndAStoreRowIsNeeded)
{
    BootedGame g;
    g.common.SteminaImmediateBuyCost = 30;
    g.common.SteminaImmediateBuyReawrdCount = 2;
    auto& account = g.world.data->Account;
    account.UserData.Gold = 100;
    // Two intervals back gives 2 hearts. The purchase adds 2 more for 30 gold, hence the 4 hearts
    // and 70 gold below.
    account.UserData.HeartModifyTimeSec = ZKContentsRules::UnixNow() - 2 * 1800;
    account.PuzzleContentsData.CurrEnterTheme = 2;
    const auto send = [](const ZKRequestRecordPtr& q)
    {
        // Starting from false, a request that fails, brings a null record or is not answered
        // before Send returns counts as refused.
        bool ok = false;
        ZKRequestSender::Send(q, [&](const ZKRequestRecordPtr& r) { ok = r && r->IsSuccess; });
        return ok;
    };
    ASSERT_TRUE(send(std::make_shared<ZKBuyHeartRequest>()));
    EXPECT_EQ(account.UserData.Gold, 70);
    EXPECT_EQ(ZKContentsRules::GetHeartCount(), 4);
    ASSERT_TRUE(send(std::make_shared<ZKRewardAdsPuzzleTicketRequest>()));
    EXPECT_EQ(account.PuzzleContentsData.PuzzleTicket, 7) << "theme 2 refills to 7";

    // No store table: a store purchase names no product and books nothing.
    auto cash = std::make_shared<ZKBuyCashItemRequest>();
    cash->ItemUID = 20;
    EXPECT_FALSE(send(cash));
    EXPECT_EQ(account.UserData.TotalPurchaseCount, 0);
}

// The quests a headless play moves are the save's: the clear counts for a
// clear quest, and the progress is in the account written after the frame.
TEST(GameRequestBoot, AHeadlessClearMovesTheDaysClearQuestIntoTheSavedAccount)
{
    BootedGame g;
    ZKQuestCategory quests{"QuestCategory"};
    quests.QuestStartStageLevel = 0;
    auto& row = *quests.QuestList.emplace_back(std::make_unique<ZKQuestData>());
    row.UID = 310;
    row.GroupID = 1;
    row.ComplementType = ZKQuestComplementType::StageClear;
    // The goal is 3 clears and the account below starts at 2, so a single clear reaches it.
    row.CompleteValue01 = 3;
    ZKContentsRules::Context().Quests = &quests;

    ZKILoginService& login = ZKLoginServices::Login();
    login.CreateAccount([](bool) {});
    bool loggedIn = false;
    login.Login([&](const ZKILoginService::LoginResult& r) { loggedIn = r.ok; });
    ASSERT_TRUE(loggedIn);
    auto& account = g.world.data->Account;
    account.UserData.HeartModifyTimeSec = ZKContentsRules::UnixNow() - 5 * 1800;
    // The end lies an hour ahead on the local clock, not the Unix one used for the hearts, so that
    // the day's quests do not run out during the play.
    account.OnlyClientData.QuestEndTimeSec = ZKContentsRules::LocalNow() + 3600;
    // Done after the login, so that quests it may have dealt are gone and the list holds one
    // entry, tied to the row above by its group and its UID 310.
    account.OnlyClientData.QuestList.clear();
    account.OnlyClientData.QuestList.push_back({});
    account.OnlyClientData.QuestList.back().QuestGroupID = 1;
    account.OnlyClientData.QuestList.back().DuringQuestID = 310;
    account.OnlyClientData.QuestList.back().QuestValue = 2;

    auto enter = std::make_shared<ZKEnterNormalStageLevelRequest>();
    enter->Level = 1;
    enter->UseHeart = true;
    bool entered = false;
    ZKRequestSender::Send(enter, [&](const ZKRequestRecordPtr& r) { entered = r && r->IsSuccess; });
    ASSERT_TRUE(entered);
    ASSERT_TRUE(g.play.Setup(g.start, Seed).ok());
    ASSERT_TRUE(g.play.context.Start());
    g.play.RunToEnd(20000, [&] { return g.sceneHost.GetAnswers().ClearPopups > 0; });
    ASSERT_EQ(g.sceneHost.GetAnswers().ClearPopups, 1);

    g.world.data->Update();
    const ZKLocalData_Account saved = g.world.Saved();
    ASSERT_EQ(saved.OnlyClientData.QuestList.size(), 1u);
    EXPECT_EQ(saved.OnlyClientData.QuestList[0].QuestValue, 3) << "the clear counted once";
    EXPECT_TRUE(saved.OnlyClientData.QuestList[0].IsNewCanGetReward) << "its goal is reached";
    EXPECT_FALSE(saved.OnlyClientData.QuestList[0].IsComplete) << "the reward is still to be taken";
}
