/*
 * Moves a clipped panel's content in response to drags, the wheel, scroll bars and leftover
 * momentum. Input arrives through DragScrollView as Press, Drag and Scroll; these and the
 * per-frame Advance all shift the panel through MoveRelative, which then brings the bars up to
 * date. RestrictWithinBounds compares the content box with the clip box and corrects the
 * difference at once or by a spring. Bars and view drive each other, so m_ignoreBars blocks the
 * echo while either side is being written. Vertical fractions count from the top, although y grows
 * upward.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpringPanel.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

namespace
{
// How fast a glide slows (per second), the spring back's strength, and the
// speed below which content is at rest.
constexpr float Damping = 8.0f;
constexpr float SpringBackStrength = 13.0f;
constexpr float RestSpeed = 1.0f;
constexpr float WheelUnits = 100.0f;

float Clamp01(float v)
{
    // std::clamp would let a NaN through, so non-finite input becomes 0.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// How far content [lo, hi] must move to cover the view [vlo, vhi], or, when
// smaller, to sit in it at `pivot` (0 low edge, 1 high edge).
float Constrain(float lo, float hi, float vlo, float vhi, float pivot)
{
    // Content 10 to 60 in a view 0 to 200 with pivot 1 gives 0 + 1 * (200 - 50) - 10 = 140, which
    // puts it at 150 to 200.
    if (hi - lo <= vhi - vlo)
        return vlo + pivot * ((vhi - vlo) - (hi - lo)) - lo;
    if (lo > vlo)
        return vlo - lo;
    if (hi < vhi)
        return vhi - hi;
    return 0.0f;
}

Vector3 ScaleBy(Vector3 v, Vector3 s)
{
    return {v.x * s.x, v.y * s.y, v.z * s.z};
}
} // namespace

void Listeners::operator()() const
{
    // A listener may add another; only those present now are called.
    const size_t n = m_fns.size();
    for (size_t i = 0; i < n; ++i)
        m_fns[i]();
}

ScrollBar* ScrollView::GetHorizontalScrollBar() const
{
    return m_horizontalBar.Get();
}

ScrollBar* ScrollView::GetVerticalScrollBar() const
{
    return m_verticalBar.Get();
}

void ScrollView::LateUpdate()
{
    Advance(GetWorld().GetClock().GetUnscaledDeltaTime());
}

Panel* ScrollView::GetPanel() const
{
    return GetObject().GetComponent<Panel>();
}

Rect ScrollView::GetBounds() const
{
    if (m_storedBounds)
        return *m_storedBounds;
    if (const std::optional<Rect> b = WidgetBoundsIn(GetObject(), GetTransform()))
        return *b;
    // With no widgets to measure, the content is an empty box at the clip's centre: ShouldMove is
    // false and the bars get full size.
    const Rect c = GetClipRect();
    return {c.x + c.width * 0.5f, c.y + c.height * 0.5f, 0, 0};
}

void ScrollView::SetStoredBounds(Rect bounds)
{
    m_storedBounds = bounds;
}

Rect ScrollView::GetClipRect() const
{
    const Panel* panel = GetPanel();
    if (!panel)
        return {};
    // Inside the soft edge, where content shows in full.
    const Vector2 o = panel->GetClipOffset(), s = panel->GetClipSize(), soft = panel->GetClipSoftness();
    // A clip 200 wide with softness 10 leaves 180, still centred on the offset. Softness wider
    // than half the clip gives an empty region, not a negative one.
    const float w = std::max(0.0f, s.x - 2 * soft.x), h = std::max(0.0f, s.y - 2 * soft.y);
    return {o.x - w * 0.5f, o.y - h * 0.5f, w, h};
}

Vector2 ScrollView::Filter(Vector2 d) const
{
    // Callers also pass {1, 1} to learn which axes move: a zero component marks a locked axis.
    // With Custom the components are weights, not just flags.
    switch (m_movement)
    {
    case Movement::Horizontal:
        return {d.x, 0};
    case Movement::Vertical:
        return {0, d.y};
    case Movement::Unrestricted:
        return d;
    case Movement::Custom:
        return {d.x * m_customMovement.x, d.y * m_customMovement.y};
    }
    return d;
}

bool ScrollView::ShouldMove() const
{
    const Rect b = GetBounds(), c = GetClipRect();
    const Vector2 axes = Filter({1, 1});
    // Overflow of up to half a unit still counts as fitting.
    return (axes.x != 0 && b.width > c.width + 0.5f) || (axes.y != 0 && b.height > c.height + 0.5f);
}

void ScrollView::MoveRelative(Vector3 delta)
{
    if (Panel* panel = GetPanel())
        ShiftPanel(*panel, delta);
    UpdateScrollbars();
}

void ScrollView::MoveAbsolute(Vector3 worldDelta)
{
    const Transform* parent = GetTransform().GetParent();
    if (!parent)
        return MoveRelative(worldDelta);
    // Subtracting the transformed origin cancels the parent's translation, so only its rotation
    // and scale act on the delta.
    MoveRelative(parent->InverseTransformPoint(worldDelta) - parent->InverseTransformPoint({}));
}

void ScrollView::StopSpring()
{
    // The spring component stays on the object, disabled; Advance takes a disabled spring as
    // finished.
    if (auto* spring = GetObject().GetComponent<SpringPanel>())
        spring->SetEnabled(false);
}

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical)
{
    Panel* panel = GetPanel();
    if (!panel)
        return false;
    const Rect b = GetBounds(), c = GetClipRect();
    const Vector2 pv = PivotOffset(m_contentPivot);
    const Vector2 axes = Filter({1, 1});
    Vector3 m{Constrain(b.x, b.xMax(), c.x, c.xMax(), pv.x), Constrain(b.y, b.yMax(), c.y, c.yMax(), pv.y),
              0};
    if (!horizontal || axes.x == 0)
        m.x = 0;
    if (!vertical || axes.y == 0)
        m.y = 0;
    // This is a squared length, so corrections of 0.1 units or less are ignored and report no
    // move.
    if (m.x * m.x + m.y * m.y <= 0.01f)
        return false;
    m_momentum = {};
    // The boxes are in the panel's own space, while the panel's position is in its parent's, hence
    // the scale.
    const Vector3 delta = ScaleBy(m, GetTransform().GetLocalScale());
    if (!instant && m_dragEffect == DragEffect::MomentumAndSpring)
    {
        // The spring takes a target position, not a delta. True is returned here before the
        // content has moved.
        SpringPanel::Begin(*panel, GetTransform().GetLocalPosition() + delta, SpringBackStrength);
        return true;
    }
    StopSpring();
    MoveRelative(delta);
    return true;
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars)
{
    const Rect b = GetBounds(), c = GetClipRect();
    const Vector2 pv = PivotOffset(m_contentPivot);
    const Vector2 axes = Filter({1, 1});
    x = Clamp01(x);
    y = Clamp01(y);
    // Where the clip's low edges go, then the content moves the other way.
    Vector3 m;
    if (axes.x != 0)
    {
        // Content 0 to 1000 under a clip 0 to 200 with x = 0.25 gives to = 0.25 * 800 = 200, so
        // the content moves by -200. Content that fits ignores x and sits by its pivot.
        const float to = b.width > c.width ? b.x + x * (b.width - c.width) : b.x + pv.x * (b.width - c.width);
        m.x = c.x - to;
    }
    if (axes.y != 0)
    {
        // With y = 0 the clip's low edge goes one clip height below the content's top, so the top
        // ends line up.
        const float to = b.height > c.height ? b.yMax() - y * (b.height - c.height) - c.height
                                             : b.y + pv.y * (b.height - c.height);
        m.y = c.y - to;
    }
    // MoveRelative would otherwise refresh the bars even when the caller asked for none,
    // overwriting the value a bar has just reported. The old flag is restored, not cleared, so an
    // outer block stays in force.
    const bool was = m_ignoreBars;
    m_ignoreBars = true;
    MoveRelative(ScaleBy(m, GetTransform().GetLocalScale()));
    m_ignoreBars = was;
    if (updateScrollbars)
        UpdateScrollbars();
}

void ScrollView::ResetPosition()
{
    // A running spring or glide would carry the content away from the reset position on later
    // frames.
    StopSpring();
    m_momentum = {};
    SetDragAmount(m_relativeOnReset.x, m_relativeOnReset.y, true);
}

void ScrollView::UpdateScrollbars()
{
    if (m_ignoreBars)
        return;
    const Rect b = GetBounds(), c = GetClipRect();
    // SetValue notifies its listeners, among them OnBarChanged, which would scroll the view again
    // from a half-updated pair of bars.
    m_ignoreBars = true;
    // Content pulled past an edge counts the gap, so the thumb shrinks.
    if (ScrollBar* bar = m_horizontalBar.Get())
    {
        // Content 0 to 1000 pulled right so the clip covers -50 to 150 gives a total of 1050: the
        // size falls from 0.2 to about 0.19 and the value is 0.
        const float lo = std::min(b.x, c.x), hi = std::max(b.xMax(), c.xMax());
        const float total = hi - lo;
        bar->SetBarSize(total > c.width ? c.width / total : 1.0f);
        bar->SetValue(total > c.width ? (c.x - lo) / (total - c.width) : 0.0f);
    }
    if (ScrollBar* bar = m_verticalBar.Get())
    {
        const float lo = std::min(b.y, c.y), hi = std::max(b.yMax(), c.yMax());
        const float total = hi - lo;
        bar->SetBarSize(total > c.height ? c.height / total : 1.0f);
        // Measured from the top edges, matching SetDragAmount, where 0 shows the top.
        bar->SetValue(total > c.height ? (hi - c.yMax()) / (total - c.height) : 0.0f);
    }
    m_ignoreBars = false;
    // Visibility reads the bar sizes, so it is settled after they are written.
    ShowBars();
}

void ScrollView::ShowBars()
{
    for (ScrollBar* bar : {m_horizontalBar.Get(), m_verticalBar.Get()})
    {
        if (!bar)
            continue;
        bool show = true;
        if (m_showScrollBars == ShowCondition::OnlyIfNeeded)
            show = bar->GetBarSize() < 1;
        else if (m_showScrollBars == ShowCondition::WhenDragging)
            show = bar->GetBarSize() < 1 && (m_pressed || m_moving);
        bar->SetBarAlpha(show ? 1.0f : 0.0f);
    }
}

void ScrollView::BindBar(Handle<ScrollBar>& slot, ScrollBar* bar)
{
    slot = bar;
    // The listener holds a handle, not a pointer, so a bar that outlives the view finds nothing to
    // call.
    if (bar)
        bar->AddOnChange(
            [self = Handle<ScrollView>(this)](float)
            {
                if (ScrollView* v = self.Get())
                    v->OnBarChanged();
            });
    UpdateScrollbars();
}

void ScrollView::SetHorizontalScrollBar(ScrollBar* bar)
{
    BindBar(m_horizontalBar, bar);
}

void ScrollView::SetVerticalScrollBar(ScrollBar* bar)
{
    BindBar(m_verticalBar, bar);
}

void ScrollView::OnBarChanged()
{
    if (m_ignoreBars)
        return;
    // The axis without a bar stays where it is.
    const Rect b = GetBounds(), c = GetClipRect();
    // These fractions are the inverse of SetDragAmount; passing one back leaves that axis in
    // place.
    float x = b.width > c.width ? (c.x - b.x) / (b.width - c.width) : 0.0f;
    float y = b.height > c.height ? (b.yMax() - c.yMax()) / (b.height - c.height) : 0.0f;
    if (const ScrollBar* bar = m_horizontalBar.Get())
        x = bar->GetValue();
    if (const ScrollBar* bar = m_verticalBar.Get())
        y = bar->GetValue();
    StopSpring();
    m_momentum = {};
    SetDragAmount(x, y, false);
}

void ScrollView::Press(bool pressed)
{
    if (pressed)
    {
        // A refused press leaves m_pressed unset, so the drags and the release that follow it do
        // nothing either.
        if (m_disableDragIfFits && !ShouldMove())
            return;
        // While this is set, Advance samples the drag speed and moves nothing itself.
        m_pressed = true;
        m_dragStarted = false;
        m_momentum = {};
        m_frameDrag = {};
        m_dragDistance = {};
        StopSpring();
        ShowBars();
        return;
    }
    if (!m_pressed)
        return;
    m_pressed = false;
    // Keeps Advance watching after release; it clears the flag and tells the stopped listeners
    // once glide and spring have both ended.
    m_moving = true;
    if (m_restrictWithinPanel)
        RestrictWithinBounds(m_dragEffect == DragEffect::None);
    if (m_dragEffect == DragEffect::None)
        m_momentum = {};
    if (m_dragStarted)
    {
        m_dragStarted = false;
        m_onDragFinished();
    }
}

void ScrollView::Drag(Vector2 delta)
{
    // A bad delta would leave the panel and its clip nowhere.
    if (!m_pressed || !std::isfinite(delta.x) || !std::isfinite(delta.y))
        return;
    // Raised by the first drag, not by the press, so a plain tap sends neither a started nor a
    // finished notice.
    if (!m_dragStarted)
    {
        m_dragStarted = true;
        m_onDragStarted();
    }
    Vector3 d{delta.x, delta.y, 0};
    if (const Transform* parent = GetTransform().GetParent())
        d = parent->InverseTransformPoint(d) - parent->InverseTransformPoint({});
    const Vector2 f = Filter({d.x, d.y});
    d = {f.x, f.y, 0};
    const bool elastic = m_dragEffect == DragEffect::MomentumAndSpring;
    if (m_restrictWithinPanel && elastic && m_iosDragEmulation)
    {
        // Past an edge the content follows half as far, as if held back.
        const Rect b = GetBounds(), c = GetClipRect();
        const Vector2 pv = PivotOffset(m_contentPivot);
        // Tested before the move: the step that crosses the edge counts in full, and a later drag
        // of 10 moves the content 5.
        if (Constrain(b.x, b.xMax(), c.x, c.xMax(), pv.x) != 0)
            d.x *= 0.5f;
        if (Constrain(b.y, b.yMax(), c.y, c.yMax(), pv.y) != 0)
            d.y *= 0.5f;
    }
    // Several drags may arrive in one frame; they add up here until Advance turns them into a
    // speed.
    m_frameDrag += Vector2{d.x, d.y};
    m_dragDistance += Vector2{d.x, d.y};
    MoveRelative(d);
    if (m_restrictWithinPanel && !elastic)
        RestrictWithinBounds(true);
}

void ScrollView::Scroll(float wheel)
{
    if (m_scrollWheelFactor == 0 || !std::isfinite(wheel) || (m_disableDragIfFits && !ShouldMove()))
        return;
    StopSpring();
    m_momentum = {};
    const Vector2 axes = Filter({1, 1});
    const float amount = wheel * m_scrollWheelFactor * WheelUnits;
    // Wheel down shows what lies further: below in a list, to the right in a row.
    const Vector3 d = axes.y != 0 ? Vector3{0, -amount * axes.y, 0} : Vector3{amount * axes.x, 0, 0};
    MoveRelative(d);
    if (m_restrictWithinPanel)
        RestrictWithinBounds(true);
    m_moving = true;
}

void ScrollView::Advance(float dt)
{
    // Also keeps the speed below from dividing by zero.
    if (dt <= 0)
        return;
    if (m_pressed)
    {
        // The speed of the last frames, carried on at release.
        const Vector2 speed = m_frameDrag * (m_momentumAmount / 35.0f / dt);
        // Each frame weighs half, so holding still before release fades the glide. Dragging 10
        // units in 0.02 s at amount 35 is a speed of 500; from rest, momentum becomes 250, then
        // 375.
        m_momentum = m_momentum * 0.5f + speed * 0.5f;
        m_frameDrag = {};
        return;
    }
    if (m_dragEffect != DragEffect::None && m_momentum.Length() > RestSpeed)
    {
        const float decay = std::exp(-Damping * dt);
        // The exact distance covered while the speed decays, so a glide's length hardly depends on
        // frame rate: 800 units per second travels about 800 / 8 = 100.
        const Vector2 step = m_momentum * ((1.0f - decay) / Damping);
        m_momentum = m_momentum * decay;
        MoveRelative({step.x, step.y, 0});
        // Reaching an edge clears the momentum, so the next frame no longer glides and, with the
        // spring effect, the spring takes over.
        if (m_restrictWithinPanel)
            RestrictWithinBounds(m_dragEffect != DragEffect::MomentumAndSpring);
        m_onMomentumMove();
        return;
    }
    m_momentum = {};
    const SpringPanel* spring = GetObject().GetComponent<SpringPanel>();
    // A spring still pulling the content back delays the notice until it is disabled.
    if (m_moving && !(spring && spring->IsEnabled()))
    {
        // Cleared before the listeners run, so a movement one of them starts is not cancelled
        // here.
        m_moving = false;
        ShowBars();
        m_onStoppedMoving();
    }
}

ScrollView* DragScrollView::GetScrollView() const
{
    // A view that was set but no longer exists falls back to the nearest one up the tree.
    if (ScrollView* v = m_view.Get())
        return v;
    return GetObject().GetComponentInParent<ScrollView>();
}

void DragScrollView::OnPress(bool pressed)
{
    if (ScrollView* v = GetScrollView())
        v->Press(pressed);
}

void DragScrollView::OnDrag(Vector2 delta)
{
    if (ScrollView* v = GetScrollView())
        v->Drag(delta);
}

void DragScrollView::OnScroll(float delta)
{
    if (ScrollView* v = GetScrollView())
        v->Scroll(delta);
}

} // namespace engine::ui
