#pragma once

#include "ZKAppEnvironment.h"

#include <cstdint>
#include <string>
#include <string_view>

// A stage's name in the player's language. The stage records carry the
// stage tool's English name only; stages 101 to 120 have rows of their own
// (900700 plus the stage's number past 100), map A's stages 301 to 330 too
// (900900 plus the number past 300). Any other stage, or a row the tables
// lack, shows the tool's name.
inline std::string ZKIngameStageName(uint32_t stageUid, std::string_view toolName)
{
    struct Range
    {
        uint32_t First, Last, FirstText;
    };
    constexpr Range Named[] = {{101, 120, 900701}, {301, 330, 900901}};
    for (const Range& r : Named)
        if (stageUid >= r.First && stageUid <= r.Last)
            return ZKAppEnvironment::GetTextOr(r.FirstText + (stageUid - r.First), toolName);
    return std::string(toolName);
}
