#pragma once

#include "ZKLocalRankData.h"
#include "ZKPopupSeasonRewardBase.h"

class ZKUIPvpRankItem;

using ZKPopup_PvpRewardArgs = ZKPopupSeasonRewardArgs<ZKLocalPvpRankInfo, ZKPopupType::PvpReward>;

// The PvP season reward (kind 51); a PvP line has no reward gold of its own.
// The player's own line is a PvP line: the account's name and the device
// region, as the ranking shows them.
class ZKPopup_PvpReward final : public ZKPopupSeasonRewardOf<ZKPopup_PvpRewardArgs>
{
public:
    engine::Handle<ZKUIPvpRankItem> m_MyPvpRankItem;

    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PvpReward";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // The confirm that claims the season's reward, shows what came, then runs
    // `done`.
    static std::function<void()> Claim(bool isPrevSeason, std::function<void()> done);

protected:
    int32_t RewardOf(int32_t rank) const override;
    int32_t NextRewardEdge(int32_t rank) const override;
    bool LinesShowGold() const override { return false; }
    void BuildMyLine(engine::Object& panel, float y, engine::Color tint) override;
    void ShowMyLine(const ZKSeasonRewardLine* mine) override;
};
