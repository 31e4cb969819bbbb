#pragma once

#include <cstdint>

// A colour as one 32-bit word: red in the lowest byte, then green, blue, and
// alpha in the highest. Bytes are read by shifts, so the layout is the same on
// every machine whatever its byte order.
struct ZKPackedColor
{
    uint32_t word = 0;

    constexpr ZKPackedColor() = default;
    constexpr explicit ZKPackedColor(uint32_t w) : word(w) {}
    constexpr ZKPackedColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
        : word(uint32_t{r} | uint32_t{g} << 8 | uint32_t{b} << 16 | uint32_t{a} << 24)
    {
    }

    constexpr uint8_t r() const { return static_cast<uint8_t>(word); }
    constexpr uint8_t g() const { return static_cast<uint8_t>(word >> 8); }
    constexpr uint8_t b() const { return static_cast<uint8_t>(word >> 16); }
    constexpr uint8_t a() const { return static_cast<uint8_t>(word >> 24); }

    constexpr bool operator==(const ZKPackedColor&) const = default;
};
