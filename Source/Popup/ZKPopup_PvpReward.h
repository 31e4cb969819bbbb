#pragma once

#include "ZKLocalRankData.h"
#include "ZKPopupSeasonRewardBase.h"

class ZKUIPvpRankItem;

using ZKPopup_PvpRewardArgs = ZKPopupSeasonRewardArgs<ZKLocalPvpRankInfo, ZKPopupType::PvpReward>;

// The PvP season reward (kind 51). Its three lines are PvP ranking lines with
// no reward gold of their own; the player's shows the account's name and the
// device region, as the ranking does.
class ZKPopup_PvpReward final : public ZKPopupSeasonRewardOf<ZKPopup_PvpRewardArgs>
{
public:
    engine::Handle<ZKUIPvpRankItem> m_MyPvpRankItem;
    engine::Handle<ZKUIPvpRankItem> m_FirstPvpRankItem;
    engine::Handle<ZKUIPvpRankItem> m_NextPvpRankItem;

    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PvpReward";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // The confirm that claims the season's reward, shows what came, then runs
    // `done`.
    static std::function<void()> Claim(bool isPrevSeason, std::function<void()> done);

protected:
    int32_t RewardOf(int32_t rank) const override;
    int32_t NextRewardEdge(int32_t rank) const override;
    bool LinesShowGold() const override { return false; }
    void BuildRow(Row row, engine::Object& panel, float y, engine::Color tint) override;
    void ShowRow(Row row, const ZKSeasonRewardLine* line) override;
};
