/*
 * Fills in the shared level screen for TriPeaks: the constants name its template and texts, and
 * the overrides give the base its levels, tickets, rewards and lock keys. Most of the numbers are
 * forwarded from ZKContentsRules and nothing is cached here, so a repeated call asks the rules
 * again.
 */
#pragma once

#include "ZKContentsRules.h"
#include "ZKUIFieldContents_ModeLevels.h"

#include <cstdint>
#include <string>

// The TriPeaks tab: the levels of the card game's theme, its tickets, and the
// current level's tap, which opens the enter popup and then the card game.
class ZKUIFieldContents_TriPeaks final : public ZKUIFieldContents_ModeLevelsOf<ZKUIFieldContents_TriPeaks>
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Field/New/UIFieldContents_TriPeaks";
    static constexpr const char* TemplateName = "UIFieldContents_TriPeaks";
    static constexpr uint32_t TitleTextId = 901825;
    static constexpr const char* Title = "TriPeaks";
    static constexpr uint32_t LadderTextId = 901959;

    // The shared screen, and under the levels the ladder game's button.
    void BuildScreen(engine::Object& root, uint32_t titleTextId, const std::string& title);
    // Set at the end of BuildScreen, so it is empty until the screen has been built.
    engine::Handle<engine::Object> m_LadderButton;

    static constexpr const char* LevelTarget = "TriPeaksLevelCurrent";
    const char* CurrentLevelTarget() const override { return LevelTarget; }

protected:
    int32_t FirstLevel() const override { return ZKContentsRules::GetTriPeaksThemeFirstLevel(); }
    int32_t BestClearLevel() const override { return ZKContentsRules::GetTriPeaksBestClearLevel(); }
    int32_t NextLevel() const override { return ZKContentsRules::GetTriPeaksNextLevel(); }
    // This count may be 0, so a caller must check it before dividing by it.
    int32_t LevelsPerTheme() const override;
    int32_t Tickets() const override { return ZKContentsRules::GetTriPeaksTicketCount(); }
    int32_t Refill() const override { return ZKContentsRules::GetTriPeaksTicketRefillCount(); }
    uint32_t LevelRewardID(int32_t level) const override { return ZKContentsRules::GetTriPeaksLevelRewardID(level); }
    // A fixed sprite: the picture does not follow CurrentTheme.
    std::string ThemeSprite() const override { return "messengeralbum_003"; }
    int32_t CurrentTheme() const override { return ZKContentsRules::GetTriPeaksCurrentTheme(); }
    bool IsThemeCleared() const override { return ZKContentsRules::IsTriPeaksThemeCleared(); }
    ZKSNSPostType ThemeClearPostKind() const override { return ZKSNSPostType::MG_TriPeaks; }
    const char* DateFailurePlace() const override { return "TPCUI"; }
    // The reward and the theme clear have different keys, so a lock on one is not taken for a lock
    // on the other.
    const char* RewardLockKey() const override { return "TriPeaksReward"; }
    const char* ThemeClearLockKey() const override { return "TriPeaksClear"; }
};
