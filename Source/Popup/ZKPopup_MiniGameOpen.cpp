/*
 * Builds and runs one popup that announces any of four modes. The template holds a picture group
 * for each mode, all created hidden, and showing the popup turns on the one that matches the mode
 * in the arguments. Open packs the mode and the two callbacks into those arguments, CanShow
 * accepts only that argument type, and UpdateUIState reads them back through GetData.
 */
#include "ZKPopup_MiniGameOpen.h"

#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
using P = ZKPopup_MiniGameOpen;

// One mode's picture and name.
engine::Object* Group(engine::Object& panel, const char* name, uint32_t textId, const char* words,
                      engine::Color tint)
{
    engine::Object* group = B::Child(panel, name, {}, false);
    B::AddSprite(*group, "Picture", B::CommonAtlas, "UI_Panel", {420, 260}, {0, 60, 0}, 14)->SetColor(tint);
    ZKPopupBuild::Caption(*group, "Label_Name", 52, {400, 70}, {0, 60, 0}, ZKPopupText::Get(textId, words));
    return group;
}

void BuildOpen(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = ZKPopupBuild::Panel(root, {600, 640});
    ZKPopupBuild::Caption(panel, "Label_Title", 40, {520, 56}, {0, 250, 0},
                          ZKPopupText::Get(P::OpenedTextId, "Now open!"));
    popup->m_PuzzleContentsGroup = Group(panel, "PuzzleContents", 901826, "Puzzle", {0.99f, 0.80f, 0.86f, 1});
    popup->m_TriPeaksGroup = Group(panel, "TriPeaks", 901825, "TriPeaks", {0.80f, 0.93f, 0.78f, 1});
    popup->m_MergeMatchGroup = Group(panel, "MergeMatch", 901812, "Merge Match", {0.99f, 0.90f, 0.60f, 1});
    popup->m_PvpGroup = Group(panel, "Pvp", 901827, "PvP", {0.75f, 0.85f, 0.98f, 1});
    ZKPopupBuild::TextButton(panel, "Button_Play", "UI_Button_Green", {0, -220, 0},
                             ZKPopupText::Get(901813, "Play"), ZKPopupBuild::On(popup, &P::OnClickPlay), {300, 96});
    ZKPopupBuild::TextButton(panel, "Button_Close", "UI_Button_Red", {240, 270, 0}, "X",
                             ZKPopupBuild::On(popup, &P::OnClickClose), {70, 70});
}
} // namespace

void ZKPopup_MiniGameOpen::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A path that is already registered is left alone, so this may be called again.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_MinigameContentsOpen";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildOpen);
}

bool ZKPopup_MiniGameOpen::Open(ZKMinigameContentsType type, std::function<void()> play, std::function<void()> closed)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    if (!popups)
        return false;
    auto args = std::make_shared<ZKPopupArgs_MinigameContentsOpen>();
    args->ContentsType = type;
    ZKPopupBuild::SetActions(*args, std::move(play), std::move(closed));
    // An accepted request is not enough: the answer is true only if the popup is also on show at
    // this point.
    return popups->OpenPopup(args) && popups->IsPopupShown(ZKPopupType::MinigameContentsOpen);
}

bool ZKPopup_MiniGameOpen::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_MinigameContentsOpen*>(&args) != nullptr;
}

bool ZKPopup_MiniGameOpen::OnShow(ZKPopupArgs&)
{
    UpdateUIState();
    return true;
}

void ZKPopup_MiniGameOpen::UpdateUIState()
{
    const auto* record = dynamic_cast<const ZKPopupArgs_MinigameContentsOpen*>(GetData().get());
    // The order must follow the values of ZKMinigameContentsType, because the index is compared
    // with the cast value: MergeMatch is 2 and shows the third group. A new mode needs its handle
    // at the matching place and a higher loop bound.
    const engine::Handle<engine::Object>* groups[] = {&m_PuzzleContentsGroup, &m_TriPeaksGroup, &m_MergeMatchGroup,
                                                       &m_PvpGroup};
    // No index equals -1, so without a record of the right type all four groups are hidden.
    const auto shown = record ? static_cast<int32_t>(record->ContentsType) : -1;
    for (int32_t i = 0; i < 4; ++i)
        ZKPopupBuild::SetShown(*groups[i], i == shown);
}
