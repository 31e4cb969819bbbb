#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Math.h"

// An integer board coordinate: x to the right, y downwards, (-1, -1) for none.
struct ZKGridPoint
{
    int x = 0;
    int y = 0;

    constexpr ZKGridPoint() = default;
    constexpr ZKGridPoint(int px, int py) : x(px), y(py) {}

    static constexpr ZKGridPoint None() { return {-1, -1}; }
    constexpr bool IsNone() const { return x == -1 && y == -1; }

    static constexpr ZKGridPoint Add(ZKGridPoint a, ZKGridPoint b) { return {a.x + b.x, a.y + b.y}; }
    static constexpr ZKGridPoint Subtract(ZKGridPoint a, ZKGridPoint b) { return {a.x - b.x, a.y - b.y}; }
    constexpr ZKGridPoint operator+(ZKGridPoint o) const { return Add(*this, o); }
    constexpr ZKGridPoint operator-(ZKGridPoint o) const { return Subtract(*this, o); }
    constexpr bool operator==(const ZKGridPoint&) const = default;

    // Identical points give 1, not 0: callers use 1 as "neighbour or same"
    // and test a = b themselves where it matters.
    // A point's distance to itself is 1, as the rules read it.
    static float Distance(ZKGridPoint a, ZKGridPoint b)
    {
        if (a == b)
            return 1.0f;
        const float dx = static_cast<float>(a.x - b.x);
        const float dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }

    // Rotates by degrees with y pointing down, each coordinate rounded to the
    // nearest integer with halves to even, so 90-degree steps stay exact.
    static ZKGridPoint Rotate(ZKGridPoint p, float degrees);

    engine::Vector2 ToVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    bool Equals(const ZKGridPoint& other) const { return *this == other; }
    size_t GetHashCode() const;
    std::string ToString() const;
};

template <> struct std::hash<ZKGridPoint>
{
    size_t operator()(const ZKGridPoint& p) const noexcept { return p.GetHashCode(); }
};
