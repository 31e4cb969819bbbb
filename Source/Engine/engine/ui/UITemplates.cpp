/*
 * Builds the object trees of a scroll list and a slider, and registers builders under paths. Each
 * builder here adds a view component to the given root, creates and wires the pieces, and lastly
 * stores them in the view's fields, which VisitFields reports by name. AddToolkitTemplates fills a
 * registry with both, and InstallInto passes a registry's entries on to a TemplateLibrary, so it
 * has to run after the adding.
 */
#include "engine/ui/UITemplates.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine::ui
{

namespace
{
// A handle that is empty or whose component is gone gives null, so the visitor still hears the
// field's name.
template <class T> const Object* Bound(const Handle<T>& h)
{
    const T* t = h.Get();
    return t ? &t->GetObject() : nullptr;
}

// Creates a child of `parent` carrying one widget, at a position local to that parent. T is Sprite
// unless given; the drag area uses a plain Widget.
template <class T = Sprite>
T* Piece(Object& parent, std::string name, Vector3 pos, float w, float h, int depth)
{
    Object* o = parent.GetWorld().CreateObject(std::move(name), &parent);
    o->GetTransform().SetLocalPosition(pos);
    T* widget = o->AddComponent<T>();
    widget->SetDimensions(w, h);
    widget->SetDepth(depth);
    return widget;
}

void BuildScrollList(Object& root)
{
    auto* view = root.AddComponent<ScrollListTemplate>();
    // A sibling of the panel, not its child, so moving the panel's object leaves it in place. Its
    // DragScrollView is linked further down, once the scroll view exists.
    Widget* drag = Piece<Widget>(root, "DragArea", {}, 600, 800, 0);
    drag->SetHitTarget(true);
    drag->GetObject().AddComponent<DragScrollView>();

    Object* panelObject = root.GetWorld().CreateObject("Panel", &root);
    auto* panel = panelObject->AddComponent<Panel>();
    panel->SetDepth(1);
    panel->SetClipping(Clipping::SoftClip);
    panel->SetClipSize({600, 800});
    auto* scroll = panelObject->AddComponent<ScrollView>();
    scroll->SetMovement(ScrollView::Movement::Vertical);
    drag->GetObject().GetComponent<DragScrollView>()->SetScrollView(scroll);

    Object* gridObject = root.GetWorld().CreateObject("Grid", panelObject);
    // Half the 600 by 800 clip size to the left and up from the panel's origin.
    gridObject->GetTransform().SetLocalPosition({-300, 400, 0});
    auto* grid = gridObject->AddComponent<Grid>();
    grid->SetSorting(ChildSorting::Alphabetic);
    // Cells are as wide as the clip, and with one per line they form a single column.
    grid->SetCellSize(600, 120);
    grid->SetMaxPerLine(1);

    Sprite* track = Piece(root, "ScrollBar", {310, 0, 0}, 12, 800, 2);
    Sprite* thumb = Piece(track->GetObject(), "Thumb", {}, 12, 800, 3);
    auto* bar = track->GetObject().AddComponent<ScrollBar>();
    bar->SetFillDirection(ProgressBar::FillDirection::TopToBottom);
    bar->SetBackground(track);
    bar->SetForeground(thumb);
    scroll->SetVerticalScrollBar(bar);

    view->m_ScrollView = scroll;
    view->m_Grid = grid;
    view->m_ScrollBar = bar;
    view->m_DragArea = drag;
}

void BuildSlider(Object& root)
{
    auto* view = root.AddComponent<SliderTemplate>();
    Sprite* back = root.AddComponent<Sprite>();
    back->SetDimensions(400, 24);
    back->SetHitTarget(true);
    Sprite* fill = Piece(root, "Foreground", {}, 400, 24, 1);
    fill->SetPivot(Pivot::Left);
    Sprite* thumb = Piece(root, "Thumb", {}, 40, 40, 2);
    auto* slider = root.AddComponent<Slider>();
    slider->SetBackground(back);
    slider->SetForeground(fill);
    slider->SetThumb(thumb);

    view->m_Slider = slider;
    view->m_Foreground = fill;
    view->m_Thumb = thumb;
}
} // namespace

Status UITemplateRegistry::Add(std::string path, std::function<void(Object& root)> build)
{
    if (path.empty() || !build)
        return MakeError("a UI template needs a path and a builder", {}, 0, path);
    // A path already taken is refused and the first builder stays.
    if (std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.path == path; }))
        return MakeError("UI template registered twice", {}, 0, path);
    m_entries.push_back({std::move(path), std::move(build)});
    return {};
}

void UITemplateRegistry::InstallInto(TemplateLibrary& library) const
{
    for (const Entry& e : m_entries)
        library.Register(e.path, e.build);
}

Status AddToolkitTemplates(UITemplateRegistry& registry)
{
    // Stops at the first error. A second call on the same registry fails here, as the path is
    // already present; if only the slider fails, the scroll list remains registered.
    if (Status s = registry.Add(std::string(ScrollListTemplatePath), BuildScrollList); !s)
        return s;
    return registry.Add(std::string(SliderTemplatePath), BuildSlider);
}

void ScrollListTemplate::VisitFields(const std::function<void(std::string_view, const Object*)>& visit) const
{
    visit("m_ScrollView", Bound(m_ScrollView));
    visit("m_Grid", Bound(m_Grid));
    visit("m_ScrollBar", Bound(m_ScrollBar));
    visit("m_DragArea", Bound(m_DragArea));
}

void SliderTemplate::VisitFields(const std::function<void(std::string_view, const Object*)>& visit) const
{
    visit("m_Slider", Bound(m_Slider));
    visit("m_Foreground", Bound(m_Foreground));
    visit("m_Thumb", Bound(m_Thumb));
}

} // namespace engine::ui
