#pragma once

#include <string>
#include <string_view>
#include <vector>

// A keyframe curve of the tuning records: keys with time, value and the two
// tangents. Between two keys the value follows the cubic Hermite segment of
// their values and tangents; before the first key it is the first value and
// after the last key the last value (clamped, never extrapolated). An empty
// curve gives 0, a single key its value everywhere.
class ZKCurve final
{
public:
    struct Key
    {
        float at = 0.0f; // the key's time
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        bool operator==(const Key&) const = default;
    };

    ZKCurve() = default;
    explicit ZKCurve(std::vector<Key> keys);

    // (0, 0) to (1, 1), both tangents 1: the identity on [0, 1].
    static ZKCurve Linear();
    // (0, v) to (1, v), all tangents 0.
    static ZKCurve Constant(float value);
    // Up from 0 to 1 half-way and back down to 0 at 1: 4t(1 - t), an arc
    // that ends where it started.
    static ZKCurve Arc();

    float Evaluate(float at) const;
    const std::vector<Key>& GetKeys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    bool operator==(const ZKCurve&) const = default;

    // "time value inTangent outTangent" per key, keys separated by ';'; the
    // tangents may be left out (0). False, leaving the curve alone, for a bad
    // number or keys out of time order.
    bool Parse(std::string_view text);

private:
    std::vector<Key> m_keys; // ascending time
};
