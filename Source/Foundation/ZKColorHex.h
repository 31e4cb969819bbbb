#pragma once

#include "engine/Math.h"

#include <string>

class ZKColorHex final
{
public:
    // "RRGGBB", upper case, alpha ignored; each channel times 255 truncated,
    // so 0.5 gives 7F. Channels outside 0..1 are clamped (NaN as 0).
    static std::string ColorToHex(engine::Color color);
    // One digit of "0123456789ABCDEF"; a value outside 0..15 gives the empty text.
    static std::string HexDigit(int value);
};
