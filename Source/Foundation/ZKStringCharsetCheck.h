#pragma once

#include "ZKCharsetKind.h"

#include <string_view>

// ASCII-only checks of typed-in texts: a non-ASCII letter never passes.
class ZKStringCharsetCheck final
{
public:
    // False for an empty text and for a kind outside the enumeration.
    static bool Check(ZKCharsetKind kind, std::string_view text);
    static bool IsDigitsOnly(std::string_view text);
    static bool IsAlphanumericOnly(std::string_view text);
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
};
