/*
 * Builds reports from hand-made play results and checks them at three levels: the computed fields,
 * the JSON and the text. Most tests share one set of four plays, small enough to work out each
 * expected number by hand. Make does the counting, and ToJson and ToText present the same report,
 * so a changed formula shows up in several tests while a changed layout shows up in one.
 */
#include "ZKSimReport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Leaves the board checksum at its default, since no expectation here depends on it.
ZKSimPlayResult Play(bool clear, int32_t turns, int64_t cascades, std::vector<ZKSimMissionResult> missions)
{
    ZKSimPlayResult p;
    p.IsClear = clear;
    p.TurnsUsed = turns;
    p.Cascades = cascades;
    p.Missions = std::move(missions);
    return p;
}

// Two clears and two fails; the first mission is overshot once, the second
// reached by three plays.
std::vector<ZKSimPlayResult> FourPlays()
{
    return {
        Play(true, 10, 4, {{30, 30}, {5, 5}}),
        Play(false, 12, 2, {{30, 15}, {5, 5}}),
        Play(true, 10, 6, {{30, 40}, {5, 5}}),
        Play(false, 15, 0, {{30, 0}, {5, 2}}),
    };
}

// getline drops the line ends, and a newline at the end of the text adds no empty last line, so
// the result compares directly with a list of rows.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

TEST(SimReport, CountsClearsMissionsAndTurnsOfEveryPlay)
{
    const ZKSimReport r = ZKSimReport::Make({101, "Plain 9x9"}, 7, FourPlays());
    EXPECT_EQ(r.Plays, 4u);
    EXPECT_EQ(r.Clears, 2u);
    EXPECT_DOUBLE_EQ(r.ClearRate(), 0.5);
    EXPECT_DOUBLE_EQ(r.MeanCascades, 3.0);
    // The sorted turns are 10, 10, 12, 15; with an even count the median is the mean of the middle
    // two, (10 + 12) / 2.
    EXPECT_DOUBLE_EQ(r.TurnsUsed.Median, 11.0);
    ASSERT_EQ(r.Missions.size(), 2u);
    EXPECT_EQ(r.Missions[0].Completed, 2u);
    // The four shares are 30/30, 15/30, 40/30 capped at 1, and 0/30, so the mean is (1 + 0.5 + 1 +
    // 0) / 4. Without the cap one overshoot would hide the progress missing in another play.
    EXPECT_DOUBLE_EQ(r.Missions[0].MeanProgress, 0.625); // an overshoot counts as 1
    EXPECT_EQ(r.Missions[1].Completed, 3u);
    // Three full plays and one at 2/5 give (1 + 1 + 1 + 0.4) / 4.
    EXPECT_DOUBLE_EQ(r.Missions[1].MeanProgress, 0.85);
    // The histogram holds only turn counts that occurred, in rising order: 10, 12 and 15. The gaps
    // are filled in by the text form alone.
    ASSERT_EQ(r.Histogram.size(), 3u);
    EXPECT_EQ(r.Histogram[0].TurnsUsed, 10);
    EXPECT_EQ(r.Histogram[0].Plays, 2u);
    EXPECT_EQ(r.Histogram[0].Clears, 2u);
    EXPECT_EQ(r.Histogram[2].TurnsUsed, 15);
    EXPECT_EQ(r.Histogram[2].Clears, 0u);
}

// The JSON form is what scripts read: its keys and number forms are fixed.
TEST(SimReport, JsonIsOneObjectWithFixedKeys)
{
    const ZKSimReport r = ZKSimReport::Make({101, "Plain \"9x9\""}, 7, FourPlays());
    // The third quartile lies at position 0.75 * 3 = 2.25 of the sorted turns, so it is 12 + 0.25
    // * (15 - 12) = 12.75. The deviation divides by n - 1: the square root of 16.75 / 3.
    EXPECT_EQ(
        r.ToJson(),
        R"({"stage":{"uid":101,"name":"Plain \"9x9\""},"seed":7,"plays":4,"clears":2,"clearRate":0.5,)"
        R"("clearRate95":[0.15003898915214947,0.8499610108478506],)"
        R"("turnsUsed":{"mean":11.75,"median":11,"stddev":2.362907813126304,"q1":10,"q3":12.75,"min":10,"max":15},)"
        R"("meanCascades":3,"missions":[{"target":30,"plays":4,"completed":2,"meanProgress":0.625},)"
        R"({"target":5,"plays":4,"completed":3,"meanProgress":0.85}],)"
        R"("histogram":[{"turnsUsed":10,"plays":2,"clears":2},{"turnsUsed":12,"plays":1,"clears":0},)"
        R"({"turnsUsed":15,"plays":1,"clears":0}]})");
}

TEST(SimReport, TextShowsTheRateItsIntervalAndEveryTurnCountBetweenTheExtremes)
{
    const auto lines = Lines(ZKSimReport::Make({101, "Plain 9x9"}, 7, FourPlays()).ToText());
    // The fullest row sets the bar length, so one play against two draws half a bar. Turn counts
    // nobody used still get a row, which keeps the vertical scale even.
    const std::vector<std::string> want = {
        "Stage 101 \"Plain 9x9\": 4 plays from seed 7",
        "Clear rate   50.0%  (95% CI 15.0% .. 85.0%; 2 of 4 cleared)",
        "Turns used   mean 11.75  median 11.0  sd 2.36  quartiles 10.0 .. 12.8  range 10 .. 15",
        "Cascades     mean 3.00 per play",
        "Missions     #1 (target 30): completed in 50.0% of plays, mean progress 62.5%",
        "             #2 (target 5): completed in 75.0% of plays, mean progress 85.0%",
        "Turns used histogram (plays, of them cleared):",
        "         10        2        2 |########################################",
        "         11        0        0 |",
        "         12        1        0 |####################",
        "         13        0        0 |",
        "         14        0        0 |",
        "         15        1        0 |####################",
    };
    EXPECT_EQ(lines, want);
}

TEST(SimReport, AWideSpreadOfTurnsIsFoldedIntoEqualBins)
{
    std::vector<ZKSimPlayResult> plays;
    // Every turn count occurs once and the even ones clear, so each bin of four holds 4 plays and
    // 2 clears and draws a full bar.
    for (int32_t t = 1; t <= 100; ++t)
        plays.push_back(Play(t % 2 == 0, t, 0, {}));
    const auto lines = Lines(ZKSimReport::Make({1, "wide"}, 1, plays).ToText());
    const auto head = std::find(lines.begin(), lines.end(), "Turns used histogram (plays, of them cleared):");
    ASSERT_NE(head, lines.end());
    // The check above has to stop the test first: head + 1 is not valid when the heading was not
    // found.
    const std::vector<std::string> bins(head + 1, lines.end());
    ASSERT_EQ(bins.size(), 25u); // 100 turn counts in bins of 4
    EXPECT_EQ(bins.front(), "        1-4        4        2 |########################################");
    EXPECT_EQ(bins.back(), "     97-100        4        2 |########################################");
}

TEST(SimReport, NoPlaysGiveOnlyTheHeading)
{
    const ZKSimReport r = ZKSimReport::Make({5, "empty"}, 1, {});
    EXPECT_EQ(r.ToText(), "Stage 5 \"empty\": 0 plays from seed 1\n");
    // With no plays the rate is written as 0 instead of a division by zero, and the interval is
    // the whole range because nothing is known.
    EXPECT_NE(r.ToJson().find(R"("plays":0,"clears":0,"clearRate":0,"clearRate95":[0,1])"),
              std::string::npos);
}
