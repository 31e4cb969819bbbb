#pragma once

#include <cstdint>

// Which form of the tables a run loads: the text form (debug builds and the
// tools) or the binary form (release builds).
enum class ZKTagLoadType : int32_t
{
    Debug = 0,
    Release = 1,
};
