/*
 * Converts bytes to Base64 text and back, 24 bits at a time: three bytes become four characters of
 * six bits each. Both directions rest on one alphabet, which Encode indexes directly and Decode
 * reads through a reverse table built at compile time. Neither keeps state between calls.
 */
#include "ZKBase64.h"

#include <array>

namespace
{
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character code to its six-bit value, or to -1 for a character outside the alphabet, '='
// included.
constexpr std::array<int8_t, 256> MakeValues()
{
    std::array<int8_t, 256> values{};
    // Zero is the value of 'A', so unused entries need a different mark.
    values.fill(-1);
    for (int i = 0; i < 64; ++i)
        values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
}

constexpr std::array<int8_t, 256> kValues = MakeValues();
} // namespace

std::string ZKBase64::Encode(std::span<const uint8_t> bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        // One or two bytes are left, and the absent ones count as zero bits: "M" (0x4D) gives
        // "TQ==", "Ma" gives "TWE=".
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0u);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

engine::Result<std::vector<uint8_t>> ZKBase64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return engine::MakeError("Base64 text length is not a multiple of 4");
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4)
    {
        const bool last = i + 4 == text.size();
        // '=' counts as padding only at the end of the last group; anywhere else it reaches the
        // table and is rejected as -1. "TQ==" has pad 2 and yields one byte.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j)
        {
            // The cast keeps a negative char from becoming a negative index.
            const int8_t d =
                j < static_cast<size_t>(4 - pad) ? kValues[static_cast<uint8_t>(text[i + j])] : 0;
            if (d < 0)
                return engine::MakeError("not a Base64 character at offset " + std::to_string(i + j));
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // Bits that the padding drops must be zero, so each byte string has one text.
        if ((pad == 1 && (v & 0xFFu) != 0) || (pad == 2 && (v & 0xFFFFu) != 0))
            return engine::MakeError("Base64 text has stray bits before its padding");
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2)
            out.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1)
            out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}
