/*
 * Holds animation clips and plays them on an object tree. A clip binds each curve to a path below
 * the root and one property, and keeps its events in time order; ClipCursor holds the state of one
 * playback. Step moves the cursor, gathers the events it crosses, writes the pose through Sample
 * and only then calls the listener. Start keeps the clip's address, so the clip must outlive the
 * playback.
 */
#include "engine/ui/AnimationClip.h"

#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

namespace
{
void Write(Object& o, AnimatedProperty p, float v)
{
    Transform& t = o.GetTransform();
    Widget* w = o.GetComponent<Widget>();
    auto axis = [](Vector3 vec, int i, float x)
    {
        (i == 0 ? vec.x : i == 1 ? vec.y : vec.z) = x;
        return vec;
    };
    auto color = [&](int i)
    {
        if (!w)
            return;
        Color c = w->GetColor();
        (i == 0 ? c.r : i == 1 ? c.g : c.b) = v;
        w->SetColor(c);
    };
    switch (p)
    {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
    case AnimatedProperty::PositionZ:
        // The difference picks the axis: PositionY gives 1 and so vec.y. This needs the X, Y and Z
        // enumerators to stay consecutive; scale and colour rely on the same.
        t.SetLocalPosition(axis(t.GetLocalPosition(),
                                static_cast<int>(p) - static_cast<int>(AnimatedProperty::PositionX), v));
        break;
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ:
        t.SetLocalScale(
            axis(t.GetLocalScale(), static_cast<int>(p) - static_cast<int>(AnimatedProperty::ScaleX), v));
        break;
    case AnimatedProperty::RotationZ:
        t.SetLocalRotation(Quaternion::Euler(0, 0, v));
        break;
    case AnimatedProperty::Alpha:
        // A panel's alpha is written only if the object has no widget.
        if (w)
            w->SetAlpha(v);
        else if (Panel* panel = o.GetComponent<Panel>())
            panel->SetAlpha(v);
        break;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
        color(static_cast<int>(p) - static_cast<int>(AnimatedProperty::ColorR));
        break;
    case AnimatedProperty::Width:
        if (w)
            w->SetWidth(v);
        break;
    case AnimatedProperty::Height:
        if (w)
            w->SetHeight(v);
        break;
    case AnimatedProperty::Fill:
        if (auto* s = o.GetComponent<Sprite>())
            s->SetFillAmount(v);
        break;
    }
}
} // namespace

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve)
{
    m_length = std::max(m_length, curve.GetLength());
    for (Binding& b : m_bindings)
        if (b.path == path && b.property == property)
        {
            b.curve = std::move(curve);
            return;
        }
    m_bindings.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string name)
{
    // A NaN would break the sorted order that upper_bound relies on. Events at equal times stay in
    // the order they were added.
    if (!std::isfinite(time) || time < 0)
        time = 0;
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, {time, std::move(name)});
    m_length = std::max(m_length, time);
}

void AnimationClip::Sample(Object& root, float time) const
{
    // Paths are resolved on each call, and a binding whose object is not found is skipped.
    for (const Binding& b : m_bindings)
        if (Object* o = b.path.empty() ? &root : root.FindChild(b.path))
            Write(*o, b.property, b.curve.Evaluate(time));
}

void ClipCursor::Start(const AnimationClip& c, float withSpeed)
{
    clip = &c;
    speed = std::isfinite(withSpeed) ? withSpeed : 0.0f;
    // Backward play begins at the clip's end.
    time = speed < 0 ? c.GetLength() : 0.0f;
    playing = true;
    fireAtTime = true;
}

bool ClipCursor::Step(float delta, Object& root, const std::function<void(const AnimationEvent&)>& fire)
{
    if (!clip || !playing)
        return false;
    const float length = clip->GetLength();
    const auto wrap = clip->GetWrapMode();
    // Told after the move: a listener that plays another clip finds the cursor settled.
    std::vector<AnimationEvent> passed;
    // Events after the cursor's time up to and at `to`; at the cursor's time
    // only when a play or a new round begins there.
    auto pass = [&](float to)
    {
        const float lo = std::min(time, to), hi = std::max(time, to);
        // Moving from 0.2 to 0.5 passes an event at 0.5 but not one at 0.2, which the previous
        // step already told. fireAtTime lifts that exclusion at a start.
        auto inside = [&](float t) { return t == time ? fireAtTime : t >= lo && t <= hi; };
        const auto& events = clip->GetEvents();
        if (to >= time)
        {
            // Forward play walks the list as sorted, backward play in reverse, so listeners hear
            // events in the order the cursor met them.
            for (const AnimationEvent& e : events)
                if (inside(e.time))
                    passed.push_back(e);
        }
        else
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (inside(it->time))
                    passed.push_back(*it);
        time = to;
        fireAtTime = false;
    };
    float left = std::isfinite(delta) ? delta * speed : 0.0f;
    // A stalled frame over a short loop runs a few rounds, not millions, and
    // lands where the whole run would have.
    if (length > 0 && wrap != AnimationClip::WrapMode::Once && std::fabs(left) > 4 * length)
        left = std::copysign(std::fmod(std::fabs(left), 2 * length) + 2 * length, left);
    bool finished = false;
    for (;;)
    {
        const float end = left >= 0 ? length : 0.0f;
        const float target = time + left;
        if (left >= 0 ? target < end : target > end)
        {
            pass(target);
            break;
        }
        // What remains beyond the end: with length 1, going 0.5 from 0.8 leaves 0.3, and a loop
        // then lands at 0.3.
        left = target - end;
        pass(end);
        if (wrap == AnimationClip::WrapMode::Once)
        {
            playing = false;
            finished = true;
            break;
        }
        // The clamped cursor stays playing at the end; fireAtTime is false there, so later steps
        // do not repeat the end's events. A clip of no length must leave too, or the loop would
        // not finish.
        if (wrap == AnimationClip::WrapMode::ClampForever || length <= 0)
            break;
        if (wrap == AnimationClip::WrapMode::Loop)
        {
            time = length - end; // the other end, whose events come round again
            fireAtTime = true;
        }
        else
        {
            // The turned speed stays in the cursor for later steps. fireAtTime stays false, so
            // events at the turning point are told once.
            speed = -speed;
            left = -left;
        }
        // After an exact landing, a loop's new round begins with the next Step. When turning round
        // at the far end, going on with nothing left would repeat forever.
        if (left == 0)
            break;
    }
    clip->Sample(root, time);
    for (const AnimationEvent& e : passed)
        fire(e);
    return finished;
}

} // namespace engine::ui
