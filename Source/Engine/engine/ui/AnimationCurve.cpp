/*
 * Keeps keys sorted by time as they are added and blends between two neighbours when read. The
 * key-list constructor and both factories go through AddKey, so Evaluate can rely on finite,
 * strictly increasing times for its binary search.
 */
#include "engine/ui/AnimationCurve.h"

#include <algorithm>

namespace engine::ui
{

AnimationCurve::AnimationCurve(std::vector<Key> keys)
{
    for (const Key& k : keys)
        AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    // Equal times would divide by zero. The slope falls to 0, and AddKey then keeps just the
    // second key, so the curve is the constant v1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1)
{
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Key key)
{
    // Tangents are not checked: an infinite one is allowed and makes a step in Evaluate.
    if (!std::isfinite(key.time) || !std::isfinite(key.value))
        return;
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](const Key& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time)
        *at = key;
    else
        m_keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0.0f;
    if (!std::isfinite(time) || time <= m_keys.front().time)
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    // The returns above leave `time` strictly between the first and last key, so `next` has a key
    // before it and is not the end.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // An infinite slope is a step: the value holds until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    const float dt = b.time - a.time;
    // Tangents are slopes per unit of time, so dt scales them to the 0..1 range of s. Flat keys
    // (0, 0) and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and the value 1.5625.
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace engine::ui
