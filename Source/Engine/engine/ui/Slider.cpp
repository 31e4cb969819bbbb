/*
 * Keeps a value from 0 to 1 and lays out a foreground and a thumb to show it; sliders and scroll
 * bars add input on top. Every value change goes through SetValue, which snaps, redraws and then
 * notifies. Layout asks the virtual ForegroundSpan which part to cover, and PointAlong turns
 * fractions into coordinates for the fill direction. Pointer input runs the other way, through
 * FractionAt for presses and AlongAxis for drags.
 */
#include "engine/ui/Slider.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

namespace
{
float Clamp01(float v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

} // namespace

void ProgressBar::SetValue(float value, bool notify)
{
    float v = Clamp01(value);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Counts of 0 and 1 leave the value
    // continuous, which also avoids dividing by zero.
    if (m_steps > 1)
        v = std::round(v * static_cast<float>(m_steps - 1)) / static_cast<float>(m_steps - 1);
    // Stops here before redraw and notice, so a listener that sets the same value again does not
    // recurse.
    if (v == m_value)
        return;
    m_value = v;
    ForceUpdate();
    if (!notify)
        return;
    // A listener may add listeners; only those present now hear this change.
    const size_t n = m_onChange.size();
    for (size_t i = 0; i < n; ++i)
        m_onChange[i](m_value);
}

void ProgressBar::SetNumberOfSteps(int steps)
{
    m_steps = std::max(0, steps);
    // Snaps the current value to the new steps, notifying if that changes it.
    SetValue(m_value);
}

void ProgressBar::SetBackground(Widget* w)
{
    m_background = w;
    ForceUpdate();
}

void ProgressBar::SetForeground(Widget* w)
{
    m_foreground = w;
    if (w)
        m_foregroundFull = RectToSpace(w->GetTransform().GetParent(), w->GetWorldBounds());
    ForceUpdate();
}

void ProgressBar::SetBarAlpha(float a)
{
    for (const Handle<Widget>* h : {&m_background, &m_foreground, &m_thumb})
        if (Widget* w = h->Get())
            w->SetAlpha(a);
}

Rect ProgressBar::FrameInParent(const Widget& fg) const
{
    // Measured afresh on each call, so the bar follows a background that moves or changes size.
    if (const Widget* bg = m_background.Get())
        return RectToSpace(fg.GetTransform().GetParent(), bg->GetWorldBounds());
    return m_foregroundFull;
}

Rect ProgressBar::FrameWorld() const
{
    if (const Widget* bg = m_background.Get())
        return bg->GetWorldBounds();
    if (const Widget* fg = m_foreground.Get())
        return RectFromSpace(fg->GetTransform().GetParent(), m_foregroundFull);
    return {};
}

void ProgressBar::ForegroundSpan(float& from, float& to) const
{
    from = 0;
    to = m_value;
}

void ProgressBar::ForceUpdate()
{
    if (Widget* fg = m_foreground.Get())
    {
        float a = 0, b = 0;
        ForegroundSpan(a, b);
        auto* filled = dynamic_cast<Sprite*>(fg);
        // Only a span that starts at 0 and runs left to right can use the sprite's own fill; the
        // others resize and move the widget.
        if (filled && filled->GetType() == Sprite::Type::Filled && a == 0 &&
            m_direction == FillDirection::LeftToRight)
        {
            filled->SetFillAmount(b);
        }
        else
        {
            const Rect f = FrameInParent(*fg);
            float x0 = f.x, x1 = f.xMax(), y0 = f.y, y1 = f.yMax();
            const float pa = PointAlong(f, a), pb = PointAlong(f, b);
            (IsHorizontal() ? x0 : y0) = std::min(pa, pb);
            (IsHorizontal() ? x1 : y1) = std::max(pa, pb);
            // An empty bar shows nothing rather than the least widget.
            fg->SetEnabled(b > a);
            const Vector3 s = fg->GetTransform().GetLocalScale();
            // Dimensions apply before the local scale: a span of 100 at scale 0.5 needs 200. A
            // zero scale is taken as 1 to avoid the division.
            fg->SetDimensions((x1 - x0) / (s.x != 0 ? s.x : 1), (y1 - y0) / (s.y != 0 ? s.y : 1));
            const Vector2 pv = PivotOffset(fg->GetPivot());
            const float z = fg->GetTransform().GetLocalPosition().z;
            // The position is that of the pivot, so it is placed at the pivot's fraction of the
            // new box.
            fg->GetTransform().SetLocalPosition({x0 + pv.x * (x1 - x0), y0 + pv.y * (y1 - y0), z});
        }
    }
    if (Widget* thumb = m_thumb.Get())
    {
        const Rect f = FrameWorld();
        // Centred on both axes first; the next step replaces the one the bar runs along.
        Vector3 p{f.x + f.width * 0.5f, f.y + f.height * 0.5f, thumb->GetTransform().GetPosition().z};
        (IsHorizontal() ? p.x : p.y) = PointAlong(f, m_value);
        thumb->GetTransform().SetPosition(p);
    }
}

float ProgressBar::PointAlong(const Rect& f, float t) const
{
    switch (m_direction)
    {
    case FillDirection::LeftToRight:
        return f.x + t * f.width;
    case FillDirection::RightToLeft:
        return f.xMax() - t * f.width;
    case FillDirection::BottomToTop:
        return f.y + t * f.height;
    case FillDirection::TopToBottom:
        return f.yMax() - t * f.height;
    }
    return f.x;
}

float ProgressBar::FractionAt(Vector3 world) const
{
    const Rect f = FrameWorld();
    const float from = PointAlong(f, 0), to = PointAlong(f, 1);
    // A bar without length has no fraction to give, so the value stays as it is.
    if (from == to)
        return m_value;
    // Reversed directions need no special case: from 200 to 0, a point at 150 gives -50 / -200 =
    // 0.25. Points beyond the ends fall outside 0 to 1.
    return ((IsHorizontal() ? world.x : world.y) - from) / (to - from);
}

float ProgressBar::WorldLength() const
{
    const Rect f = FrameWorld();
    return IsHorizontal() ? f.width : f.height;
}

float ProgressBar::AlongAxis(Vector2 d) const
{
    const float along = IsHorizontal() ? d.x : d.y;
    return IsInverted() ? -along : along;
}

void Slider::OnPress(bool pressed)
{
    if (pressed)
        m_dragValue = GetValue();
}

void Slider::OnPressAt(Vector3 worldPoint)
{
    m_dragValue = PressAt(FractionAt(worldPoint));
}

float Slider::PressAt(float fraction)
{
    SetValue(fraction);
    // Returns the unsnapped fraction, so a following drag goes on from the pointer and not from
    // the nearest step.
    return Clamp01(fraction);
}

void Slider::OnDrag(Vector2 delta)
{
    const float len = WorldLength();
    if (len <= 0)
        return;
    // Kept unsnapped, so small moves add up to the next step.
    m_dragValue = Clamp01(m_dragValue + AlongAxis(delta) / len * DragScale());
    SetValue(m_dragValue);
}

void ScrollBar::SetBarSize(float size)
{
    // A size that is not finite gives a full bar.
    const float s = std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : 1.0f;
    if (s == m_size)
        return;
    m_size = s;
    ForceUpdate();
}

void ScrollBar::ForegroundSpan(float& from, float& to) const
{
    // Size 0.2 at value 0.5 covers 0.4 to 0.6; value 1 ends exactly at 1.
    from = GetValue() * (1.0f - m_size);
    to = from + m_size;
}

float ScrollBar::PressAt(float fraction)
{
    float from = 0, to = 0;
    ForegroundSpan(from, to);
    // A press on the thumb grabs it where it is.
    if ((fraction >= from && fraction <= to) || m_size >= 1)
        return GetValue();
    // Centres the thumb on the press: 0.7 with size 0.2 gives 0.6 / 0.8 = 0.75, a thumb from 0.6
    // to 0.8. Near the ends SetValue clamps the result. The size is below 1 here, so the divisor
    // is not zero.
    SetValue((fraction - m_size * 0.5f) / (1.0f - m_size));
    return GetValue();
}

} // namespace engine::ui
