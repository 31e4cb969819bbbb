/*
 * Converts the system clock's time since its epoch into whole 100-nanosecond ticks, dropping any
 * remainder.
 */
#include "ZKSystemTicks.h"

#include <chrono>

uint64_t ZKSystemTicks::Now()
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<Ticks>(now).count());
}
