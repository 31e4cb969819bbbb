#pragma once

#include "ZKIMergeMatchRules.h"
#include "ZKIPvpRules.h"
#include "ZKISideModeRules.h"

#include <functional>

// The puzzle, TriPeaks, Merge Match and PvP requests' view of the contents
// rules, the tables and the season clocks, over the context installed with
// ZKContentsRules::SetContext.

class ZKContentsSideModeRules final : public ZKISideModeRules
{
public:
    // A draw in [0, 1); the shared random source unless a test sets one.
    std::function<float()> Draw;

    std::optional<ZKSideModeField> Field(ZKSideMode mode, int32_t level) const override;
    ZKSideModeTable Table(ZKSideMode mode) const override;
    uint32_t LevelRewardID(ZKSideMode mode, int32_t level) const override;
    int32_t CurrentTheme(ZKSideMode mode) const override;
    bool IsThemeCleared(ZKSideMode mode) const override;
    uint32_t PickTriPeaksStageMap(int32_t level, int32_t bestClearLevel, bool isNewLevel) override;
    int64_t LocalNow() const override;
    int64_t SecondsUntilNext0900(int32_t extraDays) const override;
    void AddGold(int32_t n, bool countGold) override;
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) override;
};

class ZKContentsMergeMatchRules final : public ZKIMergeMatchRules
{
public:
    // Where the player's season best goes (the backend's rank store); none
    // while offline. Never called for a season below 0.
    std::function<void(int32_t season, const std::string& id, const std::string& name, int64_t score,
                       int32_t bestNumber)>
        SendScore;

    std::optional<ZKStageField> Field(int32_t level) const override;
    int32_t UseTickets() const override;
    void AddGold(int32_t n, bool countGold) override;
    std::optional<int64_t> UnbiasedUtcNow() const override;
    int32_t CurrentSeason() const override;
    int64_t SeasonStartTime(int64_t timeSec) const override;
    int64_t SeasonRewardDelaySec() const override;
    void ReRank(ZKLocalMMRankInfo& list, int32_t season, const std::string& myID) override;
    void SetMyCurrentRank(int32_t rank) override { m_myRank = rank; }
    void SendRankScore(int32_t season, const std::string& id, const std::string& name, int64_t score,
                       int32_t bestNumber) override;
    uint32_t RankRewardID(int32_t rank) const override;

    // The player's rank before the latest result.
    int32_t MyCurrentRank() const { return m_myRank; }

private:
    int32_t m_myRank = 0;
};

class ZKContentsPvpRules final : public ZKIPvpRules
{
public:
    // Where the player's record goes (the backend's rank store); none while
    // offline. Never called for a season below 0.
    std::function<void(const RankScore&)> SendScore;

    int64_t DefaultScore() const override;
    int64_t CalcEloModPoint(int64_t score, int64_t enemyScore, bool won) const override;
    int64_t AddPvpScore(int64_t change) override;
    int32_t WinRewardGold() const override;
    void AddGold(int32_t n, bool countGold) override;
    void AddPvpPlayAchievement() override;
    std::optional<int64_t> UnbiasedUtcNow() const override;
    int32_t CurrentSeason() const override;
    int64_t SeasonElapsedSec() const override;
    int64_t SeasonEndTime(int64_t seasonStartSec) const override;
    void ReRank(ZKLocalPvpRankInfo& list, int32_t season, int64_t elapsedSec, const std::string& myID) override;
    void SetMyCurrentRank(int32_t rank) override { m_myRank = rank; }
    void SendRankScore(const RankScore& score) override;
    std::string Region() const override;
    uint32_t RankRewardID(int32_t rank) const override;
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t value1, int64_t value2) override;

    int32_t MyCurrentRank() const { return m_myRank; }

private:
    int32_t m_myRank = 0;
};
