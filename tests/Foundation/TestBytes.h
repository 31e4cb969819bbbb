/*
 * Builds byte vectors for tests from hex digits, from text, or from a length and a seed.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testbytes
{
inline std::vector<uint8_t> Hex(std::string_view hex)
{
    std::vector<uint8_t> out;
    // Each step needs a full pair, so an odd last digit is dropped: "abc" gives only 0xab.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

inline std::vector<uint8_t> Text(std::string_view s)
{
    return {s.begin(), s.end()};
}

// A fixed byte pattern for inputs that only need to be arbitrary.
inline std::vector<uint8_t> Pattern(size_t n, uint32_t seed)
{
    std::vector<uint8_t> out(n);
    for (auto& b : out)
    {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so the top byte is taken.
        b = static_cast<uint8_t>(seed >> 24);
    }
    return out;
}
} // namespace testbytes
