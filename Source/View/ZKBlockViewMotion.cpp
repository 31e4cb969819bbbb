/*
 * Computes a block's offsets and scales from elapsed time alone. Step moves all clocks forward,
 * and the getters then turn them into values for the frame, so Step belongs before the reads.
 * Virtual runs live in fixed slots that are reused through their running flag, while the bounce
 * and the quake each have their own clock. Reading the virtual sums also frees ended runs, so
 * those two reads change state; the bounce and quake getters do not.
 */
#include "ZKBlockViewMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The curve is kept as a bare pointer and must outlive the run. Negative or non-finite times
// become zero, so the end time stays finite and the run can finish.
void ZKViewRun::Start(engine::Vector3 a, engine::Vector3 b, float wait, float length, const ZKCurve* shape)
{
    from = a;
    to = b;
    delay = std::isfinite(wait) ? std::max(wait, 0.0f) : 0.0f;
    duration = std::isfinite(length) ? std::max(length, 0.0f) : 0.0f;
    elapsed = 0;
    curve = shape;
    running = true;
}

void ZKViewRun::Step(float delta)
{
    // Capping at the end time lets a long frame land exactly on the end, where Finished turns
    // true.
    if (running && std::isfinite(delta) && delta > 0)
        elapsed = std::min(elapsed + delta, delay + duration);
}

float ZKViewRun::Progress() const
{
    // With delay 0.1 and duration 0.2, an elapsed time of 0.2 gives 0.5. A run with neither delay
    // nor length is at 1 before its first step.
    if (elapsed <= delay)
        return duration <= 0 && elapsed >= delay ? 1.0f : 0.0f;
    // A run of no length is at its end as soon as its delay is over.
    return duration <= 0 ? 1.0f : std::clamp((elapsed - delay) / duration, 0.0f, 1.0f);
}

engine::Vector3 ZKViewRun::Value() const
{
    const float t = Progress();
    // The curve's result is not clamped, so a curve that leaves 0..1 carries the value past its
    // end points.
    const float f = curve && !curve->Empty() ? curve->Evaluate(t) : t;
    return from + (to - from) * f;
}

void ZKBlockViewMotion::SetCurves(const ZKCurve* position, const ZKCurve* scale)
{
    m_posCurve = position;
    m_scaleCurve = scale;
}

void ZKBlockViewMotion::Step(float delta)
{
    // The bounce and quake clocks add delta without a check of their own, and a single NaN would
    // stay in them.
    if (!std::isfinite(delta) || delta <= 0)
        return;
    for (Runs* runs : {&m_pos, &m_scale})
        for (ZKViewRun& r : *runs)
            r.Step(delta);
    // The bounce does not end by itself: after its length it holds the rest pose until EndBounce.
    if (m_bouncing)
    {
        m_bounceTime += delta;
        m_leftHeight.Step(delta);
        m_leftPos.Step(delta);
        m_leftScale.Step(delta);
    }
    if (m_quake >= 0)
    {
        m_quake += delta;
        if (m_quake >= kQuakeLength)
            m_quake = -1;
    }
}

bool ZKBlockViewMotion::HasFreeVirtualRun() const
{
    const auto free = [](const Runs& runs)
    { return std::any_of(runs.begin(), runs.end(), [](const ZKViewRun& r) { return !r.running; }); };
    return free(m_pos) || free(m_scale);
}

void ZKBlockViewMotion::Play(Runs& runs, const ZKCurve* curve, engine::Vector3 from, engine::Vector3 to,
                             float delay, float duration)
{
    for (ZKViewRun& r : runs)
        if (!r.running)
        {
            r.Start(from, to, delay, duration, curve);
            return;
        }
}

void ZKBlockViewMotion::PlayVirtualPos(engine::Vector3 from, engine::Vector3 to, float delay, float duration)
{
    Play(m_pos, m_posCurve, from, to, delay, duration);
}

void ZKBlockViewMotion::PlayVirtualScale(engine::Vector3 from, engine::Vector3 to, float delay, float duration)
{
    Play(m_scale, m_scaleCurve, from, to, delay, duration);
}

engine::Vector3 ZKBlockViewMotion::Take(Runs& runs)
{
    engine::Vector3 sum;
    for (ZKViewRun& r : runs)
    {
        if (!r.running)
            continue;
        // The value is added before the slot is freed, so the end value shows once. A second call
        // in the same frame would miss it, and a run ending away from zero drops out of the next
        // sum.
        sum = sum + r.Value();
        if (r.Finished())
            r.running = false;
    }
    return sum;
}

void ZKBlockViewMotion::ResetVirtual()
{
    for (Runs* runs : {&m_pos, &m_scale})
        for (ZKViewRun& r : *runs)
            r.running = false;
}

float ZKBlockViewMotion::GetBestVirtualPosDuration() const
{
    float best = 0;
    for (const ZKViewRun& r : m_pos)
        if (r.running)
            best = std::max(best, r.Progress() * r.duration);
    return best;
}

void ZKBlockViewMotion::StartBounce(float heightScale, ZKBounceSide side, engine::Vector3 leftHeight,
                                    engine::Vector3 leftPos, engine::Vector3 leftScale)
{
    m_bouncing = true;
    m_bounceTime = 0;
    m_bounceHeight = std::isfinite(heightScale) ? heightScale : 0.0f;
    m_bounceSide = side;
    // The same 30 % as the squash in GetBouncePose, here 0.09 seconds; change both together.
    const float fade = kBounceLength * 0.3f;
    m_leftHeight.Start(leftHeight, {}, 0, fade, nullptr);
    m_leftPos.Start(leftPos, {}, 0, fade, nullptr);
    m_leftScale.Start(leftScale, {}, 0, fade, nullptr);
}

std::optional<ZKBlockViewMotion::BouncePose> ZKBlockViewMotion::GetBouncePose() const
{
    if (!m_bouncing)
        return std::nullopt;
    constexpr float pi = std::numbers::pi_v<float>;
    const float u = std::clamp(m_bounceTime / kBounceLength, 0.0f, 1.0f);
    // The first 30 % squash the block where it landed, the rest hop it back
    // the way it came, higher after a longer fall.
    const float squash = u < 0.3f ? std::sin(pi * u / 0.3f) : 0.0f;
    const float hop = u >= 0.3f ? std::sin(pi * (u - 0.3f) / 0.7f) : 0.0f;
    // At 0.045 seconds the squash peaks, with 4 units of offset and a scale of 1.12 by 0.88. At
    // 0.195 seconds the hop peaks at 6 units times the height scale.
    const engine::Vector3 h{0, 6.0f * hop * m_bounceHeight, 0};
    const engine::Vector3 p{0, -4.0f * squash, 0};
    const engine::Vector3 s{1 + 0.12f * squash, 1 - 0.12f * squash, 1};
    const engine::Vector3 vh = m_leftHeight.Value();
    const engine::Vector3 vp = m_leftPos.Value();
    const engine::Vector3 vs = m_leftScale.Value();
    const auto swap = [](engine::Vector3 v) { return engine::Vector3{v.y, v.x, 0}; };
    // A scale keeps its depth axis at one: a flat zero would fold the node.
    const auto swapScale = [](engine::Vector3 v) { return engine::Vector3{v.y, v.x, 1}; };
    BouncePose pose;
    // The leftover scale is a difference added to the new scale, so no leftover means zero, not
    // one.
    pose.scale = s + vs;
    // The motion is built along y and then turned to the side: a hop of 6 becomes (0, 6) for Top,
    // (0, -6) for Bottom, (-6, 0) for Left and (6, 0) for Right.
    switch (m_bounceSide)
    {
    case ZKBounceSide::Top:
        pose.heightPos = vh + h;
        pose.pos = vp + p;
        break;
    case ZKBounceSide::Bottom:
        pose.heightPos = vh - h;
        pose.pos = vp - p;
        break;
    case ZKBounceSide::Left:
        pose.heightPos = swap(vh - h);
        pose.pos = swap(vp - p);
        pose.scale = swapScale(pose.scale);
        break;
    case ZKBounceSide::Right:
        pose.heightPos = swap(vh + h);
        pose.pos = swap(vp + p);
        pose.scale = swapScale(pose.scale);
        break;
    default:
        return std::nullopt;
    }
    return pose;
}

engine::Vector3 ZKBlockViewMotion::GetQuakeOffset() const
{
    if (m_quake < 0)
        return {};
    constexpr float pi = std::numbers::pi_v<float>;
    // The swing shrinks to nothing at the end, so stopping there gives no jump although 0.4
    // seconds is 3.2 swings. At 0.1 seconds the fade is 0.75 and the offset about -3.6.
    const float fade = 1 - m_quake / kQuakeLength;
    return {5.0f * fade * std::sin(2 * pi * 8 * m_quake), 0, 0};
}
