/*
 * Turns elapsed time into what a UI effect shows: the update hooks measure progress, then set
 * position, opacity or size, run callbacks or end the effect. The GetDuration overrides work
 * alongside them, and an infinite duration leaves the ending to the effect's own Finish call.
 * OnActivated puts per-play settings back to their defaults, so setters such as SetDurationTime or
 * Set belong after activation.
 */
#include "ZKUIEffectFamilies.h"

#include "ZKUIEffectDirects.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// NaN fails the comparison, so it takes the fallback just as negative and infinite values do; 0 is
// kept.
float NonNegative(float seconds, float otherwise)
{
    return seconds >= 0.0f && std::isfinite(seconds) ? seconds : otherwise;
}
} // namespace

void ZKUIEffectTimed::SetDurationTime(float seconds)
{
    // -1 marks "no override" for GetDuration, while 0 is a real override.
    m_durationOverride = NonNegative(seconds, -1.0f);
}

void ZKUIEffectTimed::SetHoldTime(float seconds)
{
    // With a 0.8 s clip, a hold of 0.5 gives 0.8 and a hold of 2 gives 2; a refused hold counts as
    // 0 and leaves the clip's length.
    SetDurationTime(std::max(GetClip().Length, NonNegative(seconds, 0.0f)));
}

void ZKUIEffectTimed::OnUpdateEffect()
{
    // The clip shows by itself; the base ends it with its duration.
}

void ZKUIEffectUntilInput::StartUntil(std::function<bool()> acted)
{
    m_acted = std::move(acted);
}

float ZKUIEffectUntilInput::GetDuration() const
{
    // Infinity keeps time from ending the hint while a check is set.
    return m_acted ? std::numeric_limits<float>::infinity() : ZKUIEffectTimed::GetDuration();
}

void ZKUIEffectUntilInput::OnUpdateEffect()
{
    if (m_acted && m_acted())
    {
        // Cleared first, so the check is not asked again once it has said yes.
        m_acted = nullptr;
        Finish();
    }
}

void ZKUIEffectLoopFade::StartLoop(float loopSeconds, float fadeSeconds)
{
    SetDurationTime(loopSeconds);
    m_fade = NonNegative(fadeSeconds, 0.0f);
    SetAlpha(1.0f);
}

void ZKUIEffectLoopFade::OnUpdateEffect()
{
    // The qualified call gives the loop time alone; the class's own GetDuration already includes
    // the fade. Loop 2, fade 0.5, elapsed 2.25: fading is 0.25 and the opacity 0.5.
    const float fading = GetElapsed() - ZKUIEffectTimed::GetDuration();
    if (m_fade > 0.0f && fading > 0.0f)
        SetAlpha(std::clamp(1.0f - fading / m_fade, 0.0f, 1.0f));
}

void ZKUIEffectCue::OnUpdateEffect()
{
    if (!m_cue || GetElapsed() < GetClip().EventTime)
        return;
    // Moved out before the call, so a cue that ends the effect or sets another cue neither
    // destroys the running function nor loses the new one.
    auto cue = std::move(m_cue);
    m_cue = nullptr;
    cue();
}

void ZKUIEffectEvent::OnUpdateEffect()
{
    const float eventTime = GetClip().EventTime;
    // A negative event time means no event, and the duration ends the effect instead.
    if (eventTime >= 0.0f && !(GetElapsed() < eventTime))
        OnEndAnimation();
}

void ZKUIEffectMove::OnActivated()
{
    ZKUIEffectTimed::OnActivated();
    m_start = m_target = {};
    m_moveTime = NonNegative(GetClip().MoveTime, 0.0f);
    m_delay = 0.0f;
    m_curveOffset = 0.0f;
    m_first = 1.0f / 3.0f;
    m_second = 2.0f / 3.0f;
    m_move = m_scale = ZKCurve();
    m_arrived = false;
    m_head = 0.0f;
    Look().Alpha = 1.0f;
}

void ZKUIEffectMove::SetCurves(ZKCurve move, ZKCurve scale)
{
    m_move = std::move(move);
    m_scale = std::move(scale);
}

void ZKUIEffectMove::Set(engine::Vector3 start, engine::Vector3 target, float moveTime)
{
    m_start = start;
    m_target = target;
    // A refused moveTime falls back to the clip's, and a refused clip time to 0, which arrives at
    // once.
    m_moveTime = NonNegative(moveTime, NonNegative(GetClip().MoveTime, 0.0f));
    SetWorldPosition(start);
}

void ZKUIEffectMove::StartDirect(float delay)
{
    m_delay = NonNegative(delay, 0.0f);
    ResetTimer();
    // Hidden while it waits; Step shows it once the delay is over.
    Look().Alpha = m_delay > 0.0f ? 0.0f : 1.0f;
    // With no delay and no move time this can already arrive, so the arrive callback must be set
    // before: one set after arrival does not run in this activation.
    Step();
}

float ZKUIEffectMove::GetDuration() const
{
    // Delay 0.2, move 0.5 and an arrival clip of 0.3 make 1.0, with the target reached at 0.7.
    return m_delay + m_moveTime + ZKUIEffectTimed::GetDuration();
}

engine::Vector3 ZKUIEffectMove::PathPoint(float t) const
{
    return ZKEffectBowedPoint(m_start, m_target, m_curveOffset, t, m_first, m_second);
}

void ZKUIEffectMove::OnUpdateEffect()
{
    Step();
}

void ZKUIEffectMove::Step()
{
    const float flying = GetElapsed() - m_delay;
    if (flying < 0.0f)
        return;
    Look().Alpha = 1.0f;
    // A flight without a move time is there at once.
    const float progress = m_moveTime > 0.0f ? flying / m_moveTime : 1.0f;
    const float along = std::min(progress, 1.0f);
    // The clamp keeps the head on the path when the curve overshoots, and at the target during the
    // arrival clip, when progress runs past 1.
    m_head = std::clamp(m_move.Empty() ? progress : m_move.Evaluate(along), 0.0f, 1.0f);
    SetWorldPosition(PathPoint(m_head));
    Look().TargetProgress = along;
    if (!m_scale.Empty())
        Look().Size = m_scale.Evaluate(along);
    if (progress >= 1.0f && !m_arrived)
    {
        // Set before the callback runs, so arrival is reported once even if the callback leads
        // back into Step.
        m_arrived = true;
        if (m_onArrive)
        {
            auto onArrive = std::move(m_onArrive);
            m_onArrive = nullptr;
            onArrive();
        }
    }
}

void ZKUIEffectMoveTail::OnActivated()
{
    ZKUIEffectMove::OnActivated();
    m_tail.Sprite = "fx_stripe";
    m_tail.Width = 14.0f;
    // Nothing is drawn until its first step lays it.
    m_tail.Points.clear();
}

void ZKUIEffectMoveTail::OnUpdateEffect()
{
    // The flight steps first, because the tail reads this frame's head progress and arrival.
    ZKUIEffectMove::OnUpdateEffect();
    LayTail();
}

void ZKUIEffectMoveTail::LayTail()
{
    const float flying = GetElapsed() - GetDelay();
    const float last = static_cast<float>(TailPoints - 1);
    m_tail.Points.resize(TailPoints);
    if (flying < 0.0f)
    {
        m_tail.Points.assign(TailPoints, GetStart());
        return;
    }
    // Flying, the tail runs from the start to the head; arrived, it is
    // drawn back from the target and shrinks into it over the clip.
    const bool arrived = HasArrived();
    const float hold = ZKUIEffectTimed::GetDuration();
    // Move 0.5, hold 0.4, flying 0.6: shrink is 0.25 and reach 0.75, so the tail covers the path
    // from 0.25 to 1. Without a hold it collapses into the target at once.
    const float shrink = hold > 0.0f ? std::min((flying - GetMoveTime()) / hold, 1.0f) : 1.0f;
    const float reach = arrived ? 1.0f - std::max(shrink, 0.0f) : GetHeadProgress();
    for (int32_t i = 0; i < TailPoints; ++i)
    {
        const float k = reach * static_cast<float>(i) / last;
        // Point 0 stays at the start in flight and at the target after arrival; the last point is
        // the end that moves.
        m_tail.Points[static_cast<size_t>(i)] = PathPoint(arrived ? 1.0f - k : k);
    }
}

void ZKUIEffectSlide::OnActivated()
{
    ZKUIEffectTimed::OnActivated();
    m_from = m_to = {};
    m_seconds = 0.0f;
}

void ZKUIEffectSlide::Slide(engine::Vector3 from, engine::Vector3 to, float seconds)
{
    m_from = from;
    m_to = to;
    m_seconds = seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f;
    Step();
}

void ZKUIEffectSlide::OnUpdateEffect()
{
    Step();
    ZKUIEffectTimed::OnUpdateEffect();
}

void ZKUIEffectSlide::Step()
{
    constexpr float SlideLimit = 1.0f;
    const float elapsed = GetElapsed();
    // A 2 s slide therefore stops about halfway and keeps the last position it was given.
    if (elapsed > SlideLimit)
        return;
    const float u = m_seconds > 0.0f ? std::clamp(elapsed / m_seconds, 0.0f, 1.0f) : 1.0f;
    // On the screen's plane: the finger never sinks behind the blocks.
    const engine::Vector3 at = m_from + (m_to - m_from) * u;
    SetWorldPosition({at.x, at.y, 0.0f});
    // Cancels the local z left by the world move, so it must come after SetWorldPosition.
    SetOffsetLocalPos({0.0f, 0.0f, -GetLocalPosition().z});
}

bool ZKUIEffectSwapTrail::Set(engine::Vector3 from, engine::Vector3 to, float moveTime)
{
    m_from = from;
    m_to = to;
    // No move time: the trail is at its end at once instead of dividing by 0.
    m_speed =
        moveTime > 0.0f && std::isfinite(moveTime) ? 1.0f / moveTime : std::numeric_limits<float>::infinity();
    SetWorldPosition(from);
    // Without a usable move time this step already finishes the trail, before Set returns.
    Step();
    return true;
}

void ZKUIEffectSwapTrail::OnActivated()
{
    m_from = m_to = {};
    m_speed = 1.0f;
}

float ZKUIEffectSwapTrail::GetProgress() const
{
    // Infinity is returned directly because 0 elapsed times infinity is NaN, which would never
    // pass the clip length in Step.
    return std::isinf(m_speed) ? std::numeric_limits<float>::infinity() : GetElapsed() * m_speed;
}

float ZKUIEffectSwapTrail::GetDuration() const
{
    // Its own step ends it, on the first progress past the clip length; the
    // progress grows with the elapsed time, so that comes.
    return std::isinf(m_speed) ? 0.0f : std::numeric_limits<float>::infinity();
}

void ZKUIEffectSwapTrail::Step()
{
    const float progress = GetProgress();
    const float t = std::clamp(progress, 0.0f, 1.0f);
    const engine::Vector3 at = m_from + (m_to - m_from) * t;
    SetWorldPosition({at.x, at.y, 0.0f});
    // Progress counts move times, not seconds: with a move time of 0.5 and a clip length of 1.2,
    // the trail reaches its end at 0.5 s, stands there, and finishes just after 0.6 s.
    if (progress > GetClip().Length)
        Finish();
}
