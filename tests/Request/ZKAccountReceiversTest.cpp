/*
 * Sends account requests through the test world's processor and checks what the account receivers
 * do with the answers. A test registers a handler that fills a response, calls ZKRequestSender,
 * and then reads the modules, the mailbox, the feed or the recorded analytics events. SetUp hands
 * the receivers lookup lambdas that return the fixture's own objects, so receivers and checks work
 * on the same state. The analytics sink is shared beyond the fixture, so SetUp swaps in a recorder
 * and TearDown puts the former sink back. The checks come right after the send, which needs the
 * answer to be applied before the send returns.
 */
#include "ZKAccountReceivers.h"
#include "ZKAssert.h"
#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKRequestTestWorld.h"
#include "ZKSNSState.h"
#include "ZKUIMessages.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserMailBox.h"
#include "ZKUserQuestList.h"

#include "ZKAnalytics.h"
#include "ZKAnalyticsEvents.h"
#include "ZKBoundMessageReceiver.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Kind = ZKRequestKind;

// Fixed numbers in place of a clock and a configuration, so that the heart count after a login can
// be worked out by hand: one heart per 600 seconds, up to 5, at a moment that never moves.
struct Rules final : ZKIHeartRules
{
    // The login test repeats this number when it sets its heart time, so the two must change
    // together.
    int64_t UnixNow() const override { return 1798675200; }
    int32_t HeartFillIntervalSec() const override { return 600; }
    int32_t HeartMaxCount() const override { return 5; }
};

// Only the UID is filled in, so T is what sets a weapon row apart from a consume or a piece row.
// The pointer converts to the base type on return, as the table holds all three kinds side by
// side.
template <class T> std::unique_ptr<ZKItemData> Row(uint32_t uid)
{
    auto row = std::make_unique<T>();
    row->UID = uid;
    return row;
}

// The account kinds' steps over the goods and the inventory modules
// (a weapon 5, a consume item 8 and a piece item 10), reached through the
// processor with handlers that answer as a test says.
class ZKAccountReceiversTest : public ::testing::Test
{
protected:
    // Members are built in the order written here and destroyed in reverse. The rules, the tables
    // and the clock stand above the objects that take them by constructor; moving one below its
    // user would hand over an object that is not built yet.
    Rules rules;
    ZKItemCategory table;
    // The goods and the inventory are left empty here and made in SetUp, once the item table has
    // its rows. A lookup made before that would return null.
    std::unique_ptr<ZKGoodsState> goods;
    std::unique_ptr<ZKInventoryState> inventory;
    ZKManualDeviceClock clock;
    ZKUserAccountInfo account{clock};
    ZKSummerEventState summer{clock};
    ZKStarChestState chest;
    ZKUserMailBox mailBox;
    ZKQuestCategory questTable;
    ZKTutorialCategory tutorialTable;
    ZKUserDataTables tables;
    ZKLocalData_Account savedAccount;
    ZKUserQuestList quests{tables};
    ZKPlayerTutorialManager tutorials{tables, savedAccount};
    ZKSNSState feed{tables, clock, nullptr};
    // Declared after the modules, so the processor and the receiver go away before the objects
    // that the service lambdas point to.
    ZKRequestTestWorld world;
    // A new recorder for every test, so event counts start at zero. It is shared because the
    // analytics keep it as their sink while the test goes on reading it.
    std::shared_ptr<ZKAnalytics::Recorder> events = std::make_shared<ZKAnalytics::Recorder>();
    std::shared_ptr<ZKAnalytics::Sink> previousSink;

    // The order matters: the item rows come before the inventory that is built over them, the
    // modules are reset before the receivers are registered, and the recorder goes in last, so
    // nothing done here lands in a test's events.
    void SetUp() override
    {
        table.Datas.Insert(5u, Row<ZKItemData_Weapon>(5));
        table.Datas.Insert(8u, Row<ZKItemData_Consume>(8));
        table.Datas.Insert(10u, Row<ZKItemData_Piece>(10));
        goods = std::make_unique<ZKGoodsState>(rules);
        inventory = std::make_unique<ZKInventoryState>(table);
        ResetModules();
        // The services are functions rather than plain pointers: a lookup through this reads the
        // member at the moment of the call.
        ZKAccountReceivers::Services services;
        services.Goods = [this] { return goods.get(); };
        services.Inventory = [this] { return inventory.get(); };
        // The third value, 77, is the one that comes out as BuildNumber in the create event.
        services.App = {"1.2.0", "120", "77", "store", "Release"};
        services.Account = [this] { return &account; };
        services.SummerEvent = [this] { return &summer; };
        services.StarChest = [this] { return &chest; };
        services.MailBox = [this] { return &mailBox; };
        services.Quests = [this] { return &quests; };
        services.Tutorials = [this] { return &tutorials; };
        services.Feed = [this] { return &feed; };
        // Quests 101 and 102 share group 1, which lets a test replace one with the next inside a
        // group. Quest 201 is alone in group 2.
        for (auto [uid, group] : {std::pair{101u, 1}, {102u, 1}, {201u, 2}})
        {
            auto q = std::make_unique<ZKQuestData>();
            q->UID = uid;
            q->GroupID = group;
            // The goal is 5, so a login that brings value 2 restores a quest still under way, and
            // an answer with value 5 describes a finished one.
            q->CompleteValue01 = 5;
            questTable.QuestList.push_back(std::move(q));
        }
        // Two tutorials, so that one can be completed while the other shows that it was left
        // alone.
        for (uint32_t uid : {11u, 12u})
        {
            auto t = std::make_unique<ZKTutorialData>();
            t->UID = uid;
            t->StartConditionData = std::make_unique<ZKTutorialStartConditionData>();
            t->StartConditionData->TutorialStartConditionType =
                ZKTutorialStartConditionType::IngameStageStart;
            tutorialTable.Datas.push_back(std::move(t));
        }
        // The pointers are set before tutorials.Reset(), so the manager starts from a table that
        // already holds rows 11 and 12.
        tables.Quests = &questTable;
        tables.Tutorials = &tutorialTable;
        tutorials.Reset();
        // Both answers are visible in the events: auth9 as AuthID, and 37 as the best level,
        // written with four digits as 0037.
        services.AuthID = [] { return std::string("auth9"); };
        services.BestClearStageLevel = [] { return 37; };
        ZKAccountReceivers::Register(world.receiver, services);
        // SetSink returns the sink it replaces. It is kept because later tests in the same process
        // would otherwise go on writing to this test's recorder.
        previousSink = ZKAnalytics::SetSink(events);
    }
    void TearDown() override { ZKAnalytics::SetSink(previousSink); }

    ZKGoodsState& Goods() { return *goods; }
    ZKInventoryState& Inventory() { return *inventory; }
    // Also called between the cheat cases, so that amounts from one case don't add up with those
    // of the next.
    void ResetModules()
    {
        goods->Reset();
        inventory->Reset();
    }

    // Answers kind K with the response the test fills.
    template <Kind K, class F> void Answer(F fill)
    {
        // The fill is copied into the handler, since the handler runs later, when a request is
        // sent and this call has long returned. The fill sees the response only; a test that needs
        // the request or a refusal registers its own handler.
        world.processor->Register<K>([fill](ZKRequestFrame<K>& frame) { fill(frame.GetResponse()); });
    }
    // Achievement 4001: step 2, 150 used, the step's value 100.
    void AnswerAchievement()
    {
        Answer<Kind::GetAchievementReward>(
            [](ZKGetAchievementRewardResponse& r)
            {
                r.AchievementUID = 4001;
                r.DuringIndex = 2;
                r.AccumUseValue = 150;
                r.DuringValue = 100;
            });
    }
    static std::string Param(const ZKAnalytics::Event& e, const std::string& key)
    {
        for (const auto& [k, v] : e.parameters)
            if (k == key)
                return v;
        return "<none>";
    }
};

// One full login answer is followed into every module it touches, and then into the event written
// for it.
TEST_F(ZKAccountReceiversTest, LoginFillsGoodsAndInventoryBeforeTheCallback)
{
    Answer<Kind::Login>(
        [](ZKLoginResponse& r)
        {
            r.UserID = "n0000000001";
            r.Gold = 120;
            r.Chocolate = 7;
            r.Watermelone = 3;
            r.ContinueTicket = 2;
            r.AdsSkipTicket = 1;
            // 1800 seconds before the fixed now, at 600 seconds a heart, makes 1800 / 600 = 3
            // hearts. That is below the cap of 5, so the cap doesn't hide a wrong division.
            r.HeartModifyTimeSec = 1798675200 - 1800;
            r.CreateVersion = "1.0.0";
            r.CreateVersionNumber = 100;
            // The weapon's grant reads as UID 5, count 4, level 2, with the last use time at the
            // end. The consume item gives only UID 8 and count 9 and leaves the rest at the
            // defaults.
            r.ItemList = std::vector<ZKItemGrant>{{5, 4, 2, 0, 1798600000}, {8, 9}};
            // The values are the index, the end time and whether the reward was accepted. The
            // normal and the summer calendar get different numbers, so a swap of the two would
            // fail the checks below.
            r.DailyRewardState = std::make_shared<ZKDailyRewardState>(ZKDailyRewardState{3, 900, true});
            r.SummerDailyRewardState =
                std::make_shared<ZKDailyRewardState>(ZKDailyRewardState{1, 800, false});
            r.MailList = std::vector<ZKMailServerItem>{{4, 100, 50, 3, 2, "1101"}};
            r.StarChestNormalAccumUseStar = 30;
            r.StarChestSeason = 2;
            r.StarChestTicketIndex = 1;
        });
    // A mail held before the login, with an id the answer doesn't contain. If the login merged the
    // lists instead of replacing them, the count would be 2.
    mailBox.AddOrUpdate(9, ZKMailType::NormalRewardItem, 1, 0, 10, "7");
    // Starts at -1, which no gold answer here gives, so the check tells a callback that never ran
    // from one that ran too early and saw 0. A value of 120 proves the goods were filled first.
    int goldInCallback = -1;
    ZKRequestSender::Login([&](const ZKRequestRecordPtr&) { goldInCallback = Goods().GetGold(); });

    EXPECT_EQ(goldInCallback, 120);
    EXPECT_EQ(Goods().GetChocolate(), 7);
    EXPECT_EQ(Goods().GetWatermelone(), 3);
    EXPECT_EQ(Goods().GetContinueTicket(), 2);
    EXPECT_EQ(Goods().GetAdsSkipTicket(), 1);
    EXPECT_EQ(Goods().GetHeartCount(), 3);
    const ZKInventoryItem* weapon = Inventory().FindItemByUID(5);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->GetCount(), 4);
    EXPECT_EQ(weapon->GetLevel(), 2);
    EXPECT_EQ(weapon->GetLastUseTime(), 1798600000);
    EXPECT_EQ(Inventory().FindItemByUID(8)->GetCount(), 9);
    EXPECT_EQ(account.UserID, "n0000000001");
    EXPECT_EQ(account.Daily.DailyRewardIndex, 3);
    EXPECT_TRUE(account.Daily.DailyRewardAccepted);
    EXPECT_EQ(summer.Daily.DailyRewardEndTimeSec, 800);
    // The mailbox is the login's list, the old mail gone.
    ASSERT_EQ(mailBox.GetCount(), 1);
    EXPECT_EQ(mailBox.GetMailAt(0)->ID, 4);
    EXPECT_EQ(mailBox.GetMailAt(0)->Type, ZKMailType::PremiumContinueTicketRewardItem);
    EXPECT_EQ(chest.NormalAccumUseStar, 30);
    EXPECT_EQ(chest.Season, 2);
    EXPECT_EQ(chest.TicketIndex, 1);

    ASSERT_EQ(events->Count("usr_Login"), 1u);
    // The login event is taken from the end of the recording, after the count has shown that it
    // was written once. The reference points into the recorder, so it is read before anything else
    // is sent.
    const auto& e = events->GetEvents().back();
    EXPECT_EQ(Param(e, "UserID"), "n0000000001");
    EXPECT_EQ(Param(e, "AuthID"), "auth9");
    EXPECT_EQ(Param(e, "CreatedVersionNumber"), "100");
    EXPECT_EQ(Param(e, "Gold"), "120");
    EXPECT_EQ(Param(e, "Choco"), "7");
}

// Covers three ways a mailbox changes: a full list replaces it, a removal takes out named mails,
// and a login with an empty list clears it.
TEST_F(ZKAccountReceiversTest, TheMailListReplacesTheMailboxAndRemovalTakesOnlyItsIds)
{
    mailBox.AddOrUpdate(9, ZKMailType::NormalRewardItem, 1, 0, 10, "7");
    Answer<Kind::GetMailList>(
        [](ZKGetMailListResponse& r)
        {
            r.MailList = std::vector<ZKMailServerItem>{
                {1, 0, 10, 0, 1, "5"}, {2, 0, 10, 0, 1, "8"}, {3, 0, 10, 0, 1, "8"}};
        });
    // The answer names mails 1 and 3, the same ids as the request. Mail 2 stands between them in
    // the list, so a removal by position would take the wrong ones.
    Answer<Kind::RemoveMail>([](ZKRemoveMailResponse& r) { r.MailIDList = std::vector<int32_t>{1, 3}; });
    ZKRequestSender::GetMailList(nullptr);
    EXPECT_EQ(mailBox.GetCount(), 3);
    EXPECT_EQ(mailBox.FindMail(9), nullptr);
    ZKRequestSender::RemoveMail(false, {1, 3}, nullptr);
    ASSERT_EQ(mailBox.GetCount(), 1);
    EXPECT_EQ(mailBox.GetMailAt(0)->ID, 2);
    // An empty list still empties the mailbox.
    Answer<Kind::Login>([](ZKLoginResponse& r) { r.MailList = std::vector<ZKMailServerItem>{}; });
    ZKRequestSender::Login(nullptr);
    EXPECT_EQ(mailBox.GetCount(), 0);
}

TEST_F(ZKAccountReceiversTest, TheSavedFeedComesBackInItsOrderWithItsRewardsTaken)
{
    // A post held before the login, with a uid the saved list lacks. If the login only added
    // posts, the feed would count 3.
    auto stale = feed.NewItem();
    stale->Set(77, ZKSNSPostType::AlbumDeco, 9, 0, 10, 10, false);
    feed.AddItem(std::move(stale));
    Answer<Kind::Login>(
        [](ZKLoginResponse& r)
        {
            // Uid 3 comes before uid 1 on purpose: a feed sorted by uid would fail the checks on
            // positions 0 and 1. The last value marks the first post as paid and the second as
            // unpaid.
            r.SNSList = std::vector<ZKSNSServerItem>{
                {3, static_cast<int32_t>(ZKSNSPostType::AlbumDeco), 2, 0, 1700000000, 1700000100, true},
                {1, static_cast<int32_t>(ZKSNSPostType::NormalStage), 40, 7, 1700000200, 1700000300, false}};
        });
    ZKRequestSender::Login(nullptr);
    ASSERT_EQ(feed.GetCount(), 2) << "the saved list replaces the feed held";
    const ZKSNSFeedItem* album = feed.GetItemAt(0);
    EXPECT_EQ(album->UID, 3);
    EXPECT_EQ(album->Type, ZKSNSPostType::AlbumDeco);
    EXPECT_EQ(album->TypeValue01, 2);
    EXPECT_EQ(album->CreatedUtcSec, 1700000000);
    EXPECT_EQ(album->LikeModifyUtcSec, 1700000100);
    EXPECT_TRUE(album->IsGetRewarded) << "a post paid before is not paid again";
    const ZKSNSFeedItem* level = feed.GetItemAt(1);
    EXPECT_EQ(level->UID, 1);
    EXPECT_EQ(level->TypeValue02, 7);
    EXPECT_FALSE(level->IsGetRewarded);
    // True because of post 1 alone, as post 3 came back already paid.
    EXPECT_TRUE(feed.HasUnrewardedItem());
    // A login that sends no list leaves the feed as it is.
    Answer<Kind::Login>([](ZKLoginResponse&) {});
    ZKRequestSender::Login(nullptr);
    // A list that isn't set differs from a list that is set but empty. The mail test sends an
    // empty one and expects the mailbox cleared; here nothing was set, so both posts stay.
    EXPECT_EQ(feed.GetCount(), 2);
}

// The daily update carries both calendars, while the normal reward carries only the account's. The
// summer index of 5 is checked again at the end to show that the second answer didn't touch it.
TEST_F(ZKAccountReceiversTest, TheDailyCalendarsFollowTheirResponses)
{
    Answer<Kind::UpdateDailyContents>(
        [](ZKUpdateDailyContentsResponse& r)
        {
            r.DailyRewardState = std::make_shared<ZKDailyRewardState>(ZKDailyRewardState{2, 500, false});
            r.EventDailyRewardState = std::make_shared<ZKDailyRewardState>(ZKDailyRewardState{5, 600, true});
        });
    Answer<Kind::GetNormalDailyReward>(
        [](ZKGetNormalDailyRewardResponse& r)
        {
            r.DailyReward = std::make_shared<ZKRewardResult>();
            // The goods start at zero, so the 3 chocolates found later come from this reward.
            r.DailyReward->ChocolateChange = 3;
            r.DailyRewardState = std::make_shared<ZKDailyRewardState>(ZKDailyRewardState{2, 500, true});
        });
    ZKRequestSender::UpdateDailyContents(nullptr);
    EXPECT_EQ(account.Daily.DailyRewardIndex, 2);
    EXPECT_FALSE(account.Daily.DailyRewardAccepted);
    EXPECT_EQ(summer.Daily.DailyRewardIndex, 5);
    ZKRequestSender::GetNormalDailyReward(false, nullptr);
    EXPECT_TRUE(account.Daily.DailyRewardAccepted);
    EXPECT_EQ(Goods().GetChocolate(), 3);
    EXPECT_EQ(summer.Daily.DailyRewardIndex, 5);
}

// The requests run in sequence on one quest list and one tutorial list, so each step's checks
// depend on the state the step before has left.
TEST_F(ZKAccountReceiversTest, QuestsAndTutorialsFollowTheLoginAndTheirKinds)
{
    Answer<Kind::Login>(
        [](ZKLoginResponse& r)
        {
            r.QuestEndTimeSec = 7000;
            r.QuestList = std::vector<ZKQuestServerItem>{{1, 101, 2, false, false, 0}};
            // Tutorial 99 has no row in the table. The checks on 11 and 12 show that such an entry
            // doesn't disturb the others: 11 is completed and 12 stays in progress.
            r.TutorialList = std::vector<ZKTutorialServerItem>{{11, ZKTutorialState::Complete},
                                                               {99, ZKTutorialState::Complete}};
        });
    Answer<Kind::UpdateDailyContents>([](ZKUpdateDailyContentsResponse& r) { r.QuestEndTimeSec = 8000; });
    Answer<Kind::UpdateQuest>(
        [](ZKUpdateQuestResponse& r)
        {
            // This answer brings an end time together with a quest list, and 9000 is taken over.
            // The daily answer brings 8000 without a list and leaves 7000 in place.
            r.QuestEndTimeSec = 9000;
            r.QuestUpdateList = std::vector<ZKQuestServerItem>{{2, 201, 0, false, false, 0}};
        });
    Answer<Kind::ClearQuest>(
        [](ZKClearQuestResponse& r)
        {
            // Both entries belong to group 1, so the order of applying them shows. With the
            // cleared quest first and 102 second, the group ends at value 0 and not complete; the
            // other way round it would end at 5 and complete.
            r.ClearedQuest =
                std::make_shared<ZKQuestServerItem>(ZKQuestServerItem{1, 101, 5, true, false, 0});
            r.QuestUpdateList = std::vector<ZKQuestServerItem>{{1, 102, 0, false, false, 0}};
        });
    Answer<Kind::ClearTutorial>([](ZKClearTutorialResponse& r) { r.TutorialID = 12; });

    ZKRequestSender::Login(nullptr);
    EXPECT_EQ(quests.QuestEndTimeSec, 7000);
    ASSERT_NE(quests.FindByGroup(1), nullptr);
    EXPECT_EQ(quests.FindByGroup(1)->QuestValue, 2);
    EXPECT_EQ(tutorials.FindTutorial(11)->State, ZKTutorialState::Complete);
    EXPECT_EQ(tutorials.FindTutorial(12)->State, ZKTutorialState::Ing);

    ZKRequestSender::UpdateDailyContents(nullptr); // no quest reset: the end time stays
    EXPECT_EQ(quests.QuestEndTimeSec, 7000);
    ZKRequestSender::UpdateQuest(nullptr);
    EXPECT_EQ(quests.QuestEndTimeSec, 9000);
    EXPECT_NE(quests.FindByGroup(2), nullptr);
    ZKRequestSender::ClearQuest(1, nullptr);
    // The cleared quest, then the group's next one.
    EXPECT_EQ(quests.FindByGroup(1)->QuestValue, 0);
    EXPECT_FALSE(quests.FindByGroup(1)->IsComplete);
    ZKRequestSender::ClearTutorial(12, nullptr);
    EXPECT_EQ(tutorials.FindTutorial(12)->State, ZKTutorialState::Complete);
}

TEST_F(ZKAccountReceiversTest, ARewardAddsGoodsAndItemsAndCountsPiecesHeldBefore)
{
    // Six pieces are held before the reward adds 3. The grant must come back with PieceCount 6,
    // while the inventory ends at 6 + 3 = 9, so the earlier count has to be noted before the
    // pieces are added.
    Inventory().SetItem(10, 6, 0, 0);
    Goods().SetGold(10);
    // The handler captures this pointer and puts it into the response, so the test sees what the
    // receiver writes into the grants.
    auto reward = std::make_shared<ZKRewardResult>();
    reward->GoldChange = 50;
    reward->HalloweenCandyChange = 4;
    reward->WatermeloneChange = 1;
    reward->HeartChange = 5; // follows from the charge time, not applied
    // The last grant has item 0, which the table doesn't hold. It stands beside two valid grants,
    // and the checks show that those still arrive in full.
    reward->ItemList = std::vector<ZKItemGrant>{{10, 3}, {8, 2}, {0, 9}};
    reward->MailItemList = std::vector<ZKItemGrant>{{8, 100}};
    Answer<Kind::GetPremiumTicketReward>([reward](ZKGetPremiumTicketRewardResponse& r)
                                         { r.Reward = reward; });

    ZKRequestSender::GetPremiumTicketReward(nullptr);
    EXPECT_EQ(Goods().GetGold(), 60);
    // Candy is paid out as watermelone: 4 from HalloweenCandyChange and 1 from WatermeloneChange
    // make 5.
    EXPECT_EQ(Goods().GetWatermelone(), 5);
    EXPECT_EQ(Goods().GetHeartChargeTime(), 0);
    EXPECT_EQ((*reward->ItemList)[0].PieceCount, 6);
    EXPECT_EQ(Inventory().FindItemByUID(10)->GetCount(), 9);
    EXPECT_EQ(Inventory().FindItemByUID(8)->GetCount(), 2); // the mail items wait in the mailbox
}

// Three requests are sent in a fixed order and must leave exactly three events, which are then
// read by position.
TEST_F(ZKAccountReceiversTest, TheAccountEventsNameTheirValues)
{
    Answer<Kind::CreateAccount>([](ZKCreateAccountResponse& r) { r.ID = "n1234567890"; });
    AnswerAchievement();
    Answer<Kind::GetBeginUserReward>(
        [](ZKGetBeginUserRewardResponse& r)
        {
            // Comes out as the text "True" under LTNS.
            r.IsLongTimeNoSee = true;
            r.RewardID = 9;
        });
    ZKRequestSender::CreateAccount(nullptr);
    ZKRequestSender::GetAchievementReward(4001, nullptr);
    ZKRequestSender::GetBeginUserReward(true, nullptr);

    ASSERT_EQ(events->GetEvents().size(), 3u);
    const auto& create = events->GetEvents()[0];
    EXPECT_EQ(create.name, "usr_CreateGuest");
    EXPECT_EQ(Param(create, "UserID"), "n1234567890");
    EXPECT_EQ(Param(create, "BuildNumber"), "77");
    const auto& achieve = events->GetEvents()[1];
    EXPECT_EQ(achieve.name, "usr_AchievementClear");
    EXPECT_EQ(Param(achieve, "AchieID"), "4001");
    EXPECT_EQ(Param(achieve, "DIndex"), "2");
    EXPECT_EQ(Param(achieve, "BestClearFieldLevel"), "0037");
    const auto& begin = events->GetEvents()[2];
    EXPECT_EQ(begin.name, "usr_BeginUserReward");
    EXPECT_EQ(Param(begin, "LTNS"), "True");
    EXPECT_EQ(Param(begin, "FieldLevel"), "0037");
}

// The milestone lines the requests write are the catalogue's own: every
// value in its place, the player first and the best level last.
TEST_F(ZKAccountReceiversTest, AnAchievementAndADayMissionWriteTheCataloguesLine)
{
    // The player's id is set on the account directly, since no login runs in this test. It must
    // match the id in who below, or the two event lines could not be equal.
    account.UserID = "n0000000042";
    AnswerAchievement();
    Answer<Kind::ClearQuest>(
        [](ZKClearQuestResponse& r) {
            r.ClearedQuest =
                std::make_shared<ZKQuestServerItem>(ZKQuestServerItem{2, 201, 5, true, false, 0});
        });
    const ZKAnalyticsPlayer who{"n0000000042", "auth9", 37};
    using P = ZKAnalytics::Parameters;
    // Each case pairs a request with a direct call to the catalogue for the same event, and gives
    // the parameters that both must produce.
    struct Case
    {
        const char* event;
        std::function<void()> request, catalogue;
        P expected;
    };
    const Case cases[] = {
        {"usr_AchievementClear",
         [] { ZKRequestSender::GetAchievementReward(4001, nullptr); },
         [&] { ZKAnalyticsEvents::LogAchievementClear(who, 4001, 2, 150, 100); },
         {{"UserID", "n0000000042"},
          {"AuthID", "auth9"},
          {"AchieID", "4001"},
          {"DIndex", "2"},
          {"UseValue", "150"},
          {"DValue", "100"},
          {"BestClearFieldLevel", "0037"}}},
        {"usr_DayMissionClear",
         [] { ZKRequestSender::ClearQuest(2, nullptr); },
         [&] { ZKAnalyticsEvents::LogDayMissionClear(who, 2, 201); },
         {{"UserID", "n0000000042"},
          {"AuthID", "auth9"},
          {"GroupID", "2"},
          {"QuestID", "201"},
          {"BestClearFieldLevel", "0037"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.event);
        const P sent = ZKEventLineOf(*events, c.event, c.request);
        EXPECT_EQ(sent, c.expected);
        // The check against written-out values catches a mistake that the request and the
        // catalogue share; this one catches the two drifting apart.
        EXPECT_EQ(sent, ZKEventLineOf(*events, c.event, c.catalogue));
    }
}

// A player's build has no cheat answers to take.
#if ZK_DEBUG_BUILD
TEST_F(ZKAccountReceiversTest, CheatCommandsChangeTheirModule)
{
    // The four amounts are what the modules must hold after the command. A command that touches
    // one of them leaves the other three at 0, and AddStar leaves all four at 0.
    struct Case
    {
        ZKCheatKind kind;
        uint32_t value;
        int32_t gold, chocolate, weapon, consume;
    };
    const Case cases[] = {
        {ZKCheatKind::AddGold, 500, 500, 0, 0, 0},  {ZKCheatKind::AddChoco, 30, 0, 30, 0, 0},
        {ZKCheatKind::GetWeaponAll, 3, 0, 0, 3, 0}, {ZKCheatKind::GetConsumeItemAll, 4, 0, 0, 0, 4},
        {ZKCheatKind::AddStar, 9, 0, 0, 0, 0},
    };
    world.processor->Register<Kind::CheatKey>(
        [](ZKRequestFrame<Kind::CheatKey>& frame)
        {
            // The kind and the value are sent back as they came, because the receiver works from
            // the answer. This needs the request, so the handler is registered without Answer.
            frame.GetResponse().CheatKind = frame.GetRequest().CheatKind;
            frame.GetResponse().Value1 = frame.GetRequest().Value1;
        });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ResetModules();
        bool answered = false;
        ZKRequestSender::CheatKey(c.kind, c.value, 0,
                                  [&](const ZKRequestRecordPtr& r) { answered = r->IsSuccess; });
        EXPECT_TRUE(answered);
        EXPECT_EQ(Goods().GetGold(), c.gold);
        EXPECT_EQ(Goods().GetChocolate(), c.chocolate);
        // Read without a null check: the inventory has an entry for each item used here even when
        // its count is 0, as in the gold case.
        EXPECT_EQ(Inventory().FindItemByUID(5)->GetCount(), c.weapon);
        EXPECT_EQ(Inventory().FindItemByUID(8)->GetCount(), c.consume);
    }
}

TEST_F(ZKAccountReceiversTest, ACheatRewardTellsTheScreensOnTheNextDispatch)
{
    // The bus is declared before the screen that is bound to it, so the screen is destroyed first.
    ZKMessageBus bus;
    std::vector<int32_t> seen;
    struct Screen final : ZKBoundMessageReceiver
    {
        std::vector<int32_t>& seen;
        Screen(ZKMessageBus* b, std::vector<int32_t>& s) : ZKBoundMessageReceiver(b), seen(s) {}
        void OnMessageProc(const ZKUIMessage& m) override { seen.push_back(m.GetId()); }
    } screen(&bus, seen);
    screen.RegistReceiver(static_cast<int32_t>(ZKMessageKind::UpdateUIAllByReward));
    // The lookup refers to the local bus by reference and must be taken back before the test ends.
    ZKMessageSender::SetBusLookup([&] { return &bus; });
    Answer<Kind::CheatKey>(
        [](ZKCheatKeyResponse& r)
        {
            r.CheatKind = ZKCheatKind::GetReward;
            r.CheatReward = std::make_shared<ZKRewardResult>();
            r.CheatReward->GoldChange = 5;
        });
    ZKRequestSender::CheatKey(ZKCheatKind::GetReward, 1, 0, nullptr);
    // The gold is there at once, while the message to the screens waits in the bus until Flush. A
    // screen that redraws on the message therefore finds the new amount.
    EXPECT_EQ(Goods().GetGold(), 5);
    EXPECT_TRUE(seen.empty());
    bus.Flush();
    // Cleared before the checks that follow, so that the lookup doesn't outlive the bus it refers
    // to.
    ZKMessageSender::SetBusLookup(nullptr);
    // One entry means one message for the whole reward, carrying the id of the kind the screen
    // registered for.
    EXPECT_EQ(seen, std::vector<int32_t>{25});
}
#endif

TEST_F(ZKAccountReceiversTest, ARefusedRequestLeavesTheModulesAlone)
{
    world.processor->Register<Kind::GetNormalDailyReward>(
        [](ZKRequestFrame<Kind::GetNormalDailyReward>& frame)
        {
            // The reward is filled in although the request is refused. Without it the gold would
            // stay at 0 whether or not the receiver looked at the refusal.
            frame.GetResponse().DailyReward = std::make_shared<ZKRewardResult>();
            frame.GetResponse().DailyReward->GoldChange = 100;
            frame.Refuse(ZKGetNormalDailyRewardResponse::Error::AlreadyRewardAccepted);
        });
    ZKRequestSender::GetNormalDailyReward(false, nullptr);
    EXPECT_EQ(Goods().GetGold(), 0);
    // A failed record handed to the receiver anyway applies nothing either.
    auto failed = std::make_shared<ZKGetNormalDailyRewardResponse>();
    failed->IsSuccess = false;
    failed->DailyReward = std::make_shared<ZKRewardResult>();
    failed->DailyReward->GoldChange = 100;
    bool called = false;
    // Goes past the sender and the processor straight to the receiver. The callback must still
    // run, so a caller waiting for an answer learns of the failure, but the 100 gold must not be
    // added.
    world.receiver.ApplyResponse(failed, [&](const ZKRequestRecordPtr&) { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Goods().GetGold(), 0);
}
} // namespace
