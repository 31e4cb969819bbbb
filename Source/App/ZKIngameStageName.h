#pragma once

#include "ZKAppEnvironment.h"

#include <cstdint>
#include <string>
#include <string_view>

// A stage's name in the player's language. The stage records carry the
// stage tool's English name only; stages 101 to 120 have rows of their own
// (900700 plus the stage's number past 100). Any other stage, or a row the
// tables lack, shows the tool's name.
inline std::string ZKIngameStageName(uint32_t stageUid, std::string_view toolName)
{
    constexpr uint32_t First = 101, Last = 120, FirstText = 900701;
    if (stageUid < First || stageUid > Last)
        return std::string(toolName);
    return ZKAppEnvironment::GetTextOr(FirstText + (stageUid - First), toolName);
}
