#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A count of the player's goods: never below 0, and an add past the largest
// int stops there instead of wrapping into a debt.
inline int32_t ZKClampedCount(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}
