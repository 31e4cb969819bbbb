/*
 * Runs a PvP match from entry to result on the account save, and pays the season reward from the
 * rank lists. Entering stores the opponent's score, and a value other than 0 there means that a
 * match is in progress. The result uses that score to move the player's own, then sets it to 0 so
 * that the match counts once. A win or a loss also updates the player's line in the current list,
 * from which the season reward is later read.
 */
#include "ZKPvpHandlers.h"

#include "ZKIPvpRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKPvpScore.h"
#include "ZKRankLines.h"

#include "engine/Log.h"

#include <algorithm>

namespace
{
using Kind = ZKRequestKind;
constexpr int64_t DaySeconds = 86400;

// The result points into the account's weapon data, so a change made through it is a change of the
// save. Callers must test for null, which is the answer when no weapon is selected.
ZKLocalWeaponItemData* SelectedWeapon(ZKLocalData_Account& account)
{
    auto& weapons = account.WeaponData;
    return weapons.SelectWeaponID == 0 ? nullptr : weapons.FindItem(weapons.SelectWeaponID);
}

// Copies the values as they stand at the call, so a result has to book its score and counts first.
template <class R> void Totals(R& r, const ZKLocalPvpData& pvp)
{
    r.CurrentScore = pvp.Score;
    r.TotalPlay = pvp.TotalPlayCount;
    r.TotalWin = pvp.TotalWinCount;
    r.TotalLose = pvp.TotalLoseCount;
}

void EnterPvp(ZKRequestFrame<Kind::EnterPvp>& frame, ZKIPvpRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& account = data.Account;
    auto& pvp = account.PvpData;
    // A 0 stored here would read as no match, so a request without an opponent's score takes the
    // default score instead.
    pvp.PlayerEnemyScore = q.EnemyScore != 0 ? q.EnemyScore : rules.DefaultScore();
    ZKLocalWeaponItemData* weapon = SelectedWeapon(account);
    // Without a clock the weapon keeps its earlier time of use, and that time is answered.
    if (const auto now = rules.UnbiasedUtcNow(); weapon && now)
        weapon->LastUseUtcTimeSec = *now;
    data.MarkAccountDirty();
    r.PlayGameID = account.UserData.PlayGameID;
    r.IsAI = q.IsAI;
    if (weapon)
    {
        r.WeaponID = weapon->ID;
        r.LastUseUtcTimeSec = weapon->LastUseUtcTimeSec;
        r.WeaponCount = weapon->Count;
    }
    r.SeasonStartTimeSec = pvp.SeasonStartTimeSec;
    Totals(r, pvp);
    r.EnemyScore = pvp.PlayerEnemyScore;
}

// The score moves by the change the rules applied.
int64_t MoveScore(ZKLocalPvpData& pvp, ZKIPvpRules& rules, bool won)
{
    // The inner calls run first: the change is worked out from the old score, then applied, and
    // only then is the floor checked. If a score of 5 takes a change of -12 in full, it stands at
    // -7; the floor lifts it to 0 and the change returned is -5.
    return ZKPvpScore::KeepAtLeastZero(
        pvp, rules.AddPvpScore(rules.CalcEloModPoint(pvp.Score, pvp.PlayerEnemyScore, won)));
}

// The player's line in the current list follows the save's score.
void BookRankLine(ZKLocalDataManager& data, ZKIPvpRules& rules)
{
    auto& account = data.Account;
    auto& list = data.PvpRank.CurrRankInfo;
    const std::string& id = account.UserData.PlayGameID;
    bool changed = false;
    // A line that had to be added sets changed, so a new player is ranked and saved even when the
    // score equals the new line's.
    auto& line = ZKFindOrAddRankLine(list, id, account.UserData.PlayGameUserName, changed);
    if (line.Score != account.PvpData.Score)
    {
        line.Score = account.PvpData.Score;
        changed = true;
    }
    rules.SetMyCurrentRank(line.Rank);
    if (changed)
    {
        rules.ReRank(list, rules.CurrentSeason(), rules.SeasonElapsedSec(), id);
        ZKMarkShortRankListStale(list);
        data.MarkPvpRankDirty();
    }
    const auto& pvp = account.PvpData;
    // Sent even when the line did not change. The counts are WinCount and LoseCount, not the
    // totals that the answer to the player carries.
    rules.SendRankScore({rules.CurrentSeason(), id, account.UserData.PlayGameUserName, rules.Region(), pvp.Score,
                         account.PortraitData.EquipID, pvp.WinCount, pvp.LoseCount});
}

void ResultPvp(ZKRequestFrame<Kind::ResultPvp>& frame, ZKIPvpRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& account = data.Account;
    auto& pvp = account.PvpData;
    // The opponent's score is the match in progress: a result books the
    // match it ends, so a resent result or one with no match entered (or
    // one already counted lost at login) books nothing.
    if (pvp.PlayerEnemyScore == 0)
    {
        engine::Log::Warning("ResultPvp refused: no match is in progress");
        return frame.Refuse();
    }
    r.IsAI = q.IsAI;
    r.StageMapUID = q.StageMapUID;
    r.SeasonStartTimeSec = pvp.SeasonStartTimeSec;
    r.PlayGameID = account.UserData.PlayGameID;
    r.Result = q.Result;
    ZKLocalWeaponItemData* weapon = SelectedWeapon(account);
    // A draw pays no gold, uses up no weapon and moves neither score, counts nor rank line, but it
    // still ends the match below.
    if (q.Result != ZKPvpResult::Draw)
    {
        const bool won = q.Result == ZKPvpResult::Win;
        if (won)
        {
            r.RewardGold = rules.WinRewardGold();
            rules.AddGold(r.RewardGold, true);
        }
        else if (weapon && weapon->Count > 0)
            --weapon->Count; // a lost battle uses up one of the weapon
        // Must run while the opponent's score is still stored, and before the best score is
        // compared, which needs the new score.
        r.ScoreChange = MoveScore(pvp, rules, won);
        if (won)
            pvp.TotalBestScore = std::max(pvp.Score, pvp.TotalBestScore);
        ++(won ? pvp.TotalWinCount : pvp.TotalLoseCount);
        ++(won ? pvp.WinCount : pvp.LoseCount);
        ++pvp.TotalPlayCount;
        ++pvp.PlayCount;
        rules.AddPvpPlayAchievement();
    }
    r.EnemyScore = pvp.PlayerEnemyScore;
    // Ends the match, for a draw too. The answer takes the opponent's score just before, as it is
    // lost here.
    pvp.PlayerEnemyScore = 0;
    if (weapon)
    {
        r.WeaponID = weapon->ID;
        // Read after the loss was booked, so the answer shows the count that is left.
        r.WeaponCount = weapon->Count;
    }
    Totals(r, pvp);
    if (q.Result != ZKPvpResult::Draw)
        BookRankLine(data, rules);
    data.MarkAccountDirty();
}

// A season's reward can be taken once its ranks are final, a day before its
// end; a take at or after that moment, and before the next season's ranks
// are final, was this season's.
bool IsSeasonRewardTaken(const ZKLocalPvpData& pvp, ZKIPvpRules& rules, bool prev)
{
    if (pvp.RewardGetTimeSec == 0)
        return false;
    const int64_t currentFinal = rules.SeasonEndTime(pvp.SeasonStartTimeSec) - DaySeconds;
    if (!prev)
        return pvp.RewardGetTimeSec >= currentFinal;
    const int64_t prevFinal = rules.SeasonEndTime(pvp.PrevSeasonStartTimeSec) - DaySeconds;
    // Say the previous season ends on day 10 and the current one on day 20, so their ranks are
    // final on days 9 and 19. A take on day 12 was the previous season's; one on day 19 is the
    // current season's.
    return pvp.RewardGetTimeSec >= prevFinal && pvp.RewardGetTimeSec < currentFinal;
}

void GetRankReward(ZKRequestFrame<Kind::GetRankRewardPvp>& frame, ZKIPvpRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& account = data.Account;
    auto& pvp = account.PvpData;
    auto& list = q.IsPrevSeason ? data.PvpRank.PrevRankInfo : data.PvpRank.CurrRankInfo;
    const int64_t end = rules.SeasonEndTime(q.IsPrevSeason ? pvp.PrevSeasonStartTimeSec : pvp.SeasonStartTimeSec);
    // With a season end of 1000000 the ranks are final from 913600: a list updated at 913599 is
    // refused, one updated at 913600 passes.
    if (list.UpdatedTimeSec < end - DaySeconds)
    {
        engine::Log::Warning("GetRankRewardPvp refused: the ranks are not final");
        return frame.Refuse();
    }
    if (IsSeasonRewardTaken(pvp, rules, q.IsPrevSeason))
    {
        engine::Log::Warning("GetRankRewardPvp refused: the season's reward was taken");
        return frame.Refuse();
    }
    const ZKLocalPvpRankUserData* line = ZKFindRankLine(list, account.UserData.PlayGameID);
    if (!line)
    {
        engine::Log::Warning("GetRankRewardPvp refused: the player has no line");
        return frame.Refuse();
    }
    const auto clock = rules.UnbiasedUtcNow();
    if (!clock && !q.IsPrevSeason)
    {
        // The take could not be recorded, so the reward could be taken again.
        engine::Log::Warning("GetRankRewardPvp refused: the game clock is not set");
        return frame.Refuse();
    }
    // A copy, since the previous list is cleared below while the answer, the grant and the post
    // still use the line's values.
    const ZKLocalPvpRankUserData mine = *line;
    // 0 can only occur for the previous season, as a current-season take without a clock was
    // refused above.
    const int64_t now = clock.value_or(0);
    r.RewardID = rules.RankRewardID(mine.Rank);
    r.RankUserCount = static_cast<int32_t>(list.UserList.size());
    if (q.IsPrevSeason)
    {
        r.RankSeasonStartTimeSec = pvp.PrevSeasonStartTimeSec;
        pvp.PrevSeasonStartTimeSec = 0;
        pvp.PrevScore = 0;
        // The previous season's take leaves no time behind; the emptied list is what a second
        // request meets. The user count had to be read before this.
        list.Clear();
        data.MarkPvpRankDirty();
    }
    else
    {
        r.RankSeasonStartTimeSec = pvp.SeasonStartTimeSec;
        pvp.RewardGetTimeSec = now;
    }
    r.IsPrevSeason = q.IsPrevSeason;
    r.Rank = mine.Rank;
    r.Score = mine.Score;
    r.RegionCode = mine.RC;
    r.UserID = mine.ID;
    r.UserName = mine.Name;
    r.RewardTimeSec = now;
    // Granted after the take is recorded in the save data, whichever season it is for.
    r.Reward = frame.Processor().GrantRewardDrop(r.RewardID, true, false);
    // Ranks 1 to 10 get a post; rank 11, or a rank of 0, gets the reward without one.
    if (mine.Rank >= 1 && mine.Rank <= 10)
        r.NewSNSPost = rules.AddSNSPost(ZKSNSPostType::PvpReward, mine.Rank, mine.Score);
    data.MarkAccountDirty();
}
} // namespace

// The handlers hold the rules by reference, so the rules must live as long as the processor can
// call them.
void ZKPvpHandlers::Register(ZKLocalRequestProcessor& processor, ZKIPvpRules& rules)
{
    processor.Register<Kind::EnterPvp>([&rules](ZKRequestFrame<Kind::EnterPvp>& f) { EnterPvp(f, rules); });
    processor.Register<Kind::ResultPvp>([&rules](ZKRequestFrame<Kind::ResultPvp>& f) { ResultPvp(f, rules); });
    processor.Register<Kind::GetRankRewardPvp>(
        [&rules](ZKRequestFrame<Kind::GetRankRewardPvp>& f) { GetRankReward(f, rules); });
}
