/*
 * Computes curve points, rotations, grid indices, weighted picks and digit counts without keeping
 * any state between calls. Where float or 32-bit arithmetic could overflow, the code widens the
 * numbers, wraps in unsigned arithmetic or checks the range before it accepts a result.
 */
#include "ZKMathUtil.h"

#include "ZKTextFormat.h"

#include <cmath>

namespace
{
float Cube(float v)
{
    return static_cast<float>(std::pow(static_cast<double>(v), 3.0));
}

bool CountsAsWeight(float w)
{
    return std::isfinite(w) && w > 0.0f;
}

// Rounds half to even and checks the 32-bit range.
bool RoundToInt32(float v, float& out)
{
    const float rounded = std::nearbyint(v);
    // The negated form also turns down NaN, which fails every comparison. The upper bound is
    // exclusive because 2147483647 has no exact float; the nearest one is 2147483648.
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f))
        return false;
    out = rounded;
    return true;
}
} // namespace

engine::Vector3 ZKMathUtil::EvaluateCubicBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                engine::Vector3 p3, float t)
{
    if (t < 0.0f)
        t = 0.0f;
    if (t > 1.0f)
        t = 1.0f;
    // The four weights add up to 1 apart from rounding: t = 0.5 gives 0.125, 0.375, 0.375 and
    // 0.125.
    const float u = 1.0f - t;
    const float b0 = Cube(u);
    const float b1 = 3.0f * t * (u * u);
    const float b2 = 3.0f * (t * t) * u;
    const float b3 = Cube(t);
    return p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3;
}

engine::Vector3 ZKMathUtil::RotateAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                              engine::Vector3 eulerDegrees)
{
    engine::Vector3 v = point - pivot;
    const float z = eulerDegrees.z * Deg2Rad;
    const float x = eulerDegrees.x * Deg2Rad;
    const float y = eulerDegrees.y * Deg2Rad;
    // Each turn works on the result of the one before, so swapping these lines changes the
    // outcome. The braces build the new vector in full before v is overwritten.
    v = {v.x * std::cos(z) - v.y * std::sin(z), v.x * std::sin(z) + v.y * std::cos(z), v.z};
    v = {v.x, v.y * std::cos(x) - v.z * std::sin(x), v.y * std::sin(x) + v.z * std::cos(x)};
    v = {v.x * std::cos(y) + v.z * std::sin(y), v.y, -v.x * std::sin(y) + v.z * std::cos(y)};
    return pivot + v;
}

int32_t ZKMathUtil::GridToIndex(int32_t x, int32_t width, int32_t y)
{
    const uint32_t wrapped =
        static_cast<uint32_t>(x) + static_cast<uint32_t>(width) * static_cast<uint32_t>(y);
    return static_cast<int32_t>(wrapped);
}

engine::Vector2 ZKMathUtil::IndexToGrid(int32_t index, int32_t width)
{
    if (width == 0)
        return {static_cast<float>(index), 0.0f};
    // 64 bits, so INT32_MIN / -1 is a value and not a trap.
    const int64_t i = index;
    const int64_t w = width;
    // The remainder takes the sign of the index: with width 3, index 7 gives (1, 2) and index -1
    // gives (-1, 0).
    return {static_cast<float>(i % w), static_cast<float>(i / w)};
}

int32_t ZKMathUtil::PickWeightedIndex(std::span<const float> weights, const std::function<float()>& draw)
{
    if (weights.empty())
        return -1;
    // Summed in double, in index order: many large float weights cannot
    // overflow to infinity, and the order keeps it the same on every machine.
    double total = 0.0;
    for (float w : weights)
        if (CountsAsWeight(w))
            total += w;
    if (!(total > 0.0))
        return 0;
    float u = draw ? draw() : 0.0f;
    // Written as a negation so that a NaN draw becomes 0 as well.
    if (!(u >= 0.0f))
        u = 0.0f;
    if (u >= 1.0f)
        u = std::nextafter(1.0f, 0.0f);
    const double r = static_cast<double>(u) * total;

    int32_t last = 0;
    double running = 0.0;
    for (size_t i = 0; i < weights.size(); ++i)
    {
        if (!CountsAsWeight(weights[i]))
            continue;
        running += weights[i];
        last = static_cast<int32_t>(i);
        // Strictly less, so a draw on a boundary belongs to the next weighted index. Weights 1, 0,
        // 3 with a draw of 0.25 give r = 1: the running sum 1 is not above it, index 1 is skipped,
        // and 4 picks index 2.
        if (r < running)
            return last;
    }
    // Rounding can leave r at the very top: the last weighted index.
    return last;
}

int32_t ZKMathUtil::CountDigits(int32_t value)
{
    // Widened before negating, since the magnitude of INT32_MIN does not fit in 32 bits.
    int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    int32_t digits = 1;
    while (magnitude >= 10)
    {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

engine::Result<engine::Vector2> ZKMathUtil::RotateAndRound(engine::Vector2 v, float angleDegrees)
{
    const float a = angleDegrees * Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    engine::Vector2 out;
    // A positive angle turns the opposite way to the z turn of RotateAroundPivot: (0, 1) by 90
    // degrees gives (1, 0).
    if (!RoundToInt32(v.x * c + v.y * s, out.x) || !RoundToInt32(v.y * c - v.x * s, out.y))
        return engine::MakeError(ZKTextFormat::Format(
            "rotated vector leaves the 32-bit range: ({0}, {1}) by {2}", v.x, v.y, angleDegrees));
    return out;
}
