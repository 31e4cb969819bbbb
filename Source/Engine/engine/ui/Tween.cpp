/*
 * Advances a normalised factor over time and hands it, shaped by the curve, to a subclass that
 * writes one property. Update picks the clock and calls Step, which spends the delay, moves the
 * factor, applies the style and samples. Finish callbacks run last, after the final value is
 * written and the tween is disabled.
 */
#include "engine/ui/Tween.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <cmath>

namespace engine::ui
{

void Tween::Play(bool forward)
{
    m_direction = forward ? 1.0f : -1.0f;
    SetEnabled(true);
}

void Tween::ResetToBeginning()
{
    // A reversed tween starts at factor 1. This does not enable the tween; Play does.
    m_factor = m_direction > 0 ? 0.0f : 1.0f;
    m_delayLeft = m_delay;
    Sample(m_factor);
}

void Tween::Sample(float factor)
{
    // A factor that is not finite samples as 0, and the clamp keeps the curve's input within 0..1.
    const float f = std::isfinite(factor) ? std::fmin(1.0f, std::fmax(0.0f, factor)) : 0.0f;
    OnSample(m_curve.IsEmpty() ? f : m_curve.Evaluate(f));
}

void Tween::Update()
{
    const Clock& clock = GetWorld().GetClock();
    Step(m_ignoreTimeScale ? clock.GetUnscaledDeltaTime() : clock.GetDeltaTime());
}

void Tween::Step(float delta)
{
    // With 0.1 s of delay left, a 0.25 s step moves the value by 0.15 s.
    if (m_delayLeft > 0)
    {
        m_delayLeft -= delta;
        if (m_delayLeft > 0)
            return;
        delta = -m_delayLeft; // the time past the delay still counts
        m_delayLeft = 0;
    }
    // A zero duration jumps to the end instead of dividing by it.
    const float step = m_duration > 0 ? delta / m_duration : 1.0f;
    m_factor += step * m_direction;
    bool finished = false;
    switch (m_style)
    {
    case Style::Once:
        // Only the end it runs towards finishes it: a frame that moves nothing
        // (a paused game, a delay running out on the frame) leaves it at its start.
        finished = m_direction > 0 ? m_factor >= 1.0f : m_factor <= 0.0f;
        m_factor = std::fmin(1.0f, std::fmax(0.0f, m_factor));
        break;
    case Style::Loop:
        // Subtracting the floor wraps both ways: 1.25 becomes 0.25, and a reversed -0.25 becomes
        // 0.75.
        m_factor -= std::floor(m_factor);
        break;
    case Style::PingPong:
        while (m_factor > 1.0f || m_factor < 0.0f)
        {
            // Reflects off the end that was passed: 1.25 becomes 0.75 and the direction flips. The
            // loop repeats for a step longer than one leg, so 2.5 goes to -0.5 and then 0.5.
            m_factor = m_factor > 1.0f ? 2.0f - m_factor : -m_factor;
            m_direction = -m_direction;
        }
        break;
    }
    Sample(m_factor);
    if (!finished)
        return;
    SetEnabled(false);
    // Iterates a copy, since a callback may add to or clear the list while it runs.
    const std::vector<Callback> callbacks = m_onFinished;
    for (const Callback& cb : callbacks)
        cb();
}

void TweenPosition::Write(const Vector3& v)
{
    GetTransform().SetLocalPosition(v);
}

void TweenScale::Write(const Vector3& v)
{
    GetTransform().SetLocalScale(v);
}

void TweenRotation::Write(const Vector3& v)
{
    GetTransform().SetLocalRotation(Quaternion::Euler(v));
}

void TweenAlpha::Write(const float& v)
{
    if (Widget* w = GetObject().GetComponent<Widget>())
        w->SetAlpha(v);
    else if (Panel* p = GetObject().GetComponent<Panel>())
        p->SetAlpha(v);
}

// Without a widget nothing is written, yet the tween still runs and finishes.
void TweenColor::Write(const Color& v)
{
    if (Widget* w = GetObject().GetComponent<Widget>())
        w->SetColor(v);
}

void TweenWidth::Write(const float& v)
{
    if (Widget* w = GetObject().GetComponent<Widget>())
        w->SetWidth(v);
}

void TweenHeight::Write(const float& v)
{
    if (Widget* w = GetObject().GetComponent<Widget>())
        w->SetHeight(v);
}

void TweenFill::Write(const float& v)
{
    if (Sprite* s = GetObject().GetComponent<Sprite>())
        s->SetFillAmount(v);
}

} // namespace engine::ui
