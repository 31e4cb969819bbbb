/*
 * Snaps a scroll view to one of this object's children. Start subscribes to the end of drags and
 * centres once; a drag's end then picks the nearest active child, or a neighbour when the page
 * turns, and passes it to CenterOn. CenterOn aims the panel's spring at the position that cancels
 * the child's offset from the clip's middle. Offsets are taken in the panel's space, and an axis
 * the view does not move on counts as 0.
 */
#include "engine/ui/CenterOnChild.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"

#include <limits>

namespace engine::ui
{

namespace
{
// The axes a view moves on, as 1 or 0.
Vector2 Axes(const ScrollView& view)
{
    switch (view.GetMovement())
    {
    case ScrollView::Movement::Horizontal:
        return {1, 0};
    case ScrollView::Movement::Vertical:
        return {0, 1};
    case ScrollView::Movement::Unrestricted:
        return {1, 1};
    case ScrollView::Movement::Custom:
        return {view.GetCustomMovement().x != 0 ? 1.0f : 0.0f, view.GetCustomMovement().y != 0 ? 1.0f : 0.0f};
    }
    return {1, 1};
}

// A child's offset from the view's middle in the panel's space, on the view's axes.
Vector2 OffsetFromMiddle(const ScrollView& view, const Panel& panel, const Object& child)
{
    // A clip with x 0 and width 200 has its middle at 100, so a child at 130 is off by 30. Zeroing
    // the locked axis keeps it out of both the nearest-child choice and the panel's move.
    const Rect clip = view.GetClipRect();
    const Vector3 p = panel.GetTransform().InverseTransformPoint(child.GetTransform().GetPosition());
    const Vector2 axes = Axes(view);
    return {(p.x - (clip.x + clip.width * 0.5f)) * axes.x, (p.y - (clip.y + clip.height * 0.5f)) * axes.y};
}
} // namespace

ScrollView* CenterOnChild::View() const
{
    return GetObject().GetComponentInParent<ScrollView>();
}

void CenterOnChild::Start()
{
    // m_hooked keeps the component from subscribing twice. The listener holds a handle and checks
    // it, as the view may outlive this component.
    if (ScrollView* view = View(); view && !m_hooked)
    {
        m_hooked = true;
        view->OnDragFinished().Add(
            [self = Handle<CenterOnChild>(this)]
            {
                if (CenterOnChild* c = self.Get(); c && c->IsActiveAndEnabled())
                    c->RecenterAfterDrag();
            });
    }
    Recenter();
}

Object* CenterOnChild::Nearest() const
{
    ScrollView* view = View();
    const Panel* panel = view ? view->GetPanel() : nullptr;
    if (!panel)
        return nullptr;
    Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < GetObject().GetChildCount(); ++i)
    {
        Object* child = GetObject().GetChild(i);
        if (!child->IsActiveInHierarchy())
            continue;
        const Vector2 d = OffsetFromMiddle(*view, *panel, *child);
        // The squared distance sorts the same way as the distance, so no root is needed. On a tie
        // the earlier child wins.
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = child;
        }
    }
    return best;
}

void CenterOnChild::Recenter()
{
    if (Object* best = Nearest())
        CenterOn(*best);
}

void CenterOnChild::RecenterAfterDrag()
{
    Object* best = Nearest();
    const ScrollView* view = View();
    if (!best || !view)
        return;
    // A page turns just when the nearest child is still the recorded one; if another child is
    // nearest, the drag has already changed the page.
    const Vector2 dragged = view->GetDragDistance();
    if (m_nextPageThreshold > 0 && best == m_centered.Get() && dragged.Length() > m_nextPageThreshold)
    {
        // Dragged left or up: the content moves on to what follows.
        const bool next = Axes(*view).x != 0 ? dragged.x < 0 : dragged.y > 0;
        const Object& self = GetObject();
        // Counts inactive children too, so the walk below starts from the real index.
        size_t at = 0;
        while (at < self.GetChildCount() && self.GetChild(at) != best)
            ++at;
        // The body moves i one sibling at a time until an active one turns up: from 1 of 4 going
        // forward it tries 2, then 3. With none on that side `best` stays, and the same child is
        // centred again.
        for (size_t i = at; next ? i + 1 < self.GetChildCount() : i > 0;)
        {
            i = next ? i + 1 : i - 1;
            if (self.GetChild(i)->IsActiveInHierarchy())
            {
                best = self.GetChild(i);
                break;
            }
        }
    }
    CenterOn(*best);
}

void CenterOnChild::CenterOn(Object& child)
{
    ScrollView* view = View();
    Panel* panel = view ? view->GetPanel() : nullptr;
    if (!panel)
        return;
    const Vector2 d = OffsetFromMiddle(*view, *panel, child);
    const Vector3 s = panel->GetTransform().GetLocalScale();
    // The offset is in the panel's own units but its position is in its parent's, so the scale is
    // applied first: an offset of 30 at scale 0.5 moves the panel by -15.
    const Vector3 target = panel->GetTransform().GetLocalPosition() - Vector3{d.x * s.x, d.y * s.y, 0};
    // Drops the motion left from the drag, so it does not compete with the spring.
    view->SetCurrentMomentum({});
    SpringPanel* spring = SpringPanel::Begin(*panel, target, m_fastMode ? FastStrength : m_strength);
    spring->SetOnFinished(
        [self = Handle<CenterOnChild>(this)]
        {
            if (CenterOnChild* c = self.Get(); c && c->m_onFinished)
                c->m_onFinished();
        });
    // Listeners hear of the child before the panel arrives, in fast mode too, where the spring is
    // stepped afterwards.
    SetCenterObject(&child);
    // Fast mode arrives now, so a caller may restrict the view right after.
    if (m_fastMode)
        spring->Step(1.0f);
}

void CenterOnChild::SetCenterObject(Object* child)
{
    m_centered = child;
    const size_t n = m_onCenter.size();
    for (size_t i = 0; i < n; ++i)
        m_onCenter[i](child);
}

} // namespace engine::ui
