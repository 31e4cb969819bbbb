/*
 * Builds and runs a message popup with a title, a text and either one OK button or a Yes/No pair.
 * The args decide which: UpdateUIState reads them through Record at each showing and switches the
 * button groups. The OK button goes through TryConfirm, so that it confirms rather than merely
 * closes.
 */
#include "ZKPopup_Common.h"

#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKUISound.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_Common;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 460});
    popup->m_NameLabel = PB::Caption(panel, "Label_Title", 42, {540, 60}, {0, 170, 0});
    engine::ui::Label* body = PB::Caption(panel, "Label_Context", 32, {540, 200}, {0, 30, 0});
    popup->m_ContextLabel = body;

    engine::Object* confirm = PB::B::Child(panel, "Group_Confirm");
    PB::TextButton(*confirm, "Button_Confirm", "UI_Button_Green", {0, -150, 0},
                   ZKPopupText::Get(900304, "OK"), PB::On(popup, &P::OnClick_Close));
    engine::Object* yesNo = PB::B::Child(panel, "Group_YesNo", {}, false);
    engine::Object* yes = PB::TextButton(*yesNo, "Button_Yes", "UI_Button_Green", {-130, -150, 0},
                                         ZKPopupText::Get(900305, "Yes"), PB::On(popup, &P::OnClickYes));
    auto* click = yes->AddComponent<ZKUISound>();
    click->SetSoundID(P::YesButtonSoundID);
    popup->m_YesButtonSound = click;
    PB::TextButton(*yesNo, "Button_No", "UI_Button_Red", {130, -150, 0}, ZKPopupText::Get(900306, "No"),
                   PB::On(popup, &P::OnClickNo));
    // The position is the meaning: UpdateUIState shows the group whose index equals the
    // ButtonType's number, so this order must match that enum.
    popup->m_ButtonGroupContainer = {confirm, yesNo};
}
} // namespace

void ZKPopup_Common::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_Common";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

// Null when the popup has no args or args of another type; callers test for it.
const ZKPopup_CommonArgs* ZKPopup_Common::Record() const
{
    return dynamic_cast<const ZKPopup_CommonArgs*>(GetData().get());
}

bool ZKPopup_Common::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_CommonArgs*>(&args) != nullptr;
}

bool ZKPopup_Common::OnShow(ZKPopupArgs&)
{
    UpdateUIState();
    return true;
}

void ZKPopup_Common::UpdateUIState()
{
    const ZKPopup_CommonArgs* record = Record();
    if (!record)
        return;
    const auto layout = static_cast<size_t>(record->ButtonType);
    // Exactly one group can match: type 0 shows the first and hides the second. A number past the
    // last group hides both.
    for (size_t i = 0; i < m_ButtonGroupContainer.size(); ++i)
        ZKPopupBuild::SetShown(m_ButtonGroupContainer[i], i == layout);
    ZKPopupBuild::SetText(m_NameLabel, record->Title);
    ZKPopupBuild::SetText(m_ContextLabel, record->Text);
    if (ZKUISound* sound = m_YesButtonSound.Get())
        sound->SetEnabled(!record->MuteYesButtonSound);
}

// True means the popup is of the one-button kind, not that it has closed. While CanCloseNow
// refuses, it still returns true, so OnClick_Close doesn't go on to Close.
bool ZKPopup_Common::TryConfirm()
{
    const ZKPopup_CommonArgs* record = Record();
    if (!record || record->ButtonType != ZKCommonPopupButtonType::Confirm)
        return false;
    if (CanCloseNow())
        Confirm();
    return true;
}

void ZKPopup_Common::OnClick_Close()
{
    if (!TryConfirm())
        Close();
}
