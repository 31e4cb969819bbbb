#include "ZKGridPoint.h"

#include <cmath>
#include <cstdint>

namespace
{

// Halves go to the even neighbour, as the shape rotations were tuned with.
int RoundHalfToEven(float v)
{
    const float lower = std::floor(v);
    const float diff = v - lower;
    if (diff > 0.5f)
        return static_cast<int>(lower) + 1;
    if (diff < 0.5f)
        return static_cast<int>(lower);
    const int low = static_cast<int>(lower);
    return (low % 2 == 0) ? low : low + 1;
}

} // namespace

float ZKGridPoint::Distance(ZKGridPoint a, ZKGridPoint b)
{
    if (a == b)
        return 1.0f;
    const float dx = static_cast<float>(a.x - b.x);
    const float dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

ZKGridPoint ZKGridPoint::Rotate(ZKGridPoint p, float degrees)
{
    // pi/180 as a 32-bit float, so every device rotates by the same number.
    const float r = degrees * 0.017453292f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    const float fx = static_cast<float>(p.x);
    const float fy = static_cast<float>(p.y);
    const float nx = c * fx + s * fy;
    const float ny = c * fy - s * fx;
    return {RoundHalfToEven(nx), RoundHalfToEven(ny)};
}

size_t ZKGridPoint::GetHashCode() const
{
    const auto ux = static_cast<uint32_t>(x);
    const auto uy = static_cast<uint32_t>(y);
    return static_cast<size_t>((static_cast<uint64_t>(ux) << 32) ^ uy) * 0x9E3779B97F4A7C15ull;
}

std::string ZKGridPoint::ToString() const
{
    return "X : " + std::to_string(x) + ", Y : " + std::to_string(y);
}
