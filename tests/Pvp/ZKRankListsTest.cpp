// The local rank lists: the season's bots and the competition ranks of the
// lines, which the season rewards are paid by.

#include "ZKBotNameGenerator.h"
#include "ZKRankLists.h"
#include "ZKSaveJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{
ZKLocalMMRankUserData MMLine(const std::string& id, int64_t score)
{
    ZKLocalMMRankUserData line;
    line.ID = id;
    line.Score = score;
    return line;
}

ZKLocalPvpRankUserData PvpLine(const std::string& id, int64_t score)
{
    ZKLocalPvpRankUserData line;
    line.ID = id;
    line.Score = score;
    return line;
}

ZKPvpBotTables PvpBots(int32_t count, int32_t lo, int32_t hi)
{
    ZKPvpBotTables tables;
    tables.Bands = {{count, lo, hi, 0}};
    tables.BotMinScore = lo;
    tables.BotMaxScore = hi;
    tables.Portraits = {120, 121};
    return tables;
}

size_t CountPrefix(const std::vector<ZKLocalPvpRankUserData>& rows, const std::string& prefix)
{
    size_t n = 0;
    for (const auto& row : rows)
        n += row.ID.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}
} // namespace

TEST(RankLists, LinesGetCompetitionRanksTheOwnLineFirstAmongEqualsAndNoPointsNoRank)
{
    ZKLocalMMRankInfo list;
    // a stands before me with the same 800, so a plain stable sort by score would leave a in
    // front; the expected order needs the own ID as a tie-break.
    list.UserList = {MMLine("a", 800), MMLine("b", 900), MMLine("me", 800), MMLine("c", 700), MMLine("d", 0)};
    ZKRankLists::RebuildMergeMatch(list, {}, 3, "me");

    // b leads with 900. The two lines at 800 share rank 2, and c gets 4 because three lines stand
    // above it. d has no points: it stays in the list, last, with rank 0.
    const struct
    {
        const char* id;
        int32_t rank;
    } expected[] = {{"b", 1}, {"me", 2}, {"a", 2}, {"c", 4}, {"d", 0}};
    ASSERT_EQ(list.TotalList.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ(list.TotalList[i].ID, expected[i].id) << i;
        EXPECT_EQ(list.TotalList[i].Rank, expected[i].rank) << i;
    }
    // The saved lines carry their new ranks, in their own order.
    const int32_t saved[] = {2, 1, 2, 4, 0};
    for (size_t i = 0; i < list.UserList.size(); ++i)
        EXPECT_EQ(list.UserList[i].Rank, saved[i]) << list.UserList[i].ID;
}

TEST(RankLists, MergeMatchBotsFollowTheSeasonAndTakeEachScoreOfTheirBandOnce)
{
    // A band reads count, lowest score, highest score, BestNumber. The first has five bots for the
    // five scores 100 to 104, so one repeated score would leave another score without a bot.
    const std::vector<ZKRankBotBand> bands = {{5, 100, 104, 7}, {2, 10, 20, 3}};
    const auto build = [&](int32_t season)
    {
        ZKLocalMMRankInfo list;
        list.UserList = {MMLine("me", 102)};
        ZKRankLists::RebuildMergeMatch(list, bands, season, "me");
        return list;
    };
    const ZKLocalMMRankInfo first = build(4);
    ASSERT_EQ(first.TotalList.size(), 8u);
    // A multiset keeps a repeated score as a second entry, so the comparison below fails on a
    // duplicate as well as on a missing score.
    std::multiset<int64_t> bandScores;
    std::set<std::string> ids;
    for (const auto& row : first.TotalList)
    {
        if (row.ID == "me")
            continue;
        ids.insert(row.ID);
        EXPECT_FALSE(row.Name.empty());
        if (row.BestNumber == 7)
            bandScores.insert(row.Score);
    }
    EXPECT_EQ(bandScores, (std::multiset<int64_t>{100, 101, 102, 103, 104}));
    EXPECT_EQ(ids, (std::set<std::string>{"zkid_1", "zkid_2", "zkid_3", "zkid_4", "zkid_5", "zkid_6", "zkid_7"}));
    // 104 and 103 stand above, then the player and a bot share 102: two better lines make rank 3
    // for both.
    EXPECT_EQ(first.UserList[0].Rank, 3) << "the player leads the bot with the same score";

    EXPECT_EQ(build(4).TotalList, first.TotalList) << "a rebuild in the season makes the same bots";
    EXPECT_EQ(build(0).TotalList, build(1).TotalList) << "seasons 0 and 1 share their bots";
    EXPECT_NE(build(5).TotalList, first.TotalList);
}

TEST(RankLists, PvpGapBotsFillOnePerTenPointsUpToTheLowestOtherPlayer)
{
    // Band scores end at 200, so the gap starts at 201 and runs to one below the lowest other
    // player. For 213 that is 212 - 201 = 11, for 1201 it is 999; a started ten counts as a whole
    // one, giving 2 and 100 bots.
    const ZKPvpBotTables tables = PvpBots(3, 100, 200);
    const struct
    {
        int64_t lowestOther;
        bool finishedSeason;
        size_t gapBots;
    } cases[] = {
        {0, false, 0},     // nobody else
        {202, false, 0},   // lo = hi
        {213, false, 2},   // hi - lo = 11
        {213, true, 0},    // a finished season has no gap bots
        {1201, false, 100},
    };
    for (const auto& c : cases)
    {
        ZKLocalPvpRankInfo list;
        // The own line at 5000 is far above the bands, yet with nobody else in the list no gap
        // bots are expected: it takes another player's score to open the gap.
        list.UserList = {PvpLine("me", 5000)};
        if (c.lowestOther > 0)
            list.UserList.push_back(PvpLine("other", c.lowestOther));
        ZKRankLists::RebuildPvp(list, tables, 2, 0, "me", c.finishedSeason);
        EXPECT_EQ(CountPrefix(list.TotalList, "kespvp_"), 3 + c.gapBots) << c.lowestOther;
        for (const auto& row : list.TotalList)
            if (row.ID.rfind("kespvp_", 0) == 0)
            {
                EXPECT_GE(row.Score, 100);
                EXPECT_LT(row.Score, std::max<int64_t>(201, c.lowestOther));
                EXPECT_TRUE(row.PID == 120 || row.PID == 121);
                EXPECT_EQ(row.RC.size(), 2u);
            }
    }
}

// A fetched score is outside input: however high, the filler stays bounded.
TEST(RankLists, AHugeFetchedScoreMakesABoundedNumberOfGapBots)
{
    ZKLocalPvpRankInfo list;
    list.UserList = {PvpLine("me", 10), PvpLine("other", int64_t{1} << 50)};
    ZKRankLists::RebuildPvp(list, PvpBots(3, 100, 200), 2, 0, "me", false);
    EXPECT_LE(list.TotalList.size(), 3u + 1000u + 2u);
    EXPECT_EQ(list.TotalList.front().ID, "other");
    // 10 is under the band's lowest score of 100, so the player is last and shares the score with
    // nobody; the rank then equals the number of lines.
    EXPECT_EQ(list.UserList[0].Rank, static_cast<int32_t>(list.TotalList.size()));
}

TEST(RankLists, PvpBotsKeepTheirLooksInASeasonAndTheirGamesGrowWithItsAge)
{
    const ZKPvpBotTables tables = PvpBots(4, 900, 1100);
    const auto build = [&](int64_t elapsed)
    {
        ZKLocalPvpRankInfo list;
        ZKRankLists::RebuildPvp(list, tables, 6, elapsed, "me", false);
        return list.TotalList;
    };
    const auto start = build(0);
    const auto later = build(40 * 86400);
    const auto much = build(400 * 86400);
    ASSERT_EQ(start.size(), 4u);
    // Rows are matched by index, which works because the scores, and so the sorted order, do not
    // change with the age.
    for (size_t i = 0; i < start.size(); ++i)
    {
        EXPECT_EQ(later[i].ID, start[i].ID);
        EXPECT_EQ(later[i].Name, start[i].Name);
        EXPECT_EQ(later[i].Score, start[i].Score);
        EXPECT_EQ(later[i].RC, start[i].RC);
        const int32_t games = start[i].WC + start[i].LC;
        EXPECT_GE(games, 1);
        EXPECT_GT(later[i].WC + later[i].LC, games) << "forty days add games";
        EXPECT_EQ(much[i].WC + much[i].LC, later[i].WC + later[i].LC) << "the growth stops after forty days";
    }
}

TEST(RankLists, BotNamesAreDistinctAndFollowTheSeedAndRepeatOnlyAfterTheWholeList)
{
    const auto names = ZKBotNameGenerator::BuildNameList();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), ZKBotNameGenerator::NameCount);

    ZKBotNameGenerator a, b;
    EXPECT_EQ(a.NextName(), "") << "no names before a reset";
    a.Reset(9);
    b.Reset(9);
    std::set<std::string> firstRound;
    for (size_t i = 0; i < ZKBotNameGenerator::NameCount; ++i)
    {
        const std::string name = a.NextName();
        ASSERT_EQ(name, b.NextName());
        firstRound.insert(name);
    }
    EXPECT_EQ(firstRound.size(), ZKBotNameGenerator::NameCount);
    EXPECT_FALSE(a.NextName().empty()) << "the list is shuffled again";
    ZKBotNameGenerator c;
    c.Reset(10);
    // Starting a over puts both generators at their first name. The list is finite, so some pairs
    // of seeds must begin with the same name; changing 9 or 10 can make this check fail.
    a.Reset(9);
    EXPECT_NE(a.NextName(), c.NextName());
}

// Bot names read like players' own: mostly single words, the rest handles and
// titles of two to six words, a few with numbers or accented letters; none
// too long for a rank row.
TEST(RankLists, BotNamesAreSingleWordsAndShortPhrasesInAlphabeticalOrder)
{
    const auto names = ZKBotNameGenerator::BuildNameList();
    ASSERT_EQ(names.size(), ZKBotNameGenerator::NameCount);
    std::map<size_t, size_t> byWords;
    size_t withDigits = 0, accented = 0;
    for (const std::string& name : names)
    {
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 45u) << name;
        EXPECT_TRUE(name.front() != ' ' && name.back() != ' ' && name.find("  ") == std::string::npos) << name;
        // Spaces plus one gives the word count only because the check above rules out spaces at
        // the ends and double ones.
        byWords[static_cast<size_t>(std::count(name.begin(), name.end(), ' ')) + 1]++;
        withDigits += std::any_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
        accented += std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
    }
    EXPECT_GE(byWords[1], 900u);
    EXPECT_LE(byWords[1], 940u);
    // operator[] adds a zero entry for a missing count, so after this loop the key 6 exists in any
    // case. The check of the last key below then proves only that nothing is longer.
    for (size_t words = 2; words <= 6; ++words)
        EXPECT_GT(byWords[words], 0u) << words << " words";
    EXPECT_EQ(byWords.rbegin()->first, 6u) << "no name longer than six words";
    EXPECT_EQ(withDigits, 11u);
    EXPECT_EQ(accented, 2u);
    // std::string compares bytes as unsigned, so a name starting with a lower-case or non-ASCII
    // letter would sort after the Z names and show up as the last entry.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.front().front(), 'A');
    EXPECT_EQ(names.back().front(), 'Z');
}

namespace
{
// A list whose total lines carry the given ranks, named by their place.
ZKLocalMMRankInfo Ranked(const std::vector<int32_t>& ranks)
{
    ZKLocalMMRankInfo list;
    for (size_t i = 0; i < ranks.size(); ++i)
    {
        // TotalList is filled directly, without a rebuild, so a case can use an order such as 1,
        // 5, 2. The number in the ID is the index of the line.
        ZKLocalMMRankUserData line = MMLine("row" + std::to_string(i), 1);
        line.Rank = ranks[i];
        list.TotalList.push_back(line);
    }
    return list;
}
} // namespace

TEST(RankLists, FindByRankIsTheLowestPlacedLineHoldingTheRankOrBetter)
{
    // The answer is the last line, reading down, whose rank is not worse than the one asked.
    // Asking 3 of 1, 2, 2, 4 passes row0, row1 and row2 and stops at 4, so row2. Rank 0 neither
    // matches nor ends the search; the first worse rank ends it, even if a better one follows.
    const struct
    {
        const char* name;
        std::vector<int32_t> ranks;
        int32_t rank;
        const char* found; // nullptr: none
    } cases[] = {
        {"the second of two lines ranked 2", {1, 2, 2, 4}, 3, "row2"},
        {"a tie at the rank asked", {1, 2, 2, 4, 5, 6, 7, 8, 9, 10, 10, 12}, 10, "row10"},
        {"past the last line", {1, 2, 3}, 100, "row2"},
        {"unranked lines skipped", {0, 1, 0, 2, 0}, 2, "row3"},
        {"nothing ranked", {0, 0, 0}, 5, nullptr},
        {"every line worse", {4, 5}, 3, nullptr},
        {"stops at the first worse line", {1, 5, 2}, 3, "row0"},
    };
    for (const auto& c : cases)
    {
        const ZKLocalMMRankInfo list = Ranked(c.ranks);
        // The result points into the list's own TotalList, so the list must stay alive and
        // unchanged while line is used.
        const ZKLocalMMRankUserData* line = ZKRankLists::FindByRank(list, c.rank);
        if (!c.found)
            EXPECT_EQ(line, nullptr) << c.name;
        else
        {
            ASSERT_NE(line, nullptr) << c.name;
            EXPECT_EQ(line->ID, c.found) << c.name;
        }
    }
}

TEST(RankLists, TenThousandLinesRankAndFindTheirMilestones)
{
    // Ten lines share every score, so each rank is taken by ten lines and the
    // next rank skips nine: rank 1 + 10k for the k-th score from the top.
    ZKLocalMMRankInfo list;
    for (int32_t i = 0; i < 10'000; ++i)
        list.UserList.push_back(MMLine("p" + std::to_string(i), 100'000 - (i / 10) * 7));
    // The player joins p490 to p499 at 99657. 490 lines are better, so the rank is 491 at index
    // 490, and this group has eleven lines; each rank below it moves on by one, the next group
    // starting at 502.
    list.UserList.push_back(MMLine("me", 100'000 - 49 * 7));
    ZKRankLists::RebuildMergeMatch(list, {}, 5, "me");
    ASSERT_EQ(list.TotalList.size(), 10'001u);
    EXPECT_EQ(list.TotalList[490].ID, "me") << "first among its equals";
    EXPECT_EQ(list.TotalList[490].Rank, 491);
    for (size_t i = 1; i < list.TotalList.size(); ++i)
        ASSERT_LE(list.TotalList[i].Score, list.TotalList[i - 1].Score) << i;

    // Each answer is the last line of a group. Rank 250 falls in the group ranked 241, at 240 to
    // 249. The player's group ends at 500 and the next has rank 502, so 491 and 500 give the same
    // line. The last group has rank 9992, so 9991 still gives the group before it, ending at 9990.
    const struct
    {
        int32_t rank;
        size_t index;
    } milestones[] = {{1, 9}, {10, 9}, {11, 19}, {100, 99}, {250, 249}, {491, 500}, {500, 500}, {9991, 9990}, {9992, 10'000}};
    for (const auto& m : milestones)
    {
        const ZKLocalMMRankUserData* line = ZKRankLists::FindByRank(list, m.rank);
        ASSERT_NE(line, nullptr) << m.rank;
        EXPECT_EQ(line, &list.TotalList[m.index]) << m.rank;
        EXPECT_LE(line->Rank, m.rank);
    }
}

TEST(RankLists, TheRankFilesKeepTheirLinesAndOrderButNeitherRanksNorBots)
{
    ZKLocalData_MMRank mm;
    mm.CurrRankInfo.UpdatedTimeSec = 63'900'000'000;
    mm.CurrRankInfo.UserList = {MMLine("b", 900), MMLine("me", 800)};
    mm.CurrRankInfo.UserList[0].Name = "Bee";
    mm.CurrRankInfo.UserList[1].BestNumber = 7;
    ZKRankLists::RebuildMergeMatch(mm.CurrRankInfo, {{5, 10, 20, 3}}, 4, "me");
    // Two saved lines and five bots: ranks and bots are there in memory, so their absence from the
    // text means the writer left them out.
    ASSERT_EQ(mm.CurrRankInfo.TotalList.size(), 7u);

    const std::string text = ZKSaveJson::Write(mm);
    EXPECT_NE(text.find(R"("CurrRankInfo":{"UpdatedTimeSec":63900000000,"UserList":[{"ID":"b","Name":"Bee","Score":900,"BestNumber":0})"),
              std::string::npos)
        << text;
    // The closing quote and colon keep the search from matching the key CurrRankInfo.
    EXPECT_EQ(text.find("Rank\":"), std::string::npos) << "no rank is stored: " << text;
    EXPECT_EQ(text.find("zkid_"), std::string::npos) << "no bot is stored: " << text;

    auto read = ZKSaveJson::Read<ZKLocalData_MMRank>(text);
    ASSERT_TRUE(read.ok()) << read.error().message;
    ZKLocalData_MMRank back = *read;
    back.AfterLoad();
    ASSERT_EQ(back.CurrRankInfo.TotalList.size(), 2u);
    EXPECT_EQ(back.CurrRankInfo.TotalList[0].ID, "b");
    EXPECT_EQ(back.CurrRankInfo.TotalList[1].BestNumber, 7);
    EXPECT_EQ(back.CurrRankInfo.TotalList[1].Rank, 0) << "unranked until the next rebuild";
    EXPECT_EQ(back.CurrRankInfo.UpdatedTimeSec, mm.CurrRankInfo.UpdatedTimeSec);

    ZKLocalData_PvpRank pvp;
    pvp.PrevRankInfo.UserList = {PvpLine("me", 1234)};
    pvp.PrevRankInfo.UserList[0].RC = "kr";
    pvp.PrevRankInfo.UserList[0].PID = 4'000'000'000u;
    pvp.PrevRankInfo.UserList[0].WC = 3;
    pvp.PrevRankInfo.UserList[0].LC = 2;
    const std::string pvpText = ZKSaveJson::Write(pvp);
    EXPECT_NE(pvpText.find(R"({"ID":"me","Name":"","_Score":1234,"RC":"kr","PID":4000000000,"WC":3,"LC":2})"),
              std::string::npos)
        << pvpText;
    auto pvpBack = ZKSaveJson::Read<ZKLocalData_PvpRank>(pvpText);
    ASSERT_TRUE(pvpBack.ok()) << pvpBack.error().message;
    EXPECT_EQ(pvpBack->PrevRankInfo.UserList, pvp.PrevRankInfo.UserList);
}
