#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>

class ZKPlayerInputController;

// The banner of the block-select mode (a skill or item waiting for its
// block) with the cancel buttons of the item and the skill.
namespace engine::ui
{
class Label;
}

class ZKUIBlockSelectInfo final : public engine::Component
{
public:
    // Over the block-select lift (ZKUIIngameMain::BlockSelectLiftPanelDepth).
    static constexpr int PanelDepth = 30;
    // The banner's standing words: what the player is to do now.
    static constexpr uint32_t GuideTextId = 900101;

    engine::Handle<engine::Object> m_PanelGroup;
    engine::Handle<engine::ui::Label> m_GuideLabel;
    engine::Handle<engine::Object> m_ItemCancelBtn;
    engine::Handle<engine::Object> m_SkillCancelBtn;

    static ZKUIBlockSelectInfo* Create(engine::Object& parent);

    void SetInputController(ZKPlayerInputController* input) { m_input = input; }
    void SetActive(bool on);
    void SetActivePanelGroup(bool on);
    void SetActiveItemCancelBtn(bool on);
    void SetActiveSkillCancelBtn(bool on);
    void SetCancelBtnPosition(engine::Vector3 worldPosition);
    // Both cancel buttons: the input controller leaves the mode.
    void OnClickCancel();

protected:
    void OnDestroy() override { m_input = nullptr; }

private:
    ZKPlayerInputController* m_input = nullptr;
};
