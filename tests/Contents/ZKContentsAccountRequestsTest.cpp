// The account housekeeping requests over the contents rules: the daily
// renewals at 09:00, the gifts, the tutorial records, the review record, the
// developer commands and the start of the seasonal events.

#include "ZKContentsRequestWorld.h"

#include "ZKSeasonalEvents.h"

#include "ZKAssert.h"

using namespace ZKContentsTestIds;

namespace
{
// One drop stands behind every gift of these tests, so each reward taken shows up as exactly 50
// more gold.
constexpr uint32_t GiftDrop = 9501;
constexpr int64_t Day = 86'400;

// Adds a known account and reward tables to the request tests. Each test sets the state a rule
// depends on, sends a request through Update, Cheat or a lambda of its own, and then reads both
// the response and the account.
class ZKContentsAccountRequestsTest : public ZKContentsRequestTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the tables and the account changed below are
        // inherited, not made here.
        ZKContentsRequestTest::SetUp();
        // Seven rewards give both calendars the day indexes 0 to 6, so 6 is the last day in the
        // tests below.
        for (int d = 0; d < 7; ++d)
        {
            Add(m_daily->RewardList).RewardID = GiftDrop;
            Add(m_daily->SummerEventRewardList).RewardID = GiftDrop;
        }
        FixedDrop(GiftDrop, GoldMoney, 50);
        m_common->BeginUserRewardID = GiftDrop;
        m_common->CollectionErrorRewardID = GiftDrop;
        m_common->BeginUserRewardStartLevel = 3;
        m_common->SummereventOpenClearLevel = 10;
        Account().UserData.Gold = 100;
        // Level 5 lies below the summer event's level 10, so an update starts no event unless a
        // test raises the level.
        Account().UserData.BestClearStageLevel = 5;
        // The quest is already complete with a progress of 4, so a renewal is visible as
        // IsComplete turning false.
        Account().OnlyClientData.QuestList = {{1, Quest1, 4, true, false, {}}};
    }
    std::shared_ptr<const ZKUpdateDailyContentsResponse> Update()
    {
        return Send<ZKUpdateDailyContentsResponse>(Make<ZKUpdateDailyContentsRequest>());
    }
    // The summer event running since yesterday.
    void RunSummerEvent()
    {
        auto& e = Account().SummerEventData;
        e.EventType = ZKSeasonalEvents::SummerEvent;
        e.EventState = 1;
        // The start is saved in ticks while the clock helpers count seconds, hence the conversion.
        e.EventStartTicks = ZKTimeUtil::SecondsToTicks(LocalNow() - Day);
    }
    std::shared_ptr<const ZKCheatKeyResponse> Cheat(ZKCheatKind kind, uint32_t value)
    {
        auto q = Make<ZKCheatKeyRequest>();
        q->CheatKind = kind;
        q->Value1 = value;
        return Send<ZKCheatKeyResponse>(q);
    }
};
} // namespace

TEST_F(ZKContentsAccountRequestsTest, TheNormalCalendarStartsOverAndAMissedDayKeepsItsReward)
{
    // Only an accepted day moves the index on. An accepted day 6 wraps to 0 and an accepted 3
    // becomes 4, while an untaken 3 stays 3 and can still be taken.
    const struct
    {
        int32_t day;
        bool accepted;
        int32_t nextDay;
    } cases[] = {{6, true, 0}, {3, false, 3}, {3, true, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.day);
        auto& client = Account().OnlyClientData;
        client.TodayDailyRewardIdx = c.day;
        client.DailyRewardAccepted = c.accepted;
        // A day that ended one second ago is what makes the update renew the calendar.
        client.EndDailyRewardTimeSec = LocalNow() - 1;
        const auto r = Update();
        ASSERT_TRUE(r && r->IsSuccess && r->DailyRewardState);
        EXPECT_EQ(client.TodayDailyRewardIdx, c.nextDay);
        EXPECT_FALSE(client.DailyRewardAccepted);
        EXPECT_EQ(r->DailyRewardState->TodayRewardIdx, c.nextDay);
        // The test clock stands at noon, and 21 hours later it is 09:00 of the next day.
        EXPECT_EQ(client.EndDailyRewardTimeSec, LocalNow() + 21 * 3600) << "the next 09:00";
    }
}

TEST_F(ZKContentsAccountRequestsTest, TheEventCalendarKeepsItsLastDayTakenAndClosesWhenTheEventIsOver)
{
    auto& e = Account().SummerEventData;
    RunSummerEvent();
    // The event calendar does not wrap: on its last day, already taken, a renewal moves only the
    // end time, so the seven rewards cannot be earned a second time.
    e.TodayDailyRewardIdx = 6;
    e.DailyRewardAccepted = true;
    e.NextEventMailRewardSec = LocalNow() + 3600;
    ASSERT_TRUE(Update()->IsSuccess);
    EXPECT_EQ(e.TodayDailyRewardIdx, 6);
    EXPECT_TRUE(e.DailyRewardAccepted);
    EXPECT_EQ(e.EndDailyRewardTimeSec, LocalNow() + 21 * 3600);

    // DailyRewardAccepted is still true from the step before, so day 2 counts as taken and the
    // renewal goes to 3.
    e.TodayDailyRewardIdx = 2;
    e.EndDailyRewardTimeSec = 0;
    ASSERT_TRUE(Update()->IsSuccess);
    EXPECT_EQ(e.TodayDailyRewardIdx, 3);
    EXPECT_FALSE(e.DailyRewardAccepted);

    // With the event over, the update marks the day as accepted, though the last renewal had just
    // cleared that flag, and it leaves the end time at 0 instead of planning another day.
    e.EventState = 0;
    e.EndDailyRewardTimeSec = 0;
    const auto closed = Update();
    EXPECT_TRUE(e.DailyRewardAccepted);
    EXPECT_EQ(e.EndDailyRewardTimeSec, 0);
    EXPECT_TRUE(closed->EventDailyRewardState->IsAccepted);
}

TEST_F(ZKContentsAccountRequestsTest, RenewalsTurnAtNineOnceADay)
{
    m_collections->DataList.push_back(std::make_unique<ZKCollectionData>());
    auto& mailing = *m_collections->DataList.back();
    // The UID has to match the entry added to the account's collection below, since that pair is
    // what makes a renewal send the booster mail.
    mailing.UID = 61;
    mailing.EffectType = ZKCollectEffectType::Mail_Booster01;
    mailing.EffectValue = 2;
    Account().AvatarCollectionData.AvatarCollectionItemList.push_back({61, false, {}});
    ASSERT_TRUE(Update()->IsSuccess); // the first update of the account renews all
    EXPECT_EQ(MailCount(), 1);
    EXPECT_EQ(Account().MailData.MailItemList.front().Text, std::to_string(Booster));
    // Taking today's reward lets the 09:00 renewal show itself as a step from index 0 to 1; an
    // untaken day would stay at 0.
    Account().OnlyClientData.DailyRewardAccepted = true;

    // One minute before the hour nothing may turn: no quest list in the response, the reward still
    // taken and no second mail.
    SetLocal(2024, 5, 11, 8, 59, 0);
    const auto early = Update();
    EXPECT_FALSE(early->QuestUpdateList);
    EXPECT_TRUE(Account().OnlyClientData.DailyRewardAccepted);
    EXPECT_EQ(MailCount(), 1);

    SetLocal(2024, 5, 11, 9, 1, 0);
    const auto renewed = Update();
    ASSERT_TRUE(renewed->QuestUpdateList);
    EXPECT_FALSE(Account().OnlyClientData.QuestList.front().IsComplete);
    EXPECT_FALSE(Account().OnlyClientData.DailyRewardAccepted);
    EXPECT_EQ(Account().OnlyClientData.TodayDailyRewardIdx, 1);
    EXPECT_EQ(MailCount(), 2);
    // The clock has not moved since the renewal, so a second update finds nothing due and leaves
    // the optional list empty.
    EXPECT_EQ(Update()->QuestUpdateList, std::nullopt) << "once a day";
}

TEST_F(ZKContentsAccountRequestsTest, TheSummerEventStartsOnceInItsWindowAndAStartedOneStays)
{
    // Exactly SummereventOpenClearLevel, the lowest level at which the event starts.
    Account().UserData.BestClearStageLevel = 10;
    Account().UserData.Watermelone = 40;
    SetLocal(2024, 7, 12, 0, 0, 0);
    ASSERT_TRUE(Update()->IsSuccess);
    auto& e = Account().SummerEventData;
    EXPECT_EQ(e.EventType, ZKSeasonalEvents::SummerEvent);
    EXPECT_EQ(e.EventState, 1);
    EXPECT_EQ(e.EventStartTicks, ZKTimeUtil::SecondsToTicks(LocalNow()));
    EXPECT_EQ(Account().UserData.Watermelone, 0) << "the last event's currency goes";
    // A mark of progress: if the check an hour later started the event again, this index would be
    // lost.
    e.TodayDailyRewardIdx = 4;
    Advance(3600);
    EXPECT_FALSE(ZKSeasonalEvents::CheckSeasonalEvent()) << "once";
    EXPECT_EQ(e.TodayDailyRewardIdx, 4);

    SetLocal(2024, 10, 18, 0, 0, 0);
    EXPECT_TRUE(ZKSeasonalEvents::CheckSeasonalEvent());
    EXPECT_EQ(e.EventType, ZKSeasonalEvents::Halloween);
    // The check returns true only when it starts an event. A month later it starts none, and the
    // saved type stays Halloween rather than being cleared.
    SetLocal(2024, 11, 18, 0, 0, 0);
    EXPECT_FALSE(ZKSeasonalEvents::CheckSeasonalEvent());
    EXPECT_EQ(e.EventType, ZKSeasonalEvents::Halloween);

    // Below the event's level no event starts.
    Account().SummerEventData = {};
    // One level short of the 10 required. The event data was emptied first, because a type left
    // from Halloween would hide whether anything started.
    Account().UserData.BestClearStageLevel = 9;
    SetLocal(2025, 7, 13, 0, 0, 0);
    Update();
    EXPECT_EQ(Account().SummerEventData.EventType, 0);
}

TEST_F(ZKContentsAccountRequestsTest, TheGiftsAreOwedOnceAndTheWelcomeBackGiftDoesNotCountAsTheBeginnersOne)
{
    const auto begin = [&](bool longAbsence)
    {
        auto q = Make<ZKGetBeginUserRewardRequest>();
        q->IsLongTimeNoSee = longAbsence;
        return Send<ZKGetBeginUserRewardResponse>(q);
    };
    auto& client = Account().OnlyClientData;
    // SetUp leaves the account at level 5, past the start level of 3, and the gift is refused
    // there; it is given at 3. The level is therefore not a plain minimum.
    EXPECT_FALSE(begin(false)->IsSuccess) << "not at its level";
    Account().UserData.BestClearStageLevel = 3;
    // The welcome-back gift only after a login found a long absence, once.
    EXPECT_FALSE(begin(true)->IsSuccess) << "no long absence was found";
    EXPECT_EQ(Account().UserData.Gold, 100);
    // The debt is held by the process object, not in the account data.
    m_process->welcomeBack.Owed = true;
    const auto welcome = begin(true);
    ASSERT_TRUE(welcome->IsSuccess);
    EXPECT_FALSE(begin(true)->IsSuccess) << "taken";
    // The welcome-back gift pays its 50 gold but leaves the beginners' counter at 0, so the
    // beginners' gift can still be taken afterwards.
    EXPECT_EQ(client.BeginUserRewardCount, 0);
    EXPECT_EQ(Account().UserData.Gold, 150);
    ASSERT_TRUE(begin(false)->IsSuccess);
    EXPECT_EQ(client.BeginUserRewardCount, 1);
    EXPECT_EQ(Account().UserData.Gold, 200);
    EXPECT_FALSE(begin(false)->IsSuccess) << "taken";
    EXPECT_EQ(m_syncs, 0) << "the gifts stay local";

    const auto bugFix = [&] { return Send<ZKGetBugFixRewardResponse>(Make<ZKGetBugFixRewardRequest>()); };
    EXPECT_FALSE(bugFix()->IsSuccess) << "nothing to make good";
    // One claim settles the whole counter: 2 goes to 0 and the gift is paid once, taking the gold
    // from 200 to 250, not 300.
    client.PvpForceLoseRewardCount = 2;
    ASSERT_TRUE(bugFix()->IsSuccess);
    EXPECT_EQ(client.PvpForceLoseRewardCount, 0);
    EXPECT_EQ(Account().UserData.Gold, 250);
    EXPECT_FALSE(bugFix()->IsSuccess) << "offered once";
}

TEST_F(ZKContentsAccountRequestsTest, TutorialsAndTheReviewRecord)
{
    auto start = Make<ZKStartTutorialRequest>();
    start->TutorialID = 4040;
    EXPECT_FALSE(Send<ZKStartTutorialResponse>(start)->IsSuccess);
    start->TutorialID = Tutorial;
    EXPECT_TRUE(Send<ZKStartTutorialResponse>(start)->IsSuccess);
    EXPECT_FALSE(Data().IsAccountDirty()) << "a start records nothing";

    auto clear = Make<ZKClearTutorialRequest>();
    clear->TutorialID = Tutorial;
    ASSERT_TRUE(Send<ZKClearTutorialResponse>(clear)->IsSuccess);
    // The repeated clear succeeds as well, but the ID is recorded once.
    ASSERT_TRUE(Send<ZKClearTutorialResponse>(clear)->IsSuccess);
    EXPECT_EQ(Account().TutorialData.CompleteTutorialIDList, (std::vector<uint32_t>{Tutorial}));

    Frame();
    auto rated = Make<ZKSaveLocalDataRequest>();
    ASSERT_TRUE(Send<ZKSaveLocalDataResponse>(rated)->IsSuccess);
    EXPECT_EQ(Account().UserData.AppEvaluation, 1);
    // The frame lets the change of the first rating be dealt with, so a dirty account after the
    // second request could only come from that request. The sync count is read after it for the
    // same reason.
    Frame();
    const int syncs = m_syncs;
    ASSERT_TRUE(Send<ZKSaveLocalDataResponse>(rated)->IsSuccess);
    EXPECT_FALSE(Data().IsAccountDirty()) << "rated already";
    EXPECT_EQ(m_syncs, syncs + 1) << "the sync still starts";
}

#if ZK_DEBUG_BUILD
TEST_F(ZKContentsAccountRequestsTest, TheDeveloperCommandsChangeTheSaveAndAnUnknownRewardIsRefused)
{
    const int64_t first = Cheat(ZKCheatKind::StartFreeHeartTime, 0)->Value1;
    EXPECT_EQ(first, UnixNow() + 3600);
    // A second command extends the free time still running: one hour on top of the first gives
    // 7200 seconds from now.
    EXPECT_EQ(Cheat(ZKCheatKind::StartFreeHeartTime, 0)->Value1, UnixNow() + 7200);

    ASSERT_TRUE(Cheat(ZKCheatKind::GetConsumeItemAll, 5)->IsSuccess);
    const auto& u = Account().UserData;
    for (int32_t count :
         {u.RuneCount01, u.RuneCount02, u.RuneCount03, u.BoostCount01, u.BoostCount02, u.BoostCount03})
        EXPECT_EQ(count, 5);

    Frame();
    // A copy, whereas u is a reference that follows the account; comparing the two shows whether
    // the refused command changed anything.
    const ZKLocalUserData before = u;
    const auto unknown = Cheat(ZKCheatKind::GetReward, 4242);
    EXPECT_FALSE(unknown->IsSuccess);
    EXPECT_EQ(u, before);
    EXPECT_FALSE(Data().IsAccountDirty());
    const auto reward = Cheat(ZKCheatKind::GetReward, GiftDrop);
    ASSERT_TRUE(reward->IsSuccess);
    EXPECT_EQ(u.Gold, 150);
}
#else
// The command is still answered in this build, with a failure and no change to the gold.
TEST_F(ZKContentsAccountRequestsTest, APlayersBuildHasNoDeveloperCommands)
{
    const auto r = Cheat(ZKCheatKind::AddGold, 1000);
    EXPECT_FALSE(r->IsSuccess);
    EXPECT_EQ(Account().UserData.Gold, 100);
}
#endif

TEST_F(ZKContentsAccountRequestsTest,
       APuzzleThemeTurnsAfterItsRestWithTheNewThemesTicketsAndTheLastOneOnlyMovesItsTime)
{
    // With five levels to a theme, theme 1 is cleared at level 5 and theme 20 at level 100, which
    // are the two cases below.
    m_common->PuzzleContentsLevelCountPerTheme = 5;
    m_common->PuzzleContentsOpenStageClearLevel = 3;
    m_common->PuzzleContentsOpenClearLevelInterval = 2;
    m_common->PuzzleContentsResetIntervalDay = 1;
    auto& puzzle = Account().PuzzleContentsData;
    const struct
    {
        const char* what;
        int32_t theme, best;
        bool newOpen;
        int32_t themeAfter, ticketsAfter;
    } cases[] = {
        {"theme 1 cleared", 1, 5, true, 2, 7},
        {"every level cleared", 20, 100, false, 20, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Both cases share one account, so every field the turn reads or writes is set again each
        // time.
        puzzle.CurrEnterTheme = c.theme;
        puzzle.BestClearLevel = c.best;
        puzzle.PuzzleTicket = 1;
        puzzle.NextOpenTimeSec = LocalNow() - 1;
        Account().UserData.BestClearStageLevel = 60;
        ASSERT_TRUE(Update()->IsSuccess);
        EXPECT_EQ(puzzle.IsNewOpen, c.newOpen);
        EXPECT_EQ(puzzle.CurrEnterTheme, c.themeAfter);
        EXPECT_EQ(puzzle.PuzzleTicket, c.ticketsAfter);
        // Noon plus 21 hours is the next 09:00, and PuzzleContentsResetIntervalDay adds one day,
        // 45 hours in all. The last theme gets this new time too, though its theme and its single
        // ticket stay.
        EXPECT_EQ(puzzle.NextOpenTimeSec, LocalNow() + 21 * 3600 + Day) << "09:00 after its rest day";
    }
}
