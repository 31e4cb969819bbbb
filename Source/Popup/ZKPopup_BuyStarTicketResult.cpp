/*
 * Tells the player that the star ticket is theirs and plays a sound with it. Build puts the sound
 * component on the root beside the popup and OnShow plays it, so it is heard on every showing. The
 * texts are fixed when the template is built, and the OK button confirms the popup.
 */
#include "ZKPopup_BuyStarTicketResult.h"

#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKUISound.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_BuyStarTicketResult;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    auto* sound = root.AddComponent<ZKUISound>();
    sound->SetSoundID(P::SoundID);
    // The sound is started by hand, by the Play call in OnShow.
    sound->SetTrigger(ZKUISoundTrigger::Custom);
    popup->m_Sound = sound;
    engine::Object& panel = PB::Panel(root, {580, 560});
    PB::Caption(panel, "Label_Title", 46, {520, 64}, {0, 210, 0}, ZKPopupText::Get(P::Texts::Title, "Star ticket"));
    PB::B::AddSprite(panel, "Sprite_Star", PB::B::CommonAtlas, "Icon_Star", {150, 150}, {0, 70, 0}, 21);
    PB::Caption(panel, "Label_Body", 32, {520, 100}, {0, -75, 0},
                ZKPopupText::Get(P::Texts::Body, "The star ticket is yours! Its rewards are open."));
    PB::TextButton(panel, "Button_Ok", "UI_Button_Green", {0, -195, 0}, ZKPopupText::Get(P::Texts::Ok, "OK"),
                   PB::On(popup, &P::OnClickOk), {280, 90});
}
} // namespace

void ZKPopup_BuyStarTicketResult::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Keeps the template already registered under this path.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_BuyStarTicketResult";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_BuyStarTicketResult::CanShow(const ZKPopupArgs& args)
{
    // Checked by type, not by the args' popup kind; the args carry no data that OnShow would read.
    return dynamic_cast<const ZKPopup_BuyStarTicketResultArgs*>(&args) != nullptr;
}

bool ZKPopup_BuyStarTicketResult::OnShow(ZKPopupArgs&)
{
    if (ZKUISound* sound = m_Sound.Get())
        sound->Play();
    return true;
}
