#pragma once

#include "ZKBoardEnums.h"

#include <optional>

// The one-letter names of the six play colours in boards drawn as text (the
// board tests' fixtures, the sample stages). Each drawing adds letters of its
// own for what else it places.
inline std::optional<ZKBlockColor> ZKColorOfLetter(char letter)
{
    switch (letter)
    {
    case 'R':
        return ZKBlockColor::Red;
    case 'G':
        return ZKBlockColor::Green;
    case 'P':
        return ZKBlockColor::Purple;
    case 'Y':
        return ZKBlockColor::Yellow;
    case 'S':
        return ZKBlockColor::Sky;
    case 'O':
        return ZKBlockColor::Orange;
    default:
        return std::nullopt;
    }
}
