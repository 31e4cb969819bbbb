// Season and event clocks: the Merge Match weeks, the PvP months, the
// star-chest seasons, the summer and halloween events and the quest day.

#include "ZKContentsRules.h"

#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKSeasonCalendar.h"
#include "ZKTimeUtil.h"

#include <algorithm>

using namespace ZKContentsTables;

namespace
{
// A moment already past gives 0 rather than a negative count, so callers test for less than 1 to
// see that it has been reached.
int64_t RemainUntil(int64_t end, int64_t now)
{
    return std::max<int64_t>(0, end - now);
}

// Passes the stored time through the calendar to get the season's start; MMRemain reads a result
// of 0 as no season entered.
int64_t MMSeasonStart()
{
    return ZKSeasonCalendar::MergeMatchSeasonStart(ZKContentsRules::Account().MergeMatchData.SeasonStartTimeSec);
}

// A window of the entered Merge Match season; 0 when no season was entered.
int64_t MMRemain(int64_t offset)
{
    const int64_t start = MMSeasonStart();
    return start == 0 ? 0 : RemainUntil(start + offset, ZKContentsRules::UnbiasedUtcNow());
}

int64_t PvpEnd()
{
    return ZKSeasonCalendar::PvpSeasonEnd(ZKContentsRules::Account().PvpData.SeasonStartTimeSec);
}

// Measures to a point beforeEnd seconds ahead of the season end. If the end is 1000, beforeEnd is
// 200 and now is 750, the result is 50. An end of 0 means no season and gives 0.
int64_t PvpRemain(int64_t beforeEnd)
{
    const int64_t end = PvpEnd();
    return end == 0 ? 0 : RemainUntil(end - beforeEnd, ZKContentsRules::UnbiasedUtcNow());
}

int32_t LastChestThreshold(int32_t season)
{
    const ZKChestCategory* chests = Chests();
    return chests ? chests->GetLastStarChestMaxStarCount(season) : 0;
}

// Takes the stars used up by earlier seasons off a lifetime total. With 250 stars, season 2 and a
// last threshold of 100, 50 remain. The sum is done in 64 bits because season times threshold can
// exceed 32 bits, then clamped before narrowing.
int32_t SeasonStars(int32_t stars, int32_t season)
{
    const int64_t v = int64_t{stars} - int64_t{season} * LastChestThreshold(season);
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The first chest whose threshold exceeds the stars; when every one is
// reached, the last chest or (counting) the chest count.
int32_t ChestPosition(int32_t stars, int32_t season, bool countAll)
{
    const ZKChestCategory* chests = Chests();
    if (!chests || chests->StarChestList.empty())
        return countAll ? 0 : -1;
    const auto& list = chests->StarChestList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->GetMaxStarCount(season) > stars)
            return static_cast<int32_t>(i);
    return countAll ? static_cast<int32_t>(list.size()) : static_cast<int32_t>(list.size()) - 1;
}

// The event's start and the end of its run (or of its shop), in local
// ticks; false without an event or for an unknown type.
bool EventSpan(bool shop, int64_t& start, int64_t& end)
{
    const ZKLocalSummerEventData& e = ZKContentsRules::Account().SummerEventData;
    if (e.EventStartTicks == 0 || e.EventType == 0)
        return false;
    // EventType picks the pair of durations, and shop picks between the run and the shop period.
    // Both periods are measured from the same start.
    int32_t days = 0;
    if (e.EventType == 1)
        days = shop ? ZKGameConstants::SummerEventShopDays : ZKGameConstants::SummerEventActiveDays;
    else if (e.EventType == 2)
        days = shop ? ZKGameConstants::HalloweenEventShopDays : ZKGameConstants::HalloweenEventActiveDays;
    else
        return false;
    start = e.EventStartTicks;
    end = start + int64_t{days} * ZKDateTime::TicksPerDay;
    return true;
}

// Works in ticks like the stored start and converts only the difference to seconds. Unlike
// IsSummerEventTimeActive it does not look at the remote switch, so time may remain while the
// event is off.
int64_t EventRemain(bool shop)
{
    int64_t start = 0;
    int64_t end = 0;
    if (!EventSpan(shop, start, end))
        return 0;
    const int64_t now = ZKTimeUtil::SecondsToTicks(ZKContentsRules::UnbiasedLocalNow());
    return std::max<int64_t>(0, ZKTimeUtil::TicksToSeconds(end - now));
}
} // namespace

int64_t ZKContentsRules::GetMergeMatchSeasonStartSec()
{
    return Account().MergeMatchData.SeasonStartTimeSec;
}

int64_t ZKContentsRules::GetMergeMatchCurrentSeasonStart()
{
    return MMSeasonStart();
}

int64_t ZKContentsRules::GetMergeMatchPlayRemainSec()
{
    return MMRemain(ZKGameConstants::MergeMatchPlayDurationSec);
}

// Counts down to the moment the reward opens, not to the end of a claim period;
// IsMergeMatchRewardReady waits for it to reach 0.
int64_t ZKContentsRules::GetMergeMatchRewardRemainSec()
{
    return MMRemain(ZKGameConstants::MergeMatchRewardTimeSec);
}

int64_t ZKContentsRules::GetMergeMatchSeasonRemainSec()
{
    return MMRemain(ZKGameConstants::MergeMatchSeasonDurationSec);
}

int64_t ZKContentsRules::GetMergeMatchResumeRemainSec()
{
    return MMRemain(ZKGameConstants::MergeMatchResumeLimitSec);
}

// A reward is open when the last claim predates this season. With a start of 1000, a claim at 900
// belongs to an earlier season and leaves it open, while one at 1200 closes it. A score of at
// least 1 is also needed.
bool ZKContentsRules::HasMergeMatchSeasonReward()
{
    const ZKLocalMergeMatchData& mm = Account().MergeMatchData;
    return mm.SeasonStartTimeSec >= 1 && mm.Score >= 1 && mm.RewardGetTimeSec < mm.SeasonStartTimeSec;
}

bool ZKContentsRules::IsMergeMatchRewardReady()
{
    // Without an entered season the remain reads 0, but there is no reward.
    return GetMergeMatchRewardRemainSec() < 1 && HasMergeMatchSeasonReward();
}

// The previous rank counts as final only if the ranking was refreshed at or after that season's
// reward time. A copy fetched earlier, or no ranking at all, gives false.
bool ZKContentsRules::IsMergeMatchPrevRankFinal()
{
    const ZKLocalMergeMatchData& mm = Account().MergeMatchData;
    const ZKLocalData_MMRank* rank = Context().MMRank;
    if (mm.PrevSeasonStartTimeSec < 1 || mm.PrevScore < 1 || !rank)
        return false;
    return rank->PrevRankInfo.UpdatedTimeSec >= ZKSeasonCalendar::MergeMatchSeasonStart(mm.PrevSeasonStartTimeSec) +
                                                    ZKGameConstants::MergeMatchRewardTimeSec;
}

int64_t ZKContentsRules::GetPvpSeasonStartSec()
{
    return Account().PvpData.SeasonStartTimeSec;
}

int64_t ZKContentsRules::GetPvpSeasonEndSec()
{
    return PvpEnd();
}

int64_t ZKContentsRules::GetPvpSeasonRemainSec()
{
    return PvpRemain(0);
}

// Play closes before rewards open, so both offsets are taken off the end. If the end is 1000 and
// the offsets are 100 for closing and 200 for rewards, play stops at 700 and rewards open at 800.
int64_t ZKContentsRules::GetPvpPlayRemainSec()
{
    return PvpRemain(ZKGameConstants::PvpPlayCloseOffsetSec + ZKGameConstants::PvpRewardOffsetSec);
}

int64_t ZKContentsRules::GetPvpRewardRemainSec()
{
    return PvpRemain(ZKGameConstants::PvpRewardOffsetSec);
}

// Returns 0 both without a season and when the start still lies ahead, so 0 alone does not show
// that a season exists.
int64_t ZKContentsRules::GetPvpSeasonElapsedSec()
{
    const int64_t start = ZKSeasonCalendar::PvpSeasonStart(Account().PvpData.SeasonStartTimeSec);
    return start == 0 ? 0 : std::max<int64_t>(0, UnbiasedUtcNow() - start);
}

int64_t ZKContentsRules::GetPvpPrevSeasonStart()
{
    return ZKSeasonCalendar::PvpSeasonStart(Account().PvpData.PrevSeasonStartTimeSec);
}

int64_t ZKContentsRules::GetPvpPrevSeasonElapsedSec()
{
    const int64_t start = GetPvpPrevSeasonStart();
    return start == 0 ? 0 : std::max<int64_t>(0, UnbiasedUtcNow() - start);
}

bool ZKContentsRules::HasPvpSeasonReward()
{
    const ZKLocalPvpData& pvp = Account().PvpData;
    return pvp.SeasonStartTimeSec > 0 && pvp.Score > 0 && pvp.RewardGetTimeSec < pvp.SeasonStartTimeSec;
}

bool ZKContentsRules::IsPvpSeasonRewardReady()
{
    return GetPvpRewardRemainSec() < 1 && HasPvpSeasonReward();
}

// The PvP limit is counted back from the previous season's end, where Merge Match counts forward
// from its start.
bool ZKContentsRules::IsPvpPrevRankFinal()
{
    const ZKLocalPvpData& pvp = Account().PvpData;
    const ZKLocalData_PvpRank* rank = Context().PvpRank;
    if (pvp.PrevSeasonStartTimeSec <= 0 || pvp.PrevScore <= 0 || !rank)
        return false;
    return rank->PrevRankInfo.UpdatedTimeSec >=
           ZKSeasonCalendar::PvpSeasonEnd(pvp.PrevSeasonStartTimeSec) - ZKGameConstants::PvpRewardOffsetSec;
}

int64_t ZKContentsRules::GetPvpTotalBestScore()
{
    return Account().PvpData.TotalBestScore;
}

// Returns the change really applied, which can be smaller than delta. A score 30 above the minimum
// with a delta of -50 stops at the minimum and returns -30. TotalBestScore is only given its first
// value here, not raised, and Save is left to the caller.
int64_t ZKContentsRules::AddPvpScore(int64_t delta)
{
    ZKLocalPvpData& pvp = Account().PvpData;
    // A score of 0 means not started, so it takes the initial score before old is read. The
    // returned change therefore leaves out that first fill.
    if (pvp.Score == 0)
        pvp.Score = ZKGameConstants::PvpInitialScore;
    if (pvp.TotalBestScore == 0)
        pvp.TotalBestScore = ZKGameConstants::PvpInitialScore;
    const int64_t old = pvp.Score;
    // A huge delta saturates instead of wrapping past the floor.
    const int64_t sum = delta > 0 && old > INT64_MAX - delta ? INT64_MAX
                        : delta < 0 && old < INT64_MIN - delta ? INT64_MIN
                                                               : old + delta;
    pvp.Score = std::max(ZKGameConstants::PvpMinScore, sum);
    return pvp.Score - old;
}

int32_t ZKContentsRules::GetStarChestSeason()
{
    return Account().UserData.StarChestSeason;
}

int32_t ZKContentsRules::GetStarChestSeasonNormalStars()
{
    const ZKLocalUserData& u = Account().UserData;
    return SeasonStars(u.StarChestNormalAccumUseStar, u.StarChestSeason);
}

int32_t ZKContentsRules::GetSeasonTotalStars()
{
    const ZKLocalUserData& u = Account().UserData;
    return SeasonStars(u.TotalStarCount, u.StarChestSeason);
}

int32_t ZKContentsRules::GetStarChestNormalIndex()
{
    return ChestPosition(GetStarChestSeasonNormalStars(), GetStarChestSeason(), false);
}

// Ticket stars are passed as they stand because StartNextStarChestSeason resets them to 0, whereas
// the normal stars keep growing and go through SeasonStars.
int32_t ZKContentsRules::GetStarChestTicketIndex()
{
    const ZKLocalUserData& u = Account().UserData;
    return ChestPosition(u.StarChestTicketAccumUseStar, u.StarChestSeason, false);
}

int32_t ZKContentsRules::GetStarChestTicketReachedCount()
{
    const ZKLocalUserData& u = Account().UserData;
    return ChestPosition(u.StarChestTicketAccumUseStar, u.StarChestSeason, true);
}

int32_t ZKContentsRules::GetStarChestTicketAccumUseStar()
{
    return Account().UserData.StarChestTicketAccumUseStar;
}

ZKStarChestTicketState ZKContentsRules::GetStarChestTicketState()
{
    return static_cast<ZKStarChestTicketState>(Account().UserData.StarChestTicketState);
}

// Does not call Save, so a caller that needs the state stored has to do so.
void ZKContentsRules::SetStarChestTicketState(ZKStarChestTicketState state)
{
    Account().UserData.StarChestTicketState = static_cast<int32_t>(state);
}

bool ZKContentsRules::HasStarChestTicket()
{
    const ZKStarChestTicketState s = GetStarChestTicketState();
    return s == ZKStarChestTicketState::HasTicket || s == ZKStarChestTicketState::ReadyForTicketReward ||
           s == ZKStarChestTicketState::TicketComplete;
}

// Any ticket state other than None makes the ticket row count too. With a last threshold of 100,
// 100 normal stars finish the season without a ticket, but with one and 80 ticket stars it stays
// open.
bool ZKContentsRules::IsStarChestSeasonComplete()
{
    const int32_t last = LastChestThreshold(GetStarChestSeason());
    const int32_t normal = GetStarChestSeasonNormalStars();
    if (normal >= last && GetStarChestTicketState() != ZKStarChestTicketState::None)
        return GetStarChestTicketAccumUseStar() >= last;
    return normal >= last;
}

// Filling both rows is not enough for a ticket holder: the state must also have reached
// TicketComplete, so a season with its ticket reward pending cannot be left.
bool ZKContentsRules::CanChangeStarChestSeason()
{
    const ZKStarChestTicketState s = GetStarChestTicketState();
    return IsStarChestSeasonComplete() &&
           (s == ZKStarChestTicketState::None || s == ZKStarChestTicketState::TicketComplete);
}

// Does not check CanChangeStarChestSeason, so the caller must. The normal star total is not reset,
// because raising the season number already moves the point SeasonStars counts from.
void ZKContentsRules::StartNextStarChestSeason()
{
    ZKLocalUserData& u = Account().UserData;
    // The 09:00 after the coming one.
    u.StarChestNextSeasonStartTimeSec = LocalNow() + SecondsUntilNext0900(1);
    u.StarChestSeason += 1;
    u.StarChestTicketState = static_cast<int32_t>(ZKStarChestTicketState::None);
    u.StarChestTicketAccumUseStar = 0;
    // The search reads the old index from this same field, so it must run before the field is
    // overwritten. A result of -1 is stored too and makes the next search begin at the front.
    u.StarChestTicketSeasonRewardIndex = FindNextTicketSeasonRewardIndex();
    Save();
}

// Goes round the reward list from the entry after the stored one and returns the first whose drop
// still holds something new. With three rewards and index 1 stored, it tries 2, 0 and then 1. It
// returns -1 when none qualifies or the list is missing or empty.
int32_t ZKContentsRules::FindNextTicketSeasonRewardIndex()
{
    const ZKChestCategory* chests = Chests();
    if (!chests || !chests->StarTicketChestData)
        return -1;
    const auto& rewards = chests->StarTicketChestData->TicketSeasonRewardIDList;
    const int32_t n = static_cast<int32_t>(rewards.size());
    if (n == 0)
        return -1;
    const int32_t stored = Account().UserData.StarChestTicketSeasonRewardIndex;
    // Any negative index starts at the front (a remainder of one would not).
    int32_t k = stored < 0 ? -1 : stored;
    for (int32_t tries = 0; tries < n; ++tries)
    {
        k = (k + 1) % n;
        if (HasNewItemInDrop(rewards[static_cast<size_t>(k)]))
            return k;
        if (k == stored)
            break;
    }
    return -1;
}

int32_t ZKContentsRules::GetStarChestTicketSeasonRewardIndex()
{
    return Account().UserData.StarChestTicketSeasonRewardIndex;
}

// Can be negative once the start has passed, unlike the clamped remains above, and is 0 when no
// start is set.
int64_t ZKContentsRules::GetStarChestNextSeasonRemainSec()
{
    const int64_t next = Account().UserData.StarChestNextSeasonStartTimeSec;
    return next == 0 ? 0 : next - LocalNow();
}

// Also true when no start is pending, since the remain is then 0. IsStarChestNewSeason is the
// stricter test that needs a start to have been set.
bool ZKContentsRules::IsStarChestNextSeasonReached()
{
    return GetStarChestNextSeasonRemainSec() < 1;
}

bool ZKContentsRules::IsStarChestNewSeason()
{
    return Account().UserData.StarChestNextSeasonStartTimeSec != 0 && GetStarChestNextSeasonRemainSec() < 1;
}

void ZKContentsRules::ClearStarChestNextSeason()
{
    int64_t& next = Account().UserData.StarChestNextSeasonStartTimeSec;
    if (next == 0)
        return;
    next = 0;
    Save();
}

// A switch that is present and off ends the event whatever the clock says, while a missing switch
// object does not block it. The start tick is included and the end tick is not.
bool ZKContentsRules::IsSummerEventTimeActive()
{
    const ZKIRemoteSwitches* switches = Context().Switches;
    if (switches && !switches->IsPeriodEventOn())
        return false;
    int64_t start = 0;
    int64_t end = 0;
    if (!EventSpan(false, start, end))
        return false;
    const int64_t now = ZKTimeUtil::SecondsToTicks(UnbiasedLocalNow());
    return start <= now && now < end;
}

int64_t ZKContentsRules::GetSummerEventRemainSec()
{
    return EventRemain(false);
}

int64_t ZKContentsRules::GetSummerEventShopRemainSec()
{
    return EventRemain(true);
}

// Reports the type only while EventState is nonzero, without looking at the clock.
int32_t ZKContentsRules::GetSummerEventType()
{
    const ZKLocalSummerEventData& e = Account().SummerEventData;
    return e.EventState != 0 ? e.EventType : 0;
}

// The end second itself counts as over, which agrees with GetQuestRemainSec reaching 0 at that
// moment.
bool ZKContentsRules::IsQuestPeriodOver()
{
    return LocalNow() >= Account().OnlyClientData.QuestEndTimeSec;
}

int64_t ZKContentsRules::GetQuestRemainSec()
{
    return std::max<int64_t>(0, Account().OnlyClientData.QuestEndTimeSec - LocalNow());
}

// Needs both the quest feature to be open and the period to be running; neither is enough alone.
bool ZKContentsRules::IsQuestActive()
{
    return IsQuestOpen() && !IsQuestPeriodOver();
}
