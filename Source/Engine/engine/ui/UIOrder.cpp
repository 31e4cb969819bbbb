/*
 * Flattens one UI tree into lists of panels, widgets, hit targets, cameras and renderers, and
 * rebuilds them when the root or the world's tree version differs from the last build. The widgets
 * of all panels share one vector, with their kinds at the same indices and the hit targets in
 * another. A panel entry stores only where its runs end. The getters return spans into these
 * vectors, so a rebuild invalidates spans taken earlier.
 */
#include "engine/ui/UIOrder.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"

namespace engine::ui
{

std::span<Widget* const> UIOrder::GetWidgets(size_t panel) const
{
    // A run starts where the previous panel's ended: with ends 3 and 7, panel 1 starts at 3 and
    // has 4 widgets.
    const uint32_t first = panel == 0 ? 0 : m_panels[panel - 1].widgetsEnd;
    return std::span<Widget* const>(m_widgets).subspan(first, m_panels[panel].widgetsEnd - first);
}

Object* UIOrder::GetRoot() const
{
    return m_root.Get();
}

std::span<const WidgetKind> UIOrder::GetWidgetKinds(size_t panel) const
{
    const uint32_t first = panel == 0 ? 0 : m_panels[panel - 1].widgetsEnd;
    return std::span<const WidgetKind>(m_kinds).subspan(first, m_panels[panel].widgetsEnd - first);
}

std::span<Widget* const> UIOrder::GetHitTargets(size_t panel) const
{
    const uint32_t first = panel == 0 ? 0 : m_panels[panel - 1].targetsEnd;
    return std::span<Widget* const>(m_targets).subspan(first, m_panels[panel].targetsEnd - first);
}

void UIOrder::Refresh(Object& root)
{
    const uint64_t version = root.GetWorld().GetTreeVersion();
    // The version belongs to the world, so a change that raises it rebuilds these lists even if it
    // happened under another root.
    if (m_root.Get() == &root && m_version == version)
        return;
    m_root = &root;
    m_version = version;

    m_panelScratch.clear();
    AppendPanels(root, m_panelScratch);
    m_panels.clear();
    m_widgets.clear();
    m_targets.clear();
    m_kinds.clear();
    for (Panel* p : m_panelScratch)
    {
        const size_t first = m_widgets.size();
        p->AppendWidgets(m_widgets);
        for (size_t i = first; i < m_widgets.size(); ++i)
        {
            Widget* w = m_widgets[i];
            if (w->IsHitTarget())
                m_targets.push_back(w);
            m_kinds.push_back(dynamic_cast<Sprite*>(w)          ? WidgetKind::Sprite
                              : dynamic_cast<Label*>(w)         ? WidgetKind::Label
                              : dynamic_cast<TextureWidget*>(w) ? WidgetKind::Texture
                                                                : WidgetKind::Other);
        }
        m_panels.push_back(
            {p, static_cast<uint32_t>(m_widgets.size()), static_cast<uint32_t>(m_targets.size())});
    }

    m_cameras.clear();
    root.GetComponentsInChildren<UICamera>(m_cameras);
    std::erase_if(m_cameras, [](const UICamera* c) { return !c->IsEnabled(); });
    // Being stable, the sort leaves cameras of equal depth in the order they were collected.
    SortStable(m_cameras.begin(), m_cameras.end(),
               [](const UICamera* a, const UICamera* b) { return a->GetDepth() > b->GetDepth(); });

    m_renderers.clear();
    root.GetComponentsInChildren<Renderer>(m_renderers, false);
}

} // namespace engine::ui
