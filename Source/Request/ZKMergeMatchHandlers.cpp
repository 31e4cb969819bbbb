/*
 * Enters, clears and fails Merge Match plays on the account save, and pays the season reward from
 * the rank lists. Entering notes the level in LastTryMergeMatchLevel; a clear pays gold only
 * against that note, and both a clear and a failure set it back to 0. A clear also raises the
 * season's bests and carries the score into the player's line of the current list. The season
 * reward is read from such a line once its list is final.
 */
#include "ZKMergeMatchHandlers.h"

#include "ZKIMergeMatchRules.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKRankLines.h"

#include "engine/Log.h"

#include <algorithm>

namespace
{
using Kind = ZKRequestKind;

// Both checks come before the first write, so a refused entry leaves tickets and save as they
// were. With a cost of 3, a player with 2 tickets is refused and one with 3 is left with 0.
// IgnoreLevelLock skips the check and the payment together.
void Enter(ZKRequestFrame<Kind::EnterMergeMatch>& frame, ZKIMergeMatchRules& rules)
{
    using Error = ZKEnterMergeMatchResponse::Error;
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& mm = data.Account.MergeMatchData;
    const auto field = rules.Field(q.Level);
    if (!field)
        return frame.Refuse(Error::CannotJoinStage);
    if (!q.IgnoreLevelLock)
    {
        const int32_t cost = rules.UseTickets();
        if (mm.Ticket < cost)
            return frame.Refuse(Error::NotEnoughGoods);
        mm.Ticket -= cost;
        r.TicketCount = cost;
    }
    // This note marks the play as in progress. The answer carries the same level, and a clear has
    // to name it to be paid its gold.
    data.Account.OnlyClientData.LastTryMergeMatchLevel = field->Level;
    r.Level = field->Level;
    r.SeasonStartTimeSec = mm.SeasonStartTimeSec;
    r.StageMapUID = field->StageMapUID;
    r.IsRetry = q.IsRetry;
    data.MarkAccountDirty();
}

// The season keeps its best play, not a sum; the player's line follows it.
// Never refused, not even when no entry is open: the score is a best, so a
// lost answer must not cost the player the play. The gold is a sum, so only
// the clear of the play in progress pays it, once.
void Clear(ZKRequestFrame<Kind::ClearMergeMatch>& frame, ZKIMergeMatchRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& account = data.Account;
    auto& mm = account.MergeMatchData;
    r.Level = q.Level;
    r.PlayTimeSec = q.PlayTimeSec;
    // 0 means that no play is open, so a request for level 0 must not match it. After entering
    // level 7, a clear of 7 with 50 gold pays 50; the same clear sent again finds 0 here and pays
    // nothing.
    const bool entered = q.Level != 0 && account.OnlyClientData.LastTryMergeMatchLevel == q.Level;
    if (!entered && q.Gold > 0)
        engine::Log::Warning("ClearMergeMatch: level " + std::to_string(q.Level) +
                             " is not the play in progress; its gold is not paid");
    const int32_t gold = entered ? std::max(q.Gold, 0) : 0;
    if (gold > 0)
        rules.AddGold(gold, true);
    // Each best is raised on its own, so the two may come from different plays: a save of 500 and
    // 64 after a play of 450 and 128 holds 500 and 128.
    mm.BestNumber = std::max(mm.BestNumber, q.BestNumber);
    mm.Score = std::max(mm.Score, q.Score);

    auto& list = data.MMRank.CurrRankInfo;
    const std::string& id = account.UserData.PlayGameID;
    bool changed = false;
    // The line is a reference into the list itself. It is used up to the rank below and no
    // further, because the ranking then gets the whole list to work on.
    auto& line = ZKFindOrAddRankLine(list, id, account.UserData.PlayGameUserName, changed);
    if (line.Score != mm.Score)
    {
        line.Score = mm.Score;
        line.BestNumber = mm.BestNumber;
        changed = true;
    }
    rules.SetMyCurrentRank(line.Rank);
    if (changed)
    {
        rules.ReRank(list, rules.CurrentSeason(), id);
        // A short list gets an update time of 0, which also makes GetRankReward treat its ranks as
        // not final until the list has a new time.
        ZKMarkShortRankListStale(list);
        data.MarkMMRankDirty();
    }
    account.OnlyClientData.LastTryMergeMatchLevel = 0;
    data.MarkAccountDirty();
    // Score and Number answer this play; BestScore and BestNumber answer the season.
    r.Score = q.Score;
    r.BestScore = mm.Score;
    r.Number = q.BestNumber;
    r.BestNumber = mm.BestNumber;
    r.RewardGold = gold;
    r.SeasonStartTimeSec = mm.SeasonStartTimeSec;
    // Sent on every clear, improved or not, and with the season's bests rather than this play's
    // values.
    rules.SendRankScore(rules.CurrentSeason(), id, account.UserData.PlayGameUserName, mm.Score, mm.BestNumber);
}

// A current-season take is kept as its time, which lies inside that season.
// The season change notes the ended season's start there, which is no take.
bool IsSeasonRewardTaken(const ZKLocalMergeMatchData& mm, bool prev)
{
    if (mm.RewardGetTimeSec == 0)
        return false;
    if (!prev)
        return mm.RewardGetTimeSec >= mm.SeasonStartTimeSec;
    // Both bounds are strict. With seasons starting at 1000 and 2000, a time of 1000 is only the
    // noted start, 1500 is a take of the previous season, and 2000 already belongs to the current
    // one.
    return mm.RewardGetTimeSec > mm.PrevSeasonStartTimeSec && mm.RewardGetTimeSec < mm.SeasonStartTimeSec;
}

// Every refusal comes before the first change to the save. After that the take is recorded first
// and the reward granted last.
void GetRankReward(ZKRequestFrame<Kind::GetRankRewardMergeMatch>& frame, ZKIMergeMatchRules& rules)
{
    const auto& q = frame.GetRequest();
    auto& r = frame.GetResponse();
    auto& data = frame.Processor().Data();
    auto& account = data.Account;
    auto& mm = account.MergeMatchData;
    auto& list = q.IsPrevSeason ? data.MMRank.PrevRankInfo : data.MMRank.CurrRankInfo;
    const int64_t start = rules.SeasonStartTime(q.IsPrevSeason ? mm.PrevSeasonStartTimeSec : mm.SeasonStartTimeSec);
    const auto refuse = [&](const char* why)
    {
        engine::Log::Warning(std::string("GetRankRewardMergeMatch refused: ") + why);
        frame.Refuse();
    };
    // The list's own update time decides, not the clock. With a start of 1000 and a delay of 500,
    // a list updated at 1499 is refused and one updated at 1500 passes.
    if (list.UpdatedTimeSec < start + rules.SeasonRewardDelaySec())
        return refuse("the ranks are not final");
    if (IsSeasonRewardTaken(mm, q.IsPrevSeason))
        return refuse("the season's reward was taken");
    const auto clock = rules.UnbiasedUtcNow();
    // Only a current-season take is recorded as a time, so only that one needs the clock.
    if (!clock && !q.IsPrevSeason)
        return refuse("the game clock is not set");
    const ZKLocalMMRankUserData* line = ZKFindRankLine(list, account.UserData.PlayGameID);
    if (!line)
        return refuse("the player has no line");
    // A copy, because clearing the previous list below would leave the pointer dangling while the
    // answer still needs rank and score.
    const ZKLocalMMRankUserData mine = *line;
    r.RewardID = rules.RankRewardID(mine.Rank);
    r.RankUserCount = static_cast<int32_t>(list.UserList.size());
    if (q.IsPrevSeason)
    {
        r.RankSeasonStartTimeSec = mm.PrevSeasonStartTimeSec;
        mm.PrevSeasonStartTimeSec = 0;
        mm.PrevScore = 0;
        mm.PrevBestNumber = 0;
        // No take time is written for the previous season; emptying its list is what keeps a
        // second request from finding a line. The user count and the season start were put in the
        // answer before this.
        list.Clear();
        data.MarkMMRankDirty();
    }
    else
    {
        r.RankSeasonStartTimeSec = mm.SeasonStartTimeSec;
        mm.RewardGetTimeSec = *clock;
    }
    r.IsPrevSeason = q.IsPrevSeason;
    r.Rank = mine.Rank;
    r.Score = mine.Score;
    r.RankBestNumber = mine.BestNumber;
    r.RewardTimeSec = clock.value_or(0);
    r.Reward = frame.Processor().GrantRewardDrop(r.RewardID, true, false);
    data.MarkAccountDirty();
}
} // namespace

void ZKMergeMatchHandlers::Register(ZKLocalRequestProcessor& processor, ZKIMergeMatchRules& rules)
{
    processor.Register<Kind::EnterMergeMatch>([&rules](ZKRequestFrame<Kind::EnterMergeMatch>& f) { Enter(f, rules); });
    processor.Register<Kind::ClearMergeMatch>([&rules](ZKRequestFrame<Kind::ClearMergeMatch>& f) { Clear(f, rules); });
    processor.Register<Kind::FailedMergeMatch>(
        [](ZKRequestFrame<Kind::FailedMergeMatch>& f)
        {
            // No ticket comes back.
            const auto& q = f.GetRequest();
            auto& r = f.GetResponse();
            auto& account = f.Processor().Data().Account;
            r.Level = q.Level;
            r.IsGiveUp = q.IsGiveUp;
            r.IsTimeOut = q.IsTimeOut;
            r.PlayTimeSec = q.PlayTimeSec;
            r.SeasonStartTimeSec = account.MergeMatchData.SeasonStartTimeSec;
            // With the note gone, a clear that arrives after the failure pays no gold.
            account.OnlyClientData.LastTryMergeMatchLevel = 0;
            f.Processor().Data().MarkAccountDirty();
        });
    processor.Register<Kind::GetRankRewardMergeMatch>(
        [&rules](ZKRequestFrame<Kind::GetRankRewardMergeMatch>& f) { GetRankReward(f, rules); });
}
