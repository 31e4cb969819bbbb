/*
 * Computes the CRC one byte at a time through a 256-entry table built at compile time.
 */
#include "ZKCrc32Stream.h"

#include <array>

namespace
{
constexpr std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n)
    {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();
} // namespace

// Takes and returns the raw register, which lets calls be chained; the final inversion is left to
// GetValue.
uint32_t ZKCrc32Stream::Compute(std::span<const uint8_t> bytes, uint32_t reg)
{
    for (uint8_t b : bytes)
        reg = kTable[(reg ^ b) & 0xFFu] ^ (reg >> 8);
    return reg;
}
