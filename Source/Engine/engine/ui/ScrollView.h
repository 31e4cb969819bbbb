#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine::ui
{

class Panel;
class ScrollBar;

// Listeners of one notification, called in the order they were added.
class Listeners
{
public:
    void Add(std::function<void()> fn) { m_fns.push_back(std::move(fn)); }
    void Clear() { m_fns.clear(); }
    void operator()() const;

private:
    std::vector<std::function<void()>> m_fns;
};

// Scrolls the widgets of the clipped panel on its own object: dragging moves
// the panel and its clip the other way (ShiftPanel), so the content slides
// under a clip that stays put. Content bounds are measured from the panel's
// widgets, or stored by a recycling list that knows the full size.
class ScrollView final : public Component
{
public:
    enum class Movement
    {
        Horizontal,
        Vertical,
        Unrestricted,
        Custom, // along the custom movement's x and y
    };
    enum class DragEffect
    {
        None,
        Momentum,
        MomentumAndSpring, // may be pulled past the edge; springs back on release
    };
    enum class ShowCondition
    {
        Always,
        OnlyIfNeeded,
        WhenDragging,
    };

    Movement GetMovement() const { return m_movement; }
    void SetMovement(Movement m) { m_movement = m; }
    Vector2 GetCustomMovement() const { return m_customMovement; }
    void SetCustomMovement(Vector2 m) { m_customMovement = m; }
    DragEffect GetDragEffect() const { return m_dragEffect; }
    void SetDragEffect(DragEffect e) { m_dragEffect = e; }
    bool GetRestrictWithinPanel() const { return m_restrictWithinPanel; }
    void SetRestrictWithinPanel(bool on) { m_restrictWithinPanel = on; }
    // Content that fits the clip does not move.
    bool GetDisableDragIfFits() const { return m_disableDragIfFits; }
    void SetDisableDragIfFits(bool on) { m_disableDragIfFits = on; }
    // Past an edge a drag moves the content half as far.
    bool GetIOSDragEmulation() const { return m_iosDragEmulation; }
    void SetIOSDragEmulation(bool on) { m_iosDragEmulation = on; }
    // Units per wheel step are 100 times this; 0 ignores the wheel.
    float GetScrollWheelFactor() const { return m_scrollWheelFactor; }
    void SetScrollWheelFactor(float f) { m_scrollWheelFactor = f; }
    // 35 carries on at the speed of the drag; more glides further.
    float GetMomentumAmount() const { return m_momentumAmount; }
    void SetMomentumAmount(float a) { m_momentumAmount = a; }
    // Where content that fits the clip sits in it (top-left: against the top-left edges).
    Pivot GetContentPivot() const { return m_contentPivot; }
    void SetContentPivot(Pivot p) { m_contentPivot = p; }
    // Drag amounts ResetPosition goes back to (0, 0: the top-left end).
    Vector2 GetRelativePositionOnReset() const { return m_relativeOnReset; }
    void SetRelativePositionOnReset(Vector2 r) { m_relativeOnReset = r; }

    void SetHorizontalScrollBar(ScrollBar* bar);
    void SetVerticalScrollBar(ScrollBar* bar);
    ScrollBar* GetHorizontalScrollBar() const;
    ScrollBar* GetVerticalScrollBar() const;
    ShowCondition GetShowScrollBars() const { return m_showScrollBars; }
    void SetShowScrollBars(ShowCondition c) { m_showScrollBars = c; }

    Listeners& OnDragStarted() { return m_onDragStarted; }
    Listeners& OnDragFinished() { return m_onDragFinished; }
    // Each frame momentum moves the content.
    Listeners& OnMomentumMove() { return m_onMomentumMove; }
    // Once the content comes to rest after a drag or a glide.
    Listeners& OnStoppedMoving() { return m_onStoppedMoving; }

    Panel* GetPanel() const;
    // The content's box in the panel's space.
    Rect GetBounds() const;
    // From now on the bounds are this box and are never measured again (a
    // recycling list keeps only the visible cells alive but knows the full size).
    void SetStoredBounds(Rect bounds);
    bool HasStoredBounds() const { return m_storedBounds.has_value(); }
    // The clip region in the panel's space.
    Rect GetClipRect() const;
    // The content does not fit the clip along the axes the view moves on.
    bool ShouldMove() const;

    // Units per second the content glides at.
    Vector2 GetCurrentMomentum() const { return m_momentum; }
    void SetCurrentMomentum(Vector2 m) { m_momentum = m; }
    bool IsDragging() const { return m_pressed && m_dragStarted; }
    // How far the content was dragged since the last press (its parent's space).
    Vector2 GetDragDistance() const { return m_dragDistance; }

    // Moves the content by `delta` (the panel parent's space).
    void MoveRelative(Vector3 delta);
    // Moves the content by a world-space delta.
    void MoveAbsolute(Vector3 worldDelta);
    // Brings the content back inside the clip on the axes given; at once, or
    // by the panel spring. True when it had to move.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    // Scrolls to a fraction of the overflow on each axis: 0 shows the left
    // and top ends, 1 the right and bottom.
    void SetDragAmount(float x, float y, bool updateScrollbars = true);
    // Back to the relative position on reset, momentum and spring stopped.
    void ResetPosition();
    // Bars follow the content's place.
    void UpdateScrollbars();

    // What the content's handlers forward (DragScrollView).
    void Press(bool pressed);
    void Drag(Vector2 delta);
    void Scroll(float wheel);

    // One frame of `dt` seconds of momentum; LateUpdate runs it on unscaled time.
    void Advance(float dt);

protected:
    void LateUpdate() override;

private:
    Vector2 Filter(Vector2 d) const;
    void StopSpring();
    void BindBar(Handle<ScrollBar>& slot, ScrollBar* bar);
    void OnBarChanged();
    void ShowBars();

    Movement m_movement = Movement::Horizontal;
    Vector2 m_customMovement{1, 0};
    DragEffect m_dragEffect = DragEffect::MomentumAndSpring;
    bool m_restrictWithinPanel = true;
    bool m_disableDragIfFits = false;
    bool m_iosDragEmulation = true;
    float m_scrollWheelFactor = 0.25f;
    float m_momentumAmount = 35;
    Pivot m_contentPivot = Pivot::TopLeft;
    Vector2 m_relativeOnReset;
    Handle<ScrollBar> m_horizontalBar;
    Handle<ScrollBar> m_verticalBar;
    ShowCondition m_showScrollBars = ShowCondition::OnlyIfNeeded;
    Listeners m_onDragStarted, m_onDragFinished, m_onMomentumMove, m_onStoppedMoving;
    std::optional<Rect> m_storedBounds;

    bool m_pressed = false;
    bool m_dragStarted = false;
    bool m_moving = false;
    bool m_ignoreBars = false;
    Vector2 m_momentum;
    Vector2 m_frameDrag;
    Vector2 m_dragDistance;
};

// On a widget inside a scroll view's content: its press, drag and wheel move
// the scroll view (the nearest one up the tree unless one is set).
class DragScrollView final : public Component, public PointerHandler
{
public:
    void SetScrollView(ScrollView* view) { m_view = view; }
    ScrollView* GetScrollView() const;

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;

private:
    Handle<ScrollView> m_view;
};

} // namespace engine::ui
