// The rules of the ranked and ticket mode tabs: when a tab refreshes its
// season's ranks, which phase it shows, the places a result gained and what
// Play does.

#include "ZKUIFieldContents_ModeRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
using R = ZKUIFieldContents_ModeRules;

// A signed-in player of an open mode, in the season the clock is in, with
// points, the reward time passed and a list taken before the ranks were final.
R::SyncFacts FinalListOwed()
{
    // Every condition for the final refresh holds here, so a case that changes one fact shows what
    // that fact does alone. The list's 4999 is one second short of the final ranks at 5000.
    R::SyncFacts f;
    f.OpenSignedIn = f.ClockAvailable = f.HasPlayerId = true;
    f.SeasonStartSec = 1000;
    f.SavedSeason = f.UtcSeason = 7;
    f.Score = 40;
    f.RewardRemainSec = 0;
    f.RanksFinalSec = 5000;
    f.ListUpdatedSec = 4999;
    return f;
}
} // namespace

TEST(LobbyModeRules, TheRankListIsRefreshedAtASeasonTurnAndOnceWhenItsRanksBecomeFinal)
{
    // Two things call for a refresh. A season turn, or never having entered, does so even with no
    // points or with reward time ahead. The final list needs points, a passed reward time and a
    // list older than the final ranks. A closed mode stops even a season turn.
    const struct
    {
        const char* name;
        // A plain function pointer, so the case lambdas can capture nothing and work only on the
        // facts passed in.
        void (*change)(R::SyncFacts&);
        bool needs;
    } cases[] = {
        {"final list owed", [](R::SyncFacts&) {}, true},
        {"already refreshing", [](R::SyncFacts& f) { f.Syncing = true; }, false},
        {"mode closed or signed out", [](R::SyncFacts& f) { f.OpenSignedIn = false; }, false},
        {"no game clock", [](R::SyncFacts& f) { f.ClockAvailable = false; }, false},
        {"no player id", [](R::SyncFacts& f) { f.HasPlayerId = false; }, false},
        {"never entered", [](R::SyncFacts& f) { f.SeasonStartSec = 0, f.Score = 0, f.RewardRemainSec = 99; }, true},
        {"the clock left the season", [](R::SyncFacts& f) { f.UtcSeason = 8, f.Score = 0; }, true},
        {"no points", [](R::SyncFacts& f) { f.Score = 0; }, false},
        {"reward time still ahead", [](R::SyncFacts& f) { f.RewardRemainSec = 1; }, false},
        {"taken when the ranks became final", [](R::SyncFacts& f) { f.ListUpdatedSec = 5000; }, false},
        {"taken after", [](R::SyncFacts& f) { f.ListUpdatedSec = 9000; }, false},
        {"a turned season of a closed mode", [](R::SyncFacts& f) { f.UtcSeason = 9, f.OpenSignedIn = false; },
         false},
    };
    for (const auto& c : cases)
    {
        // Built anew for each case, so no change carries over to the next.
        R::SyncFacts f = FinalListOwed();
        c.change(f);
        EXPECT_EQ(R::NeedsSync(f), c.needs) << c.name;
    }
}

TEST(LobbyModeRules, TheRankUpLabelShowsThePlacesGainedWithinTheTop500)
{
    // Places beyond 500 do not count as gained: 900 to 450 gives 500 - 450 = 50, and 600 to 499
    // gives 1. A zero on either side means no rank and gives 0, as does a drop such as 3 to 10.
    const struct
    {
        int32_t before, rank, shown;
    } cases[] = {
        {10, 3, 7}, {900, 450, 50}, {501, 1, 499}, {0, 3, 0},    {3, 3, 0},   {3, 10, 0},
        {600, 500, 0}, {600, 499, 1}, {10, 0, 0},   {1, 1, 0},    {2, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::RankUpCount(c.before, c.rank), c.shown) << c.before << " to " << c.rank;
}

TEST(LobbyModeRules, ThePhaseFollowsThePlayThenTheRewardThenTheWait)
{
    // The first time still above zero decides: play, then reward, then the wait. With -5, 1 and 9
    // the play time is over and one second of reward time is left, so calculation shows 1. A wait
    // of -1 is shown as 0, never as a negative time.
    const struct
    {
        int64_t play, reward, season;
        R::Phase phase;
        // The two Play rows give the text once by its constant and once by number, so changing the
        // constant alone fails the test.
        uint32_t text;
        int64_t remain;
    } cases[] = {
        {3600, 90000, 200000, R::Phase::Play, R::PlayTextId, 3600},
        {1, 2, 3, R::Phase::Play, 688130, 1},
        {0, 86399, 172799, R::Phase::RewardCalculation, 697346, 86399},
        {-5, 1, 9, R::Phase::RewardCalculation, 697346, 1},
        {0, 0, 172799, R::Phase::WaitNextSeason, 697602, 172799},
        {0, -3, -1, R::Phase::WaitNextSeason, 697602, 0},
    };
    for (const auto& c : cases)
    {
        const R::PhaseView view = R::PhaseOf(c.play, c.reward, c.season);
        EXPECT_EQ(view.Shown, c.phase) << c.play << "/" << c.reward << "/" << c.season;
        EXPECT_EQ(view.TextId, c.text) << c.play << "/" << c.reward << "/" << c.season;
        EXPECT_EQ(view.RemainSec, c.remain) << c.play << "/" << c.reward << "/" << c.season;
    }
}

TEST(LobbyModeRules, PlayWithoutATicketOpensTheRefillAndOutsideThePlayTimeDoesNothing)
{
    // The arguments are the play seconds left, whether a refresh is running, and the tickets held.
    // One second left is still play time, and a count below zero is treated like zero.
    EXPECT_EQ(R::PlayOf(100, false, 2), R::PlayAction::Enter);
    EXPECT_EQ(R::PlayOf(100, false, 0), R::PlayAction::BuyTickets);
    EXPECT_EQ(R::PlayOf(0, false, 2), R::PlayAction::Ignore);
    EXPECT_EQ(R::PlayOf(100, true, 2), R::PlayAction::Ignore);
    EXPECT_EQ(R::PlayOf(1, false, -1), R::PlayAction::BuyTickets);
}

TEST(LobbyModeRules, ALevelRowShowsClearedCurrentAndLockedLevelsNumberedWithinTheirTheme)
{
    // A level below the next one is cleared, the same one is on and a higher one is off. Numbers
    // restart at 1 in each theme: level 20 of 10 per theme is (20 - 1) % 10 + 1 = 10, and level 23
    // of 7 is 2. With zero per theme the level keeps its own number, so nothing is divided by
    // zero.
    const struct
    {
        int32_t level, next, perTheme;
        R::LevelState state;
        int32_t number;
    } cases[] = {
        {1, 3, 10, R::LevelState::Clear, 1}, {3, 3, 10, R::LevelState::On, 3},  {4, 3, 10, R::LevelState::Off, 4},
        {11, 11, 10, R::LevelState::On, 1},  {20, 11, 10, R::LevelState::Off, 10}, {23, 30, 7, R::LevelState::Clear, 2},
        {5, 1, 0, R::LevelState::Off, 5},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(R::LevelStateOf(c.level, c.next), c.state) << c.level << " against " << c.next;
        EXPECT_EQ(R::LevelNumberInTheme(c.level, c.perTheme), c.number) << c.level << " in " << c.perTheme;
    }
    EXPECT_EQ(R::TicketText(0, 7), "0/7");
}

TEST(LobbyModeRules, TheFirstBotMatchPlaysTheTutorialStageAndTheFirstTurnIsDrawnFromTheThirdPlay)
{
    // The second match, with one play behind it, is neither the tutorial nor a random start; the
    // draw begins at two plays and stays on.
    const struct
    {
        int32_t plays;
        bool tutorial, random;
    } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}, {40, false, true}};
    for (const auto& c : cases)
    {
        const R::BotMatch match = R::BotMatchOf(c.plays);
        EXPECT_EQ(match.TutorialStage, c.tutorial) << c.plays;
        EXPECT_EQ(match.RandomFirstTurn, c.random) << c.plays;
    }
}

// The match's field: the very first plays a fresh record of the tutorial
// stage; later ones draw one of the rule's fields from the seed, the same
// seed the same field, and every field of the rule can come up.
TEST(LobbyModeRules, TheFirstBotMatchPlaysTheTutorialStageAndLaterOnesDrawTheRulesFieldFromTheSeed)
{
    const std::vector<uint32_t> rule = {8401, 8402, 8403};
    // Finds a record for whatever id it is asked, for example 8401 with level 1 and map 8501. An
    // empty result can therefore come only from the rule and not from a failed lookup.
    const R::PvpFieldLookup find = [](uint32_t uid) -> std::optional<ZKIngameFieldRecord>
    { return ZKIngameFieldRecord{uid, static_cast<int32_t>(uid - 8400), 100 + uid}; };

    const auto first = R::BotMatchFieldOf(0, 112, rule, 77, find);
    ASSERT_TRUE(first.has_value());
    // An id of 0 shows the record was built on the spot, since the lookup would have returned the
    // id it was asked for.
    EXPECT_EQ(first->UID, 0u);
    EXPECT_EQ(first->Level, 1);
    EXPECT_EQ(first->StageMapUID, 112u);

    std::set<uint32_t> drawn;
    for (int32_t seed = 1; seed <= 60; ++seed)
    {
        const auto later = R::BotMatchFieldOf(1, 112, rule, seed, find);
        ASSERT_TRUE(later.has_value()) << seed;
        EXPECT_NE(std::find(rule.begin(), rule.end(), later->UID), rule.end()) << seed;
        // Play counts of 1 and 5 give the same field, so after the first match only the seed
        // matters.
        EXPECT_EQ(later->UID, R::BotMatchFieldOf(5, 112, rule, seed, find)->UID) << "the seed decides: " << seed;
        drawn.insert(later->UID);
    }
    // Each drawn id was found in the rule above, so equal sizes mean that none of the three was
    // left out.
    EXPECT_EQ(drawn.size(), rule.size()) << "every field of the rule comes up";

    // A table without a tutorial stage draws from the rule; nothing to draw from, no field.
    EXPECT_NE(R::BotMatchFieldOf(0, 0, rule, 9, find)->UID, 0u);
    // With an empty rule there is no id to look up, and the result is empty instead of falling
    // back to the tutorial stage 112.
    EXPECT_FALSE(R::BotMatchFieldOf(1, 112, {}, 9, find).has_value());
}
