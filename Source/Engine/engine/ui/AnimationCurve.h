#pragma once

#include "engine/Math.h"

#include <vector>

namespace engine::ui
{

// A keyframed value over time: cubic Hermite between keys, each key with the
// slope the curve leaves it by (out) and arrives by (in). Before the first key
// and after the last the curve holds their values (clamped).
class AnimationCurve final
{
public:
    struct Key
    {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    // Keys in any order; equal times keep the later key.
    explicit AnimationCurve(std::vector<Key> keys);
    // 0 to 1 straight, and the smooth ease in and out between the same ends.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Key key);
    const std::vector<Key>& GetKeys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }
    // The time of the last key; 0 without keys.
    float GetLength() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }
    // 0 without keys; a non-finite time reads as the first key.
    float Evaluate(float time) const;

private:
    std::vector<Key> m_keys; // by time
};

} // namespace engine::ui
