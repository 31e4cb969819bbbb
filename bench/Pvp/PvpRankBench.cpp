// The rebuild of a PvP season's rank list as a refresh makes it: 500 fetched
// players and the player, about 10,000 bots in the bands, the filler bots up
// to the lowest fetched score, then the sort and the competition ranks.
#include "ZKRankLists.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
ZKPvpBotTables Bands()
{
    ZKPvpBotTables tables;
    // Ten bands of a thousand bots from 500 to 1,499 points.
    for (int32_t b = 0; b < 10; ++b)
        tables.Bands.push_back({1000, 500 + b * 100, 599 + b * 100, 0});
    tables.BotMinScore = 500;
    tables.BotMaxScore = 1499;
    tables.Portraits = {120, 121, 122, 123};
    return tables;
}

ZKLocalPvpRankInfo Fetched()
{
    ZKLocalPvpRankInfo list;
    for (int32_t i = 0; i < 500; ++i)
    {
        ZKLocalPvpRankUserData line;
        line.ID = "player" + std::to_string(i);
        line.Name = "Player " + std::to_string(i);
        // The lowest fetched score lies 2,000 points above the bands: 200 filler bots.
        line.Score = 3500 + i * 7;
        list.UserList.push_back(line);
    }
    ZKLocalPvpRankUserData mine;
    mine.ID = "me";
    mine.Score = 4200;
    list.UserList.push_back(mine);
    return list;
}
} // namespace

static void BM_PvpRankListRebuild(benchmark::State& state)
{
    const ZKPvpBotTables tables = Bands();
    ZKLocalPvpRankInfo list = Fetched();
    for (auto _ : state)
    {
        ZKRankLists::RebuildPvp(list, tables, 47, 12 * 86'400, "me", false);
        benchmark::DoNotOptimize(list.TotalList.data());
    }
    state.counters["lines"] = static_cast<double>(list.TotalList.size());
}
BENCHMARK(BM_PvpRankListRebuild)->Unit(benchmark::kMillisecond);
