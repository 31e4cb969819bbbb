#pragma once

#include "ZKRequestShared.h"

#include "ZKLocalRankData.h"

#include <cstdint>
#include <optional>
#include <string>

// What the PvP requests ask of the contents rules, the PvP contents manager
// and the tables. The contents rules implement it.
class ZKIPvpRules
{
public:
    virtual ~ZKIPvpRules() = default;

    // The score of a player who has none yet.
    virtual int64_t DefaultScore() const = 0;
    // The score change of a result against that opponent score.
    virtual int64_t CalcEloModPoint(int64_t score, int64_t enemyScore, bool won) const = 0;
    // Adds a change to the save's score and answers the change applied (the
    // score has a floor).
    virtual int64_t AddPvpScore(int64_t change) = 0;
    virtual int32_t WinRewardGold() const = 0;
    virtual void AddGold(int32_t n, bool countGold) = 0;
    virtual void AddPvpPlayAchievement() = 0;

    // The game clock's UTC seconds; none while it is not set.
    virtual std::optional<int64_t> UnbiasedUtcNow() const = 0;
    virtual int32_t CurrentSeason() const = 0;
    virtual int64_t SeasonElapsedSec() const = 0;
    // The first second after the season that started then.
    virtual int64_t SeasonEndTime(int64_t seasonStartSec) const = 0;
    // Orders the list and gives every line its rank.
    virtual void ReRank(ZKLocalPvpRankInfo& list, int32_t season, int64_t elapsedSec, const std::string& myID) = 0;
    // The player's current rank, as the contents manager shows it.
    virtual void SetMyCurrentRank(int32_t rank) = 0;
    struct RankScore
    {
        int32_t Season = 0;
        std::string ID, Name, Region;
        int64_t Score = 0;
        uint32_t PortraitID = 0;
        int32_t WinCount = 0, LoseCount = 0;
    };
    virtual void SendRankScore(const RankScore& score) = 0;
    virtual std::string Region() const = 0;
    virtual uint32_t RankRewardID(int32_t rank) const = 0;
    virtual ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) = 0;
};
