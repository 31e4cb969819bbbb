#pragma once

#include "ZKIStageRules.h"

#include "ZKLocalRankData.h"

#include <cstdint>
#include <optional>
#include <string>

// What the Merge Match requests ask of the contents rules, the Merge Match
// contents manager and the tables. The contents rules implement it.
class ZKIMergeMatchRules
{
public:
    virtual ~ZKIMergeMatchRules() = default;

    virtual std::optional<ZKStageField> Field(int32_t level) const = 0;
    virtual int32_t UseTickets() const = 0;
    virtual void AddGold(int32_t n, bool countGold) = 0;

    virtual std::optional<int64_t> UnbiasedUtcNow() const = 0;
    virtual int32_t CurrentSeason() const = 0;
    // The start of the season a time lies in.
    virtual int64_t SeasonStartTime(int64_t timeSec) const = 0;
    // How long after its start a season's ranks are final.
    virtual int64_t SeasonRewardDelaySec() const = 0;
    // Orders the list and gives every line its rank.
    virtual void ReRank(ZKLocalMMRankInfo& list, int32_t season, const std::string& myID) = 0;
    virtual void SetMyCurrentRank(int32_t rank) = 0;
    virtual void SendRankScore(int32_t season, const std::string& id, const std::string& name, int64_t score,
                               int32_t bestNumber) = 0;
    virtual uint32_t RankRewardID(int32_t rank) const = 0;
};
