#include "ZKUIBlockSelectInfo.h"

#include "ZKHudBuild.h"
#include "ZKPlayerInputController.h"
#include "ZKTextLookup.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <string>

ZKUIBlockSelectInfo* ZKUIBlockSelectInfo::Create(engine::Object& parent)
{
    using B = ZKHudBuild;
    engine::Object* root = B::Child(parent, "BlockSelectInfo", {}, false);
    auto* info = root->AddComponent<ZKUIBlockSelectInfo>();
    // Its own panel keeps the cancel buttons over the item button the mode lifts.
    root->AddComponent<engine::ui::Panel>()->SetDepth(PanelDepth);
    engine::Object* panel = B::Child(*root, "PanelGroup", {0, 340, 0}, false);
    info->m_PanelGroup = panel;
    B::AddSprite(*panel, "BG", B::CommonAtlas, "UI_Panel", {560, 70}, {}, 70);
    // The text comes with the mode that opens the banner; it starts empty.
    B::AddLabel(*panel, "Label", 28, {520, 50}, {}, 71)->SetText("");
    // Under it the banner's own words, read from the tables when it opens.
    info->m_GuideLabel = B::AddLabel(*panel, "Guide", 28, {520, 50}, {}, 71);
    const engine::Handle<ZKUIBlockSelectInfo> handle(info);
    const auto cancel = [&](std::string name)
    {
        engine::Object* button = B::Child(*root, std::move(name), {}, false);
        // On the chosen icon's top-right corner, so the icon stays readable under it.
        B::AddButton(*B::AddSprite(*button, "BG", B::CommonAtlas, "Icon_Close", {52, 52}, {38, 38, 0}, 72),
                     [handle]
                     {
                         if (ZKUIBlockSelectInfo* i = handle.Get())
                             i->OnClickCancel();
                     });
        return button;
    };
    info->m_ItemCancelBtn = cancel("ItemCancelBtn");
    info->m_SkillCancelBtn = cancel("SkillCancelBtn");
    return info;
}

void ZKUIBlockSelectInfo::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

void ZKUIBlockSelectInfo::SetActivePanelGroup(bool on)
{
    if (engine::ui::Label* guide = m_GuideLabel.Get(); guide && on)
        guide->SetText(ZKTextLookup::GetText(GuideTextId));
    if (engine::Object* panel = m_PanelGroup.Get())
        panel->SetActive(on);
}

void ZKUIBlockSelectInfo::SetActiveItemCancelBtn(bool on)
{
    if (engine::Object* button = m_ItemCancelBtn.Get())
        button->SetActive(on);
}

void ZKUIBlockSelectInfo::SetActiveSkillCancelBtn(bool on)
{
    if (engine::Object* button = m_SkillCancelBtn.Get())
        button->SetActive(on);
}

void ZKUIBlockSelectInfo::SetCancelBtnPosition(engine::Vector3 worldPosition)
{
    for (const auto& handle : {m_ItemCancelBtn, m_SkillCancelBtn})
        if (engine::Object* button = handle.Get())
            button->GetTransform().SetPosition(worldPosition);
}

void ZKUIBlockSelectInfo::OnClickCancel()
{
    if (m_input)
        m_input->OnCancelSelectBlockMode();
}
