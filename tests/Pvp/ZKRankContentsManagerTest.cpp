// The PvP and Merge Match managers' refresh: when a rank list is due, the
// season turn, the version gate, and a backend that fails or never answers.

#include "ZKMergeMatchContentsManager.h"
#include "ZKPvpContentsManager.h"
#include "ZKDateTime.h"
#include "ZKTimeUtil.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return ZKTimeUtil::TicksToSeconds(ZKDateTime::FromParts(y, mo, d, h, mi, s, 0, ZKDateTimeKind::Utc)->Ticks());
}

// A save and a backend the refresh talks to; answers are held until the test
// hands them over, or given at once.
struct FakeGame
{
    // Empty while the clock is not known yet.
    std::optional<int64_t> now;
    std::string id = "me";
    ZKRankSeasonState state;
    int64_t interval = 3600;

    bool answerAtOnce = true;
    bool fetchOk = true;
    std::vector<int32_t> fetchedSeasons;
    // The callbacks of reads not answered yet, kept when answerAtOnce is off, so a test can answer
    // late.
    std::vector<ZKRankContentsManager::LinesCallback> heldFetches;

    bool versionOk = true;
    int32_t version = 0;
    int versionAsks = 0;

    int seasonChanges = 0;
    // One entry for each list taken, in order: true for the previous season's list, false for the
    // current one.
    std::vector<bool> taken; // previous?

    // The callbacks capture this object, so it must stay at its address while a manager uses the
    // store. Fields can be changed at any time, since each call reads them anew.
    ZKRankContentsManager::Store Store()
    {
        ZKRankContentsManager::Store s;
        s.Now = [this] { return now; };
        s.PlayGameID = [this] { return id; };
        s.RankNextUpdateIntervalSec = [this] { return interval; };
        s.State = [this] { return state; };
        s.GetConfigVersion = [this](const std::string&, std::function<void(bool, int32_t)> done)
        {
            ++versionAsks;
            done(versionOk, versionOk ? version : 0);
        };
        s.FetchRankUserList = [this](int32_t season, ZKRankContentsManager::LinesCallback done)
        {
            fetchedSeasons.push_back(season);
            // Returns without calling done, which leaves the refresh waiting for its answer.
            if (!answerAtOnce)
                return heldFetches.push_back(std::move(done));
            // A successful read brings one line of another player, a failed one none.
            std::vector<ZKRankFetchedLine> lines(fetchOk ? 1 : 0);
            for (ZKRankFetchedLine& line : lines)
                line.ID = "other", line.Score = 500;
            done(fetchOk, std::move(lines));
        };
        s.ChangeSeason = [this](int64_t at)
        {
            ++seasonChanges;
            state.SeasonStartTimeSec = at;
            // Zero means never taken, so turning the season makes the new season's list due at
            // once.
            state.CurrUpdatedTimeSec = 0;
        };
        s.TakeList = [this](bool previous, const std::vector<ZKRankFetchedLine>&, int64_t at)
        {
            // Stamping the time is what stops the list from being due again straight away.
            taken.push_back(previous);
            (previous ? state.PrevUpdatedTimeSec : state.CurrUpdatedTimeSec) = at;
        };
        return s;
    }
};

template <class Manager> class ManagerTest : public ::testing::Test
{
protected:
    ManagerTest()
    {
        world.MakeCurrent();
        manager = world.CreateObject("manager")->AddComponent<Manager>();
        manager->SetStore(game.Store());
    }
    // Runs quarter-second frames until at least s seconds have passed, so an uneven length is
    // rounded up: 3.1 runs 13 frames, or 3.25 seconds.
    void Seconds(double s)
    {
        for (double t = 0; t < s; t += 0.25)
            world.RunFrame(0.25);
    }

    engine::World world;
    FakeGame game;
    Manager* manager = nullptr;
};

using MergeMatchManagerTest = ManagerTest<ZKMergeMatchContentsManager>;
using PvpManagerTest = ManagerTest<ZKPvpContentsManager>;

struct DueCase
{
    const char* name;
    // The season's start; 0 means no season, and then nothing is due, whatever the other times
    // say.
    int64_t seasonStart;
    int64_t updated;
    int64_t now;
    bool due;
};

void ExpectDue(const ZKRankContentsManager& m, const std::vector<DueCase>& cases)
{
    for (const DueCase& c : cases)
        EXPECT_EQ(m.IsNeedUpdateRank(c.seasonStart, c.updated, c.now), c.due) << c.name;
}
} // namespace

TEST_F(MergeMatchManagerTest, AListIsDueWhenNeverTakenHourlyAndOnceAfterTheFifthDay)
{
    const int64_t s3 = Utc(2022, 10, 28); // season 3
    // Five full days after the season's start. A list taken from this second on is final for the
    // week.
    const int64_t freeze = Utc(2022, 11, 2);
    // Crossing the freeze makes a list due even one second after the last take. A list taken
    // exactly at the freeze already counts as final, so two hours later nothing is due despite the
    // hourly interval.
    ExpectDue(*manager, {
                            {"no season", 0, 0, s3, false},
                            {"never taken", s3, 0, s3 + 10, true},
                            {"59:59 after", s3, Utc(2022, 10, 29, 10), Utc(2022, 10, 29, 10, 59, 59), false},
                            {"an hour after", s3, Utc(2022, 10, 29, 10), Utc(2022, 10, 29, 11), true},
                            {"taken before the freeze, now after", s3, freeze - 1, freeze, true},
                            {"taken at the freeze", s3, freeze, freeze + 7200, false},
                            {"taken after the freeze, days later", s3, freeze + 10, freeze + 86400, false},
                        });
}

TEST_F(PvpManagerTest, AListIsDueWhenNeverTakenHourlyAndOnceOnTheMonthsLastDay)
{
    const int64_t jan = Utc(2024, 1, 1);
    // Midnight at the start of January's last day, from which one more take is final.
    const int64_t freeze = Utc(2024, 1, 31);
    ExpectDue(*manager, {
                            {"no season", 0, 5, jan, false},
                            {"never taken", jan, 0, jan, true},
                            {"59:59 after", jan, Utc(2024, 1, 5, 10), Utc(2024, 1, 5, 10, 59, 59), false},
                            {"an hour after", jan, Utc(2024, 1, 5, 10), Utc(2024, 1, 5, 11), true},
                            {"taken before the freeze, now after", jan, freeze - 60, freeze + 60, true},
                            {"taken after the freeze", jan, freeze + 60, freeze + 7200, false},
                        });
    // The interval is read from the store at each call, so the change applies to the same manager
    // at once: one minute is now enough.
    game.interval = 60;
    EXPECT_TRUE(manager->IsNeedUpdateRank(jan, Utc(2024, 1, 5, 10), Utc(2024, 1, 5, 10, 1))) << "the remote interval";
}

TEST_F(PvpManagerTest, TheSeasonsEndAndTheEloChangeFollowTheMonthAndTheTable)
{
    EXPECT_EQ(ZKPvpContentsManager::GetSeasonEndTime(Utc(2024, 1, 17, 5)), Utc(2024, 2, 1));
    EXPECT_EQ(ZKPvpContentsManager::GetSeasonEndTime(Utc(2023, 12, 31, 23)), Utc(2024, 1, 1));
    EXPECT_EQ(ZKPvpContentsManager::GetSeasonIndex(Utc(2024, 1, 10)), 11);
    EXPECT_EQ(ZKPvpContentsManager::FieldLevelOfSeason(11, 5), 2);
    EXPECT_EQ(ZKPvpContentsManager::CalcEloModPoint(0, 0, true), 30);
    EXPECT_EQ(ZKPvpContentsManager::CalcEloModPoint(1000, 1000, false), -29);
}

TEST_F(MergeMatchManagerTest, AFirstStartTurnsTheSeasonAndTakesTheListBeforeUpdateSyncReturns)
{
    game.now = Utc(2022, 10, 29);
    // The fake answers inside the call, so the whole refresh is over on return. Passing false
    // skips the version question.
    manager->UpdateSync(false);
    EXPECT_FALSE(manager->IsSyncing());
    EXPECT_EQ(game.seasonChanges, 1);
    EXPECT_EQ(game.fetchedSeasons, (std::vector<int32_t>{3}));
    EXPECT_EQ(game.taken, (std::vector<bool>{false}));
    EXPECT_EQ(game.versionAsks, 0);

    // Nothing due a minute later: no season turn, no read.
    game.now = *game.now + 60;
    // Still the same week, and 60 seconds is far below the interval of 3600.
    manager->UpdateSync(false);
    EXPECT_EQ(game.seasonChanges, 1);
    EXPECT_EQ(game.fetchedSeasons.size(), 1u);
}

TEST_F(MergeMatchManagerTest, TheNextWeekTurnsTheSeasonAndAnOwedPreviousListIsTakenToo)
{
    game.now = Utc(2022, 10, 29);
    manager->UpdateSync(false);
    game.now = Utc(2022, 11, 4, 1); // season 4
    // The fake's ChangeSeason leaves the previous season's fields alone, so they are filled in by
    // hand: a start and a score without an update time make that list owed.
    game.state.PrevSeasonStartTimeSec = Utc(2022, 10, 29);
    game.state.PrevScore = 120;
    manager->UpdateSync(false);
    EXPECT_EQ(game.seasonChanges, 2);
    // The 3 comes from the first refresh; the second reads the new season 4 first and the owed
    // season 3 after it.
    EXPECT_EQ(game.fetchedSeasons, (std::vector<int32_t>{3, 4, 3}));
    EXPECT_EQ(game.taken, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(manager->IsSyncing());
}

TEST_F(PvpManagerTest, TheRefreshWaitsForTheClockAndThePlayersId)
{
    game.id.clear();
    manager->UpdateSync(false);
    EXPECT_TRUE(manager->IsSyncing());
    // Neither clock nor id is there yet; each is then supplied in turn to show that one alone is
    // not enough.
    Seconds(3);
    game.now = Utc(2024, 1, 5);
    Seconds(3);
    EXPECT_TRUE(manager->IsSyncing()) << "no id yet";
    EXPECT_EQ(game.seasonChanges, 0);
    game.id = "me";
    Seconds(1.5);
    EXPECT_FALSE(manager->IsSyncing());
    EXPECT_EQ(game.seasonChanges, 1);
}

TEST_F(PvpManagerTest, AFailedReadIsAskedAgainEverySecondUntilItAnswers)
{
    game.now = Utc(2024, 1, 5);
    game.fetchOk = false;
    manager->UpdateSync(false);
    EXPECT_TRUE(manager->IsSyncing());
    // 3.25 seconds of frames hold the read at the start and the repeats after one, two and three
    // seconds.
    Seconds(3.1);
    EXPECT_EQ(game.fetchedSeasons.size(), 4u) << "one at once, then one a second";
    EXPECT_TRUE(game.taken.empty());
    game.fetchOk = true;
    // Long enough to pass the next repeat, which now succeeds and ends the refresh.
    Seconds(1.1);
    EXPECT_FALSE(manager->IsSyncing());
    EXPECT_EQ(game.taken, (std::vector<bool>{false}));
}

TEST_F(PvpManagerTest, ARefreshThatNeverHearsBackHoldsUntilStoppedAndALateAnswerTakesNothing)
{
    game.now = Utc(2024, 1, 5);
    game.answerAtOnce = false;
    manager->UpdateSync(false);
    // Ignored, because the first refresh is still waiting for its answer.
    manager->UpdateSync(false);
    EXPECT_EQ(game.fetchedSeasons.size(), 1u) << "one refresh at a time";
    Seconds(5);
    EXPECT_TRUE(manager->IsSyncing());
    manager->StopSync();
    EXPECT_FALSE(manager->IsSyncing());
    // Answers the read of a refresh that has been stopped. The answer itself is a success, so an
    // empty taken list shows that the stop made it void.
    game.heldFetches.front()(true, {});
    Seconds(1);
    EXPECT_TRUE(game.taken.empty());
}

namespace
{
struct VersionCase
{
    const char* name;
    int32_t backend;
    // Whether the refresh is expected to hold at the version gate, before it turns the season.
    bool stops;
};
} // namespace

TEST_F(MergeMatchManagerTest, TheBackendsVersionAboveFourStopsTheRefreshUntilStopSync)
{
    const VersionCase cases[] = {{"no value", 0, false}, {"equal", 4, false}, {"newer", 5, true}};
    for (const VersionCase& c : cases)
    {
        // Assigning resets the data and counters but keeps the object's address, so the store
        // callbacks the manager holds stay valid.
        game = {};
        game.now = Utc(2022, 10, 29);
        game.version = c.backend;
        // Releases a hold left by the case before, as a held refresh would ignore the next
        // UpdateSync.
        manager->StopSync();
        manager->UpdateSync(true);
        EXPECT_EQ(manager->IsNeedShowAppUpdatePopup(), c.stops) << c.name;
        EXPECT_EQ(manager->IsSyncing(), c.stops) << c.name;
        // An equal version passes the gate and turns the season once; a newer one stops before
        // that.
        EXPECT_EQ(game.seasonChanges, c.stops ? 0 : 1) << c.name;
        EXPECT_EQ(manager->ServerVersion(), c.backend) << c.name;
    }
    manager->UpdateSync(true);
    // The counter was reset for the last case, so this one question is that case's own; the
    // repeated UpdateSync asked nothing.
    EXPECT_EQ(game.versionAsks, 1) << "held until stopped";
    manager->StopSync();
    EXPECT_FALSE(manager->IsNeedShowAppUpdatePopup());
}

TEST_F(PvpManagerTest, AFailedVersionReadIsAskedAgainAndTheClientsBuildIsTheGate)
{
    // The client's version is static and outlives this test, so the last line sets it to 1 for the
    // tests that follow.
    ZKPvpContentsManager::s_clientVersion = 7;
    game.now = Utc(2024, 1, 5);
    game.versionOk = false;
    manager->UpdateSync(true);
    Seconds(2.1);
    // One question at once and one after each of two seconds; the season must not turn until the
    // version is known.
    EXPECT_EQ(game.versionAsks, 3);
    EXPECT_EQ(game.seasonChanges, 0);
    game.versionOk = true;
    game.version = 7;
    Seconds(1.1);
    EXPECT_FALSE(manager->IsSyncing());
    EXPECT_EQ(game.seasonChanges, 1);
    game.version = 8;
    // A new month makes a season turn due as well, yet the gate at 8 against 7 comes first.
    game.now = Utc(2024, 2, 2);
    manager->UpdateSync(true);
    EXPECT_TRUE(manager->IsNeedShowAppUpdatePopup());
    ZKPvpContentsManager::s_clientVersion = 1;
}

TEST_F(MergeMatchManagerTest, ARefreshIsDueForANewSeasonOrADueListAndNeverWithoutTheClock)
{
    const int64_t s3 = Utc(2022, 10, 28, 6);
    const struct
    {
        const char* name;
        std::optional<int64_t> now;
        // The values stand for the season's start, the previous season's start and score, then the
        // update times of the current and the previous list. The owed case has a previous start
        // and a score of 50 but an update time of 0, so it is due although the current list is
        // only a minute old.
        ZKRankSeasonState state;
        bool due;
    } cases[] = {
        {"no clock", std::nullopt, {}, false},
        {"never entered", s3, {}, true},
        {"taken a minute ago", s3 + 60, {s3, 0, 0, s3, 0}, false},
        {"the next week", s3 + 7 * 86400, {s3, 0, 0, s3, 0}, true},
        {"an hour since the take", s3 + 3600, {s3, 0, 0, s3, 0}, true},
        {"an owed previous list never taken", s3 + 60, {s3, s3 - 7 * 86400, 50, s3, 0}, true},
    };
    for (const auto& c : cases)
    {
        game.now = c.now;
        game.state = c.state;
        // Only asks whether a refresh is due; no UpdateSync runs here, so the state stays as each
        // case set it.
        EXPECT_EQ(manager->IsRefreshDue(), c.due) << c.name;
    }
}
