// The recurring rewards over the contents rules: achievement steps, the
// premium ticket's days, the daily quests and the two daily login rewards.

#include "ZKContentsRequestWorld.h"

using namespace ZKContentsTestIds;

namespace
{
constexpr uint32_t GoldDrop30 = 9301;
constexpr uint32_t QuestDrop = 9302;
constexpr uint32_t DailyDrop = 9303;
constexpr uint32_t EventDrop = 9304;
constexpr uint32_t EventAlternativeDrop = 9305;
constexpr uint32_t PremiumDrop = 9310; // + day: 10 gold per day number
constexpr int64_t Day = 86'400;

// Shared ground for the reward tests: SetUp fills the reward tables and one account, and the
// helpers below send a request and return its typed response. The drops use different amounts, so
// a balance checked later tells which drop was paid.
class ZKContentsRewardRequestsTest : public ZKContentsRequestTest
{
protected:
    void SetUp() override
    {
        ZKContentsRequestTest::SetUp();
        FixedDrop(GoldDrop30, GoldMoney, 30);
        FixedDrop(QuestDrop, ChocoMoney, 7);
        // This drop has two entries, 100 gold and one costume, so the doubled claim can show that
        // the gold is multiplied while the costume is not.
        AddDropEntry(FixedDrop(DailyDrop, GoldMoney, 100), TicketCostume, 1);
        FixedDrop(EventDrop, TicketCostume, 1);
        FixedDrop(EventAlternativeDrop, GoldMoney, 5);
        // Ids 9310 to 9314 pay 10, 20, 30, 40 and 50 gold. The place in the list is the day index,
        // so index 3 is 9313 and pays 40.
        for (int32_t d = 0; d < 5; ++d)
        {
            FixedDrop(PremiumDrop + static_cast<uint32_t>(d), GoldMoney, 10 * (d + 1));
            Add(m_daily->PremiumTicketRewardList).RewardID = PremiumDrop + static_cast<uint32_t>(d);
        }
        Add(m_daily->RewardList).RewardID = DailyDrop;
        auto& eventDay = Add(m_daily->SummerEventRewardList);
        eventDay.RewardID = EventDrop;
        eventDay.AlternativeRewardID = EventAlternativeDrop;
        m_common->PremiumTicketDurationDay = 5;

        auto& a = *m_achievements->GetByID(Achievement);
        a.AchievementType = ZKAchievementType::AccumGold;
        auto& step = Add(a.AchievementRewardItemDatas);
        step.Index = 0;
        step.RewardID = GoldDrop30;
        // Called once the achievement has its type and step. Entry() dereferences the account's
        // record without a check, so the record must exist before a test uses it.
        ZKContentsRules::EnsureAchievementRecords();

        m_quests->QuestList[0]->RewardID = QuestDrop;
        // Makes the second quest count cleared quests, so paying the first one has a visible side
        // effect: its value goes from 0 to 1.
        m_quests->QuestList[1]->ComplementType = ZKQuestComplementType::ClearQuest;
        auto& user = Account().UserData;
        user.BestClearStageLevel = 5;
        user.Gold = 100;
        // Group 1 starts at value 4, the value at which the quest test is paid; 3 is refused
        // there. Group 2 starts at 0.
        Account().OnlyClientData.QuestList = {{1, Quest1, 4, false, true, {}},
                                              {2, Quest2, 0, false, false, {}}};
        // The quest day still has an hour to run, which is why a refresh sent at once is refused.
        Account().OnlyClientData.QuestEndTimeSec = LocalNow() + 3600;
        // The account was edited directly, so it is marked and written in one frame here. Later
        // checks expect a refused request to leave the account not dirty, and the restart test
        // reads the stored account file with at(), which throws if there is none.
        Data().MarkAccountDirty();
        Frame();
        // The goods module keeps its own gold total, which must start at the account's 100. The
        // earn event reports that total, so 30 more gold has to read 130.
        Goods()->SetGold(user.Gold);
    }
    // Looks the record up anew on each call and returns the live one, so a test can both set
    // progress through it and read what a request changed.
    ZKLocalAchievementItemData& Entry() { return *Account().AchievementData.FindItem(Achievement); }
    std::shared_ptr<const ZKGetAchievementRewardResponse> Achieve(uint32_t uid)
    {
        auto q = Make<ZKGetAchievementRewardRequest>();
        q->AchievementUID = uid;
        return Send<ZKGetAchievementRewardResponse>(q);
    }
    std::shared_ptr<const ZKClearQuestResponse> ClearQuest(int32_t group)
    {
        auto q = Make<ZKClearQuestRequest>();
        q->QuestGroupID = group;
        return Send<ZKClearQuestResponse>(q);
    }
    std::string Param(const ZKAnalytics::Event& e, const std::string& key)
    {
        for (const auto& [k, v] : e.parameters)
            if (k == key)
                return v;
        return "";
    }
};
} // namespace

TEST_F(ZKContentsRewardRequestsTest, AnAchievementPaysAtItsGoalOnceAndCountsItsOwnGoldInsideTheGrant)
{
    const struct
    {
        const char* what;
        uint32_t uid;
        int32_t value;
    } refusals[] = {{"no such achievement", 7999, 10}, {"below its goal", Achievement, 9}};
    // The unknown id is sent while the progress is 10, enough to be paid, so the id alone causes
    // the refusal. The second case has the right id and is one short of the goal. Neither may
    // change the gold or leave the account waiting to be written.
    for (const auto& c : refusals)
    {
        SCOPED_TRACE(c.what);
        Entry().DuringValue = c.value;
        const auto r = Achieve(c.uid);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(Account().UserData.Gold, 100);
        EXPECT_FALSE(Data().IsAccountDirty());
    }

    Entry().DuringValue = 10;
    const auto paid = Achieve(Achievement);
    ASSERT_TRUE(paid && paid->IsSuccess);
    // The response tells the step that was paid, as it was before.
    EXPECT_EQ(paid->DuringValue, 10);
    EXPECT_EQ(paid->DuringIndex, 0);
    EXPECT_EQ(Account().UserData.Gold, 130);
    // The 30 gold counted toward the gold achievement inside the grant,
    // while the paid step was still the current one: the value grew, the
    // step moved on, and no new-reward mark came from the step just paid.
    EXPECT_EQ(Entry().DuringValue, 40);
    // The paid step uses up 10, its own goal, and not the 40 that the value reaches once the
    // granted gold has been counted.
    EXPECT_EQ(Entry().AccumUseValue, 10);
    EXPECT_EQ(Entry().DuringIndex, 1);
    EXPECT_FALSE(Entry().IsNewCanGetReward);
    EXPECT_EQ(m_syncs, 1);

    // The earn event's total is the goods module's after the grant.
    const auto& events = m_events->GetEvents();
    const auto earn =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "itemern_Gold"; });
    // Must stop the test when the event is missing, because the lines below dereference the
    // iterator.
    ASSERT_NE(earn, events.end());
    // Amounts are logged padded with zeros to six digits, so 30 becomes 000030.
    EXPECT_EQ(Param(*earn, "RewardAmount"), "000030");
    EXPECT_EQ(Param(*earn, "TotalAmount"), "000130");
    EXPECT_EQ(Param(*earn, "Place"), "achieve");
    // Positions in the event list stand for time: the gold must be reported as earned before the
    // achievement is reported as cleared.
    const auto earnAt = earn - events.begin();
    const auto clearAt = std::find_if(events.begin(), events.end(),
                                      [](const auto& e) { return e.name == "usr_AchievementClear"; }) -
                         events.begin();
    EXPECT_LT(earnAt, clearAt);
}

TEST_F(ZKContentsRewardRequestsTest, APremiumTicketPaysTheDayDueSkipsMissedRewardsAndMailsTheirTickets)
{
    auto& user = Account().UserData;
    const auto request = [&]
    { return Send<ZKGetPremiumTicketRewardResponse>(Make<ZKGetPremiumTicketRewardRequest>()); };

    EXPECT_FALSE(request()->IsSuccess) << "no ticket";
    // Bought on day 0 at 10:00 (its first day paid then): the next reward at
    // 09:00 of day 1, the end at 09:00 of day 5.
    SetLocal(2024, 5, 10, 10, 0, 0);
    // 10 May 10:00 plus 23 hours is 11 May 09:00, and four more days give the end, 15 May 09:00.
    user.PremiumTicketNextRewardTimeSec = LocalNow() + 23 * 3600;
    user.PremiumTicketEndTimeSec = user.PremiumTicketNextRewardTimeSec + 4 * Day;
    EXPECT_FALSE(request()->IsSuccess) << "not due yet";
    EXPECT_EQ(MailCount(), 0);

    Advance(3 * Day); // day 3, 10:00: days 1 and 2 were missed
    const auto paid = request();
    ASSERT_TRUE(paid && paid->IsSuccess);
    // It is now 13 May 10:00. Index 3 of the list pays 10 * (3 + 1) = 40, so 100 becomes 140; the
    // 20 and 30 gold of the two missed days are not added.
    EXPECT_EQ(user.Gold, 100 + 40) << "only day index 3";
    // An assertion, because front() on an empty mail list would be undefined. The mail's count of
    // 3 equals the number of 09:00 marks reached by now: 11, 12 and 13 May.
    ASSERT_EQ(MailCount(), 1);
    const auto& mail = Account().MailData.MailItemList.front();
    EXPECT_EQ(mail.Count, 3);
    EXPECT_EQ(mail.Type, static_cast<int32_t>(ZKMailType::PremiumContinueTicketRewardItem));
    EXPECT_EQ(mail.Text, std::to_string(ContinueTicketItem));
    // The next reward is tied to 09:00 and not to 24 hours after the claim: 13 May 10:00 plus 23
    // hours is 14 May 09:00.
    EXPECT_EQ(user.PremiumTicketNextRewardTimeSec, LocalNow() + 23 * 3600);
    EXPECT_FALSE(request()->IsSuccess) << "paid today";

    // Now 15 May 10:00, one hour after the end. One last claim still succeeds and sets both times
    // to 0; after that the account is refused, as it was before it had a ticket.
    Advance(2 * Day); // day 5, past the end
    ASSERT_TRUE(request()->IsSuccess);
    EXPECT_EQ(user.PremiumTicketEndTimeSec, 0);
    EXPECT_EQ(user.PremiumTicketNextRewardTimeSec, 0);
    EXPECT_FALSE(request()->IsSuccess);
}

TEST_F(ZKContentsRewardRequestsTest, TheQuestRefreshWaitsForNineAndAQuestPaysOnceAtItsGoal)
{
    using Error = ZKClearQuestResponse::Error;
    const auto refresh = [&] { return Send<ZKUpdateQuestResponse>(Make<ZKUpdateQuestRequest>()); };
    const auto early = refresh();
    EXPECT_FALSE(early->IsSuccess);
    EXPECT_EQ(early->ErrorCode, ZKUpdateQuestResponse::Error::DonotNeedUdpate);

    const struct
    {
        const char* what;
        int32_t group;
        int32_t value;
        bool complete;
        Error error;
    } refusals[] = {
        {"no such quest", 9, 4, false, Error::NotExistQuest},
        {"below its goal", 1, 3, false, Error::CanNotComplete},
        {"taken already", 1, 4, true, Error::AlreadyComplete},
    };
    // Each case spoils one condition. The unknown group and the taken quest both have the full
    // value 4, so the error code cannot come from a low value. The edit goes to quest 1 even when
    // the request names group 9.
    for (const auto& c : refusals)
    {
        SCOPED_TRACE(c.what);
        auto& quest = *Account().OnlyClientData.FindQuest(1);
        quest.QuestValue = c.value;
        quest.IsComplete = c.complete;
        Frame();
        const auto r = ClearQuest(c.group);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, c.error);
        EXPECT_EQ(Account().UserData.Chocolate, 0);
        EXPECT_FALSE(Data().IsAccountDirty());
    }
    auto& quest = *Account().OnlyClientData.FindQuest(1);
    quest.QuestValue = 4;
    quest.IsComplete = false;
    const auto paid = ClearQuest(1);
    ASSERT_TRUE(paid && paid->IsSuccess);
    EXPECT_EQ(Account().UserData.Chocolate, 7);
    // The reference points into the account's quest list, so this reads what the request wrote and
    // not a copy.
    EXPECT_TRUE(quest.IsComplete);
    EXPECT_FALSE(quest.IsNewCanGetReward);
    // The quest counting cleared quests moved on.
    ASSERT_TRUE(paid->QuestUpdateList && paid->QuestUpdateList->size() == 1);
    EXPECT_EQ(paid->QuestUpdateList->front().QuestGroupID, 2);
    EXPECT_EQ(Account().OnlyClientData.FindQuest(2)->QuestValue, 1);
    EXPECT_EQ(ClearQuest(1)->ErrorCode, Error::AlreadyComplete);

    // At 09:00 sharp the refresh goes through, clears the progress and the taken mark, and sets
    // the next end to 12 May 09:00.
    SetLocal(2024, 5, 11, 9, 0, 0);
    const auto renewed = refresh();
    ASSERT_TRUE(renewed && renewed->IsSuccess);
    // The quests are looked up again and the earlier reference is not used, since a refresh may
    // rebuild the list.
    EXPECT_FALSE(Account().OnlyClientData.FindQuest(1)->IsComplete);
    EXPECT_EQ(Account().OnlyClientData.FindQuest(1)->QuestValue, 0);
    EXPECT_EQ(Account().OnlyClientData.QuestEndTimeSec, LocalNow() + Day);
    EXPECT_EQ(m_syncs, 1) << "the refresh stays local";
}

TEST_F(ZKContentsRewardRequestsTest, ADailyRewardIsTakenOnceAndADoubledOneDoublesTheGoodsButNotTheCostume)
{
    auto q = Make<ZKGetNormalDailyRewardRequest>();
    q->IsDouble = true;
    const auto paid = Send<ZKGetNormalDailyRewardResponse>(q);
    ASSERT_TRUE(paid && paid->IsSuccess);
    EXPECT_EQ(paid->RewardID, DailyDrop);
    // 100 at the start plus twice the drop's 100 gives 300.
    EXPECT_EQ(Account().UserData.Gold, 300);
    EXPECT_TRUE(Account().AvatarData.HasItem(TicketCostume));
    EXPECT_TRUE(Account().OnlyClientData.DailyRewardAccepted);
    ASSERT_TRUE(paid->DailyRewardState);
    EXPECT_TRUE(paid->DailyRewardState->IsAccepted);

    // The same request, still asking for the double, is sent again. It must fail with the code for
    // a reward already taken and leave the gold at 300.
    const auto again = Send<ZKGetNormalDailyRewardResponse>(q);
    EXPECT_FALSE(again->IsSuccess);
    EXPECT_EQ(again->ErrorCode, ZKGetNormalDailyRewardResponse::Error::AlreadyRewardAccepted);
    EXPECT_EQ(Account().UserData.Gold, 300);
}

TEST_F(ZKContentsRewardRequestsTest, AnEventDayWithAnAlternativeIsRecordedAsBoughtAndTakenOnce)
{
    auto& e = Account().SummerEventData;
    const auto send = [&]
    { return Send<ZKGetSummerEventDailyRewardResponse>(Make<ZKGetSummerEventDailyRewardRequest>()); };
    const auto none = send();
    EXPECT_FALSE(none->IsSuccess) << "no event runs";
    EXPECT_EQ(none->ErrorCode, ZKGetSummerEventDailyRewardResponse::Error::TimeIsOver);
    EXPECT_FALSE(Account().AvatarData.HasItem(TicketCostume));
    e.EventType = 1;
    e.EventState = 1;
    // The start is stored in ticks, so the seconds are converted first. One day back is well
    // inside the event's run of 31 days.
    e.EventStartTicks = ZKTimeUtil::SecondsToTicks(LocalNow() - Day);
    const auto paid = send();
    ASSERT_TRUE(paid && paid->IsSuccess);
    EXPECT_EQ(paid->RewardID, EventDrop);
    EXPECT_TRUE(Account().AvatarData.HasItem(TicketCostume));
    // The list records the id of the day's main reward, 9304, and not that of its alternative,
    // 9305.
    EXPECT_EQ(e.BuyAlternativeRewardIdList, (std::vector<uint32_t>{EventDrop}));
    EXPECT_TRUE(e.DailyRewardAccepted);
    const auto again = send();
    EXPECT_FALSE(again->IsSuccess);
    EXPECT_EQ(again->ErrorCode, ZKGetSummerEventDailyRewardResponse::Error::AlreadyRewardAccepted);
}

// Ends the process after a growing number of store calls. After each restart the taken mark and
// the gold must agree, and a second claim must bring the total to exactly one reward.
TEST_F(ZKContentsRewardRequestsTest, ATakenDailyRewardStaysTakenWhereverTheProcessEnds)
{
    m_store.chunk = size_t{1} << 20;
    // A copy of the file's bytes before the claim. Each round starts from it, so no round sees the
    // reward of the one before.
    const std::vector<uint8_t> start = m_store.files.at(Data().AccountFilePath().string());
    const auto take = [&]
    { return Send<ZKGetNormalDailyRewardResponse>(Make<ZKGetNormalDailyRewardRequest>()); };
    // A trial run without a cut: one claim and one frame show how many store calls a save takes,
    // which sets the range of the loop.
    ASSERT_TRUE(take()->IsSuccess);
    m_store.Disarm();
    Frame();
    const int calls = m_store.calls;
    // The range goes past the measured count on purpose. If a save took 4 calls, cuts 0 to 7 would
    // be tried, and from 4 on the reward would have to survive.
    for (int cut = 0; cut <= calls + 3; ++cut)
    {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " store calls");
        // The file is put back before the restart, because the restart loads the account from the
        // store.
        m_store.files[Data().AccountFilePath().string()] = start;
        Restart();
        ASSERT_TRUE(take()->IsSuccess);
        m_store.Disarm();
        // The cut is set after the claim, so the claim itself succeeds in memory and the
        // interruption falls in the frames that save it.
        m_store.crashAfterCalls = cut;
        for (int frame = 0; frame < 3; ++frame)
            Frame();
        Restart();
        const bool taken = Account().OnlyClientData.DailyRewardAccepted;
        // Mark and gold must be saved together: 200 with the mark or 100 without it. Any other
        // pair would mean a lost or a repeatable reward.
        EXPECT_EQ(taken, Account().UserData.Gold == 200);
        EXPECT_TRUE(taken || Account().UserData.Gold == 100);
        EXPECT_TRUE(taken || cut < calls) << "a finished write keeps the reward";
        // The result is ignored because both outcomes are right: a lost claim is paid now, and a
        // kept one is refused. Either way the gold ends at 200.
        take();
        EXPECT_EQ(Account().UserData.Gold, 200) << "paid once in all";
    }
}
