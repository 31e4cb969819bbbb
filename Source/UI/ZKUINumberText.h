#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole numbers as the counters show them: thousands grouped with commas.
class ZKUINumberText final
{
public:
    static std::string Grouped(int64_t value);
    // Digits with group commas only (no sign, no decimals) that fit 32 bits.
    static std::optional<int32_t> ParseGrouped(std::string_view text);
};
