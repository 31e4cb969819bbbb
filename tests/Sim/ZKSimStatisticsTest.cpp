/*
 * Checks the numbers behind the reports against tables of known results: the Wilson interval for a
 * clear rate and the summary of turn counts. Inputs at the edges, such as no trials, a single
 * value or all successes, are included because the plain formulas divide by zero or lose exactness
 * there.
 */
#include "ZKSimStatistics.h"

#include <gtest/gtest.h>

// Published Wilson intervals (95%) for small samples, the ends where a plain
// normal interval would leave [0, 1] or shrink to nothing.
TEST(SimStatistics, WilsonIntervalMatchesPublishedValues)
{
    struct Case
    {
        size_t Successes, Trials;
        double Low, High;
    };
    const Case cases[] = {
        {0, 10, 0.0, 0.277533},        {10, 10, 0.722467, 1.0}, {5, 10, 0.236593, 0.763407},
        {50, 100, 0.403832, 0.596168}, {1, 1, 0.206549, 1.0},   {632, 1000, 0.601658, 0.661332},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Successes) + " of " + std::to_string(c.Trials));
        const auto i = ZKSimStatistics::Wilson(c.Successes, c.Trials);
        EXPECT_NEAR(i.Low, c.Low, 1e-6);
        EXPECT_NEAR(i.High, c.High, 1e-6);
    }
    // The ends are exact, not a rounding crumb away.
    for (size_t n : {1u, 3u, 10u, 1000u})
    {
        // EXPECT_EQ is meant here: a tolerance would let a tiny negative low end or a high end
        // just above 1 pass.
        EXPECT_EQ(ZKSimStatistics::Wilson(0, n).Low, 0.0);
        EXPECT_EQ(ZKSimStatistics::Wilson(n, n).High, 1.0);
    }
    // No trials say nothing about the rate, so the interval is all of [0, 1].
    const auto none = ZKSimStatistics::Wilson(0, 0);
    EXPECT_EQ(none.Low, 0.0);
    EXPECT_EQ(none.High, 1.0);
}

TEST(SimStatistics, SummaryOfTurnCounts)
{
    struct Case
    {
        std::vector<int32_t> Values;
        double Mean, Median, StdDev, Q1, Q3;
        int32_t Min, Max;
    };
    // Quartiles interpolate between sorted neighbours: for 1, 2, 3, 4 the first lies at position
    // 0.25 * 3 = 0.75, giving 1.75. The deviation divides by n - 1, here the square root of 5 / 3,
    // so a single value needs its own answer of 0.
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0, 0, 0},
        {{7}, 7, 7, 0, 7, 7, 7, 7},
        {{4, 1, 3, 2}, 2.5, 2.5, 1.2909944487358056, 1.75, 3.25, 1, 4},
        {{25, 9, 25, 12, 25}, 19.2, 25, 8.012490249604053, 12, 25, 9, 25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.Values));
        const auto s = ZKSimStatistics::Summarize(c.Values);
        EXPECT_EQ(s.Count, c.Values.size());
        EXPECT_DOUBLE_EQ(s.Mean, c.Mean);
        EXPECT_DOUBLE_EQ(s.Median, c.Median);
        EXPECT_NEAR(s.StdDev, c.StdDev, 1e-12);
        EXPECT_DOUBLE_EQ(s.Q1, c.Q1);
        EXPECT_DOUBLE_EQ(s.Q3, c.Q3);
        EXPECT_EQ(s.Min, c.Min);
        EXPECT_EQ(s.Max, c.Max);
    }
}
