#pragma once

#include "ZKSharedRandom.h"

#include "engine/Math.h"
#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <span>

// Vector and grid math in single precision, as the rules compute.
class ZKMathUtil final
{
public:
    static constexpr float Deg2Rad = 0.017453292f;

    // t is clamped to 0..1.
    static engine::Vector3 EvaluateCubicBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                               engine::Vector3 p3, float t);

    // pivot + R * (point - pivot); R turns about z, then x, then y by the
    // Euler angles in degrees.
    static engine::Vector3 RotateAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                             engine::Vector3 eulerDegrees);

    // x + width * y without bounds checks; an overflow wraps instead of being
    // undefined.
    static int32_t GridToIndex(int32_t x, int32_t width, int32_t y);
    // (index % width, index / width), truncating toward zero; width 0 gives
    // (index, 0).
    static engine::Vector2 IndexToGrid(int32_t index, int32_t width);

    // Picks an index with probability weight / total. The rules:
    //  - an empty list gives -1, the only result that is not a valid index:
    //    check for it before indexing;
    //  - a weight that is zero, negative, NaN or infinite counts as zero and its
    //    index is never picked, unless no weight is positive: then index 0;
    //  - otherwise the result is always an index with a positive weight.
    // `draw` gives uniform floats in [0, 1); values outside are clamped into it.
    static int32_t PickWeightedIndex(std::span<const float> weights, const std::function<float()>& draw);
    // Draws from the shared random source, never from a play's generator.
    static int32_t PickWeightedIndex(std::span<const float> weights)
    {
        return PickWeightedIndex(weights, ZKSharedRandom::Draw);
    }

    // Decimal digits of the magnitude; 0 has 1, INT32_MIN has 10.
    static int32_t CountDigits(int32_t value);

    // (round(x cos a + y sin a), round(y cos a - x sin a)), halves to even. A
    // component outside the 32-bit range (or not a number) is an error.
    static engine::Result<engine::Vector2> RotateAndRound(engine::Vector2 v, float angleDegrees);
};
