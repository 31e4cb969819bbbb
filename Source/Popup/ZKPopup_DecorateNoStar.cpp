/*
 * Builds a fixed notice with two buttons for a player who lacks stars. Its texts are set once in
 * Build, so a showing has nothing to fill in: No closes the popup, Play confirms it, and what
 * follows is left to the opener's callbacks.
 */
#include "ZKPopup_DecorateNoStar.h"

#include "ZKPopupBuild.h"
#include "ZKPopupText.h"

#include "engine/TemplateLibrary.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_DecorateNoStar;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 520});
    PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 195, 0}, ZKPopupText::Get(P::Texts::Title, "Not enough stars"));
    PB::B::AddSprite(panel, "Sprite_Star", PB::B::CommonAtlas, "Icon_Star", {120, 120}, {0, 85, 0}, 20);
    PB::Caption(panel, "Label_Body", 30, {520, 100}, {0, -35, 0},
                ZKPopupText::Get(P::Texts::Body, "Clear stages to earn the stars this decoration needs."));
    PB::TextButton(panel, "Button_Close", "UI_Button_Grey", {-130, -170, 0},
                   ZKPopupText::Get(900306, "No"), PB::On(popup, &P::OnClickClose));
    PB::TextButton(panel, "Button_Play", "UI_Button_Green", {130, -170, 0},
                   ZKPopupText::Get(P::Texts::Play, "Play"), PB::On(popup, &P::OnClickPlay));
}
} // namespace

void ZKPopup_DecorateNoStar::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Registering again keeps the template already there.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_DecorateNoStar";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_DecorateNoStar::CanShow(const ZKPopupArgs& args)
{
    // These arguments carry no data; the cast only makes sure that the popup was opened with its
    // own type.
    return dynamic_cast<const ZKPopupArgs_DecorateNoStar*>(&args) != nullptr;
}
