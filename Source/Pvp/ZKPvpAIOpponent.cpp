/*
 * Picks a rank-list row as opponent in two tries: a random row from the player's score bracket,
 * else the row closest in score. The row is then renamed in the list itself, and the rule of its
 * bracket supplies the weapon and the AI.
 */
#include "ZKPvpAIOpponent.h"

#include "ZKRoomClient.h"

#include <cstdlib>

namespace
{
constexpr int64_t StartScore = 1000;
constexpr int32_t NameSeedBound = 2147483647; // seeds 0 .. 2,147,483,646

int64_t ScoreOrStart(int64_t score)
{
    return score > 0 ? score : StartScore;
}
} // namespace

// The result points into the caller's vector, so it holds only until that vector reallocates or
// loses the row.
ZKLocalPvpRankUserData* ZKPvpAIOpponent::FindClosestScore(std::vector<ZKLocalPvpRankUserData>& rows,
                                                          const std::string& ownId, int64_t myScore)
{
    const int64_t s = ScoreOrStart(myScore);
    ZKLocalPvpRankUserData* best = nullptr;
    for (ZKLocalPvpRankUserData& row : rows)
    {
        if (row.ID == ownId || row.Score < 1)
            continue;
        // Only a strictly smaller distance replaces the best row, so ties keep the earlier one:
        // for a score of 0, taken as 1000, rows of 990 and then 1010 give 990.
        if (!best || (row.Score != best->Score && std::llabs(s - row.Score) < std::llabs(s - best->Score)))
            best = &row;
    }
    return best;
}

std::optional<ZKPvpAIOpponent::Picked> ZKPvpAIOpponent::Find(std::vector<ZKLocalPvpRankUserData>& rows,
                                                             const std::string& ownId, const std::vector<Rule>& rules,
                                                             int64_t myScore, const Draw& draw,
                                                             const std::function<std::string(int32_t)>& nameOf)
{
    if (rules.empty() || !draw)
        return std::nullopt;
    std::vector<int32_t> starts;
    for (const Rule& rule : rules)
        starts.push_back(rule.StartScore);
    int32_t r = ZKRoomClient::FindMatchingRuleIndex(starts, myScore);
    std::vector<ZKLocalPvpRankUserData*> candidates;
    for (ZKLocalPvpRankUserData& row : rows)
        if (row.ID != ownId && ZKRoomClient::FindMatchingRuleIndex(starts, row.Score) == r)
            candidates.push_back(&row);
    ZKLocalPvpRankUserData* u = nullptr;
    if (candidates.empty())
    {
        u = FindClosestScore(rows, ownId, myScore);
        if (!u)
            return std::nullopt;
        // The bracket moves to that of the row found, so weapon and AI fit the opponent rather
        // than the player.
        r = ZKRoomClient::FindMatchingRuleIndex(starts, u->Score);
    }
    else
        u = candidates[static_cast<size_t>(draw(static_cast<int32_t>(candidates.size())))];
    // Renames before the copy below, so the list and the picked opponent show the same name.
    if (nameOf)
        u->Name = nameOf(draw(NameSeedBound));
    const Rule& rule = rules[static_cast<size_t>(r)];
    // The weapon stays 0 when the rule lists none.
    Picked picked{u->Name, u->Rank, u->Score, u->RC, u->WC, u->LC, u->PID, 0, rule.PlayerAIRefUID};
    if (!rule.WeaponIDList.empty())
        picked.WeaponID = rule.WeaponIDList[static_cast<size_t>(draw(static_cast<int32_t>(rule.WeaponIDList.size())))];
    return picked;
}
