/*
 * Rebuilds the local rank lists by mixing generated bots with the list's own lines and numbering
 * the result. Both rebuilds seed a random source and a name generator from the season, collect the
 * bots in one row vector, append UserList behind them and pass everything to SortAndRank. The
 * position where UserList begins in that vector is what lets the ranks find their way back to it.
 * The remaining functions turn the game's tables into the bands and settings the bots are made
 * from.
 */
#include "ZKRankLists.h"

#include "ZKBotNameGenerator.h"
#include "ZKContentsCommonData.h"
#include "ZKGameConstants.h"
#include "ZKGamePropertyData.h"
#include "ZKRandom.h"
#include "ZKSingleton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

namespace
{
constexpr std::array<std::string_view, 26> BotRegions = {"au", "br", "ca", "ch", "de", "dk", "es", "fi", "fr",
                                                         "gb", "gr", "id", "in", "it", "jp", "kr", "mx", "nl",
                                                         "ph", "se", "sg", "th", "tr", "tw", "us", "vn"};
// A bot's games grow for 40 days, by its base games every 3 days.
constexpr int64_t BotGrowthCapSec = 3'456'000;
constexpr float BotGrowthStepSec = 259'200.0f;
// A fetched score far above the bands must not make the device build
// millions of filler bots.
constexpr int64_t MaxGapBots = 1000;

// Seasons 0 and 1 share their bots.
int32_t SeasonSeed(int32_t season)
{
    // Numbers below 0 get seed 1 as well.
    return season > 1 ? season : 1;
}

int32_t RoundHalfEven(float v)
{
    // In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(v));
}

// Score descending, the player's own line first among equal scores; the
// other equal lines keep their order. Ranks go to the total list and to the
// list's own lines.
template <class User> void SortAndRank(ZKLocalRankInfo<User>& list, std::vector<User> rows, size_t userOffset,
                                       const std::string& ownID)
{
    // Indexes are sorted instead of rows, so each row keeps the position that tells whether it
    // came from UserList.
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b)
                     {
                         if (rows[a].Score != rows[b].Score)
                             return rows[a].Score > rows[b].Score;
                         return rows[a].ID == ownID && rows[b].ID != ownID;
                     });
    // Scores 50, 50, 40 get ranks 1, 1, 3: the first line sets rank 1, the second only raises ties
    // to 1, and the third adds ties + 1 = 2.
    int32_t rank = 0;
    int32_t ties = 0;
    bool first = true;
    int64_t previous = 0;
    list.TotalList.clear();
    list.TotalList.reserve(rows.size());
    for (size_t index : order)
    {
        User& row = rows[index];
        if (first || row.Score < previous)
        {
            rank += ties + 1;
            ties = 0;
            previous = row.Score;
            first = false;
        }
        else
            ++ties;
        // An unranked line has rank 0 but stays in the total list, behind the ranked ones.
        row.Rank = row.Score < 1 ? 0 : rank;
        // This needs the rows from userOffset on to be UserList in its own order, as AppendLines
        // adds them.
        if (index >= userOffset)
            list.UserList[index - userOffset].Rank = row.Rank;
        list.TotalList.push_back(row);
    }
}

template <class User> void AppendLines(std::vector<User>& rows, const ZKLocalRankInfo<User>& list)
{
    rows.insert(rows.end(), list.UserList.begin(), list.UserList.end());
}

// Makes bots into the caller's row vector, which it holds by reference along with the tables.
// Score, region, portrait and games come from one seeded sequence, so a draw added, removed or
// moved changes the bots that follow.
struct PvpBotMaker
{
    const ZKPvpBotTables& tables;
    int64_t elapsedSec;
    ZKRandom random;
    ZKBotNameGenerator names;
    std::vector<ZKLocalPvpRankUserData>& rows;

    // The further a score lies from StartScore, the more games the bot has. For a start of 1000, a
    // score of 1150 adds 10 games to the random 1 to 30. With 15 games and a win share of 0.6 that
    // is 9 wins and 6 losses. After 10 days the ratio is about 3.33, which adds 30 wins and 20
    // losses, giving 39 and 26.
    std::pair<int32_t, int32_t> WinLose(int64_t score)
    {
        const int64_t t = std::min(elapsedSec, BotGrowthCapSec);
        const float away = std::fabs(static_cast<float>(score - tables.StartScore)) / 15.0f;
        const int32_t games = random.Range(1, 31) + static_cast<int32_t>(std::ceil(away));
        const int32_t span = tables.BotMaxScore - tables.BotMinScore;
        // Scores above the bands, as filler bots have, are clamped to 1, and bands without any
        // width give 0.
        const float x =
            span > 0 ? std::clamp(static_cast<float>(score - tables.BotMinScore) / static_cast<float>(span), 0.0f, 1.0f)
                     : 0.0f;
        const float p = tables.WinRate ? tables.WinRate(x) : x;
        const int32_t wins0 = RoundHalfEven(p * static_cast<float>(games));
        const int32_t losses0 = games - wins0;
        // A negative elapsed time counts as none, so the base games never shrink.
        const float ratio = static_cast<float>(std::max<int64_t>(0, t)) / BotGrowthStepSec;
        return {wins0 + RoundHalfEven(ratio * static_cast<float>(wins0)),
                losses0 + RoundHalfEven(ratio * static_cast<float>(losses0))};
    }

    // Scores are drawn with repetition, then the name, the region, the
    // portrait and the games, in this order.
    void AddBand(int64_t lo, int64_t hi, int64_t count)
    {
        if (hi < lo || count < 1)
            return;
        // The upper bound of Range is exclusive, so the width counts both ends: a band from 10 to
        // 12 has width 3 and can draw 12.
        const auto width = static_cast<int32_t>(hi - lo + 1);
        const auto portraits = static_cast<int32_t>(tables.Portraits.size());
        for (int64_t k = 0; k < count; ++k)
        {
            ZKLocalPvpRankUserData bot;
            bot.Score = lo + random.Range(0, width);
            bot.Name = names.NextName();
            bot.RC = std::string(BotRegions[static_cast<size_t>(random.Range(0, 26))]);
            const int32_t portrait = random.Range(0, portraits);
            bot.PID = portraits > 0 ? tables.Portraits[static_cast<size_t>(portrait)] : 0;
            // The number comes from the shared row vector, so it runs on across bands and no two
            // bots of a list get the same ID.
            bot.ID = "kespvp_" + std::to_string(rows.size() + 1);
            std::tie(bot.WC, bot.LC) = WinLose(bot.Score);
            rows.push_back(std::move(bot));
        }
    }
};
} // namespace

void ZKRankLists::RebuildMergeMatch(ZKLocalMMRankInfo& list, const std::vector<ZKRankBotBand>& bands,
                                    int32_t season, const std::string& ownID)
{
    std::vector<ZKLocalMMRankUserData> rows;
    ZKRandom random;
    random.SetSeedMasked(SeasonSeed(season));
    ZKBotNameGenerator names;
    names.Reset(SeasonSeed(season));
    std::vector<int32_t> scores;
    for (const ZKRankBotBand& band : bands)
    {
        scores.clear();
        // The 64-bit counter lets a band that ends at the largest 32-bit value finish its loop.
        for (int64_t s = band.MinValue; s <= band.MaxValue; ++s)
            scores.push_back(static_cast<int32_t>(s));
        // Each bot takes its score out of the band; a band with fewer scores
        // than bots stops when it is used up.
        auto left = static_cast<int32_t>(scores.size());
        for (int32_t k = 0; k < band.Count && left > 0; ++k)
        {
            const int32_t index = random.Range(0, left);
            ZKLocalMMRankUserData bot;
            bot.Score = scores[static_cast<size_t>(index)];
            // The last free score fills the hole. From 5, 6, 7 with index 0 drawn, the bot gets 5
            // and the next draw picks among 7 and 6, so no score repeats within a band.
            scores[static_cast<size_t>(index)] = scores[static_cast<size_t>(left - 1)];
            --left;
            bot.Name = names.NextName();
            bot.ID = "zkid_" + std::to_string(rows.size() + 1);
            bot.BestNumber = band.BlockType;
            rows.push_back(std::move(bot));
        }
    }
    // Must be read before the own lines are appended, since it marks where they start.
    const size_t offset = rows.size();
    AppendLines(rows, list);
    SortAndRank(list, std::move(rows), offset, ownID);
}

void ZKRankLists::RebuildPvp(ZKLocalPvpRankInfo& list, const ZKPvpBotTables& tables, int32_t season,
                             int64_t elapsedSec, const std::string& ownID, bool withoutGapBots)
{
    // Finds the lowest positive score among the other players. 0 means there is none, or that no
    // fillers are wanted.
    int64_t lowest = 0;
    if (!withoutGapBots)
        for (const auto& line : list.UserList)
            if (line.ID != ownID && line.Score > 0 && (lowest == 0 || line.Score < lowest))
                lowest = line.Score;
    std::vector<ZKLocalPvpRankUserData> rows;
    PvpBotMaker maker{tables, elapsedSec, {}, {}, rows};
    maker.random.SetSeedMasked(SeasonSeed(season));
    maker.names.Reset(SeasonSeed(season));
    // The bands come before the fillers, so the other players' scores don't disturb the draws of
    // the band bots.
    for (const ZKRankBotBand& band : tables.Bands)
        maker.AddBand(band.MinValue, band.MaxValue, band.Count);
    if (lowest > 0)
    {
        // One filler bot per 10 points between the bands and the lowest
        // other player.
        const int64_t lo = int64_t{tables.BotMaxScore} + 1;
        // With a BotMaxScore of 2000 and a lowest player at 2105, lo is 2001 and hi is 2104, which
        // gives ceil(103 / 10) = 11 fillers. Both ends stay clear of the scores next to the gap.
        const int64_t hi = std::min<int64_t>(lowest, std::numeric_limits<int32_t>::max()) - 1;
        if (lo < hi)
        {
            const auto n = static_cast<int64_t>(std::ceil(static_cast<float>(hi - lo) / 10.0f));
            maker.AddBand(lo, hi, std::min(n, MaxGapBots));
        }
    }
    const size_t offset = rows.size();
    AppendLines(rows, list);
    SortAndRank(list, std::move(rows), offset, ownID);
}

namespace
{
std::vector<ZKRankBotBand> BandsOf(const std::vector<std::unique_ptr<ZKMMRankBotData>>& rows)
{
    std::vector<ZKRankBotBand> bands;
    // Null rows are skipped. The values must follow the field order of ZKRankBotBand.
    for (const auto& row : rows)
        if (row)
            bands.push_back({row->Count, row->MinValue, row->MaxValue, static_cast<int32_t>(row->MergeMatchBlockType)});
    return bands;
}
} // namespace

std::vector<ZKRankBotBand> ZKRankLists::MergeMatchBands(const ZKContentsCommonCategory* common)
{
    return common ? BandsOf(common->MMRankBotDataList) : std::vector<ZKRankBotBand>{};
}

ZKPvpBotTables ZKRankLists::PvpTables(const ZKContentsCommonCategory* common)
{
    ZKPvpBotTables tables;
    if (common)
        tables.Bands = BandsOf(common->PvpRankBotDataList);
    const auto& constants = ZKGameConstants::Table;
    tables.BotMinScore = constants.MinPvpRankBotValue;
    tables.BotMaxScore = constants.MaxPvpRankBotValue;
    tables.Portraits = constants.PortraitItemUIDs;
    tables.StartScore = ZKGameConstants::PvpInitialScore;
    if (const ZKGamePropertyData* properties = ZKSingleton<ZKGamePropertyData>::Instance();
        properties && !properties->m_PvpBotWinRateCurveFactor.Empty())
    {
        // The function keeps its own copy of the curve, so it does not depend on the property data
        // later. Without a curve WinRate stays empty and WinLose uses the score's place in the
        // bands itself.
        const ZKCurve curve = properties->m_PvpBotWinRateCurveFactor;
        tables.WinRate = [curve](float x) { return curve.Evaluate(x); };
    }
    return tables;
}
