#pragma once

#include "ZKSceneBase.h"

#include "engine/Math.h"
#include "engine/Platform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The lobby field. Until the lobby is built it shows the game's title and the
// sample stages of the tables as a list of buttons: a press and release on
// the same button enters that stage.
class ZKFieldSceneFramework final : public ZKSceneBase
{
public:
    struct StageLine
    {
        uint32_t uid;
        std::string name;
    };

    void OnRelease() override {}
    void OnSetArgument(const ZKSceneChangeArgs* argument) override;
    engine::Routine OnStartRoutine() override;
    void OnLateUpdate() override {}
    void OnStartedUpdate() override;
    void OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list) override;
    void OnInitialize() override {}
    void OnDraw(engine::DrawList& list) override;

    // Into the in-game scene with the stage of that uid; false when the
    // change is refused. entryPaid: the entry request has been answered
    // already (by the stage-enter popup's caller), so the scene sends none.
    bool EnterStage(uint32_t stageUid, bool entryPaid = false, std::vector<uint32_t> boostIDs = {});
    // What a press on a stage's button does; none: the stage starts at once.
    // The popups set it to open the stage-enter popup first.
    using StagePicker = std::function<void(ZKFieldSceneFramework& field, uint32_t stageUid)>;
    static void SetStagePicker(StagePicker picker) { s_stagePicker = std::move(picker); }

    // A pointer event in screen units (the 720 x 1280 reference); true when
    // it landed on a stage's button.
    bool OnPointer(const engine::InputEvent& event);
    // The button of the stage at that index, in screen units, where the
    // list's scroll has put it.
    engine::Rect GetStageButton(size_t index) const;
    // How far the list is scrolled, 0 at its top, at most GetMaxScroll.
    float GetScroll() const { return m_scroll; }
    float GetMaxScroll() const;
    // A drag moves the list this far before it stops being a press.
    static constexpr float DragSlop = 12.0f;
    // One wheel step moves the list by a row.
    static constexpr float RowStep = 62.0f;
    // The title over the stage list.
    static constexpr uint32_t PickStageText = 900401;

    const std::vector<StageLine>& GetStages() const { return m_stages; }

    // The player's character beside the title; the characters subsystem
    // hands in its drawing at boot (none: the field draws without her).
    using CharacterDrawer = std::function<void(engine::DrawList& list, engine::Vector2 feet, float scale)>;
    static void SetCharacterDrawer(CharacterDrawer drawer) { s_characterDrawer = std::move(drawer); }
    // The lobby draws her too.
    static const CharacterDrawer& GetCharacterDrawer() { return s_characterDrawer; }
    static constexpr engine::Vector2 CharacterFeet{622, 250};
    static constexpr float CharacterScale = 0.6f;
    const ZKFieldSceneArgs& GetArgs() const { return m_args; }

private:
    static inline StagePicker s_stagePicker;
    ZKFieldSceneArgs m_args;
    int StageAt(engine::Vector2 screen) const;

    static inline CharacterDrawer s_characterDrawer;
    std::vector<StageLine> m_stages;
    int m_pressed = -1;
    float m_scroll = 0;
    bool m_down = false;
    bool m_dragging = false;
    float m_downY = 0;
    float m_downScroll = 0;
};
