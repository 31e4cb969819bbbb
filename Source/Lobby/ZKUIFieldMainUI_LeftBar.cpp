/*
 * Drives the strip's buttons through one list of handles, passing over those that no longer
 * resolve. ShowUI has no effect until Initialize has run, nor after Release. Showing and stepping
 * both end in CheckReposition, which lays out the grid if a button asks for it.
 */
#include "ZKUIFieldMainUI_LeftBar.h"

#include "engine/ui/Grid.h"

void ZKUIFieldMainUI_LeftBar::Initialize()
{
    // Set before ShowUI is called below, which returns at once while this is false.
    m_initialized = true;
    for (const auto& handle : m_LeftBarObjectContainer)
        if (ZKFieldMainUI_LeftBarObject* button = handle.Get())
            button->Initialize();
    ShowUI();
}

void ZKUIFieldMainUI_LeftBar::ShowUI()
{
    if (!m_initialized)
        return;
    for (const auto& handle : m_LeftBarObjectContainer)
        if (ZKFieldMainUI_LeftBarObject* button = handle.Get())
            button->Show();
    CheckReposition();
}

void ZKUIFieldMainUI_LeftBar::Release()
{
    m_initialized = false;
    for (const auto& handle : m_LeftBarObjectContainer)
        if (ZKFieldMainUI_LeftBarObject* button = handle.Get())
            button->Release();
}

void ZKUIFieldMainUI_LeftBar::Step()
{
    for (const auto& handle : m_LeftBarObjectContainer)
        if (ZKFieldMainUI_LeftBarObject* button = handle.Get())
            button->UpdateUI();
    CheckReposition();
}

void ZKUIFieldMainUI_LeftBar::OnEventGridReposition()
{
    // Counts the requests, so it rises even when there is no grid to lay out.
    ++m_repositions;
    if (engine::ui::Grid* grid = m_Grid_Left.Get())
        grid->Reposition();
}

ZKFieldMainUI_LeftBarObject* ZKUIFieldMainUI_LeftBar::Find(ZKLeftBarButton kind) const
{
    for (const auto& handle : m_LeftBarObjectContainer)
        if (ZKFieldMainUI_LeftBarObject* button = handle.Get(); button && button->Kind == kind)
            return button;
    return nullptr;
}

void ZKUIFieldMainUI_LeftBar::CheckReposition()
{
    // Stops at the first button that asks. Those after it are not questioned this time and can
    // still ask on the next step.
    for (const auto& handle : m_LeftBarObjectContainer)
        if (ZKFieldMainUI_LeftBarObject* button = handle.Get(); button && button->NeedOnceReposition())
        {
            OnEventGridReposition();
            return;
        }
}
