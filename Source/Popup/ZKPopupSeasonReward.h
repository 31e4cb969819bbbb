#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

class ZKUIMergeMatchRankItem;

enum class ZKSeasonRewardMode
{
    MergeMatch,
    Pvp,
};

// One line of the season's ranking, as the reward popup shows it.
struct ZKSeasonRewardLine
{
    std::string ID;
    std::string Name;
    int32_t Rank = 0;
    int64_t Score = 0;
    int32_t BestNumber = 0;
};

class ZKPopupArgs_SeasonReward final : public ZKPopupArgs
{
public:
    explicit ZKPopupArgs_SeasonReward(ZKSeasonRewardMode mode)
        : ZKPopupArgs(mode == ZKSeasonRewardMode::Pvp ? ZKPopupType::PvpReward : ZKPopupType::MergeMatchReward),
          Mode(mode)
    {
    }
    ZKSeasonRewardMode Mode;
    bool IsPrevSeason = false;
    // The season's ranked lines in order (the rank list's total list).
    std::vector<ZKSeasonRewardLine> TotalList;
};

// The season reward of Merge Match (kind 39) or PvP (kind 51): the player's
// line with the reward's gold, the first place, and the line to reach for
// the next better reward, under the current or the last season's title.
// Claim (and the back key) confirms; the opener's confirm claims the reward.
class ZKPopupSeasonReward final : public ZKPopupObject
{
public:
    static constexpr const char* MergeMatchTemplatePath = "Prefab/UI/Popup/UIPopup_MergeMatchReward";
    static constexpr const char* PvpTemplatePath = "Prefab/UI/Popup/UIPopup_PvpReward";
    static constexpr uint32_t SeasonTitleTextId = 902130;
    static constexpr uint32_t PrevSeasonTitleTextId = 902131;
    static constexpr uint32_t MyRewardTextId = 902132;
    static constexpr uint32_t FirstRankTextId = 902133;
    static constexpr uint32_t NextRewardTextId = 902134;
    static constexpr uint32_t ClaimTextId = 902135;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // Opens the popup over the mode's saved list of that season.
    static bool Open(ZKSeasonRewardMode mode, bool previousSeason, std::function<void()> claim,
                     std::function<void()> closed);
    // Opens it, and a claim asks the backend-free season reward request; its
    // rewards are shown (a refused or empty answer shows the error box), then
    // `done` runs. Closing without claiming runs `done` and claims nothing.
    static bool OpenAndClaim(ZKSeasonRewardMode mode, bool previousSeason, std::function<void()> done);

    // The gold of the reward a rank earns; 0 unranked.
    static int32_t RewardOf(ZKSeasonRewardMode mode, int32_t rank);
    // The lowest-placed line still inside the next better reward's ranks;
    // null when the rank is already in the best one.
    static const ZKSeasonRewardLine* NextRewardLine(ZKSeasonRewardMode mode,
                                                    const std::vector<ZKSeasonRewardLine>& lines, int32_t rank);

    engine::Handle<engine::Object> m_CurrRewardSubject;
    engine::Handle<engine::Object> m_PrevRewardSubject;
    engine::Handle<engine::ui::Label> m_MyRewardLabel;
    engine::Handle<ZKUIMergeMatchRankItem> m_MyRankItem;
    engine::Handle<ZKUIMergeMatchRankItem> m_FirstRankItem;
    engine::Handle<ZKUIMergeMatchRankItem> m_NextRankItem;

    void UpdateUIState();
    void OnClickClaim() { Confirm(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool TryClose() override;
};
