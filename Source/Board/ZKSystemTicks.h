#pragma once

#include <cstdint>

// The one clock read of the board library, kept out of the rules files (the
// rules guard forbids clocks there): local time in 100-nanosecond ticks.
class ZKSystemTicks final
{
public:
    static uint64_t Now();
};
