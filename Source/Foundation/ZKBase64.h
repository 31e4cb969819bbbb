#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 of RFC 4648 (alphabet "+/", "=" padding, no line breaks).
// Decoding is strict: anything else than the canonical form is an error.
class ZKBase64 final
{
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static engine::Result<std::vector<uint8_t>> Decode(std::string_view text);
};
