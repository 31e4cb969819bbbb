#pragma once

#include "ZKLocalRankData.h"
#include "ZKPopupSeasonRewardBase.h"

using ZKPopupArgs_MergeMatchReward = ZKPopupSeasonRewardArgs<ZKLocalMMRankInfo, ZKPopupType::MergeMatchReward>;

// The Merge Match season reward (kind 39); its lines show the reward's gold.
class ZKPopup_MergeMatchReward final : public ZKPopupSeasonRewardOf<ZKPopupArgs_MergeMatchReward>
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_MergeMatchReward";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // The confirm that claims the season's reward, shows what came, then runs
    // `done`.
    static std::function<void()> Claim(bool isPrevSeason, std::function<void()> done);

protected:
    int32_t RewardOf(int32_t rank) const override;
    int32_t NextRewardEdge(int32_t rank) const override;
    bool LinesShowGold() const override { return true; }
};
