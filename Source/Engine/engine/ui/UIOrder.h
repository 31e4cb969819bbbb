#pragma once

#include "engine/Handle.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine
{
class Object;
class Renderer;
} // namespace engine

namespace engine::ui
{

class Panel;
class UICamera;
class Widget;

// What the draw pass makes of a widget, found once per build of the lists.
enum class WidgetKind : uint8_t
{
    Other,
    Sprite,
    Label,
    Texture,
};

// A stable sort that needs no buffer, so ordering a tree again in a warm frame
// allocates nothing. The lists it gets are mostly in order already, which it
// passes in one sweep.
template <class It, class Less> void SortStable(It first, It last, Less less)
{
    for (It it = first; it != last; ++it)
        std::rotate(std::upper_bound(first, it, *it, less), it, std::next(it));
}

// What one UI tree draws and hits, in order: its panels, each panel's widgets
// and hit targets, and its event cameras. Built again only after the tree
// changed, so a pointer event or a draw pass pays for no walk of the tree.
class UIOrder final
{
public:
    // Up to date with the tree under `root` after this.
    void Refresh(Object& root);
    // The tree these lists were built for; null once it is destroyed.
    Object* GetRoot() const;

    size_t GetPanelCount() const { return m_panels.size(); }
    Panel& GetPanel(size_t index) const { return *m_panels[index].panel; }
    // The panel's widgets by depth (drawing order), and those of them that take events.
    std::span<Widget* const> GetWidgets(size_t panel) const;
    std::span<Widget* const> GetHitTargets(size_t panel) const;
    // Beside GetWidgets(panel), one for each.
    std::span<const WidgetKind> GetWidgetKinds(size_t panel) const;
    // Enabled, the highest depth first.
    std::span<UICamera* const> GetCameras() const { return m_cameras; }
    // The renderers on the tree's active objects, in tree order (enabled or not).
    std::span<Renderer* const> GetRenderers() const { return m_renderers; }

private:
    struct PanelEntry
    {
        Panel* panel;
        uint32_t widgetsEnd;
        uint32_t targetsEnd;
    };

    Handle<Object> m_root;
    uint64_t m_version = 0;
    std::vector<PanelEntry> m_panels;
    std::vector<Widget*> m_widgets;
    std::vector<WidgetKind> m_kinds;
    std::vector<Widget*> m_targets;
    std::vector<UICamera*> m_cameras;
    std::vector<Renderer*> m_renderers;
    std::vector<Panel*> m_panelScratch;
};

} // namespace engine::ui
