#pragma once

#include "ZKIngameLocalEntry.h"
#include "ZKPopupObject.h"
#include "ZKPopupSkillDemo.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine


class ZKPopup_ConsumeItemExplainArgs final : public ZKPopupArgs
{
public:
    ZKPopup_ConsumeItemExplainArgs() : ZKPopupArgs(ZKPopupType::ConsumeItemExplain) {}
    uint32_t ItemUID = 0;
    // The device's "seen" flag of the item's slot on the item bar.
    ZKIngameLocalKind ExplainFlag = ZKIngameLocalKind::ItemExplain1;
};

// What a consume item does, shown before its first use: its name and words,
// its picture, its skill played again and again on a small board, a tick
// that stops the popup opening again for that slot, and the use button.
class ZKPopup_ConsumeItemExplain final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_ConsumeItemExplain";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // onUse runs when the player takes the use button; a close runs nothing.
    static bool Open(uint32_t itemUID, ZKIngameLocalKind flag, std::function<void()> onUse);
    struct Texts
    {
        static constexpr uint32_t Use = 902310;
        static constexpr uint32_t DontShowAgain = 902311;
    };

    engine::Handle<engine::ui::Label> m_TitleLabel;
    engine::Handle<engine::ui::Label> m_ExplainLabel;
    engine::Handle<engine::ui::Sprite> m_IconSptrite;
    engine::Handle<engine::ui::Sprite> m_ToggleSprite;
    // Where the demonstration's board sits on the panel.
    engine::Handle<engine::Object> m_DemoParent;

    void UpdateUIState();
    void RefreshToggle();
    void ToggleShowExplain();
    void OnClickExecuteItem() { Confirm(); }
    void OnClick_Close() { Close(); }

    ZKIngameSkillExplain* GetSkillExplain() const { return m_IngameSkillExplain.Get(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;

private:
    ZKPopupSkillDemo m_IngameSkillExplain;
};
