/*
 * Supplies the puzzle, TriPeaks, Merge Match and PvP requests with fields, ticket costs, rewards,
 * seasons and rank lists. Account data, gold and clocks are reached through the static
 * ZKContentsRules, so the three classes share one account and context. Their own state is small:
 * the optional Draw and SendScore hooks and the last rank handed to SetMyCurrentRank. In the side
 * mode class, each choice by mode tests for Puzzle and treats any other value as TriPeaks.
 */
#include "ZKContentsSideModeRules.h"

#include "ZKContentsMissions.h"
#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKGameDataQuery.h"
#include "ZKPvpElo.h"
#include "ZKRankLists.h"
#include "ZKSeasonCalendar.h"
#include "ZKSharedRandom.h"

#include <algorithm>

using namespace ZKContentsTables;

namespace
{
// Empty when no clock is installed or the clock is not available. It does not fall back to another
// time source, so callers can tell an unknown time from a real one.
std::optional<int64_t> GameClockNow()
{
    const ZKIUnbiasedClock* clock = ZKContentsRules::Context().Unbiased;
    if (!clock || !clock->IsAvailable())
        return std::nullopt;
    return clock->UtcSeconds();
}

// Merge Match and PvP keep separate reward lists, so the same rank can lead to different rewards.
// The result is 0 before the common table loads.
uint32_t RankReward(bool pvp, int32_t rank)
{
    const ZKContentsCommonCategory* common = Common();
    if (!common)
        return 0;
    return ZKGameDataQuery::GetRankRewardID(pvp ? common->PvpRankRewardDataList : common->MMRankRewardDataList,
                                            rank);
}
} // namespace

// ---- Puzzle and TriPeaks ----

std::optional<ZKSideModeField> ZKContentsSideModeRules::Field(ZKSideMode mode, int32_t level) const
{
    if (mode == ZKSideMode::Puzzle)
    {
        const ZKFieldData* row = ZKContentsRules::GetPuzzleFieldByLevel(level);
        return row ? std::optional(ZKSideModeField{row->Level, row->StageMapUID, false}) : std::nullopt;
    }
    // The TriPeaks result carries 0 as its stage map because the layout is chosen separately in
    // PickTriPeaksStageMap. The last value is true when the row has a tutorial layout, which that
    // method also puts first.
    const ZKTriPeaksFieldData* row = ZKContentsRules::GetTriPeaksFieldByLevel(level);
    return row ? std::optional(ZKSideModeField{row->Level, 0, row->TutorialStageMapUID != 0}) : std::nullopt;
}

ZKSideModeTable ZKContentsSideModeRules::Table(ZKSideMode mode) const
{
    // Before the common table loads, the result is a default ZKSideModeTable for either mode.
    return CommonValue(
        [mode](const ZKContentsCommonCategory& c)
        {
            return mode == ZKSideMode::Puzzle
                       ? ZKSideModeTable{c.PuzzleContentsUseTicketCount, c.PuzzleContentsClearLevelRewardGold,
                                         c.PuzzleContentsResetIntervalDay}
                       : ZKSideModeTable{c.TriPeaksUseTicketCount, c.TriPeaksClearLevelRewardGold,
                                         c.TriPeaksResetIntervalDay};
        });
}

uint32_t ZKContentsSideModeRules::LevelRewardID(ZKSideMode mode, int32_t level) const
{
    return mode == ZKSideMode::Puzzle ? ZKContentsRules::GetPuzzleLevelRewardID(level)
                                      : ZKContentsRules::GetTriPeaksLevelRewardID(level);
}

int32_t ZKContentsSideModeRules::CurrentTheme(ZKSideMode mode) const
{
    return mode == ZKSideMode::Puzzle ? ZKContentsRules::GetPuzzleCurrentTheme()
                                      : ZKContentsRules::GetTriPeaksCurrentTheme();
}

bool ZKContentsSideModeRules::IsThemeCleared(ZKSideMode mode) const
{
    return mode == ZKSideMode::Puzzle ? ZKContentsRules::IsPuzzleThemeCleared()
                                      : ZKContentsRules::IsTriPeaksThemeCleared();
}

// The tutorial layout, else a new level's first layout, else one of the
// open layouts not entered lately; the first linked layout when none is left.
uint32_t ZKContentsSideModeRules::PickTriPeaksStageMap(int32_t level, int32_t bestClearLevel, bool isNewLevel)
{
    const ZKTriPeaksFieldData* field = ZKContentsRules::GetTriPeaksFieldByLevel(level);
    if (!field)
        return 0;
    // This comes before the new-level check, so a level with a tutorial layout returns it on every
    // entry, whatever the player has cleared.
    if (field->TutorialStageMapUID != 0)
        return field->TutorialStageMapUID;
    // Neither the open level nor the recent list is looked at here. A first layout of 0 means none
    // is set, and the choice goes on to the draw.
    if (isNewLevel && field->FirstStageMapUID != 0)
        return field->FirstStageMapUID;
    // The list is only read here. A layout drops out of the draw only if its entry has been
    // recorded in the account beforehand.
    const auto& recent = ZKContentsRules::Account().OnlyClientData.EnterTPSStageList;
    std::vector<uint32_t> open;
    // The open level is inclusive: a link with OpenLevel 5 joins the draw once bestClearLevel is
    // 5.
    for (const auto& link : field->LinkStageMapList)
        if (link && link->OpenLevel <= bestClearLevel &&
            std::find(recent.begin(), recent.end(), link->StageMapUID) == recent.end())
            open.push_back(link->StageMapUID);
    // The fallback ignores both the open level and the recent list, so a level whose links were
    // all entered lately can still be played. It gives 0 only when there are no links or the first
    // one is null.
    if (open.empty())
    {
        const auto& links = field->LinkStageMapList;
        return !links.empty() && links.front() ? links.front()->StageMapUID : 0;
    }
    const float r = Draw ? Draw() : ZKSharedRandom::Draw();
    // Scales the draw to an index: with 4 open layouts, 0.6 becomes 2.4 and is cut to 2. The clamp
    // comes first because casting a negative float to size_t is undefined.
    const auto index = static_cast<size_t>(std::clamp(r, 0.0f, 1.0f) * static_cast<float>(open.size()));
    // A draw of exactly 1.0 would give index 4 for 4 layouts, so the index is capped at the last
    // one. The list is not empty here, so size() - 1 cannot wrap around.
    return open[std::min(index, open.size() - 1)];
}

int64_t ZKContentsSideModeRules::LocalNow() const
{
    return ZKContentsRules::LocalNow();
}

int64_t ZKContentsSideModeRules::SecondsUntilNext0900(int32_t extraDays) const
{
    return ZKContentsRules::SecondsUntilNext0900(extraDays);
}

void ZKContentsSideModeRules::AddGold(int32_t n, bool countGold)
{
    ZKContentsRules::AddGold(n, countGold);
}

ZKSNSServerItemPtr ZKContentsSideModeRules::AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2)
{
    return ZKContentsMissions::AddSNSPost(type, value1, value2);
}

// ---- Merge Match ----

std::optional<ZKStageField> ZKContentsMergeMatchRules::Field(int32_t level) const
{
    const ZKFieldCategory* fields = Fields();
    const ZKFieldData* row = fields ? fields->GetMergeMatchFieldByLevel(level) : nullptr;
    return row ? std::optional(ZKStageField{row->Level, row->StageMapUID, 0}) : std::nullopt;
}

int32_t ZKContentsMergeMatchRules::UseTickets() const
{
    // Gives 0 until the common table has loaded.
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.MMUseTicketCount; });
}

void ZKContentsMergeMatchRules::AddGold(int32_t n, bool countGold)
{
    ZKContentsRules::AddGold(n, countGold);
}

std::optional<int64_t> ZKContentsMergeMatchRules::UnbiasedUtcNow() const
{
    return GameClockNow();
}

int32_t ZKContentsMergeMatchRules::CurrentSeason() const
{
    // The season follows the start time stored in the account, not the clock. It stays the same
    // until that stored start is changed, even if a new season has begun by the calendar.
    return ZKSeasonCalendar::MergeMatchSeasonNumber(ZKContentsRules::Account().MergeMatchData.SeasonStartTimeSec);
}

int64_t ZKContentsMergeMatchRules::SeasonStartTime(int64_t timeSec) const
{
    return ZKSeasonCalendar::MergeMatchSeasonStart(timeSec);
}

int64_t ZKContentsMergeMatchRules::SeasonRewardDelaySec() const
{
    return ZKGameConstants::MergeMatchRewardTimeSec;
}

void ZKContentsMergeMatchRules::ReRank(ZKLocalMMRankInfo& list, int32_t season, const std::string& myID)
{
    // The caller's list is rebuilt in place, with the bands taken from the common table at the
    // time of the call.
    ZKRankLists::RebuildMergeMatch(list, ZKRankLists::MergeMatchBands(ZKContentsTables::Common()), season, myID);
}

void ZKContentsMergeMatchRules::SendRankScore(int32_t season, const std::string& id, const std::string& name,
                                              int64_t score, int32_t bestNumber)
{
    // A score with a negative season, or one sent while no hook is set, is dropped and not kept
    // for a later try.
    if (season >= 0 && SendScore)
        SendScore(season, id, name, score, bestNumber);
}

uint32_t ZKContentsMergeMatchRules::RankRewardID(int32_t rank) const
{
    return RankReward(false, rank);
}

// ---- PvP ----

int64_t ZKContentsPvpRules::DefaultScore() const
{
    return ZKGameConstants::DefaultPvpScore;
}

int64_t ZKContentsPvpRules::CalcEloModPoint(int64_t score, int64_t enemyScore, bool won) const
{
    // The points are only worked out here; the score changes when the caller passes them to
    // AddPvpScore.
    return ZKPvpElo::ModPoint(score, enemyScore, won);
}

int64_t ZKContentsPvpRules::AddPvpScore(int64_t change)
{
    return ZKContentsRules::AddPvpScore(change);
}

int32_t ZKContentsPvpRules::WinRewardGold() const
{
    return CommonValue([](const ZKContentsCommonCategory& c) { return c.IngamePvpWinRewardGold; });
}

void ZKContentsPvpRules::AddGold(int32_t n, bool countGold)
{
    ZKContentsRules::AddGold(n, countGold);
}

void ZKContentsPvpRules::AddPvpPlayAchievement()
{
    // Each call adds one step of progress, so it must be made once per match to keep the count
    // right.
    ZKContentsMissions::AddAchievementProgress(ZKAchievementType::PvpPlay, 1);
}

std::optional<int64_t> ZKContentsPvpRules::UnbiasedUtcNow() const
{
    return GameClockNow();
}

int32_t ZKContentsPvpRules::CurrentSeason() const
{
    // As with Merge Match, the number comes from the stored season start, here the one in PvpData.
    return ZKSeasonCalendar::PvpSeasonNumber(ZKContentsRules::Account().PvpData.SeasonStartTimeSec);
}

int64_t ZKContentsPvpRules::SeasonElapsedSec() const
{
    return ZKContentsRules::GetPvpSeasonElapsedSec();
}

int64_t ZKContentsPvpRules::SeasonEndTime(int64_t seasonStartSec) const
{
    return ZKSeasonCalendar::PvpSeasonEnd(seasonStartSec);
}

void ZKContentsPvpRules::ReRank(ZKLocalPvpRankInfo& list, int32_t season, int64_t elapsedSec,
                                const std::string& myID)
{
    // Season and elapsed time come from the caller instead of being read here, so both must belong
    // to the same season.
    ZKRankLists::RebuildPvp(list, ZKRankLists::PvpTables(ZKContentsTables::Common()), season, elapsedSec, myID, false);
}

void ZKContentsPvpRules::SendRankScore(const RankScore& score)
{
    // The same rule as for Merge Match scores: without a hook or with a negative season nothing is
    // sent or queued.
    if (score.Season >= 0 && SendScore)
        SendScore(score);
}

std::string ZKContentsPvpRules::Region() const
{
    // The region source is optional and is tested before it is called; without one the region is
    // an empty string.
    const auto& region = ZKContentsRules::Context().Region;
    return region ? region() : std::string();
}

uint32_t ZKContentsPvpRules::RankRewardID(int32_t rank) const
{
    return RankReward(true, rank);
}

ZKSNSServerItemPtr ZKContentsPvpRules::AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2)
{
    return ZKContentsMissions::AddSNSPost(type, value1, value2);
}
