#pragma once

#include "ZKLocalRankData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The stand-in opponent when no person joins within the matching wait limit:
// a row of the season's rank list in the player's score bracket, renamed
// each time it is drawn, with a weapon and an AI of that bracket's rule.
class ZKPvpAIOpponent final
{
public:
    struct Rule
    {
        int32_t StartScore = 0;
        uint32_t PlayerAIRefUID = 0;
        std::vector<uint32_t> WeaponIDList;
    };
    struct Picked
    {
        std::string NickName;
        int32_t Rank = 0;
        int64_t Score = 0;
        std::string Country;
        int32_t Win = 0;
        int32_t Lose = 0;
        uint32_t PortraitID = 0;
        uint32_t WeaponID = 0;
        uint32_t AIRefID = 0;
        bool operator==(const Picked&) const = default;
    };
    // A whole number in [0, bound) drawn by the game's random generator.
    using Draw = std::function<int32_t(int32_t bound)>;

    // None when the list holds no usable row (only the own one, or none with
    // a score). The drawn row's name in the list becomes the new name.
    static std::optional<Picked> Find(std::vector<ZKLocalPvpRankUserData>& rows, const std::string& ownId,
                                      const std::vector<Rule>& rules, int64_t myScore, const Draw& draw,
                                      const std::function<std::string(int32_t seed)>& nameOf);
    // The first row nearest the score (a score not above 0 counts as the
    // start score), skipping the own row and rows without a score.
    static ZKLocalPvpRankUserData* FindClosestScore(std::vector<ZKLocalPvpRankUserData>& rows,
                                                    const std::string& ownId, int64_t myScore);
};
