/*
 * Feeds the base class with Merge Match values: season numbers and starts come from the calendar,
 * the reward time and refresh interval from the game constants.
 */
#include "ZKMergeMatchContentsManager.h"

#include "ZKGameConstants.h"
#include "ZKSeasonCalendar.h"
#include "ZKSingleton.h"

int32_t ZKMergeMatchContentsManager::s_serverVersion = 1;

ZKMergeMatchContentsManager* ZKMergeMatchContentsManager::Instance()
{
    return ZKSingleton<ZKMergeMatchContentsManager>::Instance();
}

ZKMergeMatchContentsManager* ZKMergeMatchContentsManager::CreateInstance()
{
    ZKSingleton<ZKMergeMatchContentsManager>::CreateDefaultObject(true);
    return Instance();
}

int32_t ZKMergeMatchContentsManager::GetSeasonIndex(int64_t time)
{
    return ZKSeasonCalendar::MergeMatchSeasonNumber(time);
}

int64_t ZKMergeMatchContentsManager::GetSeasonStartTime(int64_t time)
{
    return ZKSeasonCalendar::MergeMatchSeasonStart(time);
}

// Counts forward from the season's start, where PvP counts back from the season's end. The
// argument goes through the calendar first, so the sum rests on the start found there.
int64_t ZKMergeMatchContentsManager::FreezeTime(int64_t seasonStart) const
{
    return GetSeasonStartTime(seasonStart) + ZKGameConstants::MergeMatchRewardTimeSec;
}

int64_t ZKMergeMatchContentsManager::DefaultRankIntervalSec() const
{
    return ZKGameConstants::MergeMatchRankUpdateIntervalSec;
}
