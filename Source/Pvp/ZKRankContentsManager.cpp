/*
 * Keeps a mode's current and previous rank lists fresh by one step routine that takes each step
 * only when it is due. UpdateSync starts SyncRoutine, which waits for the clock and the player's
 * id, passes the version gate, turns an outdated season and then fetches the current list before
 * the previous one. The functions in m_store supply the data and take the results, while derived
 * classes supply the season arithmetic. m_syncState guards against a second run and is released by
 * the end of the routine or by StopSync.
 */
#include "ZKRankContentsManager.h"

#include <memory>

namespace
{
// A backend answer the routine waits for; shared with the callback, which
// may come after the routine was stopped.
template <class Value> struct Answer
{
    bool done = false;
    bool ok = false;
    Value value{};
};
} // namespace

std::optional<int64_t> ZKRankContentsManager::Now() const
{
    return m_store.Now ? m_store.Now() : std::nullopt;
}

ZKRankSeasonState ZKRankContentsManager::State() const
{
    return m_store.State ? m_store.State() : ZKRankSeasonState{};
}

void ZKRankContentsManager::UpdateSync(bool checkVersion)
{
    // A refresh held by the version gate still counts as syncing, so this returns until StopSync
    // has released it.
    if (IsSyncing())
        return;
    StopAllRoutines();
    StartRoutine(SyncRoutine(checkVersion));
}

void ZKRankContentsManager::StopSync()
{
    StopAllRoutines();
    m_syncState = ZKRankSyncState::SyncDone;
    m_needShowAppUpdatePopup = false;
}

int32_t ZKRankContentsManager::GetCurrSeason() const
{
    return SeasonIndex(State().SeasonStartTimeSec);
}

int32_t ZKRankContentsManager::GetPrevSeason() const
{
    return SeasonIndex(State().PrevSeasonStartTimeSec);
}

int32_t ZKRankContentsManager::GetUtcGlobalSeason() const
{
    const auto now = Now();
    return now ? SeasonIndex(*now) : 0;
}

// A season start below 1 means there is no season, so nothing is due. With a freeze at 1000 and an
// interval of 60, a list taken at 900 is due from 960. From 1000 on, a list taken at 900 is due
// once more, and one taken at 1000 or later is final.
bool ZKRankContentsManager::IsNeedUpdateRank(int64_t seasonStart, int64_t updated, int64_t now) const
{
    if (seasonStart < 1)
        return false;
    if (updated <= 0)
        return true;
    const int64_t freeze = FreezeTime(seasonStart);
    if (now >= freeze)
        return updated < freeze;
    const int64_t interval = m_store.RankNextUpdateIntervalSec ? m_store.RankNextUpdateIntervalSec()
                                                                : DefaultRankIntervalSec();
    return now >= updated + interval;
}

bool ZKRankContentsManager::IsNeedUpdateCurrRank(int64_t now) const
{
    const ZKRankSeasonState s = State();
    return IsNeedUpdateRank(s.SeasonStartTimeSec, s.CurrUpdatedTimeSec, now);
}

bool ZKRankContentsManager::IsNeedUpdatePrevRank(int64_t now) const
{
    const ZKRankSeasonState s = State();
    // A previous season without a score of at least 1 is skipped, whatever the age of its list.
    return s.PrevScore >= 1 && IsNeedUpdateRank(s.PrevSeasonStartTimeSec, s.PrevUpdatedTimeSec, now);
}

bool ZKRankContentsManager::IsRefreshDue() const
{
    const auto now = Now();
    if (!now)
        return false;
    const ZKRankSeasonState s = State();
    return s.SeasonStartTimeSec == 0 || SeasonIndex(s.SeasonStartTimeSec) < SeasonIndex(*now) ||
           IsNeedUpdateCurrRank(*now) || IsNeedUpdatePrevRank(*now);
}

// Returns only after a successful read. A negative season or an empty fetch function counts as a
// failed read, so the loop then tries again each WaitSec until the routine is stopped. The list
// behind the reference must outlive the wait, and SyncRoutine keeps it in its own frame.
engine::Routine ZKRankContentsManager::FetchUntilAnswered(int32_t season, std::vector<ZKRankFetchedLine>& lines)
{
    for (;;)
    {
        auto answer = std::make_shared<Answer<std::vector<ZKRankFetchedLine>>>();
        if (season < 0 || !m_store.FetchRankUserList)
            answer->done = true;
        else
            m_store.FetchRankUserList(season,
                                      [answer](bool ok, std::vector<ZKRankFetchedLine> fetched)
                                      {
                                          answer->done = true;
                                          answer->ok = ok;
                                          answer->value = std::move(fetched);
                                      });
        // The callback may already have run inside the call, and then there is nothing to wait
        // for.
        if (!answer->done)
        {
            // The raw pointer stays valid during the wait because this routine's frame holds the
            // shared answer.
            const auto* waiting = answer.get();
            co_await engine::Until([waiting] { return waiting->done; });
        }
        if (answer->ok)
        {
            lines = std::move(answer->value);
            co_return;
        }
        co_await engine::Seconds(WaitSec);
    }
}

engine::Routine ZKRankContentsManager::SyncRoutine(bool checkVersion)
{
    m_syncState = ZKRankSyncState::Syncing;
    while (!Now())
        co_await engine::Seconds(WaitSec);
    while (!m_store.PlayGameID || m_store.PlayGameID().empty())
        co_await engine::Seconds(WaitSec);

    if (checkVersion)
    {
        for (;;)
        {
            auto answer = std::make_shared<Answer<int32_t>>();
            if (!m_store.GetConfigVersion)
                answer->done = true;
            else
                m_store.GetConfigVersion(VersionNode(),
                                         [answer](bool ok, int32_t version)
                                         {
                                             answer->done = true;
                                             answer->ok = ok;
                                             answer->value = version;
                                         });
            if (!answer->done)
            {
                const auto* waiting = answer.get();
                co_await engine::Until([waiting] { return waiting->done; });
            }
            if (answer->ok)
            {
                SetServerVersion(answer->value);
                break;
            }
            co_await engine::Seconds(WaitSec);
        }
        // An older client must not touch the season or the lists. Ending here without SyncDone
        // leaves IsSyncing true. A client version equal to or above the backend's goes on.
        if (ClientVersion() < ServerVersion())
        {
            // Held as syncing until the tab stops it and shows the update notice.
            m_needShowAppUpdatePopup = true;
            co_return;
        }
    }

    // This copy serves the season test alone. The checks after ChangeSeason read the state again,
    // so they see the new season and its update times.
    const ZKRankSeasonState s = State();
    const int64_t now = *Now();
    if (s.SeasonStartTimeSec == 0 || SeasonIndex(s.SeasonStartTimeSec) < SeasonIndex(now))
    {
        if (m_store.ChangeSeason)
            m_store.ChangeSeason(now);
    }

    if (IsNeedUpdateCurrRank(*Now()))
    {
        std::vector<ZKRankFetchedLine> lines;
        co_await FetchUntilAnswered(GetCurrSeason(), lines);
        // The fetch may have taken long, so the list is stamped with the time of its arrival, or
        // with the earlier reading if the clock has gone meanwhile.
        if (m_store.TakeList)
            m_store.TakeList(false, lines, Now().value_or(now));
    }
    if (!IsNeedUpdatePrevRank(Now().value_or(now)))
    {
        m_syncState = ZKRankSyncState::SyncDone;
        co_return;
    }
    std::vector<ZKRankFetchedLine> lines;
    co_await FetchUntilAnswered(GetPrevSeason(), lines);
    if (m_store.TakeList)
        m_store.TakeList(true, lines, Now().value_or(now));
    m_syncState = ZKRankSyncState::SyncDone;
}
