/*
 * Asks for a store rating and hands the answer back through the popup's own args. Later and Never
 * go through Answer, which writes the choice into the args and closes, while Rate now confirms
 * without touching NextShowType. Acting on the answer is left to the opener's callbacks.
 */
#include "ZKPopup_AppEvaluateRequest.h"

#include "ZKPopupBuild.h"
#include "ZKPopupText.h"

#include "engine/TemplateLibrary.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_AppEvaluateRequest;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 640});
    PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 255, 0}, ZKPopupText::Get(P::Texts::Title, "Enjoying the game?"));
    // Five stars in a row, 90 apart and centred: x runs -180, -90, 0, 90, 180.
    for (int i = 0; i < 5; ++i)
        PB::B::AddSprite(panel, "Sprite_Star" + std::to_string(i), PB::B::CommonAtlas, "Icon_Star", {80, 80},
                         {-180.0f + 90.0f * static_cast<float>(i), 160, 0}, 20);
    PB::Caption(panel, "Label_Body", 30, {520, 100}, {0, 50, 0},
                ZKPopupText::Get(P::Texts::Body, "Would you rate it in the store? It helps us a lot."));
    PB::TextButton(panel, "Button_Rate", "UI_Button_Green", {0, -70, 0}, ZKPopupText::Get(P::Texts::RateNow, "Rate now"),
                   PB::On(popup, &P::OnClickRate), {360, 90});
    PB::TextButton(panel, "Button_Later", "UI_Button_Blue", {-130, -185, 0}, ZKPopupText::Get(P::Texts::Later, "Later"),
                   PB::On(popup, &P::OnClickAfterRate));
    PB::TextButton(panel, "Button_Exit", "UI_Button_Grey", {130, -185, 0}, ZKPopupText::Get(P::Texts::Never, "Never"),
                   PB::On(popup, &P::OnClickExit));
}
} // namespace

void ZKPopup_AppEvaluateRequest::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A template already registered at this path wins, so a second call changes nothing.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_AppEvaluateRequest";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_AppEvaluateRequest::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_AppEvaluateRequest*>(&args) != nullptr;
}

void ZKPopup_AppEvaluateRequest::Answer(ZKAppEvaluateShowType type)
{
    // The answer has to be stored before Close, since the opener's callbacks read it from this
    // same object. If the data is of another type, the popup closes without recording anything.
    if (auto* record = dynamic_cast<ZKPopupArgs_AppEvaluateRequest*>(GetData().get()))
        record->NextShowType = type;
    Close();
}
