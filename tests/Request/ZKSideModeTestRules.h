#pragma once

#include "ZKISideModeRules.h"

#include <memory>

// Side-mode rules for the request tests: ten levels per mode; level 7 of
// TriPeaks plays a tutorial layout; a puzzle entry costs 1 ticket, a TriPeaks
// entry 2; theme and theme-cleared answers as a test sets them; TriPeaks
// layouts count up.
struct ZKSideModeTestRules final : ZKISideModeRules
{
    static constexpr int64_t Now = 63900000000;

    int32_t theme = 1;
    bool themeCleared = false;
    uint32_t nextLayout = 5000;
    int32_t gold = 0;
    int posts = 0;

    std::optional<ZKSideModeField> Field(ZKSideMode, int32_t level) const override
    {
        if (level < 1 || level > 10)
            return std::nullopt;
        return ZKSideModeField{level, 3000u + static_cast<uint32_t>(level), level == 7};
    }
    ZKSideModeTable Table(ZKSideMode mode) const override
    {
        return mode == ZKSideMode::Puzzle ? ZKSideModeTable{1, 20, 2} : ZKSideModeTable{2, 15, 3};
    }
    uint32_t LevelRewardID(ZKSideMode, int32_t) const override { return 0; }
    int32_t CurrentTheme(ZKSideMode) const override { return theme; }
    bool IsThemeCleared(ZKSideMode) const override { return themeCleared; }
    uint32_t PickTriPeaksStageMap(int32_t, int32_t, bool) override { return nextLayout++; }
    int64_t LocalNow() const override { return Now; }
    int64_t SecondsUntilNext0900(int32_t days) const override { return 3600 + int64_t{days} * 86400; }
    void AddGold(int32_t n, bool) override { gold += n; }
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t, int64_t) override
    {
        ++posts;
        auto post = std::make_shared<ZKSNSServerItem>();
        post->Type = static_cast<int32_t>(type);
        return post;
    }
};
