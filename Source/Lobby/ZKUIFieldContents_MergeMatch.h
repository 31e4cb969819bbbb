#pragma once

#include "ZKUIFieldContents_RankedTab.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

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

// The Merge Match tab: the player's line of the week's ranking, the season's
// phase and time left, the keys (tickets), Play, the ranking and the season
// reward; it keeps the week's rank list in step with the backend.
class ZKUIFieldContents_MergeMatch final : public ZKUIFieldContents_RankedTabOf<ZKUIFieldContents_MergeMatch>
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Field/New/UIFieldContents_MergeMatch";
    static constexpr uint32_t TitleTextId = 901812;
    static constexpr uint32_t PlayTextId = 901813;
    static constexpr uint32_t RankTextId = 901814;
    static constexpr uint32_t RewardTextId = 901815;
    static constexpr uint32_t KeysTextId = 901816;
    static constexpr uint32_t SyncingTextId = 901817;
    static constexpr uint32_t UpdateTitleTextId = 1095683;
    static constexpr uint32_t UpdateMessageTextId = 1095939;
    static constexpr int32_t ClientVersion = 4;

    // What the tab reaches outside the lobby: the Merge Match contents
    // manager's refresh, its popups and the road into a play. The game sets
    // them at boot; a test sets its own. Each may be empty.
    struct Services
    {
        std::function<bool()> IsSyncing;
        std::function<void(bool checkVersion)> UpdateSync;
        std::function<void()> StopSync;
        std::function<bool()> NeedsVersionUpdate;
        std::function<int32_t()> ServerVersion;
        std::function<void()> ShowVersionUpdate;
        std::function<int32_t()> RankBeforeResult;
        std::function<void()> ForgetRankBeforeResult;
        std::function<bool()> IsUIIdle;
        std::function<void(std::function<void()> closed)> OpenTicketBuy;
        std::function<void(std::function<void()> play, std::function<void()> closed)> OpenEnter;
        std::function<void()> OpenRank;
        // The previous (true) or the current season's reward popup.
        std::function<void(bool previousSeason, std::function<void()> closed)> OpenReward;
        // Whether the Merge Match tutorial stage is still to be played.
        std::function<bool()> IsTutorialPending;
        // The season's play: the tutorial stage without an entry request, or
        // the entry request for the season's level and the stage.
        std::function<void(bool tutorial, int32_t level)> StartPlay;
    };
    static Services& Hooks();

    engine::Handle<engine::Object> m_DisconnectGroup;
    engine::Handle<ZKUIMergeMatchRankItem> m_MyRankItem;
    engine::Handle<engine::ui::Label> m_EndRemainTimeLabel;
    engine::Handle<engine::ui::Label> m_KeyLabel;
    engine::Handle<engine::Object> m_EnterBtn;
    engine::Handle<engine::Object> m_RewardBtn;
    engine::Handle<engine::Object> m_CalcRankRewarGroup;
    engine::Handle<engine::Object> m_WaitNextSeasonGroup;
    engine::Handle<engine::Object> m_RankButton;

    static void RegisterTemplate(engine::TemplateLibrary& library);

    void UpdateUIState() override;

    void OnClickPlay();
    void OnClickRank();
    void OnClickGetReward();

    bool IsEnterEnabled() const { return m_enterEnabled; }
    bool IsRankEnabled() const { return m_rankEnabled; }
    // The sync check of one refresh, as the rules see it.
    static ZKUIFieldContents_ModeRules::SyncFacts SyncFactsNow();
    // The last season's reward waits, its ranks final.
    static bool PrevSeasonRewardPending();

protected:
    void StartSync() override;

private:
    void CheckSync();
    void Enter();

    bool m_enterEnabled = true;
    bool m_rankEnabled = true;
};
