/*
 * Answers the mode tabs' questions from plain values alone: whether to refresh the ranks, which
 * season phase to show, what a play tap does, how a level is numbered. No clock, account or UI is
 * read here; the caller gathers those facts first, so equal input gives an equal answer.
 * BotMatchFieldOf is the one that reaches outside, through the lookup it is handed.
 */
#include "ZKUIFieldContents_ModeRules.h"

#include "ZKRandom.h"

#include <algorithm>

bool ZKUIFieldContents_ModeRules::NeedsSync(const SyncFacts& f)
{
    // These gates come first because the season numbers below mean nothing without a clock.
    if (f.Syncing || !f.OpenSignedIn || !f.ClockAvailable || !f.HasPlayerId)
        return false;
    // A season never entered, or one the clock has left: the season turns.
    if (f.SeasonStartSec == 0 || f.SavedSeason < f.UtcSeason)
        return true;
    // Only a player with points whose ranks became final needs the final
    // list for the season reward, and only once.
    if (f.Score < 1 || f.RewardRemainSec > 0)
        return false;
    // Strictly less: a list updated in the very second the ranks became final already counts as
    // final, so no second refresh follows.
    return f.ListUpdatedSec < f.RanksFinalSec;
}

int32_t ZKUIFieldContents_ModeRules::RankUpCount(int32_t rankBeforeResult, int32_t rank)
{
    // From rank 800 to 450 the gain is 500 - 450 = 50, not 350.
    const int32_t before = std::min(rankBeforeResult, 500);
    if (rank < 1 || rank > 499 || rank >= before)
        return 0;
    return before - rank;
}

ZKUIFieldContents_ModeRules::PhaseView ZKUIFieldContents_ModeRules::PhaseOf(int64_t playRemainSec,
                                                                           int64_t rewardRemainSec,
                                                                           int64_t seasonRemainSec)
{
    PhaseView view{Phase::Play, PlayTextId, playRemainSec};
    if (playRemainSec < 1)
    {
        // With 0 play seconds and 3600 reward seconds this phase shows 3600; once the reward
        // seconds are 0 too, the wait phase replaces it.
        view = {Phase::RewardCalculation, RewardCalculationTextId, rewardRemainSec};
        if (rewardRemainSec <= 0)
            view = {Phase::WaitNextSeason, WaitNextSeasonTextId, seasonRemainSec};
    }
    view.RemainSec = std::max<int64_t>(view.RemainSec, 0);
    return view;
}

ZKUIFieldContents_ModeRules::LevelState ZKUIFieldContents_ModeRules::LevelStateOf(int32_t fieldLevel,
                                                                                 int32_t nextLevel)
{
    if (fieldLevel == nextLevel)
        return LevelState::On;
    return fieldLevel < nextLevel ? LevelState::Clear : LevelState::Off;
}

int32_t ZKUIFieldContents_ModeRules::LevelNumberInTheme(int32_t fieldLevel, int32_t levelsPerTheme)
{
    // A count of 0, as a tab gives without its table, would divide by zero below.
    if (levelsPerTheme < 1)
        return fieldLevel;
    // Levels start at 1; a level below it still shows a number of the theme.
    const int32_t rest = (fieldLevel - 1) % levelsPerTheme;
    // The remainder keeps the sign in C++: with 10 levels per theme, level 11 gives 0 and shows 1,
    // level 0 gives -1 and shows 10.
    return (rest < 0 ? rest + levelsPerTheme : rest) + 1;
}

std::string ZKUIFieldContents_ModeRules::TicketText(int32_t owned, int32_t refill)
{
    return std::to_string(owned) + "/" + std::to_string(refill);
}

ZKUIFieldContents_ModeRules::BotMatch ZKUIFieldContents_ModeRules::BotMatchOf(int32_t totalPvpPlays)
{
    return {totalPvpPlays < 1, totalPvpPlays >= 2};
}

std::optional<ZKIngameFieldRecord>
ZKUIFieldContents_ModeRules::BotMatchFieldOf(int32_t totalPvpPlays, uint32_t tutorialStageMapUid,
                                             const std::vector<uint32_t>& ruleFieldUids, int32_t seed,
                                             const PvpFieldLookup& findPvpField)
{
    // A stage uid of 0 lets even the first match fall through to the rule's fields.
    if (BotMatchOf(totalPvpPlays).TutorialStage && tutorialStageMapUid != 0)
        return ZKIngameFieldRecord{0, 1, tutorialStageMapUid};
    if (ruleFieldUids.empty() || !findPvpField)
        return std::nullopt;
    ZKRandom random;
    random.SetSeed(seed);
    const int32_t count = static_cast<int32_t>(ruleFieldUids.size());
    // The clamp keeps the index inside the list whatever the draw returns.
    const int32_t at = std::clamp(random.Range(0, count), 0, count - 1);
    return findPvpField(ruleFieldUids[static_cast<size_t>(at)]);
}

ZKUIFieldContents_ModeRules::PlayAction ZKUIFieldContents_ModeRules::PlayOf(int64_t playRemainSec, bool syncing,
                                                                           int32_t tickets)
{
    // Checked before the tickets, so the refill does not open outside the play time.
    if (playRemainSec <= 0 || syncing)
        return PlayAction::Ignore;
    return tickets < 1 ? PlayAction::BuyTickets : PlayAction::Enter;
}
