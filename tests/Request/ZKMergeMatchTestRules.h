/*
 * Answers the Merge Match rule calls from constants and a few public fields, so a request test
 * controls the clock and the layout and can read back how many rank sends and how much gold were
 * asked for. Season times are worked out from the time passed in, not from the clock field.
 */
#pragma once

#include "ZKIMergeMatchRules.h"

#include <algorithm>
#include <optional>
#include <string>

// Merge Match rules for the request tests: week-long seasons whose ranks are
// final five days in; fields 1 to 5 (layouts 4001 to 4005); an entry costs 2
// tickets.
struct ZKMergeMatchTestRules final : ZKIMergeMatchRules
{
    static constexpr int64_t Week = 7 * 86400;
    static constexpr int64_t SeasonStart = 1798675200;

    std::optional<int64_t> now = SeasonStart + 6 * 86400;
    int32_t sends = 0;
    int32_t gold = 0;
    // The layout every level plays; 0: 4000 plus the level.
    uint32_t layout = 0;

    std::optional<ZKStageField> Field(int32_t level) const override
    {
        if (level < 1 || level > 5)
            return std::nullopt;
        return ZKStageField{level, layout != 0 ? layout : 4000u + static_cast<uint32_t>(level), 1};
    }
    int32_t UseTickets() const override { return 2; }
    void AddGold(int32_t n, bool) override { gold += n; }
    std::optional<int64_t> UnbiasedUtcNow() const override { return now; }
    int32_t CurrentSeason() const override { return 3; }
    // Steps t back to the start of its week: SeasonStart + 8 days leaves a remainder of 1 day and
    // gives SeasonStart + 7 days.
    int64_t SeasonStartTime(int64_t t) const override { return t - (t - SeasonStart) % Week; }
    int64_t SeasonRewardDelaySec() const override { return 5 * 86400; }
    void ReRank(ZKLocalMMRankInfo& list, int32_t, const std::string&) override
    {
        // Ties keep their list order and still get different ranks, counted from 1.
        std::stable_sort(list.UserList.begin(), list.UserList.end(),
                         [](const auto& a, const auto& b) { return a.Score > b.Score; });
        for (size_t i = 0; i < list.UserList.size(); ++i)
            list.UserList[i].Rank = static_cast<int32_t>(i + 1);
    }
    void SetMyCurrentRank(int32_t) override {}
    void SendRankScore(int32_t, const std::string&, const std::string&, int64_t, int32_t) override { ++sends; }
    uint32_t RankRewardID(int32_t rank) const override { return 800u + static_cast<uint32_t>(rank); }
};
