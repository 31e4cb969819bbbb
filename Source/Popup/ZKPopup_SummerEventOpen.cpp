/*
 * Builds the popup that announces a seasonal event and registers it under two template paths, one
 * for summer and one for Halloween. Both paths lead to the same builder with a flag that picks
 * tint, texts and event sprite, so a layout change reaches both looks. The component itself keeps
 * no record of which look it was built with.
 */
#include "ZKPopup_SummerEventOpen.h"

#include "ZKPopupBuild.h"
#include "ZKPopupText.h"
#include "ZKUIGoodsInfo.h"

#include "engine/TemplateLibrary.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_SummerEventOpen;

void Build(engine::Object& root, bool halloween)
{
    auto* popup = root.AddComponent<P>();
    const engine::Color tint = halloween ? engine::Color{1.0f, 0.85f, 0.7f, 1} : engine::Color{0.85f, 1.0f, 0.85f, 1};
    engine::Object& panel = PB::Panel(root, {620, 600}, tint);
    PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 235, 0},
                halloween ? ZKPopupText::Get(P::Texts::HalloweenTitle, "Halloween has begun!")
                          : ZKPopupText::Get(P::Texts::SummerTitle, "The summer event has begun!"));
    PB::B::AddSprite(panel, "Sprite_Event", PB::B::CommonAtlas,
                     std::string(ZKUIGoodsInfo::GetEventCounterSpriteName(halloween ? 2 : 1)), {160, 160},
                     {0, 100, 0}, 20);
    PB::Caption(panel, "Label_Body", 30, {540, 110}, {0, -45, 0},
                halloween ? ZKPopupText::Get(P::Texts::HalloweenBody, "Collect candy in stages and trade it for treats.")
                          : ZKPopupText::Get(P::Texts::SummerBody,
                                             "Collect watermelons in stages and trade them for prizes."));
    PB::TextButton(panel, "Button_Close", "UI_Button_Grey", {-130, -205, 0}, ZKPopupText::Get(900306, "No"),
                   PB::On(popup, &P::OnClickClose));
    PB::TextButton(panel, "Button_Play", "UI_Button_Green", {130, -205, 0}, ZKPopupText::Get(P::Texts::Play, "Play"),
                   PB::On(popup, &P::OnClickPlay));
}

// A path the library already knows is left as it is, so a repeated call does not replace its
// builder.
void Register(engine::TemplateLibrary& library, const char* path, const char* name, bool halloween)
{
    if (library.Find(path))
        return;
    engine::TemplateNode node;
    node.name = name;
    node.active = false;
    // The flag is captured by value because the builder outlives this call's parameters.
    library.Register(path, std::move(node), [halloween](engine::Object& root) { Build(root, halloween); });
}
} // namespace

void ZKPopup_SummerEventOpen::RegisterTemplate(engine::TemplateLibrary& library)
{
    Register(library, TemplatePath, "UIPopup_SummerEventOpen", false);
    Register(library, HalloweenTemplatePath, "UIPopup_HalloweenOpen", true);
}

bool ZKPopup_SummerEventOpen::CanShow(const ZKPopupArgs& args)
{
    // Both seasons arrive in this one record type, so the check does not tell them apart.
    return dynamic_cast<const ZKPopupArgs_SummerEventOpen*>(&args) != nullptr;
}
