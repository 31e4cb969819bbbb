#pragma once

#include <cstdint>

// The packed version of a tag root: bits 0..7 first part, 8..15 second,
// 16..31 third.
class ZKTagVersion final
{
public:
    static constexpr uint32_t Make(uint32_t first, uint32_t second, uint32_t third)
    {
        return (first & 0xFFu) + ((second & 0xFFu) << 8) + ((third & 0xFFFFu) << 16);
    }
    static constexpr uint32_t First(uint32_t v) { return v & 0xFFu; }
    static constexpr uint32_t Second(uint32_t v) { return (v >> 8) & 0xFFu; }
    static constexpr uint32_t Third(uint32_t v) { return v >> 16; }

    // Adds one to the second part, wrapping inside its byte.
    static constexpr uint32_t BumpSecond(uint32_t v)
    {
        return (v & ~0xFF00u) | (((Second(v) + 1) & 0xFFu) << 8);
    }
};
