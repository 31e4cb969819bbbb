// The player's own lines in the local rank lists: put at login, carried into
// the previous season when the season turns.

#include "ZKContentsTestEnv.h"

#include "ZKContentsAccountRules.h"
#include "ZKContentsRankLines.h"
#include "ZKContentsRequestRules.h"
#include "ZKSeasonCalendar.h"

namespace
{
// Gives the tests a signed-in player "g1" with a name, a portrait and clear level 40, and counts
// how often the rules mark either rank list as changed.
class ZKContentsRankLinesTest : public ZKContentsTest
{
protected:
    void SetUp() override
    {
        ZKContentsTest::SetUp();
        auto& user = m_account.UserData;
        user.PlayGameID = "g1";
        user.PlayGameUserName = "Me";
        user.BestClearStageLevel = 40;
        m_account.PortraitData.EquipID = ZKContentsTestIds::Portrait;
        Bind();
        // Region follows Bind so that its callbacks are the last ones written into the context.
        Region();
    }
    // Fixes the region that ends up in the player's PvP line, and replaces the two dirty marks by
    // counters that the tests compare and reset.
    void Region()
    {
        ZKContentsRules::Context().Region = [] { return std::string("kr"); };
        ZKContentsRules::Context().MarkMMRankDirty = [this] { ++m_mmDirty; };
        ZKContentsRules::Context().MarkPvpRankDirty = [this] { ++m_pvpDirty; };
    }
    // Season times are measured on the unbiased clock. The tests move it through Utc and switch it
    // off through Available.
    int64_t Now() const { return m_unbiased.UtcSeconds(); }

    ZKContentsLoginRules login;
    ZKContentsAccountRules account;
    int m_mmDirty = 0;
    int m_pvpDirty = 0;
};
} // namespace

TEST_F(ZKContentsRankLinesTest, TheLoginPutsTheLinesOfTheEnteredSeasonsAndOnlyForASignedInPlayer)
{
    const int64_t week = 7 * 86400;
    const struct
    {
        const char* playGameID;
        // Only the sign is used: -1 stands for a previous season that was entered, 0 for none. The
        // real start times are worked out below, a week back for merge match and 40 days back for
        // PvP.
        int64_t prevStart;
        size_t currLines, prevLines;
    } cases[] = {{"g1", 0, 1, 0}, {"g1", -1, 1, 1}, {"", -1, 0, 0}};
    for (const auto& c : cases)
    {
        // Both lists start empty in each row, or a line put by an earlier row would be counted
        // again.
        m_mmRank = {};
        m_pvpRank = {};
        // The last row has seasons and scores like the one before it but an empty ID, so the
        // missing lines can only come from the missing sign-in.
        m_account.UserData.PlayGameID = c.playGameID;
        auto& mm = m_account.MergeMatchData;
        mm.SeasonStartTimeSec = Now();
        mm.Score = 640;
        mm.BestNumber = 9;
        mm.PrevSeasonStartTimeSec = c.prevStart < 0 ? Now() - week : 0;
        mm.PrevScore = 300;
        mm.PrevBestNumber = 5;
        auto& pvp = m_account.PvpData;
        pvp.SeasonStartTimeSec = Now();
        pvp.Score = 1210;
        pvp.WinCount = 4;
        pvp.LoseCount = 2;
        pvp.PrevSeasonStartTimeSec = c.prevStart < 0 ? Now() - 40 * 86400 : 0;
        pvp.PrevScore = 1100;

        login.UpdateMergeMatchRankLines();
        login.UpdatePvpRankLines();
        // The sizes are asserted, not just expected, because the first entry of each list is read
        // further down.
        ASSERT_EQ(m_mmRank.CurrRankInfo.UserList.size(), c.currLines) << c.playGameID;
        ASSERT_EQ(m_mmRank.PrevRankInfo.UserList.size(), c.prevLines);
        ASSERT_EQ(m_pvpRank.CurrRankInfo.UserList.size(), c.currLines);
        ASSERT_EQ(m_pvpRank.PrevRankInfo.UserList.size(), c.prevLines);
        if (c.currLines == 0)
            continue;
        const auto& mine = m_mmRank.CurrRankInfo.UserList[0];
        EXPECT_EQ(mine.ID, "g1");
        EXPECT_EQ(mine.Name, "Me");
        EXPECT_EQ(mine.Score, 640);
        EXPECT_EQ(mine.BestNumber, 9);
        EXPECT_EQ(mine.Rank, 1) << "no bots in the table: the player leads";
        const auto& line = m_pvpRank.CurrRankInfo.UserList[0];
        EXPECT_EQ(line.Score, 1210);
        EXPECT_EQ(line.RC, "kr");
        EXPECT_EQ(line.PID, ZKContentsTestIds::Portrait);
        EXPECT_EQ(line.WC, 4);
        EXPECT_EQ(line.LC, 2);
        EXPECT_EQ(line.Rank, 1);
        if (c.prevLines == 0)
            continue;
        EXPECT_EQ(m_mmRank.PrevRankInfo.UserList[0].Score, 300);
        EXPECT_EQ(m_pvpRank.PrevRankInfo.UserList[0].Score, 1100);
        // The save sets no win count for the previous season, so the previous line shows the
        // current 4.
        EXPECT_EQ(m_pvpRank.PrevRankInfo.UserList[0].WC, 4) << "the current season's counts";
    }
}

TEST_F(ZKContentsRankLinesTest, AMergeMatchSeasonTurnKeepsAnOwedSeasonAsThePreviousOne)
{
    const int64_t week = 7 * 86400;
    const struct
    {
        const char* name;
        int64_t startAgo; // -1: never entered
        int64_t score;
        bool rewardTaken;
        // A turned season is kept as the previous one only when it has points and its reward was
        // not taken; the rows drop one of these conditions at a time. Tickets are set to 5 on the
        // first season and to 3 on later ones, and stay as they were without a turn.
        bool turns, keptAsPrevious;
        int32_t tickets;
    } cases[] = {
        {"first season", -1, 0, false, true, false, 5},
        {"owed season", week, 700, false, true, true, 3},
        {"taken season", week, 700, true, true, false, 3},
        {"season without points", week, 0, false, true, false, 3},
        {"same season", 0, 700, false, false, false, 1},
    };
    for (const auto& c : cases)
    {
        m_mmRank = {};
        m_mmDirty = 0;
        auto& mm = m_account.MergeMatchData;
        mm = {};
        // The old start is put on the calendar's own season boundary. An offset of 0 gives the
        // start of the running season, so no turn is due, and a never entered season is stored as
        // 0.
        const int64_t oldStart = c.startAgo < 0 ? 0 : ZKSeasonCalendar::MergeMatchSeasonStart(Now() - c.startAgo);
        mm.SeasonStartTimeSec = oldStart;
        mm.Score = c.score;
        mm.BestNumber = 8;
        // One ticket differs from both 3 and 5, so a refill can be told from an untouched count.
        mm.Ticket = 1;
        // A reward time after the season's start marks that season as taken.
        mm.RewardGetTimeSec = c.rewardTaken ? oldStart + 60 : 0;
        ZKLocalMMRankUserData other;
        other.ID = "p2";
        // 900 beats the player's 700, so the player's line has to land on rank 2 and not simply
        // first.
        other.Score = 900;
        m_mmRank.CurrRankInfo.UserList = {other};
        // A time of its own lets the test see that the list moves to the previous season together
        // with its update time.
        m_mmRank.CurrRankInfo.UpdatedTimeSec = oldStart + 3600;

        account.RefreshRankLists();
        EXPECT_EQ(mm.Ticket, c.tickets) << c.name;
        EXPECT_EQ(m_mmDirty, c.turns ? 1 : 0) << c.name;
        if (!c.turns)
        {
            EXPECT_EQ(mm.SeasonStartTimeSec, oldStart) << c.name;
            continue;
        }
        // The new season stores the moment of the refresh, not the season's calendar start.
        EXPECT_EQ(mm.SeasonStartTimeSec, Now()) << c.name;
        EXPECT_EQ(mm.Score, 0) << c.name;
        // The reward time is set back to the old season's start, even where the reward was taken
        // 60 seconds later, so it lies before the new season's start and the new reward is open.
        EXPECT_EQ(mm.RewardGetTimeSec, oldStart) << c.name;
        EXPECT_TRUE(mm.IsNewOpen);
        EXPECT_TRUE(m_mmRank.CurrRankInfo.UserList.empty()) << c.name;
        EXPECT_EQ(mm.PrevSeasonStartTimeSec, c.keptAsPrevious ? oldStart : 0) << c.name;
        EXPECT_EQ(mm.PrevScore, c.keptAsPrevious ? 700 : 0) << c.name;
        // Two lines are the other player, moved over from the current list, and the player's own
        // line put beside it.
        ASSERT_EQ(m_mmRank.PrevRankInfo.UserList.size(), c.keptAsPrevious ? 2u : 0u) << c.name;
        if (!c.keptAsPrevious)
            continue;
        EXPECT_EQ(m_mmRank.PrevRankInfo.UpdatedTimeSec, oldStart + 3600);
        EXPECT_EQ(m_mmRank.PrevRankInfo.UserList[1].ID, "g1");
        EXPECT_EQ(m_mmRank.PrevRankInfo.UserList[1].Rank, 2);
        // The stored start now lies in the running season. If this refresh turned it again, the
        // fresh score of 0 would take the place of the owed 700.
        account.RefreshRankLists();
        EXPECT_EQ(mm.PrevScore, 700) << "a second refresh in the new season changes nothing";
    }
}

TEST_F(ZKContentsRankLinesTest, APvpSeasonTurnNeedsTheGameClockAndResetsTheSeasonsCounts)
{
    auto& pvp = m_account.PvpData;
    // 40 days back falls into an earlier PvP season, so a turn is due as soon as the clock can be
    // read.
    const int64_t oldStart = ZKSeasonCalendar::PvpSeasonStart(Now() - 40 * 86400);
    pvp.SeasonStartTimeSec = oldStart;
    pvp.Score = 1300;
    pvp.WinCount = 5;
    pvp.LoseCount = 1;
    pvp.PlayCount = 6;
    pvp.TotalPlayCount = 6;

    // The same save is refreshed twice, and only the clock's availability differs between the two
    // calls. The turn is put off, not lost.
    m_unbiased.Available = false;
    account.RefreshRankLists();
    EXPECT_EQ(pvp.SeasonStartTimeSec, oldStart) << "no game clock, no season change";

    m_unbiased.Available = true;
    account.RefreshRankLists();
    EXPECT_EQ(pvp.SeasonStartTimeSec, Now());
    EXPECT_EQ(pvp.PrevSeasonStartTimeSec, oldStart);
    EXPECT_EQ(pvp.PrevScore, 1300);
    EXPECT_EQ(pvp.Score, 0);
    // The counts of the season go back to 0, while the total below keeps its 6.
    EXPECT_EQ(pvp.WinCount + pvp.LoseCount + pvp.PlayCount, 0);
    EXPECT_EQ(pvp.TotalPlayCount, 6);
    EXPECT_EQ(pvp.RewardGetTimeSec, oldStart);
    EXPECT_EQ(m_pvpDirty, 1);
    ASSERT_EQ(m_pvpRank.PrevRankInfo.UserList.size(), 1u);
    EXPECT_EQ(m_pvpRank.PrevRankInfo.UserList[0].Score, 1300);
    // The previous line must be made before the season's counts are reset; made afterwards it
    // would show 0 wins.
    EXPECT_EQ(m_pvpRank.PrevRankInfo.UserList[0].WC, 5);
}

// The list is taken when it never was, and once more when its ranks became
// final; a list taken after that, or before while they are not final yet,
// is left alone.
TEST_F(ZKContentsRankLinesTest, TheCurrentListIsTakenWhenNeverTakenAndAgainOnceItsRanksAreFinal)
{
    const int64_t day = 86400;
    const int64_t mmStart = ZKSeasonCalendar::MergeMatchSeasonStart(Now());
    // The two modes settle at different points: merge match ranks are final five days after the
    // season's start, PvP ranks one day before the season's end.
    const int64_t mmFinal = mmStart + 5 * day;
    const int64_t pvpFinal = ZKSeasonCalendar::PvpSeasonEnd(Now()) - day;
    const struct
    {
        const char* name;
        int64_t taken; // 0: never; else an offset from the final moment
        int64_t now;   // an offset from the final moment
        bool takes;
    } cases[] = {
        {"never taken", 0, -day, true},
        {"taken before the ranks were final, now final", -day, 0, true},
        {"taken before, still not final", -2 * day, -day, false},
        {"taken after the ranks were final", 1, 2, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_mmRank = {};
        m_pvpRank = {};
        m_mmDirty = m_pvpDirty = 0;
        auto& mm = m_account.MergeMatchData;
        mm.SeasonStartTimeSec = mmStart;
        mm.Score = 120;
        // For example, a taken value of -day stores the final moment less one day, while 0 stores
        // a plain 0 for a list that was not yet taken.
        m_mmRank.CurrRankInfo.UpdatedTimeSec = c.taken == 0 ? 0 : mmFinal + c.taken;
        m_unbiased.Utc = mmFinal + c.now;
        ZKContentsRankLines::TakeMergeMatchList();
        // The update time tells the two outcomes apart: it becomes the present moment when the
        // list is taken and keeps its old value otherwise.
        EXPECT_EQ(m_mmRank.CurrRankInfo.UpdatedTimeSec, c.takes ? mmFinal + c.now : mmFinal + c.taken);
        EXPECT_EQ(m_mmDirty, c.takes ? 1 : 0);
        EXPECT_EQ(m_mmRank.CurrRankInfo.UserList.size(), c.takes ? 1u : 0u) << "the player's line with it";

        auto& pvp = m_account.PvpData;
        pvp.SeasonStartTimeSec = ZKSeasonCalendar::PvpSeasonStart(pvpFinal);
        pvp.Score = 1100;
        m_pvpRank.CurrRankInfo.UpdatedTimeSec = c.taken == 0 ? 0 : pvpFinal + c.taken;
        // The clock is moved a second time in the same row, since the PvP offsets count from
        // another final moment.
        m_unbiased.Utc = pvpFinal + c.now;
        ZKContentsRankLines::TakePvpList();
        EXPECT_EQ(m_pvpRank.CurrRankInfo.UpdatedTimeSec, c.takes ? pvpFinal + c.now : pvpFinal + c.taken);
        EXPECT_EQ(m_pvpDirty, c.takes ? 1 : 0);
    }
    m_unbiased.Available = false;
    // The list is emptied to the state that would be taken at once, so only the missing clock can
    // hold it back.
    m_mmRank = {};
    ZKContentsRankLines::TakeMergeMatchList();
    EXPECT_EQ(m_mmRank.CurrRankInfo.UpdatedTimeSec, 0) << "nothing without the game clock";
}

namespace
{
// Builds a line as the backend would answer it. Region, portrait and win counts keep their
// defaults, and the PvP part of the test fills them in itself.
ZKContentsRankLines::OtherLine Fetched(std::string id, int64_t score, std::string name, int32_t best)
{
    ZKContentsRankLines::OtherLine line;
    line.ID = std::move(id);
    line.Score = score;
    line.Name = std::move(name);
    line.BestNumber = best;
    return line;
}
} // namespace

// The contents managers' refresh hands over what the backend answered: the
// others of the season with their looks, the player's line from the save.
TEST_F(ZKContentsRankLinesTest, AFetchedListReplacesTheOthersAndThePlayersLineFollowsTheSave)
{
    auto& mm = m_account.MergeMatchData;
    mm.SeasonStartTimeSec = Now();
    mm.Score = 640;
    mm.BestNumber = 9;
    ZKLocalMMRankUserData stale;
    stale.ID = "gone";
    // 5000 is the highest score here, so a stale line that survived would show up at the top.
    stale.Score = 5000;
    m_mmRank.CurrRankInfo.UserList = {stale};
    // The answer also holds the player's own ID with a score of 1. That line must give way to the
    // save's 640, or the player would be listed twice or with old points.
    const std::vector<ZKContentsRankLines::OtherLine> mmLines = {Fetched("p2", 900, "Two", 7),
                                                                     Fetched("g1", 1, "Old me", 1)};
    // The first argument picks the season, false for the current one and true for the previous
    // one. The last is stored as the update time; the 5 seconds show that the passed time is kept
    // and not the clock's.
    ZKContentsRankLines::FillMergeMatchList(false, mmLines, Now() + 5);
    const auto& mmList = m_mmRank.CurrRankInfo.UserList;
    ASSERT_EQ(mmList.size(), 2u) << "the stale other is gone, the fetched own line is the save's";
    EXPECT_EQ(mmList[0].ID, "p2");
    EXPECT_EQ(mmList[0].BestNumber, 7);
    EXPECT_EQ(mmList[1].ID, "g1");
    EXPECT_EQ(mmList[1].Score, 640);
    EXPECT_EQ(mmList[1].Rank, 2);
    EXPECT_EQ(m_mmRank.CurrRankInfo.UpdatedTimeSec, Now() + 5);
    EXPECT_EQ(m_mmDirty, 1);

    auto& pvp = m_account.PvpData;
    pvp.PrevSeasonStartTimeSec = Now() - 40 * 86400;
    pvp.PrevScore = 1100;
    ZKContentsRankLines::OtherLine other = Fetched("p3", 1500, "Three", 0);
    other.RC = "jp";
    other.PID = 2003;
    other.WC = 12;
    other.LC = 3;
    ZKContentsRankLines::FillPvpList(true, {other}, Now());
    const auto& pvpList = m_pvpRank.PrevRankInfo.UserList;
    ASSERT_EQ(pvpList.size(), 2u);
    EXPECT_EQ(pvpList[0].RC, "jp");
    EXPECT_EQ(pvpList[0].PID, 2003u);
    EXPECT_EQ(pvpList[0].WC, 12);
    EXPECT_EQ(pvpList[0].LC, 3);
    EXPECT_EQ(pvpList[1].Score, 1100) << "the previous season's score";
    EXPECT_EQ(m_pvpRank.PrevRankInfo.UpdatedTimeSec, Now());

    // The counter is cleared because the fill of the previous season above may have raised it.
    m_pvpDirty = 0;
    ZKContentsRankLines::FillPvpList(false, {other}, Now());
    EXPECT_TRUE(m_pvpRank.CurrRankInfo.UserList.empty()) << "no season entered: nothing taken";
    EXPECT_EQ(m_pvpDirty, 0);
}
