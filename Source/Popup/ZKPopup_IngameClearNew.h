#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
class TweenAlpha;
class TweenScale;
} // namespace ui
} // namespace engine
class ZKUISound;

class ZKPopup_IngameClearNewArgs final : public ZKPopupArgs
{
public:
    ZKPopup_IngameClearNewArgs() : ZKPopupArgs(ZKPopupType::IngameClearNew) {}

    // What the lobby has still to count in, this clear included.
    int32_t RewardGold = 0;
    int32_t RewardChoco = 0;
    int32_t RewardStar = 0;
    int32_t RewardWatermelone = 0;
    // What this clear added.
    int32_t AddGold = 0;
    int32_t AddChoco = 0;
    int32_t AddStar = 0;
    int32_t AddPiggyBankGold = 0;
    int32_t CurrPiggyBankGold = 0;
    int64_t MergeMatchScore = 0;
};

// The result of a won play: the stars come in one by one, then gold and the
// other goods count up in small steps, then the close button fades in;
// closing ends the play. It grants nothing: the clear has paid already.
class ZKPopup_IngameClearNew final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_IngameClearNew";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 900320;
        static constexpr uint32_t Ok = 900304;
        static constexpr uint32_t Score = 900850;
    };
    // The win fanfare on show and the tick of each gold part.
    static constexpr uint32_t SoundID = 23043;
    static constexpr uint32_t GoldIncSoundID = 195587;

    // The direction's moments (its clip calls them; here a routine does).
    void IncStarCount();
    void PlayGoodsDirect();
    void PlayButtonDirect();
    void OnClick_Close();

    int32_t ShownGold() const { return m_shownGold; }
    int32_t ShownStar() const { return m_shownStar; }
    int32_t ShownChoco() const { return m_shownChoco; }
    int32_t ShownPiggyGold() const { return m_shownPiggyGold; }
    int32_t ShownWatermelone() const { return m_shownWatermelone; }
    int64_t ShownMergeMatchScore() const { return m_shownMergeMatchScore; }
    bool IsCloseShown() const;
    int SoundsPlayed() const { return m_soundsPlayed; }
    int GoldSoundsPlayed() const { return m_goldSoundsPlayed; }

    int32_t m_DivideGoldCount = 5;
    float m_GoldDirectInterval = 0.1f;
    // The direction's pauses: before the stars, between stars, before the
    // close button once the counts are done.
    float m_StarDelay = 0.3f;
    float m_StarInterval = 0.25f;
    engine::Handle<engine::ui::Label> m_GoldRewardCountLabel;
    engine::Handle<engine::ui::Label> m_AddGoldRewardCountLabel;
    engine::Handle<engine::ui::Label> m_StarRewardCountLabel;
    engine::Handle<engine::ui::Label> m_AddStarRewardCountLabel;
    engine::Handle<engine::ui::Label> m_ChocoRewardCountLabel;
    engine::Handle<engine::ui::Label> m_AddChocoRewardCountLabel;
    engine::Handle<engine::ui::Label> m_WatermeloneRewardCountLabel;
    engine::Handle<engine::ui::Label> m_PiggyBankCountLabel;
    engine::Handle<engine::ui::Label> m_MergeMatchScoreLabel;
    engine::Handle<engine::ui::Sprite> _waterMelonIcon;
    engine::Handle<engine::Object> m_GoldGroup;
    engine::Handle<engine::Object> m_StartGroup;
    engine::Handle<engine::Object> m_chocoGroup;
    engine::Handle<engine::Object> m_WatermeloneGroup;
    engine::Handle<engine::Object> m_PiggyBankGroup;
    engine::Handle<engine::Object> m_NotMergeMatchGroup;
    engine::Handle<engine::Object> m_MergeMatchGroup;
    engine::Handle<engine::Object> m_CloseButtonGroup;
    engine::Handle<engine::ui::TweenAlpha> m_CloseBtnAlpha;
    // The small burst of a counter on each of its parts.
    engine::Handle<engine::ui::TweenScale> m_GoldAddedTween;
    engine::Handle<engine::ui::TweenScale> m_ChocoAddedTween;
    engine::Handle<engine::ui::TweenScale> m_WatermeloneAddedTween;
    engine::Handle<engine::ui::TweenScale> m_PiggyBankAddedTween;
    engine::Handle<ZKUISound> m_GoldIncSound;
    engine::Handle<ZKUISound> m_Sound;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    void OnHide() override {}
    bool TryClose() override;

private:
    const ZKPopup_IngameClearNewArgs* Record() const;
    void Refresh();
    engine::Routine Direction();
    void LayOutRows();
    // Each part raises *shown (never past cap), restarts burst and, for
    // gold, ticks unless the close has started.
    template <class T>
    engine::Routine CountUp(T amount, T* shown, T cap, engine::ui::TweenScale* burst, bool goldTick);

    int32_t m_shownGold = 0;
    int32_t m_shownStar = 0;
    int32_t m_shownChoco = 0;
    int32_t m_shownPiggyGold = 0;
    int32_t m_shownWatermelone = 0;
    int64_t m_shownMergeMatchScore = 0;
    int m_countsRunning = 0;
    bool m_isClosing = false;
    int m_soundsPlayed = 0;
    int m_goldSoundsPlayed = 0;
};
