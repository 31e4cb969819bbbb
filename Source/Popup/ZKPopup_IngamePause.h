#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <string>

struct ZKHudPlay;

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Slider;
} // namespace ui
} // namespace engine

// Which kind of stage is paused: it decides what giving up costs.
enum class ZKIngamePauseMode : int32_t
{
    Normal = 0,
    PuzzleOrMergeMatch = 1,
    Tripeaks = 2,
    Pvp = 3,
};

// The pause popup's record; its confirm callback gives the stage up, its
// close callback resumes it.
class ZKPopupArgs_IngamePause final : public ZKPopupArgs
{
public:
    ZKPopupArgs_IngamePause() : ZKPopupArgs(ZKPopupType::IngamePause) {}

    // As the in-game flow fills it for the play.
    static ZKPopupArgs_IngamePause ForPlay(const ZKHudPlay& play);

    ZKIngamePauseMode Mode = ZKIngamePauseMode::Normal;
    // A turn was used, so giving up costs the entry heart or key.
    bool TurnUsed = false;
    // The item uid of the player's weapon in PvP (0: none).
    uint32_t WeaponUID = 0;
    // The stage line under the title.
    std::string StageText;
};

// The pause menu over a stage: resume, give up (asking first where giving up
// costs something), the stage it pauses and the two volume sliders, which set
// the sound at once and are stored when the menu closes. The back key closes
// the question first, then resumes.
class ZKPopup_IngamePause final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_IngamePause";
    // The popup's words, by text id, in the player's language.
    struct Texts
    {
        static constexpr uint32_t Title = 900201;
        static constexpr uint32_t Music = 900202;
        static constexpr uint32_t Sound = 900203;
        static constexpr uint32_t Continue = 900204;
        static constexpr uint32_t GiveUp = 900205;
        static constexpr uint32_t HeartCost = 900206;
        static constexpr uint32_t KeyCost = 900207;
        static constexpr uint32_t PlayOn = 900208;
        static constexpr uint32_t GiveUpSubject = 673794;
        static constexpr uint32_t HeartQuestion = 637442;
        static constexpr uint32_t KeyQuestion = 1272579;
        static constexpr uint32_t PvpSubject = 706818;
        static constexpr uint32_t PvpQuestion = 706562;
        static constexpr uint32_t Level = 900858;
        static constexpr uint32_t MergeMatch = 900859;
        static constexpr uint32_t Pvp = 900860;
    };
    // The code-built template, unless the world already has one at the path.
    static void RegisterTemplate(engine::TemplateLibrary& library);

    void OnClickClose();
    void OnClickGiveUp();
    void OnClickGiveUpNoHeart();
    void OnClickGiveupOk();
    void OnClickGiveupCancel();
    bool IsGiveUpQuestionShown() const;

    engine::Handle<engine::Object> m_GiveUpQuestionGroup;
    engine::Handle<engine::ui::Label> m_GiveUpSubjectLabel;
    engine::Handle<engine::ui::Label> m_GiveUpQuestionLabel;
    engine::Handle<engine::Object> m_GiveUpKeyIcon;
    engine::Handle<engine::Object> m_GiveUpHeartIcon;
    engine::Handle<engine::Object> m_GiveUpWeaponIcon;
    // The give-up row of the pause panel: costs a heart, costs a key, free.
    engine::Handle<engine::Object> m_GiveUpHeartGroup;
    engine::Handle<engine::Object> m_GiveUpPuzzleKeyGroup;
    engine::Handle<engine::Object> m_GiveUpNoHeartGroup;
    engine::Handle<engine::ui::Label> m_StageLabel;
    // 0 to 1: a hundredth of the volume's percent.
    engine::Handle<engine::ui::Slider> m_BgmSlider;
    engine::Handle<engine::ui::Slider> m_SfxSlider;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override;
    bool TryClose() override;
    void Update() override;

private:
    const ZKPopupArgs_IngamePause* Record() const;
    void UpdateUIState();
    void ShowQuestion(bool show);
    void ApplySliderVolumes();
    void SyncSlidersFromVolumes();

    bool m_volumesChanged = false;
};
