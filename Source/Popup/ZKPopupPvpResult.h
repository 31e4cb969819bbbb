#pragma once

#include "ZKPopupBuild.h"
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

class ZKUISound;

class ZKPopupArgs_PvpResult final : public ZKPopupArgs
{
public:
    ZKPopupArgs_PvpResult() : ZKPopupArgs(ZKPopupType::IngamePvpResult) {}
    int32_t RewardGold = 0;
    int64_t ScoreChange = 0;
    bool IsWin = false;
    std::string MyName;
    uint32_t MyPortraitID = 0;
    uint32_t MyWeaponID = 0;
    std::string OtherName;
    uint32_t OtherPortraitID = 0;
    uint32_t OtherWeaponID = 0;
};

// The end of a PvP game: win or lose, both players, and the season score and
// gold counted up in steps. The close button appears only once the counting
// has begun; the back key waits for it, and a second press does nothing.
class ZKPopupPvpResult final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_IngamePvpResult";
    static constexpr uint32_t WinTextId = 901906;
    static constexpr uint32_t LoseTextId = 901907;
    static constexpr uint32_t ScoreTextId = 901908;
    static constexpr uint32_t GoldTextId = 901909;
    static constexpr uint32_t CloseTextId = 901910;
    static constexpr uint32_t VersusTextId = 901904;
    // When the counting starts and the close button shows, after opening.
    static constexpr float GoodsAtSeconds = 0.5f;
    static constexpr float ButtonAtSeconds = 1.2f;
    static constexpr size_t NameLength = 14;
    // The HUD's faces of the two sides, for a portrait without a picture.
    static constexpr const char* MyPortraitSprite = "hud_portrait";
    static constexpr const char* OtherPortraitSprite = "hud_portrait_enemy";

    static void RegisterTemplate(engine::TemplateLibrary& library);
    static bool Open(std::shared_ptr<ZKPopupArgs_PvpResult> args, std::function<void()> onClose);
    // A player's name as the card shows it: cut with "..." when long.
    static std::string ShownName(const std::string& name);

    // Editor fields.
    int32_t m_DivideGoldCount = 5;
    float m_GoldDirectInterval = 0.1f;
    engine::Handle<ZKUISound> m_GoldIncSound;
    engine::Handle<ZKUISound> m_Sound;
    engine::Handle<ZKUISound> m_SoundLose;
    engine::Handle<engine::ui::Label> m_GoldRewardCountLabel;
    engine::Handle<engine::ui::Label> m_ScoreLabel;
    engine::Handle<engine::Object> m_CloseButtonGroup;
    std::vector<engine::Handle<engine::Object>> m_WinGroup;
    std::vector<engine::Handle<engine::Object>> m_LoseGroup;
    engine::Handle<engine::ui::Label> m_MyNameLabel;
    engine::Handle<engine::ui::Label> m_OtherNameLabel;
    ZKPopupItemIcon m_MyPortrait, m_MyWeapon, m_OtherPortrait, m_OtherWeapon;

    void UpdateUIState();
    void PlayGoodsDirect();
    void PlayButtonDirect();
    void OnClickClose();
    int64_t ShownScore() const { return m_shownScore; }
    int32_t ShownGold() const { return m_shownGold; }
    int GoldSoundsPlayed() const { return m_goldSounds; }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool TryClose() override;
    void Update() override;

private:
    const ZKPopupArgs_PvpResult* Record() const;
    void RefreshLabels();

    int64_t m_shownScore = 0;
    int32_t m_shownGold = 0;
    bool m_isClosing = false;
    float m_time = 0.0f;
    bool m_goodsStarted = false;
    bool m_buttonShown = false;
    // The steps still to add, each after the interval.
    std::vector<int32_t> m_goldSteps;
    std::vector<int64_t> m_scoreSteps;
    size_t m_nextStep = 0;
    float m_stepTime = 0.0f;
    int m_goldSounds = 0;
};
