/*
 * A float pair with componentwise arithmetic, where each operator returns a new point and leaves
 * its operands unchanged.
 */
#pragma once

#include <string>

// A board position in cell units (one cell = 1.0), for the presentation.
struct ZKFloatPoint
{
    float X = 0.0f;
    float Y = 0.0f;

    constexpr ZKFloatPoint() = default;
    constexpr ZKFloatPoint(float x, float y) : X(x), Y(y) {}

    constexpr ZKFloatPoint operator+(ZKFloatPoint o) const { return {X + o.X, Y + o.Y}; }
    constexpr ZKFloatPoint operator-(ZKFloatPoint o) const { return {X - o.X, Y - o.Y}; }
    constexpr ZKFloatPoint operator-() const { return {-X, -Y}; }
    constexpr ZKFloatPoint operator/(float s) const { return {X / s, Y / s}; }
    // Compares the floats exactly, so points that differ by a rounding error are unequal.
    constexpr bool operator==(const ZKFloatPoint&) const = default;

    // std::to_string writes six decimals: 1.5 reads as 1.500000.
    std::string ToString() const { return "X : " + std::to_string(X) + ", Y : " + std::to_string(Y); }
};
