#pragma once

#include "ZKIngameFieldRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rules the ranked and ticket mode tabs share: when a tab must refresh
// its season's rank list from the backend, which phase of the season it
// shows, how many places a result gained, and what Play does.
class ZKUIFieldContents_ModeRules final
{
public:
    // What the rank refresh check reads, as the tab sees it at one refresh.
    struct SyncFacts
    {
        bool Syncing = false;
        bool OpenSignedIn = false;
        bool ClockAvailable = false;
        bool HasPlayerId = false;
        int64_t SeasonStartSec = 0; // the saved season's start; 0: never entered
        int32_t SavedSeason = 0;
        int32_t UtcSeason = 0;
        int64_t Score = 0;
        int64_t RewardRemainSec = 0;
        int64_t ListUpdatedSec = 0;
        // From when the season's ranks are final (Merge Match: its start plus
        // five days; PvP: a day before its end).
        int64_t RanksFinalSec = 0;
    };
    static bool NeedsSync(const SyncFacts& facts);

    // The places a result gained, shown once on the tab: the rank before
    // counts as at most 500; none (0) outside ranks 1 to 499 or without a gain.
    static int32_t RankUpCount(int32_t rankBeforeResult, int32_t rank);

    // The season's phase: play, then the reward calculation, then the wait
    // for the next season; its text and the seconds it has left (never
    // below 0).
    enum class Phase : int32_t
    {
        Play = 0,
        RewardCalculation = 1,
        WaitNextSeason = 2,
    };
    struct PhaseView
    {
        Phase Shown = Phase::Play;
        uint32_t TextId = 0;
        int64_t RemainSec = 0;
    };
    static constexpr uint32_t PlayTextId = 688130;
    static constexpr uint32_t RewardCalculationTextId = 697346;
    static constexpr uint32_t WaitNextSeasonTextId = 697602;
    static PhaseView PhaseOf(int64_t playRemainSec, int64_t rewardRemainSec, int64_t seasonRemainSec);

    // Play on a ticket mode: a tap outside the play time or during a refresh
    // does nothing; without a ticket the ticket refill opens instead.
    enum class PlayAction : int32_t
    {
        Ignore = 0,
        BuyTickets = 1,
        Enter = 2,
    };
    static PlayAction PlayOf(int64_t playRemainSec, bool syncing, int32_t tickets);

    // A level of the theme's row: cleared below the next level, the next one
    // current (the only one that takes a tap), locked above it.
    enum class LevelState : int32_t
    {
        On = 0,
        Off = 1,
        Clear = 2,
    };
    static LevelState LevelStateOf(int32_t fieldLevel, int32_t nextLevel);
    // The number a level shows within its theme: 1 to the levels per theme.
    static int32_t LevelNumberInTheme(int32_t fieldLevel, int32_t levelsPerTheme);
    // "{owned}/{refill}".
    static std::string TicketText(int32_t owned, int32_t refill);

    // A PvP match against a bot: the very first plays the tutorial stage,
    // and the first turn is drawn only from the third play on.
    struct BotMatch
    {
        bool TutorialStage = false;
        bool RandomFirstTurn = false;
    };
    static BotMatch BotMatchOf(int32_t totalPvpPlays);
    // The field of that match: a fresh record of the tutorial stage for the
    // very first, else one of the matching rule's fields drawn from the seed;
    // none when neither is there.
    using PvpFieldLookup = std::function<std::optional<ZKIngameFieldRecord>(uint32_t fieldUid)>;
    static std::optional<ZKIngameFieldRecord> BotMatchFieldOf(int32_t totalPvpPlays, uint32_t tutorialStageMapUid,
                                                              const std::vector<uint32_t>& ruleFieldUids,
                                                              int32_t seed, const PvpFieldLookup& findPvpField);
};
