/*
 * Turns integers into comma-grouped text and back; Grouped can write a minus sign, which
 * ParseGrouped rejects.
 */
#include "ZKUINumberText.h"

#include <limits>

std::string ZKUINumberText::Grouped(int64_t value)
{
    // Unsigned, so the most negative value has a magnitude too.
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits;
    int count = 0;
    // Digits come lowest first and are reversed at the end: 1234 collects 432,1 and returns 1,234.
    // Testing after the body gives 0 its one digit.
    do
    {
        if (count > 0 && count % 3 == 0)
            digits.push_back(',');
        digits.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude > 0);
    if (negative)
        digits.push_back('-');
    return {digits.rbegin(), digits.rend()};
}

std::optional<int32_t> ZKUINumberText::ParseGrouped(std::string_view text)
{
    int64_t value = 0;
    bool anyDigit = false;
    for (const char c : text)
    {
        // Commas are skipped wherever they stand, so 1,2 reads as 12.
        if (c == ',')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow on long input.
        if (value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;
    return static_cast<int32_t>(value);
}
