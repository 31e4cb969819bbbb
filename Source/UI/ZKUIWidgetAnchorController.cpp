/*
 * Each refresh does two separate jobs: it fits one widget to the rectangle of a target object,
 * then shifts another object by the screen inset. The target is looked up on first need and kept
 * in a handle, and its widget, panel or root component is turned into one world-space rectangle.
 * Position and size are then written from that rectangle. Either job quietly does nothing when its
 * object or target is absent, without stopping the other.
 */
#include "ZKUIWidgetAnchorController.h"

#include "ZKScreenScaler.h"
#include "ZKUIRoot.h"

#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <cmath>

namespace
{
// Gives the owning object instead of the component, so the caller can look for other component
// types on it.
template <class T> engine::Object* NearestWith(const engine::Object& from)
{
    T* found = from.GetComponentInParent<T>();
    return found ? &found->GetObject() : nullptr;
}

// The whole UI of a root, centred on the root.
engine::Rect RootRect(const engine::ui::UIRoot& root)
{
    const engine::Vector3 centre = root.GetTransform().GetPosition();
    const float w = root.GetActiveWidth();
    // Cast before halving, so an odd height keeps its half unit: 1281 around centre 0 starts at
    // -640.5.
    const auto h = static_cast<float>(root.GetActiveHeight());
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}
} // namespace

engine::Object* ZKUIWidgetAnchorController::FindTarget() const
{
    const engine::Object& self = GetObject();
    switch (m_FindTargetType)
    {
    case ZKAnchorTargetType::Root:
        if (engine::Object* root = NearestWith<engine::ui::UIRoot>(self))
            return root;
        // An object outside any toolkit root falls back to the root of the game's UI.
        if (const ZKUIRoot* game = ZKUIRoot::Instance(); game && game->UIRoot())
            return &game->UIRoot()->GetObject();
        return nullptr;
    case ZKAnchorTargetType::Panel:
        return NearestWith<engine::ui::Panel>(self);
    case ZKAnchorTargetType::Widget:
    {
        // The anchored widget itself is no target of its own.
        const engine::Object* start = self.GetParent();
        // With the anchored widget on another object, the search may begin here; otherwise it
        // begins at the parent.
        if (const engine::ui::Widget* w = m_Widget.Get(); w && &w->GetObject() != &self)
            start = &self;
        return start ? NearestWith<engine::ui::Widget>(*start) : nullptr;
    }
    }
    return nullptr;
}

engine::Object* ZKUIWidgetAnchorController::GetAnchorTarget()
{
    // Found once and kept for the component's life.
    if (!m_target)
        m_target = FindTarget();
    return m_target.Get();
}

bool ZKUIWidgetAnchorController::GetTargetRect(engine::Rect& out)
{
    engine::Object* target = GetAnchorTarget();
    if (!target)
        return false;
    // The components found decide how the target is measured, not m_FindTargetType: a root object
    // that also carries a panel is measured by the panel first.
    if (const auto* widget = target->GetComponent<engine::ui::Widget>())
    {
        out = widget->GetWorldBounds();
        return true;
    }
    if (const auto* panel = target->GetComponent<engine::ui::Panel>())
    {
        std::array<engine::Vector3, 4> corners;
        if (panel->GetWorldCorners(corners))
        {
            // Corners 0 and 2 are used as the low and high ends: (-360, -640) and (360, 640) give
            // a 720 x 1280 rectangle.
            out = {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
            return true;
        }
        // An unclipped panel spans its root.
        target = NearestWith<engine::ui::UIRoot>(*target);
        if (!target)
            return false;
    }
    if (const auto* root = target->GetComponent<engine::ui::UIRoot>())
    {
        out = RootRect(*root);
        return true;
    }
    return false;
}

void ZKUIWidgetAnchorController::UpdateWidgetAnchor()
{
    engine::ui::Widget* widget = m_Widget.Get();
    engine::Rect rect;
    if (!widget || !GetTargetRect(rect))
        return;
    // Toolkit anchors follow widgets only; roots and panels are followed here.
    widget->ClearAnchor();
    const engine::Vector2 pivot = engine::ui::PivotOffset(widget->GetPivot());
    engine::Transform& t = widget->GetTransform();
    // Starting from the current position keeps z, and also x when only the height is followed.
    engine::Vector3 position = t.GetPosition();
    // The position belongs to the pivot, not to the centre: with y -640 and height 1280, a pivot
    // of 0.5 lands at 0 and a pivot of 1 at 640.
    position.y = rect.y + rect.height * pivot.y;
    widget->SetHeight(rect.height);
    if (m_IsSetAnchorAll)
    {
        position.x = rect.x + rect.width * pivot.x;
        widget->SetWidth(rect.width);
    }
    t.SetPosition(position);
}

void ZKUIWidgetAnchorController::ApplySafeArea()
{
    engine::Object* adjusted = m_AdjustTargetObject.Get();
    if (!adjusted || !m_AdjustIPhoneXPos)
        return;
    int width = engine::ui::UIRoot::ManualWidth;
    int height = engine::ui::UIRoot::ManualHeight;
    if (engine::Object* rootObject = NearestWith<engine::ui::UIRoot>(GetObject()))
    {
        const auto* root = rootObject->GetComponent<engine::ui::UIRoot>();
        width = root->GetScreenWidth();
        height = root->GetScreenHeight();
    }
    const int insetPixels =
        m_IsBottomAnchor ? ZKScreenScaler::GetBottomInsetPixels() : ZKScreenScaler::GetTopInsetPixels();
    // Rounded up so a fraction of a unit does not leave the object inside the inset: 58.2 becomes
    // 59.
    const float inset = std::ceil(ZKScreenScaler::ToUIUnits(static_cast<float>(insetPixels), width, height));
    engine::Vector3 p = m_basePosition;
    p.y += m_IsBottomAnchor ? inset : -inset;
    adjusted->GetTransform().SetLocalPosition(p);
}

void ZKUIWidgetAnchorController::Refresh()
{
    UpdateWidgetAnchor();
    ApplySafeArea();
}
