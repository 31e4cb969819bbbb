#pragma once

#include "ZKLocalRankData.h"
#include "ZKPopupSeasonRewardBase.h"

using ZKPopup_PvpRewardArgs = ZKPopupSeasonRewardArgs<ZKLocalPvpRankInfo, ZKPopupType::PvpReward>;

// The PvP season reward (kind 51); a PvP line has no reward gold of its own.
class ZKPopup_PvpReward final : public ZKPopupSeasonRewardOf<ZKPopup_PvpRewardArgs>
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PvpReward";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // The confirm that claims the season's reward, shows what came, then runs
    // `done`.
    static std::function<void()> Claim(bool isPrevSeason, std::function<void()> done);

protected:
    int32_t RewardOf(int32_t rank) const override;
    int32_t NextRewardEdge(int32_t rank) const override;
    bool LinesShowGold() const override { return false; }
};
