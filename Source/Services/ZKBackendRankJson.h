#pragma once

#include "ZKBackendStore.h"

#include <nlohmann/json.hpp>

// A rank line's look on the wire: "name", "best", and for PvP "rc", "pid",
// "wc", "lc", each left out when empty or 0. Both ends read it as outside
// input: a member of the wrong kind, or out of the store's bounds, refuses
// the whole look.
namespace ZKBackendRankJson
{
inline void Write(const ZKBackendRankLook& look, nlohmann::json& out)
{
    if (!look.Name.empty())
        out["name"] = look.Name;
    if (look.Best != 0)
        out["best"] = look.Best;
    if (!look.Region.empty())
        out["rc"] = look.Region;
    if (look.Portrait != 0)
        out["pid"] = look.Portrait;
    if (look.Wins != 0)
        out["wc"] = look.Wins;
    if (look.Losses != 0)
        out["lc"] = look.Losses;
}

inline bool Read(const nlohmann::json& in, ZKBackendRankLook& look)
{
    const auto number = [&in](const char* key, int64_t low, int64_t high, int64_t& value)
    {
        if (!in.contains(key))
            return true;
        if (!in[key].is_number_integer() || in[key].get<int64_t>() < low || in[key].get<int64_t>() > high)
            return false;
        value = in[key].get<int64_t>();
        return true;
    };
    const auto text = [&in](const char* key, std::string& value)
    {
        if (!in.contains(key))
            return true;
        if (!in[key].is_string())
            return false;
        value = in[key].get<std::string>();
        return true;
    };
    int64_t best = 0, portrait = 0, wins = 0, losses = 0;
    if (!text("name", look.Name) || !text("rc", look.Region) ||
        !number("best", 0, ZKBackendStore::MaxRankBest, best) || !number("pid", 0, UINT32_MAX, portrait) ||
        !number("wc", 0, ZKBackendStore::MaxRankGames, wins) || !number("lc", 0, ZKBackendStore::MaxRankGames, losses))
        return false;
    look.Best = static_cast<int32_t>(best);
    look.Portrait = static_cast<uint32_t>(portrait);
    look.Wins = static_cast<int32_t>(wins);
    look.Losses = static_cast<int32_t>(losses);
    return ZKBackendStore::IsRankLook(look);
}
} // namespace ZKBackendRankJson
