/*
 * Builds and registers the popup that tells the player the season's star chests are all open.
 * RegisterTemplate stores Build under the template path, and Build puts the popup component, its
 * captions and one OK button on the root it is given. The press ends in the popup's Confirm.
 */
#include "ZKPopup_StarChestSeasonComplete.h"

#include "ZKPopupBuild.h"
#include "ZKPopupText.h"

#include "engine/TemplateLibrary.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_StarChestSeasonComplete;

void Confirm(P* popup)
{
    popup->Confirm();
}

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 560});
    PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 200, 0},
                ZKPopupText::Get(P::Texts::Title, "Season complete!"));
    PB::B::AddSprite(panel, "Sprite_Star", PB::B::CommonAtlas, "Icon_Star", {150, 150}, {0, 60, 0}, 20);
    PB::Caption(panel, "Label_Body", 30, {520, 90}, {0, -70, 0},
                ZKPopupText::Get(P::Texts::Body, "Every star chest of this season is open. A new season starts soon."));
    PB::TextButton(panel, "Button_Ok", "UI_Button_Green", {0, -195, 0}, ZKPopupText::Get(P::Texts::Ok, "OK"),
                   [popup = engine::Handle<P>(popup)]
                   {
                       // The button keeps a handle instead of a raw pointer, so a press does
                       // nothing once the handle yields null or the popup is no longer showing.
                       if (P* p = popup.Get(); p && p->IsShow())
                           Confirm(p);
                   });
}
} // namespace

void ZKPopup_StarChestSeasonComplete::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_StarChestSeasonComplete";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}
