/*
 * Builds a notice from a dark band, a framed box and two lines of text, and lets its owner fill,
 * show and hide it. Create makes the objects and keeps handles to the two labels; Set writes
 * through those handles and skips a label that is gone. Message only makes a string, so its result
 * has to be passed to Set to appear.
 */
#include "ZKUIPvpDisconnectPanel.h"

#include "ZKHudBuild.h"
#include "ZKTextFormat.h"
#include "ZKTextLookup.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
} // namespace

ZKUIPvpDisconnectPanel* ZKUIPvpDisconnectPanel::Create(engine::Object& parent)
{
    engine::Object* root = B::Child(parent, "PvpDisconnectPanel", {}, false);
    auto* layer = root->AddComponent<engine::ui::Panel>();
    layer->SetDepth(PanelDepth);
    layer->SetSortingOrder(PanelSortingOrder);
    auto* panel = root->AddComponent<ZKUIPvpDisconnectPanel>();
    // A dark band across the screen, so the board under it reads as halted.
    B::AddSprite(*root, "Dim", "", "", {720, 320}, {}, 79)->SetColor({0, 0, 0, 0.55f});
    B::AddSprite(*root, "BG", B::CommonAtlas, "UI_Panel", {600, 240}, {}, 80);
    engine::ui::Label* subject = B::AddLabel(*root, "Subject", 36, {560, 56}, {0, 55, 0}, 81);
    subject->SetColor({0.85f, 0.25f, 0.2f, 1});
    panel->_subjectLabel = subject;
    panel->_contextLabel = B::AddLabel(*root, "Context", 28, {560, 110}, {0, -35, 0}, 81);
    return panel;
}

std::string ZKUIPvpDisconnectPanel::Message(uint32_t messageTextId, int32_t remainSeconds)
{
    return ZKTextFormat::Format(ZKTextLookup::GetText(messageTextId), remainSeconds);
}

void ZKUIPvpDisconnectPanel::Set(const std::string& subject, const std::string& context)
{
    if (engine::ui::Label* label = _subjectLabel.Get())
        label->SetText(subject);
    if (engine::ui::Label* label = _contextLabel.Get())
        label->SetText(context);
}

void ZKUIPvpDisconnectPanel::SetActive(bool on)
{
    // Repeating the present state makes no call on the object.
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

bool ZKUIPvpDisconnectPanel::IsShown() const
{
    // Reads the object's own flag, so this can be true while an inactive parent keeps the panel
    // off the screen.
    return GetObject().IsActiveSelf();
}
