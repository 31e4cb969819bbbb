/*
 * Builds and drives the popup that sets this device's level and gold beside those of the saved
 * game. BuildDataSync creates the popup component, then the labels and the two question groups,
 * and leaves handles to them in the component's fields. Showing the popup fills the labels from
 * the args and goes back to the first question. From then on the buttons either swap the two
 * groups or end the popup through Confirm or Close; nothing here loads or writes a save.
 */
#include "ZKPopup_DataSync.h"

#include "ZKHudBuild.h"
#include "ZKUITextTranslation.h"
#include "ZKUINumberText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <string>

namespace
{
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_DataSync;

// The button keeps an engine handle instead of a raw pointer, so each click looks the popup up
// again and does nothing once the handle no longer resolves.
std::function<void()> On(P* popup, void (P::*handler)())
{
    return [popup = engine::Handle<P>(popup), handler]
    {
        if (P* p = popup.Get())
            (p->*handler)();
    };
}

// A button whose words are the text id's in the player's language.
void AddTextButton(Object& parent, std::string name, std::string sprite, engine::Vector3 position, uint32_t textId,
                   std::string text, std::function<void()> onClick)
{
    // The text is passed without a move, because the same string is still needed for Attach below.
    engine::ui::Sprite* button = B::AddTextButton(parent, std::move(name), std::move(sprite), {230, 90}, position,
                                                  text, 34, std::move(onClick));
    // The label is found by its child name. When there is no such child, the button gets no
    // translation.
    if (Object* label = button->GetObject().FindChild("Label"))
        ZKUITextTranslation::Attach(label->GetComponent<engine::ui::Label>(), textId, std::move(text));
}

// One side's column: its caption, best cleared level and gold.
void AddColumn(Object& panel, const char* name, uint32_t captionId, const char* caption, float x,
               engine::Handle<engine::ui::Label>& level,
               engine::Handle<engine::ui::Label>& gold)
{
    // Everything below is a child of the column, so x shifts the whole side. With columns at -140
    // and 140 and backgrounds 250 wide, a gap of 30 stays between them.
    Object* column = B::Child(panel, name, {x, 40, 0});
    B::AddSprite(*column, "BG", B::CommonAtlas, "UI_Panel", {250, 200}, {}, 15)->SetColor({0.86f, 0.76f, 0.6f, 1});
    ZKUITextTranslation::Attach(B::AddLabel(*column, "Label_Caption", 30, {230, 44}, {0, 70, 0}, 20), captionId,
                                caption);
    ZKUITextTranslation::Attach(B::AddLabel(*column, "Label_LevelCaption", 26, {110, 40}, {-55, 15, 0}, 20), 539906,
                                "Level");
    // Only the value labels go back through the references, since their numbers change with each
    // show; the captions stay with their text ids.
    level = B::AddLabel(*column, "Label_Level", 30, {110, 40}, {55, 15, 0}, 20);
    ZKUITextTranslation::Attach(B::AddLabel(*column, "Label_GoldCaption", 26, {110, 40}, {-55, -45, 0}, 20), 900604,
                                "Gold");
    gold = B::AddLabel(*column, "Label_Gold", 30, {130, 40}, {55, -45, 0}, 20);
}

void BuildDataSync(Object& root)
{
    // The component comes first: the columns write into its handles, and the button callbacks need
    // its address.
    auto* popup = root.AddComponent<P>();
    // The dim takes every touch, so nothing under the popup hears one.
    engine::ui::Sprite* dim = B::AddSprite(root, "Dim", "", "", {720, 2000}, {}, 0);
    dim->SetColor({0, 0, 0, 0.6f});
    dim->SetHitTarget(true);

    Object* panel = B::Child(root, "Panel");
    B::AddSprite(*panel, "BG", B::CommonAtlas, "UI_Panel", {600, 640}, {}, 10)->SetHitTarget(true);
    ZKUITextTranslation::Attach(B::AddLabel(*panel, "Label_Title", 44, {540, 60}, {0, 270, 0}, 20), 900601,
                                "Saved game found");
    // The level handle goes before the gold handle. Both have the same type, so swapping them
    // would still compile and show each number under the wrong caption.
    AddColumn(*panel, "Group_Local", 900602, "This device", -140, popup->m_LocalClearLabel, popup->m_LocalGoldLabel);
    AddColumn(*panel, "Group_Server", 900603, "Saved game", 140, popup->m_ServerClearLabel,
              popup->m_ServerGoldLabel);

    Object* first = B::Child(*panel, "Group_SyncQuestion");
    ZKUITextTranslation::Attach(B::AddLabel(*first, "Label_Question", 30, {540, 80}, {0, -130, 0}, 20), 900605,
                                "Take the saved game? The game restarts with it.");
    AddTextButton(*first, "Button_Sync", "UI_Button_Green", {-130, -240, 0}, 900606, "Take it",
                  On(popup, &P::OnClickSync));
    AddTextButton(*first, "Button_NotSync", "UI_Button_Red", {130, -240, 0}, 900607, "Keep mine",
                  On(popup, &P::OnClickShowNotSync));
    popup->m_SyncQuestionGroup = first;

    // This group uses the same places as the first for its question and buttons, so only one of
    // the two may be active at a time.
    Object* second = B::Child(*panel, "Group_DontSyncQuestion", {}, false);
    ZKUITextTranslation::Attach(B::AddLabel(*second, "Label_Question", 30, {540, 80}, {0, -130, 0}, 20), 900608,
                                "Keep this device's game? The saved game is replaced.");
    AddTextButton(*second, "Button_NotSyncConfirm", "UI_Button_Red", {-130, -240, 0}, 900609, "Replace",
                  On(popup, &P::OnClickNotSyncConfirm));
    AddTextButton(*second, "Button_NotSyncRefuse", "UI_Button_Blue", {130, -240, 0}, 900610, "Back",
                  On(popup, &P::OnClickNotSyncRefuse));
    popup->m_DontSyncQuestionGroup = second;
}

void SetText(const engine::Handle<engine::ui::Label>& label, std::string text)
{
    if (engine::ui::Label* l = label.Get())
        l->SetText(std::move(text));
}
} // namespace

void ZKPopup_DataSync::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A second registration leaves the template already in the library as it is.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_DataSync";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildDataSync);
}

bool ZKPopup_DataSync::CanShow(const ZKPopupArgs& args)
{
    // The test goes by the args' real class, the same one OnShow reads them as.
    return dynamic_cast<const ZKPopupArgs_DataSync*>(&args) != nullptr;
}

bool ZKPopup_DataSync::OnShow(ZKPopupArgs& args)
{
    // Args of another class leave the labels as they were, and the popup is still shown.
    if (const auto* record = dynamic_cast<const ZKPopupArgs_DataSync*>(&args))
        UpdateUIState(*record);
    return true;
}

void ZKPopup_DataSync::UpdateUIState(const ZKPopupArgs_DataSync& args)
{
    SetText(m_LocalClearLabel, std::to_string(args.LocalClearLevel));
    SetText(m_LocalGoldLabel, ZKUINumberText::Grouped(args.LocalGold));
    SetText(m_ServerClearLabel, std::to_string(args.ServerClearLevel));
    SetText(m_ServerGoldLabel, ZKUINumberText::Grouped(args.ServerGold));
    // The popup may have been closed from the second question; without this, a later show of the
    // same object would begin there.
    ShowSyncQuestion(true);
}

void ZKPopup_DataSync::ShowSyncQuestion(bool first)
{
    // Each handle is checked by itself, so a missing group does not keep the other from being
    // switched.
    if (Object* o = m_SyncQuestionGroup.Get())
        o->SetActive(first);
    if (Object* o = m_DontSyncQuestionGroup.Get())
        o->SetActive(!first);
}

bool ZKPopup_DataSync::IsSyncQuestionShown() const
{
    // This reads the group's own active flag, and a handle that no longer resolves counts as not
    // shown.
    const Object* o = m_SyncQuestionGroup.Get();
    return o && o->IsActiveSelf();
}
