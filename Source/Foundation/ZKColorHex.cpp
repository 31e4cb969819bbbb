/*
 * Turns a colour into six hex digits by cutting each channel to a byte and splitting that into its
 * high and low four bits.
 */
#include "ZKColorHex.h"

namespace
{
constexpr char Digits[] = "0123456789ABCDEF";

int TruncatedByte(float channel)
{
    // The negated test also catches NaN, which fails every comparison.
    if (!(channel > 0.0f))
        return 0;
    if (channel > 1.0f)
        return 255;
    return static_cast<int>(channel * 255.0f);
}
} // namespace

std::string ZKColorHex::HexDigit(int value)
{
    if (value < 0 || value > 15)
        return {};
    return std::string(1, Digits[value]);
}

std::string ZKColorHex::ColorToHex(engine::Color color)
{
    std::string out;
    for (float channel : {color.r, color.g, color.b})
    {
        const int v = TruncatedByte(channel);
        out += HexDigit(v / 16);
        out += HexDigit(v % 16);
    }
    return out;
}
