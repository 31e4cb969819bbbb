#pragma once

#include "ZKTextFormat.h"

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

class ZKStringArgUtil final
{
public:
    // Each argument's text preceded by one space: (a, b, c) gives " a b c";
    // no arguments give the empty text.
    template <class... Args> static std::string JoinArgs(const Args&... args)
    {
        std::string out;
        ((out += ' ', out += ZKTextFormat::ToText(args)), ...);
        return out;
    }

    // 0 for an empty text; otherwise a signed 32-bit decimal with an optional
    // sign and surrounding blanks. Anything else, or a value out of range, is
    // an error rather than 0.
    static engine::Result<int32_t> ParseIntOrZero(std::string_view text);
};
