// The opponent that stands in when no person joins in time.

#include "ZKPvpAIOpponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using AI = ZKPvpAIOpponent;

// Fills the country, picture and win and loss fields with fixed values, so a test can see them
// carried over into the pick. The name starts with "was-" to make a later renaming visible.
ZKLocalPvpRankUserData Row(std::string id, int64_t score, int32_t rank = 0)
{
    ZKLocalPvpRankUserData r;
    r.ID = std::move(id);
    r.Name = "was-" + r.ID;
    r.Score = score;
    r.Rank = rank;
    r.RC = "de";
    r.PID = 2001;
    r.WC = 4;
    r.LC = 2;
    return r;
}

// Each rule gives the lowest score it covers, its AI and its weapons, and reaches up to the next
// rule's start: 0 to 999, 1000 to 1499, and 1500 upwards.
const std::vector<AI::Rule> Rules = {{0, 301, {1501}}, {1000, 302, {1502, 1503}}, {1500, 303, {1504}}};

// Draws the last place each time, so a test sees which row was in the pool.
int32_t Last(int32_t bound)
{
    // The bound is exclusive, so this is the highest index allowed.
    return bound - 1;
}
} // namespace

TEST(PvpAIOpponent, ARowOfTheOwnBracketIsDrawnRenamedWithItsRulesWeaponAndAI)
{
    std::vector<ZKLocalPvpRankUserData> rows = {Row("me", 1100), Row("low", 400), Row("a", 1200, 7),
                                                Row("b", 1499, 9), Row("high", 1600)};
    int names = 0;
    const auto picked =
        AI::Find(rows, "me", Rules, 1100, &Last, [&](int32_t) { return "Bot" + std::to_string(++names); });
    ASSERT_TRUE(picked);
    // A score of 1100 falls under the rule from 1000, which leaves "a" and "b" in the pool. The
    // last place gives "b" with rank 9 and score 1499, then weapon 1503 of the two, with AI 302.
    EXPECT_EQ(*picked, (AI::Picked{"Bot1", 9, 1499, "de", 4, 2, 2001, 1503, 302}));
    EXPECT_EQ(rows[3].Name, "Bot1") << "the new name goes into the rank list";
    const auto again = AI::Find(rows, "me", Rules, 1100, &Last, [&](int32_t) { return "Bot" + std::to_string(++names); });
    ASSERT_TRUE(again);
    EXPECT_EQ(rows[3].Name, "Bot2") << "renamed every time it is drawn";
}

TEST(PvpAIOpponent, WithoutARowInTheBracketTheNearestScoreStandsInWithItsOwnRule)
{
    struct Case
    {
        const char* Name;
        std::vector<ZKLocalPvpRankUserData> Rows;
        int64_t MyScore;
        const char* Want; // none: no opponent
        uint32_t WantAI;
    };
    // In the first case x is 600 away and y 700. In the tie both are 500 away. Measured from 1000,
    // the 1800 is 800 away and the 300 only 700.
    const Case cases[] = {
        {"the nearer of two", {Row("me", 1100), Row("x", 500), Row("y", 1800)}, 1100, "x", 301},
        {"a tie: the earlier row", {Row("y", 1600), Row("x", 600)}, 1100, "y", 303},
        {"a score of 0 measures from 1000", {Row("x", 1800), Row("y", 300)}, 0, "y", 301},
        {"the own row and rows without score do not count", {Row("me", 1100), Row("z", 0)}, 1600, nullptr, 0},
        {"an empty list", {}, 1100, nullptr, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A copy, because Find writes the new name into the list it is given.
        std::vector<ZKLocalPvpRankUserData> rows = c.Rows;
        const auto picked = AI::Find(rows, "me", Rules, c.MyScore, &Last, [](int32_t) { return std::string("N"); });
        if (!c.Want)
        {
            EXPECT_FALSE(picked);
            continue;
        }
        ASSERT_TRUE(picked);
        const ZKLocalPvpRankUserData* closest = AI::FindClosestScore(rows, "me", c.MyScore);
        ASSERT_NE(closest, nullptr);
        // Compared by ID, as the row that was picked now carries the name "N".
        EXPECT_EQ(closest->ID, c.Want);
        EXPECT_EQ(picked->AIRefID, c.WantAI) << "the rule of the stand-in's own score";
    }
}
