/*
 * Saves a panel's sorting order and depth, changes both for a lift and puts them back, so Capture
 * has to run before Raise.
 */
#include "ZKTutorialPanelState.h"

#include "engine/ui/Widget.h"

ZKTutorialPanelState::ZKTutorialPanelState(engine::ui::Panel* panel) : m_panel(panel) {}

void ZKTutorialPanelState::Capture()
{
    if (const engine::ui::Panel* panel = m_panel.Get())
    {
        m_useSortingOrder = panel->GetSortingOrder() != 0;
        m_sortingOrder = panel->GetSortingOrder();
        m_depth = panel->GetDepth();
    }
}

void ZKTutorialPanelState::Raise(int sortingOrder, int depthAdd)
{
    if (engine::ui::Panel* panel = m_panel.Get())
    {
        panel->SetSortingOrder(sortingOrder);
        // Unlike the order, the depth is added to: two raises by 10 from depth 5 end at 25.
        panel->SetDepth(panel->GetDepth() + depthAdd);
    }
}

void ZKTutorialPanelState::Restore()
{
    if (engine::ui::Panel* panel = m_panel.Get())
    {
        panel->SetSortingOrder(m_sortingOrder);
        panel->SetDepth(m_depth);
    }
}
