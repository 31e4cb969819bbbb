/*
 * Rotation, hashing and text form of the integer board point; rotation goes through float vectors
 * and back.
 */
#include "ZKGridPoint.h"

#include "ZKMathUtil.h"

#include "engine/Log.h"

#include <cmath>
#include <cstdint>

ZKGridPoint ZKGridPoint::Rotate(ZKGridPoint p, float degrees)
{
    const auto v = ZKMathUtil::RotateAndRound(p.ToVector(), degrees);
    if (!v.ok())
    {
        // Only points far off any board get here; none is safer than a wrap.
        engine::Log::Error("ZKGridPoint::Rotate: " + v.error().message);
        return None();
    }
    return {static_cast<int>(v->x), static_cast<int>(v->y)};
}

size_t ZKGridPoint::GetHashCode() const
{
    // The cast to uint32_t comes first, because a negative y widened directly to 64 bits would
    // sign-extend and flip the upper half, where x goes.
    const auto ux = static_cast<uint32_t>(x);
    const auto uy = static_cast<uint32_t>(y);
    return static_cast<size_t>((static_cast<uint64_t>(ux) << 32) ^ uy) * 0x9E3779B97F4A7C15ull;
}

std::string ZKGridPoint::ToString() const
{
    return "X : " + std::to_string(x) + ", Y : " + std::to_string(y);
}
