/*
 * Keeps the merge match and PvP rank lists in step with the account's scores and seasons. Each
 * mode has a current and a previous list, and the player's line enters either through
 * PutMergeMatchLine or PutPvpLine, which then rebuild the list. A season change moves the ending
 * season to the previous list if a reward is owed and then starts afresh. For other players'
 * lines, a caller asks whether a list is due and for which season, then hands the result to the
 * Take method; the Fill methods skip the due test. Account and rank saves are marked separately.
 */
#include "ZKContentsRankLines.h"

#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKRankLines.h"
#include "ZKRankLists.h"
#include "ZKSeasonCalendar.h"

namespace
{
const ZKLocalUserData& User()
{
    return ZKContentsRules::Account().UserData;
}

std::string Region()
{
    // Calling an empty std::function throws, so an unset callback gives an empty region instead.
    const auto& region = ZKContentsRules::Context().Region;
    return region ? region() : std::string();
}

void Mark(const std::function<void()>& mark)
{
    if (mark)
        mark();
}

void PutMergeMatchLine(ZKLocalMMRankInfo& list, int64_t seasonStart, int64_t score, int32_t bestNumber)
{
    const int32_t season = ZKSeasonCalendar::MergeMatchSeasonNumber(seasonStart);
    // A start of 0 means no such season was entered. The list is then left as it is, which lets
    // callers pass the previous season without testing it first.
    if (seasonStart <= 0 || season <= 0)
        return;
    bool added = false;
    auto& line = ZKFindOrAddRankLine(list, User().PlayGameID, User().PlayGameUserName, added);
    // Filled in before the rebuild, so that the list is built from the new score.
    line.Score = score;
    line.BestNumber = bestNumber;
    ZKRankLists::RebuildMergeMatch(list, ZKRankLists::MergeMatchBands(ZKContentsTables::Common()), season, User().PlayGameID);
}

// The win and lose counts are the current season's on both lines.
void PutPvpLine(ZKLocalPvpRankInfo& list, int64_t seasonStart, int64_t elapsedSec, int64_t score, bool prev)
{
    const int32_t season = ZKSeasonCalendar::PvpSeasonNumber(seasonStart);
    if (seasonStart <= 0 || season <= 0)
        return;
    const ZKLocalData_Account& account = ZKContentsRules::Account();
    bool added = false;
    auto& line = ZKFindOrAddRankLine(list, User().PlayGameID, User().PlayGameUserName, added);
    line.Score = score;
    line.RC = Region();
    line.PID = account.PortraitData.EquipID;
    line.WC = account.PvpData.WinCount;
    line.LC = account.PvpData.LoseCount;
    ZKRankLists::RebuildPvp(list, ZKRankLists::PvpTables(ZKContentsTables::Common()), season, elapsedSec, User().PlayGameID, prev);
}

// The clock, the player's id and the mode are there; the clock's now.
std::optional<int64_t> SeasonClock(bool open)
{
    const ZKIUnbiasedClock* clock = ZKContentsRules::Context().Unbiased;
    // An empty player id stops everything here, because the id is what tells the player's own line
    // from the others.
    if (!open || !clock || !clock->IsAvailable() || User().PlayGameID.empty())
        return std::nullopt;
    return clock->UtcSeconds();
}

// Whether a list of an entered season, last taken at `taken` (0: never), is
// to be taken again on the game clock; its ranks are final from `finalAt`.
bool IsListDueAt(bool open, int64_t taken, int64_t seasonStart, int64_t finalAt)
{
    const auto now = SeasonClock(open);
    // With finalAt 1000, a list never taken is due at once. One taken at 400 is not due at 900 but
    // is due at 1000, and one taken at 1000 or later is not due again. A season's list is thus
    // taken early at most once and then once more when its ranks are final.
    return now && seasonStart > 0 && (taken == 0 || (taken < finalAt && *now >= finalAt));
}
} // namespace

void ZKContentsRankLines::PutMergeMatchLines()
{
    ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    if (!rank || !ZKContentsRules::IsMergeMatchOpenSignedIn())
        return;
    const ZKLocalMergeMatchData& mm = ZKContentsRules::Account().MergeMatchData;
    PutMergeMatchLine(rank->CurrRankInfo, mm.SeasonStartTimeSec, mm.Score, mm.BestNumber);
    PutMergeMatchLine(rank->PrevRankInfo, mm.PrevSeasonStartTimeSec, mm.PrevScore, mm.PrevBestNumber);
}

void ZKContentsRankLines::PutPvpLines()
{
    ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    if (!rank || !ZKContentsRules::IsPvpOpenSignedIn())
        return;
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    PutPvpLine(rank->CurrRankInfo, pvp.SeasonStartTimeSec, ZKContentsRules::GetPvpSeasonElapsedSec(), pvp.Score,
               false);
    PutPvpLine(rank->PrevRankInfo, pvp.PrevSeasonStartTimeSec, ZKContentsRules::GetPvpPrevSeasonElapsedSec(),
               pvp.PrevScore, true);
}

void ZKContentsRankLines::ChangeMergeMatchSeason()
{
    ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    const auto now = SeasonClock(ZKContentsRules::IsMergeMatchOpenSignedIn());
    ZKLocalMergeMatchData& mm = ZKContentsRules::Account().MergeMatchData;
    // A start of 0 lets the first season begin. Otherwise the clock must be in a later season than
    // the saved one: saved 5 against 5 changes nothing, and neither does a clock that reads season
    // 4.
    if (!rank || !now ||
        (mm.SeasonStartTimeSec != 0 &&
         ZKSeasonCalendar::MergeMatchSeasonNumber(mm.SeasonStartTimeSec) >= ZKSeasonCalendar::MergeMatchSeasonNumber(*now)))
        return;
    // Asked while the ending season's values are still in place, since the lines below overwrite
    // them.
    const bool owed = ZKContentsRules::HasMergeMatchSeasonReward();
    // Cleared whether or not a reward is owed, so an older season cannot linger and at most one
    // past season is kept.
    mm.PrevSeasonStartTimeSec = 0;
    mm.PrevScore = 0;
    mm.PrevBestNumber = 0;
    mm.IsNewOpen = true;
    rank->PrevRankInfo.Clear();
    if (owed)
    {
        mm.PrevScore = mm.Score;
        mm.PrevBestNumber = mm.BestNumber;
        mm.PrevSeasonStartTimeSec = mm.SeasonStartTimeSec;
        // The lines are copied before the current list is cleared further down. The player's line
        // is then written again from the Prev values, which must therefore be set first.
        rank->PrevRankInfo.UpdatedTimeSec = rank->CurrRankInfo.UpdatedTimeSec;
        rank->PrevRankInfo.UserList = rank->CurrRankInfo.UserList;
        PutMergeMatchLine(rank->PrevRankInfo, mm.PrevSeasonStartTimeSec, mm.PrevScore, mm.PrevBestNumber);
    }
    mm.Ticket = ZKContentsRules::GetMergeMatchSeasonTicketCount();
    mm.Score = 0;
    mm.BestNumber = 0;
    // Takes the start of the season that just ended, so it has to come before the next line
    // replaces it. On the first season it becomes 0.
    mm.RewardGetTimeSec = mm.SeasonStartTimeSec;
    // This is the moment of entry, not the season's first second, which is why code needing the
    // boundary passes it through ZKSeasonCalendar.
    mm.SeasonStartTimeSec = *now;
    rank->CurrRankInfo.Clear();
    ZKContentsRules::Save();
    Mark(ZKContentsRules::Context().MarkMMRankDirty);
}

void ZKContentsRankLines::ChangePvpSeason()
{
    ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    const auto now = SeasonClock(ZKContentsRules::IsPvpOpenSignedIn());
    ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    if (!rank || !now ||
        (pvp.SeasonStartTimeSec != 0 &&
         ZKSeasonCalendar::PvpSeasonNumber(pvp.SeasonStartTimeSec) >= ZKSeasonCalendar::PvpSeasonNumber(*now)))
        return;
    // As with merge match, the answer has to be taken before the season fields are reset.
    const bool owed = ZKContentsRules::HasPvpSeasonReward();
    pvp.IsNewOpen = true;
    pvp.PrevSeasonStartTimeSec = 0;
    pvp.PrevScore = 0;
    rank->PrevRankInfo.Clear();
    if (owed)
    {
        pvp.PrevScore = pvp.Score;
        pvp.PrevSeasonStartTimeSec = pvp.SeasonStartTimeSec;
        rank->PrevRankInfo.UpdatedTimeSec = rank->CurrRankInfo.UpdatedTimeSec;
        rank->PrevRankInfo.UserList = rank->CurrRankInfo.UserList;
        // Must run before WinCount and LoseCount are zeroed below, because PutPvpLine reads them
        // from the account. Run later, the ended season's line would show 0 wins and 0 losses. The
        // elapsed time is likewise asked for after PrevSeasonStartTimeSec is set.
        PutPvpLine(rank->PrevRankInfo, pvp.PrevSeasonStartTimeSec, ZKContentsRules::GetPvpPrevSeasonElapsedSec(),
                   pvp.PrevScore, true);
    }
    pvp.Score = 0;
    pvp.WinCount = 0;
    pvp.LoseCount = 0;
    pvp.PlayCount = 0;
    // Keeps the ended season's start, so it has to be read before the new one is stored.
    pvp.RewardGetTimeSec = pvp.SeasonStartTimeSec;
    pvp.SeasonStartTimeSec = *now;
    rank->CurrRankInfo.Clear();
    ZKContentsRules::Save();
    Mark(ZKContentsRules::Context().MarkPvpRankDirty);
}

namespace
{
// The current list's others become the fetched lines of its season.
template <class List> void PutOthers(List& list, const std::vector<ZKContentsRankLines::OtherLine>* others,
                                     int32_t season, int32_t listSeason)
{
    // Null keeps the lines already there. A result for season 7 that arrives after the list has
    // moved on to season 8 is dropped, so two seasons never mix.
    if (!others || season != listSeason)
        return;
    const std::string& me = User().PlayGameID;
    // Replaces the others instead of merging them, so a player absent from the new result
    // disappears. The player's own line survives.
    std::erase_if(list.UserList, [&me](const auto& line) { return line.ID != me; });
    for (const ZKContentsRankLines::OtherLine& other : *others)
    {
        // The player's own line comes from the account, so a fetched copy is skipped; it could be
        // older and would appear twice.
        if (other.ID == me)
            continue;
        auto& line = list.UserList.emplace_back();
        line.ID = other.ID;
        line.Score = other.Score;
        line.Name = other.Name;
        // One template serves both list types: a field is written just where the line type has it,
        // and the other branch is not compiled.
        if constexpr (requires { line.BestNumber; })
            line.BestNumber = other.BestNumber;
        if constexpr (requires { line.RC; })
        {
            line.RC = other.RC;
            line.PID = other.PID;
            line.WC = other.WC;
            line.LC = other.LC;
        }
    }
}
} // namespace

bool ZKContentsRankLines::IsMergeMatchListDue()
{
    const ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    const int64_t start = ZKContentsRules::Account().MergeMatchData.SeasonStartTimeSec;
    // Ranks become final a fixed time after the season's start. The saved start is first brought
    // back to the season's boundary, so entering late does not delay that moment.
    return rank && IsListDueAt(ZKContentsRules::IsMergeMatchOpenSignedIn(), rank->CurrRankInfo.UpdatedTimeSec, start,
                               ZKSeasonCalendar::MergeMatchSeasonStart(start) + ZKGameConstants::MergeMatchRewardTimeSec);
}

bool ZKContentsRankLines::IsPvpListDue()
{
    const ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    const int64_t start = ZKContentsRules::Account().PvpData.SeasonStartTimeSec;
    // Here the final moment is counted back from the season's end, unlike merge match, which
    // counts forward from its start.
    return rank && IsListDueAt(ZKContentsRules::IsPvpOpenSignedIn(), rank->CurrRankInfo.UpdatedTimeSec, start,
                               ZKSeasonCalendar::PvpSeasonEnd(start) - ZKGameConstants::PvpRewardOffsetSec);
}

int32_t ZKContentsRankLines::MergeMatchListSeason()
{
    return ZKSeasonCalendar::MergeMatchSeasonNumber(ZKContentsRules::Account().MergeMatchData.SeasonStartTimeSec);
}

int32_t ZKContentsRankLines::PvpListSeason()
{
    return ZKSeasonCalendar::PvpSeasonNumber(ZKContentsRules::Account().PvpData.SeasonStartTimeSec);
}

void ZKContentsRankLines::TakeMergeMatchList(const std::vector<OtherLine>* others, int32_t season)
{
    // A true answer also means that the rank save exists and the season clock has a value, which
    // the dereferences below rely on.
    if (!IsMergeMatchListDue())
        return;
    ZKLocalData_MMRank& rank = *ZKContentsRules::Context().MMRank;
    const ZKLocalMergeMatchData& mm = ZKContentsRules::Account().MergeMatchData;
    PutOthers(rank.CurrRankInfo, others, season, MergeMatchListSeason());
    // Stamped even when the others were null or of another season, so the list is not due again
    // before its ranks are final.
    rank.CurrRankInfo.UpdatedTimeSec = *SeasonClock(true);
    // Comes after the others are in place, so that the rebuild sees the whole list.
    PutMergeMatchLine(rank.CurrRankInfo, mm.SeasonStartTimeSec, mm.Score, mm.BestNumber);
    Mark(ZKContentsRules::Context().MarkMMRankDirty);
}

void ZKContentsRankLines::TakePvpList(const std::vector<OtherLine>* others, int32_t season)
{
    if (!IsPvpListDue())
        return;
    ZKLocalData_PvpRank& rank = *ZKContentsRules::Context().PvpRank;
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    // Same order as for merge match: others first, then the time, then the player's line with its
    // rebuild.
    PutOthers(rank.CurrRankInfo, others, season, PvpListSeason());
    rank.CurrRankInfo.UpdatedTimeSec = *SeasonClock(true);
    PutPvpLine(rank.CurrRankInfo, pvp.SeasonStartTimeSec, ZKContentsRules::GetPvpSeasonElapsedSec(), pvp.Score,
               false);
    Mark(ZKContentsRules::Context().MarkPvpRankDirty);
}

void ZKContentsRankLines::FillMergeMatchList(bool previous, const std::vector<OtherLine>& others, int64_t now)
{
    ZKLocalData_MMRank* rank = ZKContentsRules::Context().MMRank;
    const ZKLocalMergeMatchData& mm = ZKContentsRules::Account().MergeMatchData;
    const int64_t start = previous ? mm.PrevSeasonStartTimeSec : mm.SeasonStartTimeSec;
    const int32_t season = ZKSeasonCalendar::MergeMatchSeasonNumber(start);
    if (!rank || season <= 0)
        return;
    ZKLocalMMRankInfo& list = previous ? rank->PrevRankInfo : rank->CurrRankInfo;
    // The season is passed as both arguments, so the season test in PutOthers holds and the given
    // lines are taken. The caller vouches that they belong to the chosen list.
    PutOthers(list, &others, season, season);
    list.UpdatedTimeSec = now;
    PutMergeMatchLine(list, start, previous ? mm.PrevScore : mm.Score, previous ? mm.PrevBestNumber : mm.BestNumber);
    Mark(ZKContentsRules::Context().MarkMMRankDirty);
}

void ZKContentsRankLines::FillPvpList(bool previous, const std::vector<OtherLine>& others, int64_t now)
{
    ZKLocalData_PvpRank* rank = ZKContentsRules::Context().PvpRank;
    const ZKLocalPvpData& pvp = ZKContentsRules::Account().PvpData;
    const int64_t start = previous ? pvp.PrevSeasonStartTimeSec : pvp.SeasonStartTimeSec;
    const int32_t season = ZKSeasonCalendar::PvpSeasonNumber(start);
    if (!rank || season <= 0)
        return;
    ZKLocalPvpRankInfo& list = previous ? rank->PrevRankInfo : rank->CurrRankInfo;
    PutOthers(list, &others, season, season);
    list.UpdatedTimeSec = now;
    // Start, elapsed time, score and the flag must all follow the same choice of season. Mixing
    // them would rebuild one season's list at the other's point in time.
    PutPvpLine(list, start,
               previous ? ZKContentsRules::GetPvpPrevSeasonElapsedSec() : ZKContentsRules::GetPvpSeasonElapsedSec(),
               previous ? pvp.PrevScore : pvp.Score, previous);
    Mark(ZKContentsRules::Context().MarkPvpRankDirty);
}
