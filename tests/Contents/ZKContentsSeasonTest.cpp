/*
 * Checks how the contents rules and the season calendar turn stored account times, scores and star
 * counts into open windows, remaining seconds and rewards that are ready. The tests write the
 * account records and a clock directly, then call the rules, often through a table of cases placed
 * on both sides of a limit. Two clocks are in play: merge match, PvP and the summer event are
 * tested with the unbiased UTC clock, star chests and quests with the local one. A change to
 * whether switches are used is followed by Bind(), while the switch values themselves can change
 * later.
 */
#include "ZKContentsTestEnv.h"

#include "ZKSeasonCalendar.h"

#include <climits>

using namespace ZKContentsTestIds;

namespace
{
class ZKContentsSeasonTest : public ZKContentsTest
{
protected:
    // The unbiased clock at a local (UTC+9) wall time: 09:00 local is 00:00 UTC.
    void UnbiasedAtLocal(int y, int mo, int d, int h, int mi, int s = 0)
    {
        m_unbiased.Utc = ZKContentsSeconds(y, mo, d, h, mi, s) - Zone;
    }
    // Takes the date as UTC with no zone shift. The tests set the clock in local time but state
    // season limits in UTC, so 18 October 09:00 on the clock is Utc(2022, 10, 18).
    static int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
    {
        return ZKContentsSeconds(y, mo, d, h, mi, s);
    }
};

// One moment and what the rules must answer then. The year is supplied by the test. The four
// numbers are seconds left until play closes, the reward opens, the season ends and resuming
// stops; they stop at 0 and do not go negative.
struct WindowCase
{
    const char* name;
    int month, day, hour, minute;
    int64_t play, reward, season, resume;
    bool rewardReady;
};
} // namespace

TEST_F(ZKContentsSeasonTest, SeasonCalendarsStartAtTheirEpochs)
{
    const int64_t mm = ZKGameConstants::MergeMatchEpochSec;
    EXPECT_EQ(mm, Utc(2022, 10, 14));
    // Season numbers start at 1 on the epoch, and a time before it gives 0 for both start and
    // number.
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonStart(mm + 1), mm);
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonNumber(mm + 1), 1);
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonStart(mm - 1), 0);
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonNumber(mm - 1), 0);
    // Merge match seasons last seven days. 20 October 12:00 is six and a half days after the epoch
    // and still season 1; 21 October 00:00 is exactly seven days after it and starts season 2.
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonStart(Utc(2022, 10, 20, 12)), mm);
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonStart(Utc(2022, 10, 21)), Utc(2022, 10, 21));
    EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonNumber(Utc(2022, 10, 21)), 2);

    const int64_t pvp = ZKGameConstants::PvpEpochSec;
    EXPECT_EQ(pvp, Utc(2023, 3, 1));
    EXPECT_EQ(ZKSeasonCalendar::PvpSeasonNumber(pvp), 1);
    EXPECT_EQ(ZKSeasonCalendar::PvpSeasonNumber(pvp - 1), 0);
    // PvP seasons are calendar months counted from March 2023: March 2024 is 12 months later, so
    // its number is 13.
    EXPECT_EQ(ZKSeasonCalendar::PvpSeasonNumber(Utc(2024, 3, 15)), 13);
    EXPECT_EQ(ZKSeasonCalendar::PvpSeasonStart(Utc(2023, 5, 17, 8)), Utc(2023, 5, 1));
    // Months differ in length, so the end is the first of the next month and not a fixed number of
    // days. The cases cover the turn of a year and a leap day.
    EXPECT_EQ(ZKSeasonCalendar::PvpSeasonEnd(Utc(2023, 12, 31, 23, 59, 59)), Utc(2024, 1, 1));
    EXPECT_EQ(ZKSeasonCalendar::PvpSeasonEnd(Utc(2024, 2, 29, 12)), Utc(2024, 3, 1));
    EXPECT_EQ(ZKSeasonCalendar::PvpSeasonStart(0), 0);
}

TEST_F(ZKContentsSeasonTest, MergeMatchWindowsTurnAtNineLocal)
{
    // Entered on 20 October 2022: the season of 14 October, 00:00 UTC.
    ZKLocalMergeMatchData& mm = m_account.MergeMatchData;
    mm.SeasonStartTimeSec = Utc(2022, 10, 20, 12);
    mm.Score = 40;
    mm.RewardGetTimeSec = 0;
    // Counted from 14 October 00:00 UTC, play closes after 4 days, the reward opens after 5 and
    // the season ends after 7. Resuming stops 20 minutes before play closes: at 08:39 there are 21
    // minutes of play left, hence 60 seconds to resume. An unpaid reward stays ready after the
    // season has ended.
    const WindowCase cases[] = {
        {"resume limit, before", 10, 18, 8, 39, 21 * 60, 86400 + 21 * 60, 3 * 86400 + 21 * 60, 60, false},
        {"resume limit, after", 10, 18, 8, 41, 19 * 60, 86400 + 19 * 60, 3 * 86400 + 19 * 60, 0, false},
        {"play closes, before", 10, 18, 8, 59, 60, 86400 + 60, 3 * 86400 + 60, 0, false},
        {"play closes, after", 10, 18, 9, 1, 0, 86400 - 60, 3 * 86400 - 60, 0, false},
        {"reward opens, before", 10, 19, 8, 59, 0, 60, 2 * 86400 + 60, 0, false},
        {"reward opens, after", 10, 19, 9, 1, 0, 0, 2 * 86400 - 60, 0, true},
        {"season ends, before", 10, 21, 8, 59, 0, 0, 60, 0, true},
        {"season ends, after", 10, 21, 9, 1, 0, 0, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        UnbiasedAtLocal(2022, c.month, c.day, c.hour, c.minute);
        EXPECT_EQ(ZKContentsRules::GetMergeMatchPlayRemainSec(), c.play) << c.name;
        EXPECT_EQ(ZKContentsRules::GetMergeMatchRewardRemainSec(), c.reward) << c.name;
        EXPECT_EQ(ZKContentsRules::GetMergeMatchSeasonRemainSec(), c.season) << c.name;
        EXPECT_EQ(ZKContentsRules::GetMergeMatchResumeRemainSec(), c.resume) << c.name;
        EXPECT_EQ(ZKContentsRules::IsMergeMatchRewardReady(), c.rewardReady) << c.name;
    }
    // Paid: the reward time moved past the season start.
    mm.RewardGetTimeSec = Utc(2022, 10, 20, 13);
    EXPECT_FALSE(ZKContentsRules::IsMergeMatchRewardReady());
    // The clock now stands at 21 October 00:01 UTC, already in the next season, yet the answer is
    // 14 October: the season follows the stored entry time, not the clock.
    EXPECT_EQ(ZKContentsRules::GetMergeMatchCurrentSeasonStart(), Utc(2022, 10, 14));
}

TEST_F(ZKContentsSeasonTest, PvpWindowsCloseBeforeTheMonthEnds)
{
    ZKLocalPvpData& pvp = m_account.PvpData;
    pvp.SeasonStartTimeSec = Utc(2023, 5, 17, 3);
    pvp.Score = 1100;
    // May's season ends on 1 June 00:00 UTC. Play closes two days before that and the reward opens
    // one day before. The resume column is left at 0 because this test does not check it.
    const WindowCase cases[] = {
        {"play closes, before", 5, 30, 8, 59, 60, 86400 + 60, 2 * 86400 + 60, 0, false},
        {"play closes, after", 5, 30, 9, 1, 0, 86400 - 60, 2 * 86400 - 60, 0, false},
        {"reward opens, before", 5, 31, 8, 59, 0, 60, 86400 + 60, 0, false},
        {"reward opens, after", 5, 31, 9, 1, 0, 0, 86400 - 60, 0, true},
        {"month ends, before", 6, 1, 8, 59, 0, 0, 60, 0, true},
        {"month ends, after", 6, 1, 9, 1, 0, 0, 0, 0, true},
    };
    for (const auto& c : cases)
    {
        UnbiasedAtLocal(2023, c.month, c.day, c.hour, c.minute);
        EXPECT_EQ(ZKContentsRules::GetPvpPlayRemainSec(), c.play) << c.name;
        EXPECT_EQ(ZKContentsRules::GetPvpRewardRemainSec(), c.reward) << c.name;
        EXPECT_EQ(ZKContentsRules::GetPvpSeasonRemainSec(), c.season) << c.name;
        EXPECT_EQ(ZKContentsRules::IsPvpSeasonRewardReady(), c.rewardReady) << c.name;
    }
    // The clock has passed into June, but the end is still that of the May season the account
    // entered.
    EXPECT_EQ(ZKContentsRules::GetPvpSeasonEndSec(), Utc(2023, 6, 1));
}

TEST_F(ZKContentsSeasonTest, WithoutAnEnteredSeasonNothingIsOpenOrPaid)
{
    // This moment would be inside play for both modes: it is the second day of a seven-day merge
    // match season and ten days before PvP play closes. The zeros therefore come from the account
    // having entered no season.
    UnbiasedAtLocal(2023, 5, 20, 12, 0);
    EXPECT_EQ(ZKContentsRules::GetMergeMatchPlayRemainSec(), 0);
    EXPECT_EQ(ZKContentsRules::GetPvpPlayRemainSec(), 0);
    EXPECT_EQ(ZKContentsRules::GetPvpSeasonElapsedSec(), 0);
    // A score without an entered season must not make a reward ready.
    m_account.MergeMatchData.Score = 10;
    m_account.PvpData.Score = 10;
    EXPECT_FALSE(ZKContentsRules::IsMergeMatchRewardReady());
    EXPECT_FALSE(ZKContentsRules::IsPvpSeasonRewardReady());
}

TEST_F(ZKContentsSeasonTest, PvpScoreNeverFallsBelowTheFloor)
{
    // The floor is 500, so 600 with -200 loses only 100. An account with score and best both 0
    // starts from 1000 first: -200 leaves 800 and 50 gives 1050, with the best set to 1000.
    const struct
    {
        int64_t score, best, delta;
        // The call returns the change really made, which differs from the request at the floor and
        // at the top of the range. From 700, INT64_MIN gives -200 and INT64_MAX gives INT64_MAX -
        // 700, with no overflow.
        int64_t applied, after, bestAfter;
    } cases[] = {
        {600, 1200, -200, -100, 500, 1200},
        {0, 0, -200, -200, 800, 1000},
        {0, 0, 50, 50, 1050, 1000},
        {1000, 1300, 30, 30, 1030, 1300},
        {500, 900, -1, 0, 500, 900},
        {700, 900, INT64_MIN, -200, 500, 900},
        {700, 900, INT64_MAX, INT64_MAX - 700, INT64_MAX, 900},
    };
    for (const auto& c : cases)
    {
        m_account.PvpData.Score = c.score;
        m_account.PvpData.TotalBestScore = c.best;
        EXPECT_EQ(ZKContentsRules::AddPvpScore(c.delta), c.applied) << c.score << " " << c.delta;
        EXPECT_EQ(m_account.PvpData.Score, c.after);
        // Adding points does not raise the best score: it stays at 900 even when the score reaches
        // INT64_MAX.
        EXPECT_EQ(m_account.PvpData.TotalBestScore, c.bestAfter);
    }
}

TEST_F(ZKContentsSeasonTest, StarChestSeasonsUseTheThresholdOfTheirSeason)
{
    ZKLocalUserData& u = m_account.UserData;
    // The normal star count runs on across seasons, and the stars of earlier seasons are taken
    // off: 70 in season 1 is 70 - 40 = 30, and 95 in season 2 is 95 - 80 = 15. The ticket count is
    // used as stored. An index stops at 2, the last chest, while the reached count goes on to 3.
    const struct
    {
        int32_t season, normal, ticket;
        int32_t seasonStars, normalIndex, ticketIndex, ticketReached;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {0, 9, 10, 9, 0, 1, 1},
        {0, 30, 30, 30, 2, 2, 3},
        {1, 40, 29, 0, 0, 1, 1},
        {1, 70, 40, 30, 2, 2, 3},
        {2, 95, 15, 15, 1, 1, 1},
    };
    for (const auto& c : cases)
    {
        u.StarChestSeason = c.season;
        u.StarChestNormalAccumUseStar = c.normal;
        u.StarChestTicketAccumUseStar = c.ticket;
        EXPECT_EQ(ZKContentsRules::GetStarChestSeasonNormalStars(), c.seasonStars) << c.season << "/" << c.normal;
        EXPECT_EQ(ZKContentsRules::GetStarChestNormalIndex(), c.normalIndex) << c.season << "/" << c.normal;
        EXPECT_EQ(ZKContentsRules::GetStarChestTicketIndex(), c.ticketIndex) << c.season << "/" << c.ticket;
        EXPECT_EQ(ZKContentsRules::GetStarChestTicketReachedCount(), c.ticketReached) << c.season << "/" << c.ticket;
    }
}

TEST_F(ZKContentsSeasonTest, AStarChestSeasonWithATicketEndsWhenBothReachTheLastChest)
{
    ZKLocalUserData& u = m_account.UserData;
    u.StarChestSeason = 0;
    // 30 stars fill the normal chests of season 0, so in the cases below the ticket side alone
    // decides.
    u.StarChestNormalAccumUseStar = 30;
    // Without a ticket the normal chests are enough. With one, the ticket stars must reach 30 as
    // well, and even then the season cannot change until the state is TicketComplete. While the
    // player is being asked to buy, the season is neither complete nor free to change.
    const struct
    {
        ZKStarChestTicketState state;
        int32_t ticket;
        bool complete, canChange;
    } cases[] = {
        {ZKStarChestTicketState::None, 0, true, true},
        {ZKStarChestTicketState::HasTicket, 20, false, false},
        {ZKStarChestTicketState::HasTicket, 30, true, false},
        {ZKStarChestTicketState::TicketComplete, 30, true, true},
        {ZKStarChestTicketState::AskToTicketBuy, 0, false, false},
    };
    for (const auto& c : cases)
    {
        ZKContentsRules::SetStarChestTicketState(c.state);
        u.StarChestTicketAccumUseStar = c.ticket;
        EXPECT_EQ(ZKContentsRules::IsStarChestSeasonComplete(), c.complete) << static_cast<int>(c.state);
        EXPECT_EQ(ZKContentsRules::CanChangeStarChestSeason(), c.canChange) << static_cast<int>(c.state);
    }
    // One star short of the last normal chest, with no ticket to wait for, keeps the season open.
    u.StarChestNormalAccumUseStar = 29;
    ZKContentsRules::SetStarChestTicketState(ZKStarChestTicketState::None);
    EXPECT_FALSE(ZKContentsRules::IsStarChestSeasonComplete());
}

TEST_F(ZKContentsSeasonTest, TheNextStarChestSeasonShowsFromTheSecondMorning)
{
    ZKLocalUserData& u = m_account.UserData;
    SetLocal(2024, 5, 10, 12, 0, 0);
    u.StarChestSeason = 1;
    u.StarChestTicketState = static_cast<int32_t>(ZKStarChestTicketState::TicketComplete);
    u.StarChestTicketAccumUseStar = 40;
    // Moves to the next season and drops the ticket with its stars. Started on 10 May at 12:00,
    // the new season shows from the second 09:00 to come: 11 May is the first, 12 May the second.
    ZKContentsRules::StartNextStarChestSeason();
    EXPECT_EQ(u.StarChestSeason, 2);
    EXPECT_EQ(ZKContentsRules::GetStarChestTicketState(), ZKStarChestTicketState::None);
    EXPECT_EQ(u.StarChestTicketAccumUseStar, 0);
    EXPECT_EQ(u.StarChestTicketSeasonRewardIndex, 0);
    EXPECT_EQ(u.StarChestNextSeasonStartTimeSec, ZKContentsSeconds(2024, 5, 12, 9, 0, 0));
    // One second on either side of the limit: the start time itself already counts as the new
    // season.
    SetLocal(2024, 5, 12, 8, 59, 59);
    EXPECT_FALSE(ZKContentsRules::IsStarChestNewSeason());
    SetLocal(2024, 5, 12, 9, 0, 0);
    EXPECT_TRUE(ZKContentsRules::IsStarChestNewSeason());
    // The counter is reset so that it covers just the two clears below. The second finds nothing
    // to clear and must not mark the account again.
    m_dirty = 0;
    ZKContentsRules::ClearStarChestNextSeason();
    ZKContentsRules::ClearStarChestNextSeason();
    EXPECT_EQ(m_dirty, 1);
    EXPECT_FALSE(ZKContentsRules::IsStarChestNewSeason());
    // Clearing removes the new-season mark but not the fact that the season has been reached.
    EXPECT_TRUE(ZKContentsRules::IsStarChestNextSeasonReached());
}

TEST_F(ZKContentsSeasonTest, TicketSeasonRewardsSkipWhatThePlayerOwns)
{
    m_chests->StarTicketChestData->TicketSeasonRewardIDList = {TicketSeasonDrop, AlbumCompleteDrop,
                                                               ChestTicketDrop};
    // The search begins after the stored index and wraps around: 2 goes back to 0 in a list of
    // three. Owning the item of index 1 moves the answer from 1 to 2, an index below -1 acts like
    // no reward taken yet, and -1 comes back when the player owns everything.
    const struct
    {
        int32_t stored;
        std::vector<uint32_t> owned;
        int32_t next;
    } cases[] = {
        {-1, {}, 0},
        {0, {}, 1},
        {2, {}, 0},
        {0, {AlbumAccessory}, 2},
        {-7, {}, 0},
        {1, {TicketCostume, AlbumAccessory, TicketAccessory}, -1},
    };
    for (const auto& c : cases)
    {
        // Emptied for each case, or items owned in one would be skipped in the next.
        m_account.AvatarData = {};
        for (uint32_t uid : c.owned)
            m_account.AvatarData.AddItem(uid, false, 0);
        m_account.UserData.StarChestTicketSeasonRewardIndex = c.stored;
        EXPECT_EQ(ZKContentsRules::FindNextTicketSeasonRewardIndex(), c.next) << c.stored;
    }
}

TEST_F(ZKContentsSeasonTest, SummerEventRunsThirtyOneDaysAndItsShopThirtyEight)
{
    ZKLocalSummerEventData& e = m_account.SummerEventData;
    e.EventType = 1;
    e.EventState = 1;
    // The start is local wall time, not UTC as in the other seasons: at local midnight on 1 July
    // the full 31 days are left.
    e.EventStartTicks = ZKTimeUtil::SecondsToTicks(ZKContentsSeconds(2023, 7, 1));
    m_useSwitches = true;
    // Needed after m_useSwitches changes, so that the rules take the switches into account.
    Bind();
    UnbiasedAtLocal(2023, 6, 30, 23, 59, 59);
    EXPECT_FALSE(ZKContentsRules::IsSummerEventActive());
    UnbiasedAtLocal(2023, 7, 1, 0, 0);
    EXPECT_TRUE(ZKContentsRules::IsSummerEventActive());
    EXPECT_TRUE(ZKContentsRules::IsSummerEventNew());
    EXPECT_EQ(ZKContentsRules::GetSummerEventRemainSec(), 31 * 86400);
    // The event goes off and on again with no new Bind(), so the rules read the current value of
    // the switch.
    m_switches.PeriodEvent = false;
    EXPECT_FALSE(ZKContentsRules::IsSummerEventActive());
    m_switches.PeriodEvent = true;
    UnbiasedAtLocal(2023, 7, 31, 23, 59, 59);
    EXPECT_TRUE(ZKContentsRules::IsSummerEventActive());
    // 1 July plus 31 days is 1 August 00:00, when the event is already over. The shop runs to 38
    // days, 8 August, so 7 days are left.
    UnbiasedAtLocal(2023, 8, 1, 0, 0);
    EXPECT_FALSE(ZKContentsRules::IsSummerEventActive());
    EXPECT_EQ(ZKContentsRules::GetSummerEventShopRemainSec(), 7 * 86400);
    // After the event the shop stays for whoever still holds 50.
    m_account.UserData.Watermelone = 50;
    EXPECT_TRUE(ZKContentsRules::IsWatermelonShopOpen());
    m_account.UserData.Watermelone = 49;
    EXPECT_FALSE(ZKContentsRules::IsWatermelonShopOpen());
    m_account.UserData.Watermelone = 50;
    // At the shop's own end a balance of 50 no longer keeps it open.
    UnbiasedAtLocal(2023, 8, 8, 0, 0);
    EXPECT_FALSE(ZKContentsRules::IsWatermelonShopOpen());
    // The date is back inside the event's days, so the refusal comes from the event type alone.
    e.EventType = 3;
    UnbiasedAtLocal(2023, 7, 2, 0, 0);
    EXPECT_FALSE(ZKContentsRules::IsSummerEventActive());
    EXPECT_EQ(ZKContentsRules::GetSummerEventRemainSec(), 0);
}

TEST_F(ZKContentsSeasonTest, PvpAndMergeMatchOpenOnLevelSeasonAndSwitch)
{
    ZKLocalData_Account& a = m_account;
    UnbiasedAtLocal(2024, 5, 10, 12, 0);
    // Merge match opens at level 25 and PvP at 30, but one earlier PvP game keeps PvP open below
    // its level. The PvP switch matters only when switches are used, and it leaves merge match
    // alone. Without a clock, a mode is open only if its season was entered before.
    const struct
    {
        const char* name;
        bool clock, useSwitches, pvpOn;
        int32_t best, plays;
        int64_t entered;
        bool pvp, mm;
    } cases[] = {
        {"below both levels", true, false, true, 24, 0, 0, false, false},
        {"merge match level", true, false, true, 25, 0, 0, false, true},
        {"pvp level", true, false, true, 30, 0, 0, true, true},
        {"played once, below the level", true, false, true, 3, 1, 0, true, false},
        {"switch off", true, true, false, 30, 1, 0, false, true},
        {"no clock, never entered", false, false, true, 99, 1, 0, false, false},
        {"no clock, entered before", false, false, true, 99, 1, Utc(2024, 5, 1), true, true},
    };
    for (const auto& c : cases)
    {
        m_unbiased.Available = c.clock;
        m_useSwitches = c.useSwitches;
        m_switches.Pvp = c.pvpOn;
        Bind();
        a.UserData.BestClearStageLevel = c.best;
        a.PvpData.TotalPlayCount = c.plays;
        a.PvpData.SeasonStartTimeSec = c.entered;
        a.MergeMatchData.SeasonStartTimeSec = c.entered;
        EXPECT_EQ(ZKContentsRules::IsPvpOpen(), c.pvp) << c.name;
        EXPECT_EQ(ZKContentsRules::IsMergeMatchOpen(), c.mm) << c.name;
    }
    // The marks need the sign-in too.
    a.PvpData.IsNewOpen = true;
    EXPECT_FALSE(ZKContentsRules::IsPvpNewOpen());
    a.UserData.PlayGameID = "g-1";
    EXPECT_TRUE(ZKContentsRules::IsPvpNewOpen());
    m_dirty = 0;
    ZKContentsRules::ClearPvpNewOpen();
    // The second call has nothing left to clear and must not cause another save, so the count
    // stays at 1.
    ZKContentsRules::ClearPvpNewOpen();
    EXPECT_EQ(m_dirty, 1);
}

TEST_F(ZKContentsSeasonTest, QuestDayEndsAtItsStoredTime)
{
    m_account.UserData.BestClearStageLevel = 5;
    m_account.OnlyClientData.QuestEndTimeSec = ZKContentsSeconds(2024, 5, 11, 9, 0, 0);
    SetLocal(2024, 5, 11, 8, 59, 0);
    EXPECT_TRUE(ZKContentsRules::IsQuestActive());
    EXPECT_EQ(ZKContentsRules::GetQuestRemainSec(), 60);
    // The stored end is not part of the day: at 08:59 there are 60 seconds left, and at 09:00
    // sharp the day is over.
    SetLocal(2024, 5, 11, 9, 0, 0);
    EXPECT_FALSE(ZKContentsRules::IsQuestActive());
    EXPECT_EQ(ZKContentsRules::GetQuestRemainSec(), 0);
}

TEST_F(ZKContentsSeasonTest, APreviousRankListIsFinalOnlyIfTakenAfterThatSeasonsRewardTime)
{
    // Entered on 15 October, so the season began on the 14th and its reward opened five days
    // later, on 19 October 00:00 UTC. A list taken at that very second is final; one taken a
    // second earlier could still change.
    m_account.MergeMatchData.PrevSeasonStartTimeSec = Utc(2022, 10, 15, 6);
    m_account.MergeMatchData.PrevScore = 5;
    m_mmRank.PrevRankInfo.UpdatedTimeSec = Utc(2022, 10, 19) - 1;
    EXPECT_FALSE(ZKContentsRules::IsMergeMatchPrevRankFinal());
    m_mmRank.PrevRankInfo.UpdatedTimeSec = Utc(2022, 10, 19);
    EXPECT_TRUE(ZKContentsRules::IsMergeMatchPrevRankFinal());
    // With no score in the previous season, even a list taken late enough does not count as final.
    m_account.MergeMatchData.PrevScore = 0;
    EXPECT_FALSE(ZKContentsRules::IsMergeMatchPrevRankFinal());

    // PvP: from one day before the month's end.
    m_account.PvpData.PrevSeasonStartTimeSec = Utc(2023, 5, 17);
    m_account.PvpData.PrevScore = 900;
    m_pvpRank.PrevRankInfo.UpdatedTimeSec = Utc(2023, 5, 31) - 1;
    EXPECT_FALSE(ZKContentsRules::IsPvpPrevRankFinal());
    m_pvpRank.PrevRankInfo.UpdatedTimeSec = Utc(2023, 5, 31);
    EXPECT_TRUE(ZKContentsRules::IsPvpPrevRankFinal());
    // The stored time is when the player entered, 17 May; the season start is taken back to the
    // first of that month.
    EXPECT_EQ(ZKContentsRules::GetPvpPrevSeasonStart(), Utc(2023, 5, 1));
}
