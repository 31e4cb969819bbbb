#pragma once

#include "ZKUIFieldContents_RankedTab.h"
#include "ZKUIPvpRankItem.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

// The PvP tab: the player's line of the month's ranking, the season's phase
// and time left, the match button, the weapon gacha, the ranking and the
// season reward; it keeps the month's rank list in step with the backend.
class ZKUIFieldContents_Pvp final : public ZKUIFieldContents_RankedTabOf<ZKUIFieldContents_Pvp>
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Field/New/UIFieldContents_Pvp";
    static constexpr uint32_t TitleTextId = 901827;
    static constexpr uint32_t MatchTextId = 901828;
    static constexpr uint32_t GachaTextId = 901829;

    // The PvP contents manager's refresh, the popups and the match; the game
    // sets them at boot, a test its own. Each may be empty.
    struct Services
    {
        std::function<bool()> IsSyncing;
        std::function<void(bool checkVersion)> UpdateSync;
        std::function<bool()> IsUIIdle;
        std::function<void()> OpenMatching;
        std::function<void()> OpenRank;
        std::function<void()> OpenGacha;
        std::function<void(std::function<void()> closed)> OpenReward;
        // The manager's version gate and the last season's reward.
        std::function<void()> StopSync;
        std::function<bool()> NeedsVersionUpdate;
        std::function<int32_t()> ServerVersion;
        std::function<int32_t()> ClientVersion;
        std::function<void()> ShowVersionUpdate;
        std::function<void(std::function<void()> closed)> OpenPrevReward;
        // The weapon cards the match button opens first, where the game has
        // them; their play opens the matching.
        std::function<void()> OpenWeapons;
        // Leaving the tab: the rank before the last result is forgotten.
        std::function<void()> ForgetRankBeforeResult;
        // The player's profile (portrait and emotions), from the own line.
        std::function<void(std::function<void()> closed)> OpenProfile;
    };
    static Services& Hooks();

    static constexpr uint32_t PortraitHintTextId = 902461;

    engine::Handle<engine::Object> m_DisconnectGroup;
    // The player's own line, as the ranking shows it: rank, region, portrait.
    engine::Handle<ZKUIPvpRankItem> m_MyRankItem;
    engine::Handle<engine::ui::Label> m_EndRemainTimeLabel;
    engine::Handle<engine::Object> m_RewardBtn;
    engine::Handle<engine::Object> m_CalcRankRewarGroup;
    engine::Handle<engine::Object> m_WaitNextSeasonGroup;
    engine::Handle<engine::Object> m_RankButton;
    engine::Handle<engine::Object> _weaponItemList;
    engine::Handle<engine::Object> _gotchaGroup;
    // The gacha's mark while a draw can be had.
    engine::Handle<engine::Object> _gotchaGuideIcon;
    // The one-time hint that the own line's portrait can be chosen.
    engine::Handle<engine::Object> _portraitTutoGroup;
    static constexpr float PortraitHintPulseSec = 0.6f;

    static void RegisterTemplate(engine::TemplateLibrary& library);

    void UpdateUIState() override;

    void OnClickMatch();
    void OnClickProfile();
    void OnClickRank();
    void OnClickGotcha();
    void OnClickGetReward();
    static ZKUIFieldContents_ModeRules::SyncFacts SyncFactsNow();
    // The last season's reward waits, its ranks final.
    static bool PrevSeasonRewardPending();

protected:
    void StartSync() override;
    void OnShown() override;
    void Update() override;

private:
    void CheckSync();
    void UpdateMyRank();
    void CheckPortraitHint();

    bool m_portraitHintDone = false;
    // Time into the hint's two pulses; none while it does not pulse.
    std::optional<float> m_portraitHintTime;
};
