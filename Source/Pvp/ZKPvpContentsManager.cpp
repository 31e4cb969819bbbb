/*
 * Ties PvP's ranked side to its sources: the season calendar for numbers, starts and ends, the Elo
 * code for score changes, and the game constants for timing. The overrides called through the base
 * class use the same static season functions as direct callers.
 */
#include "ZKPvpContentsManager.h"

#include "ZKGameConstants.h"
#include "ZKPvpElo.h"
#include "ZKSeasonCalendar.h"
#include "ZKSingleton.h"

int32_t ZKPvpContentsManager::s_clientVersion = 1;
int32_t ZKPvpContentsManager::s_serverVersion = 1;

ZKPvpContentsManager* ZKPvpContentsManager::Instance()
{
    return ZKSingleton<ZKPvpContentsManager>::Instance();
}

ZKPvpContentsManager* ZKPvpContentsManager::CreateInstance()
{
    ZKSingleton<ZKPvpContentsManager>::CreateDefaultObject(true);
    return Instance();
}

int32_t ZKPvpContentsManager::GetSeasonIndex(int64_t time)
{
    return ZKSeasonCalendar::PvpSeasonNumber(time);
}

int64_t ZKPvpContentsManager::GetSeasonStartTime(int64_t time)
{
    return ZKSeasonCalendar::PvpSeasonStart(time);
}

int64_t ZKPvpContentsManager::GetSeasonEndTime(int64_t time)
{
    return ZKSeasonCalendar::PvpSeasonEnd(time);
}

// Fields count from 1 and wrap: with 5 fields, season 4 gives 5, season 5 gives 1 and season 7
// gives 3. Without fields the result is 0.
int32_t ZKPvpContentsManager::FieldLevelOfSeason(int32_t season, int32_t fieldLevelCount)
{
    return fieldLevelCount > 0 ? season % fieldLevelCount + 1 : 0;
}

int64_t ZKPvpContentsManager::CalcEloModPoint(int64_t myScore, int64_t otherScore, bool isWin)
{
    return ZKPvpElo::ModPoint(myScore, otherScore, isWin);
}

int64_t ZKPvpContentsManager::FreezeTime(int64_t seasonStart) const
{
    return GetSeasonEndTime(seasonStart) - ZKGameConstants::PvpRewardOffsetSec;
}

int64_t ZKPvpContentsManager::DefaultRankIntervalSec() const
{
    return ZKGameConstants::PvpRankUpdateIntervalSec;
}
