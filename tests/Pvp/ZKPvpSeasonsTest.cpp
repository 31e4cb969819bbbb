// The two seasons' calendars and the PvP score change: the numbers every
// rank list, reward and play window of the ranked modes are counted from.

#include "ZKPvpElo.h"
#include "ZKSeasonCalendar.h"
#include "ZKDateTime.h"
#include "ZKTimeUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
// Turns a UTC date into whole seconds. The parts must form a valid date, since the result of
// FromParts is used without a check.
int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return ZKTimeUtil::TicksToSeconds(ZKDateTime::FromParts(y, mo, d, h, mi, s, 0, ZKDateTimeKind::Utc)->Ticks());
}

// Runs the body under another process time zone, then puts the old one back.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        // The old value is copied before setenv runs, because that call may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("TZ"))
            m_old = old, m_had = true;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone()
    {
        if (m_had)
            ::setenv("TZ", m_old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string m_old;
    // Tells a zone that was not set from one set to an empty text, so the destructor knows whether
    // to restore or unset it.
    bool m_had = false;
};

// One moment with the season number and start expected for it; both are 0 where no season has
// begun.
struct SeasonCase
{
    const char* name;
    int64_t t;
    int32_t season;
    int64_t start;
};
} // namespace

TEST(PvpSeasons, MergeMatchWeeksTurnOnFridaysAtMidnightUtcInEveryTimeZone)
{
    // The very first second of the calendar still counts as no season, while later weeks open on
    // their exact second. 13 October 2023 is 364 days, or 52 full weeks, after the start and so
    // lies in week 53; 1 March 2024 is 504 days after it, which gives week 73.
    const SeasonCase cases[] = {
        {"no time", 0, 0, 0},
        {"before the epoch", Utc(2022, 10, 13, 23, 59, 59), 0, 0},
        {"the epoch itself", Utc(2022, 10, 14), 0, 0},
        {"one second in", Utc(2022, 10, 14, 0, 0, 1), 1, Utc(2022, 10, 14)},
        {"last second of week 1", Utc(2022, 10, 20, 23, 59, 59), 1, Utc(2022, 10, 14)},
        {"week 2 opens", Utc(2022, 10, 21), 2, Utc(2022, 10, 21)},
        {"inside week 3", Utc(2022, 10, 30, 17), 3, Utc(2022, 10, 28)},
        {"a year on", Utc(2023, 10, 13, 12), 53, Utc(2023, 10, 13)},
        {"over a leap day", Utc(2024, 3, 1, 8), 73, Utc(2024, 3, 1)},
    };
    // Zones on both sides of UTC, up to 14 hours ahead, would move a midnight boundary to another
    // day if local time slipped into the calculation.
    for (const char* zone : {"UTC", "Asia/Seoul", "America/Los_Angeles", "Pacific/Kiritimati"})
    {
        TimeZone tz(zone);
        for (const SeasonCase& c : cases)
        {
            EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonNumber(c.t), c.season) << c.name << " in " << zone;
            EXPECT_EQ(ZKSeasonCalendar::MergeMatchSeasonStart(c.t), c.start) << c.name << " in " << zone;
        }
    }
}

TEST(PvpSeasons, PvpSeasonsAreUtcMonthsFromMarch2023InEveryTimeZone)
{
    // The end is exclusive and equals the next season's start. January 2024 is ten months after
    // March 2023, hence season 11. The month before the first season has number 0 but still gets
    // its start and end.
    const struct
    {
        const char* name;
        int64_t t;
        int32_t season;
        int64_t start, end;
    } cases[] = {
        {"February 2023", Utc(2023, 2, 28, 23, 59, 59), 0, Utc(2023, 2, 1), Utc(2023, 3, 1)},
        {"March 2023 opens", Utc(2023, 3, 1), 1, Utc(2023, 3, 1), Utc(2023, 4, 1)},
        {"April 2023", Utc(2023, 4, 30, 23, 59, 59), 2, Utc(2023, 4, 1), Utc(2023, 5, 1)},
        {"December turns the year", Utc(2023, 12, 31, 12), 10, Utc(2023, 12, 1), Utc(2024, 1, 1)},
        {"January 2024", Utc(2024, 1, 15), 11, Utc(2024, 1, 1), Utc(2024, 2, 1)},
        {"a leap February", Utc(2024, 2, 29, 23), 12, Utc(2024, 2, 1), Utc(2024, 3, 1)},
    };
    for (const char* zone : {"UTC", "Asia/Seoul", "America/Los_Angeles"})
    {
        TimeZone tz(zone);
        for (const auto& c : cases)
        {
            EXPECT_EQ(ZKSeasonCalendar::PvpSeasonNumber(c.t), c.season) << c.name << " in " << zone;
            EXPECT_EQ(ZKSeasonCalendar::PvpSeasonStart(c.t), c.start) << c.name << " in " << zone;
            EXPECT_EQ(ZKSeasonCalendar::PvpSeasonEnd(c.t), c.end) << c.name << " in " << zone;
        }
    }
}

TEST(PvpSeasons, TheScoreChangeIsTheRoundedEloExpectationWithTheLossAddend)
{
    // Even scores expect half of 60: a win gives 30, a loss -30 + 1 = -29. At 1200 points below,
    // the expectation is 1/11, so a win gives 54.5, rounded to 55, and a loss -5.45, rounded to
    // -5, plus 1 = -4. A score of 0 counts as 1000, as the 0 against 1000 row shows.
    const struct
    {
        int64_t mine, other;
        bool won;
        int64_t change;
    } cases[] = {
        {1000, 1000, true, 30},  {1000, 1000, false, -29}, {0, 0, true, 30},     {0, 1000, false, -29},
        {1000, 2200, true, 55},  {1000, 2200, false, -4},  {2200, 1000, true, 5}, {2200, 1000, false, -54},
        {1500, 1400, true, 27},  {1500, 1400, false, -32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKPvpElo::ModPoint(c.mine, c.other, c.won), c.change)
            << c.mine << " against " << c.other << (c.won ? " won" : " lost");
}

// The scale, factor and loss addend are the remote ones once the game wires
// them in; a scale the odds cannot be taken on keeps the game's own.
TEST(PvpSeasons, TheScoreChangeTakesTheFactorsFromTheirSource)
{
    // Factors are listed as scale, factor and loss addend. Doubling the factor doubles the even
    // win to 60; an addend of 5 turns -30 into -25; at scale 400 a gap of 400 weighs as much as
    // 1200 does at the default. Scales of 0 and -1200 give the default scale's results.
    const struct
    {
        ZKPvpElo::Factors factors;
        int64_t mine, other;
        bool won;
        int64_t change;
    } cases[] = {
        {{1200, 120, 1}, 1000, 1000, true, 60},  {{1200, 120, 1}, 1000, 1000, false, -59},
        {{1200, 60, 5}, 1000, 1000, false, -25}, {{400, 60, 1}, 1000, 1400, true, 55},
        {{0, 60, 1}, 1000, 2200, true, 55},      {{-1200, 60, 1}, 1000, 2200, false, -4},
    };
    for (const auto& c : cases)
    {
        ZKPvpElo::SetFactorSource([&] { return c.factors; });
        EXPECT_EQ(ZKPvpElo::ModPoint(c.mine, c.other, c.won), c.change)
            << c.factors.Scale << "/" << c.factors.Factor << "/" << c.factors.LossAddend << ": " << c.mine
            << " against " << c.other << (c.won ? " won" : " lost");
    }
    // The source is shared by the process and refers to a loop variable that is gone by now, so it
    // has to be cleared before the next call.
    ZKPvpElo::SetFactorSource(nullptr);
    EXPECT_EQ(ZKPvpElo::ModPoint(1000, 1000, false), -29) << "no source: the defaults";
}
