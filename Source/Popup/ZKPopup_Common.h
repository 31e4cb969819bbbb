#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupOpener.h"

#include "engine/Handle.h"

#include <array>
#include <string>

class ZKUISound;
namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
}
} // namespace engine

class ZKPopup_CommonArgs final : public ZKPopupArgs
{
public:
    ZKPopup_CommonArgs() : ZKPopupArgs(ZKPopupType::Common) {}

    ZKCommonPopupButtonType ButtonType = ZKCommonPopupButtonType::Confirm;
    std::string Title;
    std::string Text;
    bool MuteYesButtonSound = false;
};

// The game's one message box: a title, a text and one confirm button or a
// yes/no pair. The back key never closes it: the player answers.
class ZKPopup_Common final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_Common";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // The yes button's click (the sound table's Click).
    static constexpr uint32_t YesButtonSoundID = 9101;

    // The confirm layout's button: confirms once the popup is ready.
    void OnClick_Close();
    void OnClickYes() { Confirm(); }
    void OnClickNo() { Close(); }
    // Whether the layout is the one-button one (confirmed or not).
    bool TryConfirm();

    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::ui::Label> m_ContextLabel;
    engine::Handle<ZKUISound> m_YesButtonSound;
    std::array<engine::Handle<engine::Object>, 2> m_ButtonGroupContainer;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool TryClose() override { return true; }

private:
    const ZKPopup_CommonArgs* Record() const;
    void UpdateUIState();
};
