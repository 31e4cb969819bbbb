#pragma once

#include "ZKLocalRankData.h"

class ZKContentsCommonCategory;

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One band of rank-list bots: Count bots with scores from MinValue to
// MaxValue, both included; Merge Match bots show BlockType as their best
// number.
struct ZKRankBotBand
{
    int32_t Count = 0;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    int32_t BlockType = 0;
};

// What a PvP list's bots are made of.
struct ZKPvpBotTables
{
    std::vector<ZKRankBotBand> Bands;
    // The lowest MinValue and the highest MaxValue of the bands.
    int32_t BotMinScore = 0;
    int32_t BotMaxScore = 0;
    std::vector<uint32_t> Portraits;
    int64_t StartScore = 1000;
    // A bot's score within the bands (0 to 1) to its share of wins; none is
    // the identity.
    std::function<float(float)> WinRate;
};

// The local rank lists: the season's bots, which follow from the season
// number alone, and the list's own lines, ordered by score and numbered with
// competition ranks (equal scores share a rank, a score below 1 is unranked).
// The lines of UserList get their new ranks too.
namespace ZKRankLists
{
void RebuildMergeMatch(ZKLocalMMRankInfo& list, const std::vector<ZKRankBotBand>& bands, int32_t season,
                       const std::string& ownID);
// Without gap bots (a finished season) only the bands' bots are made; else
// bots also fill the scores between the bands and the lowest other player.
void RebuildPvp(ZKLocalPvpRankInfo& list, const ZKPvpBotTables& tables, int32_t season, int64_t elapsedSec,
                const std::string& ownID, bool withoutGapBots);

// The bots of the contents-common table (none without it).
std::vector<ZKRankBotBand> MergeMatchBands(const ZKContentsCommonCategory* common);
ZKPvpBotTables PvpTables(const ZKContentsCommonCategory* common);

// Walking the total list in order, the last line ranked from 1 to `rank`,
// stopping at the first line ranked below it; null when none. On a ranked
// list: the lowest-placed line that still holds `rank` or better.
template <class User> const User* FindByRank(const ZKLocalRankInfo<User>& list, int32_t rank)
{
    const User* found = nullptr;
    for (const User& line : list.TotalList)
    {
        if (line.Rank < 1)
            continue;
        if (line.Rank > rank)
            break;
        found = &line;
    }
    return found;
}
} // namespace ZKRankLists
