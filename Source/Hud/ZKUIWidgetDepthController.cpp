/*
 * Rewrites widget depths as modifier plus addition plus the depth noted by CalcWidgetList, which
 * has to run before the other calls can reach a widget.
 */
#include "ZKUIWidgetDepthController.h"

#include "engine/Object.h"
#include "engine/ui/Widget.h"

void ZKUIWidgetDepthController::CalcWidgetList()
{
    std::vector<engine::ui::Widget*> found;
    GetObject().GetComponentsInChildren(found, true);
    // Collect while nothing is lifted: a widget of depth 3 lifted by 100 would be noted as 103,
    // and ModDepth(50) would then give 153.
    m_entries.clear();
    m_entries.reserve(found.size());
    for (engine::ui::Widget* widget : found)
        if (m_IgnoreName.empty() || widget->GetObject().GetName() != m_IgnoreName)
            m_entries.push_back({engine::Handle<engine::ui::Widget>(widget), widget->GetDepth()});
}

void ZKUIWidgetDepthController::ModDepth(int depth)
{
    if (depth == m_modDepth)
        return;
    m_modDepth = depth;
    Apply();
}

void ZKUIWidgetDepthController::SetAddDepth(int depth)
{
    if (depth == m_addDepth)
        return;
    m_addDepth = depth;
    Apply();
}

void ZKUIWidgetDepthController::ResetDepth()
{
    if (m_modDepth == 0)
        return;
    // The addition stays in force; only the modifier is dropped.
    m_modDepth = 0;
    Apply();
}

void ZKUIWidgetDepthController::Apply()
{
    ++m_applyCount;
    for (const WidgetEntry& entry : m_entries)
        if (engine::ui::Widget* widget = entry.widget.Get())
            widget->SetDepth(m_modDepth + m_addDepth + entry.ownDepth);
}

void ZKUIWidgetDepthController::OnDestroy()
{
    m_entries.clear();
}
