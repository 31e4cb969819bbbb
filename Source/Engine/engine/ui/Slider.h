#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UIInput.h"

#include <functional>
#include <vector>

namespace engine::ui
{

class Widget;

// A bar showing a value from 0 to 1: the foreground covers that part of the
// background (a filled sprite fills instead of resizing), the thumb sits at
// the value's point. Set on the background's object.
class ProgressBar : public Component
{
public:
    enum class FillDirection
    {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom,
    };

    float GetValue() const { return m_value; }
    // Clamped to 0..1 (anything not finite reads as 0) and snapped to the
    // steps; listeners hear a change only.
    void SetValue(float value, bool notify = true);
    // 0 or 1: any value; n: n evenly spaced values from 0 to 1.
    int GetNumberOfSteps() const { return m_steps; }
    void SetNumberOfSteps(int steps);

    FillDirection GetFillDirection() const { return m_direction; }
    void SetFillDirection(FillDirection d) { m_direction = d; }
    bool IsHorizontal() const
    {
        return m_direction == FillDirection::LeftToRight || m_direction == FillDirection::RightToLeft;
    }
    bool IsInverted() const
    {
        return m_direction == FillDirection::RightToLeft || m_direction == FillDirection::TopToBottom;
    }

    // The frame the value runs along; without one the foreground's size when
    // set is the whole bar.
    void SetBackground(Widget* w);
    Widget* GetBackground() const { return m_background.Get(); }
    void SetForeground(Widget* w);
    Widget* GetForeground() const { return m_foreground.Get(); }
    void SetThumb(Widget* w) { m_thumb = w; }
    Widget* GetThumb() const { return m_thumb.Get(); }
    // Alpha of the bar's pictures (the scroll view hides its bars this way).
    void SetBarAlpha(float a);

    void AddOnChange(std::function<void(float)> fn) { m_onChange.push_back(std::move(fn)); }

    // Places foreground and thumb for the current value.
    void ForceUpdate();

protected:
    void Start() override { ForceUpdate(); }
    // The frame may change size without the value changing (a bar as wide as its items).
    void LateUpdate() override { ForceUpdate(); }
    // The part of the bar the foreground covers, as fractions of the frame
    // measured in fill direction.
    virtual void ForegroundSpan(float& from, float& to) const;
    // Where a world point lies along the bar in fill direction, 0..1 (unclamped).
    float FractionAt(Vector3 world) const;
    // The bar's length in world units along its axis.
    float WorldLength() const;
    // A delta in UI units along the fill direction.
    float AlongAxis(Vector2 delta) const;

private:
    // The frame's corners in the foreground parent's space: left, bottom, right, top.
    Rect FrameInParent(const Widget& fg) const;
    Rect FrameWorld() const;
    // The coordinate a fraction of the way along a frame in fill direction.
    float PointAlong(const Rect& frame, float t) const;

    float m_value = 1;
    int m_steps = 0;
    FillDirection m_direction = FillDirection::LeftToRight;
    Handle<Widget> m_background;
    Handle<Widget> m_foreground;
    Handle<Widget> m_thumb;
    Rect m_foregroundFull;
    std::vector<std::function<void(float)>> m_onChange;
};

// A progress bar the pointer moves: a press jumps to its point, a drag moves
// the value along. The widget on its own object takes the events.
class Slider : public ProgressBar, public PointerHandler
{
public:
    void OnPress(bool pressed) override;
    void OnPressAt(Vector3 worldPoint) override;
    void OnDrag(Vector2 delta) override;

protected:
    // A pointer pressed at this fraction along the bar; returns the value a
    // drag continues from.
    virtual float PressAt(float fraction);
    // Value per bar length dragged.
    virtual float DragScale() const { return 1.0f; }

private:
    float m_dragValue = 0;
};

// A slider whose value is a scroll position and whose foreground (the thumb
// region) is `size` of the bar: a scroll view's bar.
class ScrollBar final : public Slider
{
public:
    float GetBarSize() const { return m_size; }
    // 0..1, the visible part of the content.
    void SetBarSize(float size);

protected:
    void ForegroundSpan(float& from, float& to) const override;
    float PressAt(float fraction) override;
    float DragScale() const override { return m_size < 1 ? 1.0f / (1.0f - m_size) : 0.0f; }

private:
    float m_size = 1;
};

} // namespace engine::ui
