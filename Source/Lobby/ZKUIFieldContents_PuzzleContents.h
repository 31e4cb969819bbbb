/*
 * Plugs the puzzle mode into the shared level screen: the base class builds and drives the row,
 * and asks these overrides for the levels, tickets, theme and keys. Nearly all of them forward to
 * ZKContentsRules at the moment of the call, so the tab stores no progress of its own that could
 * go stale.
 */
#pragma once

#include "ZKContentsRules.h"
#include "ZKUIFieldContents_ModeLevels.h"

#include <cstdint>
#include <string>

// The puzzle contents tab: the levels of the puzzle theme, its tickets, and
// the current level's tap, which opens the enter popup and then the stage.
class ZKUIFieldContents_PuzzleContents final : public ZKUIFieldContents_ModeLevelsOf<ZKUIFieldContents_PuzzleContents>
{
public:
    // The base looks this path up before registering, so a second registration does nothing.
    static constexpr const char* TemplatePath = "Prefab/UI/Field/New/UIFieldContents_PuzzleContents";
    static constexpr const char* TemplateName = "UIFieldContents_PuzzleContents";
    static constexpr uint32_t TitleTextId = 901826;
    static constexpr const char* Title = "Puzzle";

    static constexpr const char* LevelTarget = "PuzzleLevelCurrent";
    const char* CurrentLevelTarget() const override { return LevelTarget; }

protected:
    int32_t FirstLevel() const override { return ZKContentsRules::GetPuzzleThemeFirstLevel(); }
    int32_t BestClearLevel() const override { return ZKContentsRules::GetPuzzleBestClearLevel(); }
    int32_t NextLevel() const override { return ZKContentsRules::GetPuzzleNextLevel(); }
    int32_t LevelsPerTheme() const override;
    int32_t Tickets() const override { return ZKContentsRules::GetPuzzleTicketCount(); }
    int32_t Refill() const override { return ZKContentsRules::GetPuzzleTicketRefillCount(); }
    uint32_t LevelRewardID(int32_t level) const override { return ZKContentsRules::GetPuzzleLevelRewardID(level); }
    // The same sprite for every theme, unlike the values around it that follow the player's
    // progress.
    std::string ThemeSprite() const override { return "messengeralbum_001"; }
    int32_t CurrentTheme() const override { return ZKContentsRules::GetPuzzleCurrentTheme(); }
    bool IsThemeCleared() const override { return ZKContentsRules::IsPuzzleThemeCleared(); }
    ZKSNSPostType ThemeClearPostKind() const override { return ZKSNSPostType::MG_PuzzleContents; }
    const char* DateFailurePlace() const override { return "PZCUI"; }
    // Must differ from the theme-clear key below and from other tabs' keys, since a lock is told
    // apart by its key.
    const char* RewardLockKey() const override { return "PuzzleReward"; }
    const char* ThemeClearLockKey() const override { return "PuzzleClear"; }
};
